#include "CommonUtilities.h"

#include "Clock.h"
#include "Paths.h"
#include "StringTable.h"

#include <QFile>
#include <cstring>

namespace platform {

namespace {
// The ids of a list up to its terminating 0.
template <class F> void forEachId(std::initializer_list<int> ids, F f)
{
    for (int id : ids) {
        if (id == 0)
            return;
        if (!f(id))
            return;
    }
}

const QString databaseLibrary = QStringLiteral("Datawell.so");
} // namespace

int MatchesStringId(const StringTable& strings, const QString& text, int id)
{
    return text == strings.text(id) ? 1 : 0;
}

int MatchesAnyStringId(const StringTable& strings, const QString& text, std::initializer_list<int> ids)
{
    int found = 0;
    forEachId(ids, [&](int id) {
        found = MatchesStringId(strings, text, id);
        return !found;
    });
    return found;
}

int MatchesAllStringIds(const StringTable& strings, const QString& text, std::initializer_list<int> ids)
{
    int all = 1;
    forEachId(ids, [&](int id) {
        all = MatchesStringId(strings, text, id);
        return all != 0;
    });
    return all;
}

QString GetInstallDirectory()
{
    return loadedModuleDirectory(databaseLibrary);
}

int GetInstallDirectory(int size, char* out)
{
    if (size <= 0 || !out)
        return 0;
    out[0] = '\0';
    const QByteArray dir = QFile::encodeName(GetInstallDirectory());
    if (dir.isEmpty())
        return 0;
    const int n = std::min<int>(int(dir.size()), size - 1);
    std::memcpy(out, dir.constData(), size_t(n));
    out[n] = '\0';
    return 1;
}

void AppendLineToLogFile(const QString& text, int enabled, const QString& fileName)
{
    if (!enabled || !isPlainFileName(fileName))
        return;
    QFile file(logFilePath(fileName));
    if (!file.open(QIODevice::Append))
        return;
    file.write(text.toUtf8() + '\n');
}

void FormatCurrentDateTime(QString& out)
{
    const QDateTime now = clock().now();
    const QDate d = now.date();
    const QTime t = now.time();
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QString date = QString::asprintf("%02d/%02d/%02d", d.month(), d.day(), d.year() % 100);
    const QString time =
        QString::asprintf("%02d:%02d:%02d %s", hour, t.minute(), t.second(), t.hour() < 12 ? "am" : "pm");
    out = QStringLiteral("Date: %1 Time: %2").arg(date, time);
}

} // namespace platform
