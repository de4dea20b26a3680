#pragma once
// The questions the engine asks the operator in the middle of a run, and the check of the network
// interface the application owns. The window installs dialogs that answer by themselves when left
// alone; without a window nothing is asked.
#include <QString>
#include <QStringList>

class CController;

class ICommissioningPrompts {
public:
    virtual ~ICommissioningPrompts() = default;
    // Go on with the selector table after an error: 1 Yes, 2 No; anything else: not asked.
    virtual int SelectorDownloadError(const QString& text) = 0;
    // Quick (0) or Full (1) Commission of a VN36A or VN36C; by default the option confirmed last.
    virtual int CommissionOption(int controllerType);
    // Non-zero when the network interface answers; by default a status query of the local interface.
    virtual int QueryInterfaceStatus();
    // Only chosen file variables of a VN36A or VN36C uploaded: 1 Yes, 2 No; by default No.
    virtual int UploadOption(int controllerType);
    // The operator's choice of the file variables, each received through the controller; received
    // counts every attempt. By default none is chosen.
    virtual void SelectiveUpload(CController& controller, const QStringList& fileVariables, int& received);
};

// Not owned; null removes it.
void SetCommissioningPrompts(ICommissioningPrompts* prompts);
// The installed prompts; null when there are none.
ICommissioningPrompts* CommissioningPrompts();

// Asks through the installed prompts; 0 (neither Yes nor No) without them.
int AskSelectorDownloadError(const QString& text);
// Through the installed prompts, or what their defaults do without them.
int AskCommissionOption(int controllerType);
int QueryInterfaceStatus();
int AskUploadOption(int controllerType);
void AskSelectiveUpload(CController& controller, const QStringList& fileVariables, int& received);
