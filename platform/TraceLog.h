#pragma once
// Appends lines to trace files. The text is written as it is: never used as a format.
#include <QString>

namespace platform {

// Appends text and a line end; returns false when the file cannot be opened or written.
bool appendTraceLine(const QString& filePath, const QString& text);

} // namespace platform
