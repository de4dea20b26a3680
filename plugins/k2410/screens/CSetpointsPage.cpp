/*
 * Edits the setpoints, energy, dehumidification and recovery settings held in m_settings, with
 * controls laid out and wired from the tables of control ids below. OnCommand and the spins bring
 * user input into m_settings, apply the limit or clamp that belongs to the field, and write the
 * result back with Transfer. A limited setpoint shows a warning and a highlighted edit until a
 * timer, a spin step or typing ends them. The dehumidification boxes are shared through the
 * context: OnSetActive takes them from there and OnKillActive returns them, after the entries have
 * passed validation. Apply and leaving the page both end in NormaliseSetpoints.
 */
#include "CSetpointsPage.h"

#include "CK2410CSPropSheet.h"
#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "Clock.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "PageControls.h"
#include "ScreenHelpers.h"
#include "SharedConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace k2410 {

namespace {

using pluginkit::Named;

// One setpoint's controls, by its index.
struct SetpointControls {
    // Ids of the spin and the unit label; the ids of the edit and the warning come from
    // SetpointEdit and SetpointWarningStatic.
    int spin, unit;
    const char* label;
};
// The position in this table is the setpoint's index, so the rows must stay in the order of the
// index constants: three cooling, three heating, then the two range stops.
constexpr SetpointControls kSetpoints[kSetpointCount] = {
    {2046, 2058, "Cool Unoccupied Stpt"}, {2048, 2059, "Cool Standby Stpt"}, {2050, 2062, "Cool Occupied Stpt"},
    {2066, 2070, "Heat Unoccupied Stpt"}, {2054, 2069, "Heat Standby Stpt"}, {2052, 2068, "Heat Occupied Stpt"},
    {2072, 2074, "Min Heat Occupied Stpt"}, {2076, 2078, "Max Cool Occupied Stpt"},
};
// The order of the page, top to bottom.
constexpr int kShownOrder[6] = {CoolUnoccupied, CoolStandby, CoolOccupied, HeatOccupied, HeatStandby, HeatUnoccupied};

// The setpoints an edit names the limit of: it is drawn highlighted while one of them is warned.
struct Highlight {
    int edit;
    std::initializer_list<int> limited;
};
// Several setpoints can share an edit: 2049 may be highlighted for a warning on CoolUnoccupied,
// HeatOccupied or MaxCoolOccupied.
const Highlight kHighlights[] = {
    {2045, {CoolStandby, CoolOccupied}},
    {2047, {HeatStandby}},
    {2049, {CoolUnoccupied, HeatOccupied, MaxCoolOccupied}},
    {2051, {CoolOccupied, HeatUnoccupied, MinHeatOccupied}},
    {2053, {CoolStandby}},
    {2061, {HeatOccupied, HeatStandby}},
    {2071, {HeatOccupied}},
    {2075, {CoolOccupied}},
};

// The recovery edits: spin, unit label, the value, whether it is a ramp rate and of which side.
struct RecoveryControl {
    int edit, spin;
    RecoveryField field;
    bool rate, cooling;
};
// Layout, spins, data exchange and clamping all run over this table. The high limit is not in it
// and is handled by its own id.
constexpr RecoveryControl kRecovery[] = {
    {CSetpointsPage::IDC_COOL_OAT_MIN, 2094, RecoveryField::CoolOatMin, false, true},
    {CSetpointsPage::IDC_HEAT_OAT_MIN, 2095, RecoveryField::HeatOatMin, false, false},
    {CSetpointsPage::IDC_COOL_RATE_MIN, 2098, RecoveryField::CoolRateMin, true, true},
    {CSetpointsPage::IDC_HEAT_RATE_MIN, 2099, RecoveryField::HeatRateMin, true, false},
    {CSetpointsPage::IDC_COOL_OAT_MAX, 2102, RecoveryField::CoolOatMax, false, true},
    {CSetpointsPage::IDC_HEAT_OAT_MAX, 2103, RecoveryField::HeatOatMax, false, false},
    {CSetpointsPage::IDC_COOL_RATE_MAX, 2106, RecoveryField::CoolRateMax, true, true},
    {CSetpointsPage::IDC_HEAT_RATE_MAX, 2107, RecoveryField::HeatRateMax, true, false},
};

// Labels that are created with Fahrenheit texts and changed at the end of OnInitDialog on a metric
// system.
constexpr int kTemperatureUnits[] = {2058, 2059, 2062, 2068, 2069, 2070, 2074, 2078, 2081, 2091, 2111, 2113};
constexpr int kRateUnits[] = {2112, 2114};
constexpr int kSideCooling = 0, kSideHeating = 1, kSideBoth = 2;

// Returns a pointer into the settings, so the data exchange and the spins write straight to the
// field. It is valid as long as s is.
int* RecoveryValue(SetpointsSettings& s, RecoveryField field)
{
    switch (field) {
    case RecoveryField::CoolOatMin: return &s.coolOatMin;
    case RecoveryField::HeatOatMin: return &s.heatOatMin;
    case RecoveryField::CoolRateMin: return &s.coolRateMin;
    case RecoveryField::HeatRateMin: return &s.heatRateMin;
    case RecoveryField::CoolOatMax: return &s.coolOatMax;
    case RecoveryField::HeatOatMax: return &s.heatOatMax;
    case RecoveryField::CoolRateMax: return &s.coolRateMax;
    case RecoveryField::HeatRateMax: return &s.heatRateMax;
    case RecoveryField::HighLimit: return &s.highLimit;
    }
    return &s.highLimit;
}

// Null means that the id is not a recovery edit; OnCommand uses that as its test.
const RecoveryControl* RecoveryOf(int edit)
{
    for (const RecoveryControl& r : kRecovery)
        if (r.edit == edit)
            return &r;
    return nullptr;
}

// Gives -1 for an edit that belongs to no setpoint, so callers must test before using the result
// as an index.
int SetpointOfEdit(int edit)
{
    for (int i = 0; i < kSetpointCount; ++i)
        if (SetpointEdit(i) == edit)
            return i;
    return -1;
}

// Both ends are included: 0 to 150 by 10 gives 16 texts. The step must be above zero or the loop
// would not end.
QStringList Numbers(int from, int to, int step = 1)
{
    QStringList texts;
    for (int n = from; n <= to; n += step)
        texts << QString::number(n);
    return texts;
}

QLineEdit* DigitsEdit(QWidget* parent, int id, int maxLength)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(maxLength));
    edit->setFixedWidth(44);
    return edit;
}

QComboBox* List(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems(items);
    return combo;
}

} // namespace

// The defaults are needed early: OnInitDialog takes the spin ranges from m_settings before it
// reads the stored values.
CSetpointsPage::CSetpointsPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("Setpoints"), LoadString(IDS_SETPOINTS_HELP)),
      m_settings(SetpointsSettings::Defaults(sheet.Context().Metric()))
{
}

// The timer's callback holds this page's pointer, so a pending one must not outlive the page.
CSetpointsPage::~CSetpointsPage()
{
    if (m_timerId)
        platform::clock().cancelTimer(m_timerId);
}

// May give null, which most callers that follow a user's action test before they use the edit.
QLineEdit* CSetpointsPage::Edit(int id) const
{
    return Control<QLineEdit>(id);
}

// Works in a fixed order: create the controls, set the spins' ranges and handlers, read the
// settings, then change the units if metric. The spins are found by id, so they must exist before
// they are wired.
bool CSetpointsPage::OnInitDialog()
{
    QWidget* page = Window();
    const bool metric = Context().Metric();
    const QString degrees = LoadString(IDS_DEG_F), perHour = LoadString(IDS_F_PER_HOUR);
    auto* layout = new QGridLayout(page);

    // The setpoints, each with its warning under it; a hidden warning keeps its place.
    auto* setpoints = new QGroupBox(QStringLiteral("Setpoints"), page);
    auto* grid = new QGridLayout(setpoints);
    grid->setVerticalSpacing(1);
    // Takes two grid rows for a setpoint: the edit with its spin on row, the warning on the row
    // below.
    const auto addSetpoint = [&](QGroupBox* group, QGridLayout* g, int row, int index) {
        const SetpointControls& c = kSetpoints[index];
        g->addWidget(new QLabel(QLatin1String(c.label), group), row, 0);
        g->addWidget(EditWithSpin(group, DigitsEdit(group, SetpointEdit(index), 2), c.spin, c.unit, degrees), row, 1);
        auto* warning = Named(new QLabel(group), SetpointWarningStatic(index));
        warning->setAutoFillBackground(true);
        QPalette colours = warning->palette();
        colours.setColor(QPalette::Window, QColor(kWarningBackground));
        colours.setColor(QPalette::WindowText, QColor(kWarningText));
        warning->setPalette(colours);
        QSizePolicy keep = warning->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        warning->setSizePolicy(keep);
        warning->setText(LoadString(IDS_LIMITED_COOL_STBY_2)); // the longest text sizes the row
        warning->setMinimumWidth(warning->sizeHint().width());
        warning->clear();
        warning->hide();
        g->addWidget(warning, row + 1, 0, 1, 2);
    };
    // The six setpoints use rows 0 to 11, the last one 10 and its warning 11, which leaves row 12
    // for the stretch set below.
    for (int i = 0; i < 6; ++i)
        addSetpoint(setpoints, grid, 2 * i, kShownOrder[i]);
    auto* stops = new QGroupBox(QStringLiteral("Range Stops"), page);
    auto* stopGrid = new QGridLayout(stops);
    stopGrid->setVerticalSpacing(1);
    addSetpoint(stops, stopGrid, 0, MinHeatOccupied);
    addSetpoint(stops, stopGrid, 2, MaxCoolOccupied);
    grid->setRowStretch(12, 1);
    layout->addWidget(setpoints, 0, 0);

    auto* energy = new QGroupBox(QStringLiteral("Energy Management"), page);
    auto* e = new QGridLayout(energy);
    e->addWidget(new QLabel(QStringLiteral("Demand Limit Control Bump"), energy), 0, 0);
    // The choices depend on the unit system: 0 to 6 in Celsius degrees, 0 to 10 in Fahrenheit.
    e->addWidget(List(energy, IDC_BUMP, metric ? Numbers(0, 6) : Numbers(0, 10)), 0, 1);
    e->addWidget(Named(new QLabel(degrees, energy), 2081), 0, 2);
    e->addWidget(new QLabel(QStringLiteral("Power Failure Seq Start"), energy), 1, 0);
    e->addWidget(List(energy, IDC_SEQ_START, Numbers(0, 150, 10)), 1, 1);
    e->addWidget(new QLabel(QStringLiteral("Seconds"), energy), 1, 2);

    auto* dehumid = new QGroupBox(QStringLiteral("Dehumidification"), page);
    auto* d = new QGridLayout(dehumid);
    d->addWidget(new QLabel(QStringLiteral("High Limit"), dehumid), 0, 0);
    auto* highLimit = DigitsEdit(dehumid, IDC_HIGH_LIMIT, 0);
    d->addWidget(EditWithSpin(dehumid, highLimit, 2084, IDC_PERCENT, QStringLiteral("Percent")), 0, 1, 1, 2);
    d->addWidget(Named(new QCheckBox(QStringLiteral("Min On Time"), dehumid), IDC_MIN_ON), 1, 0);
    d->addWidget(List(dehumid, IDC_MIN_ON_TIME, Numbers(5, 15)), 1, 1);
    d->addWidget(Named(new QLabel(QStringLiteral("Minutes"), dehumid), IDC_MIN_ON_LABEL), 1, 2);
    d->addWidget(Named(new QCheckBox(QStringLiteral("Reheat"), dehumid), IDC_REHEAT), 2, 0);
    d->addWidget(Named(new QCheckBox(QStringLiteral("Reset Temp Setpt"), dehumid), IDC_RESET), 3, 0);
    d->addWidget(List(dehumid, IDC_RESET_TEMP, metric ? Numbers(1, 3) : Numbers(1, 5)), 3, 1);
    d->addWidget(Named(new QLabel(degrees, dehumid), IDC_RESET_UNIT), 3, 2);
    for (QGridLayout* g : {e, d})
        g->setColumnStretch(3, 1);

    auto* override = new QGroupBox(QStringLiteral("Bypass"), page);
    auto* o = new QGridLayout(override);
    o->addWidget(new QLabel(QStringLiteral("Temp. Override Time"), override), 0, 0);
    o->addWidget(List(override, IDC_OVERRIDE, Numbers(1, 8)), 0, 1);
    o->addWidget(new QLabel(QStringLiteral("Hours"), override), 0, 2);
    o->setColumnStretch(3, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(energy);
    middle->addWidget(dehumid);
    middle->addWidget(override);
    middle->addWidget(stops);
    middle->addStretch();
    layout->addLayout(middle, 0, 1);

    auto* recovery = new QGroupBox(QStringLiteral("Adaptive Recovery"), page);
    auto* r = new QGridLayout(recovery);
    r->addWidget(new QLabel(QStringLiteral("Cool"), recovery), 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Heat"), recovery), 0, 2);
    const struct {
        const char* label;
        int row, unit;
        bool rate;
    } rows[] = {{"OAT @ Min Ramp", 1, 2111, false},
                {"Min Ramp Rate", 2, 2112, true},
                {"OAT @ Max Ramp", 3, 2113, false},
                {"Max Ramp Rate", 4, 2114, true}};
    for (const auto& row : rows)
        r->addWidget(new QLabel(QLatin1String(row.label), recovery), row.row, 0);
    for (const RecoveryControl& c : kRecovery) {
        QLineEdit* edit = c.rate ? DigitsEdit(recovery, c.edit, 0) : Named(new pluginkit::CNumericEdit(0, recovery), c.edit);
        edit->setFixedWidth(44);
        // Matches the rows labelled above: temperatures go to 1 (minimum) and 3 (maximum), rates
        // to 2 and 4. The side picks the column, cool 1 and heat 2.
        const int row = c.rate ? (c.field == RecoveryField::CoolRateMin || c.field == RecoveryField::HeatRateMin ? 2 : 4)
                               : (c.field == RecoveryField::CoolOatMin || c.field == RecoveryField::HeatOatMin ? 1 : 3);
        r->addWidget(EditWithSpin(recovery, edit, c.spin, 0, QString()), row, c.cooling ? 1 : 2);
    }
    for (const auto& row : rows)
        r->addWidget(Named(new QLabel(row.rate ? perHour : degrees, recovery), row.unit), row.row, 3);
    r->addWidget(new QLabel(QStringLiteral("Recovery Lead Time Information:"), recovery), 5, 0, 1, 4);
    for (int id : {IDC_COOL_RECOVERY, IDC_HEAT_RECOVERY}) {
        auto* text = Named(new QLabel(recovery), id);
        text->setWordWrap(true);
        text->setMinimumWidth(260);
        r->addWidget(text, id == IDC_COOL_RECOVERY ? 6 : 7, 0, 1, 4);
    }
    r->setRowStretch(8, 1);
    layout->addWidget(recovery, 0, 2);
    layout->setRowStretch(1, 1);

    // Spins: the setpoints step by one through the limit check, the ramp rates within their range
    // with the lead time after them; the outdoor-air temperatures and the high limit step alone.
    const SetpointRanges ranges = m_settings.setpoints.Ranges();
    for (int i = 0; i < kSetpointCount; ++i) {
        auto* spin = Control<pluginkit::CSpinButtonCtrl>(kSetpoints[i].spin);
        // The cooling setpoints have the lowest indexes, but the maximum cooling stop comes last
        // in the table and has to be named. It shares the cooling minimum and has a maximum of its
        // own.
        const bool cool = i <= CoolOccupied || i == MaxCoolOccupied;
        spin->SetRange(cool ? ranges.coolMin : ranges.heatMin,
                       i == MaxCoolOccupied ? ranges.maxCoolMax : cool ? ranges.coolMax : ranges.heatMax);
        // The index is captured by value because the handler runs long after the loop has ended.
        spin->OnDeltaPos = [this, i](int, int delta) {
            StepSetpoint(i, delta);
            return false;
        };
    }
    const RecoveryLimits limits = m_settings.Limits();
    for (const RecoveryControl& c : kRecovery) {
        auto* spin = Control<pluginkit::CSpinButtonCtrl>(c.spin);
        if (c.rate) {
            spin->SetRange(limits.rateMin, limits.rateMax);
            spin->OnDeltaPos = [this, c](int, int delta) {
                // A typed rate the user has not left yet is taken first.
                if (QLineEdit* edit = Edit(c.edit); edit && edit->isModified())
                    ClampOnLeaving(c.edit);
                int& value = *RecoveryValue(m_settings, c.field);
                // A step that would leave the range is dropped, so at either end the arrow changes
                // nothing.
                const int next = value + (delta > 0 ? 1 : -1);
                if (next >= m_settings.Limits().rateMin && next <= m_settings.Limits().rateMax)
                    value = next;
                // The lead time depends on the rate, so its text is made anew before Transfer
                // shows both.
                UpdateRecoveryText(c.cooling ? kSideCooling : kSideHeating);
                Transfer();
                return false;
            };
        } else {
            spin->SetRange(limits.oatMin, limits.oatMax);
        }
    }
    Control<pluginkit::CSpinButtonCtrl>(2084)->SetRange(RecoveryLimits::kHighLimitMin, RecoveryLimits::kHighLimitMax);

    m_settings.Read(Context());
    // Must follow Read, since the texts are worked out from the settings just read.
    UpdateRecoveryText(kSideBoth);
    if (metric) {
        for (int id : kTemperatureUnits)
            Control<QLabel>(id)->setText(LoadString(IDS_DEG_C));
        for (int id : kRateUnits)
            Control<QLabel>(id)->setText(LoadString(IDS_C_PER_HOUR));
    }
    return CK2410Page::OnInitDialog();
}

// Serves both directions: UpdateData(true) takes the controls into m_settings and Transfer shows
// m_settings in the controls. As the first takes every field listed here, a value changed in
// m_settings has to be transferred before the next UpdateData(true), or the old text in its
// control would replace it.
void CSetpointsPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    SetpointsSettings& s = m_settings;
    for (int i = 0; i < kSetpointCount; ++i)
        dx.Text(SetpointEdit(i), s.setpoints[i]);
    dx.Text(IDC_HIGH_LIMIT, s.highLimit);
    for (const RecoveryControl& c : kRecovery)
        dx.Text(c.edit, *RecoveryValue(s, c.field));
    dx.ComboText(IDC_OVERRIDE, s.overrideHours);
    dx.ComboText(IDC_BUMP, s.bump);
    dx.ComboText(IDC_MIN_ON_TIME, s.minOnTime);
    dx.ComboText(IDC_SEQ_START, s.seqStart);
    dx.ComboText(IDC_RESET_TEMP, s.resetTemperature);
    dx.Check(IDC_MIN_ON, s.minOn);
    dx.Check(IDC_REHEAT, s.reheat);
    dx.Check(IDC_RESET, s.reset);
    // The recovery texts are listed too, so that a Transfer after UpdateRecoveryText puts them on
    // the page.
    dx.Text(IDC_COOL_RECOVERY, m_coolRecovery);
    dx.Text(IDC_HEAT_RECOVERY, m_heatRecovery);
}

// The context can have changed while another page was active, so the recovery texts, the three
// shared boxes and the control states are all worked out again. The boxes are taken over before
// UpdateControlStates, whose rules run on m_settings.
bool CSetpointsPage::OnSetActive()
{
    UpdateRecoveryText(kSideBoth);
    const SharedConfig& shared = Context().m_shared;
    m_settings.minOn = shared.dehumidMinOn != 0;
    m_settings.reheat = shared.dehumidReheat != 0;
    m_settings.reset = shared.dehumidReset != 0;
    UpdateControlStates();
    return CK2410Page::OnSetActive();
}

bool CSetpointsPage::OnKillActive()
{
    // The entries are checked before anything is taken from them: a refused entry keeps the page,
    // and the sheet's OK then stores nothing and stays open.
    const bool valid = pluginkit::PropertyPage::OnKillActive();
    SetPageValid(valid);
    if (!valid)
        return false;
    // An entry still being typed (Enter, or a click that leaves the focus in it) gets its rule as if
    // it had been left: the normalisation does not hold the range stops to their range.
    for (int i = 0; i < kSetpointCount; ++i)
        if (QLineEdit* edit = Edit(SetpointEdit(i)); edit && edit->isModified())
            CheckSetpointLimits(i);
    // The counterpart of OnSetActive: the boxes go back to the context. The configuration fields
    // follow if the context holds an image for them.
    SharedConfig& shared = Context().m_shared;
    shared.dehumidMinOn = m_settings.minOn;
    shared.dehumidReheat = m_settings.reheat;
    shared.dehumidReset = m_settings.reset;
    if (shared.ConfigImage)
        m_settings.StoreConfigFields(*shared.ConfigImage, Context());
    NormaliseSetpoints();
    return true;
}

bool CSetpointsPage::OnApply()
{
    const bool result = CK2410Page::OnApply();
    NormaliseSetpoints();
    // NormaliseSetpoints marks the page as modified, so the mark has to be taken away after it.
    SetModified(false);
    return result;
}

// Takes the controls' present contents first, so the image also gets entries that are still on the
// page alone. Without an image nothing is stored.
void CSetpointsPage::StoreConfigFields()
{
    UpdateData(true);
    if (Context().m_shared.ConfigImage)
        m_settings.StoreConfigFields(*Context().m_shared.ConfigImage, Context());
}

// Writes m_settings as it stands and reads no control, unlike StoreConfigFields; entries must have
// been taken into m_settings before.
bool CSetpointsPage::StorePage()
{
    return m_settings.Write(Images());
}

// Picks the rule that belongs to a control's notification, then passes the command to the base
// class in every case. Without a window no rule runs.
bool CSetpointsPage::OnCommand(int id, int code)
{
    if (HasWindow()) {
        const int setpoint = SetpointOfEdit(id);
        if (code == pluginkit::EN_KILLFOCUS && setpoint >= 0) {
            TakeSetpointEdit(setpoint);
        } else if (code == pluginkit::EN_CHANGE && setpoint >= 0 && setpoint <= HeatOccupied) {
            // The page's own transfers leave the warnings; the user's typing ends them.
            if (QLineEdit* edit = Edit(id); edit && edit->isModified())
                ClearLimitWarnings();
        } else if (code == pluginkit::EN_KILLFOCUS && (RecoveryOf(id) || id == IDC_HIGH_LIMIT)) {
            ClampOnLeaving(id);
        } else if (code == pluginkit::BN_CLICKED && id == IDC_MIN_ON) {
            // The box's new state must be in m_settings before ShowDehumidLists reads it there;
            // the cases below work the same way.
            UpdateData(true);
            ShowDehumidLists();
        } else if (code == pluginkit::BN_CLICKED && id == IDC_RESET) {
            UpdateData(true);
            ShowDehumidLists();
            ReheatWarning();
        } else if (code == pluginkit::BN_CLICKED && id == IDC_REHEAT) {
            UpdateData(true);
            ReheatWarning();
        } else if (code == pluginkit::SEL_CHANGE && id == IDC_RESET_TEMP) {
            UpdateData(true);
            // The chosen value may be above the cap, and Transfer then puts the capped one in the
            // list.
            LimitResetTemperature();
            Transfer();
        }
    }
    return CK2410Page::OnCommand(id, code);
}

// Acts on an entry the user has typed. QLineEdit drops its modified mark when the program sets the
// text, so tabbing through an untouched edit causes no check and no warning.
void CSetpointsPage::TakeSetpointEdit(int index)
{
    QLineEdit* edit = Edit(SetpointEdit(index));
    if (!edit || !edit->isModified())
        return;
    // Text that is no number, an empty edit included, gives 0 and goes through the limit check
    // like any other value.
    m_settings.setpoints[index] = edit->text().toInt();
    CheckSetpointLimits(index);
    Transfer();
}

// Old warnings go first, so what is visible afterwards comes from this step alone. Example: the
// setting is 72, the user types 75 and clicks the up arrow; the check then gets 76 and not 73.
void CSetpointsPage::StepSetpoint(int index, int delta)
{
    ClearLimitWarnings();
    // A typed entry the user has not left yet is the value the step starts from.
    if (QLineEdit* edit = Edit(SetpointEdit(index)); edit && edit->isModified())
        m_settings.setpoints[index] = edit->text().toInt();
    m_settings.setpoints[index] += delta > 0 ? 1 : -1;
    CheckSetpointLimits(index);
    Transfer();
}

// Reads the whole page, clamps the one field that was left and shows the result. A ramp rate also
// renews the lead time text of its own side.
void CSetpointsPage::ClampOnLeaving(int id)
{
    UpdateData(true);
    if (id == IDC_HIGH_LIMIT) {
        m_settings.Clamp(RecoveryField::HighLimit);
    } else if (const RecoveryControl* c = RecoveryOf(id)) {
        m_settings.Clamp(c->field);
        if (c->rate)
            UpdateRecoveryText(c->cooling ? kSideCooling : kSideHeating);
    }
    Transfer();
}

// Runs the limit check for one setpoint and carries out what it reports: warning, highlight,
// recovery texts and the cap on the reset temperature. It does not write values back to the
// controls, so the caller has to follow with a Transfer, as NormaliseSetpoints does for
// OnKillActive.
void CSetpointsPage::CheckSetpointLimits(int index)
{
    const LimitOutcome out = m_settings.setpoints.CheckLimits(index);
    m_lastIndex = index;
    QLabel* warning = Control<QLabel>(SetpointWarningStatic(index));
    if (out.limited) {
        // One timer serves all warnings: a new one cancels the pending run and starts the full
        // time again, which also prolongs warnings already shown.
        if (m_timerId)
            platform::clock().cancelTimer(m_timerId);
        m_timerId = platform::clock().startTimer(kWarningMilliseconds, [this] { OnWarningTimer(); });
        m_warning[std::size_t(index)] = true;
        m_highlightedEdit = out.highlightedEdit;
        if (warning) {
            warning->setText(LoadString(out.messageId));
            warning->show();
        }
    } else {
        // Ends this setpoint's warning alone; those of other setpoints stay until the timer runs
        // out or ClearLimitWarnings is called.
        m_warning[std::size_t(index)] = false;
        if (warning)
            warning->hide();
    }
    if (out.coolRecovery)
        UpdateRecoveryText(kSideCooling);
    if (out.heatRecovery)
        UpdateRecoveryText(kSideHeating);
    if (out.resetCap)
        LimitResetTemperature();
    // Comes last, because the colours follow from m_warning and m_highlightedEdit as set above.
    UpdateControlColours();
}

// Leaves a pending timer running. If it fires with no warning left it changes nothing, and a new
// warning restarts it anyway.
void CSetpointsPage::ClearLimitWarnings()
{
    m_warning.fill(false);
    for (int i = 0; i < kSetpointCount; ++i)
        if (QLabel* warning = Control<QLabel>(SetpointWarningStatic(i)))
            warning->hide();
    UpdateControlColours();
}

void CSetpointsPage::OnWarningTimer()
{
    // Zero stands for no pending timer; CheckSetpointLimits and the destructor test it before they
    // cancel.
    m_timerId = 0;
    // Every warning goes, not only the last one's: an earlier one would otherwise stay for good.
    ClearLimitWarnings();
}

void CSetpointsPage::UpdateControlColours()
{
    if (!HasWindow())
        return;
    for (const Highlight& h : kHighlights) {
        QLineEdit* edit = Edit(h.edit);
        if (!edit)
            continue;
        bool warned = false;
        for (int index : h.limited)
            warned = warned || m_warning[std::size_t(index)];
        // Two conditions must hold: the edit is the one named by the latest limited check, and one
        // of its setpoints is still warned. m_highlightedEdit is not reset when warnings end, so
        // the second condition is what removes the highlight.
        if (h.edit == m_highlightedEdit && warned) {
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Base, QColor(kWarningBackground));
            colours.setColor(QPalette::Text, Qt::black);
            edit->setPalette(colours);
        } else {
            // An empty palette drops the edit's own colours and lets it inherit the usual ones
            // again.
            edit->setPalette(QPalette());
        }
    }
}

// Marks the page as modified whether or not a value was changed; OnApply clears the mark
// afterwards.
void CSetpointsPage::NormaliseSetpoints()
{
    m_settings.Normalise();
    SetModified(true);
    Transfer();
}

// kSideBoth differs from both other values and so passes both tests, while a single side skips the
// other one's text. Only the strings change here; Transfer shows them.
void CSetpointsPage::UpdateRecoveryText(int side)
{
    if (side != kSideHeating)
        m_coolRecovery = m_settings.RecoveryText(true, Context());
    if (side != kSideCooling)
        m_heatRecovery = m_settings.RecoveryText(false, Context());
}

void CSetpointsPage::LimitResetTemperature()
{
    m_settings.CapResetTemperature();
}

void CSetpointsPage::UpdateControlStates()
{
    // The rules are applied to m_settings even without a window; only the work on the controls is
    // skipped then.
    const SetpointsSettings::Controls c = m_settings.ApplyRules(Context());
    if (!HasWindow())
        return;
    EnableControls(*this, {IDC_HIGH_LIMIT, 2084, IDC_MIN_ON, IDC_REHEAT, IDC_RESET}, c.humidity);
    ShowControls(*this, {IDC_MIN_ON_TIME, IDC_MIN_ON_LABEL}, c.minOnList);
    ShowControls(*this, {IDC_RESET_TEMP, IDC_RESET_UNIT}, c.resetList);
    // The two minimum ramp rates are not in this list, so c.outdoor leaves them as they are.
    EnableControls(*this, {IDC_COOL_OAT_MIN, 2094, IDC_HEAT_OAT_MIN, 2095, IDC_COOL_OAT_MAX, 2102, IDC_HEAT_OAT_MAX, 2103,
            IDC_COOL_RATE_MAX, 2106, IDC_HEAT_RATE_MAX, 2107},
           c.outdoor);
    ShowControls(*this, {IDC_REHEAT}, c.reheat);
}

// Each list needs a humidity sensor other than "none" and its own box ticked. It covers a click on
// a box without going through all the rules of UpdateControlStates.
void CSetpointsPage::ShowDehumidLists()
{
    const bool humidity = !MatchesStringId(Context().m_shared.HumiditySensorText, IDS_NONE);
    ShowControls(*this, {IDC_MIN_ON_TIME, IDC_MIN_ON_LABEL}, humidity && m_settings.minOn);
    ShowControls(*this, {IDC_RESET_TEMP, IDC_RESET_UNIT}, humidity && m_settings.reset);
}

// Both options may stay ticked together; the user is told and neither is changed.
void CSetpointsPage::ReheatWarning()
{
    if (m_settings.reheat && m_settings.reset)
        platform::MessageBox(LoadString(IDS_REHEAT_AND_RESET_WARNING), platform::MB_OK);
}

} // namespace k2410
