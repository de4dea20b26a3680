/*
 * Builds the main window, fills it at start-up and provides the helpers through which the upload
 * commands show status, version and progress. The constructor creates the controls, then
 * OnInitDialog loads their texts, fetches the shared flasher and error reporter and queues the
 * port detection. The controls open up in steps: a port list enables the file button, and a chosen
 * file enables the upgrade button. Progress reaches the bar through the global ProgressControl
 * pointer, which ShowProgress sets and the commands clear when the transfer returns.
 */
#include "CTWireFlasherDlg.h"

#include "CAboutDlg.h"
#include "CErrorReporter.h"
#include "CStatusText.h"
#include "CTWFlasher.h"
#include "FlasherPaths.h"
#include "FlasherStrings.h"
#include "Help.h"
#include "PortTable.h"
#include "SerialPorts.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace flasher {

namespace {

const char* const kInstructions[] = {
    "1. Ensure that the Tidewire is connected to one of the COM ports (EIA 232 ports) of the PC using a standard",
    " serial cable and is powered on. PWR LED should be ON.",
    "COM port Settings: Baud:115200 ; Data Bits:8 : Parity:None ; Stop Bits:1 ; Flow control:None",
    "2. Check that all LEDs of Tidewire except power (PWR) LED is OFF. ",
    "3. Ensure that the modem cable and LON cable is removed from the Tidewire.",
    "4. During firmware upgrade serial, modem and LON LEDs will be flashing. They will go OFF when the firmware",
    "upgrade is successful. These LEDs will remain ON if the firmware upgrade fails.",
    "Appoximate time for : firmware upgrade  - 30 seconds , modem settings upload - 3 seconds.",
};

QPushButton* button(const char* id, const char* text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(id);
    // Buttons in a QDialog are auto-default, so Enter would press whichever has the focus.
    // Switching that off leaves Enter to the button made the default explicitly.
    b->setAutoDefault(false);
    return b;
}

// The combo boxes keep their items sorted, as a sorted list box does.
void addSorted(QComboBox* combo, const QString& text)
{
    int at = 0;
    // Equal texts go after those already present. The comparison is by character, not by number:
    // adding "COM10" to "COM1" and "COM2" gives COM1, COM10, COM2.
    while (at < combo->count() && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    combo->insertItem(at, text);
}

// Gives an empty string when the user cancels, which OnSelectFile takes as no change.
QString defaultChooser(QWidget* parent, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(parent, "Open", startFolder, "Elf files (*.elf)", nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace

void CTWireFlasherDlg::ProgressAdapter::SetRange(int lower, int upper)
{
    m_bar->setRange(lower, upper);
}

void CTWireFlasherDlg::ProgressAdapter::StepIt()
{
    SetPos(m_bar->value() + m_step);
}

void CTWireFlasherDlg::ProgressAdapter::SetPos(int position)
{
    // QProgressBar ignores values outside its range, so a last step that overshoots would leave
    // the bar short of its end. With a range of 0 to 100, a position of 98 and a step of 5, StepIt
    // asks for 103 and gets 100.
    m_bar->setValue(qBound(m_bar->minimum(), position, m_bar->maximum()));
    // Painted at once, because the commands call the transfer directly from a click handler and a
    // queued update could wait until it returns.
    m_bar->repaint();
}

CTWireFlasherDlg::CTWireFlasherDlg(QWidget* parent) : QDialog(parent), m_chooseFile(defaultChooser)
{
    setObjectName("102");
    // The controls must exist first, since OnInitDialog writes texts and states into them.
    BuildControls();
    OnInitDialog();
}

CTWireFlasherDlg::~CTWireFlasherDlg()
{
    // The global pointer is cleared before the adapter it may refer to is deleted. The adapter has
    // no Qt parent, so it has to be deleted by hand; the bar it points to is a child widget and is
    // still alive here.
    ProgressControl() = nullptr;
    delete m_progressAdapter;
    DeleteFlasherInstance();
    DeleteErrorReporter();
}

void CTWireFlasherDlg::BuildControls()
{
    auto* menu = new QMenuBar;
    menu->addAction(LoadString(IDS_ABOUTBOX), this, [this] { OnSysCommand(kAboutCommand); });

    // The controls are created without a parent. Adding them to the layouts hands them to their
    // enclosing widgets, and Qt deletes them with the dialog.
    auto* frame = new QGroupBox;
    frame->setObjectName("1000");
    auto* inside = new QVBoxLayout(frame);

    m_heading = new CStatusText;
    m_heading->setObjectName("1019");
    inside->addWidget(m_heading);
    for (const char* line : kInstructions)
        inside->addWidget(new QLabel(line));
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    inside->addWidget(separator);

    m_portCombo = new QComboBox;
    m_portCombo->setObjectName("1007");
    // Editable, so that a port missing from the list can be typed in. The commands read the
    // current text, not the selected index.
    m_portCombo->setEditable(true);
    m_portCombo->setInsertPolicy(QComboBox::InsertAlphabetically);
    m_portCombo->setMinimumContentsLength(20);
    m_versionEdit = new QLineEdit;
    m_versionEdit->setObjectName("1016");
    m_versionEdit->setReadOnly(true);
    m_versionEdit->setEnabled(false);
    auto* portRow = new QGridLayout;
    portRow->addWidget(new QLabel("Select COM port:"), 0, 0);
    portRow->addWidget(m_portCombo, 0, 1);
    portRow->addWidget(new QLabel("Current firmware Version:"), 0, 2);
    portRow->addWidget(m_versionEdit, 0, 3);
    portRow->setColumnStretch(1, 2);
    portRow->setColumnStretch(3, 1);
    inside->addLayout(portRow);

    auto* upgrade = new QGroupBox("Firmware upgrade");
    auto* upgradeGrid = new QGridLayout(upgrade);
    m_fileEdit = new QLineEdit;
    m_fileEdit->setObjectName("1008");
    m_fileEdit->setReadOnly(true);
    m_selectFileButton = button("1009", "Select &File...");
    m_upgradeButton = button("1011", "Start firmware &upgrade");
    upgradeGrid->addWidget(new QLabel("Firmware File :"), 0, 0);
    upgradeGrid->addWidget(m_fileEdit, 0, 1);
    upgradeGrid->addWidget(m_selectFileButton, 0, 2);
    upgradeGrid->addWidget(m_upgradeButton, 1, 2);
    upgradeGrid->setColumnStretch(1, 1);
    inside->addWidget(upgrade);

    auto* modem = new QGroupBox("Country specific modem settings");
    auto* modemRow = new QHBoxLayout(modem);
    m_countryCombo = new QComboBox;
    m_countryCombo->setObjectName("1013");
    m_countryCombo->setMinimumContentsLength(20);
    auto* modemButton = button("1014", "Start Modem Settings Upload");
    modemRow->addWidget(new QLabel("Select Country:"));
    modemRow->addWidget(m_countryCombo, 1);
    modemRow->addWidget(modemButton);
    inside->addWidget(modem);

    m_upgradeLabel = new CStatusText;
    m_upgradeLabel->setObjectName("1021");
    m_upgradeLabel->hide();
    m_downloadLabel = new QLabel("Download Status :");
    m_downloadLabel->setObjectName("1020");
    m_downloadLabel->hide();
    m_progress = new QProgressBar;
    m_progress->setObjectName("1010");
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_progressAdapter = new ProgressAdapter(m_progress);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_upgradeLabel);
    progressRow->addWidget(m_downloadLabel);
    progressRow->addWidget(m_progress, 1);
    inside->addLayout(progressRow);
    m_status = new CStatusText;
    m_status->setObjectName("1012");
    inside->addWidget(m_status);

    auto* help = button("9", "&Help");
    auto* exit = button("2", "E&xit");
    // Enter closes the dialog, as its OK command does.
    exit->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(exit);

    auto* root = new QVBoxLayout(this);
    root->setMenuBar(menu);
    root->addWidget(frame);
    root->addLayout(buttons);

    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CTWireFlasherDlg::OnHelp);
    connect(m_selectFileButton, &QPushButton::clicked, this, &CTWireFlasherDlg::OnSelectFile);
    connect(m_upgradeButton, &QPushButton::clicked, this, &CTWireFlasherDlg::OnStartFirmwareUpgrade);
    connect(modemButton, &QPushButton::clicked, this, &CTWireFlasherDlg::OnStartModemUpload);
}

bool CTWireFlasherDlg::OnInitDialog()
{
    m_icon = FlasherIcon();
    setWindowIcon(m_icon);
    setWindowTitle(LoadString(IDS_CAPTION));
    m_heading->SetText(LoadString(IDS_SETUP_HEADING));
    m_upgradeLabel->SetText(LoadString(IDS_UPGRADE_HEADING));
    // FillPortCombo enables the port box and the file button again, and OnSelectFile the upgrade
    // button.
    for (QWidget* w : {static_cast<QWidget*>(m_portCombo), static_cast<QWidget*>(m_selectFileButton),
                       static_cast<QWidget*>(m_fileEdit), static_cast<QWidget*>(m_upgradeButton)})
        w->setEnabled(false);

    m_connection = GetFlasherInstance();
    m_reporter = GetErrorReporter();
    // Stopping here leaves the country list empty and queues no port detection.
    if (!m_connection || !m_reporter)
        return false;
    m_reporter->EnableTrace(TraceFilePath(), 255);
    m_modemSettings.ReadCountrySettingsFile();
    for (const QString& country : m_modemSettings.CountryList())
        addSorted(m_countryCombo, country);
    // If the name is not in the list, findText gives -1 and nothing is selected;
    // OnStartModemUpload then refuses because the country is empty. Setting the index is needed in
    // any case, as Qt selects the first item inserted into an empty box.
    const int unitedStates = m_countryCombo->findText(LoadString(IDS_UNITED_STATES), Qt::MatchExactly);
    m_countryCombo->setCurrentIndex(unitedStates);
    // A zero delay postpones detection until the event loop runs, after the constructor has
    // returned. Binding it to this drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, this, &CTWireFlasherDlg::OnDetectPorts);
    return true;
}

void CTWireFlasherDlg::SetStatus(int stringId, bool failure)
{
    // The text goes first: SetText only queues a repaint, while SetStatusColour paints at once.
    // The new message is therefore visible before the caller starts work that blocks the event
    // loop.
    m_status->SetText(LoadString(stringId));
    m_status->SetStatusColour(failure ? 1 : 0);
}

void CTWireFlasherDlg::FillPortCombo(const std::vector<std::string>& names)
{
    m_portCombo->setEnabled(true);
    // Also empties the edit field, so a typed port name is lost when the list is refilled.
    m_portCombo->clear();
    for (const std::string& name : names) {
        addSorted(m_portCombo, QString::fromStdString(name));
        // Qt keeps the same item selected when another is inserted before it, so the index is put
        // back to 0 each time. With COM3 followed by COM1, the box ends on COM1. An empty list
        // leaves the box blank but ready for typing.
        m_portCombo->setCurrentIndex(0);
    }
    m_selectFileButton->setEnabled(true);
}

void CTWireFlasherDlg::OnDetectPorts()
{
    // Override cursors form a stack, so this needs exactly one restore; both branches below run on
    // to it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatus(IDS_DETECTING_PORTS, false);
    if (EnumerateSerialPorts()) {
        SetStatus(IDS_READY, false);
        FillPortCombo(SystemPortTable().Names());
    } else {
        SetStatus(IDS_PORTS_UNREADABLE, true);
    }
    QGuiApplication::restoreOverrideCursor();
}

void CTWireFlasherDlg::OnDetectDevice()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatus(IDS_DETECTING_DEVICE, false);
    // A failure here does not end the search: the device is still probed, and the result below
    // replaces this status.
    if (!EnumerateSerialPorts())
        SetStatus(IDS_PORTS_UNREADABLE, true);
    m_connection->DetectTidewire();
    if (FoundPortTable().Count() > 0) {
        FillPortCombo(FoundPortTable().Names());
        SetStatus(IDS_READY, false);
    } else {
        // The box keeps its earlier contents, and the user can still type a port and pick a file.
        m_portCombo->setEnabled(true);
        m_selectFileButton->setEnabled(true);
        SetStatus(IDS_NO_DEVICE_FOUND, true);
    }
    QGuiApplication::restoreOverrideCursor();
}

void CTWireFlasherDlg::OnSelectFile()
{
    const QString path = m_chooseFile(this, GetProgramDirectory());
    // Cancelling keeps the file chosen earlier and the state of the upgrade button.
    if (path.isEmpty())
        return;
    m_fileEdit->setText(path);
    // Only the path is known at this point; the file's contents are examined when the upgrade
    // starts.
    m_upgradeButton->setEnabled(true);
}

void CTWireFlasherDlg::OnHelp()
{
    platform::showHelp(GetProgramDirectory() + "/TidewireFlasher.hlp", "Tidewire flasher");
}

void CTWireFlasherDlg::paintEvent(QPaintEvent* event)
{
    if (!isMinimized()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QSize size(32, 32);
    // Adding 1 before halving rounds an odd remainder up: a width of 160 puts the icon at 64, and
    // 161 puts it at 65.
    const QPoint at((width() - size.width() + 1) / 2, (height() - size.height() + 1) / 2);
    painter.drawPixmap(at, m_icon.pixmap(size));
}

void CTWireFlasherDlg::OnSysCommand(int command)
{
    // The low four bits are ignored, as Windows reserves them in system commands. 19 (0x13) is
    // masked to 16 and opens the box, while 32 does not.
    if ((command & 0xFFF0) == kAboutCommand) {
        CAboutDlg about(this);
        about.exec();
    }
}

void CTWireFlasherDlg::ShowVersion(const std::string& version)
{
    // Latin-1 turns every byte into one character, so unexpected bytes cannot make the conversion
    // fail. The text ends at the first zero byte.
    m_versionEdit->setText(QString::fromLatin1(version.c_str()));
}

void CTWireFlasherDlg::ShowProgress(int labelStringId)
{
    // Reset before it is shown, so that the end position of the previous run does not flash up.
    m_progress->setValue(m_progress->minimum());
    m_downloadLabel->setText(LoadString(labelStringId));
    m_progress->show();
    m_downloadLabel->show();
    repaint();
    // From here on the transfer code can move the bar. The caller must set the pointer back to
    // null once the transfer returns.
    ProgressControl() = m_progressAdapter;
}

void CTWireFlasherDlg::EndProgress(bool hide)
{
    // Goes straight to the adapter, so it works after ProgressControl has been cleared. The
    // position is clamped: with a range of 0 to 50 the bar stops at 50, its full length.
    m_progressAdapter->SetPos(100);
    if (hide) {
        m_progress->hide();
        m_downloadLabel->hide();
    }
    repaint();
}

} // namespace flasher
