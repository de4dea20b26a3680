#pragma once
// The drive program's INI files in the private-profile layout: "[section]" lines open a section,
// "key=value" lines follow. Section and key names match without regard to case, values are 8-bit
// Latin-1 text with surrounding blanks trimmed, a value is cut at 2047 characters, an empty value
// deletes its key, and a write creates the file and the section it needs.
#include <QHash>
#include <QString>
#include <QStringList>

namespace rotavel {

class IniFile {
public:
    static constexpr int kMaxValueLength = 2047;

    // The value of key in section of file, or defaultValue when the file, section or key is missing.
    static QString readString(const QString& file, const QString& section, const QString& key,
                              const QString& defaultValue = {});
    // Replaces or adds the key; an empty value removes it. False when the file cannot be written.
    static bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);
    // Every key of a section with its value, keys in lower case (for reading many keys at once).
    static QHash<QString, QString> section(const QString& file, const QString& section);
    // The key names of a section in file order (empty when there is none).
    static QStringList keys(const QString& file, const QString& section);
};

} // namespace rotavel
