#include "CommissioningPrompts.h"

namespace {
ICommissioningPrompts* g_prompts = nullptr;
}

void SetCommissioningPrompts(ICommissioningPrompts* prompts)
{
    g_prompts = prompts;
}

ICommissioningPrompts* CommissioningPrompts()
{
    return g_prompts;
}

int AskSelectorDownloadError(const QString& text)
{
    return g_prompts ? g_prompts->SelectorDownloadError(text) : 0;
}
