#include "CommissioningPrompts.h"

#include "CController.h"
#include "CWorkspace.h"
#include "CommServices.h"

namespace {
ICommissioningPrompts* g_prompts = nullptr;

int localInterfaceAnswers()
{
    CWorkspace* workspace = CWorkspace::Current();
    CommServices* comm = workspace ? workspace->Communication() : nullptr;
    return comm ? comm->QueryLocalInterfaceStatus() : 0;
}
} // namespace

int ICommissioningPrompts::CommissionOption(int /*controllerType*/)
{
    return g_nCommissionOptionDefault;
}

int ICommissioningPrompts::QueryInterfaceStatus()
{
    return localInterfaceAnswers();
}

int ICommissioningPrompts::UploadOption(int /*controllerType*/)
{
    return 2;
}

void ICommissioningPrompts::SelectiveUpload(CController& /*controller*/, const QStringList& /*fileVariables*/,
                                            int& /*received*/)
{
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

int AskCommissionOption(int controllerType)
{
    return g_prompts ? g_prompts->CommissionOption(controllerType) : g_nCommissionOptionDefault;
}

int QueryInterfaceStatus()
{
    return g_prompts ? g_prompts->QueryInterfaceStatus() : localInterfaceAnswers();
}

int AskUploadOption(int controllerType)
{
    return g_prompts ? g_prompts->UploadOption(controllerType) : 2;
}

void AskSelectiveUpload(CController& controller, const QStringList& fileVariables, int& received)
{
    if (g_prompts)
        g_prompts->SelectiveUpload(controller, fileVariables, received);
}
