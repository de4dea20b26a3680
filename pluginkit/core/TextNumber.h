#pragma once
// A text read as a number the way the C library's conversion reads it (leading blanks skipped, the
// longest number at the start, 0 when there is none), always with the point as the decimal sign,
// whatever the user's locale: edits, files and database texts alike.
#include <QString>

namespace pluginkit {

// ok tells whether a number was read.
double LeadingNumber(const QString& text, bool* ok = nullptr);

} // namespace pluginkit
