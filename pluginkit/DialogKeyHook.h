#pragma once
// Keyboard navigation for a modeless dialog of a library whose host runs the event loop: every key
// about to reach a widget of the dialog is first offered to the dialog's own navigation (Tab and
// Shift+Tab between its controls, arrows between its buttons, Enter as the focused button or OK,
// Escape as Cancel). A key the navigation takes goes no further.
//
// A library keeps one hook of its own: two slots, whether the hook is in and the latest dialog that
// put it in. A second dialog takes the slots over; the hook comes out when the dialog in the slot goes.
#include <QObject>
#include <QPointer>

class QDialog;
class QKeyEvent;

namespace pluginkit {

class CDialogKeyHook : public QObject {
    Q_OBJECT
public:
    // Puts the hook in for the dialog (the dialog's initialisation); removed with the dialog.
    void Install(QDialog* dialog);
    // The dialog's end: the hook comes out when that dialog holds the slots.
    void Remove(QDialog* dialog);
    bool IsInstalled() const { return m_installed; }
    QDialog* Dialog() const { return m_dialog; }

    // The hook procedure: true when the dialog took the event, which is then delivered no further.
    bool DialogKeyHookProc(QObject* receiver, QEvent* event);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool m_installed = false;
    QPointer<QDialog> m_dialog;
};

// The dialog's navigation of one key pressed while receiver has it: true when the key was taken.
bool IsDialogMessage(QDialog* dialog, QObject* receiver, QKeyEvent* key);

} // namespace pluginkit
