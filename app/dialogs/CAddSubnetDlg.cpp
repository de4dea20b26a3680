#include "CAddSubnetDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "NetworkChecks.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

QString DefaultSubnetName(const CNetwork& network)
{
    return FirstFreeName(QStringLiteral("CHANNEL_"), SubnetNames(network));
}

CAddSubnetDlg::CAddSubnetDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent)
    : QDialog(parent), m_network(network), m_db(database)
{
    setObjectName(QStringLiteral("192"));
    setWindowTitle(QStringLiteral("Add Subnet"));
    const SubnetFields fields = MakeSubnetFields(this);
    m_name = fields.name;
    m_subnetId = fields.subnetId;

    const ButtonRow buttons = MakeButtonRow(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields.form);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CAddSubnetDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &CAddSubnetDlg::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CAddSubnetDlg::OnHelp);
}

CAddSubnetDlg::~CAddSubnetDlg()
{
    RollBack();
}

int CAddSubnetDlg::exec()
{
    if (!m_initialised && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CAddSubnetDlg::OnInitDialog()
{
    m_initialised = true;
    m_transactionOpen = m_db.BeginTransaction() != 0;
    unsigned char subnetId = 0;
    if (!m_db.GetUniqueSubnetID(subnetId, m_network.GetNetworkID())) {
        subnetId = 0;
        platform::MessageBox(dlgstr::text(dlgstr::SUBNET_ID_NOT_AVAILABLE));
    }
    m_subnetId->setText(QString::number(subnetId));
    m_name->setText(DefaultSubnetName(m_network));
    return true;
}

void CAddSubnetDlg::RollBack()
{
    if (!m_transactionOpen)
        return;
    m_transactionOpen = false;
    m_db.Rollback_Transaction();
}

void CAddSubnetDlg::OnOK()
{
    using objchk::Field;
    objchk::SubnetEntry entry;
    if (!Passes(objchk::CheckSubnetId(m_subnetId->text(), true, entry.id), {{Field::Id, m_subnetId}}))
        return;
    entry.name = m_name->text().trimmed();
    const auto idTaken = [this](int id) { return m_db.IsDuplicateSubnetID(id, m_network.GetNetworkID()); };
    if (!Passes(objchk::CheckNewSubnet(entry, SubnetNames(m_network), idTaken),
                {{Field::Name, m_name}, {Field::Id, m_subnetId}}))
        return;
    if (m_transactionOpen) {
        m_transactionOpen = false;
        m_db.CommitTransaction();
    }
    auto* subnet = new CSubnet;
    subnet->SetName(entry.name);
    subnet->SetSubnetID(std::uint8_t(entry.id));
    m_network.AddSubnet(subnet);
    accept();
}

void CAddSubnetDlg::reject()
{
    RollBack();
    QDialog::reject();
}

void CAddSubnetDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Add Subnet Dialog Box"));
}
