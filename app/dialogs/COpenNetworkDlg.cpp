#include "COpenNetworkDlg.h"

#include "CNetwork.h"
#include "CProject.h"
#include "DialogSupport.h"
#include "strings.h"

#include <QComboBox>
#include <algorithm>

using namespace objdlg;

COpenNetworkDlg::COpenNetworkDlg(CProject& project, QWidget* parent)
    : CNameChoiceDlg(parent, 191, QStringLiteral("Open Network"), QStringLiteral("Network Name"),
                     QStringLiteral("Opening an Existing Network"), Qt::CaseSensitive),
      m_project(project)
{
}

QStringList COpenNetworkDlg::Names() const
{
    QStringList offered;
    for (const QString& name : ProjectNetworkNames(m_project)) {
        const bool loaded = std::any_of(m_project.OpenNetworks().begin(), m_project.OpenNetworks().end(),
                                        [&](const CNetwork* n) { return n->GetName() == name; });
        if (!loaded)
            offered << name;
    }
    return offered;
}

QStringList COpenNetworkDlg::Offered() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->itemText(i);
    return names;
}

void COpenNetworkDlg::SelectNetwork(const QString& name)
{
    m_list->setCurrentIndex(m_list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void COpenNetworkDlg::OnOK()
{
    const QString name = Chosen(LoadString(IDS_NO_NETWORK_SELECTED));
    if (name.isEmpty())
        return;
    // The project takes the loaded network over; one it cannot read has been told.
    auto* network = new CNetwork(&m_project);
    if (!network->Load(name, 1))
        delete network;
    accept();
}
