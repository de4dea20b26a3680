#pragma once
#include <QString>

// 1 when the file opens as a database with a table "CommSettings" (a project database), else 0.
// The file is only read: nothing of it changes, not even a journal.
int IsProjectDatabase(const QString& path);
