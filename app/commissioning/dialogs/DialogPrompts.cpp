// The window's answers to the engine's questions: the dialogs that answer by themselves.
#include "CSelectorDownloadErrorDlg.h"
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
};

// Installed for the program from its start; the GUI library is linked whole.
const bool g_installed = [] {
    static DialogPrompts prompts;
    SetCommissioningPrompts(&prompts);
    return true;
}();

} // namespace
