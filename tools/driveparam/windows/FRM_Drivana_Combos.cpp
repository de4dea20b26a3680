#include "FRM_Drivana.h"

#include <QListWidget>

namespace rotavel {

using SUGLOBAL::Text;

void FRM_Drivana::refreshParameterList()
{
    auto& s = state();
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.LST_ParameterName->clear();
    s.CurrentGroup = std::int16_t(s.App.FirstGroup + parameter.CMB_ParameterGroup->currentIndex());
    if (!s.SuppressListRefresh)
        SUGLOBAL::FillParameterList(parameter, s.CurrentGroup);
}

void FRM_Drivana::CMB_FreqConvVoltage_Click()
{
    auto& s = state();
    if (s.RestoringVoltageChoice)
        return;
    const SUGLOBAL::VoltageValues values = SUGLOBAL::VoltageValuesFor(CMB_FreqConvVoltage->currentText());
    s.ChosenVoltageCode = values.code;
    s.VoltageDependentLimits[29] = values.limit29;
    s.VoltageDependentLimits[30] = values.limit30;
    if (!s.LoadingFromDrive) {
        if (s.App.Area3Values.size() > 59)
            s.App.Area3Values[59] = values.area3Entry59;
        SUGLOBAL::ApplyDriveRatings();
        SUGLOBAL::RefillPowerCombo();
    }
    if (s.MenuSelectionPending)
        CMB_FreqConvVoltage->setFocus();
    else
        refreshParameterList();
    s.OfflineRequested = true;
}

void FRM_Drivana::CMB_FreqConvPower_Click()
{
    auto& s = state();
    s.CurrentPowerList = SUGLOBAL::PowerListForVoltage();
    const QString chosen = CMB_FreqConvPower->currentText();
    std::optional<int> position;
    for (int k = 0; k <= s.LastPowerIndex && !position; ++k)
        if (s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][0] == chosen)
            position = k;
    if (!position)
        return;
    s.ChosenPowerCode = std::int16_t(s.PowerTable[size_t(s.CurrentPowerList)][size_t(*position)][1].toInt());
    if (s.LoadingFromDrive)
        return;
    SUGLOBAL::RestorePowerDefaults();
    setEnabled(false);
    s.PowerCodeForRatings = s.ChosenPowerCode;
    SUGLOBAL::ApplyPowerDefaults(s.ChosenPowerCode);
    SUGLOBAL::ApplyDriveRatings();
    setEnabled(true);
    if (s.MenuSelectionPending)
        CMB_FreqConvPower->setFocus();
    else
        refreshParameterList();
    s.OfflineRequested = true;
}

void FRM_Drivana::CMB_DropDown(DriveComboBox& combo)
{
    if (modeCaption() == Text(11) && SUGLOBAL::ShowMessage(Text(155), YesNo, "Message") == AnswerNo)
        return;
    combo.setFocus();
}

} // namespace rotavel
