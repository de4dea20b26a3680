/*
 * Hands a keyword to the platform's help call, with the file path worked out afresh and possibly
 * empty.
 */
#include "PluginHelp.h"

#include "CommonUtilities.h"
#include "Help.h"

namespace pluginkit {

QString HelpFilePath()
{
    const QString dir = platform::GetInstallDirectory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/Lumetra.hlp");
}

void ShowHelp(const QString& keyword)
{
    platform::showHelp(HelpFilePath(), keyword);
}

} // namespace pluginkit
