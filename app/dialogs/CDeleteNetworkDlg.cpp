#include "CDeleteNetworkDlg.h"

#include "CProject.h"
#include "DialogStrings.h"
#include "DialogSupport.h"

using namespace objdlg;

CDeleteNetworkDlg::CDeleteNetworkDlg(QWidget* parent)
    : CNameChoiceDlg(parent, 195, QStringLiteral("Delete Network"), QStringLiteral("Network Name"),
                     QStringLiteral("Delete Network Dialog Box"), Qt::CaseInsensitive)
{
}

QStringList CDeleteNetworkDlg::Names() const
{
    return ProjectNetworkNames();
}

void CDeleteNetworkDlg::OnOK()
{
    const QString name = Chosen(dlgstr::text(dlgstr::NO_NETWORK_SELECTED));
    if (name.isEmpty())
        return;
    if (Confirm(dlgstr::DELETE_NETWORK_WARNING))
        if (CProject* project = OpenProject())
            project->RemoveNetwork(name);
    accept();
}
