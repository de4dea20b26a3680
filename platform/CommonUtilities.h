#pragma once
// The small helpers that the main program and every plug-in share: text matching against a module's
// string table, the install folder, log-file lines and the date and time as text.
#include <QString>
#include <initializer_list>

namespace platform {

class StringTable;

// 1 when the text equals the string of the id exactly (case counts), else 0.
int MatchesStringId(const StringTable& strings, const QString& text, int id);
// The id lists end at the first 0. Any: 1 at the first match, 0 for none (and an empty list).
int MatchesAnyStringId(const StringTable& strings, const QString& text, std::initializer_list<int> ids);
// All: 0 at the first string that differs, else 1 (also for an empty list).
int MatchesAllStringIds(const StringTable& strings, const QString& text, std::initializer_list<int> ids);

// The folder of the loaded database library ("Datawell"). Empty when it is not loaded: never the
// current directory, which says nothing about where the product lies.
QString GetInstallDirectory();
// The same into a buffer of size bytes (cut to size - 1 and ended by a null): 1 when found, else 0
// with an empty buffer.
int GetInstallDirectory(int size, char* out);

// Appends the text and one line end to the named file in the log folder when enabled. Only a plain
// file name is taken, so the line can never land elsewhere; a file that cannot be opened is skipped.
void AppendLineToLogFile(const QString& text, int enabled, const QString& fileName);

// "Date: 03/07/24 Time: 01:05:09 pm": month, day, year modulo 100 and the 12-hour time of the
// platform clock (0 h is 12 am, 12 h is 12 pm).
void FormatCurrentDateTime(QString& out);

} // namespace platform
