#pragma once
// What the backup and restore tests share besides the model's test steps: a file's bytes.
#include "ModelTestSupport.h"

namespace backuptest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace backuptest
