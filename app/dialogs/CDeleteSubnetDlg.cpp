#include "CDeleteSubnetDlg.h"

#include "CNetwork.h"
#include "CSubnet.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CDeleteSubnetDlg::CDeleteSubnetDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("196"));
    setWindowTitle(QStringLiteral("Delete Subnet"));
    m_subnets = new QComboBox(this);
    m_subnets->setObjectName(QStringLiteral("1003"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("3"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Subnet Name"), m_subnets);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, &CDeleteSubnetDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CDeleteSubnetDlg::OnHelp);
}

int CDeleteSubnetDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CDeleteSubnetDlg::OnInitDialog()
{
    m_initialised = true;
    m_subnets->clear();
    QStringList names;
    if (CNetwork* network = OpenNetwork())
        for (CSubnet* subnet : network->Subnets())
            names << subnet->GetName();
    names.sort(Qt::CaseInsensitive);
    m_subnets->addItems(names);
    m_subnets->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void CDeleteSubnetDlg::OnOK()
{
    if (m_subnets->currentIndex() < 0) {
        platform::MessageBox(dlgstr::text(dlgstr::NO_SUBNET_SELECTED));
        return;
    }
    if (platform::MessageBox(dlgstr::text(dlgstr::DELETE_SUBNET_WARNING), platform::MB_YESNO) != platform::IDYES)
        return;
    if (CNetwork* network = OpenNetwork())
        network->DeleteSubnet(m_subnets->currentText());
    accept();
}

void CDeleteSubnetDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Delete Subnet Dialog Box"));
}
