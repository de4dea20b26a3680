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

QString DefaultSubnetName()
{
    return FirstFreeName(QStringLiteral("CHANNEL_"), OpenNetworkSubnetNames());
}

CAddSubnetDlg::CAddSubnetDlg(QWidget* parent) : QDialog(parent)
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
    CNetwork* network = OpenNetwork();
    CCorvexProjectDatabase* db = OpenProjectDatabase();
    if (!network || !db)
        return false;
    m_transactionOpen = db->BeginTransaction() != 0;
    unsigned char subnetId = 0;
    if (!db->GetUniqueSubnetID(subnetId, network->GetNetworkID())) {
        subnetId = 0;
        platform::MessageBox(dlgstr::text(dlgstr::SUBNET_ID_NOT_AVAILABLE));
    }
    m_subnetId->setText(QString::number(subnetId));
    m_name->setText(DefaultSubnetName());
    return true;
}

void CAddSubnetDlg::RollBack()
{
    if (!m_transactionOpen)
        return;
    m_transactionOpen = false;
    if (CCorvexProjectDatabase* db = OpenProjectDatabase())
        db->Rollback_Transaction();
}

void CAddSubnetDlg::OnOK()
{
    CNetwork* network = OpenNetwork();
    CCorvexProjectDatabase* db = OpenProjectDatabase();
    if (!network || !db)
        return;
    int subnetId = 0;
    if (!ReadIntegerField(m_subnetId, 1, 254, subnetId))
        return;
    QString name;
    if (!ReadNewName(m_name, OpenNetworkSubnetNames(), dlgstr::NO_SUBNET_NAME, dlgstr::SUBNET_NAME_TAKEN, name))
        return;
    if (db->IsDuplicateSubnetID(subnetId, network->GetNetworkID())) {
        platform::MessageBox(dlgstr::text(dlgstr::DUPLICATE_SUBNET_ID_ADD));
        return;
    }
    if (m_transactionOpen) {
        m_transactionOpen = false;
        db->CommitTransaction();
    }
    auto* subnet = new CSubnet;
    subnet->SetName(name);
    subnet->SetSubnetID(std::uint8_t(subnetId));
    network->AddSubnet(subnet);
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
