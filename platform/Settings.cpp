#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>

namespace platform {

namespace {
std::mutex pathMutex;
QString& overridePath()
{
    static QString path;
    return path;
}

QString groupFor(const QString& keyPath, Hive hive)
{
    QString key = keyPath;
    key.replace('\\', '/');
    while (key.startsWith('/'))
        key.remove(0, 1);
    while (key.endsWith('/'))
        key.chop(1);
    return (hive == Hive::LocalMachine ? QStringLiteral("HKLM/") : QStringLiteral("HKCU/")) + key;
}

QSettings openSettings()
{
    QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QSettings(path, QSettings::IniFormat);
}
} // namespace

QString settingsFilePath()
{
    {
        std::lock_guard lock(pathMutex);
        if (!overridePath().isEmpty())
            return overridePath();
    }
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/Lumetra/registry.ini";
}

void setSettingsFilePath(const QString& path)
{
    std::lock_guard lock(pathMutex);
    overridePath() = path;
}

QVariant readSetting(const QString& keyPath, const QString& name, const QVariant& defaultValue, Hive hive)
{
    QSettings s = openSettings();
    return s.value(groupFor(keyPath, hive) + '/' + name, defaultValue);
}

bool writeSetting(const QString& keyPath, const QString& name, const QVariant& value, Hive hive)
{
    QSettings s = openSettings();
    if (!s.isWritable())
        return false;
    s.setValue(groupFor(keyPath, hive) + '/' + name, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool settingsKeyExists(const QString& keyPath, Hive hive)
{
    QSettings s = openSettings();
    s.beginGroup(groupFor(keyPath, hive));
    return !s.allKeys().isEmpty();
}

bool settingExists(const QString& keyPath, const QString& name, Hive hive)
{
    QSettings s = openSettings();
    return s.contains(groupFor(keyPath, hive) + '/' + name);
}

bool removeSettingsKey(const QString& keyPath, Hive hive)
{
    QSettings s = openSettings();
    if (!s.isWritable())
        return false;
    s.remove(groupFor(keyPath, hive));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool removeSetting(const QString& keyPath, const QString& name, Hive hive)
{
    QSettings s = openSettings();
    if (!s.isWritable())
        return false;
    s.remove(groupFor(keyPath, hive) + '/' + name);
    s.sync();
    return s.status() == QSettings::NoError;
}

QStringList settingNames(const QString& keyPath, Hive hive)
{
    QSettings s = openSettings();
    s.beginGroup(groupFor(keyPath, hive));
    return s.childKeys();
}

} // namespace platform
