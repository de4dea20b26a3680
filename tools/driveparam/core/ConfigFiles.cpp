#include "ConfigFiles.h"

#include "IniFile.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace rotavel {

namespace {
std::mutex dirsMutex;
QString& configOverride()
{
    static QString dir;
    return dir;
}
QString& programOverride()
{
    static QString dir;
    return dir;
}
} // namespace

QString configDirectory()
{
    QString dir;
    {
        std::lock_guard lock(dirsMutex);
        dir = configOverride();
    }
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        dir = (base.isEmpty() ? QDir::homePath() + "/.config" : base) + "/Rotavel";
    }
    QDir().mkpath(dir);
    return dir;
}

void setConfigDirectory(const QString& dir)
{
    std::lock_guard lock(dirsMutex);
    configOverride() = dir;
}

QString programDirectory()
{
    {
        std::lock_guard lock(dirsMutex);
        if (!programOverride().isEmpty())
            return programOverride();
    }
    return platform::installDirectory();
}

void setProgramDirectory(const QString& dir)
{
    std::lock_guard lock(dirsMutex);
    programOverride() = dir;
}

QString settingsFile() { return configDirectory() + "/Rotavel.ini"; }
QString pathFile() { return configDirectory() + "/APPDPATH.INI"; }
QString languageRequestFile() { return configDirectory() + "/ROTV2DL.INI"; }
QString languageFile() { return joinPath(programDirectory(), "FCLANG.INI"); }
QString firmwareBinFile() { return joinPath(programDirectory(), "AS2_BIN.INI"); }

QString joinPath(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    if (dir.endsWith('/') || dir.endsWith('\\'))
        return dir + name;
    return dir + '/' + name;
}

QString fileNamePart(const QString& path)
{
    int cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

void writePathFile(const QString& dataDirectory, const QString& parameterDirectory)
{
    QFile model(joinPath(joinPath(programDirectory(), "RotavelData"), "APPDPATH.INI"));
    if (!model.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromLatin1(model.readAll());
    text.replace("$DATA", dataDirectory).replace("$PARAMETERS", parameterDirectory);
    QFile out(pathFile());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text.toLatin1());
}

void prepareUserFiles()
{
    const QString shipped = joinPath(programDirectory(), "RotavelData");
    for (const QString& name : {QStringLiteral("Rotavel.ini"), QStringLiteral("ROTV2DL.INI")}) {
        const QString target = joinPath(configDirectory(), name);
        if (!QFileInfo::exists(target) && QFile::copy(joinPath(shipped, name), target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (!QFileInfo::exists(pathFile())) {
        const QString parameters = platform::dataDirectory() + "/Rotavel";
        QDir().mkpath(parameters);
        writePathFile(shipped, parameters);
    }
}

} // namespace rotavel
