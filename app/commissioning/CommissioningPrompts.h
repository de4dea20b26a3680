#pragma once
// The questions the engine asks the operator in the middle of a run. The window installs dialogs
// that answer by themselves when left alone; without a window nothing is asked.
#include <QString>

class ICommissioningPrompts {
public:
    virtual ~ICommissioningPrompts() = default;
    // Go on with the selector table after an error: 1 Yes, 2 No; anything else: not asked.
    virtual int SelectorDownloadError(const QString& text) = 0;
};

// Not owned; null removes it.
void SetCommissioningPrompts(ICommissioningPrompts* prompts);
// The installed prompts; null when there are none.
ICommissioningPrompts* CommissioningPrompts();

// Asks through the installed prompts; 0 (neither Yes nor No) without them.
int AskSelectorDownloadError(const QString& text);
