#pragma once
// What the control-loop dialogs share: the loop and its records taken from the control-loops page,
// the OK, Cancel and Help row, and the keys. Enter in an edit moves on as Tab does, on any other
// control but OK and Cancel it does nothing; Escape in an edit shows the stored value again; the close
// box shows the stored values, then cancels. Each dialog keeps a copy of its loop's records as they were
// when it opened, which its Cancel puts back exactly.
#include "CDialog.h"
#include "FlexLoops.h"

#include <functional>
#include <map>

class QLineEdit;
class QPushButton;

namespace pluginkit {
class CRangeNumericEdit;
}

namespace vn36c {

class CVN36CFlexLoops;

class CVN36CLoopDialog : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    CVN36CLoopDialog(int dialogId, CVN36CFlexLoops& page, int helpId, QString helpKeyword);

    // The page's arrays; the loop's records are taken from them when the dialog opens.
    void SetLoopConfigs(std::array<FlexLoopConfig, kFlexLoops>* configs) { m_configs = configs; }
    void SetLoopParameters(std::array<FlexLoopParams, kFlexLoops>* params) { m_params = params; }
    void SetConfigRecords(std::array<FlexLoopConfig, kFlexLoops>* configs) { SetLoopConfigs(configs); }
    void SetParameterRecords(std::array<FlexLoopParams, kFlexLoops>* params) { SetLoopParameters(params); }
    int Loop() const { return m_loop; }

protected:
    FlexLoopConfig& Config() { return (*m_configs)[std::size_t(m_loop)]; }
    FlexLoopParams& Params() { return (*m_params)[std::size_t(m_loop)]; }
    CVN36CFlexLoops& Page() { return m_page; }
    std::array<FlexLoopConfig, kFlexLoops>& LoopConfigs() { return *m_configs; }
    std::array<FlexLoopParams, kFlexLoops>& LoopParameters() { return *m_params; }

    // A numeric edit of at most 7 characters; Escape and the close box show text() again.
    pluginkit::CRangeNumericEdit* AddEdit(int id, std::function<QString()> stored);
    // A box the user emptied shows the stored value again when it is left.
    void ShowStoredWhenEmptied(pluginkit::CRangeNumericEdit* edit);
    // The body above the button row.
    QWidget* Body() const { return m_body; }
    // The stored values shown again in every edit.
    void ShowStored();

    bool OnInitDialog() override;
    virtual void OnOK() { done(IDC_OK); }
    virtual void OnCancel();
    // Puts the records copied at opening back.
    void RestoreRecords();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { OnCancel(); }

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

private:
    CVN36CFlexLoops& m_page;
    int m_loop = 0;
    std::array<FlexLoopConfig, kFlexLoops>* m_configs = nullptr;
    std::array<FlexLoopParams, kFlexLoops>* m_params = nullptr;
    FlexLoopConfig m_openedConfig;
    FlexLoopParams m_openedParams;
    QWidget* m_body = nullptr;
    std::map<QLineEdit*, std::function<QString()>> m_stored;
};

// A value as a box with that many decimals shows it: cut to its whole part without decimals.
QString LoopValueText(double value, int decimals);

} // namespace vn36c
