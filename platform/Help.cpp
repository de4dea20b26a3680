#include "Help.h"

#include "OwnedText.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <mutex>

namespace platform {

namespace {
std::mutex helpMutex;
HelpHandler& handler()
{
    static HelpHandler h;
    return h;
}
} // namespace

void showHelp(const QString& helpFile, const QString& keyword)
{
    HelpHandler h;
    {
        std::lock_guard lock(helpMutex);
        h = handler();
    }
    if (h)
        h(ownedCopy(helpFile), ownedCopy(keyword));
}

HelpHandler setHelpHandler(HelpHandler newHandler)
{
    std::lock_guard lock(helpMutex);
    HelpHandler previous = std::move(handler());
    handler() = std::move(newHandler);
    return previous;
}

HelpTopic helpTopic(const QString& helpFile, const QString& keyword)
{
    const QString dir = installDirectory() + "/help/" + QFileInfo(helpFile).completeBaseName();
    HelpTopic topic;
    if (!keyword.isEmpty()) {
        const QString own = dir + '/' + keyword + ".html";
        if (isPlainFileName(keyword + ".html") && QFileInfo::exists(own))
            return {own, {}, true};
        // Pages that answer several keywords are named in "<part>.keywords" files:
        // "keyword<TAB>page" or "keyword<TAB>page#place".
        const QStringList maps = QDir(dir).entryList({QStringLiteral("*.keywords")}, QDir::Files, QDir::Name);
        for (const QString& map : maps) {
            QFile file(dir + '/' + map);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&file);
            in.setEncoding(QStringConverter::Utf8);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                const qsizetype tab = line.indexOf(QLatin1Char('\t'));
                if (tab <= 0 || line.left(tab) != keyword)
                    continue;
                const QString target = line.mid(tab + 1).trimmed();
                const QString page = QFileInfo(target.section(QLatin1Char('#'), 0, 0)).fileName();
                if (!page.isEmpty() && QFileInfo::exists(dir + '/' + page))
                    return {dir + '/' + page, target.section(QLatin1Char('#'), 1), true};
            }
        }
    }
    const QString index = dir + "/index.html";
    if (QFileInfo::exists(index))
        topic.page = index;
    return topic;
}

QString helpPage(const QString& helpFile, const QString& keyword)
{
    if (keyword.isEmpty())
        return {};
    return helpTopic(helpFile, keyword).page;
}

} // namespace platform
