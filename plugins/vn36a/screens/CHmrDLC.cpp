/*
 * Builds one page of a property sheet and moves demand-limit settings between the stored images,
 * an in-memory model and the controls. ReadImages fills m_model, ShowStored copies it into
 * members, and DoDataExchange carries members to and from the controls. One load is on show at a
 * time: its values live in shared members until StoreCurrentLoad puts them back in the model,
 * which must happen before ShowLoad brings in another. Override limits are native in the model but
 * in the point's display unit on screen, so each load and store converts them. StorePage writes
 * the images last.
 */
#include "CHmrDLC.h"

#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CHmrDlcShed.h"
#include "CHmrLocalPointCombo.h"
#include "CHmrPointUnit.h"
#include "CHmrRemotePointDlg.h"
#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "PageUtilities.h"
#include "RemotePoints.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "UnitView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace vn36a {

namespace {

using pluginkit::Named;

// One flag serves all objects of this page class, since JustApplied hands out the address of this
// single variable.
bool s_justApplied = false;

// The override point's list tells its page through the widgets it sits in.
class OverridePointHost : public QWidget, public ILocalPointPage {
public:
    // The callback lets the combo's parent reach the page without knowing its class;
    // BuildOverridePoint passes one that calls CHmrDLC::OnDlcPointChanged.
    OverridePointHost(QWidget* parent, std::function<void()> changed) : QWidget(parent), m_changed(std::move(changed)) {}
    void OnDlcPointChanged() override { m_changed(); }

private:
    std::function<void()> m_changed;
};

QLineEdit* NumberEdit(QWidget* parent, int id, int characters)
{
    auto* edit = Named(new QLineEdit(parent), id);
    // The width is that of the expected characters plus four more, so a 4-character field may grow
    // to 8 average character widths.
    edit->setMaximumWidth(parent->fontMetrics().averageCharWidth() * (characters + 4));
    return edit;
}

// Counts the data rows only. Row 0 and column 0 of the sheet hold the headings, so data cells run
// over rows 1 to 3 and columns 1 to 2.
constexpr int kGridRows = 3;
// Monday to Friday, Saturday, Sunday: start and stop.
struct GridCodes {
    // Both pointers aim into m_model.runtime and own nothing. WriteGrid and ReadGrid build the
    // same table of them, and its order must stay that of the row labels in BuildPeakGrid, or a
    // Saturday time would land in another day's code.
    std::uint16_t* start;
    std::uint16_t* stop;
};

} // namespace

CHmrDLC::CHmrDLC(CHmrPropSheet& sheet) : CHmrPage(sheet, page::DLC) {}

bool* CHmrDLC::JustApplied() const
{
    return &s_justApplied;
}

void CHmrDLC::ReadImages()
{
    dlc::ReadDemandLimit(Images(), m_model);
}

bool CHmrDLC::OnInitDialog()
{
    // The controls have to exist before ShowStored runs, because it writes into the grid and the
    // point list and looks the others up by id. The base call sits between the two, as ShowStored
    // needs the model that ReadImages fills.
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(BuildPeakGrid(page));
    top->addLayout(BuildSetpoints(page), 1);
    layout->addLayout(top);
    layout->addWidget(BuildLoads(page));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Named(new QPushButton(QStringLiteral("External Load Assignment"), page), IDC_EXTERNAL));
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(Control<QPushButton>(IDC_EXTERNAL), &QPushButton::clicked, this, [this] { OnExternalLoadAssignment(); });

    // The base reads the images.
    const bool result = CHmrPage::OnInitDialog();
    ShowStored();
    return result;
}

QWidget* CHmrDLC::BuildPeakGrid(QWidget* page)
{
    auto* peak = new QGroupBox(QStringLiteral("Peak Time Schedule"), page);
    auto* peakRows = new QVBoxLayout(peak);
    m_grid = Named(new pluginkit::CSpreadSheet(peak), IDC_GRID);
    m_grid->SetColumnCount(2);
    m_grid->SetRowCount(kGridRows);
    m_grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
    m_grid->SetVisibleRows(kGridRows);
    const char* const rows[] = {"Mon - Fri", "Sat.", "Sun."};
    // SetCol and SetRow choose the current cell and SetText writes to it, so the position must be
    // set before each text. Labels are indexed from 0, hence r - 1.
    for (int r = 1; r <= kGridRows; ++r) {
        m_grid->SetCol(0);
        m_grid->SetRow(r);
        m_grid->SetText(QLatin1String(rows[r - 1]));
    }
    const char* const columns[] = {"Start", "Stop"};
    for (int c = 1; c <= 2; ++c) {
        m_grid->SetRow(0);
        m_grid->SetCol(c);
        m_grid->SetText(QLatin1String(columns[c - 1]));
        m_grid->SetColWidth(c, 9);
    }
    m_grid->SetColWidth(0, 9);
    // A cell takes only a time it can store: one it cannot would keep the time it had.
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetTimeEntry(QStringLiteral("hh:mm am"),
                         [](const QString& text) { return dlc::TimeCodeFromText(text).has_value(); });
    // The size is frozen only now, after the column widths and the visible rows are set, since the
    // size hint is taken once.
    m_grid->setFixedSize(m_grid->sizeHint());
    peakRows->addWidget(m_grid);
    peakRows->addStretch(1);
    return peak;
}

QLayout* CHmrDLC::BuildSetpoints(QWidget* page)
{
    auto* right = new QGridLayout;
    right->setVerticalSpacing(4);
    // Adds one labelled row holding an edit field, its spin arrows and a unit. It returns the spin
    // control so that the caller can tune it further, as the staging interval does. The ranges
    // given here repeat those checked in DoDataExchange; change both together, or the arrows and
    // the check will disagree.
    const auto spinRow = [&](int row, const char* label, int edit, int spin, int low, int high, const char* unit) {
        right->addWidget(new QLabel(QLatin1String(label), page), row, 0);
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        auto* e = NumberEdit(page, edit, 4);
        auto* s = Named(new pluginkit::CSpinButtonCtrl(page), spin);
        s->SetBuddy(e);
        s->SetRange(low, high);
        s->setFixedHeight(e->sizeHint().height());
        box->addWidget(e);
        box->addWidget(s);
        box->addWidget(new QLabel(QLatin1String(unit), page));
        box->addStretch(1);
        right->addLayout(box, row, 1);
        return s;
    };
    spinRow(0, "Demand Window Period :", IDC_WINDOW, IDC_WINDOW_SPIN, 1, 15, "min");
    // Each click of the staging interval's arrows moves it by 20 seconds.
    spinRow(1, "Staging Interval :", IDC_STAGING, IDC_STAGING_SPIN, 20, 120, "sec")->SetAccel({{0, 20}});
    const struct {
        int id;
        const char* label;
    } spts[] = {{IDC_PEAK, "Peak Setpoint :"}, {IDC_OFF_PEAK, "Off Peak Setpoint :"}, {IDC_PEAK_DB, "Peak DeadBand :"},
                {IDC_OFF_PEAK_DB, "Off Peak DeadBand :"}};
    // The two spin rows took grid rows 0 and 1, so these four fill rows 2 to 5, and row 6 below
    // them absorbs the spare height.
    for (int i = 0; i < 4; ++i) {
        right->addWidget(new QLabel(QLatin1String(spts[i].label), page), 2 + i, 0);
        auto* box = new QHBoxLayout;
        box->addWidget(NumberEdit(page, spts[i].id, 5));
        box->addWidget(new QLabel(QStringLiteral("KW"), page));
        box->addStretch(1);
        right->addLayout(box, 2 + i, 1);
    }
    right->setRowStretch(6, 1);
    return right;
}

QWidget* CHmrDLC::BuildLoads(QWidget* page)
{
    const int em = page->fontMetrics().averageCharWidth();
    auto* loads = new QGroupBox(QStringLiteral("DLC Loads"), page);
    auto* grid = new QGridLayout(loads);
    grid->setVerticalSpacing(4);
    auto* first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("Load :"), loads));
    auto* load = Named(new QComboBox(loads), IDC_LOAD);
    // Item n - 1 shows load number n, so the combo's index is directly the index into
    // m_model.loads: choosing "5" gives 4.
    for (int n = 1; n <= dlc::kLoads; ++n)
        load->addItem(QString::number(n));
    load->setMinimumContentsLength(3);
    first->addWidget(load);
    first->addSpacing(em * 2);
    first->addWidget(new QLabel(QStringLiteral("Shed Method :"), loads));
    auto* methods = new QButtonGroup(page);
    const struct {
        int id;
        const char* text;
    } radios[] = {{IDC_ROTATING, "Rotating"}, {IDC_OFF_CONTINUOUS, "Off Continuous"}, {IDC_LAST_RESORT, "Last resort"}};
    // The button id m is what OnShedMethod receives and compares with the dlc method values. The
    // order of the radios must therefore match both those values and the id list given to dx.Radio
    // in DoDataExchange.
    for (int m = 0; m < 3; ++m) {
        auto* radio = Named(new QRadioButton(QLatin1String(radios[m].text), loads), radios[m].id);
        methods->addButton(radio, m);
        first->addWidget(radio);
    }
    first->addStretch(1);
    grid->addLayout(first, 0, 0, 1, 4);
    auto* second = new QHBoxLayout;
    const struct {
        int id;
        const char* label;
    } shedTimes[] = {{IDC_MAX_SHED, "Max. Shed Time :"}, {IDC_MIN_SHED, "Min. Shed Time :"},
                     {IDC_MIN_ON, "Min. On Time :"}};
    for (int i = 0; i < 3; ++i) {
        second->addWidget(new QLabel(QLatin1String(shedTimes[i].label), loads));
        second->addWidget(NumberEdit(loads, shedTimes[i].id, 4));
        second->addWidget(new QLabel(QStringLiteral("Min"), loads));
        second->addSpacing(em * 2);
    }
    second->addStretch(1);
    grid->addLayout(second, 1, 0, 1, 4);
    grid->addWidget(BuildOverridePoint(loads), 2, 0, 1, 4);
    // Both signals come from the user's action and not from setCurrentIndex or setChecked, so
    // filling the controls from code does not run these handlers.
    connect(load, &QComboBox::activated, this, [this] { OnLoadSelChange(); });
    connect(methods, &QButtonGroup::idClicked, this, [this](int m) { OnShedMethod(m); });
    return loads;
}

QWidget* CHmrDLC::BuildOverridePoint(QWidget* loads)
{
    const int em = loads->fontMetrics().averageCharWidth();
    auto* host = new OverridePointHost(loads, [this] { OnDlcPointChanged(); });
    auto* overrideRow = new QGridLayout(host);
    overrideRow->setContentsMargins(0, 0, 0, 0);
    overrideRow->setVerticalSpacing(4);
    overrideRow->addWidget(new QLabel(QStringLiteral("Override If"), host), 0, 0);
    m_point = Named(new CHmrLocalPointCombo(host), IDC_POINT);
    m_point->setMinimumContentsLength(20);
    overrideRow->addWidget(m_point, 0, 1, 1, 3);
    auto* remoteText = Named(new QLineEdit(host), IDC_REMOTE_TEXT);
    remoteText->setReadOnly(true);
    // The read-only text takes the same grid cells as the point list above. ShowRemoteState shows
    // one and hides the other, depending on m_remote.
    overrideRow->addWidget(remoteText, 0, 1, 1, 3);
    overrideRow->addWidget(Named(new QCheckBox(QStringLiteral("Remote Point"), host), IDC_REMOTE_CHECK), 0, 4);
    overrideRow->addWidget(Named(new QPushButton(QStringLiteral("Remote"), host), IDC_REMOTE), 0, 5);
    const struct {
        int edit, unit;
        const char* label;
    } limits[] = {{IDC_BELOW, IDC_BELOW_UNIT, "Is Below"}, {IDC_ABOVE, IDC_ABOVE_UNIT, "Is Above"}};
    for (int i = 0; i < 2; ++i) {
        // The first limit puts its label in column 0 and its field in column 1; the second uses
        // columns 2 and 3.
        overrideRow->addWidget(new QLabel(QLatin1String(limits[i].label), host), 1, i * 2 == 0 ? 0 : 2);
        auto* box = new QHBoxLayout;
        auto* edit = Named(new pluginkit::CNumericEdit(0, host), limits[i].edit);
        edit->setMaximumWidth(em * 12);
        box->addWidget(edit);
        auto* unit = Named(new QLabel(host), limits[i].unit);
        unit->setMinimumWidth(em * 8);
        box->addWidget(unit);
        box->addStretch(1);
        overrideRow->addLayout(box, 1, i * 2 == 0 ? 1 : 3);
    }
    overrideRow->setColumnStretch(6, 1);
    connect(Control<QCheckBox>(IDC_REMOTE_CHECK), &QCheckBox::clicked, this, [this] { OnRemoteCheck(); });
    connect(Control<QPushButton>(IDC_REMOTE), &QPushButton::clicked, this, [this] { OnRemoteButton(); });
    return host;
}

void CHmrDLC::ShowStored()
{
    // Copies the run-time values to members first, then lets UpdateData(false) push them and load
    // 1's values to the controls in one go. ShowRemoteState follows because visibility and
    // enabling depend on the members ShowLoad has set. The modified mark is cleared last, once the
    // controls have been filled.
    const dlc::DlcRuntime& r = m_model.runtime;
    m_window = r.windowPeriod;
    m_staging = r.stagingInterval;
    m_peak = r.peak;
    m_offPeak = r.offPeak;
    m_peakDb = r.peakDb;
    m_offPeakDb = r.offPeakDb;
    WriteGrid();
    ShowLoad(0);
    UpdateData(false);
    ShowRemoteState();
    SetModified(false);
}

void CHmrDLC::WriteGrid()
{
    dlc::DlcRuntime& r = m_model.runtime;
    const GridCodes codes[] = {{&r.startMf, &r.stopMf}, {&r.startSat, &r.stopSat}, {&r.startSun, &r.stopSun}};
    for (int row = 1; row <= kGridRows; ++row) {
        m_grid->SetRow(row);
        m_grid->SetCol(1);
        m_grid->SetText(dlc::TimeCodeText(*codes[row - 1].start));
        m_grid->SetCol(2);
        m_grid->SetText(dlc::TimeCodeText(*codes[row - 1].stop));
    }
}

void CHmrDLC::ReadGrid()
{
    dlc::DlcRuntime& r = m_model.runtime;
    const GridCodes codes[] = {{&r.startMf, &r.stopMf}, {&r.startSat, &r.stopSat}, {&r.startSun, &r.stopSun}};
    // A cell that holds no time text keeps the code it had.
    const auto read = [this](int col, int row, std::uint16_t& code) {
        m_grid->SetCol(col);
        m_grid->SetRow(row);
        if (const std::optional<std::uint16_t> value = dlc::TimeCodeFromText(m_grid->Text()))
            code = *value;
    };
    for (int row = 1; row <= kGridRows; ++row) {
        read(1, row, *codes[row - 1].start);
        read(2, row, *codes[row - 1].stop);
    }
}

void CHmrDLC::DoDataExchange(pluginkit::DataExchange& dx)
{
    // Runs in both directions, and the order matters when reading: the shed method comes before
    // the maximum shed time whose upper limit depends on it, and the maximum before the minimum it
    // bounds. The integer ranges also make the narrowing casts in StoreCurrentLoad and StorePage
    // lossless, for instance 0 to 255 for a dead band kept in one byte.
    dx.Text(IDC_OFF_PEAK_DB, m_offPeakDb);
    dx.MinMaxInt(m_offPeakDb, 0, 255);
    dx.Text(IDC_OFF_PEAK, m_offPeak);
    dx.MinMaxInt(m_offPeak, 0, 2000);
    dx.Text(IDC_PEAK_DB, m_peakDb);
    dx.MinMaxInt(m_peakDb, 0, 255);
    dx.Text(IDC_PEAK, m_peak);
    dx.MinMaxInt(m_peak, 0, 2000);
    dx.Text(IDC_ABOVE, m_hi);
    dx.Text(IDC_BELOW, m_lo);
    dx.Radio({IDC_ROTATING, IDC_OFF_CONTINUOUS, IDC_LAST_RESORT}, m_method);
    dx.Text(IDC_MAX_SHED, m_maxShed);
    dx.MinMaxDouble(m_maxShed, 1, m_method == dlc::Rotating ? dlc::kMaxRotating : dlc::kLastResort);
    // Fractions are dropped before the maximum serves as a bound. With 30.8 entered it becomes 30,
    // and the minimum shed time may then be 1 to 30.
    m_maxShed = std::trunc(m_maxShed);
    dx.Text(IDC_MIN_SHED, m_minShed);
    dx.MinMaxDouble(m_minShed, 1, m_maxShed);
    m_minShed = std::trunc(m_minShed);
    dx.Text(IDC_MIN_ON, m_minOn);
    dx.MinMaxInt(m_minOn, 0, 255);
    dx.Check(IDC_REMOTE_CHECK, m_remote);
    dx.Text(IDC_REMOTE_TEXT, m_remoteText);
    dx.ComboText(IDC_LOAD, m_loadText);
    dx.Text(IDC_WINDOW, m_window);
    dx.MinMaxInt(m_window, 1, 15);
    dx.Text(IDC_STAGING, m_staging);
    dx.MinMaxInt(m_staging, 20, 120);
}

bool CHmrDLC::IsChange(int id, int code) const
{
    // Choosing a load or pressing one of the two dialog buttons changes no stored value by itself;
    // the button handlers call SetModified once their dialog is accepted. While m_switching is
    // set, the fields change only because another load is being shown.
    if (m_switching || id == IDC_LOAD || id == IDC_REMOTE || id == IDC_EXTERNAL)
        return false;
    return CHmrPage::IsChange(id, code);
}

int CHmrDLC::ShownNativeUnit() const
{
    if (m_remote) {
        // Starts as "no unit", so a lookup that fills nothing in returns that value and not an
        // undefined one.
        std::uint8_t unit = pluginkit::UnitView::kNoUnit;
        GetPointEngineeringUnit(Context(), m_remoteText, kind::RioAnalogInput, QLatin1String(keyword::DlcOverride), unit);
        return unit;
    }
    return m_point ? m_point->GetSelectedPointUnit() : pluginkit::UnitView::kNoUnit;
}

void CHmrDLC::SetOverridePointUnit(int nativeUnit)
{
    // Expects m_hi and m_lo in the native unit and leaves them converted to the display unit.
    // Calling it twice without reloading or converting back would convert the limits twice.
    // Without a window only the members change; otherwise the fields' decimals and the unit labels
    // follow the point as well.
    const QString text = m_remote ? m_remoteText : (m_point ? m_point->currentText() : QString());
    const CHmrPointUnit unit(m_remote, text, nativeUnit);
    QString unitText;
    unit.ConvertAndRound(m_hi, unitText, 1);
    unit.ConvertAndRound(m_lo, unitText, 1);
    m_displayUnit = unit.GetDisplayUnit();
    if (!Window())
        return;
    for (const int id : {IDC_ABOVE, IDC_BELOW})
        if (auto* edit = Control<pluginkit::CNumericEdit>(id))
            edit->SetPrecision(unit.Decimals());
    for (const int id : {IDC_ABOVE_UNIT, IDC_BELOW_UNIT})
        if (auto* label = Control<QLabel>(id))
            label->setText(unitText);
}

void CHmrDLC::ConvertLimitsToNative(int nativeUnit)
{
    // The counterpart of SetOverridePointUnit: takes limits in the display unit back to the native
    // one, in place. StoreCurrentLoad pairs the two calls.
    const QString text = m_remote ? m_remoteText : (m_point ? m_point->currentText() : QString());
    const CHmrPointUnit unit(m_remote, text, nativeUnit);
    unit.ConvertValue(m_hi, 1);
    unit.ConvertValue(m_lo, 1);
}

void CHmrDLC::TakeNewPointUnit(int nativeUnit)
{
    const QString text = m_remote ? m_remoteText : m_point->currentText();
    const CHmrPointUnit unit(m_remote, text, nativeUnit);
    // An unchanged display unit means the limits on screen still read correctly, so they are left
    // alone.
    if (unit.GetDisplayUnit() == m_displayUnit)
        return;
    CEngineeringUnit units;
    // Limits of the same kind travel in two steps: from the old display unit to the new point's
    // native unit here, then on to its display unit in SetOverridePointUnit. That call must stay
    // last, because it replaces m_displayUnit, the unit being converted from.
    if (units.GetUnitType(std::uint8_t(m_displayUnit)) == units.GetUnitType(std::uint8_t(nativeUnit))) {
        m_hi = pluginkit::Converted(m_hi, m_displayUnit, nativeUnit);
        m_lo = pluginkit::Converted(m_lo, m_displayUnit, nativeUnit);
    } else {
        m_hi = m_lo = 0;
    }
    SetOverridePointUnit(nativeUnit);
}

void CHmrDLC::ShowLoadOverride()
{
    dlc::DlcLoad& load = m_model.loads[std::size_t(m_current)];
    // Cleared first, so that a load without a remote point does not inherit the text of the load
    // shown before. Uses are numbered from 1 while m_current counts from 0, hence the + 1.
    m_remote = 0;
    m_remoteText.clear();
    if (LoadRemoteSlot(load.override, dlc::OverrideUse(m_current + 1))) {
        m_remote = 1;
        m_remoteText = load.override.text;
    }
}

void CHmrDLC::ShowRemoteState()
{
    if (!Window())
        return;
    Control<QLineEdit>(IDC_REMOTE_TEXT)->setVisible(m_remote != 0);
    m_point->setVisible(m_remote == 0);
    Enable(IDC_REMOTE, m_remote != 0);
    Enable(IDC_MAX_SHED, m_method == dlc::Rotating);
}

void CHmrDLC::ShowLoad(int index)
{
    // Set first, since ShowLoadOverride picks its load by m_current. The override has to be
    // settled before ShownNativeUnit is asked at the end, as m_remote decides whether the unit
    // comes from the remote text or the list. Apart from the point list, the limits' decimals and
    // the unit labels, the controls stay as they were until the caller runs UpdateData(false) and
    // ShowRemoteState.
    m_current = index;
    dlc::DlcLoad& load = m_model.loads[std::size_t(index)];
    m_point->Initialize(list::AnalogSourcesWithBoth, load.override.code, 255, LocalPointOwner::DemandLimit, -1);
    ShowLoadOverride();
    const dlc::ShownShed shown = dlc::ShowShed(load.maxShed, load.minShed);
    m_method = shown.method;
    m_maxShed = shown.maxShed;
    m_minShed = shown.minShed;
    m_minOn = load.minOn;
    m_hi = load.hi;
    m_lo = load.lo;
    m_loadText = QString::number(index + 1);
    SetOverridePointUnit(ShownNativeUnit());
}

bool CHmrDLC::StoreCurrentLoad()
{
    // Works from the members, so a successful UpdateData(true) has to come first when the user may
    // have typed. The limits are turned to native for the model and back again afterwards. The
    // native unit is read once so that both conversions use the same one.
    const int native = ShownNativeUnit();
    ConvertLimitsToNative(native);
    dlc::DlcLoad& load = m_model.loads[std::size_t(m_current)];
    load.minShed = std::uint8_t(m_minShed);
    load.maxShed = std::uint8_t(m_maxShed);
    load.minOn = std::uint8_t(m_minOn);
    load.hi = m_hi;
    load.lo = m_lo;
    load.override.remote = std::uint8_t(m_remote);
    load.override.text = m_remoteText;
    load.override.code = std::uint16_t(m_point->GetSelectedPoint());
    // The shown limits stay in the display unit.
    SetOverridePointUnit(native);
    return true;
}

void CHmrDLC::OnLoadSelChange()
{
    auto* combo = Control<QComboBox>(IDC_LOAD);
    const int next = combo->currentIndex();
    // The signal also fires when the user picks the load already shown; there is nothing to swap
    // then.
    if (next == m_current || next < 0)
        return;
    m_switching = true;
    // Reads the fields while m_current still names the old load. If a value is refused, the combo
    // goes back to that load and the model stays untouched. Going from load 1 to load 5, the
    // fields are stored in loads[0], then loads[4] is shown.
    if (!UpdateData(true)) {
        combo->setCurrentIndex(m_current);
        m_switching = false;
        return;
    }
    StoreCurrentLoad();
    ShowLoad(next);
    UpdateData(false);
    ShowRemoteState();
    m_switching = false;
}

void CHmrDLC::OnShedMethod(int method)
{
    m_method = method;
    // The two fixed methods have no time of their own: a special number in the maximum shed time
    // stands for each, which ShowShed turns back into a method when the load is shown. The text
    // goes into the field, where the next UpdateData(true) picks it up, and the field is open for
    // typing only when rotating.
    auto* maxShed = Control<QLineEdit>(IDC_MAX_SHED);
    if (method == dlc::OffContinuous)
        maxShed->setText(QString::number(dlc::kOffContinuous));
    else if (method == dlc::LastResort)
        maxShed->setText(QString::number(dlc::kLastResort));
    Enable(IDC_MAX_SHED, method == dlc::Rotating);
}

void CHmrDLC::OnRemoteCheck()
{
    m_remote = Control<QCheckBox>(IDC_REMOTE_CHECK)->isChecked() ? 1 : 0;
    // The choice goes into the model at once, whereas the load's other fields wait for
    // StoreCurrentLoad.
    m_model.loads[std::size_t(m_current)].override.remote = std::uint8_t(m_remote);
    ShowRemoteState();
}

void CHmrDLC::OnRemoteButton()
{
    CHmrRemotePointDlg dialog(Window(), QLatin1String(keyword::DlcOverride), m_remoteText);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // Takes the limits from the fields, as they may hold typing not yet exchanged; text that is no
    // number counts as 0. The results are written back one field at a time, because
    // UpdateData(false) would overwrite unread edits elsewhere on the page.
    m_hi = Control<QLineEdit>(IDC_ABOVE)->text().toFloat();
    m_lo = Control<QLineEdit>(IDC_BELOW)->text().toFloat();
    m_remoteText = dialog.m_strSelection;
    const CHmrPointUnit unit(1, m_remoteText, kind::RioAnalogInput, QLatin1String(keyword::DlcOverride));
    TakeNewPointUnit(unit.GetNativeUnit());
    Control<QLineEdit>(IDC_REMOTE_TEXT)->setText(m_remoteText);
    Control<QLineEdit>(IDC_ABOVE)->setText(QString::number(m_hi));
    Control<QLineEdit>(IDC_BELOW)->setText(QString::number(m_lo));
    SetModified(true);
}

void CHmrDLC::OnDlcPointChanged()
{
    // During a switch of loads ShowLoad refills the list and sets the limits itself, so a change
    // reported then must not convert them again.
    if (!Window() || m_switching)
        return;
    m_hi = Control<QLineEdit>(IDC_ABOVE)->text().toFloat();
    m_lo = Control<QLineEdit>(IDC_BELOW)->text().toFloat();
    TakeNewPointUnit(m_point->GetSelectedPointUnit());
    Control<QLineEdit>(IDC_ABOVE)->setText(QString::number(m_hi));
    Control<QLineEdit>(IDC_BELOW)->setText(QString::number(m_lo));
}

void CHmrDLC::OnExternalLoadAssignment()
{
    // A table accepted earlier but not yet stored is handed back to the dialog, so that reopening
    // it continues from there. Cancel keeps that table; OK replaces it in memory only, and the
    // image waits for StorePage.
    CHmrDlcShed dialog(Context(), Image(QStringLiteral("Load_Assignment_File")), Window(),
                       m_shedding ? &*m_shedding : nullptr);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_shedding.reset();
    m_shedding.emplace(dialog.Shedding());
    SetModified(true);
}

void CHmrDLC::EnterPage()
{
    // The list does not exist until OnInitDialog has built the page.
    if (!m_point)
        return;
    const dlc::DlcLoad& load = m_model.loads[std::size_t(m_current)];
    if (!m_remote)
        m_point->Initialize(list::AnalogSourcesWithBoth, load.override.code, 255, LocalPointOwner::DemandLimit, -1);
    // Starts again from the model's native limits, since the members may already be in the display
    // unit.
    m_hi = load.hi;
    m_lo = load.lo;
    SetOverridePointUnit(ShownNativeUnit());
}

void CHmrDLC::LeavePage()
{
    // Invalid input is not stored, so the model keeps the load's last accepted values.
    if (PageValid() && m_point)
        StoreCurrentLoad();
}

bool CHmrDLC::StorePage()
{
    // A page whose controls were never built has nothing to write and reports success.
    if (!m_grid)
        return true;
    if (m_shedding) {
        // On a copy: a store refused later leaves the table to store again.
        CLoadShedding shedding = *m_shedding;
        shedding.Store(Image(QStringLiteral("Load_Assignment_File")));
    }
    // The grid is read directly here because DoDataExchange does not cover it; the other run-time
    // values come from the members as last exchanged.
    ReadGrid();
    dlc::DlcRuntime& r = m_model.runtime;
    r.windowPeriod = std::uint8_t(m_window);
    r.stagingInterval = std::uint8_t(m_staging);
    r.peak = std::uint16_t(m_peak);
    r.offPeak = std::uint16_t(m_offPeak);
    r.peakDb = std::uint8_t(m_peakDb);
    r.offPeakDb = std::uint8_t(m_offPeakDb);
    // Comes before the write below, so that a refusal returns without writing the demand-limit
    // images.
    if (!StoreRemotePoints(dlc::kOverridesNotWritten, [&] { return dlc::StoreRemoteOverrides(m_model); }))
        return false;
    dlc::WriteDemandLimit(Images(), m_model);
    return true;
}

void CHmrDLC::OnStored()
{
    // Dropped only after the store, so the next opening of the dialog is given no pending table
    // and works from the image.
    m_shedding.reset();
}

} // namespace vn36a
