#pragma once
// Dialog 207 "Configured Setpoints": the setpoints already configured on the setpoints page, one of
// which the user picks for a point box, or "&New Setpoint" to make one on that page (shown on its
// own) and pick it afterwards. OK with a setpoint selected makes it the choice; OK without one, or
// Cancel, chooses nothing.
#include "CDialog.h"

#include <QString>

#include <cstdint>

namespace vn36c {

class CPointListBox;
class CVN36CContext;

class CConfiguredSetpointsDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 207;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;
    static constexpr int IDC_LIST = 205;
    static constexpr int IDC_NEW_SETPOINT = 209;
    static constexpr int IDC_HELP = 245;

    explicit CConfiguredSetpointsDlg(CVN36CContext& context, QWidget* parent = nullptr);

    // 1 with the chosen setpoint's index and text when OK was pressed with one selected; else 0, both
    // left as they were.
    int GetSelection(std::uint16_t* index, QString& text) const;
    CPointListBox* List() const { return m_list; }

protected:
    bool OnInitDialog() override;
    void reject() override { done(IDC_CANCEL); }

private:
    void FillList();
    void OnOK();
    void OnNewSetpoint();

    CVN36CContext& m_context;
    CPointListBox* m_list;
    std::uint16_t m_index = 0;
    QString m_text;
    int m_chosen = 0;
};

} // namespace vn36c
