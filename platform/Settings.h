#pragma once
// Stand-in for the registry: values live in one INI file under the same key paths
// ("SOFTWARE\\Velmora Inc\\Trellan\\Comm"), one section per hive. Tests point it at a temporary file.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace platform {

enum class Hive { CurrentUser, LocalMachine };

QVariant readSetting(const QString& keyPath, const QString& name, const QVariant& defaultValue = {},
                     Hive hive = Hive::CurrentUser);
// Returns false when the value could not be stored (for example the settings file is not writable).
bool writeSetting(const QString& keyPath, const QString& name, const QVariant& value,
                  Hive hive = Hive::CurrentUser);
bool settingsKeyExists(const QString& keyPath, Hive hive = Hive::CurrentUser);
bool settingExists(const QString& keyPath, const QString& name, Hive hive = Hive::CurrentUser);
bool removeSettingsKey(const QString& keyPath, Hive hive = Hive::CurrentUser);
bool removeSetting(const QString& keyPath, const QString& name, Hive hive = Hive::CurrentUser);
// Every value of one key at once (its own values, not those of its subkeys); *exists tells whether the
// key holds anything, subkeys included. Cheap while the file stays as it was: for readers that take
// a whole key each time, such as the connection settings of every communication object.
QVariantMap readSettingsKey(const QString& keyPath, Hive hive = Hive::CurrentUser, bool* exists = nullptr);
QStringList settingNames(const QString& keyPath, Hive hive = Hive::CurrentUser);

QString settingsFilePath();
// An empty path restores the default per-user location.
void setSettingsFilePath(const QString& path);

} // namespace platform
