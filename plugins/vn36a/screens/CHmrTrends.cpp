/*
 * Edits the trend table through one set of controls that shows a single entry at a time, the one
 * numbered m_shown; the table itself lives in m_trends. ReadImages fills the table from the
 * configuration image, ShowTrend puts an entry into the controls, SaveCurrentTrend takes the
 * controls back into the entry, and StorePage writes the table to the image. Choosing another
 * trend, the memory button and leaving the page save the entry on view and then work out its
 * memory. While m_busy is set, notifications from the controls neither count as changes nor run
 * this page's handlers.
 */
#include "CHmrTrends.h"

#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CHmrLogPointCombo.h"
#include "CHmrNameCombo.h"
#include "CHmrPointUnit.h"
#include "CHmrRemotePointDlg.h"
#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "EntryNames.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PointTexts.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "TrendTimes.h"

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

#include <algorithm>
#include <limits>

namespace vn36a {

namespace {

// Row 0 and column 0 of the grid hold the headings, so the time of day of the stop is found at row
// 2, column 2.
constexpr int kStartRow = 1, kStopRow = 2, kDateCol = 1, kTimeCol = 2;
constexpr int kDefaultDecimals = 2;

// The point list finds its page among its parents: this box stands for the page there.
class TrendPointBox : public QWidget, public ILogPointPage {
public:
    TrendPointBox(CHmrTrends& page, QWidget* parent) : QWidget(parent), m_page(page) {}
    void OnTrendPointChanged() override { m_page.OnTrendPointChanged(); }

private:
    CHmrTrends& m_page;
};

QString Joined(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}

} // namespace

CHmrTrends::CHmrTrends(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Trends), m_trends(sheet.Context()) {}

CHmrTrends::~CHmrTrends() = default;

void CHmrTrends::ReadImages()
{
    // Entries go back to their defaults first, so nothing from an earlier read remains in a field
    // the next read leaves alone.
    m_trends.Entries().fill(TrendEntry{});
    m_trends.ReadTrendConfig(Image(QLatin1String(kTrendConfigFV)));
    // The names are collected while the table is being put in order and reported at the end, one
    // message for the dropped trends and one for the reset ones. By the time a box waits for the
    // user, the table is complete.
    const QStringList dropped = m_trends.DropUnresolvedRemoteTrends();
    m_trends.MarkRemotePoints();
    const QStringList reset = m_trends.ResetUnshowableTrends();
    m_trends.InitContinuousFlags();
    m_trends.InitLocalPointTexts();
    for (TrendEntry& e : m_trends.Entries())
        e.count = 1;
    if (!dropped.isEmpty())
        platform::MessageBox(LoadString(IDS_TRENDS_DROPPED).arg(Joined(dropped)), platform::MB_OK);
    if (!reset.isEmpty())
        platform::MessageBox(LoadString(IDS_TRENDS_RESET).arg(Joined(reset)), platform::MB_OK);
}

// Widgets that other methods look up get their id through Named; Control, GetDlgItem and OnCommand
// work with these ids. m_names is set here and doubles as the sign that the page is built:
// EnterPage, LeavePage, StorePage and OnCommand do no page work while it is null.
void CHmrTrends::BuildControls()
{
    using pluginkit::Named;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Trend Name:"), page));
    m_names = Named(new CHmrNameCombo(Context(), this, [this] { OnEntrySelected(); }, page), IDC_NAME);
    m_names->setMinimumWidth(180);
    top->addWidget(m_names);
    top->addStretch();
    top->addWidget(Named(new QLabel(LoadString(IDS_TREND_INPUT_OF).arg(1), page), IDC_INPUT_OF));
    layout->addLayout(top);

    auto* pointBox = new QGroupBox(QStringLiteral("Trend Point"), page);
    auto* points = new QHBoxLayout(pointBox);
    auto* host = new TrendPointBox(*this, pointBox);
    auto* hostLayout = new QHBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_point = Named(new CHmrLogPointCombo(host), IDC_POINT);
    m_point->setMinimumWidth(240);
    hostLayout->addWidget(m_point);
    m_remoteField = Named(new QLineEdit(host), IDC_REMOTE_FIELD);
    m_remoteField->setReadOnly(true);
    m_remoteField->setMinimumWidth(240);
    // The combo and this field share one place in the box; ShowPoint makes exactly one of them
    // visible.
    m_remoteField->hide();
    hostLayout->addWidget(m_remoteField);
    points->addWidget(host, 1);
    m_remoteCheck = Named(new QCheckBox(pointBox), IDC_REMOTE_CHECK);
    points->addWidget(m_remoteCheck);
    points->addWidget(Named(new QPushButton(QStringLiteral("Remote"), pointBox), IDC_REMOTE));
    layout->addWidget(pointBox);

    auto* middle = new QHBoxLayout;
    auto* typeBox = new QGroupBox(QStringLiteral("Section Trend Type"), page);
    auto* types = new QVBoxLayout(typeBox);
    types->addWidget(Named(new QRadioButton(QStringLiteral("Unconfigured"), typeBox), IDC_UNCONFIGURED));
    types->addWidget(Named(new QRadioButton(QStringLiteral("Periodic"), typeBox), IDC_PERIODIC));
    types->addWidget(Named(new QRadioButton(QStringLiteral("Delta"), typeBox), IDC_DELTA));
    types->addStretch();
    middle->addWidget(typeBox);

    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"), page);
    auto* settings = new QGridLayout(settingsBox);
    const auto numberEdit = [&](int id) {
        auto* edit = Named(new QLineEdit(settingsBox), id);
        edit->setFixedWidth(70);
        return edit;
    };
    // The numbers are typed or stepped.
    const auto spin = [&](int id, QLineEdit* buddy, int lower) {
        auto* control = Named(new pluginkit::CSpinButtonCtrl(settingsBox), id);
        control->SetBuddy(buddy);
        // HoldsTypedNumbers reads these limits back through Lower and Upper, so a change here also
        // changes which typed numbers are accepted.
        control->SetRange(lower, 32767);
        control->TakeTyping();
        control->setFixedSize(20, buddy->sizeHint().height());
        return control;
    };
    auto* rateLabel = Named(new QLabel(QStringLiteral("Sample Rate"), settingsBox), IDC_RATE_LABEL);
    settings->addWidget(rateLabel, 0, 0);
    m_rate = numberEdit(IDC_RATE);
    // A message about a typed number names its field.
    rateLabel->setBuddy(m_rate);
    settings->addWidget(m_rate, 0, 1);
    // Zero is let through at this level. The minimum of 10 s applies to a periodic trend and is
    // enforced in ValidateSampleRate.
    m_rateSpin = spin(IDC_RATE_SPIN, m_rate, 0);
    settings->addWidget(m_rateSpin, 0, 2);
    m_rateUnit = Named(new QComboBox(settingsBox), IDC_RATE_UNIT);
    m_rateUnit->addItems({kSecondsUnit, kMinutesUnit, kHoursUnit});
    settings->addWidget(m_rateUnit, 0, 3);
    auto* samplesLabel = Named(new QLabel(QStringLiteral("Number Of Samples"), settingsBox), IDC_SAMPLES_LABEL);
    settings->addWidget(samplesLabel, 1, 0);
    m_samples = numberEdit(IDC_SAMPLES);
    samplesLabel->setBuddy(m_samples);
    settings->addWidget(m_samples, 1, 1);
    m_samplesSpin = spin(IDC_SAMPLES_SPIN, m_samples, 1);
    settings->addWidget(m_samplesSpin, 1, 2);
    settings->addWidget(Named(new QLabel(QStringLiteral("Delta"), settingsBox), IDC_DELTA_LABEL), 2, 0);
    m_delta = Named(new pluginkit::CNumericEdit(kDefaultDecimals, settingsBox), IDC_DELTA_VALUE);
    m_delta->setFixedWidth(90);
    settings->addWidget(m_delta, 2, 1, 1, 2);
    settings->addWidget(Named(new QLabel(settingsBox), IDC_DELTA_UNIT), 2, 3);
    m_continuous = Named(new QCheckBox(QStringLiteral("Continuous"), settingsBox), IDC_CONTINUOUS);
    settings->addWidget(m_continuous, 3, 0, 1, 2);
    settings->setColumnStretch(4, 1);
    middle->addWidget(settingsBox, 1);
    layout->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    auto* timesBox = new QGroupBox(QStringLiteral("Start / Stop"), page);
    auto* times = new QVBoxLayout(timesBox);
    m_grid = Named(new pluginkit::CSpreadSheet(timesBox), IDC_GRID);
    m_grid->SetColumnCount(2);
    m_grid->SetRowCount(2);
    m_grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
    m_grid->SetVisibleRows(2);
    m_grid->SetColWidth(0, 7);
    for (const auto& [col, text] : {std::pair{kDateCol, "Date"}, {kTimeCol, "Time"}}) {
        m_grid->SetCol(col);
        m_grid->SetRow(0);
        m_grid->SetText(QLatin1String(text));
        m_grid->SetColWidth(col, 10);
    }
    for (const auto& [row, text] : {std::pair{kStartRow, "Start"}, {kStopRow, "Stop"}}) {
        m_grid->SetCol(0);
        m_grid->SetRow(row);
        m_grid->SetText(QLatin1String(text));
    }
    // Only a date and a time the controller's clock can hold are taken: one it cannot would be stored
    // as no time at all.
    m_grid->SetRow(-1);
    // With row -1 selected the entry format goes to the whole column, so one call covers both the
    // Start and the Stop cell.
    m_grid->SetCol(kDateCol);
    m_grid->SetDateEntry(QStringLiteral("mm/dd/yy"), &IsGridTrendDate);
    m_grid->SetCol(kTimeCol);
    m_grid->SetTimeEntry(QStringLiteral("hh:mm"), &IsGridTrendClock);
    // The size is fixed from the hint, so this has to follow the settings of rows, columns and
    // widths.
    m_grid->setFixedSize(m_grid->sizeHint());
    times->addWidget(m_grid);
    times->addStretch();
    bottom->addWidget(timesBox);

    auto* memoryBox = new QGroupBox(QStringLiteral("Memory"), page);
    auto* memory = new QGridLayout(memoryBox);
    memory->addWidget(new QLabel(QStringLiteral("Total Memory             :    3072  Bytes"), memoryBox), 0, 0, 1, 2);
    memory->addWidget(Named(new QLabel(memoryBox), IDC_USED), 1, 0, 1, 2);
    memory->addWidget(Named(new QLabel(memoryBox), IDC_LEFT), 2, 0, 1, 2);
    memory->addWidget(Named(new QPushButton(QStringLiteral("Memory Used By  Current Trend "), memoryBox), IDC_MEMORY),
                      3, 0, 1, 2);
    auto* currentName = Named(new QLineEdit(memoryBox), IDC_CURRENT_NAME);
    currentName->setReadOnly(true);
    memory->addWidget(currentName, 4, 0);
    auto* currentMemory = Named(new QLineEdit(memoryBox), IDC_CURRENT_MEMORY);
    currentMemory->setReadOnly(true);
    currentMemory->setFixedWidth(70);
    memory->addWidget(currentMemory, 4, 1);
    bottom->addWidget(memoryBox, 1);
    layout->addLayout(bottom);
    layout->addStretch();
    layout->setSpacing(4);
}

bool CHmrTrends::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    // The base reads the images.
    const bool result = CHmrPage::OnInitDialog();
    // The list and the first trend can be filled only after the base call above, because the table
    // is empty until the images are read.
    m_names->SetListType(CHmrNameCombo::Trends);
    ShowTrend(0);
    // The budget and the totals concern the whole table, so the sizes of the other trends are
    // worked out before trend 0 is checked.
    m_trends.ComputeAllTrendMemory();
    if (m_trends.CheckMemoryBudget(m_trends.ComputeTrendMemory(0), 0))
        Control<QLineEdit>(IDC_CURRENT_MEMORY)->setText(QString::number(m_trends[0].memory));
    ShowMemoryTotals();
    ShowCurrentTrendName();
    // Comes last so that filling the controls does not leave the page marked as modified.
    SetModified(false);
    return result;
}

void CHmrTrends::EnterPage()
{
    if (!m_names)
        return;
    // Other pages may have renamed the objects the points are named after.
    m_busy = true;
    m_trends.InitLocalPointTexts();
    // A remote trend shows its text field instead of the combo, so there is no local list to
    // reload for it.
    if (!m_trends[m_shown].remote)
        LoadLocalPointCombo();
    // Point names and units may differ since the last visit, so the delta is converted again from
    // the native value in the entry.
    ShowDelta();
    m_busy = false;
}

// The order matters. m_shown is set first because the helpers below read the entry through it.
// ShowStartStopTimes still sees the radio buttons of the trend shown before, so ShowTrendType
// comes after it to settle which fields are visible, and by then the Continuous box and the point
// text that it depends on are in place.
void CHmrTrends::ShowTrend(int i)
{
    m_busy = true;
    m_shown = i;
    const TrendEntry& e = m_trends[i];
    Control<QLabel>(IDC_INPUT_OF)->setText(LoadString(IDS_TREND_INPUT_OF).arg(i + 1));
    m_remoteCheck->setChecked(e.remote);
    // remoteText counts only once a remote point has been chosen for this trend; until then the
    // field stays empty.
    m_remoteField->setText(e.remoteChosen ? e.remoteText : QString());
    if (!e.remote)
        LoadLocalPointCombo();
    ShowPoint(e.remote);
    ShowInterval(e.sampleRate);
    m_samples->setText(QString::number(e.maxSamples));
    m_continuous->setChecked(e.continuous);
    ShowStartStopTimes();
    ShowTrendType(e.type);
    m_busy = false;
}

void CHmrTrends::ShowPoint(bool remote)
{
    m_point->setVisible(!remote);
    m_point->setEnabled(!remote);
    m_remoteField->setVisible(remote);
    Enable(IDC_REMOTE, remote);
}

void CHmrTrends::LoadLocalPointCombo()
{
    const TrendEntry& e = m_trends[m_shown];
    // The combo works on a member copy, so picking another point leaves the entry alone until
    // StoreLocalPoint. For a remote trend the combo starts from an empty record.
    m_edit = e.remote ? LogPointRecord{} : e.point;
    m_point->Initialize(loglist::Trend, &m_edit, m_trends.OwnSubnet(), m_trends.OwnNode());
}

void CHmrTrends::ShowInterval(std::uint16_t rate)
{
    const TrendInterval shown = vn36a::ShownInterval(rate);
    m_rateUnit->setCurrentText(shown.unit);
    m_rate->setText(QString::number(shown.number));
    // In seconds an arrow moves the interval by the device's 10 s.
    m_rateSpin->SetAccel({{0, shown.unit == QLatin1String(kSecondsUnit) ? 10 : 1}});
}

void CHmrTrends::ShowTrendType(int type)
{
    // A type value other than Periodic or Delta is shown as Unconfigured, and the next save stores
    // it as such, since SaveCurrentTrend takes the type from the radio buttons.
    const int checked = type == trendtype::Periodic ? IDC_PERIODIC : type == trendtype::Delta ? IDC_DELTA
                                                                                                : IDC_UNCONFIGURED;
    // Qt ignores unchecking the checked button of an exclusive group; it is cleared when the
    // wanted button gets checked, so the order of the ids does not matter.
    for (int id : {int(IDC_UNCONFIGURED), int(IDC_PERIODIC), int(IDC_DELTA)})
        Control<QRadioButton>(id)->setChecked(id == checked);
    OnTypeChosen(type == trendtype::Periodic || type == trendtype::Delta ? type : trendtype::Unconfigured);
}

void CHmrTrends::OnTypeChosen(int type)
{
    const bool delta = type == trendtype::Delta, periodic = type == trendtype::Periodic;
    for (int id : {int(IDC_DELTA_VALUE), int(IDC_DELTA_LABEL), int(IDC_DELTA_UNIT)})
        GetDlgItem(id)->setVisible(delta);
    // A number of samples is asked for with Delta, and with Periodic only while it runs without a
    // stop time. Visibility is more than looks here: HoldsTypedNumbers skips fields that are
    // hidden.
    const bool samples = delta || (periodic && m_continuous->isChecked());
    for (int id : {int(IDC_SAMPLES), int(IDC_SAMPLES_SPIN), int(IDC_SAMPLES_LABEL)})
        GetDlgItem(id)->setVisible(samples);
    for (int id : {int(IDC_RATE), int(IDC_RATE_SPIN), int(IDC_RATE_LABEL), int(IDC_RATE_UNIT)})
        GetDlgItem(id)->setVisible(periodic);
    m_continuous->setVisible(delta || periodic);
    if (delta) {
        // Taken from the stored entry, not from the edit field. Switching from Delta to Periodic
        // and back therefore brings the stored delta back, as long as no save came in between.
        ShowDelta();
    } else {
        // The edit is hidden now but SaveCurrentTrend still reads it, so an old delta must not be
        // left standing in it.
        m_delta->setText(QStringLiteral("0"));
        ShowDeltaUnit(95, {}, kDefaultDecimals);
    }
}

QString CHmrTrends::PointTextOnView() const
{
    return m_remoteCheck->isChecked() ? m_remoteField->text() : m_point->currentText();
}

float CHmrTrends::DeltaShown() const
{
    // Text that is not a number reads as 0, because toFloat returns 0 when it fails.
    return m_delta->text().toFloat();
}

// Callers without a usable point unit pass 95, an empty name and the default decimals. Unit text
// and precision are changed together so that the edit field never keeps the decimals of another
// unit.
void CHmrTrends::ShowDeltaUnit(int displayUnit, const QString& unitName, int decimals)
{
    Control<QLabel>(IDC_DELTA_UNIT)->setText(GetDeltaUnitText(displayUnit, unitName));
    m_delta->SetPrecision(decimals);
}

// The trend's delta (native) in the display unit of the point on view.
void CHmrTrends::ShowDelta()
{
    const TrendEntry& e = m_trends[m_shown];
    float delta = e.delta;
    // With no type stored and none chosen there is no conversion, and the stored number is shown
    // as it is.
    if (e.type == trendtype::Unconfigured && TypeOfRadios() == trendtype::Unconfigured) {
        m_delta->setText(QString::number(double(delta)));
        ShowDeltaUnit(95, {}, kDefaultDecimals);
        return;
    }
    const bool remote = m_remoteCheck->isChecked();
    const CHmrPointUnit unit(remote ? 1 : 0, PointTextOnView(), 3, QLatin1String(kTrendKeyword));
    QString name;
    // A unit that differs from the point's native one is not yet a reason to drop the delta. If
    // the entry holds unit 10 and the point's native unit is 12, the delta is kept when the
    // default native unit of 10 is 12 as well, and becomes 0 when it is, say, 14.
    if (unit.IsValid() && !remote && e.point.unit != 95 && e.point.unit != unit.GetNativeUnit()) {
        // A unit of another measure than the point's: the delta cannot be carried over.
        QString nativeName;
        int native = 95;
        if (CEngineeringUnit().GetDefaultNativeUnit(e.point.unit, nativeName, native) && native != 95 &&
            native != unit.GetNativeUnit())
            delta = 0;
    }
    // The conversion works in place on delta and fills in the name, so the text of the edit field
    // is set after it.
    if (unit.ConvertAndRound(delta, name, 0))
        ShowDeltaUnit(unit.GetDisplayUnit(), name, unit.Decimals());
    else
        ShowDeltaUnit(95, {}, kDefaultDecimals);
    m_delta->setText(QString::number(double(delta)));
}

void CHmrTrends::ShowStartStopTimes()
{
    const TrendEntry& e = m_trends[m_shown];
    // The old state is put back at the end, because this runs both inside ShowTrend, where m_busy
    // is already set, and from the memory button, where it is not.
    const bool busy = m_busy;
    m_busy = true;
    // A trend not started yet offers now; nothing is stored until it is taken.
    SetGridRow(kStartRow, e.start != 0 ? e.start : TrendTimeNow());
    // A stored stop of 0 means the trend has no stop, so the box is checked even if the flag is
    // not set.
    m_continuous->setChecked(e.stop == 0 || e.continuous);
    // Called directly because OnCommand does not pass the box's change on while m_busy is set. It
    // also puts the present time into the stop row, so the stored stop has to be written after it.
    OnContinuous();
    if (!m_continuous->isChecked())
        SetGridRow(kStopRow, e.stop);
    m_busy = busy;
}

void CHmrTrends::SetGridRow(int row, std::uint32_t time)
{
    m_grid->SetRow(row);
    m_grid->SetCol(kDateCol);
    m_grid->SetText(TrendDateText(time));
    m_grid->SetCol(kTimeCol);
    m_grid->SetText(TrendClockText(time));
    m_grid->Refresh();
}

void CHmrTrends::LockStopRow(bool locked)
{
    m_grid->SetRow(kStopRow);
    for (int col : {kDateCol, kTimeCol}) {
        m_grid->SetCol(col);
        m_grid->SetLock(locked);
    }
}

// Sets the stop row and the sample fields to match the Continuous box. Checking it empties and
// locks the stop cells; unchecking it unlocks them and offers the present time as a first value to
// edit.
void CHmrTrends::OnContinuous()
{
    const bool continuous = m_continuous->isChecked();
    const bool samples = TypeOfRadios() == trendtype::Delta || (continuous && TypeOfRadios() == trendtype::Periodic);
    for (int id : {int(IDC_SAMPLES), int(IDC_SAMPLES_SPIN), int(IDC_SAMPLES_LABEL)})
        GetDlgItem(id)->setVisible(samples);
    const bool busy = m_busy;
    m_busy = true;
    if (continuous) {
        // No stop: the stop cells read empty, so the stop is taken as 0.
        m_grid->SetBlockMode(true);
        m_grid->SetCol(kDateCol);
        m_grid->SetCol2(kTimeCol);
        m_grid->SetRow(kStopRow);
        m_grid->SetRow2(kStopRow);
        m_grid->ClearText();
        m_grid->SetBlockMode(false);
        LockStopRow(true);
    } else {
        LockStopRow(false);
        SetGridRow(kStopRow, TrendTimeNow());
    }
    m_busy = busy;
}

int CHmrTrends::TypeOfRadios() const
{
    if (Control<QRadioButton>(IDC_PERIODIC)->isChecked())
        return trendtype::Periodic;
    if (Control<QRadioButton>(IDC_DELTA)->isChecked())
        return trendtype::Delta;
    return trendtype::Unconfigured;
}

// Returns false when a typed number is refused; the callers then stay on the trend without saving
// it.
bool CHmrTrends::HoldsTypedNumbers()
{
    // QLineEdit counts as modified after the user edits it, and setText clears that mark. A rate
    // that was merely loaded from the entry is therefore not checked.
    if (!m_rate->isHidden() && m_rate->isModified()) {
        if (!m_rateSpin->HoldsNumberOrTell())
            return false;
        // The device keeps the interval in tens of seconds, 16 bits of them.
        const int most = IntervalSeconds(1, m_rateUnit->currentText()).value_or(1);
        // The ceiling is 65535 * 10 = 655350 s, divided by the seconds in one unit and capped by
        // the spin range. Minutes allow 655350 / 60 = 10922 and hours 182, while for seconds the
        // cap of 32767 applies.
        const int highest = std::min(int(std::numeric_limits<std::uint16_t>::max()) * 10 / most, m_rateSpin->Upper());
        if (!pluginkit::HoldWholeNumbers({m_rate}, m_rateSpin->Lower(), highest))
            return false;
    }
    return m_samples->isHidden() || m_samplesSpin->HoldsNumberOrTell();
}

void CHmrTrends::ValidateSampleRate()
{
    const int seconds = IntervalSeconds(m_rate->text().toInt(), m_rateUnit->currentText()).value_or(m_rate->text().toInt());
    // The type about to be stored counts, not only the one read: a trend just made periodic is checked too.
    const bool periodic = m_trends[m_shown].type == trendtype::Periodic || TypeOfRadios() == trendtype::Periodic;
    // The comparison is made in seconds, so 9 seconds is too low while 1 minute counts as 60 and
    // passes.
    if (seconds < 10 && periodic) {
        platform::MessageBox(LoadString(IDS_TREND_RATE_TOO_LOW), platform::MB_OK);
        m_rate->setText(QStringLiteral("10"));
    }
}

void CHmrTrends::ReadStartStopTimes()
{
    TrendEntry& e = m_trends[m_shown];
    const auto cell = [this](int row, int col) {
        m_grid->SetRow(row);
        m_grid->SetCol(col);
        return m_grid->Text();
    };
    e.start = GridTrendTime(cell(kStartRow, kDateCol), cell(kStartRow, kTimeCol));
    // A continuous trend stores a stop of 0, the value ShowStartStopTimes reads as no stop.
    e.stop = m_continuous->isChecked() ? 0 : GridTrendTime(cell(kStopRow, kDateCol), cell(kStopRow, kTimeCol));
    // The message does not hold up the save: with a start of 2000 and a stop of 1000 both stay in
    // the entry. If the memory computation then changes them, UpdateCurrentTrendMemory shows the
    // new times.
    if (std::int32_t(e.stop) < std::int32_t(e.start) && TypeOfRadios() != trendtype::Unconfigured &&
        !m_continuous->isChecked())
        platform::MessageBox(LoadString(IDS_TREND_INVALID_DATES), platform::MB_OK | platform::MB_ICONWARNING);
}

// Stores what the controls show without checking it, so a caller that wants the values checked has
// to do so first. The entry changes here, while the configuration image changes only in StorePage.
void CHmrTrends::SaveCurrentTrend()
{
    TrendEntry& e = m_trends[m_shown];
    e.localText = m_point->currentIndex() < 0 ? kUnconfiguredPoint : m_point->currentText();
    e.maxSamples = std::uint16_t(m_samples->text().toInt());
    float delta = DeltaShown();
    const CHmrPointUnit unit(m_remoteCheck->isChecked() ? 1 : 0, PointTextOnView(), 3, QLatin1String(kTrendKeyword));
    // Turns the number from the display unit of the point on view back into the native unit, the
    // reverse of what ShowDelta does. The point text must still be the one the delta was shown
    // for.
    unit.ConvertValue(delta, 0);
    e.delta = delta;
    // When the number and unit give no storable rate, the entry keeps the rate it had. Rates are
    // kept in tens of seconds, so 2 minutes are 120 s and are stored as 12.
    if (const std::optional<std::uint16_t> rate = StoredSampleRate(m_rate->text().toInt(), m_rateUnit->currentText()))
        e.sampleRate = *rate;
    e.continuous = m_continuous->isChecked();
    ReadStartStopTimes();
    e.type = std::uint8_t(TypeOfRadios());
    e.remote = m_remoteCheck->isChecked();
    if (e.remote)
        e.remoteText = m_remoteField->text();
    else
        StoreLocalPoint();
}

// Subnet and node are held twice, in the point record and in the entry's header fields; both are
// set together here so that they agree.
void CHmrTrends::StoreLocalPoint()
{
    TrendEntry& e = m_trends[m_shown];
    LogPointRecord record;
    m_point->GetSelectedPointRecord(record);
    e.point = record;
    e.headerSubnet = record.subnet;
    e.headerNode = record.node;
}

bool CHmrTrends::IsInvalidTypeOnView() const
{
    // Concerns local points alone: a real point is selected but no trend type goes with it. A
    // remote trend is never reported here, whatever its type.
    return !m_remoteCheck->isChecked() && m_point->currentIndex() >= 0 &&
           m_point->currentText().compare(kUnconfiguredPoint, Qt::CaseInsensitive) != 0 &&
           TypeOfRadios() == trendtype::Unconfigured;
}

void CHmrTrends::OnEntrySelected()
{
    const int chosen = m_names->currentIndex();
    if (chosen < 0 || chosen >= models::vn36a::kTrends)
        return;
    m_busy = true;
    // The list already stands on the new trend, while the controls still belong to the old one.
    // When a check fails, the list is put back to this number and nothing is saved.
    const int leaving = m_shown;
    if (!HoldsTypedNumbers()) {
        m_names->ReselectEntry(leaving);
        m_busy = false;
        return;
    }
    ValidateSampleRate();
    if (IsInvalidTypeOnView()) {
        platform::MessageBox(QStringLiteral("Trend type of the currently selected trend is invalid. Select a valid "
                                            "trend type"),
                             platform::MB_OK);
        m_names->ReselectEntry(leaving);
        m_busy = false;
        return;
    }
    // Saving must come before ShowTrend, which moves m_shown on and overwrites the controls. The
    // memory is worked out once for the trend being left and once for the one now shown.
    SaveCurrentTrend();
    UpdateCurrentTrendMemory();
    ShowTrend(chosen);
    UpdateCurrentTrendMemory();
    m_busy = false;
}

void CHmrTrends::OnTrendPointChanged()
{
    // A delta entered for the former point has no meaning in the unit of the new one, so it starts
    // again at 0.
    m_delta->setText(QStringLiteral("0"));
    const CHmrPointUnit unit(0, m_point->currentText(), 3, QLatin1String(kTrendKeyword));
    QString name;
    if (unit.IsValid() && unit.GetUnitName(name))
        ShowDeltaUnit(unit.GetDisplayUnit(), name, unit.Decimals());
    else
        ShowDeltaUnit(95, {}, kDefaultDecimals);
    if (!m_busy)
        SetModified(true);
}

void CHmrTrends::OnRateUnitChanged()
{
    // The number stays when the unit becomes minutes or hours. In seconds it could fall below the
    // minimum, as when 2 minutes turn into 2 seconds, so it restarts at 10.
    if (m_rateUnit->currentText() == QLatin1String(kSecondsUnit))
        m_rate->setText(QStringLiteral("10"));
    m_rateSpin->SetAccel({{0, m_rateUnit->currentText() == QLatin1String(kSecondsUnit) ? 10 : 1}});
}

void CHmrTrends::OnRemoteCheck()
{
    TrendEntry& e = m_trends[m_shown];
    const bool remote = m_remoteCheck->isChecked();
    // The delta goes into the native unit of the point it was shown for.
    const QString previous = remote ? m_point->currentText() : m_remoteField->text();
    // The box already shows its new state, so the point the delta belongs to is in the other
    // control and the remote flag is passed inverted.
    const CHmrPointUnit before(remote ? 0 : 1, previous, 3, QLatin1String(kTrendKeyword));
    float delta = DeltaShown();
    before.ConvertValue(delta, 0);
    const int noted = before.IsValid() ? before.GetNativeUnit() : 95;
    e.remote = remote;
    ShowPoint(remote);
    if (remote) {
        m_remoteField->setText(e.remoteChosen ? e.remoteText : QString());
        const CHmrPointUnit unit(1, m_remoteField->text(), 3, QLatin1String(kTrendKeyword));
        QString name;
        if (unit.IsValid()) {
            // The delta is carried over only if both points have the same native unit; otherwise
            // its number would be read as another measure.
            if (unit.GetNativeUnit() != noted)
                delta = 0;
            unit.ConvertAndRound(delta, name, 0);
            ShowDeltaUnit(unit.GetDisplayUnit(), name, unit.Decimals());
        } else {
            ShowDeltaUnit(95, {}, kDefaultDecimals);
        }
        m_delta->setText(QString::number(double(delta)));
    } else {
        pluginkit::CWaitCursor wait;
        // Relies on e.remote having been cleared above; with it still set the combo would be
        // loaded with an empty record instead of the stored point.
        LoadLocalPointCombo();
        // Going back to a local point always starts with a delta of 0, unlike the way to a remote
        // point, where it may be carried over.
        float zero = 0;
        const CHmrPointUnit unit(0, m_point->currentText(), 3, QLatin1String(kTrendKeyword));
        QString name;
        if (unit.ConvertAndRound(zero, name, 0))
            ShowDeltaUnit(unit.GetDisplayUnit(), name, unit.Decimals());
        else
            ShowDeltaUnit(95, {}, kDefaultDecimals);
        m_delta->setText(QString::number(double(zero)));
    }
}

void CHmrTrends::OnRemotePointButton()
{
    TrendEntry& e = m_trends[m_shown];
    CHmrRemotePointDlg dialog(Window(), QLatin1String(kTrendKeyword), m_remoteField->text());
    // Unless the dialog returns 1, the entry and the controls stay as they were.
    if (dialog.DoModal() != 1)
        return;
    const QString old = m_remoteField->text();
    const CHmrPointUnit before(1, old, 3, QLatin1String(kTrendKeyword));
    // With no former remote point the unit noted is 95, and the delta on view is not converted.
    const int noted = !old.isEmpty() && before.IsValid() ? before.GetNativeUnit() : 95;
    float delta = DeltaShown();
    if (!old.isEmpty())
        before.ConvertValue(delta, 0);
    m_remoteField->setText(dialog.m_strSelection);
    e.remoteText = dialog.m_strSelection;
    e.remoteChosen = e.remote = true;
    ShowPoint(true);
    const CHmrPointUnit unit(1, e.remoteText, 3, QLatin1String(kTrendKeyword));
    if (unit.IsValid()) {
        if (unit.GetNativeUnit() != noted)
            delta = 0;
        e.point.unit = std::uint8_t(unit.GetNativeUnit());
        QString name;
        unit.ConvertAndRound(delta, name, 0);
        ShowDeltaUnit(unit.GetDisplayUnit(), name, unit.Decimals());
    }
    m_delta->setText(QString::number(double(delta)));
    SetModified(true);
}

// Pressing the button also saves the controls into the entry, because the memory is computed from
// the entry and not from the controls.
void CHmrTrends::OnMemoryButton()
{
    ValidateSampleRate();
    SaveCurrentTrend();
    UpdateCurrentTrendMemory();
}

void CHmrTrends::UpdateCurrentTrendMemory()
{
    // ComputeTrendMemory may change the start and stop in the entry, so both are noted beforehand
    // and compared afterwards.
    const std::uint32_t start = m_trends[m_shown].start, stop = m_trends[m_shown].stop;
    const int size = m_trends.ComputeTrendMemory(m_shown);
    if (m_trends[m_shown].start != start || m_trends[m_shown].stop != stop)
        ShowStartStopTimes(); // set to now: stop before start
    // If the trend does not fit, the size and the totals on view stay at their last accepted
    // values; the name is brought up to date either way.
    if (m_trends.CheckMemoryBudget(size, m_shown)) {
        Control<QLineEdit>(IDC_CURRENT_MEMORY)->setText(QString::number(size));
        ShowMemoryTotals();
    }
    ShowCurrentTrendName();
}

void CHmrTrends::ShowMemoryTotals()
{
    Control<QLabel>(IDC_USED)->setText(m_trends.UsedText());
    Control<QLabel>(IDC_LEFT)->setText(m_trends.LeftText());
}

void CHmrTrends::ShowCurrentTrendName()
{
    // The name is taken by m_shown and not by the current index, since during a change of trend
    // the list is already on the new one.
    Control<QLineEdit>(IDC_CURRENT_NAME)->setText(m_names->itemText(m_shown));
}

bool CHmrTrends::IsChange(int id, int code) const
{
    // Choosing another trend is not an edit. The Remote button is left out because its dialog may
    // be cancelled; OnRemotePointButton marks the page itself once a point was accepted.
    if (m_busy || id == IDC_NAME || id == IDC_REMOTE)
        return false;
    return code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE;
}

bool CHmrTrends::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (m_busy || !m_names)
        return handled;
    if (code == pluginkit::BN_CLICKED) {
        switch (id) {
        case IDC_UNCONFIGURED: OnTypeChosen(trendtype::Unconfigured); break;
        case IDC_PERIODIC: OnTypeChosen(trendtype::Periodic); break;
        case IDC_DELTA: OnTypeChosen(trendtype::Delta); break;
        case IDC_CONTINUOUS: OnContinuous(); break;
        case IDC_REMOTE_CHECK: OnRemoteCheck(); break;
        case IDC_REMOTE: OnRemotePointButton(); break;
        case IDC_MEMORY: OnMemoryButton(); break;
        default: break;
        }
    } else if (code == pluginkit::SEL_CHANGE && id == IDC_RATE_UNIT) {
        OnRateUnitChanged();
    } else if (code == pluginkit::SEL_CHANGE && id == IDC_POINT && m_names->currentIndex() < 0) {
        platform::MessageBox(LoadString(IDS_TREND_SELECT_FIRST), platform::MB_OK);
    }
    return handled;
}

void CHmrTrends::LeavePage()
{
    if (!m_names)
        return;
    // A result of 0 means the edited name was not taken; the page is marked invalid and nothing
    // below runs.
    if (m_names->ApplyEditedName() == 0) {
        SetPageValid(false);
        return;
    }
    // The checks and the save below may write into controls and so mark the page as modified. The
    // state is noted here and put back on the later ways out.
    const bool applyEnabled = ApplyEnabled();
    if (IsInvalidTypeOnView()) {
        platform::MessageBox(QStringLiteral("Trend type of the currently selected trend is invalid. Select a valid "
                                            "trend type"),
                             platform::MB_OK);
        m_names->ReselectEntry(m_shown);
        SetModified(applyEnabled);
        SetPageValid(false);
        return;
    }
    if (!HoldsTypedNumbers()) {
        SetModified(applyEnabled);
        SetPageValid(false);
        return;
    }
    // Checked here too: leaving or accepting never stores a periodic trend with rate 0.
    ValidateSampleRate();
    SaveCurrentTrend();
    const int size = m_trends.ComputeTrendMemory(m_shown);
    // The entry has already been saved at this point. A trend that exceeds the budget keeps its
    // new values, but the page is marked invalid.
    const bool fits = m_trends.CheckMemoryBudget(size, m_shown);
    ShowCurrentTrendName();
    if (fits) {
        Control<QLineEdit>(IDC_CURRENT_MEMORY)->setText(QString::number(size));
        ShowMemoryTotals();
    }
    SetModified(applyEnabled);
    if (!fits)
        SetPageValid(false);
}

bool CHmrTrends::StorePage()
{
    // A page that was never built has nothing of its own to store, which counts as success.
    if (!m_names)
        return true;
    if (!m_trends.WriteTrendConfig(Image(QLatin1String(kTrendConfigFV))))
        return false;
    // Names are reset only after the configuration has been written. The list is refilled and the
    // names are written out only if this changed at least one of them.
    if (m_trends.ResetUnusedTrendNames()) {
        m_names->RefillList();
        WriteTrendNames(Context());
    }
    return true;
}

} // namespace vn36a
