/*
 * Builds the dialing page and its schedule dialog and carries the dial settings between the
 * sheet's images and the controls. ReadImages loads a working copy, the control handlers and the
 * data exchange change it, and StorePage merges the contact rows into it and writes it back. Site
 * 0 and schedule 0 are the ones edited here. The schedule dialog works directly on the page's
 * copy, so the page checks the contacts and rebuilds the site data before opening it. Leaving the
 * page runs the same contact checks plus one for completeness, but only for a remote workstation.
 */
#include "CHmrDialGenInfo.h"

#include "CHmrContext.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "DataExchange.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"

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

namespace vn36a {

using pluginkit::Named;

namespace {

// These two texts are list entries and markers at once. The page compares the list text with them
// to tell a placeholder from a controller name, so both uses must keep sharing the constants.
const QString kNoInterfaceSelected = QStringLiteral("No Interface selected");
const QString kNoInterfacePresent = QStringLiteral("No Interface present");
const char* const kSchedulesHelp = "Dialout Properties Dialog Box";

} // namespace

// Until FillInterfaces has run, the chosen interface is the placeholder rather than an empty text.
CHmrDialGenInfo::CHmrDialGenInfo(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Dialing), m_strInterface(kNoInterfaceSelected)
{
}

dial::Images CHmrDialGenInfo::SheetImages()
{
    // The explicit return type matters: without it the lambda would return the image by value and
    // writes would go to a copy. It captures this, so the result must not outlive the page.
    return [this](const QString& name) -> pluginkit::CConfigImage& { return Image(name); };
}

// Creates the controls in code, each named after its numeric ID. ContactsShown, Refuse and
// OnWorkstationType look them up again by that number as text, so a control without its ID cannot
// be found.
bool CHmrDialGenInfo::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* typeBox = new QGroupBox(QStringLiteral("Workstation Type"), page);
    auto* types = new QVBoxLayout(typeBox);
    types->addWidget(Named(new QRadioButton(QStringLiteral("Remote"), typeBox), IDC_REMOTE));
    types->addWidget(Named(new QRadioButton(QStringLiteral("No Workstation"), typeBox), IDC_NONE));
    types->addWidget(Named(new QRadioButton(QStringLiteral("Local"), typeBox), IDC_LOCAL));
    top->addWidget(typeBox);
    auto* interfaceBox = new QGroupBox(QStringLiteral("Interface"), page);
    auto* interfaces = new QVBoxLayout(interfaceBox);
    m_interface = Named(new QComboBox(interfaceBox), IDC_INTERFACE);
    m_interface->setMinimumWidth(220);
    interfaces->addWidget(m_interface);
    interfaces->addStretch();
    top->addWidget(interfaceBox, 1);
    layout->addLayout(top);

    auto* stations = new QGroupBox(QStringLiteral("Workstations"), page);
    auto* grid = new QGridLayout(stations);
    grid->addWidget(new QLabel(QStringLiteral("Phone Number"), stations), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Workstation ID"), stations), 0, 2);
    const char* const rows[] = {"Primary", "Backup1", "Backup2"};
    // Grid row 0 holds the column headings, so contact k sits in row k + 1. The captions,
    // kPhoneIds and kIdIds must all keep the order primary, first backup, second backup.
    for (int k = 0; k < dial::kContacts; ++k) {
        grid->addWidget(new QLabel(QLatin1String(rows[k]), stations), k + 1, 0);
        auto* phone = Named(new QLineEdit(stations), kPhoneIds[std::size_t(k)]);
        phone->setMaxLength(dial::kPhoneLength);
        grid->addWidget(phone, k + 1, 1);
        auto* id = Named(new QLineEdit(stations), kIdIds[std::size_t(k)]);
        // Site IDs are 16-bit, so the largest one, 65535, needs five characters.
        id->setMaxLength(5);
        id->setFixedWidth(80);
        grid->addWidget(id, k + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(stations);

    auto* settings = new QGroupBox(QStringLiteral("Dial Out Parameters"), page);
    auto* params = new QGridLayout(settings);
    const auto number = [&](int id, int width) {
        auto* edit = Named(new QLineEdit(settings), id);
        edit->setFixedWidth(width);
        return edit;
    };
    params->addWidget(new QLabel(QStringLiteral("Report Status every"), settings), 0, 0);
    auto* days = number(IDC_REPORT_DAYS, 50);
    params->addWidget(days, 0, 1);
    auto* spin = Named(new pluginkit::CSpinButtonCtrl(settings), IDC_REPORT_SPIN);
    spin->SetBuddy(days);
    // The same range as the check in DoDataExchange; change both together, or the arrows could
    // reach a number that the exchange refuses.
    spin->SetRange(0, 30);
    spin->setFixedSize(20, days->sizeHint().height());
    params->addWidget(spin, 0, 2);
    params->addWidget(new QLabel(QStringLiteral("days"), settings), 0, 3);
    params->addWidget(new QLabel(QStringLiteral("Redial Interval"), settings), 1, 0);
    params->addWidget(number(IDC_REDIAL_INTERVAL, 50), 1, 1);
    params->addWidget(new QLabel(QStringLiteral("Min"), settings), 1, 3);
    params->addWidget(new QLabel(QStringLiteral("Number of Redials"), settings), 0, 4);
    params->addWidget(number(IDC_REDIALS, 50), 0, 5);
    params->addWidget(new QLabel(QStringLiteral("Number of Loops"), settings), 1, 4);
    params->addWidget(number(IDC_LOOPS, 50), 1, 5);
    params->setColumnStretch(6, 1);
    layout->addWidget(settings);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Dialing Schedules for Alarms.."), page), IDC_SCHEDULES));
    layout->addLayout(buttons);
    layout->addStretch();
    // Needs the combo box created above and an m_config already filled by ReadImages, because the
    // preselected entry comes from the address in site 0.
    FillInterfaces();
    return CHmrPage::OnInitDialog();
}

// Splits the stored data into m_config and the editable contact rows. Phone numbers come from the
// directory, IDs from site 0.
void CHmrDialGenInfo::ReadImages()
{
    m_config = dial::ReadDialConfig(SheetImages());
    for (int k = 0; k < dial::kContacts; ++k) {
        m_contacts[std::size_t(k)].phone = m_config.directory[std::size_t(k)];
        // An ID of 0 means that none is set and shows as an empty field. For the other workstation
        // types the stored ID is not shown at all, whatever its value.
        const std::uint16_t id = m_config.sites[0].siteId[std::size_t(k)];
        m_contacts[std::size_t(k)].id =
            m_config.workstationType == dial::Remote && id != 0 ? QString::number(id) : QString();
    }
}

// Fills the list with a placeholder, the adapters of this network and then the remote controllers,
// and preselects the one whose address site 0 holds. A stored address that no longer leads to a
// suitable controller can bring up a message asking for a new choice.
void CHmrDialGenInfo::FillInterfaces()
{
    const ControllerData& self = Context().m_CurrentController;
    const dial::SiteRecord& alarms = m_config.sites[0];
    // Subnet and node must both be nonzero to count as an address; OnInterfaceSelChange writes 0
    // to both when a placeholder is chosen.
    const bool addressed = alarms.subnet != 0 && alarms.node != 0;
    const std::optional<ControllerData> at =
        addressed ? dial::ControllerAt(self.Network_ID, alarms.subnet, alarms.node) : std::nullopt;
    const bool found = at.has_value();
    // With nothing found this is a default record, so the code below checks found before it trusts
    // the type.
    const ControllerData there = at.value_or(ControllerData());
    m_interface->clear();
    const QStringList adapters = dial::ControllersOfType(self.Network_ID, ctype::RUDE);
    const QStringList remotes = dial::ControllersOfType(self.Network_ID, ctype::Tidewire);
    bool missing = false, notFound = false;
    if (!adapters.isEmpty()) {
        m_interface->addItem(kNoInterfaceSelected);
        m_interface->addItems(adapters);
        m_strInterface = kNoInterfaceSelected;
        // An address that leads to a Tidewire controller also sets notFound here. The remotes
        // branch below tests for that type first, so the name is selected and no message appears.
        if (addressed) {
            if (found && there.Controller_Type == ctype::RUDE)
                m_strInterface = there.Controller_Name;
            else
                notFound = true;
        }
    } else {
        m_interface->addItem(kNoInterfacePresent);
        m_strInterface = kNoInterfacePresent;
        missing = addressed;
    }
    // Runs after the adapter part because it may replace the name chosen there. Remote controllers
    // are appended, so the placeholder stays at index 0.
    if (!remotes.isEmpty()) {
        m_interface->addItems(remotes);
        if (found && there.Controller_Type == ctype::Tidewire)
            m_strInterface = there.Controller_Name;
        else if (notFound)
            platform::MessageBox(QStringLiteral("The network interface that was previously selected is no longer "
                                                "available.\nReselect the network interface."));
    } else if (missing) {
        platform::MessageBox(QStringLiteral("The network interface that was previously selected is no longer "
                                            "available.\nChange the WorkStation type and save the configuration."));
    }
    // findText gives -1 for a name that is not in the list; the maximum turns that into index 0,
    // the placeholder.
    m_interface->setCurrentIndex(std::max(0, m_interface->findText(m_strInterface)));
}

void CHmrDialGenInfo::DoDataExchange(pluginkit::DataExchange& dx)
{
    // The radio index follows the order of the ID list below: 0 remote, 1 none, 2 local. It is a
    // local variable, so a click read back here does not change the type. That is left to
    // OnWorkstationType, which can still ask the user first.
    int type = m_config.workstationType == dial::Remote ? 0 : m_config.workstationType == dial::NoWorkstation ? 1 : 2;
    dx.Radio({IDC_REMOTE, IDC_NONE, IDC_LOCAL}, type);
    for (int k = 0; k < dial::kContacts; ++k) {
        dx.Text(kPhoneIds[std::size_t(k)], m_contacts[std::size_t(k)].phone, dial::kPhoneLength);
        dx.Text(kIdIds[std::size_t(k)], m_contacts[std::size_t(k)].id, 5);
    }
    dx.Text(IDC_REPORT_DAYS, m_config.statusReportDays);
    // Each range check follows the exchange of its own field, since it tests the value that was
    // just read.
    dx.MinMaxInt(m_config.statusReportDays, 0, 30);
    dx.Text(IDC_REDIAL_INTERVAL, m_config.redialInterval);
    // Only a remote workstation must keep 3 to 15 minutes. Checking the other types too would
    // refuse a page whose interval is, for example, 0, in a field the user cannot edit because it
    // is disabled.
    if (m_config.workstationType == dial::Remote)
        dx.MinMaxInt(m_config.redialInterval, 3, 15);
    dx.Text(IDC_REDIALS, m_config.redials);
    dx.MinMaxInt(m_config.redials, 0, 255);
    dx.Text(IDC_LOOPS, m_config.loops);
    dx.MinMaxInt(m_config.loops, 0, 255);
}

dial::Contacts CHmrDialGenInfo::ContactsShown() const
{
    dial::Contacts contacts;
    for (int k = 0; k < dial::kContacts; ++k) {
        contacts[std::size_t(k)].phone =
            Window()->findChild<QLineEdit*>(QString::number(kPhoneIds[std::size_t(k)]))->text();
        contacts[std::size_t(k)].id = Window()->findChild<QLineEdit*>(QString::number(kIdIds[std::size_t(k)]))->text();
    }
    return contacts;
}

// Refreshes the enabled state at each showing, but reports overlong stored numbers only once in
// the life of the page object. The flag is set before the first message box, so showing the page
// again while a box is open does not repeat the messages.
void CHmrDialGenInfo::ShowPage()
{
    UpdateControlStates();
    if (m_bToldLongNumbers)
        return;
    m_bToldLongNumbers = true;
    const char* const names[] = {"primary", "Backup1", "Backup2"};
    for (int k = 0; k < dial::kContacts; ++k)
        if (!m_config.storedLongNumbers[std::size_t(k)].isEmpty())
            platform::MessageBox(QStringLiteral("The stored telephone number of the %1 workstation is longer than %2 "
                                                "characters. It is shown cut and kept as stored until it is changed.")
                                     .arg(QLatin1String(names[k]))
                                     .arg(dial::kPhoneLength));
}

// Enables the remote fields for a remote workstation only. It reads m_config and not the radio
// buttons, so the type must be stored before the call.
void CHmrDialGenInfo::UpdateControlStates()
{
    const bool remote = m_config.workstationType == dial::Remote;
    for (int id : {int(IDC_INTERFACE), int(IDC_SCHEDULES), int(IDC_REDIAL_INTERVAL), int(IDC_REDIALS), int(IDC_LOOPS),
                   int(IDC_REPORT_DAYS), int(IDC_REPORT_SPIN)})
        Enable(id, remote);
    for (int k = 0; k < dial::kContacts; ++k) {
        Enable(kPhoneIds[std::size_t(k)], remote);
        Enable(kIdIds[std::size_t(k)], remote);
    }
    // With the placeholder as the only entry there is nothing to choose. If remote controllers
    // were added behind it, the count is above 1 and the list stays enabled.
    if (remote && m_interface->count() == 1 && m_interface->itemText(0) == kNoInterfacePresent)
        Enable(IDC_INTERFACE, false);
}

// Tells which notifications count as an edit. Opening the schedules is not one in itself;
// OnDialingSchedulesButton marks the page modified when that dialog is accepted.
bool CHmrDialGenInfo::IsChange(int id, int code) const
{
    return (code == pluginkit::BN_CLICKED && id != IDC_SCHEDULES) || code == pluginkit::EN_CHANGE ||
           code == pluginkit::SEL_CHANGE;
}

// The base class handles the command first and its result is returned unchanged. The branches
// below only add this page's own reaction.
bool CHmrDialGenInfo::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (code == pluginkit::BN_CLICKED) {
        if (id == IDC_REMOTE)
            OnWorkstationType(dial::Remote);
        else if (id == IDC_NONE)
            OnWorkstationType(dial::NoWorkstation);
        else if (id == IDC_LOCAL)
            OnWorkstationType(dial::Local);
        else if (id == IDC_SCHEDULES)
            OnDialingSchedulesButton();
    } else if (code == pluginkit::SEL_CHANGE && id == IDC_INTERFACE) {
        OnInterfaceSelChange();
    }
    return handled;
}

// Switches the type and brings the settings in line with it. Going to remote keeps what is there
// and fills in defaults where needed; leaving remote asks first and then clears the remote
// settings.
void CHmrDialGenInfo::OnWorkstationType(int type)
{
    // Clicking the button that is already selected must not reset anything.
    if (type == m_config.workstationType)
        return;
    if (type == dial::Remote) {
        // Collects the fields while the old type is still set, so the interval is not yet held to
        // the remote range of 3 to 15.
        UpdateData(true);
        m_config.workstationType = dial::Remote;
        m_config.sites[0].type = 0;
        m_config.sites[0].selector = 0;
        // A controller never set up for a remote workstation starts from the unconfigured redial values.
        if (m_config.redialInterval < 3 || m_config.redialInterval > 15) {
            // An interval of 0 becomes 3 with 4 redials, while an interval of 10 is kept together
            // with its redial count. This also makes the value pass the range check that applies
            // from now on.
            m_config.redialInterval = 3;
            m_config.redials = 4;
        }
        UpdateData(false);
        UpdateControlStates();
        return;
    }
    // The question comes only when remote settings would be lost. Switching between none and local
    // goes straight through.
    if (m_config.workstationType == dial::Remote &&
        platform::MessageBox(QStringLiteral("All remote settings will be unconfigured, Do you want to proceed?"),
                             platform::MB_YESNO) == platform::IDNO) {
        // The click has already moved the radio button, but m_config still says remote. Only the
        // button has to go back.
        Window()->findChild<QRadioButton*>(QString::number(IDC_REMOTE))->setChecked(true);
        Window()->findChild<QRadioButton*>(QString::number(IDC_REMOTE))->setFocus();
        return;
    }
    m_config.workstationType = type;
    m_config.sites[0].selector = type == dial::NoWorkstation ? dial::kNoWorkstationSelector : dial::kLocalSelector;
    dial::ResetRemoteSettings(m_config);
    // The rows live outside m_config, so they are cleared separately. Otherwise the next
    // BuildSiteConfig would bring the old contacts back.
    m_contacts = {};
    m_interface->setCurrentIndex(0);
    UpdateData(false);
    UpdateControlStates();
}

// Translates the chosen name into the subnet and node kept in site 0. The address is cleared
// first, so a placeholder or a name that the lookup does not find leaves 0/0, which FillInterfaces
// takes as no address.
void CHmrDialGenInfo::OnInterfaceSelChange()
{
    const QString text = m_interface->currentText();
    m_strInterface = text;
    dial::SiteRecord& alarms = m_config.sites[0];
    alarms.selector = 0;
    alarms.subnet = alarms.node = 0;
    if (text == kNoInterfaceSelected || text == kNoInterfacePresent)
        return;
    if (const auto record = dial::ControllerNamed(Context().m_CurrentController.Network_ID, text)) {
        alarms.subnet = std::uint8_t(record->Subnet_ID);
        alarms.node = std::uint8_t(record->Controller_ID);
    }
}

// Shows the text of a refusal and puts the focus on the field it concerns: onId chooses the ID or
// the phone column, contact the row.
void CHmrDialGenInfo::Refuse(const dial::Refusal& refusal, unsigned icon)
{
    platform::MessageBox(refusal.text, platform::MB_OK | icon);
    const int id = refusal.onId ? kIdIds[std::size_t(refusal.contact)] : kPhoneIds[std::size_t(refusal.contact)];
    if (QWidget* edit = Window()->findChild<QWidget*>(QString::number(id)))
        edit->setFocus();
}

// Decides whether the page may be left. The steps run from cheap to specific: field ranges,
// workstation type, interface, phone entries, workstations against the schedules, completeness.
// The first failure ends the check, so the user gets one message at a time.
bool CHmrDialGenInfo::LeaveCheck()
{
    if (!UpdateData(true))
        return false;
    // The fields below belong to a remote workstation, so the other types pass without further
    // checks.
    if (m_config.workstationType != dial::Remote)
        return true;
    if (m_interface->currentIndex() < 0)
        return false;
    const QString chosen = m_interface->currentText();
    if (chosen == kNoInterfaceSelected || chosen == kNoInterfacePresent) {
        platform::MessageBox(
            QStringLiteral("Work Station Type is remote. Please specify the network interface to be used. "));
        return false;
    }
    if (const auto refusal = dial::CheckPhoneEntries(m_contacts)) {
        Refuse(*refusal, 0);
        return false;
    }
    if (const auto refusal = dial::ValidateWorkstations(m_contacts, m_config)) {
        // Conflicts concern several workstations and get a list instead of a focused field. Here
        // they block leaving; the schedules button removes them from the schedule instead.
        if (refusal->HasConflicts())
            platform::MessageBox(dial::ConflictText(refusal->conflicts) +
                                     QStringLiteral("\nReconfigure the workstation settings or dialing schedules."),
                                 platform::MB_OK | platform::MB_ICONERROR);
        else
            Refuse(*refusal, refusal->text.startsWith(QLatin1String("Invalid phone")) ? unsigned(platform::MB_ICONERROR) : 0u);
        return false;
    }
    if (const auto refusal = dial::CheckWorkstationsComplete(m_contacts)) {
        Refuse(*refusal, 0);
        return false;
    }
    return true;
}

void CHmrDialGenInfo::LeavePage()
{
    // A page already marked invalid is not checked again, which would repeat the message.
    if (PageValid() && !LeaveCheck())
        SetPageValid(false);
}

// Opens the schedule dialog once the contacts pass. Completeness is not required here, unlike in
// LeaveCheck, so schedules can be edited while rows are still being filled in.
void CHmrDialGenInfo::OnDialingSchedulesButton()
{
    if (!UpdateData(true))
        return;
    if (const auto refusal = dial::CheckPhoneEntries(m_contacts)) {
        Refuse(*refusal, 0);
        return;
    }
    if (const auto refusal = dial::ValidateWorkstations(m_contacts, m_config)) {
        if (!refusal->HasConflicts()) {
            Refuse(*refusal, refusal->text.startsWith(QLatin1String("Invalid phone")) ? unsigned(platform::MB_ICONERROR) : 0u);
            return;
        }
        platform::MessageBox(dial::ConflictText(refusal->conflicts) +
                                 QStringLiteral("\nThe workstation(s) will be removed from the dialing schedules."),
                             platform::MB_OK | platform::MB_ICONERROR);
        // Must come before the dialog is built, so that it does not start with workstations whose
        // entries no longer fit.
        dial::RemoveFromSchedule(m_config, refusal->conflicts);
    }
    // The dialog's constructor reads the directory indexes of site 0 to decide which workstations
    // to offer, so the rows just typed must be merged into m_config first.
    dial::BuildSiteConfig(m_config, m_contacts);
    CHmrDialSchedulesDlg dialog(m_config, HelpFile(), Window());
    if (dialog.DoModal() == QDialog::Accepted)
        SetModified(true);
}

// Reads the controls, merges the contact rows and writes the images, in that order. Without the
// merge the images would get the contacts of an earlier state. A failed exchange stops before
// anything is written.
bool CHmrDialGenInfo::StorePage()
{
    if (!UpdateData(true))
        return false;
    pluginkit::CWaitCursor wait;
    dial::BuildSiteConfig(m_config, m_contacts);
    dial::WriteDialConfig(SheetImages(), m_config, Context().m_byDomainBit);
    return true;
}

// --- Dialing Schedules for Alarms

CHmrDialSchedulesDlg::CHmrDialSchedulesDlg(dial::DialConfig& config, QString helpFile, QWidget* parent)
    : CDialog(IDD, parent), m_config(config)
{
    setWindowTitle(QStringLiteral("Dialing Schedules for Alarms"));
    auto* layout = new QVBoxLayout(this);
    auto* use = Named(new QCheckBox(QStringLiteral("Use Schedules for Alarm reporting"), this), IDC_USE);
    layout->addWidget(use);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Start Time"), this), 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Dialing Order"), this), 0, 5, 1, 3);
    const dial::SiteRecord& alarms = m_config.sites[0];
    QStringList offered;
    // A workstation is offered only if its directory index equals its own row number, so unused
    // rows do not appear.
    for (int k = 0; k < dial::kContacts; ++k)
        if (alarms.directoryIndex[std::size_t(k)] == k)
            offered << dial::WorkstationName(k);
    // The entry for no workstation must stay last: OnInitDialog and UpdateScheduleControls select
    // it as count() - 1.
    offered << dial::WorkstationName(dial::kNoSlotWorkstation);
    for (int p = 0; p < dial::kPeriods; ++p) {
        grid->addWidget(new QLabel(QStringLiteral("Period %1").arg(p + 1), this), p + 1, 0);
        for (int t = 0; t < 2; ++t) {
            auto* edit = Named(new QLineEdit(this), kTimeIds[std::size_t(p)][std::size_t(t)]);
            edit->setFixedWidth(40);
            // Hours take columns 1 and 2 with their label, minutes columns 3 and 4, which together
            // match the heading that spans four columns. The order lists start at column 5.
            grid->addWidget(edit, p + 1, 1 + 2 * t);
            grid->addWidget(new QLabel(QLatin1String(t == 0 ? "hrs." : "mins."), this), p + 1, 2 + 2 * t);
            // textEdited fires for typing only, not for setText. UpdateScheduleControls can
            // therefore write zeros into these fields without calling itself again.
            connect(edit, &QLineEdit::textEdited, this, &CHmrDialSchedulesDlg::UpdateScheduleControls);
        }
        for (int k = 0; k < dial::kContacts; ++k) {
            auto* combo = Named(new QComboBox(this), kOrderIds[std::size_t(p)][std::size_t(k)]);
            combo->addItems(offered);
            grid->addWidget(combo, p + 1, 5 + k);
        }
    }
    layout->addLayout(grid);
    connect(use, &QCheckBox::clicked, this, &CHmrDialSchedulesDlg::UpdateScheduleControls);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(QStringLiteral("&OK"), this), IDC_OK);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), IDC_CANCEL);
    auto* help = Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CHmrDialSchedulesDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The help file name is captured by value because the click comes long after the constructor
    // has returned.
    connect(help, &QPushButton::clicked, this, [helpFile] { platform::showHelp(helpFile, QLatin1String(kSchedulesHelp)); });
}

// Loads schedule 0 into the controls. With schedules off the stored times are ignored and zeros
// are shown.
bool CHmrDialSchedulesDlg::OnInitDialog()
{
    const bool on = m_config.sites[0].scheduleType[0] != 0;
    findChild<QCheckBox*>(QString::number(IDC_USE))->setChecked(on);
    for (int p = 0; p < dial::kPeriods; ++p) {
        // A period holds one entry per dialing position, each with its own workstation; the time
        // shown is that of the first entry.
        const dial::Period& period = m_config.schedules[0][std::size_t(p)];
        findChild<QLineEdit*>(QString::number(kTimeIds[std::size_t(p)][0]))->setText(QString::number(on ? period[0].hour : 0));
        findChild<QLineEdit*>(QString::number(kTimeIds[std::size_t(p)][1]))
            ->setText(QString::number(on ? period[0].minute : 0));
        for (int k = 0; k < dial::kContacts; ++k) {
            auto* combo = findChild<QComboBox*>(QString::number(kOrderIds[std::size_t(p)][std::size_t(k)]));
            const int at = combo->findText(dial::WorkstationName(on ? period[std::size_t(k)].workstation : 10));
            // A stored workstation that is no longer offered falls back to the last entry, no
            // workstation.
            combo->setCurrentIndex(at < 0 ? combo->count() - 1 : at);
        }
    }
    UpdateScheduleControls();
    return true;
}

// Reads the controls into plain values without checking them. An empty time field counts as 0, and
// OnOK tests the ranges.
std::array<dial::SchedulePeriod, dial::kPeriods> CHmrDialSchedulesDlg::Shown() const
{
    std::array<dial::SchedulePeriod, dial::kPeriods> periods;
    for (int p = 0; p < dial::kPeriods; ++p) {
        periods[std::size_t(p)].hour = findChild<QLineEdit*>(QString::number(kTimeIds[std::size_t(p)][0]))->text().toInt();
        periods[std::size_t(p)].minute =
            findChild<QLineEdit*>(QString::number(kTimeIds[std::size_t(p)][1]))->text().toInt();
        for (int k = 0; k < dial::kContacts; ++k)
            periods[std::size_t(p)].order[std::size_t(k)] = dial::WorkstationIndex(
                findChild<QComboBox*>(QString::number(kOrderIds[std::size_t(p)][std::size_t(k)]))->currentText());
    }
    return periods;
}

// Enables the order lists by the times typed so far. It runs once at the start and then after each
// edit of a time or click on the check box.
void CHmrDialSchedulesDlg::UpdateScheduleControls()
{
    const bool on = findChild<QCheckBox*>(QString::number(IDC_USE))->isChecked();
    const int valid = dial::ValidPeriods(on, Shown());
    for (int p = 0; p < dial::kPeriods; ++p) {
        // The first period is available whenever schedules are on. With two valid periods, p = 1
        // passes since 2 > 1, but p = 2 does not, so the third period's lists are reset and
        // disabled.
        const bool periodOn = on && (p == 0 || valid > p);
        for (int k = 0; k < dial::kContacts; ++k) {
            auto* combo = findChild<QComboBox*>(QString::number(kOrderIds[std::size_t(p)][std::size_t(k)]));
            combo->setEnabled(periodOn);
            if (!periodOn)
                combo->setCurrentIndex(combo->count() - 1);
        }
        for (int t = 0; t < 2; ++t) {
            auto* edit = findChild<QLineEdit*>(QString::number(kTimeIds[std::size_t(p)][std::size_t(t)]));
            // Time fields stay enabled in periods that are not valid yet, since typing a time
            // there is what can make them valid.
            edit->setEnabled(on);
            if (!on)
                edit->setText(QStringLiteral("0"));
        }
    }
}

// Checks the time ranges, then hands the values to StoreSchedule. Either refusal shows a message
// and keeps the dialog open with the user's entries; accept is reached only after storing.
void CHmrDialSchedulesDlg::OnOK()
{
    const auto periods = Shown();
    for (const dial::SchedulePeriod& period : periods)
        if (period.hour < 0 || period.hour > 23 || period.minute < 0 || period.minute > 59) {
            platform::MessageBox(QStringLiteral("Please enter an hour between 0 and 23 and minutes between 0 and 59."));
            return;
        }
    const bool on = findChild<QCheckBox*>(QString::number(IDC_USE))->isChecked();
    if (const auto refused = dial::StoreSchedule(m_config, on, periods)) {
        platform::MessageBox(*refused);
        return;
    }
    accept();
}

} // namespace vn36a
