#pragma once
// Advanced Output Settings (dialog 1000) of a P2630C: the 0 % and 100 % currents of AO 1 to AO 3 as
// radio pairs ("4 mA"/"0 mA", "20 mA"/"22 mA"); the pairs of an output not in use cannot be changed.
// The Custom Wiring page fills and reads its members.
#include "CDialog.h"

#include <array>

namespace airhandler {

class CAdvancedOutputDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1000;
    enum ControlId { IDC_HELP = 3 };
    // The first button of each pair, in record order (AO 1 zero, AO 1 full, AO 2 zero, ...); the
    // second is the next id.
    static constexpr std::array<int, 6> kPairs{1016, 1018, 1020, 1024, 1022, 1026};

    explicit CAdvancedOutputDlg(QWidget* parent = nullptr);

    // 0: 4 mA / 20 mA, 1: 0 mA / 22 mA.
    std::array<int, 6> m_choices{};
    // Whether terminal 6, 7, 8 is in use.
    std::array<int, 3> m_enabled{1, 1, 1};

protected:
    bool OnInitDialog() override;

private:
    void Exchange(bool save);
};

} // namespace airhandler
