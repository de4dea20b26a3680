#include "CCalibrateControllerDlg.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectRecords.h"
#include "ToolCommands.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Commissioned controllers of some models are never offered, nor those of a model without a
// calibration screen: choosing one could only be refused.
bool listed(int type)
{
    const models::ControllerModel& model = models::Of(type);
    return !model.Is(models::NoDiagnosticsListing) && model.Is(models::CalibrationScreen);
}

} // namespace

CCalibrateControllerDlg::CCalibrateControllerDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1540"));
    setWindowTitle(QString::fromLatin1(commstr::CALIBRATE_CAPTION));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("List of Commissioned Controllers"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1080"));
    layout->addWidget(m_list);
    const objdlg::ButtonRow buttons = objdlg::MakeButtonRow(this, 1, 9, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &CCalibrateControllerDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CCalibrateControllerDlg::OnHelp);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CCalibrateControllerDlg::OnOK);
    OnInitDialog();
}

CCalibrateControllerDlg::~CCalibrateControllerDlg() = default;

void CCalibrateControllerDlg::OnInitDialog()
{
    CProject* project = CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!network || !db)
        return;
    QStringList names;
    db->GetCommisionedControllers(network->GetNetworkID(), names);
    for (const QString& name : names) {
        unsigned char type = 0;
        if (db->GetControllerTypeFromControllerName(network->GetNetworkID(), name, type) && listed(type))
            m_list->addItem(name);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void CCalibrateControllerDlg::OnOK()
{
    const QListWidgetItem* chosen = m_list->currentItem();
    const QString name = chosen ? chosen->text() : QString();
    // The calibration screen runs after the dialog has gone.
    accept();
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (name.isEmpty() || !network)
        return;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (!m_pController && controller->GetName() == name)
                m_pController = controller;
    if (!m_pController)
        return;
    CurrentProject()->SetCurrentController(m_pController);
    ShowCalibrationScreen();
}

void CCalibrateControllerDlg::ShowCalibrationScreen()
{
    ControllerData record;
    IdentityRecord(*m_pController, record);
    const int type = m_pController->GetControllerType();
    if (!models::Of(type).Is(models::CalibrationScreen)) {
        platform::MessageBox(QString::fromLatin1(commstr::CALIBRATION_NOT_SUPPORTED));
        return;
    }
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(type);
    if (!call.Load())
        return;
    auto screen = call.Resolve<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen);
    if (!screen)
        return;
    screen(record, CurrentProject()->GetEngineeringUnits());
    call.Free();
}

void CCalibrateControllerDlg::OnHelp()
{
    objdlg::ShowHelp(QString::fromLatin1(commstr::HELP_CALIBRATE));
}
