#include "CDeleteNetworkDlg.h"

#include "CProject.h"
#include "DialogStrings.h"
#include "DialogSupport.h"

using namespace objdlg;

CDeleteNetworkDlg::CDeleteNetworkDlg(CProject& project, QWidget* parent)
    : CNameChoiceDlg(parent, 195, QStringLiteral("Delete Network"), QStringLiteral("Network Name"),
                     QStringLiteral("Delete Network Dialog Box"), Qt::CaseInsensitive),
      m_project(project)
{
}

QStringList CDeleteNetworkDlg::Names() const
{
    return ProjectNetworkNames(m_project);
}

void CDeleteNetworkDlg::OnOK()
{
    const QString name = Chosen(dlgstr::text(dlgstr::NO_NETWORK_SELECTED));
    if (name.isEmpty())
        return;
    if (Confirm(dlgstr::DELETE_NETWORK_WARNING))
        m_project.RemoveNetwork(name);
    accept();
}
