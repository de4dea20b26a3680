#pragma once
// A help call names a help file and a topic keyword. The program installs a handler that opens the
// topic's page; without one (and in tests) the call is only recorded by whoever installed a handler.
#include <QString>
#include <functional>

namespace platform {

using HelpHandler = std::function<void(const QString& helpFile, const QString& keyword)>;

void showHelp(const QString& helpFile, const QString& keyword);
HelpHandler setHelpHandler(HelpHandler handler);

// The page that a help call opens: help/<help file's base name>/<keyword>.html in the install
// folder, else the page a "*.keywords" file there names for the keyword, else index.html there;
// empty when there is none or the keyword is empty.
QString helpPage(const QString& helpFile, const QString& keyword);

} // namespace platform
