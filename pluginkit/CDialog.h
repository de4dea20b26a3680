#pragma once
// A modal dialog of a plug-in: its controls are built by the constructor (object name = control id),
// filled by OnInitDialog when it is run, and DoModal runs it through ExecModal, so that tests drive it
// without an event loop.
#include <QDialog>

#include <functional>

class QPushButton;

namespace pluginkit {

class CDialog : public QDialog {
    Q_OBJECT
public:
    CDialog(int dialogId, QWidget* parent = nullptr);

    int DialogId() const { return m_dialogId; }
    // OnInitDialog, then the modal run; the result the dialog ended with.
    int DoModal();

protected:
    virtual bool OnInitDialog() { return true; }
    // The button runs handler; nothing it throws leaves the click (RunButton).
    void ConnectButton(QPushButton* button, std::function<void()> handler);

private:
    int m_dialogId;
};

} // namespace pluginkit
