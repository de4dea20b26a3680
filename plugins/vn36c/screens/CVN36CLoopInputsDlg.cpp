/*
 * Lets the user pick a loop's input points in one combo box each, built from a table that ties a
 * control to a field of the loop's configuration record. OnOK first settles a missing main sensor
 * with the user, then has LoopOutputs bring the outputs in line, and updates units and poll points
 * once that was not declined.
 */
#include "CVN36CLoopInputsDlg.h"

#include "CPointComboBox.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CPropertySheet.h"
#include "LoopOutputRules.h"
#include "MessageBox.h"

#include <QGridLayout>
#include <QLabel>

namespace vn36c {

CVN36CLoopInputsDlg::CVN36CLoopInputsDlg(CVN36CFlexLoops& page)
    : CVN36CLoopPointDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Inputs"))
{
    setWindowTitle(QStringLiteral("Control Loop Input Selection"));
    using C = FlexLoopConfig;
    // In the order the lists are refilled and put back.
    const struct {
        // The row is separate from the place in the array: Bypass comes last here but is shown in
        // row 1, right under the main sensor.
        int id;
        const char* label;
        short table;
        std::uint16_t C::*field;
        short role;
        int row;
    } inputs[] = {
        {IDC_MAIN_SENSOR, "Main Sensor", table::AnalogPoints, &C::SensorIndex, looprole::Sensor, 0},
        {IDC_RESET, "Reset Sensor", table::AnalogPoints, &C::ResetIndex, looprole::Reset, 2},
        {IDC_RECOVERY, "Recovery Sensor", table::AnalogPoints, &C::RecoveryIndex, looprole::Recovery, 3},
        {IDC_LIMIT, "Limit Analog Input", table::AnalogPoints, &C::AILimitIndex, looprole::AILimit, 6},
        {IDC_DISABLE, "Loop Disable Input", table::DigitalPoints, &C::OffIndex, looprole::Off, 5},
        {IDC_OCCUPANCY, "Occupancy Sensor", table::DigitalPoints, &C::OccSensorIndex, looprole::OccSensor, 4},
        {IDC_BYPASS, "Bypass Input", table::DigitalPoints, &C::BypassIndex, looprole::Bypass, 1},
    };
    auto* grid = new QGridLayout(Body());
    for (const auto& input : inputs) {
        // The box gets a function that finds its field in whichever record it is handed, not a
        // pointer to one loop's field, because no loop has been taken from the page yet at
        // construction.
        CPointComboBox* box = AddPointBox(input.id, input.table,
                                          [field = input.field](C& c) -> std::uint16_t& { return c.*field; }, input.role);
        grid->addWidget(new QLabel(QLatin1String(input.label), Body()), input.row, 0);
        grid->addWidget(box, input.row, 1);
    }
    grid->setColumnStretch(1, 1);
}

void CVN36CLoopInputsDlg::UpdateSensorUnits()
{
    Page().Data().UpdateSensorUnits(Page().CurrentLoop());
}

void CVN36CLoopInputsDlg::OnOK()
{
    // Index 0 means no main sensor. The question is asked in that case alone; any answer but Yes
    // keeps the dialog open with the focus on the main sensor.
    if (Config().SensorIndex == 0 &&
        platform::MessageBox(QStringLiteral("Main Sensor is unconfigured.This will unconfigure the Control Loop and "
                                            "restore all default settings.Do you wish to proceed?"),
                             platform::MB_YESNO | platform::MB_ICONQUESTION,
                             QStringLiteral("Main Sensor Unconfigured")) != platform::IDYES) {
        CommitBox(IDC_MAIN_SENSOR);
        RefillBoxes();
        Box(IDC_MAIN_SENSOR)->setFocus();
        return;
    }
    // This runs with or without a main sensor. When it is declined, the dialog ends as a Cancel
    // and neither units nor poll points are updated.
    if (LoopOutputs(Page().Context(), LoopConfigs(), LoopParameters(), Loop()).ApplyOutputState() ==
        status::Declined) {
        OnCancel();
        return;
    }
    UpdateSensorUnits();
    Page().Context().UpdateSheetGeneralPollPoints(1);
    done(IDC_OK);
}

} // namespace vn36c
