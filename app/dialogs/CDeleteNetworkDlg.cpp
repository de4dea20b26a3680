#include "CDeleteNetworkDlg.h"

#include "CNetwork.h"
#include "CProject.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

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

QString CDeleteNetworkDlg::Preselected() const
{
    // The network the user is looking at, not whichever sorts first.
    const CNetwork* current = m_project.CurrentNetwork();
    return current ? current->GetName() : QString();
}

void CDeleteNetworkDlg::OnOK()
{
    const QString name = Chosen(dlgstr::text(dlgstr::NO_NETWORK_SELECTED));
    if (name.isEmpty())
        return;
    // The warning names the network it is about, as the program's other boxes name their object.
    if (platform::MessageBox(dlgstr::text(dlgstr::DELETE_NETWORK_WARNING) + QStringLiteral("\n\n") + name,
                             platform::MB_YESNO) == platform::IDYES)
        m_project.RemoveNetwork(name);
    accept();
}
