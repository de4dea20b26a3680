// A parameter file (*.par) from a user or another machine: the reader takes the whole file or
// refuses it, whatever its fields, counts and numbers; a file it took is written back and read again.
#include "ParameterFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* work = nullptr;

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    work = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = work->filePath("input.par");
    writeFile(path, data, size);
    const rotavel::ParameterFile::Result read = rotavel::ParameterFile::read(path);
    if (read.status != rotavel::ParameterFile::Status::Read)
        return 0;
    const QString copy = work->filePath("copy.par");
    if (rotavel::ParameterFile::write(copy, read.content))
        return 0;
    const rotavel::ParameterFile::Result again = rotavel::ParameterFile::read(copy);
    // What was taken and written must read back as the same numbers, when its texts are plain ones
    // (the program takes the separators out of the texts it saves).
    const rotavel::ParameterFileContent& c = read.content;
    for (const QString& text : {c.comment, c.appName, c.appFile, c.appIdentity, c.powerText, c.voltageText,
                                c.powerUnit.value_or(QString())})
        for (QChar ch : text)
            if (!ch.isLetterOrNumber() && ch != ' ' && ch != '.' && ch != '_')
                return 0;
    if (again.status != rotavel::ParameterFile::Status::Read || again.content.area1Values != read.content.area1Values ||
        again.content.area3Values != read.content.area3Values)
        std::abort();
    return 0;
}
