/*
 * Edits one digital input at a time out of the point tables shared with the other pages. The
 * members hold the input on show: ShowInput loads them, the data exchange moves them to and from
 * the controls, and StoreShownInput puts kind, contact and scale back. The role of an input is
 * written to the shared table at once by the handlers. Selecting another input must therefore
 * store the old one before m_shown moves on.
 */
#include "CHmrDigitalInputs.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "HmrPageUtilities.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vn36a {

namespace {

constexpr const char* kFV = "Digital_Input_Config";

// Takes the kind as shown in the list, not the stored name that EnterPage compares.
bool IsContact(const QString& shownKind)
{
    return shownKind == QLatin1String("Maintained") || shownKind == QLatin1String("Momentary");
}

} // namespace

CHmrDigitalInputs::CHmrDigitalInputs(CHmrPropSheet& sheet) : CHmrPointPage(sheet, page::DigitalInputs, IDC_NAME, IDC_POINT) {}

bool CHmrDigitalInputs::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    auto* selector = AddPointRows(layout, QStringLiteral("Select Input :"), QStringLiteral("Input Name :"), QStringLiteral("DI1"));
    auto* kind = Named(new QComboBox(page), IDC_KIND);
    kind->addItems(di::ShownKinds());
    AddLabelled(layout, 2, QStringLiteral("Input State :"), kind);
    layout->addWidget(Named(new QLabel(page), IDC_COUNTER), 2, 2);

    auto* contact = new QGroupBox(QStringLiteral("Open/Close"), page);
    auto* contactLayout = new QHBoxLayout(contact);
    contactLayout->addWidget(Named(new QRadioButton(QStringLiteral("Normally Open"), contact), IDC_NORMALLY_OPEN));
    contactLayout->addWidget(Named(new QRadioButton(QStringLiteral("Normally Closed"), contact), IDC_NORMALLY_CLOSED));
    layout->addWidget(contact, 3, 0, 1, 2);
    auto* speed = Named(new QGroupBox(QStringLiteral("Speed"), page), IDC_SPEED_GROUP);
    auto* speedLayout = new QHBoxLayout(speed);
    speedLayout->addWidget(Named(new QRadioButton(QStringLiteral("Slow"), speed), IDC_SLOW));
    speedLayout->addWidget(Named(new QRadioButton(QStringLiteral("Fast"), speed), IDC_FAST));
    layout->addWidget(speed, 3, 2);

    auto* type = new QGroupBox(QStringLiteral("DI Type"), page);
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(Named(new QCheckBox(QStringLiteral("Occupancy Sensor"), type), IDC_OCCUPANCY));
    layout->addWidget(type, 4, 0, 1, 2);
    auto* meter = new QGroupBox(QStringLiteral("Pulse  Meter"), page);
    auto* meterLayout = new QHBoxLayout(meter);
    auto* scale = Named(new pluginkit::CNumericEdit(4, meter), IDC_SCALE);
    meterLayout->addWidget(scale);
    auto* scaleLabel = new QLabel(QStringLiteral("KW Hr. / Pulse"), meter);
    scaleLabel->setBuddy(scale);
    meterLayout->addWidget(scaleLabel);
    layout->addWidget(meter, 4, 2);
    layout->addWidget(Named(new QLabel(page), IDC_OCCUPANCY_TEXT), 5, 0, 1, 3);
    layout->addWidget(Named(new QLabel(page), IDC_SILENCER_TEXT), 6, 0, 1, 3);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(7, 1);

    // Must precede ShowInput, which takes scale and contact from m_setup.
    di::ReadInputConfig(Image(QLatin1String(kFV)), m_setup);
    for (const QString& inputName : Context().m_points.m_strDIName)
        selector->addItem(inputName);
    ShowInput(0);
    const bool result = CHmrPage::OnInitDialog();
    // Filling the controls is not an edit by the user, so the page starts out unmodified.
    SetModified(false);
    // The counts taken from the stored kinds are what RefuseKindChange is given when the user
    // picks another kind.
    m_counters = di::CountCounters(Context().m_points.m_strDIKind);
    m_pulseMeters = di::CountPulseMeters(Context().m_points.m_strDIKind);
    return result;
}

void CHmrDigitalInputs::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_KIND, m_strKind);
    dx.ComboText(IDC_SELECTOR, m_strSelect);
    dx.Text(IDC_SCALE, m_scale);
    dx.Text(IDC_NAME, m_strName, kNameLength);
    // Radio works with the position in the list, so m_speed is 0 for slow and 1 for fast.
    dx.Radio({IDC_SLOW, IDC_FAST}, m_speed);
    dx.Radio({IDC_NORMALLY_OPEN, IDC_NORMALLY_CLOSED}, m_contact);
    dx.Check(IDC_OCCUPANCY, m_occupancy);
}

// Loads input i into the members and adjusts the controls' state. The values reach the controls
// only with the next UpdateData(false), as in OnSelchangeInput.
void CHmrDigitalInputs::ShowInput(int i)
{
    // Set before UpdateControls, which passes it on to the counter text.
    m_shown = i;
    const auto at = std::size_t(i);
    const PointTables& p = Context().m_points;
    m_strName = m_strSelect = p.m_strDIName[at];
    m_scale = m_setup.scale[at];
    m_contact = m_setup.contact[at];
    // One stored kind covers both the shown kind and the speed; ShownKind returns the first and
    // sets m_speed. StoreShownInput joins them again through StoredKind.
    m_strKind = di::ShownKind(p.m_strDIKind[at], m_speed);
    m_occupancy = p.m_nDIType[at] == di::OccupancySensor;
    UpdateControls();
    if (auto* point = Control<QLabel>(IDC_POINT))
        point->setText(QStringLiteral("DI%1").arg(i + 1));
}

// Writes the members back to the input on show; it does not read the controls, so callers that
// need fresh input run UpdateData(true) first. A negative m_shown means that no input is shown.
void CHmrDigitalInputs::StoreShownInput()
{
    if (m_shown < 0)
        return;
    const auto at = std::size_t(m_shown);
    QString& kind = Context().m_points.m_strDIKind[at];
    kind = KindAfterEdit(kind, di::StoredKind(m_strKind, m_speed));
    m_setup.contact[at] = short(m_contact);
    m_setup.scale[at] = m_scale;
}

// Derives from the shown kind which fields apply, and resets members that do not: the scale
// becomes 0 for anything but a pulse meter, and an unconfigured input loses its occupancy mark.
void CHmrDigitalInputs::UpdateControls()
{
    if (!HasWindow())
        return;
    const bool configured = m_strKind.compare(di::kShownUnconfigured, Qt::CaseInsensitive) != 0;
    const bool pulseMeter = m_strKind == QLatin1String("PulseMeter");
    bool speed = configured;
    if (!configured)
        m_occupancy = false;
    if (!pulseMeter)
        m_scale = 0;
    else
        speed = false;
    Enable(IDC_SCALE, pulseMeter);
    // Contacts have a fixed speed, so it is set to fast and the choice is disabled. Speed stays
    // selectable only for configured kinds that are neither contact nor pulse meter.
    if (IsContact(m_strKind)) {
        m_speed = di::Fast;
        speed = false;
    }
    for (const int id : {IDC_SPEED_GROUP, IDC_SLOW, IDC_FAST})
        Enable(id, speed);
    for (const int id : {IDC_NORMALLY_OPEN, IDC_NORMALLY_CLOSED})
        Enable(id, IsContact(m_strKind));
    const PointTables& p = Context().m_points;
    Control<QLabel>(IDC_COUNTER)->setText(di::CounterText(p.m_strDIKind, m_shown, m_strKind));
    ShowRoleTexts();
}

// Shows which input is the silencer and which the occupancy sensor, across all inputs and not just
// the one on show. A role that no input has hides its line.
void CHmrDigitalInputs::ShowRoleTexts()
{
    const auto& types = Context().m_points.m_nDIType;
    for (const auto& [id, type] : {std::pair{IDC_SILENCER_TEXT, short(di::AlarmSilencer)},
                                   std::pair{IDC_OCCUPANCY_TEXT, short(di::OccupancySensor)}}) {
        auto* text = Control<QLabel>(id);
        const std::optional<int> input = di::InputOfType(types, type);
        text->setVisible(input.has_value());
        if (input)
            text->setText(di::RoleText(type, *input));
    }
}

void CHmrDigitalInputs::ApplyOccupancyRule()
{
    if (m_shown < 0)
        return;
    const PointTables& p = Context().m_points;
    Enable(IDC_OCCUPANCY, di::OccupancyEnabled(p.m_strDIKind, p.m_nDIType, m_shown));
    m_occupancy = p.m_nDIType[std::size_t(m_shown)] == di::OccupancySensor;
    // Written straight to the box as well, so the rule takes effect even where no
    // UpdateData(false) follows, as in EnterPage.
    Control<QCheckBox>(IDC_OCCUPANCY)->setChecked(m_occupancy);
}

// Accepts or refuses a new kind for the input on show. m_strKind still holds the old kind at this
// point, which is what makes the comparison and the way back possible.
void CHmrDigitalInputs::OnSelchangeInputState()
{
    auto* list = Control<QComboBox>(IDC_KIND);
    const QString chosen = list->currentText();
    const QString old = m_strKind;
    if (chosen == old || m_shown < 0)
        return;
    PointTables& p = Context().m_points;
    short& type = p.m_nDIType[std::size_t(m_shown)];
    if (const std::optional<int> refused = di::RefuseKindChange(old, chosen, type, m_counters, m_pulseMeters)) {
        platform::MessageBox(LoadString(*refused));
        // Putting the old text back can raise another selection change; the flag makes OnCommand
        // ignore it.
        m_switching = true;
        list->setCurrentText(old);
        m_switching = false;
        return;
    }
    // A new kind drops the occupancy role, but the silencer role survives.
    if (type != di::AlarmSilencer)
        type = di::NoType;
    UpdateData(true);
    // The stored kind follows at once, so that the occupancy rule and the counter texts see it.
    StoreShownInput();
    UpdateControls();
    if (IsContact(chosen)) {
        ApplyOccupancyRule();
    } else {
        Enable(IDC_OCCUPANCY, false);
        m_occupancy = false;
    }
    UpdateData(false);
}

// Stores the old input and loads the new one. The flag stays set throughout, so that list changes
// made by the exchange are not taken for choices of the user.
void CHmrDigitalInputs::OnSelchangeInput()
{
    m_switching = true;
    UpdateData(true);
    // m_shown still names the previous input here. After ShowInput the values just read would go
    // to the wrong one.
    StoreShownInput();
    if (const int i = Control<QComboBox>(IDC_SELECTOR)->currentIndex(); i >= 0) {
        ShowInput(i);
        ApplyOccupancyRule();
    }
    UpdateData(false);
    m_switching = false;
}

void CHmrDigitalInputs::OnOccupancySensor()
{
    if (m_shown < 0)
        return;
    auto* box = Control<QCheckBox>(IDC_OCCUPANCY);
    short& type = Context().m_points.m_nDIType[std::size_t(m_shown)];
    if (!box->isChecked()) {
        // Clearing the box frees the role at once, so another input can take it without the page
        // being stored.
        type = di::NoType;
    } else if (type == di::AlarmSilencer) {
        platform::MessageBox(LoadString(IDS_DI_SILENCER_OCCUPANCY));
        box->setChecked(false);
    } else {
        type = di::OccupancySensor;
    }
    m_occupancy = box->isChecked();
    UpdateControls();
}

// The shared tables may have changed on another page. An input that is no longer a contact loses
// the occupancy role here; otherwise the rule is applied afresh.
void CHmrDigitalInputs::EnterPage()
{
    if (HasWindow() && m_shown >= 0) {
        PointTables& p = Context().m_points;
        const QString& kind = p.m_strDIKind[std::size_t(m_shown)];
        if (kind != QLatin1String("BooleanSwitch") && kind != QLatin1String("BooleanToggle")) {
            if (p.m_nDIType[std::size_t(m_shown)] == di::OccupancySensor)
                p.m_nDIType[std::size_t(m_shown)] = di::NoType;
            Enable(IDC_OCCUPANCY, false);
            m_occupancy = false;
        } else {
            ApplyOccupancyRule();
        }
        // The alarm page may have made another input the silencer meanwhile.
        ShowRoleTexts();
    }
}

void CHmrDigitalInputs::LeavePage()
{
    if (PageValid())
        StoreShownInput();
}

bool CHmrDigitalInputs::StorePage()
{
    // A failed exchange marks the page invalid and writes nothing.
    if (!UpdateData(true)) {
        SetPageValid(false);
        return false;
    }
    StoreShownInput();
    return di::WriteInputConfig(Context(), Image(QLatin1String(kFV)), m_setup);
}

void CHmrDigitalInputs::PrintConfiguration(platform::CReportWriter& writer)
{
    di::PrintConfiguration(Context(), writer);
}

bool CHmrDigitalInputs::OnCommand(int id, int code)
{
    const bool handled = CHmrPointPage::OnCommand(id, code);
    // Selection changes count only outside a switch in progress. The base class has already
    // handled the command by then.
    if (id == IDC_SELECTOR && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelchangeInput();
    else if (id == IDC_KIND && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelchangeInputState();
    else if (id == IDC_OCCUPANCY && code == pluginkit::BN_CLICKED)
        OnOccupancySensor();
    return handled;
}

} // namespace vn36a
