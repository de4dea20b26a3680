#include "Help.h"

#include "OwnedText.h"
#include "Paths.h"

#include <QFileInfo>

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

QString helpPage(const QString& helpFile, const QString& keyword)
{
    if (keyword.isEmpty())
        return {};
    const QString dir = installDirectory() + "/help/" + QFileInfo(helpFile).completeBaseName();
    for (const QString& candidate : {dir + '/' + keyword + ".html", dir + "/index.html"})
        if (QFileInfo::exists(candidate))
            return candidate;
    return {};
}

} // namespace platform
