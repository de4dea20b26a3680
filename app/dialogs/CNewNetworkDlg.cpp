#include "CNewNetworkDlg.h"

#include "CAdvancedFeaturesDlg.h"
#include "CCorvexProjectDatabase.h"
#include "CIPAddressCtrl.h"
#include "CNetwork.h"
#include "CProject.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "NetworkChecks.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace objdlg;

namespace {
const QString kHelpTopic = QStringLiteral("New Network Dialog Box");
} // namespace

CNewNetworkDlg::CNewNetworkDlg(CProject& project, QWidget* parent) : QDialog(parent), m_project(project)
{
    setObjectName(QStringLiteral("190"));
    setWindowTitle(QStringLiteral("New Network"));

    m_fields = MakeNetworkFields(this, {1368, 1031, 128, "Vireon 36B HostName"});
    MakeDigitsEdit(m_fields.siteId);
    QPushButton* advanced = m_fields.advanced;
    const ButtonRow buttons = MakeButtonRow(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields.form);
    layout->addWidget(advanced, 0, Qt::AlignLeft);
    layout->addWidget(buttons.box);

    for (int kind = Telephone; kind <= IPAddress; ++kind)
        connect(m_fields.kinds[kind], &QRadioButton::clicked, this, [this, kind] { SelectKind(Kind(kind)); });
    connect(advanced, &QPushButton::clicked, this, &CNewNetworkDlg::OnAdvancedFeatures);
    connect(buttons.ok, &QPushButton::clicked, this, &CNewNetworkDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CNewNetworkDlg::OnHelp);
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
    m_fields.name->setText(FirstFreeName(QStringLiteral("SITE_"), ProjectNetworkNames(m_project)));
    int siteId = 0;
    if (CCorvexProjectDatabase* db = m_project.ProjectDatabase(); !db || !db->GetNewSiteID(siteId))
        platform::MessageBox(dlgstr::text(dlgstr::SITE_ID_NOT_AVAILABLE));
    m_nDefaultSiteId = siteId;
    m_fields.siteId->setText(QString::number(siteId));
    SelectKind(HostName);
    return true;
}

void CNewNetworkDlg::SelectKind(Kind kind)
{
    objdlg::SelectKind(m_fields, kind);
}

CNewNetworkDlg::Kind CNewNetworkDlg::SelectedKind() const
{
    return Kind(CheckedKind(m_fields));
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
    objchk::NetworkEntry entry;
    entry.siteId = m_fields.siteId->text();
    entry.name = m_fields.name->text();
    entry.kind = CheckedKind(m_fields);
    entry.telephone = m_fields.telephone->text();
    entry.host = m_fields.host->text();
    entry.ipFilledFields = m_fields.ip->FilledFieldCount();
    entry.ip = m_fields.ip->text();
    int siteId = 0;
    using objchk::Field;
    // The telephone number keeps the focus where it is.
    if (!Passes(objchk::CheckNewNetwork(entry, ProjectNetworkNames(m_project), siteId),
                {{Field::Id, m_fields.siteId}, {Field::Name, m_fields.name}, {Field::Host, m_fields.host},
                 {Field::Address, m_fields.ip}}))
        return;
    const QString name = entry.name.trimmed();
    CCorvexProjectDatabase* db = m_project.ProjectDatabase();
    if (db && db->IsDuplicateSiteID(siteId) && !Confirm(dlgstr::DUPLICATE_SITE_ID)) {
        m_fields.siteId->setText(QString::number(m_nDefaultSiteId));
        return;
    }

    const DomainEntries entries = EntriesFor(m_nDomainId, m_nDomainIndex);
    auto* network = new CNetwork(&m_project);
    network->SetName(name);
    network->SetTelephoneNo(m_fields.telephone->text());
    network->SetSiteID(siteId);
    network->SetActiveDomainID(m_nDomainId);
    network->SetActiveDomainIndex(m_nDomainIndex);
    network->SetActiveDomainLength(m_nDomainLength);
    network->SetDomain0ID(entries.id0);
    network->SetDomain0Length(entries.length0);
    network->SetDomain1ID(entries.id1);
    network->SetDomain1Length(entries.length1);
    network->SetHostName(m_fields.host->text().trimmed());
    network->SetIPAddress(m_fields.ip->text());
    m_project.AddNetwork(network);
    network->AddUniqueSubnetIDEntry();
    // Loading with the flag set hands the object to the project as an open network; one the
    // project database cannot give back has been told.
    if (!network->Load(name, 1))
        delete network;
    accept();
}

void CNewNetworkDlg::OnHelp()
{
    ShowHelp(kHelpTopic);
}
