// The Equipment Control, Fan and Switching Levels pages.
#include "ConfigPages.h"

#include "DataExchange.h"

#include <QGridLayout>

namespace fancoil {

namespace {
const QString kSec = QStringLiteral("Sec");
const QString kPercent = QStringLiteral("%");
} // namespace

// ---- Equipment Control ----

namespace {
// These ids tie a control made in Build to its calls in ReadImages, ShowPage and DoDataExchange.
// The unnamed namespaces of this source are one and the same, so an enumerator name used here
// cannot be used again for the other pages.
enum : int {
    IDC_INTERLOCK1 = 1303,
    IDC_INTERLOCK2 = 1304,
    IDC_VALVE1 = 1305,
    IDC_VALVE2 = 1008,
    IDC_MIN_OFF1 = 1000,
    IDC_MIN_OFF2 = 1014,
    IDC_CYCLE1 = 1009,
    IDC_CYCLE2 = 1015,
    IDC_CYCLE_CAPTION = 1251,
    IDC_REHEAT_LEVEL = 1306,
    IDC_REHEAT_HYSTERESIS = 1307,
    IDC_PWM_FULL = 1308,
    IDC_PWM_ZERO = 1309,
};
} // namespace

EqCtrlScreen::EqCtrlScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::EqCtrl), core(sheet.Context()) {}

// The output table has the captions in the middle: output 1 in column 0, caption in column 1,
// output 2 in column 2 and the unit in column 3. The fan interlock and the reheat group exist just
// for a variant with a fan.
void EqCtrlScreen::Build(QWidget* window)
{
    QGridLayout* outputs = AddGroup(window, QStringLiteral("Output Options"));
    outputs->addWidget(Label(QStringLiteral("-- Output 1--")), 0, 0);
    outputs->addWidget(Label(QStringLiteral("-- Output 2--")), 0, 2);
    int row = 1;
    // Each call takes the next row, so a left-out line leaves no gap: Valve Direction is in row 2
    // with a fan and in row 1 without. An empty unit adds no label.
    const auto rowOf = [&](QWidget* caption, QWidget* left, QWidget* right, const QString& unit) {
        outputs->addWidget(left, row, 0);
        outputs->addWidget(caption, row, 1);
        outputs->addWidget(right, row, 2);
        if (!unit.isEmpty())
            outputs->addWidget(Label(unit), row, 3);
        ++row;
    };
    if (V().hasFan)
        rowOf(Label(QStringLiteral("Fan Interlock")), List(IDC_INTERLOCK1), List(IDC_INTERLOCK2), {});
    rowOf(Label(QStringLiteral("Valve Direction")), List(IDC_VALVE1), List(IDC_VALVE2), {});
    rowOf(Label(V().hasFan ? QStringLiteral("Min Stage Off Time") : QStringLiteral("Min. Stage Off Time")),
          Edit(IDC_MIN_OFF1, -1), Edit(IDC_MIN_OFF2, -1), kSec);
    // This caption has an id because ShowPage replaces its text with the one the core supplies.
    rowOf(Label(QStringLiteral("Cycle Time"), IDC_CYCLE_CAPTION), Edit(IDC_CYCLE1, -1), Edit(IDC_CYCLE2, -1), kSec);

    if (V().hasFan) {
        QGridLayout* reheat = AddGroup(window, QStringLiteral("Reheat Options"));
        reheat->addWidget(Label(QStringLiteral("Switch Level")), 0, 0);
        reheat->addWidget(Edit(IDC_REHEAT_LEVEL, 2), 0, 1);
        reheat->addWidget(Label(kPercent), 0, 2);
        reheat->addWidget(Label(QStringLiteral("Hysteresis")), 1, 0);
        reheat->addWidget(Edit(IDC_REHEAT_HYSTERESIS, 2), 1, 1);
        reheat->addWidget(Label(kPercent), 1, 2);
    }
    // The FCU's positions take two decimals, the others' whole percents.
    const int decimals = V().hasFan ? 2 : 0;
    QGridLayout* pwm = AddGroup(window, QStringLiteral("PWM Options"));
    pwm->addWidget(Label(QStringLiteral("Zero")), 0, 0);
    pwm->addWidget(Edit(IDC_PWM_ZERO, decimals), 0, 1);
    pwm->addWidget(Label(kPercent), 0, 2);
    pwm->addWidget(Label(QStringLiteral("Full")), 1, 0);
    pwm->addWidget(Edit(IDC_PWM_FULL, decimals), 1, 1);
    pwm->addWidget(Label(kPercent), 1, 2);
}

// Both outputs offer the same choices, so each pair of lists is filled from one source. The boxes
// are exchanged by text, which is why their entries come from the core that also loads the
// members.
void EqCtrlScreen::ReadImages()
{
    Fill(IDC_INTERLOCK1, core.InterlockEntries());
    Fill(IDC_INTERLOCK2, core.InterlockEntries());
    Fill(IDC_VALVE1, core.ValveEntries());
    Fill(IDC_VALVE2, core.ValveEntries());
    core.Load(Images());
}

void EqCtrlScreen::EnterPage()
{
    core.Activate();
}

// Copies the core's flags to the controls and decides nothing itself. Index 0 belongs to output 1
// and index 1 to output 2, while the two reheat fields share one flag, as do the two PWM fields.
void EqCtrlScreen::ShowPage()
{
    const EqCtrlEnabled& e = core.enabled;
    Enable(IDC_INTERLOCK1, e.interlock[0]);
    Enable(IDC_INTERLOCK2, e.interlock[1]);
    Enable(IDC_VALVE1, e.valve[0]);
    Enable(IDC_VALVE2, e.valve[1]);
    Enable(IDC_MIN_OFF1, e.minOff[0]);
    Enable(IDC_MIN_OFF2, e.minOff[1]);
    Enable(IDC_CYCLE1, e.cycle[0]);
    Enable(IDC_CYCLE2, e.cycle[1]);
    Enable(IDC_REHEAT_LEVEL, e.reheat);
    Enable(IDC_REHEAT_HYSTERESIS, e.reheat);
    Enable(IDC_PWM_ZERO, e.pwm);
    Enable(IDC_PWM_FULL, e.pwm);
    SetText(IDC_CYCLE_CAPTION, core.caption);
}

void EqCtrlScreen::LeavePage()
{
    core.Leave();
}

// The same calls serve both directions, filling the controls from the core or saving them into it;
// SaveAndValidate tells which. The fan conditions must match those in Build, so that a control is
// exchanged only where it was created.
void EqCtrlScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    if (V().hasFan) {
        ComboText(dx, IDC_INTERLOCK1, core.fanInterlock[0]);
        ComboText(dx, IDC_INTERLOCK2, core.fanInterlock[1]);
    }
    ComboText(dx, IDC_VALVE1, core.valveDirection[0].text);
    ComboText(dx, IDC_VALVE2, core.valveDirection[1].text);
    dx.Text(IDC_MIN_OFF1, core.minStageOff[0]);
    dx.Text(IDC_MIN_OFF2, core.minStageOff[1]);
    dx.Text(IDC_CYCLE1, core.cycleTime[0]);
    dx.Text(IDC_CYCLE2, core.cycleTime[1]);
    if (V().hasFan) {
        dx.Text(IDC_REHEAT_HYSTERESIS, core.reheatHysteresis);
        dx.Text(IDC_REHEAT_LEVEL, core.reheatLevel);
    }
    dx.Text(IDC_PWM_FULL, core.pwmFull);
    dx.Text(IDC_PWM_ZERO, core.pwmZero);
    // The core's rules run only when saving, and only if no field has failed. After a failed field
    // the members may mix new and old values, and checking them against each other would mean
    // little.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

// Writes the core's members into the same images that ReadImages loads from. It reports success in
// all cases, so bad input has to be stopped earlier, in DoDataExchange.
bool EqCtrlScreen::StorePage()
{
    core.Store(Images());
    return true;
}

// ---- Fan ----

namespace {
enum : int {
    IDC_FAN_MODE = 1003,
    IDC_MIN_ON = 1310,
    IDC_MIN_OFF = 1311,
    IDC_RUN_UP = 1312,
    IDC_OVERRUN = 1313,
};
} // namespace

FanScreen::FanScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Fan), core(sheet.Context()) {}

void FanScreen::Build(QWidget* window)
{
    QGridLayout* general = AddGroup(window, QStringLiteral("Fan General"));
    general->addWidget(Label(QStringLiteral("Fan Occupancy")), 0, 0);
    general->addWidget(List(IDC_FAN_MODE), 0, 1);
    general->addWidget(Label(QStringLiteral("Min On Time")), 1, 0);
    general->addWidget(Edit(IDC_MIN_ON, -1), 1, 1);
    general->addWidget(Label(kSec), 1, 2);
    general->addWidget(Label(QStringLiteral("Min Off Time")), 2, 0);
    general->addWidget(Edit(IDC_MIN_OFF, -1), 2, 1);
    general->addWidget(Label(kSec), 2, 2);
    QGridLayout* interlock = AddGroup(window, QStringLiteral("Fan Interlock"));
    interlock->addWidget(Label(QStringLiteral("Fan Run-Up Time")), 0, 0);
    interlock->addWidget(Edit(IDC_RUN_UP, -1), 0, 1);
    interlock->addWidget(Label(kSec), 0, 2);
    interlock->addWidget(Label(QStringLiteral("Fan Overrun Time")), 1, 0);
    interlock->addWidget(Edit(IDC_OVERRUN, -1), 1, 1);
    interlock->addWidget(Label(kSec), 1, 2);
}

void FanScreen::ReadImages()
{
    Fill(IDC_FAN_MODE, core.ModeEntries());
    core.Load(Images());
}

// The core is called without any widget; ShowPage is what carries its flags to the controls.
void FanScreen::EnterPage()
{
    core.EnableControls();
}

// Two flags cover the page, one for each group box: the mode and the two minimum times go
// together, and so do the run-up and overrun times.
void FanScreen::ShowPage()
{
    for (int id : {IDC_FAN_MODE, IDC_MIN_ON, IDC_MIN_OFF})
        Enable(id, core.enabled.general);
    Enable(IDC_RUN_UP, core.enabled.interlock);
    Enable(IDC_OVERRUN, core.enabled.interlock);
}

void FanScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    ComboText(dx, IDC_FAN_MODE, core.fanMode.text);
    dx.Text(IDC_MIN_OFF, core.minOff);
    dx.Text(IDC_MIN_ON, core.minOn);
    dx.Text(IDC_RUN_UP, core.runUp);
    dx.Text(IDC_OVERRUN, core.overrun);
    // As on the Equipment Control page, the core judges the values together, and only once all of
    // them have been read without a failure.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

bool FanScreen::StorePage()
{
    core.Store(Images());
    return true;
}

// ---- Switching Levels ----

namespace {
// The index is the stage, counted from 0, and the same index is used in the core's heat and cool
// arrays. Heating and cooling ids alternate, so the second stage has 1320 for heating and 1321 for
// cooling.
constexpr int kHeatIds[3] = {1318, 1320, 1322};
constexpr int kCoolIds[3] = {1319, 1321, 1323};
constexpr int IDC_HEAT_HYSTERESIS = 1324;
constexpr int IDC_COOL_HYSTERESIS = 1325;
} // namespace

SwitchingScreen::SwitchingScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Switching), core(sheet.Context())
{
}

void SwitchingScreen::Build(QWidget* window)
{
    // The FCU: cooling left, heating right, in two groups with the fan note; the CHC the same in one
    // group; the HYD heating left.
    const bool heatingLeft = !V().hasFan && !V().hasSafety;
    const QString cooling = QStringLiteral("--Cooling--"), heating = QStringLiteral("--Heating--");
    QGridLayout* stages =
        AddGroup(window, V().hasFan ? QStringLiteral("Fan / Staged Output") : QStringLiteral("Switching Levels"));
    const int left = 0, right = 3;
    // The value columns are 0 and 3, each with its percent sign one column to the right, and the
    // stage names stay in column 2. With heating on the left, its values are in 0 and cooling in
    // 3; otherwise the two change places.
    const int coolColumn = heatingLeft ? right : left, heatColumn = heatingLeft ? left : right;
    stages->addWidget(Label(cooling), 0, coolColumn);
    stages->addWidget(Label(heating), 0, heatColumn);
    const char* rows[3] = {"First Stage", "Second Stage", "Third Stage"};
    // Row 0 holds the headings, so stage k goes into row k + 1 and the three stages fill rows 1 to
    // 3.
    for (int k = 0; k < 3; ++k) {
        stages->addWidget(Edit(kCoolIds[k], -1), k + 1, coolColumn);
        stages->addWidget(Label(kPercent), k + 1, coolColumn + 1);
        stages->addWidget(Label(QLatin1String(rows[k])), k + 1, 2);
        stages->addWidget(Edit(kHeatIds[k], -1), k + 1, heatColumn);
        stages->addWidget(Label(kPercent), k + 1, heatColumn + 1);
    }
    // The hysteresis line goes into whichever grid this points to. Without a fan that is the stage
    // group, in row 4 below the stages. With a fan the note takes row 4 across all five columns,
    // and the line moves to row 1 of a second group, under headings of its own.
    QGridLayout* staged = stages;
    int row = 4;
    if (V().hasFan) {
        stages->addWidget(Label(QStringLiteral("0% means the Fan is Off for this and the following Stages")), 4, 0, 1,
                          5);
        staged = AddGroup(window, QStringLiteral("Staged Outputs"));
        staged->addWidget(Label(cooling), 0, coolColumn);
        staged->addWidget(Label(heating), 0, heatColumn);
        row = 1;
    }
    staged->addWidget(Edit(IDC_COOL_HYSTERESIS, -1), row, coolColumn);
    staged->addWidget(Label(kPercent), row, coolColumn + 1);
    staged->addWidget(Label(QStringLiteral("Hysteresis")), row, 2);
    staged->addWidget(Edit(IDC_HEAT_HYSTERESIS, -1), row, heatColumn);
    staged->addWidget(Label(kPercent), row, heatColumn + 1);
}

void SwitchingScreen::ReadImages()
{
    core.Load(Images());
}

void SwitchingScreen::EnterPage()
{
    core.EnableControls();
}

// Heating and cooling have separate flags for each stage and for the hysteresis, so one side can
// be disabled without the other.
void SwitchingScreen::ShowPage()
{
    for (int k = 0; k < 3; ++k) {
        Enable(kCoolIds[k], core.enabled.cool[k]);
        Enable(kHeatIds[k], core.enabled.heat[k]);
    }
    Enable(IDC_COOL_HYSTERESIS, core.enabled.coolHysteresis);
    Enable(IDC_HEAT_HYSTERESIS, core.enabled.heatHysteresis);
}

void SwitchingScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int k = 0; k < 3; ++k)
        dx.Text(kHeatIds[k], core.heat[k]);
    for (int k = 0; k < 3; ++k)
        dx.Text(kCoolIds[k], core.cool[k]);
    dx.Text(IDC_HEAT_HYSTERESIS, core.heatHysteresis);
    dx.Text(IDC_COOL_HYSTERESIS, core.coolHysteresis);
    // The levels are checked against the core's rules only when saving, after both sides and their
    // hystereses have been read without a failure.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

// Stores without a further check and always returns true; the rules have their place in
// DoDataExchange.
bool SwitchingScreen::StorePage()
{
    core.Store(Images());
    return true;
}

} // namespace fancoil
