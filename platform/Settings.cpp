#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QFile>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

#include <sys/stat.h>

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

// One QSettings per process copy of this library, kept while the file stays as it was: opening and
// parsing the file for every value cost more than the LON requests the values are read for. A change
// of the file from outside (another copy of this library, another process) shows in its status and
// makes the next access read it again.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim;
    }
    return stamp;
}

struct SettingsCache {
    std::mutex mutex;
    QString path;
    std::unique_ptr<QSettings> settings;
    FileStamp stamp;
    // Whole keys read before, while the file and the settings object stay as they were.
    std::map<QString, std::pair<bool, QVariantMap>> keys;
};

// Never destroyed: every write is already on disk, and Qt's own statics may be gone at exit.
SettingsCache& cache()
{
    static auto* instance = new SettingsCache;
    return *instance;
}

// Runs one access on the cached settings under the cache's lock; a writing access records the
// file's new status, so that its own write is not taken for a change from outside.
template <typename Access>
auto withSettings(bool writing, Access access)
{
    SettingsCache& c = cache();
    std::lock_guard lock(c.mutex);
    const QString path = settingsFilePath();
    const FileStamp now = stampOf(path);
    if (!c.settings || c.path != path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        c.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        c.path = path;
        c.stamp = now;
        c.keys.clear();
    } else if (!(now == c.stamp)) {
        c.settings->sync();
        c.stamp = now;
        c.keys.clear();
    }
    if (writing)
        QDir().mkpath(QFileInfo(path).absolutePath());
    auto result = access(*c.settings, c);
    if (writing) {
        c.stamp = stampOf(path);
        c.keys.clear();
        // A write that did not reach the file must not live on in memory: the next access reads
        // the file as it is.
        if constexpr (std::is_same_v<decltype(result), bool>) {
            if (!result)
                c.settings.reset();
        }
    }
    return result;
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
    return withSettings(false, [&](QSettings& s, SettingsCache&) { return s.value(groupFor(keyPath, hive) + '/' + name, defaultValue); });
}

bool writeSetting(const QString& keyPath, const QString& name, const QVariant& value, Hive hive)
{
    return withSettings(true, [&](QSettings& s, SettingsCache&) {
        if (!s.isWritable())
            return false;
        s.setValue(groupFor(keyPath, hive) + '/' + name, value);
        s.sync();
        return s.status() == QSettings::NoError;
    });
}

bool settingsKeyExists(const QString& keyPath, Hive hive)
{
    return withSettings(false, [&](QSettings& s, SettingsCache&) {
        s.beginGroup(groupFor(keyPath, hive));
        const bool any = !s.allKeys().isEmpty();
        s.endGroup();
        return any;
    });
}

bool settingExists(const QString& keyPath, const QString& name, Hive hive)
{
    return withSettings(false, [&](QSettings& s, SettingsCache&) { return s.contains(groupFor(keyPath, hive) + '/' + name); });
}

bool removeSettingsKey(const QString& keyPath, Hive hive)
{
    return withSettings(true, [&](QSettings& s, SettingsCache&) {
        if (!s.isWritable())
            return false;
        s.remove(groupFor(keyPath, hive));
        s.sync();
        return s.status() == QSettings::NoError;
    });
}

bool removeSetting(const QString& keyPath, const QString& name, Hive hive)
{
    return withSettings(true, [&](QSettings& s, SettingsCache&) {
        if (!s.isWritable())
            return false;
        s.remove(groupFor(keyPath, hive) + '/' + name);
        s.sync();
        return s.status() == QSettings::NoError;
    });
}

QVariantMap readSettingsKey(const QString& keyPath, Hive hive, bool* exists)
{
    const QString group = groupFor(keyPath, hive);
    auto [found, values] = withSettings(false, [&](QSettings& s, SettingsCache& c) {
        auto known = c.keys.find(group);
        if (known != c.keys.end())
            return known->second;
        s.beginGroup(group);
        std::pair<bool, QVariantMap> key{!s.allKeys().isEmpty(), {}};
        for (const QString& name : s.childKeys())
            key.second.insert(name, s.value(name));
        s.endGroup();
        c.keys.emplace(group, key);
        return key;
    });
    if (exists)
        *exists = found;
    return values;
}

QStringList settingNames(const QString& keyPath, Hive hive)
{
    return withSettings(false, [&](QSettings& s, SettingsCache&) {
        s.beginGroup(groupFor(keyPath, hive));
        QStringList names = s.childKeys();
        s.endGroup();
        return names;
    });
}

} // namespace platform
