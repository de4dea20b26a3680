#include "CHmrRemotePointDlg.h"

#include "BindingRoles.h"
#include "CHmrContext.h"
#include "CListBox.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "PointSelection.h"
#include "RemotePointLists.h"
#include "RemotePoints.h"
#include "RioAssociation.h"
#include "StoreScope.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace vn36a {

namespace {

const char* const kNoPoints = "No remote points available for use on this controller";

} // namespace

CHmrRemotePointDlg::CHmrRemotePointDlg(QWidget* parent, const QString& pointKind, const QString& selection)
    : CDialog(IDD, parent), m_strPointKind(pointKind), m_strSelection(selection), m_strInitialSelection(selection)
{
    setWindowTitle(QStringLiteral("Remote Point"));
    m_controllerEcho = pluginkit::Named(new QLineEdit(this), IDC_CONTROLLER_ECHO);
    m_pointEcho = pluginkit::Named(new QLineEdit(this), IDC_POINT_ECHO);
    m_controllerEcho->setReadOnly(true);
    m_pointEcho->setReadOnly(true);
    m_controllers = pluginkit::Named(new pluginkit::CListBox(this), IDC_SOURCE_CONTROLLER);
    m_points = pluginkit::Named(new pluginkit::CListBox(this), IDC_SOURCE_NV);
    m_controllers->SetSorted(true);
    m_points->SetSorted(true);
    m_controllers->setMinimumSize(220, 200);
    m_points->setMinimumSize(260, 200);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Source Controller"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Source NV"), this), 0, 1);
    grid->addWidget(m_controllerEcho, 1, 0);
    grid->addWidget(m_pointEcho, 1, 1);
    grid->addWidget(m_controllers, 2, 0);
    grid->addWidget(m_points, 2, 1);

    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    row.help->setText(QStringLiteral("Help"));
    connect(row.ok, &QPushButton::clicked, this, &CHmrRemotePointDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QLatin1String(kHelpKeyword)); });
    connect(m_controllers, &pluginkit::CListBox::UserSelectionChanged, this, &CHmrRemotePointDlg::OnControllerChanged);
    connect(m_points, &pluginkit::CListBox::UserSelectionChanged, this, &CHmrRemotePointDlg::OnPointChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(row.box);
}

bool CHmrRemotePointDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    const ControllerData& self = CHmrContext::Current().m_CurrentController;
    QStringList names;
    pluginkit::RemoteSourceControllers(self.Network_ID, self.Controller_Name, names);
    for (const QString& name : names)
        m_controllers->AddString(name);
    if (m_strSelection.isEmpty())
        return true;
    const auto [controller, point] = SplitPointText(m_strSelection);
    m_strSourceController = controller;
    m_strSourcePoint = point;
    FillPoints(controller, false);
    if (!IsCatalogueOnlyKind(m_strPointKind) && !point.isEmpty() && m_points->FindStringExact(-1, point) < 0)
        m_points->AddString(point);
    m_controllerEcho->setText(controller);
    m_pointEcho->setText(point);
    m_controllers->SelectString(-1, controller);
    m_points->SelectString(-1, point);
    return true;
}

void CHmrRemotePointDlg::OnControllerChanged()
{
    const int row = m_controllers->GetCurSel();
    if (row < 0)
        return;
    m_strSourceController = m_controllers->GetText(row);
    m_controllerEcho->setText(m_strSourceController);
    FillPoints(m_strSourceController, true);
}

void CHmrRemotePointDlg::OnPointChanged()
{
    const int row = m_points->GetCurSel();
    m_strSourcePoint = row < 0 ? QString() : m_points->GetText(row);
    m_pointEcho->setText(m_strSourcePoint);
}

bool CHmrRemotePointDlg::FillPoints(const QString& controller, bool asking)
{
    const std::optional<ControllerData> record = RemoteController(controller);
    if (!record)
        return false;
    if (IsCatalogueOnlyKind(m_strPointKind) || record->Controller_Type != ctype::RIO) {
        FillFromCatalogue(record->Controller_Type, controller);
        return true;
    }
    int slot = -1;
    switch (StandingOf(*record, slot)) {
    case ModuleStanding::Ours:
        if (slot >= 0) {
            FillFromModule(slot, controller);
            return true;
        }
        break;
    case ModuleStanding::OtherManager:
        if (asking)
            platform::MessageBox(QStringLiteral("Selected controller is already associated with an VN36 controller. "
                                                "Only fetched general points will be available for selection."),
                                 platform::MB_OK);
        FillFromCatalogue(ctype::RIO, controller);
        return true;
    case ModuleStanding::Free:
        break;
    }
    if (!asking
        || platform::MessageBox(QStringLiteral("The Remote IO controller has to be Associated, Associate ? "),
                                platform::MB_YESNO)
               != platform::IDYES) {
        FillFromCatalogue(ctype::RIO, controller);
        return true;
    }
    pluginkit::CWaitCursor wait;
    pluginkit::CRioAssociation association;
    association.Init(CHmrContext::Current().m_CurrentController, *record, bindrole::RioAssociation.explicitBinding, {},
                     CHmrContext::Current().m_pfnControllerChanged);
    // The association and the module's names it brings into the attribute table are one store of the
    // building manager: refused, it is told once and nothing of it is kept.
    int associated = 0;
    if (!pluginkit::StoreProject(CHmrContext::Current().m_CurrentController.Controller_Name, [&] {
            associated = association.Associate();
            if (associated == -1)
                return true;
            if (associated != 1)
                return pluginkit::RefuseStore(QStringLiteral("the association of ") + controller,
                                              QStringLiteral("Failed While Associating the controller."));
            return LoadModuleNames(association.Slot(), *record);
        }))
        return false;
    if (associated == -1) {
        platform::MessageBox(QStringLiteral("3 RIO Controllers are already bound to this VN36.Fetched General Poll "
                                            "fields only will be avaialable."),
                             platform::MB_OK);
        FillFromCatalogue(ctype::RIO, controller);
        return true;
    }
    FillFromModule(association.Slot(), controller);
    return true;
}

void CHmrRemotePointDlg::FillFromCatalogue(int remoteType, const QString& controller)
{
    Show(CataloguePoints(m_strPointKind, remoteType, controller));
}

void CHmrRemotePointDlg::FillFromModule(int slot, const QString& module)
{
    const std::optional<ControllerData> record = RemoteController(module);
    Show(record ? ModulePoints(m_strPointKind, slot, *record) : QStringList());
}

void CHmrRemotePointDlg::Show(const QStringList& names)
{
    m_points->clear();
    for (const QString& name : names)
        m_points->AddString(name);
    if (names.isEmpty())
        platform::MessageBox(QLatin1String(kNoPoints), platform::MB_OK);
}

void CHmrRemotePointDlg::OnOK()
{
    const int controller = m_controllers->GetCurSel(), point = m_points->GetCurSel();
    if (controller >= 0)
        m_strSourceController = m_controllers->GetText(controller);
    if (point >= 0)
        m_strSourcePoint = m_points->GetText(point);
    if (controller < 0 || point < 0 || m_strSourceController.isEmpty() || m_strSourcePoint.isEmpty()) {
        platform::MessageBox(QStringLiteral("Insufficient information for creating a remote point, Please select the "
                                            "Source Controller and Source NV Name"),
                             platform::MB_OK);
        return;
    }
    m_strSelection = m_strSourceController + QLatin1Char(':') + m_strSourcePoint;
    if (m_strSelection != m_strInitialSelection && IsOutputKind(m_strPointKind)) {
        const QString chosen = m_strSelection;
        m_strSelection.clear();
        UpdateAssignedRemoteOutputs();
        m_strSelection = chosen;
        UpdateAssignedRemoteOutputs();
    }
    accept();
}

int CHmrRemotePointDlg::UpdateAssignedRemoteOutputs()
{
    MoveAssignedRemoteOutput(m_strInitialSelection, m_strSelection);
    return 1;
}

} // namespace vn36a
