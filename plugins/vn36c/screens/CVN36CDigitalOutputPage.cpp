/*
 * Edits one digital output at a time: its name, kind, energized state, PWM times and floating
 * motor settings. ShowOutput fills the controls from the record at m_current, and
 * StoreCurrentOutput writes them back before the page moves on, is applied or is closed on its
 * own. A float kind taken by one output is missing from the kind list while another is shown. Two
 * flags tell the page's own updates from the user's: m_editHandling for the PWM edits,
 * m_userChange for the radios and the speed. Leaving, applying and closing alone are refused while
 * the float pairing is invalid.
 */
#include "CVN36CDigitalOutputPage.h"

#include "CComboBox.h"
#include "CExactMatchComboBox.h"
#include "CRangeNumericEdit.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {

// One decimal matches the records, which hold times as tenths of a second in 16 bits, so 6553.5 is
// the largest time they can express.
constexpr int kDecimals = 1;

// What an edit shows as a number; an empty edit reads 0 without the empty-edit message.
double Shown(const pluginkit::CRangeNumericEdit* edit)
{
    return edit->text().toDouble();
}

// Seconds from an edit that the page stores: the kit's reading (an empty edit says so and reads 0).
std::uint16_t StoredTenths(pluginkit::CRangeNumericEdit* edit)
{
    return Tenths(pluginkit::GetEditFloat(edit));
}

} // namespace

CVN36CDigitalOutputPage::CVN36CDigitalOutputPage(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::DigitalOutputs), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CDigitalOutputPage::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CDigitalOutputPage::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

int CVN36CDigitalOutputPage::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CDigitalOutputPage::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();
    auto* nameLabel = new QLabel(QStringLiteral("Select Output:"), w);
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w),
                    IDC_NAMES);
    m_names->setEditable(true);
    // Typed text must not become an item, because positions in this list serve as output indexes.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(m_names->lineEdit(), kDigitalOutputNameLength);
    m_names->setMinimumContentsLength(kDigitalOutputNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label = Named(new QLabel(QStringLiteral("Output 1 of 8"), w), IDC_LABEL);
    auto* kindLabel = new QLabel(QStringLiteral("Output Kind:"), w);
    m_kinds = Named(new pluginkit::CComboBox(w), IDC_KIND);
    for (const QString& kind : DigitalOutputKinds())
        m_kinds->AddString(kind);
    m_kinds->setMinimumContentsLength(22);
    m_kinds->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* state = new QGroupBox(QStringLiteral("Output State"), w);
    m_on = Named(new QRadioButton(QStringLiteral("Energized On"), state), IDC_ENERGIZED_ON);
    m_off = Named(new QRadioButton(QStringLiteral("Energized Off"), state), IDC_ENERGIZED_OFF);
    // The page keeps the pair exclusive itself, so that neither may be selected.
    for (QRadioButton* radio : {m_on, m_off})
        radio->setAutoExclusive(false);
    auto* stateLayout = new QVBoxLayout(state);
    stateLayout->addWidget(m_on);
    stateLayout->addWidget(m_off);
    stateLayout->addStretch();

    auto* pwm = new QGroupBox(QStringLiteral("PWM Settings"), w);
    auto* pwmGrid = new QGridLayout(pwm);
    // Each row carries the address of the member that receives its edit, so one loop can build all
    // three. A labelId of 0 means that the label gets no id.
    const struct {
        int labelId, editId;
        const char* text;
        pluginkit::CRangeNumericEdit** edit;
    } rows[] = {{0, IDC_PERIOD, "Period", &m_period},
                {IDC_ZERO_LABEL, IDC_ZERO, "0 %", &m_zero},
                {IDC_HUNDRED_LABEL, IDC_HUNDRED, "100 %", &m_hundred}};
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(QLatin1String(rows[r].text), pwm);
        if (rows[r].labelId)
            Named(label, rows[r].labelId);
        auto* edit = Named(new pluginkit::CRangeNumericEdit(2, -10, 10, pwm), rows[r].editId);
        label->setBuddy(edit); // names the field in its messages
        auto* secs = new QLabel(QStringLiteral("Secs"), pwm);
        pwmGrid->addWidget(label, r, 0);
        pwmGrid->addWidget(edit, r, 1);
        pwmGrid->addWidget(secs, r, 2);
        // Label and unit of a row sit side by side: row 1 fills places 2 and 3. SetPwm greys them
        // together with the edits.
        m_pwmLabels[std::size_t(2 * r)] = label;
        m_pwmLabels[std::size_t(2 * r + 1)] = secs;
        *rows[r].edit = edit;
    }
    pwmGrid->setColumnStretch(3, 1);

    auto* floating = new QGroupBox(QStringLiteral("Float Settings"), w);
    auto* floatGrid = new QGridLayout(floating);
    auto* speedLabel = Named(new QLabel(QStringLiteral("Speed"), floating), IDC_SPEED_LABEL);
    m_speed = Named(new pluginkit::CRangeNumericEdit(2, -10, 10, floating), IDC_SPEED);
    speedLabel->setBuddy(m_speed);
    auto* speedSecs = new QLabel(QStringLiteral("Secs"), floating);
    auto* syncLabel = Named(new QLabel(QStringLiteral("Position Start-up Synchronization"), floating), IDC_SYNC_LABEL);
    m_sync = Named(new pluginkit::CComboBox(floating), IDC_SYNC);
    // The entries are sorted and a blank one comes and goes, so SetSync looks items up by text.
    m_sync->SetSorted(true);
    for (const QString& sync : {kSyncClose, kSyncOpen, kSyncNone})
        m_sync->AddString(sync);
    m_sync->setMinimumContentsLength(14);
    m_sync->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    floatGrid->addWidget(speedLabel, 0, 0);
    floatGrid->addWidget(m_speed, 0, 1);
    floatGrid->addWidget(speedSecs, 0, 2);
    floatGrid->addWidget(syncLabel, 1, 0, 1, 3);
    floatGrid->addWidget(m_sync, 2, 0, 1, 2);
    floatGrid->setColumnStretch(3, 1);
    // The order matters: SetSpeed uses places 0 and 1, SetSync place 2.
    m_floatLabels = {speedLabel, speedSecs, syncLabel};

    for (pluginkit::CRangeNumericEdit* edit : {m_period, m_zero, m_hundred, m_speed}) {
        edit->setMaxLength(kEditLength);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("6553.5WWW")));
        edit->installEventFilter(this);
    }

    auto* top = new QGridLayout;
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(m_names, 0, 1);
    top->addWidget(m_label, 0, 2);
    top->addWidget(kindLabel, 1, 0);
    top->addWidget(m_kinds, 1, 1);
    top->setColumnStretch(3, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(state, 1);
    groups->addWidget(pwm, 1);
    groups->addWidget(floating, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addStretch();
    layout->addWidget(MakeAloneButtonRow(IDC_CLOSE, IDC_CANCEL, IDC_HELP));

    // This signal is for typing alone; the setText in ShowOutput does not raise it and so leaves
    // no name pending.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);
}

bool CVN36CDigitalOutputPage::OnInitDialog()
{
    BuildControls();
    m_speed->SetPrecision(kDecimals);
    m_speed->SetRange(float(kShortestSpeed), float(kLongestSpeed));
    // With the flag down, OnPwmChanged ignores the notices that these first values cause;
    // otherwise opening the page would count as a change.
    m_editHandling = false;
    for (pluginkit::CRangeNumericEdit* edit : {m_period, m_zero, m_hundred})
        edit->SetPrecision(kDecimals);
    // Shortest for 0 % and longest for 100 % and the period give an ordered set of values before
    // any record is shown.
    m_zero->SetValue(float(kShortestPulse));
    m_hundred->SetValue(float(kLongestPulse));
    m_period->SetValue(float(kLongestPulse));
    m_editHandling = true;


    for (const DigitalOutputRecord& output : m_data.m_outputs)
        m_names->addItem(output.name);
    m_names->setCurrentIndex(m_current);
    m_data.MarkFloatKinds();
    // Float kinds already held by an output leave the list, so that no second output can choose
    // them. ShowOutput must come after this loop, because it puts the shown output's own kind
    // back.
    for (const DigitalOutputRecord& output : m_data.m_outputs)
        if (IsFloatKind(output.kind))
            m_kinds->removeItem(m_kinds->FindStringExact(-1, output.kind));
    ShowOutput(m_current);
    return CVN36CPage::OnInitDialog();
}

// Value 0 checks Energized On and 1 Energized Off; -1 checks neither, for kinds without a state.
// m_radio keeps the value for StoreCurrentOutput.
void CVN36CDigitalOutputPage::SetRadios(bool enabled, int value)
{
    m_radio = value;
    m_on->setEnabled(enabled);
    m_off->setEnabled(enabled);
    m_on->setChecked(value == 0);
    m_off->setChecked(value == 1);
}

// Fills or blanks the three PWM edits without the changes counting as the user's. The former flag
// value is restored at the end, since callers may have lowered it already.
void CVN36CDigitalOutputPage::SetPwm(bool enabled, double zero, double hundred, double period)
{
    const bool handling = m_editHandling;
    m_editHandling = false;
    for (pluginkit::CRangeNumericEdit* edit : {m_period, m_zero, m_hundred})
        edit->setEnabled(enabled);
    for (QLabel* label : m_pwmLabels)
        label->setEnabled(enabled);
    if (enabled) {
        m_zero->SetValue(float(zero));
        m_hundred->SetValue(float(hundred));
        m_period->SetValue(float(period));
        // The limits are worked out from the texts in the edits, so all three values have to be in
        // place first.
        SetPwmRanges();
    } else {
        for (pluginkit::CRangeNumericEdit* edit : {m_period, m_zero, m_hundred})
            edit->clear();
    }
    m_editHandling = handling;
}

// Renews all three ranges together, because the limits of one time depend on the others shown.
// OnPwmChanged, in contrast, renews just the range of the edit being typed in.
void CVN36CDigitalOutputPage::SetPwmRanges()
{
    const PwmRanges ranges = PwmRangesOf(Shown(m_zero), Shown(m_hundred), Shown(m_period));
    m_period->SetRange(float(ranges.period.minimum), float(ranges.period.maximum));
    m_zero->SetRange(float(ranges.zero.minimum), float(ranges.zero.maximum));
    m_hundred->SetRange(float(ranges.hundred.minimum), float(ranges.hundred.maximum));
}

// enabled and filled are separate because a closing output shows the speed without letting the
// user change it.
void CVN36CDigitalOutputPage::SetSpeed(bool enabled, bool filled, double seconds)
{
    m_speed->setEnabled(enabled);
    m_floatLabels[0]->setEnabled(enabled);
    m_floatLabels[1]->setEnabled(enabled);
    if (filled)
        m_speed->SetValue(float(seconds));
    else
        m_speed->clear();
}

// The blank entry exists in the list just while an output without float settings is shown, so the
// user cannot pick it for a motor.
void CVN36CDigitalOutputPage::SetSync(bool enabled, bool blank, const QString& sync)
{
    const int blankItem = m_sync->FindStringExact(-1, kBlankSync);
    if (blank) {
        if (blankItem < 0)
            m_sync->AddString(kBlankSync);
        // Looked up again after adding, as the sorted list decides where the new entry lands.
        m_sync->setCurrentIndex(m_sync->FindStringExact(-1, kBlankSync));
    } else {
        if (blankItem >= 0)
            m_sync->removeItem(blankItem);
        // Removing the blank entry may have shifted the others, so the position is found
        // afterwards. An unknown text falls back to kSyncClose.
        const int item = m_sync->FindStringExact(-1, sync);
        m_sync->setCurrentIndex(item >= 0 ? item : m_sync->FindStringExact(-1, kSyncClose));
    }
    m_sync->setEnabled(enabled);
    m_floatLabels[2]->setEnabled(enabled);
}

// Fills every control from the record at index and makes it the current one. It stores nothing of
// the previous output; SelectOutput does that beforehand.
void CVN36CDigitalOutputPage::ShowOutput(int index)
{
    m_current = index;
    const DigitalOutputRecord& output = Output();
    // The output's own float kind was taken out of the list as being in use and has to return, or
    // its kind could not be selected below.
    if (IsFloatKind(output.kind) && m_kinds->FindStringExact(-1, output.kind) < 0)
        m_kinds->addItem(output.kind);
    m_names->setCurrentIndex(index);
    m_names->lineEdit()->setText(output.name);
    m_label->setText(DigitalOutputLabel(index));
    m_kinds->setCurrentIndex(m_kinds->FindStringExact(-1, output.kind));
    // Until the flag is raised again, notices from the speed edit and the radios are not taken for
    // edits by the user.
    m_userChange = false;
    const int state = output.state == kEnergizedOff ? 1 : 0;
    if (output.kind == dokind::Digital || output.kind == dokind::Pwm)
        SetRadios(true, state);
    else
        SetRadios(false, -1);
    if (output.kind == dokind::Pwm)
        SetPwm(true, Seconds(output.pwAtZero), Seconds(output.pwAtHundred), Seconds(output.pwPeriod));
    else
        SetPwm(false);
    if (IsFloatKind(output.kind)) {
        std::uint16_t speed = 0;
        QString sync;
        m_data.FloatSettingsOf(index, speed, sync);
        // The settings can be edited on the opening output alone; the closing one shows them
        // greyed.
        const bool open = IsOpenKind(output.kind);
        SetSpeed(open, true, Seconds(speed));
        SetSync(open, false, sync);
    } else {
        SetSpeed(false, false);
        SetSync(false, true);
    }
    m_userChange = true;
}

// Called after a kind change was accepted. It puts starting values for the new kind into the
// controls, and the record receives them when StoreCurrentOutput runs. PWM starts with the
// shortest pulse at 0 % and the longest at 100 % and as period.
void CVN36CDigitalOutputPage::ShowKindDefaults(const QString& kind)
{
    m_userChange = false;
    if (kind == dokind::Digital || kind == dokind::Pwm)
        SetRadios(true, 0);
    else
        SetRadios(false, -1);
    if (kind == dokind::Pwm)
        SetPwm(true, kShortestPulse, kLongestPulse, kLongestPulse);
    else
        SetPwm(false);
    if (IsOpenKind(kind)) {
        SetSpeed(true, true, kDefaultSpeed);
        SetSync(true, false, kSyncClose);
    } else if (IsCloseKind(kind)) {
        // A closing output gets no defaults of its own: it shows what FloatSettingsOf reports for
        // it.
        std::uint16_t speed = 0;
        QString sync;
        m_data.FloatSettingsOf(m_current, speed, sync);
        SetSpeed(false, true, Seconds(speed));
        SetSync(false, false, sync);
    } else {
        SetSpeed(false, false);
        SetSync(false, true);
    }
    m_userChange = true;
    SetModified(true);
    m_data.m_bConfigChanged = true;
}

// Needs the controls to exist, so OnApply checks for the window before calling it. Settings that
// do not belong to the selected kind are left untouched in the record.
void CVN36CDigitalOutputPage::StoreCurrentOutput()
{
    DigitalOutputRecord& output = Output();
    output.kind = m_kinds->currentText();
    // A kind without a state has m_radio at -1 and is stored as energized on.
    output.state = m_radio == 1 ? kEnergizedOff : kEnergizedOn;
    if (output.kind == dokind::Pwm) {
        // Seconds become tenths here: 2.5 in the edit is stored as 25.
        output.pwAtZero = StoredTenths(m_zero);
        output.pwAtHundred = StoredTenths(m_hundred);
        output.pwPeriod = StoredTenths(m_period);
    } else if (IsOpenKind(output.kind)) {
        m_data.SetMotorSettings(m_current, StoredTenths(m_speed), m_sync->currentText());
    } else if (IsCloseKind(output.kind)) {
        output.motorSpeed = StoredTenths(m_speed);
        output.sync = m_sync->currentText();
    }
}

void CVN36CDigitalOutputPage::SelectOutput(int index)
{
    // A list without a selection reports -1, which must not reach the record array.
    if (index < 0 || index >= kDigitalOutputCount)
        return;
    // Has to precede the removal below: the kind is read from the list's current text, which
    // changes once that item is gone.
    StoreCurrentOutput();
    FloatKind left;
    if (FloatKindOf(Output().kind, left)) {
        // The output being left keeps its float kind, so the kind is marked as used and withdrawn
        // before another output is shown. If the next output holds a float kind itself, ShowOutput
        // adds that one.
        m_data.m_inUse[std::size_t(left)] = true;
        m_kinds->removeItem(m_kinds->FindStringExact(-1, Output().kind));
    }
    m_editHandling = false;
    ShowOutput(index);
    m_editHandling = true;
}

// A typed name that belongs to another output selects that output instead of renaming this one.
// The flag has the opposite sense of the quiet argument it is turned into.
void CVN36CDigitalOutputPage::CommitNameEdit(bool messages)
{
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Output().name, kDigitalOutputCount,
        [this](int i) { return m_data.m_outputs[std::size_t(i)].name; }, !messages);
    if (typed.outcome == pluginkit::TypedName::Other) {
        SelectOutput(typed.other);
    } else if (typed.outcome == pluginkit::TypedName::Renamed) {
        m_data.m_bNamesChanged = true;
        SetModified(true);
    }
}

void CVN36CDigitalOutputPage::ShowFloatPairingMessage() const
{
    platform::MessageBox(LoadString(IDS_FLOAT_PAIRING), platform::MB_OK | platform::MB_ICONWARNING);
}

void CVN36CDigitalOutputPage::OnKindSelected()
{
    const QString chosen = m_kinds->currentText();
    // The record still holds the accepted kind, so it serves both to detect a real change and to
    // restore the list after a refusal.
    const QString old = Output().kind;
    if (chosen == old)
        return;
    if (!m_data.ChangeOutputKind(m_current, chosen)) {
        m_kinds->setCurrentIndex(m_kinds->FindStringExact(-1, old));
        return;
    }
    ShowKindDefaults(chosen);
}

void CVN36CDigitalOutputPage::OnRadio(int value)
{
    m_radio = value;
    // Both radios are set because they are not auto-exclusive. Clicking the checked one would
    // otherwise uncheck it and leave the pair blank.
    m_on->setChecked(value == 0);
    m_off->setChecked(value == 1);
    if (m_userChange) {
        m_data.m_bConfigChanged = true;
        SetModified(true);
    }
}

// Fits the range of the edit being changed to its neighbours, which keeps 0 % <= 100 % <= period
// <= longest pulse. With 1.0 shown at 0 % and a period of 10.0, the 100 % time may run from 1.0 to
// 10.0.
void CVN36CDigitalOutputPage::OnPwmChanged(int id)
{
    if (!m_editHandling)
        return;
    if (id == IDC_HUNDRED)
        m_hundred->SetRange(float(Shown(m_zero)), float(Shown(m_period)));
    else if (id == IDC_PERIOD)
        m_period->SetRange(float(Shown(m_hundred)), float(kLongestPulse));
    else
        m_zero->SetRange(float(kShortestPulse), float(Shown(m_hundred)));
    m_data.m_bConfigChanged = true;
    SetModified(true);
}

bool CVN36CDigitalOutputPage::CloseAlone()
{
    if (m_names->currentIndex() >= 0 && !m_data.IsFloatPairingValid()) {
        ShowFloatPairingMessage();
        return false;
    }
    StoreCurrentOutput();
    Context().m_bConfigChanged = 1;
    return true;
}

// Replaces what was typed in one edit by a value based on the record. The PWM times also take a
// neighbouring edit's present value into account, since that may have changed since the record was
// stored.
void CVN36CDigitalOutputPage::Escape(int id)
{
    const DigitalOutputRecord& output = Output();
    const bool handling = m_editHandling;
    m_editHandling = false;
    switch (id) {
    case IDC_SPEED:
        m_speed->SetValue(float(EscapedSpeed(output.motorSpeed)));
        break;
    case IDC_PERIOD:
        m_period->SetValue(float(EscapedPeriod(output.pwPeriod, Shown(m_hundred))));
        break;
    case IDC_HUNDRED:
        m_hundred->SetValue(float(EscapedHundred(output.pwAtHundred, Shown(m_zero))));
        break;
    default:
        m_zero->SetValue(float(EscapedZero(output.pwAtZero, Shown(m_hundred))));
        break;
    }
    m_editHandling = handling;
}

bool CVN36CDigitalOutputPage::OnKillActive()
{
    if (HasWindow()) {
        // The name goes first, as it may switch to another output; the checks below then apply to
        // the output that is really shown.
        CommitNameEdit(true);
        for (pluginkit::CRangeNumericEdit* edit : {m_zero, m_period, m_hundred, m_speed})
            if (!edit->Validate())
                return false;
        if (!m_data.IsFloatPairingValid()) {
            ShowFloatPairingMessage();
            return false;
        }
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CDigitalOutputPage::OnApply()
{
    if (HasWindow()) {
        // Without a selection m_current stays as it is, because Output() uses it as an index and
        // -1 would be out of bounds.
        if (m_names->currentIndex() >= 0)
            m_current = m_names->currentIndex();
        // An unpaired floating motor is never stored: the page stays, as when it is left.
        if (!m_data.IsFloatPairingValid()) {
            ShowFloatPairingMessage();
            return false;
        }
        StoreCurrentOutput();
    }
    // Reached after the pairing check has passed, so a refused apply leaves the page marked as
    // modified.
    SetModified(false);
    return CVN36CPage::OnApply();
}

void CVN36CDigitalOutputPage::OnCancel()
{
    if (HasWindow())
        for (pluginkit::CRangeNumericEdit* edit : {m_zero, m_period, m_hundred})
            edit->SuppressRangeMessage();
    CVN36CPage::OnCancel();
}

bool CVN36CDigitalOutputPage::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE) {
        switch (id) {
        case IDC_NAMES:
            // The list shows the chosen name now, not what was typed.
            m_namePending = false;
            // Choosing the output already shown must not store and refill it, which SelectOutput
            // would do.
            if (m_names->currentIndex() != m_current)
                SelectOutput(m_names->currentIndex());
            return true;
        case IDC_KIND: OnKindSelected(); return true;
        case IDC_SYNC:
            m_data.m_bConfigChanged = true;
            SetModified(true);
            return true;
        default: break;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_ENERGIZED_ON: OnRadio(0); return true;
        case IDC_ENERGIZED_OFF: OnRadio(1); return true;
        default: break;
        }
    }
    if (code == EN_CHANGE) {
        switch (id) {
        case IDC_PERIOD:
        case IDC_ZERO:
        case IDC_HUNDRED: OnPwmChanged(id); return true;
        case IDC_SPEED:
            // ShowOutput and ShowKindDefaults also write to this edit; their changes are told
            // apart by this flag.
            if (m_userChange) {
                m_data.m_bConfigChanged = true;
                SetModified(true);
            }
            return true;
        // Typing in the name list is handled by the textEdited connection, so the notice just ends
        // here.
        case IDC_NAMES: return true;
        default: break;
        }
    }
    return CVN36CPage::OnCommand(id, code);
}

// Handles the end of editing in the four numeric edits. The one named by wParam acts, and then
// just if the user modified it; if it was left empty, it is refilled from the record first.
long CVN36CDigitalOutputPage::OnUserMessage(int message, long wParam, long lParam)
{
    if (message != pluginkit::WM_NUMERIC_EDIT_DONE)
        return CVN36CPage::OnUserMessage(message, wParam, lParam);
    const DigitalOutputRecord& output = Output();
    const struct {
        int id;
        pluginkit::CRangeNumericEdit* edit;
        double refill;
    } edits[] = {{IDC_SPEED, m_speed, RefilledSpeed(output.motorSpeed)},
                 {IDC_PERIOD, m_period, RefilledPeriod(output.pwPeriod)},
                 {IDC_HUNDRED, m_hundred, RefilledHundred(output.pwAtHundred)},
                 {IDC_ZERO, m_zero, RefilledZero(output.pwAtZero)}};
    for (const auto& e : edits) {
        if (e.id != wParam || !e.edit->IsModified())
            continue;
        if (e.edit->text().isEmpty()) {
            const bool handling = m_editHandling;
            // The refill is the page's own text, so OnPwmChanged must not answer it with a new
            // range.
            m_editHandling = false;
            e.edit->SetValue(float(e.refill));
            m_editHandling = handling;
        }
        m_data.m_bConfigChanged = true;
        SetModified(true);
    }
    return 1;
}

bool CVN36CDigitalOutputPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool names = watched == m_names || (m_names && watched == m_names->lineEdit());
    // Focus lost to the drop-down list, or kept within the combo box, does not end the name edit.
    if (names && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus())
        CommitNameEdit(true);
    // A typed name is taken before the list drops down, without messages.
    if (watched == m_names && event->type() == QEvent::MouseButtonPress)
        CommitNameEdit(false);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const std::pair<QObject*, int> edits[] = {
            {m_speed, IDC_SPEED}, {m_period, IDC_PERIOD}, {m_hundred, IDC_HUNDRED}, {m_zero, IDC_ZERO}};
        for (const auto& [edit, id] : edits)
            if (watched == edit) {
                Escape(id);
                // The key stops here, so it does not travel on to a dialog, which would close on
                // Escape.
                return true;
            }
    }
    return CVN36CPage::eventFilter(watched, event);
}

} // namespace vn36c
