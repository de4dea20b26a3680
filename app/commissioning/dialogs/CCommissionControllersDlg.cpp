#include "CCommissionControllersDlg.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CLogFile.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "Clock.h"
#include "CommState.h"
#include "CommissioningPrompts.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "IProgressObserver.h"
#include "MessageBox.h"
#include "RunBoxes.h"
#include "ShellCommands.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int kPauseBetweenControllersMs = 500;

// What a mode shows and writes. Null caption or label: the resource's own text stays.
struct ModeTexts {
    const char* caption;
    const char* availableLabel;
    const char* verb;        // the operation text before the name
    const char* doneLine;    // result 1
    const char* doneText;
    const char* selectorLine; // result 2; null: as any other result
    const char* selectorText;
    const char* failLine;    // any other result
    const char* failText;
    const char* help;
};

const ModeTexts kModes[] = {
    {"UnAssign Controllers", "Commissioned Controllers", "UnAssigning ", " %1 UnAssigned\r\n", "UnAssigned ", nullptr,
     nullptr, " %1 Not UnAssigned\r\n", "Not UnAssigned ", "Unassigning Controller"},
    {"Commission Controllers", "Available Controllers", "Commissioning ", " %1 Commissioned\r\n", "Commissioned ",
     " Error in Commissioning %1 during selector download\r\n", "Error in selector download during Commissioning ",
     " %1 Not Commissioned\r\n", "Not Commissioned ", "Commission Controllers Dialog Box"},
    {"Upload Controllers", "Available Controllers", "Uploading ", " %1 Uploaded\r\n", "Uploaded ", nullptr, nullptr,
     " %1 Not Uploaded\r\n", "Not Uploaded ", "Upload Controllers Dialog Box"},
    {"Commission SLTAs", "Available RUDE", "Commissioning ", " %1 Commissioned\r\n", "Commissioned ", nullptr, nullptr,
     " %1 Not Commissioned\r\n", "Not Commissioned ", "Commission RUDE"},
    {"Re-commission Controllers", "Available Controllers", "Re-commissioning ", " %1 Re-commissioned\r\n",
     "Re-commissioned ", " Error in Re-commissioning %1 during selector download\r\n",
     "Error in selector download during Re-commissioning ", " %1 Not Re-commissioned\r\n", "Not Re-commissioned ",
     "Re-commission a Controller"},
    {"Commission Tidewires", "Available Tidewire", "Commissioning ", " %1 Commissioned\r\n", "Commissioned ", nullptr,
     nullptr, " %1 Not Commissioned\r\n", "Not Commissioned ", "Commission Tidewire"},
    {nullptr, nullptr, "Commissioning ", " %1 Commissioned\r\n", "Commissioned ", nullptr, nullptr,
     " %1 Not Commissioned\r\n", "Not Commissioned ", "Commission Vireon36B"},
    {"Upload Controllers", "Available Controllers", "Uploading ", " %1 Configuration Uploaded\r\n",
     "Configuration Uploaded ", nullptr, nullptr, " %1 Configuration Not Uploaded\r\n", "Configuration Not Uploaded for ",
     "Upload Vireon36B"},
};

const ModeTexts& texts(std::uint8_t mode)
{
    return kModes[mode >= 1 && mode <= 8 ? mode - 1 : 1];
}

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

bool isDisplay(int type)
{
    return models::Of(type).Is(models::OperatorDisplay);
}

// The operation and result texts go to the status bar and the trace log.
void showOperation(const QString& text)
{
    NotifyProgressObservers([&](IProgressObserver& observer) { observer.OperationText(text); });
    WriteTraceLine(text);
}

// Edits and lists of the dialog: blue text on pale yellow.
void paintBlueOnYellow(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 145));
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    widget->setPalette(palette);
}

QListWidget* makeList(QWidget* parent, const char* id)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(id));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setSortingEnabled(false);
    list->setMinimumSize(180, 200);
    paintBlueOnYellow(list);
    return list;
}

QPushButton* makeButton(QWidget* parent, const char* id, const char* text)
{
    auto* button = new QPushButton(latin1(text), parent);
    button->setObjectName(QLatin1String(id));
    button->setAutoDefault(false);
    return button;
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Takes out the first item whose whole text equals the name, letter case not counted.
void removeName(QListWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
            delete list->takeItem(row);
            return;
        }
}

} // namespace

CCommissionControllersDlg::CCommissionControllersDlg(std::uint8_t mode, QWidget* parent)
    : QDialog(parent), m_nMode(mode)
{
    setObjectName(QStringLiteral("193"));
    setWindowTitle(QStringLiteral("Commission Controllers"));

    m_availableLabel = new QLabel(QStringLiteral("Available Controllers"), this);
    m_availableLabel->setObjectName(QStringLiteral("1075"));
    m_available = makeList(this, "1009");
    m_add = makeButton(this, "1026", "Add -->");
    m_addAll = makeButton(this, "1027", "Add All -->");
    m_remove = makeButton(this, "1072", "<-- Remove");
    m_removeAll = makeButton(this, "1078", "<-- Remove All");
    auto* selectedLabel = new QLabel(QStringLiteral("Selected Controllers"), this);
    selectedLabel->setObjectName(QStringLiteral("1076"));
    m_selected = makeList(this, "1071");
    m_fullyCommission = new QCheckBox(QStringLiteral("Fully Commission"), this);
    m_fullyCommission->setObjectName(QStringLiteral("1032"));
    m_sequential = new QCheckBox(QStringLiteral("Sequential"), this);
    m_sequential->setObjectName(QStringLiteral("1038"));
    m_start = makeButton(this, "1073", "Start");
    auto* statusLabel = new QLabel(QStringLiteral("Status Window"), this);
    m_status = new QPlainTextEdit(this);
    m_status->setObjectName(QStringLiteral("1077"));
    m_status->setReadOnly(true);
    m_status->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_status->setMinimumHeight(120);
    paintBlueOnYellow(m_status);
    m_close = makeButton(this, "2", "Close");
    QPushButton* help = makeButton(this, "1036", "Help");

    auto* lists = new QGridLayout;
    lists->addWidget(m_availableLabel, 0, 0);
    lists->addWidget(m_available, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {m_add, m_addAll, m_remove, m_removeAll})
        moves->addWidget(button);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    lists->addWidget(selectedLabel, 0, 2);
    lists->addWidget(m_selected, 1, 2);
    auto* run = new QHBoxLayout;
    run->addWidget(m_fullyCommission);
    run->addWidget(m_sequential);
    run->addStretch();
    run->addWidget(m_start);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(run);
    layout->addWidget(statusLabel);
    layout->addWidget(m_status, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &CCommissionControllersDlg::OnAdd);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &CCommissionControllersDlg::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CCommissionControllersDlg::OnRemove);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &CCommissionControllersDlg::OnRemove);
    connect(m_addAll, &QPushButton::clicked, this, &CCommissionControllersDlg::OnAddAll);
    connect(m_removeAll, &QPushButton::clicked, this, &CCommissionControllersDlg::OnRemoveAll);
    connect(m_start, &QPushButton::clicked, this, &CCommissionControllersDlg::OnStart);
    connect(m_close, &QPushButton::clicked, this, &CCommissionControllersDlg::reject);
    connect(help, &QPushButton::clicked, this, &CCommissionControllersDlg::OnHelp);
}

int CCommissionControllersDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CCommissionControllersDlg::OnInitDialog()
{
    m_initialised = true;
    m_start->setEnabled(false);
    const ModeTexts& mode = texts(m_nMode);
    if (mode.caption)
        setWindowTitle(latin1(mode.caption));
    if (mode.availableLabel)
        m_availableLabel->setText(latin1(mode.availableLabel));

    const bool fullyShown = m_nMode == CommissionMode || m_nMode == CommissionVN36BMode || m_nMode == RecommissionMode;
    m_fullyCommission->setVisible(fullyShown);
    if (m_nMode == RecommissionMode) {
        m_fullyCommission->setChecked(true);
        m_fullyCommission->setEnabled(false);
    }
    // Over the VN36B proxy the devices are reached one request at a time anyway.
    const CTestApp* app = GetTestApp();
    const bool proxy = app && app->m_nConnectionType == 2 && app->m_nNetworkInterfaceIndex == 0;
    m_sequential->setVisible((m_nMode == CommissionMode || m_nMode == RecommissionMode) && !proxy);

    FillAvailableList();
}

void CCommissionControllersDlg::FillAvailableList()
{
    switch (m_nMode) {
    case CommissionMode:
    case RecommissionMode: FillCommissionList(); break;
    case UnAssignMode:
    case UploadMode: FillAssignedList(); break;
    case CommissionRudeMode: FillListOfType(ctype::RUDE); break;
    case CommissionTidewireMode: FillListOfType(ctype::Tidewire); break;
    default: FillListOfType(ctype::VN36B); break;
    }
}

void CCommissionControllersDlg::FillCommissionList()
{
    CProject* project = CMainFrame::CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!db || !network)
        return;
    QStringList names;
    if (m_nMode == CommissionMode)
        db->GetNonCommisionedControllers(network->GetNetworkID(), names);
    else
        db->GetCommisionedControllers(network->GetNetworkID(), names);
    m_available->clear();
    for (const QString& name : names)
        if (FindController(name) && !IsInterfaceType(m_pController->GetControllerType()))
            m_available->addItem(name);
}

void CCommissionControllersDlg::FillAssignedList()
{
    m_available->clear();
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (!network)
        return;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers()) {
            const int type = controller->GetControllerType();
            if (IsInterfaceType(type) || controller->GetConfigState() == 0)
                continue;
            if (m_nMode == UploadMode && isDisplay(type))
                continue;
            m_available->addItem(controller->GetName());
        }
}

void CCommissionControllersDlg::FillListOfType(int type)
{
    CProject* project = CMainFrame::CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    QStringList names;
    if (!db || !network || !db->GetListOfControllersOfType(network->GetNetworkID(), type, names))
        return;
    m_available->clear();
    for (const QString& name : names)
        if (FindController(name) && m_pController->GetControllerType() == type)
            m_available->addItem(name);
}

int CCommissionControllersDlg::FindController(const QString& name)
{
    m_pController = CMainFrame::FindInOpenNetwork(name).second;
    return m_pController ? 1 : 0;
}

void CCommissionControllersDlg::OnAdd()
{
    const QStringList selected = itemTexts(m_selected);
    QStringList moved;
    bool anySelected = false;
    for (int row = 0; row < m_available->count(); ++row) {
        QListWidgetItem* item = m_available->item(row);
        if (!item->isSelected())
            continue;
        anySelected = true;
        // A name already selected stays where it is.
        if (selected.contains(item->text()) || moved.contains(item->text()))
            continue;
        m_selected->addItem(item->text());
        moved << item->text();
    }
    for (const QString& name : moved)
        removeName(m_available, name);
    if (anySelected)
        m_start->setEnabled(true);
}

void CCommissionControllersDlg::OnRemove()
{
    QStringList moved;
    for (int row = 0; row < m_selected->count(); ++row)
        if (m_selected->item(row)->isSelected())
            moved << m_selected->item(row)->text();
    for (const QString& name : moved) {
        m_available->addItem(name);
        removeName(m_selected, name);
    }
    if (m_selected->count() == 0)
        m_start->setEnabled(false);
}

void CCommissionControllersDlg::OnAddAll()
{
    m_selected->addItems(itemTexts(m_available));
    m_available->clear();
    m_start->setEnabled(m_selected->count() > 0);
}

void CCommissionControllersDlg::OnRemoveAll()
{
    m_available->addItems(itemTexts(m_selected));
    m_selected->clear();
    m_start->setEnabled(false);
}

void CCommissionControllersDlg::DoDataExchange()
{
    m_bFullyCommission = m_fullyCommission->isChecked() ? 1 : 0;
    m_bSequential = m_sequential->isChecked() ? 1 : 0;
}

void CCommissionControllersDlg::OnStart()
{
    DoDataExchange();
    objdlg::WaitCursor wait;
    for (QPushButton* button : {m_start, m_close, m_add, m_remove})
        button->setEnabled(false);
    const QStringList names = itemTexts(m_selected);
    const int n = int(names.size());
    NotifyProgressObservers([&](IProgressObserver& observer) {
        observer.CreateProgress();
        observer.BeginProgress(n);
    });
    g_nCommissionOptionDefault = 0;

    bool interfaceLost = false;
    QStringList notDone; // with the interface lost: the controller it was lost on and those after it
    for (int i = 0; i < n; ++i) {
        g_nBatchRunActive = 1;
        const int result = ProcessController(names[i], i == n - 1);
        if (result == -3) {
            interfaceLost = true;
            notDone = names.mid(i);
            break;
        }
        if (result != 1)
            m_failedControllers << names[i];
        NotifyProgressObservers([&](IProgressObserver& observer) { observer.SetProgressPos(i + 1); });
        platform::clock().sleep(kPauseBetweenControllersMs);
    }

    g_nBatchRunActive = 0;
    m_selected->clear();
    m_start->setEnabled(false);
    if (interfaceLost) {
        // What the lost interface left undone stays selected, to be tried again once it is back; the
        // controllers that went through before stay where the run put them.
        m_selected->addItems(notDone);
        for (QPushButton* button : {m_close, m_add, m_remove, m_addAll, m_removeAll})
            button->setEnabled(true);
        m_start->setEnabled(m_selected->count() > 0);
        ReturnFailedControllers();
    } else {
        for (QPushButton* button : {m_close, m_add, m_remove})
            button->setEnabled(true);
        if (m_nMode == UnAssignMode || m_nMode == UploadMode)
            FillAssignedList();
        else
            ReturnFailedControllers();
    }
    NotifyProgressObservers([](IProgressObserver& observer) { observer.RemoveProgress(); });
}

void CCommissionControllersDlg::ReturnFailedControllers()
{
    m_available->addItems(m_failedControllers);
    m_failedControllers.clear();
}

int CCommissionControllersDlg::RunOperation()
{
    CController& c = *m_pController;
    switch (m_nMode) {
    case UnAssignMode: return c.UnAssign();
    case CommissionMode: return c.Commission(m_bFullyCommission, m_bSequential);
    case UploadMode: return c.Upload();
    case CommissionRudeMode: return c.CommissionRude();
    case RecommissionMode: return c.Commission(1, m_bSequential);
    case CommissionTidewireMode: return c.CommissionTidewire();
    case CommissionVN36BMode: return c.CommissionVN36B(m_bFullyCommission);
    case UploadVN36BMode: return c.UploadVN36B();
    default: return 0;
    }
}

int CCommissionControllersDlg::ProcessController(const QString& name, bool lastOfBatch)
{
    if (!FindController(name))
        return 0;
    const ModeTexts& mode = texts(m_nMode);
    showOperation(latin1(mode.verb) + name);
    int result = 0;
    QStringList said;
    {
        // A batch goes on past a controller's boxes, which its line in the status window tells.
        runboxes::Scope boxes(name, said);
        result = RunOperation();
        // Whether the interface or only the device stopped answering: the window's own check tells
        // and, when it is the interface, says so once and shows the network off line.
        const comm::ConnectionState& connection = comm::connectionState();
        if (result != 1 && result != -3 && (comm::stoppedAnswering() || (lastOfBatch && connection.requestUnanswered)) &&
            !QueryInterfaceStatus())
            result = -3;
    }
    const char* line = mode.failLine;
    const char* text = mode.failText;
    if (result == 1) {
        line = mode.doneLine;
        text = mode.doneText;
    } else if (result == 2 && mode.selectorLine) {
        line = mode.selectorLine;
        text = mode.selectorText;
    }
    // The whole name, however long; then what the run said of it.
    QString row = latin1(line).arg(name);
    if (!said.isEmpty())
        row.replace(QStringLiteral("\r\n"), QStringLiteral(": ") + said.join(QStringLiteral(" ")) + QStringLiteral("\r\n"));
    AppendStatusLine(row);
    showOperation(latin1(text) + name);
    return result;
}

void CCommissionControllersDlg::AppendStatusLine(const QString& line)
{
    m_status->moveCursor(QTextCursor::End);
    m_status->ensureCursorVisible();
    // The edit keeps lines apart by itself; a CR of its own would make an empty line.
    QString shown = line;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_status->insertPlainText(shown);
    m_status->ensureCursorVisible();
}

QString CCommissionControllersDlg::StatusWindowText() const
{
    return m_status->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

QString CCommissionControllersDlg::HelpKeyword(std::uint8_t mode)
{
    return latin1(texts(mode).help);
}

void CCommissionControllersDlg::OnHelp()
{
    objdlg::ShowHelp(HelpKeyword(m_nMode));
}

void CCommissionControllersDlg::reject()
{
    g_nBatchRunActive = 0;
    QDialog::reject();
}
