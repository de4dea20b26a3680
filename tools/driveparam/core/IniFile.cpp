#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace rotavel {

namespace {

QStringList readLines(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QString> sectionName(const QString& line)
{
    QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.contains(']'))
        return std::nullopt;
    return t.mid(1, t.indexOf(']') - 1).trimmed();
}

bool isKeyLine(const QString& line, const QString& key, QString* value = nullptr)
{
    int eq = line.indexOf('=');
    if (eq < 0 || line.trimmed().startsWith(';'))
        return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

// [first, end) lines of the section's body, or nothing when the file has no such section.
std::optional<std::pair<int, int>> findSection(const QStringList& lines, const QString& section)
{
    for (int i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i]);
        if (!name || name->compare(section, Qt::CaseInsensitive) != 0)
            continue;
        int end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

} // namespace

QString IniFile::readString(const QString& file, const QString& section, const QString& key,
                            const QString& defaultValue)
{
    const QStringList lines = readLines(file);
    auto body = findSection(lines, section);
    if (!body)
        return defaultValue.left(kMaxValueLength);
    for (int i = body->first; i < body->second; ++i) {
        QString value;
        if (isKeyLine(lines[i], key, &value))
            return value.left(kMaxValueLength);
    }
    return defaultValue.left(kMaxValueLength);
}

bool IniFile::writeString(const QString& file, const QString& section, const QString& key, const QString& value)
{
    QStringList lines = readLines(file);
    auto body = findSection(lines, section);
    if (!body) {
        if (value.isEmpty())
            return true;
        lines << QStringLiteral("[%1]").arg(section);
        lines << key + '=' + value;
    } else {
        int found = -1;
        for (int i = body->first; i < body->second; ++i)
            if (isKeyLine(lines[i], key)) {
                found = i;
                break;
            }
        if (value.isEmpty()) {
            if (found < 0)
                return true;
            lines.removeAt(found);
        } else if (found >= 0) {
            lines[found] = lines[found].left(lines[found].indexOf('=')).trimmed() + '=' + value;
        } else {
            int at = body->second;
            while (at > body->first && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, key + '=' + value);
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return out.commit();
}

QHash<QString, QString> IniFile::section(const QString& file, const QString& section)
{
    const QStringList lines = readLines(file);
    QHash<QString, QString> result;
    auto body = findSection(lines, section);
    if (!body)
        return result;
    for (int i = body->first; i < body->second; ++i) {
        int eq = lines[i].indexOf('=');
        if (eq <= 0 || lines[i].trimmed().startsWith(';'))
            continue;
        QString key = lines[i].left(eq).trimmed().toLower();
        if (!result.contains(key))
            result.insert(key, lines[i].mid(eq + 1).trimmed().left(kMaxValueLength));
    }
    return result;
}

QStringList IniFile::keys(const QString& file, const QString& section)
{
    const QStringList lines = readLines(file);
    QStringList result;
    auto body = findSection(lines, section);
    if (!body)
        return result;
    for (int i = body->first; i < body->second; ++i) {
        int eq = lines[i].indexOf('=');
        if (eq > 0 && !lines[i].trimmed().startsWith(';'))
            result << lines[i].left(eq).trimmed();
    }
    return result;
}

} // namespace rotavel
