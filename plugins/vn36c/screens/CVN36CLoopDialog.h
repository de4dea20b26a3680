#pragma once
// What the control-loop dialogs share: the loop and its records taken from the control-loops page, and
// the buttons and keys of every editing dialog, Escape in an edit staying in the dialog. Each dialog
// keeps a copy of its loop's records as they were when it opened, which its Cancel puts back exactly.
#include "CVN36CEditDialog.h"
#include "FlexLoops.h"

#include <functional>

namespace pluginkit {
class CRangeNumericEdit;
}

namespace vn36c {

class CVN36CFlexLoops;

class CVN36CLoopDialog : public CVN36CEditDialog {
    Q_OBJECT
public:
    CVN36CLoopDialog(int dialogId, CVN36CFlexLoops& page, int helpId, QString helpKeyword);

    // The page's arrays; the loop's records are taken from them when the dialog opens.
    void SetConfigRecords(std::array<FlexLoopConfig, kFlexLoops>* configs) { m_configs = configs; }
    void SetParameterRecords(std::array<FlexLoopParams, kFlexLoops>* params) { m_params = params; }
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

    bool OnInitDialog() override;
    void OnOK() override { done(IDC_OK); }
    void OnCancel() override;
    // Puts the records copied at opening back.
    void RestoreRecords();

private:
    CVN36CFlexLoops& m_page;
    int m_loop = 0;
    std::array<FlexLoopConfig, kFlexLoops>* m_configs = nullptr;
    std::array<FlexLoopParams, kFlexLoops>* m_params = nullptr;
    FlexLoopConfig m_openedConfig;
    FlexLoopParams m_openedParams;
};

// A value as a box with that many decimals shows it: cut to its whole part without decimals.
QString LoopValueText(double value, int decimals);

} // namespace vn36c
