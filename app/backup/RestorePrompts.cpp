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

int AskRestoreNameClash(const QString& name, QString& newName)
{
    return g_prompts ? g_prompts->NameClash(name, newName) : 10;
}

int AskRestoreProjectName(const QString& name, QString& newName)
{
    return g_prompts ? g_prompts->ProjectName(name, newName) : -1;
}
