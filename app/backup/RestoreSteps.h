#pragma once
// What the parts of a restore share: the log and status lines, the reading of a backup header, the
// checks of a name and the files a restore makes.
#include "RestoreChain.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CCorvexGenericDatabase;
class CWorkspace;
class QFile;

namespace restoresteps {

constexpr int MaxProjectName = 32;
inline constexpr const char* PleaseWait = "Please wait...";
inline constexpr const char* RestoreFailed = "Restore operation failed.";

// The restore log's separator line: 51 "=".
inline QString Separator()
{
    return QString(51, QLatin1Char('='));
}

void Log(const RestoreJob& job, const QString& text);
// A set's lines in the restore log: opened by the separator and the "Restoring project" line,
// closed by the separator whether the set is restored or not.
void OpenSetLines(RestoreJob& job, const QString& restoring);
void CloseSetLines(RestoreJob& job);
// The end of a set that is not restored: "Restore operation failed." and, when its lines were
// opened, the separator.
void EndFailedSet(RestoreJob& job);
// The text on the status bar, and into the trace log when traced.
void ShowStatus(CWorkspace* workspace, const QString& text, bool traced);
// A failure before the chain: the logged lines, each a line of its own, the set's lines closed, and
// the box when the restore is not silent; 0.
int Fail(RestoreJob& job, const QStringList& logged, const QString& shown);

// The whole first line of a header, without its line break; none when the file cannot be read.
std::optional<QByteArray> ReadHeaderLine(const QString& path);
// The line split at "|": each field that a "|" ends, then what follows the last one.
QStringList HeaderFields(const QByteArray& line);

// Letters, digits, "_" and blanks, not blanks only.
bool IsRestorableName(const QString& name);
// The catalogue's spelling of the project of that name (compared without regard to case); empty
// when there is none.
QString ExistingProjectName(CCorvexGenericDatabase* catalogue, const QString& name);

bool MakeFolder(const QString& folder, QString& reason);
// A staging file of its own name in the target folder, open for writing.
bool CreateStagingFile(RestoreJob& job, QFile& file);

} // namespace restoresteps
