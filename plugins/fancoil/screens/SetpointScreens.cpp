// The Zone Control, Miscellaneous and PID pages.
#include "ConfigPages.h"

#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"

#include <QGridLayout>

namespace fancoil {

namespace {
// Handed to the zone core as a callback, so the core can ask without knowing about message boxes.
// Any answer other than Yes counts as No.
bool AskYesNo(const QString& question)
{
    return platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}
} // namespace

// ---- Zone Control ----

namespace {
enum : int {
    IDC_HEAT_OCCUPIED = 1326,
    IDC_COOL_OCCUPIED = 1327,
    IDC_HEAT_STANDBY = 1328,
    IDC_COOL_STANDBY = 1329,
    IDC_HEAT_UNOCCUPIED = 1330,
    IDC_COOL_UNOCCUPIED = 1331,
    IDC_HEAT_UNIT = 1332,
    IDC_COOL_UNIT = 1333,
    IDC_DEW_POINT = 1065,
    IDC_DEW_SAFETY = 1068,
    IDC_DEW_POINT_UNIT = 1069,
    IDC_DEW_SAFETY_UNIT = 1070,
};
} // namespace

ZoneScreen::ZoneScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Zone), core(sheet.Context()) {}

void ZoneScreen::Build(QWidget* window)
{
    QGridLayout* points = AddGroup(window, QStringLiteral("Temperature Setpoints"));
    points->addWidget(Label(QStringLiteral("--Cooling--")), 0, 0);
    points->addWidget(Label(QStringLiteral("--Heating--")), 0, 2);
    points->addWidget(Label(QStringLiteral("Deg F"), IDC_COOL_UNIT), 1, 0);
    points->addWidget(Label(QStringLiteral("Deg F"), IDC_HEAT_UNIT), 1, 2);
    const struct {
        const char* caption;
        int cool, heat;
    } rows[] = {{"Occupied", IDC_COOL_OCCUPIED, IDC_HEAT_OCCUPIED},
                {"Standby", IDC_COOL_STANDBY, IDC_HEAT_STANDBY},
                {"Unoccupied", IDC_COOL_UNOCCUPIED, IDC_HEAT_UNOCCUPIED}};
    // Rows 0 and 1 hold the headings and the unit labels.
    int row = 2;
    for (const auto& r : rows) {
        // The caption stands between the cooling and the heating field: each is named by both.
        QWidget* cool = Edit(r.cool, 1);
        QWidget* heat = Edit(r.heat, 1);
        pluginkit::SetFieldName(cool, pluginkit::TableFieldName(QStringLiteral("Cooling"), QLatin1String(r.caption)));
        pluginkit::SetFieldName(heat, pluginkit::TableFieldName(QStringLiteral("Heating"), QLatin1String(r.caption)));
        points->addWidget(cool, row, 0);
        points->addWidget(Label(QLatin1String(r.caption)), row, 1);
        // The row moves on only with the last of its three widgets, so cooling edit, caption and
        // heating edit stay in line.
        points->addWidget(heat, row++, 2);
    }
    // Only variants with a safety get these edits. DoDataExchange has the same condition and must
    // keep it, or it would exchange texts with controls that do not exist.
    if (V().hasSafety) {
        QGridLayout* dew = AddGroup(window, QStringLiteral("Dewpoint Setpoints"));
        dew->addWidget(Label(QStringLiteral("Dewpoint Setpoint")), 0, 0);
        dew->addWidget(Edit(IDC_DEW_POINT, 1), 0, 1);
        dew->addWidget(Label(QStringLiteral("Deg C"), IDC_DEW_POINT_UNIT), 0, 2);
        dew->addWidget(Label(QStringLiteral("Dewpoint Safety")), 1, 0);
        dew->addWidget(Edit(IDC_DEW_SAFETY, 1), 1, 1);
        dew->addWidget(Label(QStringLiteral("DDC"), IDC_DEW_SAFETY_UNIT), 1, 2);
    }
}

void ZoneScreen::ReadImages()
{
    // Open comes before the labels: the unit texts are taken from core and replace the captions
    // Build put there. The dew point shares the setpoints' unit, while its safety has a unit of
    // its own.
    core.Open(Images(), AskYesNo);
    SetText(IDC_HEAT_UNIT, core.unitText);
    SetText(IDC_COOL_UNIT, core.unitText);
    SetText(IDC_DEW_POINT_UNIT, core.unitText);
    SetText(IDC_DEW_SAFETY_UNIT, core.safetyUnit);
}

void ZoneScreen::EnterPage()
{
    // Activate gets the callback as well, so a question can come up on entering the page and not
    // just when the images are read.
    core.Activate(AskYesNo);
}

void ZoneScreen::ShowPage()
{
    // The edits are switched by column: one flag for the three cooling setpoints, one for the
    // three heating setpoints. The two dew point edits share a third.
    for (int id : {IDC_COOL_OCCUPIED, IDC_COOL_STANDBY, IDC_COOL_UNOCCUPIED})
        Enable(id, core.enabled.cooling);
    for (int id : {IDC_HEAT_OCCUPIED, IDC_HEAT_STANDBY, IDC_HEAT_UNOCCUPIED})
        Enable(id, core.enabled.heating);
    Enable(IDC_DEW_POINT, core.enabled.dewPoint);
    Enable(IDC_DEW_SAFETY, core.enabled.dewPoint);
}

void ZoneScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    // The same calls serve both directions: with SaveAndValidate() true the edits go to core,
    // otherwise core goes to the edits.
    dx.Text(IDC_HEAT_STANDBY, core.heatStandby);
    dx.Text(IDC_COOL_STANDBY, core.coolStandby);
    dx.Text(IDC_HEAT_UNOCCUPIED, core.heatUnoccupied);
    dx.Text(IDC_COOL_UNOCCUPIED, core.coolUnoccupied);
    dx.Text(IDC_HEAT_OCCUPIED, core.heatOccupied);
    dx.Text(IDC_COOL_OCCUPIED, core.coolOccupied);
    if (V().hasSafety) {
        dx.Text(IDC_DEW_POINT, core.dewPoint);
        dx.Text(IDC_DEW_SAFETY, core.dewSafety);
    }
    // Checked after all the texts are in core, so Validate can compare the setpoints with one
    // another. If an exchange has already failed the check is left out, and the user sees one
    // message.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

bool ZoneScreen::StorePage()
{
    // This page does not refuse a store: its values were checked in DoDataExchange, and MayStore
    // asks for a valid page before the store runs.
    core.Store(Images());
    return true;
}

// ---- Miscellaneous ----

namespace {
// Control numbers repeat between pages: 1284 is also the override list of the Inputs page. An id
// therefore means something only together with its page.
enum : int {
    IDC_BYPASS_TIME = 1314,
    IDC_PRIORITY = 1284,
    IDC_DLC_BUMP = 1315,
    IDC_COOL_RAMP = 1316,
    IDC_HEAT_RAMP = 1317,
    IDC_BUMP_UNIT = 1338,
    IDC_COOL_RAMP_UNIT = 1339,
    IDC_HEAT_RAMP_UNIT = 1340,
};
} // namespace

MiscScreen::MiscScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Misc), core(sheet.Context()) {}

void MiscScreen::Build(QWidget* window)
{
    QGridLayout* misc = AddGroup(window, QStringLiteral("Miscellaneous"));
    misc->addWidget(Label(QStringLiteral("Bypass Time")), 0, 0);
    // A negative number of decimals asks Edit for a digits-only field, as the bypass time is in
    // whole minutes.
    misc->addWidget(Edit(IDC_BYPASS_TIME, -1), 0, 1);
    misc->addWidget(Label(QStringLiteral("Min")), 0, 2);
    misc->addWidget(Label(QStringLiteral("Override Priority")), 1, 0);
    misc->addWidget(List(IDC_PRIORITY), 1, 1);
    // Only the text shown at first: ReadImages replaces it with the core's ramp unit. The labels
    // it changes have ids, while "Min" is fixed and has none.
    const QString rampUnit = V().hasFan ? QStringLiteral("DDF/Hr") : QStringLiteral("DDF/h");
    QGridLayout* energy = AddGroup(window, QStringLiteral("Energy Management"));
    energy->addWidget(Label(QStringLiteral("DLC Stpt Bump")), 0, 0);
    energy->addWidget(Edit(IDC_DLC_BUMP, 1), 0, 1);
    energy->addWidget(Label(QStringLiteral("DDF"), IDC_BUMP_UNIT), 0, 2);
    energy->addWidget(Label(QStringLiteral("Cool.Rec.Ramp")), 1, 0);
    energy->addWidget(Edit(IDC_COOL_RAMP, 1), 1, 1);
    energy->addWidget(Label(rampUnit, IDC_COOL_RAMP_UNIT), 1, 2);
    energy->addWidget(Label(QStringLiteral("Heat.Rec.Ramp")), 2, 0);
    energy->addWidget(Edit(IDC_HEAT_RAMP, 1), 2, 1);
    energy->addWidget(Label(rampUnit, IDC_HEAT_RAMP_UNIT), 2, 2);
}

void MiscScreen::ReadImages()
{
    // The list gets its entries before the first exchange, because a text can be selected only if
    // it is in the list.
    Fill(IDC_PRIORITY, core.PriorityEntries());
    core.Open(Images());
    SetText(IDC_BUMP_UNIT, core.bumpUnit);
    SetText(IDC_COOL_RAMP_UNIT, core.rampUnit);
    SetText(IDC_HEAT_RAMP_UNIT, core.rampUnit);
}

void MiscScreen::EnterPage()
{
    // Only the flags in core are worked out here. ShowPage carries them to the controls, so this
    // has to run before it.
    core.EnableControls();
}

void MiscScreen::ShowPage()
{
    // Only the two ramps can be switched off. The bypass time, the priority and the bump are left
    // as they are.
    Enable(IDC_COOL_RAMP, core.enabled.coolRamp);
    Enable(IDC_HEAT_RAMP, core.enabled.heatRamp);
}

void MiscScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Text(IDC_BYPASS_TIME, core.bypassTime);
    ComboText(dx, IDC_PRIORITY, core.overridePriority.text);
    dx.Text(IDC_DLC_BUMP, core.dlcBump);
    dx.Text(IDC_COOL_RAMP, core.coolRamp);
    dx.Text(IDC_HEAT_RAMP, core.heatRamp);
    // As on the other pages, the core checks the values only when they come from the controls and
    // nothing has failed yet.
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

bool MiscScreen::StorePage()
{
    // Nothing is refused at this point, since the ranges were checked during the exchange.
    core.Store(Images());
    return true;
}

// ---- PID ----

namespace {
// In each pair index 0 is cooling and index 1 heating. The arrays in core use the same order, so
// one n picks the edit, its value and its enabled flag.
constexpr int kBandIds[2] = {1295, 1296};
constexpr int kResetIds[2] = {1297, 1298};
constexpr int kDerivativeIds[2] = {1299, 1300};
constexpr int kBoostIds[2] = {1301, 1302};
constexpr int kBandUnitIds[2] = {1334, 1335};
constexpr int kBoostUnitIds[2] = {1336, 1337};
} // namespace

PidScreen::PidScreen(FamilySheet& sheet) : FamilyPage(sheet, PageKind::Pid), core(sheet.Context()) {}

void PidScreen::Build(QWidget* window)
{
    // Columns: cooling edit and unit, the row caption, heating edit and unit.
    const auto header = [&](QGridLayout* grid) {
        grid->addWidget(Label(QStringLiteral("--Cooling--")), 0, 0);
        grid->addWidget(Label(QStringLiteral("--Heating--")), 0, 3);
    };
    QGridLayout* pid = AddGroup(window, QStringLiteral("PID"));
    header(pid);
    // The arrays arrive as plain pointers, so their length of two is not checked. Null units stand
    // for a time in seconds, whose label is fixed and needs no id.
    const auto row = [&](QGridLayout* grid, int r, const QString& caption, const int ids[2], const int units[2],
                         int decimals) {
        for (int n = 0; n < 2; ++n) {
            // For n = 0 the edit is in column 0 and its unit in column 1, for n = 1 in columns 3
            // and 4. That leaves column 2 for the caption.
            grid->addWidget(Edit(ids[n], decimals), r, n * 3);
            grid->addWidget(units ? Label(QStringLiteral("DDF"), units[n]) : Label(QStringLiteral("Sec")), r,
                            n * 3 + 1);
        }
        grid->addWidget(Label(caption), r, 2);
    };
    row(pid, 1, QStringLiteral("Proportional Band"), kBandIds, kBandUnitIds, 2);
    row(pid, 2, QStringLiteral("Reset Time"), kResetIds, nullptr, -1);
    row(pid, 3, QStringLiteral("Derivative Time"), kDerivativeIds, nullptr, -1);
    QGridLayout* boost = AddGroup(window, QStringLiteral("Thermal Switching Band / PID Boost"));
    header(boost);
    row(boost, 1, V().hasFan ? QStringLiteral("--Boost Temp--") : QStringLiteral("Boost Temp"), kBoostIds,
        kBoostUnitIds, 2);
}

void PidScreen::ReadImages()
{
    core.Open(Images());
    // These are the numbers in kBandUnitIds and kBoostUnitIds, written out again: a change there
    // has to be made here too.
    for (int id : {1334, 1335, 1336, 1337})
        SetText(id, core.unitText);
}

void PidScreen::EnterPage()
{
    core.EnableControls();
}

void PidScreen::ShowPage()
{
    // A column is switched as a whole: enabled[0] governs the four cooling edits, enabled[1] the
    // four heating edits.
    for (int n = 0; n < 2; ++n)
        for (int id : {kBandIds[n], kResetIds[n], kDerivativeIds[n], kBoostIds[n]})
            Enable(id, core.enabled[n]);
}

void PidScreen::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int n = 0; n < 2; ++n) {
        dx.Text(kBandIds[n], core.band[n]);
        dx.Text(kResetIds[n], core.resetTime[n]);
        dx.Text(kDerivativeIds[n], core.derivativeTime[n]);
    }
    // The boosts are exchanged after both columns of the PID group, which follows the order of the
    // groups on the page.
    dx.Text(kBoostIds[0], core.boost[0]);
    dx.Text(kBoostIds[1], core.boost[1]);
    if (dx.SaveAndValidate() && !dx.Failed())
        Refuse(dx, core.Validate());
}

bool PidScreen::StorePage()
{
    core.Store(Images());
    return true;
}

} // namespace fancoil
