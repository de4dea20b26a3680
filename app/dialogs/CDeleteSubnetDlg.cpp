#include "CDeleteSubnetDlg.h"

#include "CNetwork.h"
#include "DialogStrings.h"
#include "DialogSupport.h"

#include <QPushButton>

using namespace objdlg;

CDeleteSubnetDlg::CDeleteSubnetDlg(CNetwork& network, QWidget* parent)
    : CNameChoiceDlg(parent, 196, QStringLiteral("Delete Subnet"), QStringLiteral("Subnet Name"),
                     QStringLiteral("Delete Subnet Dialog Box"), Qt::CaseInsensitive),
      m_network(network)
{
    // This dialog's Help button carries id 3.
    Control<QPushButton>(this, 1036)->setObjectName(QStringLiteral("3"));
}

QStringList CDeleteSubnetDlg::Names() const
{
    return SubnetNames(m_network);
}

void CDeleteSubnetDlg::OnOK()
{
    const QString name = Chosen(dlgstr::text(dlgstr::NO_SUBNET_SELECTED));
    if (name.isEmpty() || !Confirm(dlgstr::DELETE_SUBNET_WARNING))
        return;
    m_network.DeleteSubnet(name);
    accept();
}
