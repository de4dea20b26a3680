/*
 * Lets the engineer pick a controller, a log kind and the points to read, then opens the log view
 * or the alarm window. A controller choice loads its log kinds and clears the points; Display
 * Points asks the controller type's plug-in for the configured ones, and Show Log hands the chosen
 * ones to the view. Alarm history and energy logs of a VN36A skip the point lists. Point numbers
 * and names are kept as parallel sequences beside the two list boxes, so a change to one must be
 * made to all. At most one log view is open at a time.
 */
#include "CReadAlarmsLogsDlg.h"

#include "CAlarmListBuilder.h"
#include "CAlarmMessageDlg.h"
#include "CComboBox.h"
#include "CDeviceAccess.h"
#include "CLogTipListBox.h"
#include "CLogViewDlg.h"
#include "CWaitCursor.h"
#include "DatabaseUtility.h"
#include "Help.h"
#include "LogPlugins.h"
#include "LogSources.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "PluginExports.h"
#include "ProjectLookups.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qenlogs {

namespace {

// The VN36C answers this network variable while it runs.
constexpr short vn36cProbeNv = 5;

// Ties the text shown in the log type box to the kind the plug-ins and the view work with.
struct KindName {
    const char* name;
    int kind;
};
constexpr KindName kindNames[] = {
    {"Alarm", AlarmHistoryLog}, {"Bypass", BypassLog}, {"Energy", EnergyLog}, {"Runtime", RuntimeLog}, {"Trend", TrendLog},
};

QPushButton* Button(QWidget* parent, int id, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    pluginkit::Named(button, id);
    // In a QDialog push buttons are auto-default, so without this the Enter key could press one of
    // them.
    button->setAutoDefault(false);
    return button;
}

// Index of the item equal to the whole text, letter case ignored; -1 for none.
int FindWhole(const QListWidget* list, const QString& text)
{
    // The first match wins when two items have the same text.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// Surrounding blanks and letter case do not matter: " trend " gives TrendLog. An unknown name
// gives -1, which callers take as no kind.
int LogKindOfName(const QString& name)
{
    for (const KindName& k : kindNames)
        if (name.trimmed().compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return k.kind;
    return -1;
}

CReadAlarmsLogsDlg::CReadAlarmsLogsDlg(QWidget* parent)
    : QDialog(parent)
    , m_controllers(new pluginkit::CComboBox(this))
    , m_logTypes(new pluginkit::CComboBox(this))
    , m_configured(new CLogTipListBox(this))
    , m_selected(new CLogTipListBox(this))
    , m_configuredLabel(new QLabel(tr("Configured Log Points"), this))
    , m_selectedLabel(new QLabel(tr("Selected Log Points"), this))
    , m_status(new QLabel(this))
    , m_add(Button(this, IDC_ADD, tr("Add-->")))
    , m_addAll(Button(this, IDC_ADD_ALL, tr("Add All-->")))
    , m_remove(Button(this, IDC_REMOVE, tr("<--Remove")))
    , m_removeAll(Button(this, IDC_REMOVE_ALL, tr("<--Remove All")))
    , m_displayPoints(Button(this, IDC_DISPLAY_POINTS, tr("Display Points")))
    , m_showLog(Button(this, IDC_SHOW_LOG, tr("Show Log")))
    , m_displayType(new QGroupBox(tr("Display Type"), this))
    , m_tabular(new QRadioButton(tr("Tabular "), m_displayType))
    , m_graphical(new QRadioButton(tr("Graphical "), m_displayType))
{
    pluginkit::Named(this, IDD_READ_ALARMS_LOGS);
    setWindowTitle(tr("Read Alarms & Logs"));
    pluginkit::Named(m_controllers, IDC_CONTROLLER);
    pluginkit::Named(m_logTypes, IDC_LOG_TYPE);
    for (pluginkit::CComboBox* combo : {m_controllers, m_logTypes}) {
        // With sorted entries an index says nothing about the kind, so the kind is found by the
        // entry's text.
        combo->SetSorted(true);
        combo->setMinimumContentsLength(24);
    }
    pluginkit::Named(m_configured, IDC_CONFIGURED_POINTS);
    pluginkit::Named(m_selected, IDC_SELECTED_POINTS);
    pluginkit::Named(m_configuredLabel, IDC_LABEL_CONFIGURED);
    pluginkit::Named(m_selectedLabel, IDC_LABEL_SELECTED);
    pluginkit::Named(m_status, IDC_STATUS);
    pluginkit::Named(m_displayType, IDC_DISPLAY_TYPE);
    pluginkit::Named(m_tabular, IDC_TABULAR);
    pluginkit::Named(m_graphical, IDC_GRAPHICAL);
    m_tabular->setChecked(true);
    QPushButton* close = Button(this, IDC_CLOSE, tr("Close"));
    QPushButton* help = Button(this, IDC_HELP, tr("Help"));

    auto* controllerLabel = new QLabel(tr("Commissioned Controllers"), this);
    auto* kindLabel = new QLabel(tr("Supported Log Types"), this);
    auto* choice = new QGridLayout;
    choice->addWidget(controllerLabel, 0, 0);
    choice->addWidget(m_controllers, 1, 0);
    choice->addWidget(kindLabel, 0, 1);
    choice->addWidget(m_logTypes, 1, 1);
    choice->addWidget(m_displayPoints, 1, 2);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {m_add, m_addAll, m_remove, m_removeAll})
        moves->addWidget(b);
    moves->addStretch();
    auto* points = new QGridLayout;
    points->addWidget(m_configuredLabel, 0, 0);
    points->addWidget(m_selectedLabel, 0, 2);
    points->addWidget(m_configured, 1, 0);
    points->addLayout(moves, 1, 1);
    points->addWidget(m_selected, 1, 2);
    points->setColumnStretch(0, 1);
    points->setColumnStretch(2, 1);

    auto* radios = new QHBoxLayout(m_displayType);
    radios->addWidget(m_tabular);
    radios->addWidget(m_graphical);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_displayType);
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_showLog);
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(points, 1);
    layout->addLayout(buttons);
    resize(620, 380);

    // The activated signal comes from the user's choice only, not from setCurrentIndex. Code that
    // sets the index must therefore call the handler itself, as OnInitDialog does.
    connect(m_controllers, &QComboBox::activated, this, &CReadAlarmsLogsDlg::OnSelchangeController);
    connect(m_logTypes, &QComboBox::activated, this, &CReadAlarmsLogsDlg::OnSelchangeLogType);
    connect(m_displayPoints, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnDisplayPoints);
    connect(m_add, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnAdd);
    connect(m_addAll, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnAddAll);
    connect(m_remove, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnRemove);
    connect(m_removeAll, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnRemoveAll);
    connect(m_showLog, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnShowLog);
    connect(help, &QPushButton::clicked, this, &CReadAlarmsLogsDlg::OnHelp);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click moves a point just as the button does; the slot ignores the item passed and
    // works on the current row.
    connect(m_configured, &QListWidget::itemDoubleClicked, this, &CReadAlarmsLogsDlg::OnAdd);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &CReadAlarmsLogsDlg::OnRemove);
    // One connection serves both buttons: they exclude each other within their group box, so
    // choosing Graphical switches Tabular off and sets the type to 1.
    connect(m_tabular, &QRadioButton::toggled, this, [this](bool on) { m_nDisplayType = on ? 0 : 1; });
}

// The view holds pointers to this dialog's lists and numbers. It is deleted here, while those
// members still exist; left to Qt's child clean-up it would go after them.
CReadAlarmsLogsDlg::~CReadAlarmsLogsDlg()
{
    CloseAlarmWindow();
    if (m_pLogView) {
        // The view sends Closed again as it is destroyed, so the connection is cut first.
        disconnect(m_pLogView, nullptr, this, nullptr);
        delete m_pLogView;
    }
}

// Brings the members up to date with the controls. Handlers call it before they read the
// controller name, the log type or the display type.
void CReadAlarmsLogsDlg::PullControls()
{
    m_strController = m_controllers->currentText();
    m_nLogType = m_logTypes->currentIndex();
    m_nDisplayType = m_graphical->isChecked() ? 1 : 0;
}

// Returns -1 when nothing is selected or the name is unknown. A VN36C counts as a runtime log
// whatever its entry says.
int CReadAlarmsLogsDlg::CurrentLogKind() const
{
    if (m_logTypes->currentIndex() < 0)
        return -1;
    if (IsVN36C())
        return RuntimeLog;
    return LogKindOfName(m_logTypes->currentText());
}

// Only the arrival of a reply counts; the value read is not used.
bool CReadAlarmsLogsDlg::DeviceAnswers(const ControllerData& controller)
{
    return pluginkit::CDeviceAccess(controller).FetchNV(vn36cProbeNv).has_value();
}

// Fills the controller box and makes the first choice. A name already in m_strController is looked
// up and selected; an empty one selects the first entry.
void CReadAlarmsLogsDlg::OnInitDialog()
{
    EnablePointControls(false);
    m_status->hide();
    m_displayPoints->setEnabled(false);

    for (const ControllerData& controller : CommissionedLogReaders(m_nNetworkId)) {
        // Only a VN36C is asked, and it is left out when it does not answer. Other types are
        // listed without being contacted.
        if (controller.Controller_Type == ctype::VN36C && !DeviceAnswers(controller))
            continue;
        m_controllers->AddString(controller.Controller_Name);
    }

    int selected = -1;
    if (m_strController.isEmpty())
        selected = m_controllers->count() > 0 ? 0 : -1;
    else
        selected = m_controllers->FindStringExact(-1, m_strController);
    m_controllers->setCurrentIndex(selected);
    // Reached when the box is empty or the wanted controller is not in it. The point controls and
    // Display Points stay disabled.
    if (selected < 0) {
        m_strController.clear();
        return;
    }
    OnSelchangeController();
}

// Empties both list boxes together with the numbers and names behind them. A choice of points
// therefore does not survive a change of controller or log type, only another press of Display
// Points.
void CReadAlarmsLogsDlg::ResetPoints()
{
    EnablePointControls(false);
    m_status->hide();
    m_configured->clear();
    m_selected->clear();
    m_SectionNumbers.clear();
    m_SectionNames.clear();
    m_SelectedNumbers.clear();
    m_SelectedNames.clear();
}

void CReadAlarmsLogsDlg::ApplyButtonRule()
{
    // The rule below reads the members, so they are taken from the controls first.
    PullControls();
    const bool chosen = !m_strController.isEmpty() && m_nLogType != -1;
    const bool alarms = IsVN36A() && CurrentLogKind() == AlarmHistoryLog;
    m_displayPoints->setText(alarms ? tr("Display Alarms") : tr("Display Points"));
    m_displayType->setEnabled(!alarms);
    m_tabular->setEnabled(!alarms);
    m_graphical->setEnabled(!alarms);
    // A VN36C can list its points at once; any other type needs a controller name and a known log
    // kind.
    m_displayPoints->setEnabled(IsVN36C() || (chosen && CurrentLogKind() != -1));
}

void CReadAlarmsLogsDlg::OnSelchangeController()
{
    pluginkit::CWaitCursor wait;
    PullControls();
    // An unknown name gives an empty record, and the log kinds below come from that record's type.
    m_Controller = pluginkit::ControllerNamed(m_nNetworkId, m_strController).value_or(ControllerData());
    m_logTypes->clear();
    for (const QString& kind : LogKindsOf(m_Controller.Controller_Type))
        m_logTypes->AddString(kind);
    m_logTypes->setEnabled(!IsVN36C());
    // The kind must be selected before ApplyButtonRule runs, since that decides from the selected
    // entry. No kinds leaves the index at -1.
    m_logTypes->setCurrentIndex(m_logTypes->count() > 0 ? 0 : -1);

    // Points listed for the previous controller do not belong to the new one.
    ResetPoints();
    ApplyButtonRule();
}

void CReadAlarmsLogsDlg::OnSelchangeLogType()
{
    pluginkit::CWaitCursor wait;
    PullControls();
    ResetPoints();
    ApplyButtonRule();
}

void CReadAlarmsLogsDlg::HideStatus()
{
    m_status->hide();
}

// Reads the configured points and rebuilds both lists. When the plug-in call fails, the lists stay
// as they were; when it succeeds with no points, both are emptied.
void CReadAlarmsLogsDlg::OnDisplayPoints()
{
    PullControls();
    const int kind = CurrentLogKind();
    if (IsVN36A() && kind == AlarmHistoryLog) {
        DisplayAlarms();
        return;
    }
    // An energy log has no points to choose, so it opens directly.
    if (IsVN36A() && kind == EnergyLog) {
        OnShowLog();
        return;
    }
    pluginkit::CWaitCursor wait;
    m_status->setText(LoadString(IDS_READING_LOG_POINTS));
    m_status->setEnabled(true);
    m_status->show();

    QByteArray numbers;
    QStringList names;
    // The VN36C's plug-in does not look at the kind; it gets the position of its only entry.
    const int kindArgument = IsVN36C() ? std::uint8_t(m_nLogType) : kind;
    const LogCallTexts texts{LoadString(IDS_PLUGIN_LOAD_FAILED), true, LoadString(IDS_SERVICE_NOT_SUPPORTED)};
    const std::optional<int> result = CallLogPlugin<ReadConfiguredLogSectionsFn>(
        m_Controller.Controller_Type, pluginexports::ReadConfiguredLogSections, texts, kindArgument, m_Controller,
        &numbers, &names);
    // Empty means there is no result from the plug-in, while 0, handled next, is the plug-in's own
    // report of failure.
    if (!result) {
        HideStatus();
        return;
    }
    if (*result == 0) {
        platform::MessageBox(LoadString(IDS_READ_SECTIONS_FAILED));
        HideStatus();
        return;
    }
    // Numbers and names stay parallel.
    const qsizetype sections = std::min(numbers.size(), names.size());
    m_SectionNumbers = numbers.left(sections);
    m_SectionNames = names.mid(0, sections);

    if (sections == 0) {
        m_SelectedNumbers.clear();
        m_SelectedNames.clear();
        m_configured->clear();
        m_selected->clear();
        platform::MessageBox(LoadString(IDS_NO_CONFIGURED_POINTS));
        HideStatus();
        return;
    }
    m_configured->clear();
    for (const QString& name : m_SectionNames)
        m_configured->addItem(name);

    // The earlier choice stays where the controller still reports the point, in its order.
    const QStringList previous = m_SelectedNames;
    m_SelectedNumbers.clear();
    m_SelectedNames.clear();
    m_selected->clear();
    for (const QString& name : previous) {
        const int at = FindWhole(m_configured, name);
        if (at < 0)
            continue;
        // OnAdd works on the current, selected row. Going through it also gives the point its
        // number from the new list, which may differ from the old one.
        m_configured->setCurrentRow(at);
        OnAdd();
    }

    EnablePointControls(true);
    m_configured->setCurrentRow(0);
    m_status->clear();
}

bool CReadAlarmsLogsDlg::IsPointSelected(int position) const
{
    // Every kind's points go by the numbers the plug-in listed them with: a trend's is its trend
    // number, which differs from its place in the list once a trend before it is not configured.
    if (position < 0 || position >= m_SectionNumbers.size())
        return false;
    return m_SelectedNumbers.contains(m_SectionNumbers.at(position));
}

// Adds the current point to the list box, the names and the numbers in one go. A point whose
// number is already chosen is not added twice.
void CReadAlarmsLogsDlg::OnAdd()
{
    const int at = m_configured->currentRow();
    if (at >= 0 && m_configured->item(at)->isSelected() && !IsPointSelected(at)) {
        const QString name = m_configured->item(at)->text();
        m_selected->addItem(name);
        m_SelectedNames << name;
        m_SelectedNumbers.append(m_SectionNumbers.at(at));
    }
    UpdateShowLogButton();
}

void CReadAlarmsLogsDlg::OnAddAll()
{
    // Starting from empty lists rules out duplicates without a check for each point.
    m_selected->clear();
    m_SelectedNames.clear();
    m_SelectedNumbers.clear();
    for (int i = 0; i < m_configured->count(); ++i) {
        m_selected->addItem(m_configured->item(i)->text());
        m_SelectedNames << m_configured->item(i)->text();
        m_SelectedNumbers.append(i < m_SectionNumbers.size() ? m_SectionNumbers.at(i) : char(i));
    }
    UpdateShowLogButton();
}

void CReadAlarmsLogsDlg::OnRemove()
{
    const int at = m_selected->currentRow();
    if (at >= 0 && m_selected->item(at)->isSelected()) {
        // takeItem hands over ownership of the item, so it has to be deleted here.
        delete m_selected->takeItem(at);
        // The same position is removed from all three, or every later name would be paired with
        // its neighbour's number.
        if (at < m_SelectedNames.size())
            m_SelectedNames.removeAt(at);
        if (at < m_SelectedNumbers.size())
            m_SelectedNumbers.remove(at, 1);
    }
    UpdateShowLogButton();
}

void CReadAlarmsLogsDlg::OnRemoveAll()
{
    m_selected->clear();
    m_showLog->setEnabled(false);
    UpdateShowLogButton();
    m_SelectedNames.clear();
    m_SelectedNumbers.clear();
}

void CReadAlarmsLogsDlg::OnShowLog()
{
    PullControls();
    // Every kind but energy needs at least one chosen point.
    if (CurrentLogKind() != EnergyLog && m_selected->count() == 0)
        return;
    // A second view is refused until OnLogViewClosed has cleared the pointer.
    if (m_pLogView)
        return;
    auto request = std::make_unique<LogViewRequest>();
    request->DisplayType = m_nDisplayType;
    request->Controller = m_Controller;
    // The VN36C's request carries the position of its only kind.
    request->LogType = std::int16_t(IsVN36C() ? m_nLogType : CurrentLogKind());
    // The request borrows these members and does not copy them, so they must outlive the view.
    request->pSectionNames = &m_SectionNames;
    request->pSelectedNames = &m_SelectedNames;
    request->pSectionNumbers = &m_SectionNumbers;
    request->pSelectedNumbers = &m_SelectedNumbers;
    // The view takes over the request in the next step; this pointer is kept to read the display
    // type back afterwards.
    LogViewRequest* shown = request.get();
    // Owned by this modal dialog, so that the view comes up in front of it and takes the focus: a
    // window without an owner would open behind the dialog the modal loop keeps active.
    m_pLogView = new CLogViewDlg(std::move(request), this);
    // Queued, so that the handler runs from the event loop and not inside the view's own close or
    // destruction.
    connect(m_pLogView, &CLogViewDlg::Closed, this, &CReadAlarmsLogsDlg::OnLogViewClosed, Qt::QueuedConnection);
    m_pLogView->show();
    m_pLogView->raise();
    m_pLogView->activateWindow();
    // The pointer is set by now, so this disables Show Log while the view is open.
    UpdateShowLogButton();
    m_pLogView->OnInitDialog();
    // The view may have changed the display type while starting, so the radio buttons are set to
    // what it shows.
    m_nDisplayType = shown->DisplayType;
    (m_nDisplayType == 1 ? m_graphical : m_tabular)->setChecked(true);
}

void CReadAlarmsLogsDlg::OnLogViewClosed(CLogViewDlg* view)
{
    // The view reports both its closing and its destruction. The first report clears the pointer,
    // so a later one for the same view ends here.
    if (!view || view != m_pLogView)
        return;
    m_pLogView = nullptr;
    disconnect(view, nullptr, this, nullptr);
    view->hide();
    // Deleted later, because events for the view may still be under way.
    view->deleteLater();
    if (m_pAlarmWindow)
        m_pAlarmWindow->setEnabled(true);
    setEnabled(true);
    activateWindow();
    UpdateShowLogButton();
}

void CReadAlarmsLogsDlg::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Reading Alarms and Logs"));
}

void CReadAlarmsLogsDlg::EnablePointControls(bool enable)
{
    // The Show Log button is not in this list, as it depends on the chosen points as well.
    for (QWidget* w : std::initializer_list<QWidget*>{m_selectedLabel, m_configuredLabel, m_selected, m_configured,
                                                      m_removeAll, m_remove, m_addAll, m_add})
        w->setEnabled(enable);
    UpdateShowLogButton();
}

void CReadAlarmsLogsDlg::UpdateShowLogButton()
{
    // For an energy log the chosen list stays empty, so this button stays off and the log opens
    // through Display Points.
    m_showLog->setEnabled(m_selected->count() > 0 && !m_pLogView);
}

// --- Alarm history

void CReadAlarmsLogsDlg::DisplayAlarms()
{
    // The flag stays set until the alarm window reports its closing, so a second press does not
    // read the log again.
    if (m_bAlarmsShown)
        return;
    m_pAlarmWindow = nullptr;
    m_pAlarmListBuilder = nullptr;
    QString hexText;
    // Two hexadecimal digits stand for one byte.
    hexText.reserve(2 * AlarmHistoryBytes);
    if (!ReadAlarmLog(hexText))
        return;
    // A text that is no history (a character that is no hexadecimal digit) shows nothing.
    const int decoded = qenlogs::DecodeAlarmLog(hexText, m_Alarms);
    // A negative result is an unreadable text. A result of 0 is a valid, empty history and still
    // opens the window.
    if (decoded < 0) {
        m_nAlarmCount = 0;
        platform::MessageBox(LoadString(IDS_UNABLE_TO_DISPLAY));
        return;
    }
    m_nAlarmCount = decoded;

    m_bAlarmsShown = 1;
    m_pAlarmWindow = new CAlarmMessageDlg(this);
    // Queued, because the handler deletes the window that sends the signal.
    connect(m_pAlarmWindow, &CAlarmMessageDlg::Closed, this, &CReadAlarmsLogsDlg::OnAlarmWindowClosed,
            Qt::QueuedConnection);
    m_pAlarmWindow->showMinimized();
    // The builder passes its alarms on through the window pointer it captures, and the window in
    // turn is given the builder. The two must go together, as in CloseAlarmWindow.
    m_pAlarmListBuilder = new CAlarmListBuilder(
        [window = m_pAlarmWindow](const QVariant& alarms) { window->Alarm().AddAlarmData(alarms); });
    m_pAlarmWindow->SetListBuilder(m_pAlarmListBuilder);
    if (m_nAlarmCount > 0)
        m_pAlarmListBuilder->ShowAlarms(m_nAlarmCount, m_Alarms.data(), m_nNetworkId);
}

int CReadAlarmsLogsDlg::ReadAlarmLog(QString& hexText)
{
    pluginkit::CWaitCursor wait;
    PullControls();
    // The controller is looked up again by name and kept apart from m_Controller.
    m_AlarmController = pluginkit::ControllerNamed(m_nNetworkId, m_strController).value_or(ControllerData());
    const std::optional<int> result = CallLogPlugin<ReadLogsFromControllerFn>(
        m_AlarmController.Controller_Type, pluginexports::ReadLogsFromController, {}, int(AlarmHistoryLog),
        m_AlarmController, &hexText);
    // No result and a result of 0 both count as failure; any other number becomes 1.
    return result.value_or(0) != 0 ? 1 : 0;
}

// Decodes into m_Alarms and keeps the count from going negative: -1 is stored as 0 and returns 0,
// 5 is stored as 5 and returns 1.
int CReadAlarmsLogsDlg::DecodeAlarmLog(const QString& hexText)
{
    const int decoded = qenlogs::DecodeAlarmLog(hexText, m_Alarms);
    m_nAlarmCount = std::max(decoded, 0);
    return m_nAlarmCount > 0 ? 1 : 0;
}

// Can be called when no window is open, since deleting a null pointer does nothing. Clearing both
// pointers makes a repeated call harmless.
void CReadAlarmsLogsDlg::CloseAlarmWindow()
{
    delete m_pAlarmWindow;
    delete m_pAlarmListBuilder;
    m_pAlarmWindow = nullptr;
    m_pAlarmListBuilder = nullptr;
}

void CReadAlarmsLogsDlg::OnAlarmWindowClosed()
{
    if (m_bAlarmsShown)
        CloseAlarmWindow();
    // Lets DisplayAlarms read and show the history again.
    m_bAlarmsShown = 0;
}

} // namespace qenlogs
