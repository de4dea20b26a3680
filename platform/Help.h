#pragma once
// A help call names a help file and a topic keyword. The program installs a handler that opens the
// topic's page; without one (and in tests) the call is only recorded by whoever installed a handler.
#include <QString>
#include <functional>

namespace platform {

using HelpHandler = std::function<void(const QString& helpFile, const QString& keyword)>;

void showHelp(const QString& helpFile, const QString& keyword);
HelpHandler setHelpHandler(HelpHandler handler);

// Where a help call leads: help/<help file's base name>/<keyword>.html in the install folder, else
// the page (and place in it, "page.html#place") a "*.keywords" file there names for the keyword
// ("keyword<TAB>page"); own says that the keyword has a page of its own. Without one the topic is
// index.html there (own false), and nothing at all when there is no such file either.
struct HelpTopic {
    QString page;   // file path; empty: no help installed for the file
    QString anchor; // a place in the page; empty: its top
    bool own = false;
};
HelpTopic helpTopic(const QString& helpFile, const QString& keyword);

// The page of helpTopic; empty when there is none or the keyword is empty.
QString helpPage(const QString& helpFile, const QString& keyword);

} // namespace platform
