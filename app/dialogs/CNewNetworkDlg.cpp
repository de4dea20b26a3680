#include "CNewNetworkDlg.h"

#include "CAdvancedFeaturesDlg.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CIPAddressCtrl.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "NetworkChecks.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace objdlg;

namespace {

const QString kHelpTopic = QStringLiteral("New Network Dialog Box");

QStringList projectNetworks()
{
    QStringList networks;
    CWorkspace* workspace = Workspace();
    CProject* project = OpenProject();
    if (workspace && project && workspace->GenericDatabase())
        workspace->GenericDatabase()->Get_Networks_in_Project(project->GetName(), networks);
    return networks;
}

} // namespace

CNewNetworkDlg::CNewNetworkDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("190"));
    setWindowTitle(QStringLiteral("New Network"));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(m_name, 32);
    m_siteId = new QLineEdit(this);
    m_siteId->setObjectName(QStringLiteral("1368"));
    MakeDigitsEdit(m_siteId);
    m_telephone = new QLineEdit(this);
    m_telephone->setObjectName(QStringLiteral("1004"));
    m_telephone->setMaxLength(128);
    connect(m_telephone, &QLineEdit::textEdited, m_telephone, [this](const QString& text) {
        if (text != text.toUpper())
            m_telephone->setText(text.toUpper());
    });
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("1405"));
    m_ip = new CIPAddressCtrl(this);
    m_ip->setObjectName(QStringLiteral("1406"));

    m_kinds[Telephone] = new QRadioButton(QStringLiteral("Telephone # / Wan Modem IP Address"), this);
    m_kinds[Telephone]->setObjectName(QStringLiteral("1031"));
    m_kinds[HostName] = new QRadioButton(QStringLiteral("Vireon 36B HostName"), this);
    m_kinds[HostName]->setObjectName(QStringLiteral("1030"));
    m_kinds[IPAddress] = new QRadioButton(QStringLiteral("Vireon 36B IP Address"), this);
    m_kinds[IPAddress]->setObjectName(QStringLiteral("1029"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Network Name"), m_name);
    form->addRow(QStringLiteral("Site ID"), m_siteId);
    form->addRow(m_kinds[Telephone], m_telephone);
    form->addRow(m_kinds[HostName], m_host);
    form->addRow(m_kinds[IPAddress], m_ip);

    auto* advanced = new QPushButton(QStringLiteral("Advanced Features"), this);
    advanced->setObjectName(QStringLiteral("1006"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(advanced, 0, Qt::AlignLeft);
    layout->addWidget(buttons);

    for (int kind = Telephone; kind <= IPAddress; ++kind)
        connect(m_kinds[kind], &QRadioButton::clicked, this, [this, kind] { SelectKind(Kind(kind)); });
    connect(advanced, &QPushButton::clicked, this, &CNewNetworkDlg::OnAdvancedFeatures);
    connect(ok, &QPushButton::clicked, this, &CNewNetworkDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CNewNetworkDlg::OnHelp);
}

int CNewNetworkDlg::exec()
{
    if (!m_initialised && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CNewNetworkDlg::OnInitDialog()
{
    m_initialised = true;
    CProject* project = OpenProject();
    if (!project)
        return false;
    m_name->setText(FirstFreeName(QStringLiteral("SITE_"), projectNetworks()));
    int siteId = 0;
    if (CCorvexProjectDatabase* db = project->ProjectDatabase(); !db || !db->GetNewSiteID(siteId))
        platform::MessageBox(dlgstr::text(dlgstr::SITE_ID_NOT_AVAILABLE));
    m_nDefaultSiteId = siteId;
    m_siteId->setText(QString::number(siteId));
    SelectKind(HostName);
    return true;
}

void CNewNetworkDlg::SelectKind(Kind kind)
{
    QWidget* fields[3] = {m_telephone, m_host, m_ip};
    m_kinds[kind]->setChecked(true);
    for (int other = Telephone; other <= IPAddress; ++other) {
        if (other == kind)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(fields[other]))
            edit->clear();
        else
            m_ip->clear();
        fields[other]->setEnabled(false);
    }
    fields[kind]->setEnabled(true);
    fields[kind]->setFocus();
}

CNewNetworkDlg::Kind CNewNetworkDlg::SelectedKind() const
{
    if (m_kinds[Telephone]->isChecked())
        return Telephone;
    return m_kinds[IPAddress]->isChecked() ? IPAddress : HostName;
}

int CNewNetworkDlg::RunAdvancedFeatures(CAdvancedFeaturesDlg& dialog)
{
    return dialog.exec();
}

void CNewNetworkDlg::OnAdvancedFeatures()
{
    CAdvancedFeaturesDlg dialog(this);
    dialog.SetDomainIdText(QString::number(m_nDomainId));
    dialog.SetHelpKeyword(kHelpTopic);
    if (RunAdvancedFeatures(dialog) != QDialog::Accepted)
        return;
    m_nDomainId = dialog.GetResultIdText().toInt();
    m_nDomainIndex = dialog.GetDomainIndex();
    m_nDomainLength = DomainLengthForId(m_nDomainId);
}

void CNewNetworkDlg::OnOK()
{
    CProject* project = OpenProject();
    if (!project)
        return;
    int siteId = 0;
    if (!ReadIntegerField(m_siteId, 0, 32767, siteId))
        return;
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::INVALID_NETWORK_NAME));
        return;
    }
    if (projectNetworks().contains(name, Qt::CaseSensitive)) {
        platform::MessageBox(dlgstr::text(dlgstr::NETWORK_NAME_TAKEN));
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    const Kind kind = SelectedKind();
    if (kind == Telephone && !m_telephone->text().isEmpty() && !CheckTelephoneNumber(m_telephone, false))
        return;
    if (kind == HostName && !CheckHostName(m_host))
        return;
    if (kind == IPAddress && !CheckIPAddress(m_ip))
        return;
    CCorvexProjectDatabase* db = project->ProjectDatabase();
    if (db && db->IsDuplicateSiteID(siteId) &&
        platform::MessageBox(dlgstr::text(dlgstr::DUPLICATE_SITE_ID), platform::MB_YESNO) != platform::IDYES) {
        m_siteId->setText(QString::number(m_nDefaultSiteId));
        return;
    }

    const DomainEntries entries = EntriesFor(m_nDomainId, m_nDomainIndex);
    auto* network = new CNetwork(project);
    network->SetName(name);
    network->SetTelephoneNo(m_telephone->text());
    network->SetSiteID(siteId);
    network->SetActiveDomainID(m_nDomainId);
    network->SetActiveDomainIndex(m_nDomainIndex);
    network->SetActiveDomainLength(m_nDomainLength);
    network->SetDomain0ID(entries.id0);
    network->SetDomain0Length(entries.length0);
    network->SetDomain1ID(entries.id1);
    network->SetDomain1Length(entries.length1);
    network->SetHostName(m_host->text().trimmed());
    network->SetIPAddress(m_ip->text());
    project->AddNetwork(network);
    network->AddUniqueSubnetIDEntry();
    // Loading with the flag set hands the object to the project as an open network.
    network->Load(name, 1);
    accept();
}

void CNewNetworkDlg::OnHelp()
{
    ShowHelp(kHelpTopic);
}
