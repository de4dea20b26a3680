#include "SUGLOBAL.h"

#include "ConfigFiles.h"
#include "DriveWindows.h"

namespace rotavel::SUGLOBAL {

namespace {
void fillPowerCombo(ComboControl& combo, int list)
{
    auto& s = state();
    combo.clear();
    for (int k = 0; k <= s.LastPowerIndex; ++k)
        if (!s.PowerTable[size_t(list)][size_t(k)][0].isEmpty())
            combo.addItem(s.PowerTable[size_t(list)][size_t(k)][0]);
}
} // namespace

std::int16_t PowerListForVoltage()
{
    const QString voltage = windows().voltageCombo().currentText();
    const QString& unit = state().ProgramSettings.PowerUnit;
    const bool kw = unit == "kW", hp = unit == "Hp";
    if (voltage == "DEMO" || voltage == "230 V" || voltage == "500 V")
        return kw ? 1 : 0;
    if (voltage == "400 V" || voltage.isEmpty())
        return 1;
    if (voltage == "575 V" || voltage == "690 V")
        return kw ? 1 : hp ? 2 : 0;
    return 0;
}

std::int16_t FindPowerPosition()
{
    auto& s = state();
    s.CurrentPowerList = PowerListForVoltage();
    for (int k = 0; k <= s.LastPowerIndex; ++k)
        if (s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][1].toInt() == s.ChosenPowerCode)
            return std::int16_t(k);
    return 0;
}

void RefillPowerCombo()
{
    auto& s = state();
    ComboControl& voltage = windows().voltageCombo();
    ComboControl& power = windows().powerCombo();
    WriteIniString("PowerUnit", s.ProgramSettings.PowerUnit, settingsFile(), "MAIN");
    s.CurrentPowerList = PowerListForVoltage();
    fillPowerCombo(power, s.CurrentPowerList);
    s.LoadingFromDrive = true;
    const int position = FindPowerPosition();
    if (!s.KeepPowerUnselected)
        power.setCurrentIndex(position);
    const int chosenVoltage = voltage.currentIndex();
    const QString fifth = s.ProgramSettings.PowerUnit == "kW" ? "690 V" : s.ProgramSettings.PowerUnit == "Hp" ? "575 V" : "";
    if (!fifth.isEmpty() && voltage.count() > 4) {
        voltage.removeItem(4);
        voltage.insertItem(4, fifth);
    }
    s.RestoringVoltageChoice = true;
    voltage.setCurrentIndexQuietly(-1);
    voltage.setCurrentIndex(chosenVoltage);
    s.RestoringVoltageChoice = false;
    s.LoadingFromDrive = false;
}

void ShowDriveTypeInCombos()
{
    auto& s = state();
    ComboControl& voltage = windows().voltageCombo();
    ComboControl& power = windows().powerCombo();
    const QString& unit = s.ProgramSettings.PowerUnit;
    if (unit == "kW")
        fillPowerCombo(power, 1);
    struct Choice {
        int position, list;
        bool refill;
    };
    std::optional<Choice> choice;
    const bool kw = unit == "kW", hp = unit == "Hp";
    switch (s.DriveTypeReply.VoltageCode) {
    case 0: choice = kw ? Choice{0, 1, false} : hp ? Choice{0, 0, true} : std::optional<Choice>(); break;
    case 2: choice = kw ? Choice{1, 1, false} : hp ? Choice{1, 0, true} : std::optional<Choice>(); break;
    case 4: choice = kw ? Choice{2, 1, false} : Choice{2, 1, true}; break;
    case 5: choice = kw ? Choice{3, 1, false} : hp ? Choice{3, 0, true} : std::optional<Choice>(); break;
    case 6: choice = kw ? Choice{4, 1, false} : hp ? Choice{4, 2, true} : std::optional<Choice>(); break;
    default: break;
    }
    if (choice) {
        s.CurrentPowerList = std::int16_t(choice->list);
        if (choice->refill)
            fillPowerCombo(power, choice->list);
        voltage.setCurrentIndexQuietly(-1);
        voltage.setCurrentIndex(choice->position);
    }
    // A power code the list does not hold leaves the power combo without a selection.
    int found = -1;
    for (int k = 0; k <= s.LastPowerIndex && found < 0; ++k)
        if (s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][1].toInt() == s.DriveTypeReply.PowerCode)
            found = k;
    power.setCurrentIndexQuietly(-1);
    power.setCurrentIndex(found);
    windows().setDriveTypeChoiceEnabled(windows().modeCaption() == Text(10));
}

VoltageValues VoltageValuesFor(const QString& voltageText)
{
    if (voltageText == "230 V")
        return {2, 10, 5, 8};
    if (voltageText == "400 V")
        return {4, 14, 11, 12};
    if (voltageText == "500 V")
        return {5, 17, 11, 17};
    if (voltageText == "575 V" || voltageText == "690 V")
        return {6, 22, 11, 22};
    return {0, 10, 5, 8};
}

QString VoltageNameForCode(int code)
{
    switch (code) {
    case 0: return "DEMO";
    case 2: return "230 V";
    case 4: return "400 V";
    case 5: return "500 V";
    case 6: return "690 V";
    default: return {};
    }
}

void InitializeProgram()
{
    auto& s = state();
    EraseFirmwareTables();
    windows().resetMainWindow();
    s.ParameterSetSaved = true;
    s.VoltageDependentLimits.assign(92, 0);
    BuildVoltageList(windows().voltageCombo(), windows().powerCombo());
    BuildDriveRatingTable();
    LoadLanguageTexts();
    if (s.ProgramEnded)
        return;
    LoadFirmwareTable();
}

void RefreshMainWindowState()
{
    windows().refreshMainWindowState();
}

} // namespace rotavel::SUGLOBAL
