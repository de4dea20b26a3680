#include "CSelectControllerDlg.h"

#include "CController.h"
#include "CItemTipListBox.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "PluginHost.h"
#include "ToolCommands.h"
#include "strings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace objdlg;

CSelectControllerDlg::CSelectControllerDlg(int mode, QWidget* parent) : QDialog(parent), m_nMode(mode)
{
    setObjectName(QStringLiteral("197"));
    setWindowTitle(QStringLiteral("Select a Controller"));
    auto* label = new QLabel(QStringLiteral("Select a Controller from the List"), this);
    m_list = new pluginkit::CItemTipListBox(this);
    m_list->setObjectName(QStringLiteral("1068"));
    m_list->SetSorted(true);
    m_list->setMinimumSize(260, 180);
    const ButtonRow buttons = MakeButtonRow(this, 1, 9);
    m_ok = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CSelectControllerDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CSelectControllerDlg::OnHelp);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CSelectControllerDlg::OnOK);
}

int CSelectControllerDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

bool CSelectControllerDlg::Lists(int mode, int type, int state)
{
    const bool configured = state != 0;
    switch (mode) {
    case ApplicationSelection: return true;
    case ControllerDiagnostics: return configured && !models::Of(type).Is(models::NoDiagnosticsListing);
    case Monitoring: return configured && !models::Of(type).Is(models::NoMonitorEntry);
    case ResetCounters: return state == 2 && models::Of(type).counterReset != models::CounterReset::None;
    case ReplaceRude: return type == ctype::RUDE;
    case FlowValues: return configured && type == ctype::VAVII;
    default: return false;
    }
}

QString CSelectControllerDlg::Title(int mode)
{
    switch (mode) {
    case ApplicationSelection: return QStringLiteral("Application Selection");
    case ControllerDiagnostics: return QStringLiteral("Controller Diagnostics");
    case Monitoring: return QStringLiteral("Monitoring");
    case ResetCounters: return QStringLiteral("Reset Counters and Runtime");
    case ReplaceRude: return QStringLiteral("Replace RUDE with Tidewire");
    case FlowValues: return QStringLiteral("View Flow Linearisation Values");
    default: return QStringLiteral("Select a Controller");
    }
}

QString CSelectControllerDlg::HelpTopic(int mode)
{
    switch (mode) {
    case ApplicationSelection: return LoadString(IDS_HELP_APPLICATION_SELECTION);
    case ControllerDiagnostics: return LoadString(IDS_HELP_CONTROLLER_DIAGNOSTICS);
    case Monitoring: return LoadString(IDS_HELP_MONITOR_CONTROLLER);
    case ResetCounters: return LoadString(IDS_HELP_RESET_COUNTERS);
    default: return {};
    }
}

void CSelectControllerDlg::OnInitDialog()
{
    m_initialised = true;
    setWindowTitle(Title(m_nMode));
    m_list->clear();
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (network)
        for (CSubnet* subnet : network->Subnets()) {
            if (subnet->GetNoOfControllers() == 0)
                continue;
            for (CController* controller : subnet->Controllers())
                if (Lists(m_nMode, controller->GetControllerType(), controller->GetConfigState()))
                    m_list->AddString(controller->GetName());
        }
    if ((m_nMode == ReplaceRude || m_nMode == FlowValues) && (!network || network->Subnets().empty()))
        m_ok->setEnabled(false);
    m_list->SetCurSel(0);
}

void CSelectControllerDlg::FindSelectedController()
{
    std::tie(m_pFoundSubnet, m_pFoundController) = CMainFrame::FindInOpenNetwork(m_strSelectedName);
}

void CSelectControllerDlg::OnOK()
{
    if (!m_ok->isEnabled())
        return;
    const int row = m_list->GetCurSel();
    m_strSelectedName = row >= 0 ? m_list->GetText(row) : QString();
    if (m_strSelectedName.isEmpty()) {
        platform::MessageBox(LoadString(IDS_NO_CONTROLLER_SELECTED));
        reject();
        return;
    }
    RunModeAction();
    accept();
}

void CSelectControllerDlg::RunModeAction()
{
    CProject* project = CMainFrame::CurrentProject();
    FindSelectedController();
    if (!project || !m_pFoundController)
        return;
    switch (m_nMode) {
    case ApplicationSelection:
        project->SetCurrentController(m_pFoundController);
        ShowApplicationSelection(m_pFoundController->GetControllerType());
        break;
    case ControllerDiagnostics:
        project->SetCurrentController(m_pFoundController);
        ShowControllerDiagnostics(m_strSelectedName);
        break;
    case ResetCounters:
        // The current controller stays as it was; a VN36C opens without its version being read.
        ResetCountersAndRuntimes(*m_pFoundController, false);
        break;
    default: project->SetCurrentController(m_pFoundController); break;
    }
}

void CSelectControllerDlg::OnHelp()
{
    ShowHelp(HelpTopic(m_nMode));
}
