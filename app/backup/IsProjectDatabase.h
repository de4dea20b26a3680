#pragma once
#include <QString>

// 1 when the file opens as a database with a table "CommSettings" (a project database), else 0 with
// the database's reason. The file is only read: nothing of it changes, not even a journal.
int IsProjectDatabase(const QString& path, QString* reason = nullptr);

// False for a restore source that can be seen now not to be a project database; a file on a
// removable drive is the first volume of a set, which only the restore puts together, and a file
// that cannot be read is the restore's to report.
bool IsRestorableSource(const QString& path, QString* reason = nullptr);
