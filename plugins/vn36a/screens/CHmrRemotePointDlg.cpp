#include "CHmrRemotePointDlg.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CListBox.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "VN36A.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "PluginHelp.h"
#include "PointSelection.h"
#include "PointTables.h"
#include "RemoteIOSlots.h"
#include "RemotePoints.h"
#include "RioAssociation.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace vn36a {

namespace {

constexpr int kRioExplicitBinding = -102;

const QStringList kOutputKinds = {QStringLiteral("SSLOOP_OUT"), QStringLiteral("FTLOOP_DIG_OUT"),
                                  QStringLiteral("FTLOOP_MOD"), QStringLiteral("ALARMANNUNOUTPUT")};
const QStringList kCatalogueKinds = {QStringLiteral("ALARM_ANALOG"), QStringLiteral("ALARM_DIGITAL"),
                                     QStringLiteral("RUNTIME"), QStringLiteral("TREND")};
const QStringList kDigitalInputKinds = {QStringLiteral("OCCUPANCY"),     QStringLiteral("BYPASS"),
                                        QStringLiteral("SSLOOP_OFF"),    QStringLiteral("FTLOOP_SYSSWITCH"),
                                        QStringLiteral("RUNTIME"),       QStringLiteral("ALARM_DIGITAL"),
                                        QStringLiteral("LOGIC_DIGITAL"), QStringLiteral("ALARMANNUNSILENCE")};
const QStringList kDigitalOutputKinds = {QStringLiteral("SSLOOP_OUT"), QStringLiteral("FTLOOP_DIG_OUT"),
                                         QStringLiteral("FTLOOP_MOD"), QStringLiteral("RUNTIME"),
                                         QStringLiteral("ALARM_DIGITAL"), QStringLiteral("ALARMANNUNOUTPUT")};
const QStringList kAnalogInputKinds = {QStringLiteral("FTLOOP_MAIN"),  QStringLiteral("FTLOOP_RECOVERY"),
                                       QStringLiteral("FTLOOP_RESET"), QStringLiteral("ALARM_ANALOG"),
                                       QStringLiteral("LOGIC_ANALOG"), QStringLiteral("DLCOVERRIDE")};

const char* const kNoPoints = "No remote points available for use on this controller";

std::pair<QString, QString> Split(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? std::pair{text, QString()} : std::pair{text.left(colon), text.mid(colon + 1)};
}

std::optional<ControllerData> Named(const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || name.isEmpty()
        || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(CHmrContext::Current().m_CurrentController.Network_ID,
                                                           name, record))
        return std::nullopt;
    return record;
}

// Whether the kind takes a module output of the select type.
bool KindTakesOutput(const QString& kind, const QString& type)
{
    if (kind == QLatin1String("LOGIC_DIGITAL"))
        return !type.startsWith(QLatin1String("FLOAT"));
    if (kind == QLatin1String("LOGIC_ANALOG"))
        return !type.startsWith(QLatin1String("DISCRETE"));
    if (kind == QLatin1String("SSLOOP_OUT"))
        return !type.startsWith(QLatin1String("FLOAT")) && !type.startsWith(QLatin1String("MODULATE"));
    if (kind == QLatin1String("FTLOOP_MOD"))
        return !type.startsWith(QLatin1String("DISCRETE"))
               && !(type.startsWith(QLatin1String("FLOAT")) && type.endsWith(QLatin1String("_CLOSE")));
    if (kind == QLatin1String("FTLOOP_DIG_OUT") || kind == QLatin1String("ALARMANNUNOUTPUT"))
        return type.startsWith(QLatin1String("DISCRETE"));
    return true;
}

// The channel the select type names: the digit after "FLOAT", else after "DISCRETE" or "MODULATE".
int Channel(const QString& type)
{
    for (qsizetype at : {qsizetype(5), qsizetype(8)})
        if (type.size() > at && type.at(at) >= QLatin1Char('1') && type.at(at) <= QLatin1Char('8'))
            return type.at(at).digitValue();
    return 0;
}

AssignedRemoteOutputs* EntryOf(const QString& controller)
{
    for (AssignedRemoteOutputs& entry : CHmrContext::Current().m_points.m_AssignedRemoteOutputs)
        if (entry.controller == controller)
            return &entry;
    return nullptr;
}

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
    const auto [controller, point] = Split(m_strSelection);
    m_strSourceController = controller;
    m_strSourcePoint = point;
    FillPoints(controller, false);
    if (!kCatalogueKinds.contains(m_strPointKind) && !point.isEmpty() && m_points->FindStringExact(-1, point) < 0)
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
    const std::optional<ControllerData> record = Named(controller);
    if (!record)
        return false;
    if (kCatalogueKinds.contains(m_strPointKind) || record->Controller_Type != ctype::RIO) {
        FillFromCatalogue(record->Controller_Type, controller);
        return true;
    }
    const ControllerData self = CHmrContext::Current().m_CurrentController;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    if (db.Check_if_Associated(self.Network_ID, self.Subnet_ID, self.Controller_ID, 0, record->Subnet_ID,
                               record->Controller_ID)
        == 1) {
        const int slot = CHmrRemotePoints().RioSlotOf(*record);
        if (slot >= 0) {
            FillFromModule(slot, controller);
            return true;
        }
    }
    if (db.Check_if_Associated_withAnyOtherHMR(self.Network_ID, self.Subnet_ID, self.Controller_ID, record->Subnet_ID,
                                               record->Controller_ID)
        == 1) {
        if (asking)
            platform::MessageBox(QStringLiteral("Selected controller is already associated with an VN36 controller. "
                                                "Only fetched general points will be available for selection."),
                                 platform::MB_OK);
        FillFromCatalogue(ctype::RIO, controller);
        return true;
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
    association.Init(self, *record, kRioExplicitBinding, {}, CHmrContext::Current().m_pfnControllerChanged);
    switch (association.Associate()) {
    case -1:
        platform::MessageBox(QStringLiteral("3 RIO Controllers are already bound to this VN36.Fetched General Poll "
                                            "fields only will be avaialable."),
                             platform::MB_OK);
        FillFromCatalogue(ctype::RIO, controller);
        return true;
    case 1:
        break;
    default:
        platform::MessageBox(QStringLiteral("Failed While Associating the controller."), platform::MB_OK);
        return false;
    }
    // The module's names go into the row its slot took; the points it does not use stay unnamed.
    const int slot = association.Slot();
    RioModule& row = CHmrContext::Current().m_points.m_RioModuleTable[std::size_t(slot)];
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(*record, QStringLiteral("InputNameInfo"));
    const pluginkit::RioPointUse use =
        pluginkit::ReadRioPointUse(pluginkit::CConfigImage::NV(*record, QStringLiteral("nciIoSelect")));
    row.moduleName = controller;
    // The names, and the analog inputs' units, go into the building manager's attribute records too.
    PointTables& tables = CHmrContext::Current().m_points;
    nametables::UserAttributeTable attributes(*m_pDLLProjDbsPtr, self);
    const auto name = [&](bool used, const QString& field, int entry, QString& into) {
        into = used ? names.Text(field) : QString();
        attributes.SetName(entry, into);
    };
    for (int i = 0; i < kRioAnalogInputs; ++i) {
        const int entry = models::vn36a::RioAnalogInputEntry(slot, i);
        name(use.analogInputs[std::size_t(i)], QStringLiteral("Ai%1Name").arg(i + 1), entry,
             row.analogInputs[std::size_t(i)]);
        const std::uint8_t unit = names.Byte(QStringLiteral("Ai%1Unit").arg(i + 1));
        attributes.SetByte(QStringLiteral("EUI_"), entry, unit);
        tables.m_byAttrUnit[std::size_t(entry)] = unit;
    }
    for (int i = 0; i < kRioDigitalInputs; ++i)
        name(use.digitalInputs[std::size_t(i)], QStringLiteral("Di%1Name").arg(i + 1),
             models::vn36a::RioDigitalInputEntry(slot, i), row.digitalInputs[std::size_t(i)]);
    for (int i = 0; i < kRioDigitalOutputs; ++i)
        name(use.outputs[std::size_t(i)].used, QStringLiteral("Do%1Name").arg(i + 1),
             models::vn36a::RioDigitalOutputEntry(slot, i), row.digitalOutputs[std::size_t(i)]);
    if (attributes.Loaded() && !attributes.Store())
        platform::MessageBox(QStringLiteral("Failed While Associating the controller."), platform::MB_OK);
    FillFromModule(slot, controller);
    return true;
}

void CHmrRemotePointDlg::FillFromCatalogue(int remoteType, const QString& controller)
{
    m_points->clear();
    QStringList names;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetRemoteNVList(ctype::VN36A, std::uint8_t(remoteType), 0, m_strPointKind, names);
    if (kOutputKinds.contains(m_strPointKind))
        if (const AssignedRemoteOutputs* used = EntryOf(controller))
            for (const QString& name : used->points)
                names.removeAll(name);
    for (const QString& name : names)
        m_points->AddString(name);
    if (names.isEmpty())
        platform::MessageBox(QLatin1String(kNoPoints), platform::MB_OK);
}

void CHmrRemotePointDlg::FillFromModule(int slot, const QString& module)
{
    m_points->clear();
    const std::optional<ControllerData> record = Named(module);
    const RioModule& row = CHmrContext::Current().m_points.m_RioModuleTable[std::size_t(slot)];
    if (!record)
        return;
    const pluginkit::RioPointUse use =
        pluginkit::ReadRioPointUse(pluginkit::CConfigImage::NV(*record, QStringLiteral("nciIoSelect")));
    QStringList offered;
    if (kDigitalInputKinds.contains(m_strPointKind))
        for (int i = 0; i < kRioDigitalInputs; ++i)
            if (use.digitalInputs[std::size_t(i)])
                offered << row.digitalInputs[std::size_t(i)];
    if (kAnalogInputKinds.contains(m_strPointKind))
        for (int i = 0; i < kRioAnalogInputs; ++i)
            if (use.analogInputs[std::size_t(i)])
                offered << row.analogInputs[std::size_t(i)];
    if (kDigitalOutputKinds.contains(m_strPointKind)) {
        const ControllerData& self = CHmrContext::Current().m_CurrentController;
        const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(*record, QStringLiteral("InputNameInfo"));
        const AssignedRemoteOutputs* used = EntryOf(module);
        for (int m = 0; m < kRioDigitalOutputs; ++m) {
            const pluginkit::RioOutputUse& output = use.outputs[std::size_t(m)];
            if (used && used->points.contains(models::rioslots::ModuleCommandInput(output.command - 1)))
                continue;
            if (!output.used || !KindTakesOutput(m_strPointKind, output.type))
                continue;
            // The channel's command input must be fed by this building manager.
            const int channel = Channel(output.type);
            if (channel < 1)
                continue;
            NVBindDetails binding;
            if (m_pDLLProjDbsPtr->GetDestNvBindDetails(record->Network_ID, record->Subnet_ID, record->Controller_ID,
                                                       channel + 2, binding)
                    != 1
                || binding.Output_Subnet_ID != self.Subnet_ID || binding.Output_Controller_ID != self.Controller_ID)
                continue;
            offered << names.Text(QStringLiteral("Do%1Name").arg(m + 1));
        }
    }
    offered.removeAll(QString());
    for (const QString& name : offered)
        m_points->AddString(name);
    if (offered.isEmpty())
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
    if (m_strSelection != m_strInitialSelection && kOutputKinds.contains(m_strPointKind)) {
        const QString chosen = m_strSelection;
        m_strSelection.clear();
        UpdateAssignedRemoteOutputs();
        m_strSelection = chosen;
        UpdateAssignedRemoteOutputs();
    }
    accept();
}

QString CHmrRemotePointDlg::OutputKey(const QString& controller, const QString& point) const
{
    const std::optional<ControllerData> record = Named(controller);
    if (!record || record->Controller_Type != ctype::RIO)
        return point;
    CHmrRemotePoints points;
    const int command = points.FindRioPointIndex(points.RioSlotOf(*record), kind::RioDigitalOutput, point);
    return models::rioslots::ModuleCommandInput(command - 1);
}

int CHmrRemotePointDlg::UpdateAssignedRemoteOutputs()
{
    std::vector<AssignedRemoteOutputs>& outputs = CHmrContext::Current().m_points.m_AssignedRemoteOutputs;
    if (m_strInitialSelection.contains(QLatin1Char(':'))) {
        const auto [controller, point] = Split(m_strInitialSelection);
        if (AssignedRemoteOutputs* entry = EntryOf(controller)) {
            const qsizetype at = entry->points.indexOf(OutputKey(controller, point));
            if (at >= 0)
                entry->points.removeAt(at);
        }
    }
    if (!m_strSelection.isEmpty()) {
        const auto [controller, point] = Split(m_strSelection);
        const QString key = OutputKey(controller, point);
        if (AssignedRemoteOutputs* entry = EntryOf(controller))
            entry->points << key;
        else
            outputs.push_back({controller, {key}});
    }
    return 1;
}

} // namespace vn36a
