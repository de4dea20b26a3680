#pragma once
// The schedule (".qss") and holiday (".qhs") files: a header line naming the tool and the project's
// version, then the page's hex text and nothing after it. A file is read whole and taken only when
// its text is exactly what the page holds: the schedule control's 138 characters or the holiday
// table's 60.
#include <QByteArray>
#include <QString>

namespace k2410 {

enum class ScheduleFileKind { Schedule, Holiday };

struct ScheduleFileFormat {
    const char* extension;     // "qss", "qhs"
    const char* filter;        // the file dialogs' name filter
    int payloadLength;
    const char* wrongFile;     // a chosen file with another extension
};
const ScheduleFileFormat& FormatOf(ScheduleFileKind kind);

inline constexpr const char* kFileReadFailed = "Failed to read the data from the file.";
inline constexpr const char* kReplaceSchedule =
    "This will replace the currently configured schedule. Do you wish to continue?";
inline constexpr const char* kReplaceHolidays =
    "This will replace the currently configured holiday list with the new holiday list. Continue?";

// The file's bytes for a payload.
QByteArray ScheduleFileBytes(const QString& version, const QString& payload);
// The last three characters of the path are the kind's extension, letter case aside.
bool HasScheduleFileExtension(const QString& path, ScheduleFileKind kind);

// Writes the file; the file system's error text when it cannot.
QString WriteScheduleFile(const QString& path, const QByteArray& bytes);
// What a file read gives: the payload, or the message to show (the file system's error text, or
// kFileReadFailed for a file that is not one of the kind).
struct ScheduleFileRead {
    QString payload;
    QString error;
    bool Ok() const { return error.isEmpty(); }
};
ScheduleFileRead ReadScheduleFile(const QString& path, ScheduleFileKind kind);
// The payload of a file's bytes; empty when the bytes are not a file of the kind.
QString PayloadOf(const QByteArray& bytes, ScheduleFileKind kind);

} // namespace k2410
