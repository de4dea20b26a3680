#pragma once
// Appends lines to trace files. The text is written as it is: never used as a format.
#include <QString>

namespace platform {

// The line end a file's lines carry: the trace files "\n", the logs a user reads in an editor
// (restore logs) "\r\n".
enum class LineEnd { Lf, CrLf };

// Appends text and a line end; returns false when the file cannot be opened or written.
bool appendTraceLine(const QString& filePath, const QString& text, LineEnd end = LineEnd::Lf);

} // namespace platform
