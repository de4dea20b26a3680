#include "CEditNetworkDlg.h"

#include "CAdvancedFeaturesDlg.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CIPAddressCtrl.h"
#include "CItemTipListBox.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace objdlg;

namespace {

const QString kHelpTopic = QStringLiteral("Edit Network Dialog Box");

bool isNoAddress(const QString& address)
{
    return address.isEmpty() || address == QLatin1String("0.0.0.0");
}

void showStatus(const QString& text)
{
    if (CMainFrame* frame = MainFrame())
        frame->SetPaneText(0, text);
}

// The domain id as the 12 hex digits of a domain-table image.
QString domainDigits(int id, int length)
{
    if (length == 1)
        return QStringLiteral("%1").arg(id & 0xFF, 2, 16, QLatin1Char('0')) + QStringLiteral("0000000000");
    return QStringLiteral("%1").arg(id & 0xFFFFFF, 6, 16, QLatin1Char('0')) + QStringLiteral("000000");
}

} // namespace

CEditNetworkDlg::CEditNetworkDlg(CProject& project, QWidget* parent, const QString& presetNetwork)
    : QDialog(parent), m_project(project), m_preset(presetNetwork)
{
    setObjectName(QStringLiteral("134"));
    setWindowTitle(QStringLiteral("Edit Network"));

    m_list = new pluginkit::CItemTipListBox(this);
    m_list->setObjectName(QStringLiteral("1003"));
    m_fields = MakeNetworkFields(this, {1370, 1407, 200, "Vireon 36B Host Name"});
    QPushButton* advanced = m_fields.advanced;
    const ButtonRow buttons = MakeButtonRow(this, 1007, 1036, QDialogButtonBox::ActionRole, QStringLiteral("Apply"),
                                            QStringLiteral("Close"));
    m_apply = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(m_fields.form);
    layout->addWidget(advanced, 0, Qt::AlignLeft);
    layout->addWidget(buttons.box);

    connect(m_list, &QListWidget::currentRowChanged, this, &CEditNetworkDlg::OnSelChange);
    for (QLineEdit* edit : {m_fields.name, m_fields.siteId, m_fields.telephone, m_fields.host})
        connect(edit, &QLineEdit::textEdited, this, &CEditNetworkDlg::UpdateApply);
    connect(m_fields.ip, &CIPAddressCtrl::textChanged, this, &CEditNetworkDlg::UpdateApply);
    for (int kind = Telephone; kind <= IPAddress; ++kind)
        connect(m_fields.kinds[kind], &QRadioButton::clicked, this, [this, kind] { SelectKind(Kind(kind)); });
    connect(advanced, &QPushButton::clicked, this, &CEditNetworkDlg::OnAdvancedFeatures);
    connect(m_apply, &QPushButton::clicked, this, &CEditNetworkDlg::OnApply);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CEditNetworkDlg::OnHelp);
}

int CEditNetworkDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CEditNetworkDlg::OnInitDialog()
{
    m_initialised = true;
    WaitCursor wait;
    FillList(m_preset);
    if (QListWidgetItem* item = m_list->currentItem())
        LoadNetwork(item->text());
    m_apply->setEnabled(false);
}

// The entry of the name; a preset that names no network exactly selects the first entry that
// begins with it, else the first entry.
void CEditNetworkDlg::FillList(const QString& select)
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    const QStringList names = ProjectNetworkNames(m_project);
    m_list->addItems(names);
    qsizetype row = names.indexOf(select);
    if (row < 0 && !select.isEmpty())
        row = std::find_if(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(select); }) -
              names.begin();
    if (row < 0 || row >= names.size())
        row = names.isEmpty() ? -1 : 0;
    m_list->setCurrentRow(int(row));
}

void CEditNetworkDlg::OnSelChange()
{
    if (QListWidgetItem* item = m_list->currentItem())
        LoadNetwork(item->text());
}

void CEditNetworkDlg::LoadNetwork(const QString& name)
{
    CCorvexProjectDatabase* db = m_project.ProjectDatabase();
    if (!db)
        return;
    NetworkData record;
    record.Network_ID = db->Get_NetworkID_From_Project_Database(name);
    db->Get_Network(record);
    m_selected = name;
    m_fields.name->setText(record.Network_Name);
    m_fields.telephone->setText(record.Telephone_No.trimmed());
    m_fields.host->setText(record.HostName);
    if (isNoAddress(record.IPAddress))
        m_fields.ip->clear();
    else
        m_fields.ip->setText(record.IPAddress);
    m_fields.siteId->setText(QString::number(record.SiteID));
    m_domain = {record.Domain_0_ID, record.Domain_0_Length, record.Domain_1_ID, record.Domain_1_Length};
    m_oldDomain = m_domain;

    Kind kind = HostName;
    if (record.HostName.isEmpty()) {
        if (!isNoAddress(record.IPAddress))
            kind = IPAddress;
        else if (!record.Telephone_No.trimmed().isEmpty())
            kind = Telephone;
    }
    ShowKind(kind);
    m_old = Shown();
    m_apply->setEnabled(false);
}

// Only the enabling: a loaded record keeps what it holds in the other fields.
void CEditNetworkDlg::ShowKind(Kind kind)
{
    objdlg::ShowKind(m_fields, kind);
}

void CEditNetworkDlg::SelectKind(Kind kind)
{
    objdlg::SelectKind(m_fields, kind);
    UpdateApply();
}

CEditNetworkDlg::Kind CEditNetworkDlg::SelectedKind() const
{
    return Kind(CheckedKind(m_fields));
}

CEditNetworkDlg::Values CEditNetworkDlg::Shown() const
{
    return {m_fields.name->text().trimmed(), m_fields.telephone->text(), m_fields.host->text(), m_fields.ip->text(),
            m_fields.siteId->text().trimmed()};
}

void CEditNetworkDlg::UpdateApply()
{
    if (!(Shown() == m_old) || !(m_domain == m_oldDomain))
        m_apply->setEnabled(true);
}

int CEditNetworkDlg::RunAdvancedFeatures(CAdvancedFeaturesDlg& dialog)
{
    return dialog.exec();
}

void CEditNetworkDlg::OnAdvancedFeatures()
{
    CAdvancedFeaturesDlg dialog(m_domain.id0, m_domain.length0, m_domain.id1, m_domain.length1, this);
    dialog.SetHelpKeyword(kHelpTopic);
    if (CCorvexProjectDatabase* db = m_project.ProjectDatabase())
        dialog.SetNetwork(m_project, db->Get_NetworkID_From_Project_Database(m_selected));
    if (RunAdvancedFeatures(dialog) != QDialog::Accepted)
        return;
    m_domain = EntriesFor(dialog.GetResultIdText().toInt(), dialog.GetDomainIndex());
    UpdateApply();
}

void CEditNetworkDlg::OnApply()
{
    WaitCursor wait;
    CCorvexProjectDatabase* db = m_project.ProjectDatabase();
    if (!db || m_selected.isEmpty())
        return;
    int siteId = 0;
    if (!ReadIntegerField(m_fields.siteId, 0, 32767, siteId))
        return;
    const QString name = m_fields.name->text().trimmed();
    if (name.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::INVALID_NETWORK_NAME));
        return;
    }
    Values shown = Shown();
    const int oldSiteId = m_old.siteId.toInt();
    const bool siteChanged = siteId != oldSiteId;
    if (shown.name == m_old.name && shown.telephone == m_old.telephone && !siteChanged && shown.ip == m_old.ip &&
        shown.host == m_old.host && m_domain == m_oldDomain) {
        m_apply->setEnabled(false);
        return;
    }

    const Kind kind = SelectedKind();
    if (kind == Telephone && shown.telephone != m_old.telephone && !shown.telephone.isEmpty() &&
        !CheckTelephoneNumber(m_fields.telephone, true))
        return;
    if (kind == HostName && shown.host != m_old.host && !CheckHostName(m_fields.host))
        return;
    if (kind == IPAddress && !CheckIPAddress(m_fields.ip))
        return;

    // Only the name goes back: the user's other entries stay for another try.
    if (name != m_selected && ProjectNetworkNames(m_project).contains(name, Qt::CaseSensitive)) {
        platform::MessageBox(dlgstr::text(dlgstr::NETWORK_NAME_TAKEN));
        m_fields.name->setText(m_old.name);
        return;
    }

    CNetwork* network = m_project.FindOpenNetwork(m_selected);
    // A network that is not open is loaded on its own, with its subnets and controllers, so that
    // what follows changes that network.
    std::unique_ptr<CNetwork> temporary;
    if (!network) {
        temporary = std::make_unique<CNetwork>(&m_project);
        temporary->Load(m_selected, 0);
        network = temporary.get();
    }
    network->SetName(name);
    network->SetTelephoneNo(shown.telephone);
    network->SetHostName(shown.host);
    network->SetIPAddress(shown.ip);
    network->SetDomain0ID(m_domain.id0);
    network->SetDomain0Length(m_domain.length0);
    network->SetDomain1ID(m_domain.id1);
    network->SetDomain1Length(m_domain.length1);
    const bool entryZero = m_domain.length0 != 0;
    network->SetActiveDomainIndex(entryZero ? 0 : 1);
    network->SetActiveDomainID(entryZero ? m_domain.id0 : m_domain.id1);
    network->SetActiveDomainLength(entryZero ? m_domain.length0 : m_domain.length1);
    if (siteChanged && db->IsDuplicateSiteID(siteId) && !Confirm(dlgstr::DUPLICATE_SITE_ID)) {
        siteId = oldSiteId;
        m_fields.siteId->setText(m_old.siteId);
    }
    network->SetSiteID(siteId);
    network->Edit(m_selected);

    if (!(m_domain == m_oldDomain))
        ApplyDomainChange(network, m_oldDomain);
    temporary.reset();

    FillList(name);
    m_selected = name;
    m_apply->setEnabled(false);
    m_oldDomain = m_domain;
    m_old = Shown();
}

void CEditNetworkDlg::ApplyDomainChange(CNetwork* network, const DomainEntries& old)
{
    CCorvexProjectDatabase* db = m_project.ProjectDatabase();
    if (!db || !network)
        return;
    const auto& open = m_project.OpenNetworks();
    const bool inModel = std::find(open.begin(), open.end(), network) != open.end();
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers()) {
            if (controller->GetConfigState() != 2)
                continue;
            if (inModel) {
                controller->SetConfigState(1);
            } else {
                // The object is about to go: the project must not keep it as its current controller.
                db->SetControllerConfigState(network->GetNetworkID(), controller->GetSubnetID(),
                                             controller->GetNodeID(), 1);
                controller->StoreConfigState(1);
            }
        }

    const int length = network->GetActiveDomainLength();
    const int index = network->GetActiveDomainIndex() != 0 ? 1 : 0;
    db->EditDomain(network->GetNetworkID(), domainDigits(network->GetActiveDomainID(), length), index,
                   length == 1 ? QStringLiteral("01") : QStringLiteral("03"));
    db->EditDomainIndexInAddressTbl(network->GetNetworkID(), index);

    const bool entryZeroUsed = network->GetDomain0ID() || network->GetDomain0Length() || old.id0 || old.length0;
    const bool entryOneUsed = network->GetDomain1ID() || network->GetDomain1Length() || old.id1 || old.length1;
    if (entryZeroUsed && entryOneUsed) {
        showStatus(dlgstr::text(dlgstr::UPDATING_DOMAIN_INDEX));
        network->UpdateDomainIndexInVN36AConfig(index);
        network->UpdateDomainIndexInKP2Config(index);
        network->UpdateDomainIndexInVN36CConfig(index);
        showStatus(LoadString(IDS_READY));
    }
}

void CEditNetworkDlg::OnHelp()
{
    ShowHelp(kHelpTopic);
}
