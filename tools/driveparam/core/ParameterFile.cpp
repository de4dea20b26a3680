#include "ParameterFile.h"

#include "ConfigFiles.h"
#include "RuntimeError.h"
#include "SUGLOBAL.h"
#include "SequentialReader.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdlib>

namespace rotavel {

namespace {
std::optional<QString> findInFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return std::nullopt;
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return std::nullopt;
}
} // namespace

ParameterFile::Result ParameterFile::read(const QString& path)
{
    Result result;
    auto opened = SequentialReader::open(path);
    if (!opened) {
        result.status = Status::CannotOpen;
        return result;
    }
    SequentialReader& in = *opened;
    ParameterFileContent& c = result.content;
    try {
        if (in.atEnd() || in.text() != "Parameter File") {
            result.status = Status::NotAParameterFile;
            return result;
        }
        QString field = in.text();
        if (field == "Comment") {
            c.comment = in.line();
            field = in.text();
        }
        c.appName = field;
        c.appCode = in.number();
        c.appFile = in.text();
        c.appIdentity = in.text();
        in.text();
        c.powerText = in.text();
        c.voltageText = in.text();
        field = in.text();
        if (field == "PrRange") {
            in.text();
            c.area1Last = in.number();
        } else {
            SequentialReader number(field.toLatin1());
            c.area1Last = number.number();
        }
        c.area3Last = in.number();
        if (c.area1Last < -1 || c.area3Last < -1)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        c.area1Values.resize(size_t(c.area1Last + 1));
        for (auto& v : c.area1Values)
            v = in.number();
        c.area3Values.resize(size_t(c.area3Last + 1));
        for (auto& v : c.area3Values)
            v = in.number();
        if (!in.atEnd()) {
            in.text();
            c.powerUnit = in.text();
        }
    } catch (const RuntimeError& error) {
        result.status = error.number() == RuntimeError::InputPastEnd ? Status::EndedEarly : Status::BadNumber;
    }
    return result;
}

QString ParameterFile::numberLine(int value)
{
    return (value < 0 ? QString("-") : QString(" ")) + QString::number(std::abs(value)) + " ";
}

std::optional<int> ParameterFile::write(const QString& path, const ParameterFileContent& c)
{
    QStringList lines = {"Parameter File", "Comment", c.comment, c.appName, numberLine(c.appCode), c.appFile,
                         c.appIdentity, QString(), c.powerText, c.voltageText, "PrRange", QString(),
                         numberLine(c.area1Last), numberLine(c.area3Last)};
    for (int i = 0; i <= c.area1Last; ++i)
        lines << numberLine(valueOr(c.area1Values, i));
    for (int i = 0; i <= c.area3Last; ++i)
        lines << numberLine(valueOr(c.area3Values, i));
    lines << "PowerUnit" << c.powerUnit.value_or(QString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SUGLOBAL::FileErrorNumber(file);
    file.write((lines.join("\r\n") + "\r\n").toLatin1());
    if (!file.commit())
        return SUGLOBAL::FileErrorNumber(file);
    return std::nullopt;
}

std::optional<QString> ParameterFile::locateApplicationFile(const QString& name, bool firmwareFolderFirst)
{
    const QString plain = fileNamePart(name);
    if (plain.isEmpty())
        return std::nullopt;
    if (firmwareFolderFirst)
        if (auto found = findInFolder(SUGLOBAL::PathSetting("FIRMAPPL"), plain))
            return found;
    const QString root = SUGLOBAL::PathSetting("APPLICAT");
    if (root.isEmpty())
        return std::nullopt;
    for (const QString& sub : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (auto found = findInFolder(QDir(root).filePath(sub), plain))
            return found;
    return findInFolder(root, plain);
}

} // namespace rotavel
