#pragma once
// What the plug-in's editing dialogs share: a body above the OK, Cancel and Help row, and the keys.
// Enter in an edit moves on as Tab does, on any other control but OK and Cancel it does nothing;
// Escape in an edit with a stored value shows that value again; the close box shows the stored values,
// then cancels.
#include "CDialog.h"

#include <functional>
#include <map>

class QLineEdit;
class QPushButton;

namespace vn36c {

class CVN36CEditDialog : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    // Whether Escape, once it has shown an edit's stored value again, goes on to cancel the dialog.
    enum class EscapeInEdit { Stays, Cancels };

protected:
    CVN36CEditDialog(int dialogId, QWidget* parent, int helpId, QString helpKeyword, EscapeInEdit escape);

    // The body above the button row.
    QWidget* Body() const { return m_body; }
    // The edit shows stored() again on Escape, on the close box and in ShowStored.
    void KeepStored(QLineEdit* edit, std::function<QString()> stored);
    QString StoredText(QLineEdit* edit) const;
    // The stored values shown again in every edit kept.
    void ShowStored();

    bool OnInitDialog() override;
    virtual void OnOK() = 0;
    virtual void OnCancel() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { OnCancel(); }

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

private:
    QWidget* m_body = nullptr;
    EscapeInEdit m_escape;
    std::map<QLineEdit*, std::function<QString()>> m_stored;
};

} // namespace vn36c
