/*
 * Shows one digital input record at a time and moves values between that record and the dialog's
 * controls. m_current picks the record, and the kind selected in the list decides which of the
 * other controls are enabled, filled or blank. Contact state, occupancy type and scale factor stay
 * in the controls until StoreCurrentInput hands them to the data, so a move to another input
 * stores first and then calls ShowInput. Kind changes and contact units are passed on at once.
 * m_switching marks text that the page sets itself, and m_namePending a typed name that
 * CommitNameEdit has yet to settle.
 */
#include "CVN36CDigitalInputPage.h"

#include "CComboBox.h"
#include "CDigitalEnggUnits.h"
#include "CExactMatchComboBox.h"
#include "CRangeNumericEdit.h"
#include "CVN36CPropertySheet.h"
#include "CWaitCursor.h"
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

// With four decimals and the point, seven characters leave two digits in front, as in 12.3456.
constexpr int kScaleLength = 7;
constexpr short kScaleDecimals = 4;

QString UnitName(int code)
{
    QString name;
    CDigitalEnggUnits().GetString(code, name);
    return name;
}

// Works inside an exclusive group whichever radio was checked before. With first false, Qt ignores
// the unchecking of the checked radio, and checking the other one then clears it.
void SetChecked(QRadioButton* on, QRadioButton* off, bool first)
{
    on->setChecked(first);
    off->setChecked(!first);
}

// Both radios of a group unchecked, which an exclusive group does not allow by itself.
void Uncheck(QRadioButton* a, QRadioButton* b)
{
    for (QRadioButton* radio : {a, b}) {
        // Exclusivity is lifted just for the unchecking and comes back at once, so that a later
        // click on one radio still clears the other.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

} // namespace

// m_data refers into m_part, so m_part must stay declared before it in the class: members are
// built in declaration order.
CVN36CDigitalInputPage::CVN36CDigitalInputPage(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::DigitalInputs), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CDigitalInputPage::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CDigitalInputPage::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

int CVN36CDigitalInputPage::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CDigitalInputPage::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

// The kind is read from the item data, not from the position, because the list is longer or
// shorter depending on what the input is offered. Without a selection the input counts as
// unconfigured.
short CVN36CDigitalInputPage::SelectedKind() const
{
    const int item = m_kinds->currentIndex();
    return item >= 0 ? short(m_kinds->GetItemData(item)) : dikind::Unconfigured;
}

// A kind that the list does not offer leaves the selection as it is, so FillKinds has to run
// before this for a newly shown input.
void CVN36CDigitalInputPage::SelectKind(short kind)
{
    for (int item = 0; item < m_kinds->count(); ++item)
        if (m_kinds->GetItemData(item) == kind) {
            m_kinds->setCurrentIndex(item);
            return;
        }
}

void CVN36CDigitalInputPage::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w),
                    IDC_NAMES);
    m_names->setEditable(true);
    // Pressing Enter must not add the typed text as an item: the position in this list is the
    // index of the input, both here and in OnNameSelected.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    m_names->setMinimumContentsLength(kDigitalInputNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label = Named(new QLabel(QStringLiteral("DI_1"), w), IDC_LABEL);
    m_kinds = Named(new pluginkit::CComboBox(w), IDC_KIND);
    m_unitsLabel = Named(new QLabel(QStringLiteral("Engineering Units:"), w), IDC_UNITS_LABEL);
    m_units = Named(new pluginkit::CComboBox(w), IDC_UNITS);
    // Sorting makes positions meaningless, so units are looked up by their text.
    m_units->SetSorted(true);
    for (pluginkit::CComboBox* list : {m_kinds, m_units}) {
        list->setMinimumContentsLength(20);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    auto* digital = new QGroupBox(QStringLiteral("Digital  Configuration"), w);
    auto* state = new QGroupBox(QStringLiteral("State"), digital);
    m_open = Named(new QRadioButton(QStringLiteral("Normally Open"), state), IDC_NORMALLY_OPEN);
    m_closed = Named(new QRadioButton(QStringLiteral("Normally Closed"), state), IDC_NORMALLY_CLOSED);
    auto* stateLayout = new QVBoxLayout(state);
    stateLayout->addWidget(m_open);
    stateLayout->addWidget(m_closed);
    auto* type = new QGroupBox(QStringLiteral("Type"), digital);
    m_plain = Named(new QRadioButton(QStringLiteral("Unconfigured"), type), IDC_PLAIN);
    m_occupancy = Named(new QRadioButton(QStringLiteral("Sensor Occupancy"), type), IDC_OCCUPANCY);
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(m_plain);
    typeLayout->addWidget(m_occupancy);
    auto* digitalLayout = new QHBoxLayout(digital);
    digitalLayout->addWidget(state);
    digitalLayout->addWidget(type);

    auto* pulse = new QGroupBox(QStringLiteral("Pulse Meter"), w);
    m_scaleLabel = Named(new QLabel(QStringLiteral("Scale Factor:"), pulse), IDC_SCALE_LABEL);
    m_scale = Named(new pluginkit::CRangeNumericEdit(2, -10, 10, pulse), IDC_SCALE);
    m_scaleLabel->setBuddy(m_scale); // names the field in its messages
    m_scale->setFixedWidth(m_scale->fontMetrics().horizontalAdvance(QStringLiteral("1000.0000WWW")));
    auto* pulseLayout = new QHBoxLayout(pulse);
    pulseLayout->addWidget(m_scaleLabel);
    pulseLayout->addWidget(m_scale);
    pulseLayout->addWidget(new QLabel(QStringLiteral("KW Hr / Pulse"), pulse));
    pulseLayout->addStretch();
    m_scale->installEventFilter(this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Input Name:"), w), 0, 0);
    fields->addWidget(m_names, 0, 1);
    fields->addWidget(m_label, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Input Kind:"), w), 1, 0);
    fields->addWidget(m_kinds, 1, 1);
    fields->addWidget(m_unitsLabel, 2, 0);
    fields->addWidget(m_units, 2, 1);
    fields->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(fields);
    layout->addWidget(digital);
    layout->addWidget(pulse);
    layout->addStretch();
    layout->addWidget(MakeAloneButtonRow(IDC_CLOSE, IDC_CANCEL, IDC_HELP));

    // textEdited comes from typing and not from setText, so filling the list or showing another
    // input leaves no name pending.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    // Both objects are watched: the mouse press that opens the list arrives at the combo box,
    // while the loss of focus may be reported for either.
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);
}

bool CVN36CDigitalInputPage::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    // Length, precision and range are set before ShowCurrentInput puts the first value into the
    // edit.
    m_scale->setMaxLength(kScaleLength);
    m_scale->SetPrecision(kScaleDecimals);
    m_scale->SetRange(0, kMaxScaleFactor);
    ApplyNameRule(m_names->lineEdit(), kDigitalInputNameLength);
    // Once: a second window (after the page was shown on its own) keeps the names typed since.
    if (!m_recordNamesTaken) {
        m_data.TakeRecordNames();
        m_recordNamesTaken = true;
    }
    for (const DigitalInputRecord& input : m_data.m_inputs)
        m_names->addItem(input.name);
    m_names->setCurrentIndex(m_current);
    // While the flag is set, change notices from the scale edit do not mark the page modified;
    // opening the page is no edit.
    m_switching = true;
    m_label->setText(DigitalInputLabel(m_current));
    ShowCurrentInput(true);
    m_switching = false;
    m_shownKind = Input().kind;
    return CVN36CPage::OnInitDialog();
}

// Rebuilds the list for the input in m_current, since the counter and pulse-meter kinds depend on
// which input asks. It leaves the choice of the item to SelectKind.
void CVN36CDigitalInputPage::FillKinds()
{
    while (m_kinds->count() > 0)
        m_kinds->removeItem(0);
    for (short kind : {dikind::Unconfigured, dikind::Maintained, dikind::Momentary})
        m_kinds->SetItemData(m_kinds->AddString(DigitalInputKindText(kind)), kind);
    if (m_data.OffersCounters(m_current))
        for (short kind : {dikind::CounterSlow, dikind::CounterFast})
            m_kinds->SetItemData(m_kinds->AddString(DigitalInputKindText(kind)), kind);
    if (m_data.OffersPulseMeter(m_current))
        m_kinds->SetItemData(m_kinds->AddString(DigitalInputKindText(dikind::PulseMeter)), dikind::PulseMeter);
}

// Counters and pulse meters get a single fixed entry, which ShowCurrentInput selects as item 0.
// The other kinds get the two-state texts; for an unconfigured input these are listed but none is
// selected.
void CVN36CDigitalInputPage::FillUnits(short kind)
{
    m_units->clear();
    if (dikind::IsCounter(kind)) {
        m_units->AddString(LoadString(IDS_NOT_ASSIGNED));
    } else if (kind == dikind::PulseMeter) {
        m_units->AddString(QStringLiteral("kW"));
    } else {
        QStringList states;
        CDigitalEnggUnits().GetDigitalEUList(states);
        for (const QString& text : states)
            m_units->AddString(text);
    }
}

void CVN36CDigitalInputPage::ShowScale()
{
    // The earlier value is put back rather than false, because this also runs inside callers that
    // have set the flag themselves and still need it.
    const bool wasSwitching = m_switching;
    m_switching = true; // the page's own text is no user's change
    m_scale->SetValue(Input().kwScaleFactor);
    m_switching = wasSwitching;
}

// With refill the kind comes from the record and the list is rebuilt, as for a newly shown input.
// Without it the user's selection stands and just the dependent controls follow, as after a kind
// change. From there on the selected kind decides, not input.kind.
void CVN36CDigitalInputPage::ShowCurrentInput(bool refill)
{
    const DigitalInputRecord& input = Input();
    if (refill) {
        FillKinds();
        SelectKind(input.kind);
        m_shownKind = SelectedKind();
    }
    const short kind = SelectedKind();
    FillUnits(kind);
    const bool configured = kind != dikind::Unconfigured;
    m_units->setEnabled(dikind::IsContact(kind));
    m_unitsLabel->setEnabled(configured);
    if (!configured) {
        m_units->setCurrentIndex(-1);
    } else if (dikind::IsContact(kind)) {
        const int item = m_units->FindStringExact(-1, UnitName(input.displayUnit));
        // A unit code whose text is not in the list falls back to the off/on unit, so a contact
        // does not show an empty unit.
        m_units->setCurrentIndex(item >= 0 ? item : m_units->FindStringExact(-1, UnitName(kOffOnCode)));
    } else {
        m_units->setCurrentIndex(0);
    }

    for (QRadioButton* radio : {m_open, m_closed})
        radio->setEnabled(configured);
    if (configured)
        SetChecked(m_open, m_closed, input.state == 0);
    else
        Uncheck(m_open, m_closed);
    m_plain->setEnabled(dikind::IsContact(kind));
    // Occupancy needs both a contact kind and the data's consent for this very input.
    m_occupancy->setEnabled(dikind::IsContact(kind) && m_data.OffersOccupancy(m_current));
    if (dikind::IsContact(kind))
        SetChecked(m_plain, m_occupancy, input.type != ditype::Occupancy);
    else
        Uncheck(m_plain, m_occupancy);

    const bool meter = kind == dikind::PulseMeter;
    m_scaleLabel->setEnabled(meter);
    m_scale->setEnabled(meter);
    if (meter) {
        ShowScale();
    } else {
        const bool wasSwitching = m_switching;
        m_switching = true;
        m_scale->clear();
        m_switching = wasSwitching;
    }
}

// Collects the controls into a DigitalInputShown and lets the data store it under m_current.
// Before the window exists the control pointers are null, hence the early return.
void CVN36CDigitalInputPage::StoreCurrentInput()
{
    if (!HasWindow())
        return;
    DigitalInputShown shown;
    shown.kind = SelectedKind();
    shown.unitCode = CDigitalEnggUnits().GetIndex(m_units->currentText());
    // When both radios are blank this gives 0, the normally open state.
    shown.state = m_closed->isChecked() ? 1 : 0;
    shown.type = m_occupancy->isChecked() ? ditype::Occupancy : ditype::Plain;
    // The scale is read for a meter alone: for the other kinds the edit is empty, and the factor
    // keeps the default of DigitalInputShown.
    if (shown.kind == dikind::PulseMeter)
        shown.kwScaleFactor = pluginkit::GetEditFloat(m_scale);
    m_data.StoreInput(m_current, shown);
}

// Does not save what the controls hold, so callers run StoreCurrentInput first. m_current moves
// before the rest because Input() and the offered kinds depend on it.
void CVN36CDigitalInputPage::ShowInput(int index)
{
    m_current = index;
    m_names->setCurrentIndex(index);
    ShowCurrentInput(true);
    m_label->setText(DigitalInputLabel(index));
}

// Settles a typed name: it either renames the shown input or, if it is the name of another one,
// moves there. With quiet set, no message about a name in use appears.
void CVN36CDigitalInputPage::CommitNameEdit(bool quiet)
{
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Input().name, kDigitalInputCount,
        [this](int i) { return m_data.m_inputs[std::size_t(i)].name; }, quiet);
    if (typed.outcome == pluginkit::TypedName::Other) {
        // Another input by its name: shown, neither renamed.
        StoreCurrentInput();
        ShowInput(typed.other);
    } else if (typed.outcome == pluginkit::TypedName::Renamed) {
        SetModified(true);
    }
}

bool CVN36CDigitalInputPage::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE) {
        switch (id) {
        case IDC_KIND: OnKindSelected(); return true;
        case IDC_NAMES: OnNameSelected(); return true;
        case IDC_UNITS: OnUnitSelected(); return true;
        default: break;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_NORMALLY_OPEN:
        case IDC_NORMALLY_CLOSED:
        case IDC_PLAIN:
        case IDC_OCCUPANCY:
            // The new choice is not written here; StoreCurrentInput reads the radios later.
            m_data.m_bConfigChanged = true;
            SetModified(true);
            return true;
        default: break;
        }
    }
    if (id == IDC_SCALE && code == EN_CHANGE) {
        if (!m_switching)
            SetModified(true);
        return true;
    }
    return CVN36CPage::OnCommand(id, code);
}

// Runs when the scale edit reports that editing has ended. An edit left empty gets the record's
// factor back, so a meter does not keep a blank field.
long CVN36CDigitalInputPage::OnUserMessage(int message, long wParam, long lParam)
{
    if (message != pluginkit::WM_NUMERIC_EDIT_DONE || wParam != IDC_SCALE)
        return CVN36CPage::OnUserMessage(message, wParam, lParam);
    if (m_scale->IsModified()) {
        SetModified(true);
        m_data.m_bConfigChanged = true;
    }
    if (m_scale->text().isEmpty()) {
        m_scaleLabel->setEnabled(true);
        m_scale->setEnabled(true);
        ShowScale();
    }
    return 1;
}

bool CVN36CDigitalInputPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool names = m_names && (watched == m_names || watched == m_names->lineEdit());
    // Opening the drop-down list also takes the focus away, and so may a step between the combo
    // box and its line edit; neither ends the typing.
    if (names && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus())
        CommitNameEdit(false);
    // A typed name is taken before the list drops down, without the message of a name in use.
    if (m_names && watched == m_names && event->type() == QEvent::MouseButtonPress)
        CommitNameEdit(true);
    // Escape brings back the factor last stored in the record; the event then goes on to the base
    // class.
    if (m_scale && watched == m_scale && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        ShowScale();
    return CVN36CPage::eventFilter(watched, event);
}

// m_shownKind remembers the last accepted kind. If the data refuses the change, the list returns
// to it, and a further notice for that selection ends at the comparison.
void CVN36CDigitalInputPage::OnKindSelected()
{
    const short kind = SelectedKind();
    if (kind == m_shownKind)
        return;
    if (!m_data.ChangeKind(m_current, m_shownKind, kind)) {
        SelectKind(m_shownKind);
        return;
    }
    m_shownKind = kind;
    ShowCurrentInput(false);
    SetModified(true);
}

void CVN36CDigitalInputPage::OnNameSelected()
{
    m_switching = true;
    const int selected = m_names->currentIndex();
    // The list took the typed text before it dropped down.
    m_namePending = false;
    if (selected >= 0 && selected != m_current) {
        // The controls still belong to the old input here, so they are stored before ShowInput
        // moves m_current.
        StoreCurrentInput();
        ShowInput(selected);
    }
    m_switching = false;
}

void CVN36CDigitalInputPage::OnUnitSelected()
{
    if (dikind::IsContact(SelectedKind())) {
        const int code = CDigitalEnggUnits().GetIndex(m_units->currentText());
        // The unit is kept in one byte, where an unknown unit's -1 would turn into 255, so the
        // off/on code takes its place.
        Input().displayUnit = std::uint8_t(code >= 0 ? code : kOffOnCode);
    }
    SetModified(true);
}

bool CVN36CDigitalInputPage::CloseAlone()
{
    Context().m_bConfigChanged = 1;
    StoreCurrentInput();
    return true;
}

bool CVN36CDigitalInputPage::OnKillActive()
{
    if (HasWindow()) {
        // An invalid factor keeps the page open before anything is stored. The controls are stored
        // ahead of the name because a typed name may move the page to another input.
        if (!m_scale->Validate())
            return false;
        StoreCurrentInput();
        CommitNameEdit(false);
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CDigitalInputPage::OnApply()
{
    SetModified(false);
    StoreCurrentInput();
    return CVN36CPage::OnApply();
}

void CVN36CDigitalInputPage::OnCancel()
{
    if (HasWindow())
        m_scale->SuppressRangeMessage();
    CVN36CPage::OnCancel();
}

} // namespace vn36c
