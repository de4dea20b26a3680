/*
 * Holds the one prompts pointer that the whole program shares and answers both name questions
 * through it, or with fixed answers while it is null.
 */
#include "RestorePrompts.h"

namespace {
IRestorePrompts* g_prompts = nullptr;
} // namespace

void SetRestorePrompts(IRestorePrompts* prompts)
{
    g_prompts = prompts;
}

IRestorePrompts* RestorePrompts()
{
    return g_prompts;
}

int AskRestoreNameClash(const QString& name, QString& newName, bool overwriteWhenLeftAlone, bool& leftAlone)
{
    leftAlone = false;
    if (g_prompts)
        return g_prompts->NameClash(name, newName, overwriteWhenLeftAlone, leftAlone);
    // Set so that the caller can tell this 10 from an overwrite somebody chose.
    leftAlone = true;
    return overwriteWhenLeftAlone ? 10 : 12;
}

int AskRestoreProjectName(const QString& name, QString& newName)
{
    return g_prompts ? g_prompts->ProjectName(name, newName) : -1;
}
