#pragma once
// Dialog 150 "Pseudo Analog Input Points": the points that loops, math functions and logic blocks
// produce, one of which the user picks for a point box ("Digital Input Pseudo Points" for the digital
// ones). OK with an entry selected makes it the choice; OK without one, or Cancel, chooses nothing.
#include "CDialog.h"

#include <QString>

#include <cstdint>

namespace vn36c {

class CPointListBox;
class CVN36CContext;

class CPseudoPointDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 150;
    static constexpr int IDC_OK = 3;
    static constexpr int IDC_CANCEL = 4;
    static constexpr int IDC_HELP = 1141;
    static constexpr int IDC_LABEL = 1142;
    static constexpr int IDC_LIST = 1143;

    explicit CPseudoPointDlg(CVN36CContext& context, QWidget* parent = nullptr);

    // The list sized for the kind (10005 analog, 10006 digital) and bound to the owner.
    int Init(short tableId, std::uint16_t kind, int ownerNumber, short ownerKind, int blockLevel);
    // 0 when nothing was chosen; else 1 with the point's index and name.
    int GetSelection(std::int16_t* index, QString& name) const;
    CPointListBox* List() const { return m_list; }
    void OnOK();

protected:
    bool OnInitDialog() override;
    void reject() override { done(IDC_CANCEL); }

private:
    CPointListBox* m_list;
    std::uint16_t m_kind = 0;
    std::uint16_t m_index = 0;
    QString m_name;
    bool m_chosen = false;
};

} // namespace vn36c
