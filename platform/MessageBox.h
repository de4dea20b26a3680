#pragma once
// Every message box of the system goes through MessageBox(): the program installs a handler that shows
// a dialog, tests install a recorder. Button and icon codes keep the values callers compare against.
#include <QString>
#include <functional>

namespace platform {

enum MessageBoxType : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    // A notice of the whole program, not of the operation under way: shown as a box even where that
    // operation takes its boxes into a list of its own (a batch run).
    MB_SYSTEMMODAL = 0x1000,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
};

enum MessageBoxResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

struct MessageRequest {
    QString text;
    QString caption;
    unsigned type = MB_OK;
};

using MessageHandler = std::function<int(const MessageRequest&)>;

// Shows a message and returns the button pressed. Without an installed handler the message goes to
// the standard error stream and the default button is answered.
int MessageBox(const QString& text, unsigned type = MB_OK, const QString& caption = {});

// Installs a handler; returns the previous one so that scopes can restore it.
MessageHandler setMessageHandler(MessageHandler handler);

// The button a box of this type answers with when nobody chooses (first button, or the second with
// MB_DEFBUTTON2).
int defaultButton(unsigned type);

} // namespace platform
