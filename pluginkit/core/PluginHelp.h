#pragma once
// The help file of the product, "<install>/Lumetra.hlp", and a help call on one of its topics.
#include <QString>

namespace pluginkit {

// Empty when the install folder is not known (no database library loaded).
QString HelpFilePath();
void ShowHelp(const QString& keyword);

} // namespace pluginkit
