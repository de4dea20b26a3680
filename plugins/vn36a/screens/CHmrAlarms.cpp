/*
 * Builds and runs the page where one alarm at a time is edited, chosen by a kind radio and then by
 * a loop or name list. m_kind and m_current say which entry of m_alarms the controls stand for.
 * Moving to another entry goes through PullControls, which checks the typed text, then a save of
 * the old entry, then a show of the new one; a refusal puts the old choice back. Shown values are
 * converted to display units and converted back on saving. While m_bQuiet is set, filling controls
 * does not count as a user edit. StorePage writes the entries out.
 */
#include "CHmrAlarms.h"

#include "CHmrContext.h"
#include "CHmrPointUnit.h"
#include "CHmrRemotePointDlg.h"
#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "HmrPageUtilities.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PointUnits.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vn36a {

namespace {

constexpr int kAnalogPointKind = 3;
constexpr const char* kDuplicateName = "Duplicate object name, Setting back to old name !";
constexpr const char* kDelayRange = "Please enter an integer between 0 and 65535.";
constexpr const char* kValueRange = "Please enter a number between -2.0e32 and 2.0e32.";

template <class T> T* Add(T* widget, int id)
{
    return pluginkit::Named(widget, id);
}

} // namespace

// --- The alarm name box

CAlarmNameCombo::CAlarmNameCombo(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    // Pressing Enter adds no item, so a position in this list stays equal to the alarm's slot
    // index. FillNames, ApplyRename and OnNameSelected all rely on that.
    setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(lineEdit());
}

void CAlarmNameCombo::showPopup()
{
    // Emitted before the list opens, and the connected ApplyRename runs at once, so the popup
    // already shows the new name or the restored old one.
    emit DroppingDown();
    CComboBox::showPopup();
}

void CAlarmNameCombo::focusOutEvent(QFocusEvent* event)
{
    CComboBox::focusOutEvent(event);
    emit FocusLost();
}

// --- The page

CHmrAlarms::CHmrAlarms(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Alarms) {}

CHmrAlarms::~CHmrAlarms() = default;

// Replaces the whole CAlarmApplication, so edits held in an earlier one are dropped and references
// from Alarms() or Entry() no longer hold. The loop units are filled only when the context has
// none. This must have run before OnInitDialog, which shows loop 0 from m_alarms.
void CHmrAlarms::ReadImages()
{
    if (Context().m_units.m_LoopUnits.GetSize() == 0)
        FillControlLoopUnits(Context());
    m_alarms = std::make_unique<CAlarmApplication>(Context());
    m_alarms->ReadAlarmFields(Images());
}

void CHmrAlarms::BuildControls()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* kinds = new QGroupBox(QStringLiteral("Alarm Type"), page);
    auto* kindColumn = new QVBoxLayout(kinds);
    // The order fixes the positions in m_kinds: 0 DDC, 1 analog, 2 digital. It differs from the
    // Kind values (Ddc 1, Digital 2, Analog 3), so a Kind must not be used as an index into
    // m_kinds.
    const std::array<std::pair<int, const char*>, 5> radios{{{IDC_DDC, "DDC Program Alarm"},
                                                             {IDC_ANALOG, "Analog Alarm"},
                                                             {IDC_DIGITAL, "Digital Alarm"},
                                                             {IDC_GENERAL, "General Alarm"},
                                                             {IDC_MAPPING, "Alarm Mapping"}}};
    auto* group = new QButtonGroup(page);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        m_kinds[i] = Add(new QRadioButton(QLatin1String(radios[i].second), kinds), radios[i].first);
        group->addButton(m_kinds[i]);
        kindColumn->addWidget(m_kinds[i]);
    }
    kindColumn->addStretch();
    layout->addWidget(kinds, 0, 0, 3, 1);

    auto* select = new QGridLayout;
    m_selectLabel = Add(new QLabel(QStringLiteral("DDC Program Loops"), page), IDC_SELECT_LABEL);
    select->addWidget(m_selectLabel, 0, 0);
    // The loop list and the name box share one grid cell, as do the point list and the remote text
    // below. ShowKindControls, ShowSourcePoint and OnRemoteChecked keep one of each pair visible.
    m_loop = Add(new pluginkit::CComboBox(page), IDC_LOOP);
    m_name = Add(new CAlarmNameCombo(page), IDC_NAME);
    m_name->hide();
    select->addWidget(m_loop, 0, 1, 1, 3);
    select->addWidget(m_name, 0, 1, 1, 3);
    m_selectedLabel = Add(new QLabel(QStringLiteral("Selected Analog Value"), page), IDC_SELECTED_LABEL);
    select->addWidget(m_selectedLabel, 1, 0);
    m_point = Add(new CHmrLogPointCombo(page), IDC_POINT);
    m_remoteText = Add(new QLineEdit(page), IDC_REMOTE_TEXT);
    m_remoteText->setReadOnly(true);
    m_remoteText->hide();
    select->addWidget(m_point, 1, 1);
    select->addWidget(m_remoteText, 1, 1);
    m_remoteCheck = Add(new QCheckBox(page), IDC_REMOTE_CHECK);
    m_remoteCheck->setToolTip(QString());
    select->addWidget(m_remoteCheck, 1, 2);
    m_remote = Add(new QPushButton(QStringLiteral("Remote"), page), IDC_REMOTE);
    m_remote->setAutoDefault(false);
    select->addWidget(m_remote, 1, 3);
    select->setColumnStretch(1, 1);
    layout->addLayout(select, 0, 1, 1, 2);

    auto* delays = Add(new QGroupBox(QStringLiteral("Delay"), page), IDC_DELAY_GROUP);
    auto* delayGrid = new QGridLayout(delays);
    const auto delayRow = [&](int row, int labelId, const char* text, int editId) {
        auto* label = Add(new QLabel(QLatin1String(text), delays), labelId);
        delayGrid->addWidget(label, row, 0);
        auto* edit = Add(new QLineEdit(delays), editId);
        label->setBuddy(edit);
        pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(5));
        edit->setMinimumWidth(70);
        edit->setMaximumWidth(90);
        delayGrid->addWidget(edit, row, 1);
        delayGrid->addWidget(new QLabel(QStringLiteral("Sec."), delays), row, 2);
        return edit;
    };
    m_pre = delayRow(0, IDC_PRE_LABEL, "Pre Alarm", IDC_PRE);
    m_post = delayRow(1, IDC_POST_LABEL, "Post Alarm", IDC_POST);
    layout->addWidget(delays, 1, 1);

    auto* deltaRow = new QHBoxLayout;
    auto* deltaLabel = Add(new QLabel(QStringLiteral("Setpoint Alarm Delta"), page), IDC_DELTA_LABEL);
    m_deltaLabel = deltaLabel;
    deltaRow->addWidget(m_deltaLabel);
    m_delta = Add(new pluginkit::CNumericEdit(2, page), IDC_DELTA);
    deltaLabel->setBuddy(m_delta);
    m_delta->setMaximumWidth(100);
    deltaRow->addWidget(m_delta);
    m_deltaUnit = Add(new QLabel(page), IDC_DELTA_UNIT);
    m_deltaUnit->setMinimumWidth(60);
    deltaRow->addWidget(m_deltaUnit);
    deltaRow->addStretch();
    layout->addLayout(deltaRow, 2, 1, 1, 2);

    auto* limits = Add(new QGroupBox(QStringLiteral("Limits"), page), IDC_LIMITS_GROUP);
    m_limitsGroup = limits;
    auto* limitGrid = new QGridLayout(limits);
    // The row order becomes the index into m_limits and m_limitUnits. TypedLimits, SetLimitTexts
    // and SaveSourcePoint pair those indexes with high, high warning, low warning and low, so
    // reordering rows here alone would store limits in the wrong fields.
    const std::array<std::tuple<int, const char*, int, int>, 4> limitRows{{
        {IDC_HIGH_LABEL, "High Limit", IDC_HIGH, IDC_HIGH_UNIT},
        {IDC_HIGH_WARNING_LABEL, "High Warning", IDC_HIGH_WARNING, IDC_HIGH_WARNING_UNIT},
        {IDC_LOW_WARNING_LABEL, "Low Warning", IDC_LOW_WARNING, IDC_LOW_WARNING_UNIT},
        {IDC_LOW_LABEL, "Low Limit", IDC_LOW, IDC_LOW_UNIT},
    }};
    for (std::size_t i = 0; i < limitRows.size(); ++i) {
        const auto& [labelId, text, editId, unitId] = limitRows[i];
        auto* label = Add(new QLabel(QLatin1String(text), limits), labelId);
        limitGrid->addWidget(label, int(i), 0);
        m_limits[i] = Add(new pluginkit::CNumericEdit(2, limits), editId);
        label->setBuddy(m_limits[i]);
        m_limits[i]->setMinimumWidth(90);
        limitGrid->addWidget(m_limits[i], int(i), 1);
        m_limitUnits[i] = Add(new QLabel(limits), unitId);
        m_limitUnits[i]->setMinimumWidth(40);
        limitGrid->addWidget(m_limitUnits[i], int(i), 2);
    }
    layout->addWidget(limits, 1, 2);

    auto* priority = Add(new QGroupBox(QStringLiteral("Priority"), page), IDC_PRIORITY_GROUP);
    m_priorityGroup = priority;
    auto* priorityGrid = new QGridLayout(priority);
    priorityGrid->addWidget(Add(new QLabel(QStringLiteral("Routing Priority"), priority), IDC_ROUTING_LABEL), 0, 0);
    m_routing = Add(new pluginkit::CComboBox(priority), IDC_ROUTING);
    m_routing->addItems(RoutingTexts());
    priorityGrid->addWidget(m_routing, 0, 1, 1, 3);
    auto* priorityLabel = Add(new QLabel(QStringLiteral("AlarmPriority"), priority), IDC_PRIORITY_LABEL);
    priorityGrid->addWidget(priorityLabel, 1, 0);
    m_priority = Add(new QLineEdit(priority), IDC_PRIORITY);
    priorityLabel->setBuddy(m_priority);
    m_priority->setMaximumWidth(50);
    priorityGrid->addWidget(m_priority, 1, 1);
    m_prioritySpin = Add(new pluginkit::CSpinButtonCtrl(priority), IDC_PRIORITY_SPIN);
    priorityGrid->addWidget(m_prioritySpin, 1, 2);
    m_suppress = Add(new QCheckBox(QStringLiteral("Suppress Alarm"), priority), IDC_SUPPRESS);
    priorityGrid->addWidget(m_suppress, 1, 3);
    layout->addWidget(priority, 3, 0, 1, 2);

    auto* trigger = Add(new QGroupBox(QStringLiteral("Trigger Value"), page), IDC_TRIGGER);
    m_trigger = trigger;
    auto* triggerRow = new QHBoxLayout(trigger);
    m_false = Add(new QRadioButton(QStringLiteral("False"), trigger), IDC_FALSE);
    m_true = Add(new QRadioButton(QStringLiteral("True"), trigger), IDC_TRUE);
    triggerRow->addWidget(m_false);
    triggerRow->addWidget(m_true);
    layout->addWidget(trigger, 3, 2);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 2);

    m_prioritySpin->SetBuddy(m_priority);
    m_prioritySpin->SetRange(0, kMaxAlarmPriority);
    m_prioritySpin->TakeTyping();
    for (pluginkit::CNumericEdit* edit : m_limits)
        edit->SetRange(float(-kAlarmValueBound), float(kAlarmValueBound));
    m_delta->SetRange(float(-kAlarmValueBound), float(kAlarmValueBound));

    // clicked and activated fire for the user's action, not for setChecked or setCurrentIndex. The
    // handlers can therefore put a radio or list position back after a refusal without calling
    // themselves again.
    connect(m_kinds[0], &QRadioButton::clicked, this, [this] { OnChooseKind(Ddc); });
    connect(m_kinds[1], &QRadioButton::clicked, this, [this] { OnChooseKind(Analog); });
    connect(m_kinds[2], &QRadioButton::clicked, this, [this] { OnChooseKind(Digital); });
    connect(m_kinds[3], &QRadioButton::clicked, this, &CHmrAlarms::OnGeneralAlarm);
    connect(m_kinds[4], &QRadioButton::clicked, this, &CHmrAlarms::OnAlarmMapping);
    connect(m_name, &QComboBox::activated, this, &CHmrAlarms::OnNameSelected);
    connect(m_name->lineEdit(), &QLineEdit::textEdited, this, &CHmrAlarms::OnNameEdited);
    connect(m_name, &CAlarmNameCombo::DroppingDown, this, [this] { ApplyRename(true); });
    connect(m_name, &CAlarmNameCombo::FocusLost, this, [this] { ApplyRename(); });
    connect(m_loop, &QComboBox::activated, this, &CHmrAlarms::OnLoopSelected);
    connect(m_remoteCheck, &QCheckBox::clicked, this, &CHmrAlarms::OnRemoteChecked);
    connect(m_remote, &QPushButton::clicked, this, &CHmrAlarms::OnRemote);
    // textChanged also fires for setText, which is how this read-only field gets its text, so the
    // tip follows both a newly shown entry and a choice made in the remote dialog.
    connect(m_remoteText, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_remoteText->setToolTip(text.left(kTipLength)); });
}

bool CHmrAlarms::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    const bool result = CHmrPage::OnInitDialog();
    // Held until the first entry is shown, so that IsChange ignores the filling of lists and
    // edits. SetModified(false) afterwards leaves the page unmodified at the start.
    m_bQuiet = true;
    m_lastAnalog = Context().m_names.m_strAnalogAlarmName[0];
    m_lastDigital = Context().m_names.m_strDigitalAlarmName[0];
    m_lastDdc = Context().m_names.ShownLoopNames()[0];
    for (const QString& name : Context().m_names.ShownLoopNames())
        m_loop->addItem(name);
    m_kind = Ddc;
    m_kinds[0]->setChecked(true);
    ShowKindControls();
    m_loop->setCurrentIndex(0);
    ShowDdc(0);
    m_bQuiet = false;
    SetModified(false);
    // The flag keeps the message to one showing for the life of this page object, even if the
    // dialog is initialised again.
    if (const QString message = m_alarms->UnresolvedMessage(); !message.isEmpty() && !m_bUnresolvedTold) {
        m_bUnresolvedTold = true;
        platform::MessageBox(message);
    }
    return result;
}

bool CHmrAlarms::IsChange(int id, int code) const
{
    // These controls are not edits in themselves. A typed name marks the page through
    // OnNameEdited, and the Remote button does so in OnRemote once its dialog is accepted;
    // cancelling that dialog leaves the page as it was.
    if (m_bQuiet || id == IDC_REMOTE || id == IDC_GENERAL || id == IDC_MAPPING || id == IDC_NAME || id == IDC_LOOP)
        return false;
    return CHmrPage::IsChange(id, code);
}

// Valid for the analog and digital kinds only: with Ddc it would return a digital entry. Callers
// test m_kind first and use m_ddc for loops. The index is not checked and must be a slot number.
PointAlarm& CHmrAlarms::Entry(int index)
{
    return m_kind == Analog ? m_alarms->m_analog[std::size_t(index)] : m_alarms->m_digital[std::size_t(index)];
}

// Returns the context's own array, not a copy, so an assignment through it renames the alarm in
// the context straight away, before the page is stored. As with Entry, Ddc would fall through to
// the digital names.
std::array<QString, kAlarmSlots>& CHmrAlarms::Names()
{
    return m_kind == Analog ? Context().m_names.m_strAnalogAlarmName : Context().m_names.m_strDigitalAlarmName;
}

// The last shown entry of each kind is remembered by its text, which FillNames and OnChooseKind
// look up again when the kind comes back. A rename must update it too, or the lookup would miss
// and fall back to the first entry.
QString& CHmrAlarms::LastName()
{
    return m_kind == Analog ? m_lastAnalog : m_kind == Digital ? m_lastDigital : m_lastDdc;
}

// m_current is indexed directly by the Kind value, so its four places serve kinds 1 to 3 and place
// 0 stays unused. Each kind keeps its own position while another is shown.
int CHmrAlarms::Current() const
{
    return m_current[std::size_t(m_kind)];
}

// For analog and digital this leaves the choice between the point list and the remote text open;
// ShowSourcePoint settles it from the entry. A call for those kinds must therefore be followed by
// ShowPointEntry.
void CHmrAlarms::ShowKindControls()
{
    const bool ddc = m_kind == Ddc, analog = m_kind == Analog;
    m_loop->setVisible(ddc);
    m_name->setVisible(!ddc);
    m_limitsGroup->setVisible(analog);
    if (!analog)
        for (QLabel* unit : m_limitUnits)
            unit->clear();
    m_deltaLabel->setVisible(ddc);
    m_delta->setVisible(ddc);
    m_deltaUnit->setVisible(ddc);
    if (!ddc)
        m_deltaUnit->clear();
    m_priorityGroup->setVisible(!ddc);
    m_selectedLabel->setVisible(!ddc);
    m_selectedLabel->setText(analog ? QStringLiteral("Selected Analog Value") : QStringLiteral("Selected Digital Value"));
    m_remoteCheck->setVisible(!ddc);
    m_remote->setVisible(!ddc);
    if (ddc) {
        m_point->hide();
        m_remoteText->hide();
    }
    m_trigger->setEnabled(m_kind == Digital);
}

// --- Checks and the shown entry

bool CHmrAlarms::PullControls()
{
    bool valid = m_prioritySpin->HoldsNumberOrTell();
    for (QLineEdit* delay : {m_pre, m_post}) {
        if (!valid)
            break;
        bool ok = false;
        const int value = delay->text().toInt(&ok);
        // An empty delay is accepted and saved as 0. The upper bound matters because the save
        // casts to 16 bits: without it, 70000 would be stored as 4464 (70000 - 65536).
        if (!delay->text().isEmpty() && (!ok || value < 0 || value > kMaxAlarmDelay)) {
            pluginkit::RefuseField(delay, QLatin1String(kDelayRange));
            valid = false;
            break;
        }
    }
    const auto inRange = [](const QString& text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Empty text passes and is later saved as 0. The word Invalid passes because it stands for
        // a stored value that is no finite number. A text that parses to NaN is refused, since its
        // comparison with the bound is false.
        return text.isEmpty() || text == QLatin1String(kInvalid) || (ok && std::abs(value) <= kAlarmValueBound);
    };
    if (valid && m_kind == Analog)
        for (pluginkit::CNumericEdit* limit : m_limits)
            if (!inRange(limit->text())) {
                pluginkit::RefuseField(limit, QLatin1String(kValueRange));
                valid = false;
                break;
            }
    if (valid && m_kind == Ddc && !inRange(m_delta->text())) {
        pluginkit::RefuseField(m_delta, QLatin1String(kValueRange));
        valid = false;
    }
    SetPageValid(valid);
    return valid;
}

// Returns the numbers as shown, in the display unit, in the order of m_limits. Invalid becomes NaN
// without clearing ok, and empty becomes 0; ok turns false only for other text that does not
// parse.
std::array<double, 4> CHmrAlarms::TypedLimits(bool& ok) const
{
    std::array<double, 4> values{};
    ok = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString text = m_limits[i]->text();
        if (text == QLatin1String(kInvalid)) {
            values[i] = std::nan("");
            continue;
        }
        bool parsed = false;
        values[i] = text.isEmpty() ? 0.0 : text.toDouble(&parsed);
        ok = ok && (text.isEmpty() || parsed);
    }
    return values;
}

// Expects PullControls to have passed, which is why ok from TypedLimits is not looked at. For
// analog alarms the four limits are also checked against each other before anything is written, so
// a refusal leaves the entry untouched and the Analog radio checked.
bool CHmrAlarms::SaveShownEntry()
{
    if (m_kind == Ddc) {
        SaveDdc(Current());
        return true;
    }
    if (m_kind == Analog) {
        bool ok = false;
        const std::array<double, 4> shown = TypedLimits(ok);
        if (const char* error = AnalogLimitError(shown[0], shown[1], shown[2], shown[3])) {
            platform::MessageBox(QLatin1String(error));
            SetPageValid(false);
            m_kinds[1]->setChecked(true);
            m_kinds[1]->setFocus();
            return false;
        }
    }
    SavePointEntry(Current());
    return true;
}

// The stored delta is in the loop's native unit and is converted by unit.Shown; SaveDdc reverses
// this with Native. The precision is set before the text so that the edit already has the decimals
// the text is written with.
void CHmrAlarms::ShowDdc(int loop)
{
    const DdcAlarm& alarm = m_alarms->m_ddc[std::size_t(loop)];
    const LoopDeltaUnit unit = LoopDeltaUnitOf(Context(), loop);
    m_pre->setText(QString::number(alarm.preDelay));
    m_post->setText(QString::number(alarm.postDelay));
    m_delta->SetPrecision(unit.decimals);
    m_delta->setText(std::isfinite(alarm.delta) ? QString::number(unit.Shown(alarm.delta), 'f', unit.decimals)
                                                : QLatin1String(kInvalid));
    m_deltaUnit->setText(unit.label);
    m_current[Ddc] = loop;
}

void CHmrAlarms::SaveDdc(int loop)
{
    DdcAlarm& alarm = m_alarms->m_ddc[std::size_t(loop)];
    alarm.preDelay = std::uint16_t(m_pre->text().toUInt());
    alarm.postDelay = std::uint16_t(m_post->text().toUInt());
    // A delta still reading Invalid is skipped, so the stored value survives a save until the user
    // types a number over it. An empty delta parses as 0 and is stored as a shown value of 0.
    if (m_delta->text() != QLatin1String(kInvalid))
        alarm.delta = float(LoopDeltaUnitOf(Context(), loop).Native(m_delta->text().toDouble()));
}

void CHmrAlarms::ShowPointEntry(int index)
{
    const PointAlarm& alarm = Entry(index);
    m_routing->setCurrentIndex(RoutingIndex(alarm.routing));
    m_prioritySpin->SetPos(alarm.priority);
    m_pre->setText(QString::number(alarm.preDelay));
    m_post->setText(QString::number(alarm.postDelay));
    m_suppress->setChecked(alarm.suppress != 0);
    if (m_kind == Digital) {
        m_false->setChecked(alarm.trigger == 0);
        m_true->setChecked(alarm.trigger == 1);
    }
    m_current[std::size_t(m_kind)] = index;
    ShowSourcePoint(index);
}

// Routing is stored one above its list position, so the first text is saved as 1 and the third as
// 3. The 8-bit and 16-bit casts count on PullControls having checked the fields. The trigger is
// written for digital alarms only, so an analog entry keeps its own.
void CHmrAlarms::SavePointEntry(int index)
{
    PointAlarm& alarm = Entry(index);
    // A stored routing outside the list stays until the user picks one.
    if (RoutingIndex(alarm.routing) != m_routing->currentIndex())
        alarm.routing = std::uint8_t(m_routing->currentIndex() + 1);
    alarm.priority = std::uint8_t(m_prioritySpin->GetPos());
    alarm.preDelay = std::uint16_t(m_pre->text().toUInt());
    alarm.postDelay = std::uint16_t(m_post->text().toUInt());
    alarm.suppress = m_suppress->isChecked() ? 1 : 0;
    if (m_kind == Digital)
        alarm.trigger = m_true->isChecked() ? 1 : 0;
    SaveSourcePoint(index);
}

// Shows either the remote text or the local point list, then the limits. The check box must be set
// before ShowLimits, which reads it to decide which point the unit belongs to. The unit code stays
// kNoUnit for digital alarms, whose limits are not shown.
void CHmrAlarms::ShowSourcePoint(int index)
{
    PointAlarm& alarm = Entry(index);
    const ControllerData& self = Context().m_CurrentController;
    int unit = pointrecords::kNoUnit;
    m_point->Initialize(std::uint8_t(m_kind == Analog ? loglist::AnalogAlarm : loglist::DigitalAlarm), &alarm.point,
                        std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID));
    if (alarm.remote) {
        m_remoteText->setText(alarm.remoteText);
        m_point->hide();
        m_remoteText->show();
        m_remote->setEnabled(true);
        m_remoteCheck->setChecked(true);
        std::uint8_t native = pointrecords::kNoUnit;
        if (m_kind == Analog)
            GetPointEngineeringUnit(Context(), alarm.remoteText, kAnalogPointKind, QLatin1String(kAnalogKeyword), native);
        unit = native;
    } else {
        m_remoteText->clear();
        m_point->show();
        m_remoteText->hide();
        m_remote->setEnabled(false);
        m_remoteCheck->setChecked(false);
        if (m_kind == Analog)
            unit = m_point->GetSelectedPointUnit();
    }
    if (m_kind == Analog) {
        m_invalidShown = {!std::isfinite(alarm.high), !std::isfinite(alarm.highWarning),
                          !std::isfinite(alarm.lowWarning), !std::isfinite(alarm.low)};
        // Puts the stored native numbers into the edits first; ShowLimits then converts those
        // texts in place. The two calls belong together and in this order.
        SetLimitTexts(alarm, {alarm.high, alarm.highWarning, alarm.lowWarning, alarm.low});
        ShowLimits(unit);
    }
}

void CHmrAlarms::SetLimitTexts(const PointAlarm&, const std::array<float, 4>& shown)
{
    // Nine significant digits are enough to bring a float back unchanged, so passing the value
    // through text on its way to ShowLimits loses nothing.
    for (std::size_t i = 0; i < shown.size(); ++i)
        m_limits[i]->setText(std::isfinite(shown[i]) ? QString::number(double(shown[i]), 'g', 9)
                                                     : QLatin1String(kInvalid));
}

// Takes the edits as holding native values and overwrites them with converted, rounded ones. It
// must run once after native texts are set: if the unit doubled a value, 10 would show as 20 and a
// second call would make it 40. Fields reading Invalid are skipped, and two decimals are used when
// the unit is not valid.
void CHmrAlarms::ShowLimits(int unitCode)
{
    const CHmrPointUnit unit = m_remoteCheck->isChecked() ? CHmrPointUnit(1, QString(), unitCode)
                                                          : CHmrPointUnit(0, m_point->currentText(), unitCode);
    QString label;
    for (pluginkit::CNumericEdit* edit : m_limits) {
        if (edit->text() == QLatin1String(kInvalid))
            continue;
        float value = edit->text().toFloat();
        unit.ConvertAndRound(value, label, 1);
        m_limitDecimals = unit.IsValid() ? unit.Decimals() : 2;
        edit->SetPrecision(m_limitDecimals);
        edit->setText(QString::number(double(value), 'f', m_limitDecimals));
    }
    unit.GetUnitName(label);
    for (QLabel* text : m_limitUnits)
        text->setText(unit.IsValid() ? label : QString());
}

// A checked Remote box with no remote text is saved as a local point, so remote is never true with
// an empty text. remote and remoteText are settled first because the unit that converts the limits
// is built from them.
void CHmrAlarms::SaveSourcePoint(int index)
{
    PointAlarm& alarm = Entry(index);
    if (m_remoteCheck->isChecked() && !m_remoteText->text().isEmpty()) {
        alarm.remote = true;
        alarm.remoteText = m_remoteText->text();
    } else {
        alarm.remote = false;
        alarm.remoteText.clear();
        m_point->GetSelectedPointRecord(alarm.point);
    }
    if (m_kind != Analog)
        return;
    const CHmrPointUnit unit(alarm.remote ? 1 : 0, alarm.remote ? alarm.remoteText : m_point->currentText(),
                             kAnalogPointKind, QLatin1String(kAnalogKeyword));
    std::array<float*, 4> values{&alarm.high, &alarm.highWarning, &alarm.lowWarning, &alarm.low};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString text = m_limits[i]->text();
        if (text == QLatin1String(kInvalid))
            continue; // a stored value that is no number stays until it is edited
        float value = text.toFloat();
        // Turns the shown number back into the native unit, undoing ShowLimits. An empty field
        // counts as 0 in the display unit, which need not be a native 0.
        unit.ConvertValue(value, 1);
        *values[i] = value;
    }
}

// --- Choosing and switching

void CHmrAlarms::FillNames()
{
    // Each name is added in array order, empty ones included, so the list position is the slot
    // index. If the remembered name is gone, slot 0 is taken and remembered; if several slots
    // share it, the search settles on one by text alone.
    m_name->clear();
    for (const QString& name : Names())
        m_name->addItem(name);
    int found = m_name->FindStringExact(-1, LastName());
    if (found < 0)
        found = 0;
    m_name->setCurrentIndex(found);
    LastName() = m_name->itemText(found);
}

// Changes the kind only after the pending rename, the field checks and the save of the old entry
// have all succeeded. m_kind must still hold the old kind during those steps, because Entry, Names
// and Current depend on it. The opened flags are set before the checks, so they stay set even when
// the switch is refused.
void CHmrAlarms::OnChooseKind(int kind)
{
    pluginkit::CWaitCursor wait;
    if (kind == Analog && m_kind == Analog)
        return;
    if (kind == Digital)
        m_alarms->m_bDigitalOpened = true;
    if (kind == Analog)
        m_alarms->m_bAnalogOpened = true;
    const int previous = m_kind;
    // The click has already moved the radio mark, so a refusal must put it back. The kind is
    // translated to its radio position: Analog is 3 but sits at 1.
    const auto back = [&] { m_kinds[previous == Ddc ? 0 : previous == Analog ? 1 : 2]->setChecked(true); };
    if (m_kind != Ddc && !ApplyRename()) {
        back();
        return;
    }
    if (!PullControls() || !SaveShownEntry()) {
        back();
        return;
    }
    m_bQuiet = true;
    m_kind = kind;
    ShowKindControls();
    m_selectLabel->setText(QStringLiteral("Select Alarm"));
    if (kind == Ddc) {
        const int loop = std::max(0, m_loop->FindStringExact(-1, m_lastDdc));
        m_loop->setCurrentIndex(loop);
        ShowDdc(loop);
        m_loop->setFocus();
    } else {
        FillNames();
        ShowPointEntry(m_name->currentIndex());
        m_name->setFocus();
    }
    m_bQuiet = false;
}

void CHmrAlarms::OnNameSelected()
{
    const int selected = m_name->currentIndex();
    // A pending rename belongs to the entry still shown, not to the picked one. ApplyRename sets
    // the list back to Current() whether it accepts or refuses the name, so no switch takes place
    // here.
    if (m_bRenamePending) {
        ApplyRename();
        return;
    }
    if (selected < 0 || selected == Current())
        return;
    const int current = Current();
    if (!PullControls() || !SaveShownEntry()) {
        m_name->setCurrentIndex(current);
        return;
    }
    m_bQuiet = true;
    ShowPointEntry(selected);
    LastName() = m_name->itemText(selected);
    m_bQuiet = false;
}

// Unlike the name list, picking the loop already shown is not skipped: its values are saved and
// shown again, which rewrites the texts in their standard format.
void CHmrAlarms::OnLoopSelected()
{
    const int selected = m_loop->currentIndex();
    if (selected < 0)
        return;
    if (!PullControls()) {
        m_loop->setCurrentIndex(Current());
        return;
    }
    SaveDdc(Current());
    m_bQuiet = true;
    ShowDdc(selected);
    m_lastDdc = m_loop->itemText(selected);
    m_bQuiet = false;
}

void CHmrAlarms::OnNameEdited()
{
    // Only the first keystroke needs to act; the typed text itself is read later by ApplyRename.
    // setText on the line edit does not emit textEdited, so restoring a name does not start a new
    // rename.
    if (m_bRenamePending)
        return;
    m_bRenamePending = true;
    SetModified(true);
}

bool CHmrAlarms::ApplyRename(bool fromDropDown)
{
    if (!m_bRenamePending || m_kind == Ddc)
        return true;
    // Cleared before the message box opens, because the box takes the focus and FocusLost can call
    // this method again. With the flag down, that second call returns at once instead of repeating
    // the message.
    m_bRenamePending = false;
    // The slot comes from Current() and not from the list's own index, which may already have
    // moved while the user was choosing.
    const int index = Current();
    const QString typed = m_name->currentText().trimmed();
    const QString old = Names()[std::size_t(index)];
    const auto restore = [&] {
        m_name->setItemText(index, old);
        m_name->setCurrentIndex(index);
        m_name->setEditText(old);
        LastName() = old;
    };
    // An empty or unchanged name counts as no rename: the old text returns without a message and
    // the caller may go on. Since spaces at the ends are trimmed first, adding only those changes
    // nothing.
    if (typed.isEmpty() || typed == old) {
        restore();
        return true;
    }
    if (IsObjectNameInUse(Context(), typed)) {
        platform::MessageBox(QLatin1String(kDuplicateName));
        restore();
        if (fromDropDown)
            QTimer::singleShot(0, m_name, [name = m_name] {
                name->hidePopup();
                name->showPopup();
            });
        return false;
    }
    m_name->setItemText(index, typed);
    m_name->setCurrentIndex(index);
    Names()[std::size_t(index)] = typed;
    LastName() = typed;
    return true;
}

// --- Source points

void CHmrAlarms::OnAlarmPointChanged()
{
    // The old limits were numbers in the former point's unit, so they are reset instead of carried
    // over. The zeros are native values that ShowLimits then converts, so a unit with an offset
    // shows something other than 0. An Invalid field is reset as well.
    if (m_kind != Analog)
        return;
    for (pluginkit::CNumericEdit* edit : m_limits)
        edit->setText(QStringLiteral("0"));
    ShowLimits(m_point->GetSelectedPointUnit());
}

// Changes only what is visible. The entry is decided in SaveSourcePoint, and the remote text is
// kept while hidden, so checking the box again brings it back.
void CHmrAlarms::OnRemoteChecked()
{
    const bool remote = m_remoteCheck->isChecked();
    m_remote->setEnabled(remote);
    m_point->setVisible(!remote);
    m_remoteText->setVisible(remote);
}

void CHmrAlarms::OnRemote()
{
    if (m_kind == Ddc || m_name->currentIndex() < 0)
        return;
    const QString keyword = QLatin1String(m_kind == Analog ? kAnalogKeyword : kDigitalKeyword);
    const QString before = m_remoteText->text();
    CHmrRemotePointDlg dialog(Window(), keyword, before);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const QString chosen = dialog.m_strSelection;
    m_remoteText->setText(chosen);
    if (m_kind == Analog) {
        std::uint8_t old = pointrecords::kNoUnit, fresh = pointrecords::kNoUnit;
        GetPointEngineeringUnit(Context(), before, kAnalogPointKind, keyword, old);
        GetPointEngineeringUnit(Context(), chosen, kAnalogPointKind, keyword, fresh);
        // The limits are kept when both points share a unit, as the shown numbers still mean the
        // same. Otherwise they restart from a native 0. ShowLimits must not run in the equal case,
        // since it would convert texts that are already in the display unit.
        if (old != fresh) {
            for (pluginkit::CNumericEdit* edit : m_limits)
                edit->setText(QStringLiteral("0"));
            ShowLimits(fresh);
        }
    }
    SetModified(true);
}

// --- The page's life

void CHmrAlarms::EnterPage()
{
    // m_name is null until BuildControls has run, so it serves as the test for whether the page
    // has controls. The current entry is then shown again from m_alarms, with its units looked up
    // afresh.
    if (!m_name)
        return;
    m_bQuiet = true;
    if (m_kind == Ddc)
        ShowDdc(Current());
    else
        ShowPointEntry(Current());
    m_bQuiet = false;
}

// Brings the controls into m_alarms in the same order as a switch: rename, checks, save. Each
// refusal leaves the page marked invalid. A page already invalid is left alone, so its bad values
// are not saved.
void CHmrAlarms::LeavePage()
{
    if (!m_name || !PageValid())
        return;
    if (m_kind != Ddc && !ApplyRename()) {
        SetPageValid(false);
        return;
    }
    if (!PullControls())
        return;
    SetPageValid(SaveShownEntry());
}

// Writes the entries as m_alarms holds them and does not read the controls, so the shown entry
// must have been saved before. The dialogs' edits go first; if they are refused, no alarm fields
// are written. Without m_alarms nothing was read, so there is nothing to store.
bool CHmrAlarms::StorePage()
{
    if (!m_alarms)
        return true;
    pluginkit::CWaitCursor wait;
    if (!StoreDialogEdits())
        return false;
    m_alarms->WriteAlarmFields(Images());
    if (m_alarms->ResetUnusedAlarmNames(m_lastAnalog, m_lastDigital) && m_name && m_kind != Ddc) {
        m_bQuiet = true;
        FillNames();
        // FillNames may land on another slot once names were reset, so the current index follows
        // the list. Otherwise the next save would go to a different entry than the name shown.
        m_current[std::size_t(m_kind)] = m_name->currentIndex();
        m_bQuiet = false;
    }
    return true;
}

} // namespace vn36a
