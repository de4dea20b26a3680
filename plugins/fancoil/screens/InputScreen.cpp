/*
 * Lets the user choose the space sensor, the wall module's functions, the setpoint limits and the
 * input points. The values live in core: ReadImages loads them from the images, DoDataExchange
 * moves them between core and the controls, and StorePage writes them back. A new knob choice is
 * the one command handled specially, because the limits and their enabled state follow from it.
 */
#include "ConfigPages.h"

#include "DataExchange.h"

#include <QComboBox>
#include <QGridLayout>

namespace fancoil {

namespace {
enum : int {
    IDC_SENSOR = 1003,
    IDC_FAN_SWITCH = 1005,
    IDC_KNOB = 1006,
    IDC_OVERRIDE = 1284,
    IDC_LOW = 1285,
    IDC_HIGH = 1286,
    IDC_INPUT1 = 1287,
    IDC_DISPLAY = 1288,
    IDC_INPUT2 = 1289,
    IDC_INPUT3 = 1290,
    IDC_HIGH_UNIT = 1351,
    IDC_LOW_UNIT = 1352,
};
} // namespace

InputScreen::InputScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Inputs), core(sheet.Context()) {}

void InputScreen::Build(QWidget* window)
{
    QGridLayout* wall =
        AddGroup(window, V().hasSafety ? QStringLiteral("Controller / Wall Module") : QStringLiteral("Wall Module"));
    int row = 0;
    // The row counter is captured by reference and moves on after each list, so the order of the
    // calls is the order on the screen.
    const auto add = [&](QGridLayout* grid, const QString& label, int id) {
        grid->addWidget(Label(label), row, 0);
        grid->addWidget(List(id), row++, 1);
    };
    add(wall, V().hasFan ? QStringLiteral("Space TempSensor") : QStringLiteral("Space Temp Sensor"), IDC_SENSOR);
    add(wall, QStringLiteral("Override Button"), IDC_OVERRIDE);
    add(wall, QStringLiteral("LED / LCD Display"), IDC_DISPLAY);
    if (V().hasFan)
        add(wall, QStringLiteral("Fan Speed Switch"), IDC_FAN_SWITCH);
    add(wall, QStringLiteral("Setpoint Knob"), IDC_KNOB);

    QGridLayout* limits = AddGroup(window, QStringLiteral("Setpoint Limits"));
    limits->addWidget(Label(QStringLiteral("Low")), 0, 0);
    limits->addWidget(Edit(IDC_LOW, 2), 0, 1);
    limits->addWidget(Label(QStringLiteral("DDF"), IDC_LOW_UNIT), 0, 2);
    limits->addWidget(Label(QStringLiteral("High")), 1, 0);
    limits->addWidget(Edit(IDC_HIGH, 2), 1, 1);
    limits->addWidget(Label(QStringLiteral("DDF"), IDC_HIGH_UNIT), 1, 2);

    // The wall module group has used four rows, or five with a fan. Without the reset the input
    // points would start at that row of their own grid.
    row = 0;
    if (V().hasSafety) {
        QGridLayout* inputs = AddGroup(window, QStringLiteral("Input Points"));
        add(inputs, QStringLiteral("Input 1"), IDC_INPUT1);
        add(inputs, QStringLiteral("Input 2"), IDC_INPUT2);
        add(inputs, QStringLiteral("Input 3"), IDC_INPUT3);
    } else {
        add(AddGroup(window, QStringLiteral("Digital Input Points")), QStringLiteral("Digital Input 1"), IDC_INPUT1);
    }
}

void InputScreen::ReadImages()
{
    // The lists are filled whatever the variant. Fill passes over those Build did not create, such
    // as the fan switch without a fan.
    Fill(IDC_SENSOR, core.SensorEntries());
    Fill(IDC_OVERRIDE, core.OverrideEntries());
    Fill(IDC_DISPLAY, core.DisplayEntries());
    Fill(IDC_FAN_SWITCH, core.FanSwitchEntries());
    Fill(IDC_KNOB, core.KnobEntries());
    Fill(IDC_INPUT1, core.Input1Entries());
    Fill(IDC_INPUT2, core.Input2Entries());
    Fill(IDC_INPUT3, core.Input3Entries());
    core.Load(Images());
    // The order matters: the limits are converted after loading, then the knob's limits are
    // applied, and rounding comes last so that it works on the final values.
    core.ConvertLimitUnits(true);
    core.UpdateKnobLimits();
    core.RoundLimits();
}

void InputScreen::EnterPage()
{
    core.OnActivate();
}

void InputScreen::ShowPage()
{
    // Also called from OnCommand, since a knob change can switch the limit edits on or off and
    // change their unit.
    Enable(IDC_LOW, core.limitsEnabled);
    Enable(IDC_HIGH, core.limitsEnabled);
    SetText(IDC_LOW_UNIT, core.unitText);
    SetText(IDC_HIGH_UNIT, core.unitText);
}

void InputScreen::LeavePage()
{
    core.OnLeave();
}

void InputScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    ComboText(dx, IDC_INPUT1, core.digitalInput1.text);
    // These guards match those in Build: a list that was not created takes no part in the
    // exchange.
    if (V().hasSafety) {
        ComboText(dx, IDC_INPUT2, core.input2.text);
        ComboText(dx, IDC_INPUT3, core.input3.text);
    }
    if (V().hasFan)
        ComboText(dx, IDC_FAN_SWITCH, core.fanSpeedSwitch.text);
    ComboText(dx, IDC_OVERRIDE, core.overrideButton.text);
    ComboText(dx, IDC_KNOB, core.knob);
    ComboText(dx, IDC_SENSOR, core.sensor.text);
    dx.Text(IDC_LOW, core.lowLimit);
    dx.Text(IDC_HIGH, core.highLimit);
    // Limits are checked only on the way from the controls to core, and only if nothing has failed
    // before. The display list is exchanged after the check, so Validate still sees the previous
    // display text.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
    ComboText(dx, IDC_DISPLAY, core.display.text);
}

bool InputScreen::OnCommand(int id, int code)
{
    const bool handled = FamilyPage::OnCommand(id, code);
    if (id != IDC_KNOB || code != pluginkit::SEL_CHANGE)
        return handled;
    // Kept before UpdateData(true) overwrites core.knob, because OnKnobChanged needs the old
    // choice beside the new one.
    const QString oldKnob = core.knob;
    // A limit out of range is told, and the knob's change goes on.
    UpdateData(true);
    // Read straight from the list, so the core gets the new choice even if the exchange failed on
    // a limit.
    core.knob = Control<QComboBox>(IDC_KNOB)->currentText();
    core.OnKnobChanged(oldKnob);
    ShowPage();
    UpdateData(false);
    return true;
}

bool InputScreen::StorePage()
{
    // The core's answer is passed on, so a false from it refuses the whole store.
    return core.Store(Images());
}

} // namespace fancoil
