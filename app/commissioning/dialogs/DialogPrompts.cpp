// The window's answers to the engine's questions: the dialogs that answer by themselves, and the
// application's interface check, which warns and goes off line when the interface is gone.
#include "CCommissionOptionDlg.h"
#include "CController.h"
#include "CSelectiveFVDlg.h"
#include "CSelectorDownloadErrorDlg.h"
#include "CTestApp.h"
#include "CUploadOptionDlg.h"
#include "CommissioningPrompts.h"

#include <QApplication>

namespace {

class DialogPrompts : public ICommissioningPrompts {
public:
    int SelectorDownloadError(const QString& text) override
    {
        CSelectorDownloadErrorDlg dialog(QApplication::activeWindow());
        dialog.m_strMessage = text;
        return dialog.exec();
    }
    int CommissionOption(int controllerType) override
    {
        // How the dialog ended is not looked at: the option it leaves counts.
        CCommissionOptionDlg dialog(controllerType, QApplication::activeWindow());
        dialog.exec();
        return dialog.m_nOption == 1 ? 1 : 0;
    }
    int UploadOption(int controllerType) override
    {
        CUploadOptionDlg dialog(controllerType, QApplication::activeWindow());
        return dialog.exec();
    }
    void SelectiveUpload(CController& controller, const QStringList& fileVariables, int& received) override
    {
        CSelectiveFVDlg dialog(QApplication::activeWindow());
        dialog.m_pFVNames = &fileVariables;
        dialog.m_strNeuronID = controller.GetNeuronID();
        dialog.m_pnReceived = &received;
        dialog.m_pController = &controller;
        dialog.m_nMode = CSelectiveFVDlg::kReceiveMode;
        dialog.exec();
    }
    int QueryInterfaceStatus() override
    {
        CTestApp* app = GetTestApp();
        return app ? app->QueryInterfaceStatus() : ICommissioningPrompts::QueryInterfaceStatus();
    }
};

// Installed for the program from its start; the GUI library is linked whole.
const bool g_installed = [] {
    static DialogPrompts prompts;
    SetCommissioningPrompts(&prompts);
    return true;
}();

} // namespace
