#pragma once
// The actual-value window: up to five rows, each a choice among the actual values the application
// offers and the value's latest monitoring reading with its unit.
#include "ClockTimer.h"
#include "DriveComboBox.h"
#include "DriveForm.h"

#include <array>

class QGroupBox;
class QLabel;

namespace rotavel {

class FRM_Actual : public DriveForm {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    FRM_Actual();
    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void CMB_Actual_Click(int i);
    void TIM_Actual_Timer();
    // Every row's choice lists the offered values again ("k name"), the choices kept.
    void FillActualCombos();

    QGroupBox* FR3_Actual;
    std::array<DriveComboBox*, kRows> CMB_Actual;
    std::array<QLabel*, kRows> LBL_Actual;
    ClockTimer TIM_Actual{300};
};

} // namespace rotavel
