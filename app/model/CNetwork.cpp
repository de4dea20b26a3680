#include "CNetwork.h"

#include "CController.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "CommServices.h"
#include "MessageBox.h"
#include "ModemLine.h"
#include "SharedFunctions.h"
#include "strings.h"

namespace {
void setStatusPane(int pane, const QString& text)
{
    NotifyProgressObservers([&](IProgressObserver& observer) { observer.SetPaneText(pane, text); });
}

CommServices* communication()
{
    CWorkspace* workspace = CWorkspace::Current();
    return workspace ? workspace->Communication() : nullptr;
}
} // namespace

CNetwork::CNetwork(CProject* project) : m_pProject(project) {}

CNetwork::~CNetwork()
{
    DeleteAllSubnets();
}

void CNetwork::DeriveActiveDomain()
{
    if (m_nDomain0Length == 0) {
        m_nActiveDomainIndex = 1;
        m_nActiveDomainID = m_nDomain1ID;
        m_nActiveDomainLength = m_nDomain1Length;
    } else {
        m_nActiveDomainIndex = 0;
        m_nActiveDomainID = m_nDomain0ID;
        m_nActiveDomainLength = m_nDomain0Length;
    }
}

QString CNetwork::DestinationText() const
{
    QString destination = QStringLiteral("hello");
    if (!m_strHostName.isEmpty())
        destination = m_strHostName;
    if (!m_strIPAddress.isEmpty() && m_strIPAddress != QLatin1String("0.0.0.0"))
        destination = m_strIPAddress;
    if (!m_strLoginName.isEmpty()) {
        destination += ';' + m_strLoginName + '=';
        if (!m_strLoginPassword.isEmpty())
            destination += m_strLoginPassword;
    }
    return destination;
}

int CNetwork::Connect()
{
    WaitCursorScope wait;
    CommServices* comm = communication();
    CommSettings settings;
    if (!comm || !comm->GetCommParameters(settings))
        return 0;
    QString telephone = m_strTelephoneNo.trimmed();
    if (settings.connectionType == 0)
        telephone.clear();
    // The number comes from a project or a backup: it must not carry commands to the modem.
    if (!telephone.isEmpty() && !modemline::IsDialString(telephone)) {
        platform::MessageBox(LoadString(IDS_NOT_A_DIAL_STRING).arg(m_strName), platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    if (!CheckSerialPortAvailable(settings.connectionType, settings.networkInterface, settings.portNumber))
        return 0;
    if (!comm->OpenComm(telephone, DestinationText(), m_nActiveDomainIndex, m_nActiveDomainID,
                        m_nActiveDomainLength)) {
        // The Connect command shows this text for a remote connection.
        comm->GetLastErrorText();
        return 0;
    }
    if (!comm->CreateLonChildWindow(CWorkspace::Current()->MainWindow()))
        platform::MessageBox(QStringLiteral("Error in Creating Lon Child Window"));
    m_nConnected = 1;
    setStatusPane(1, QStringLiteral("ONLINE"));
    return 1;
}

int CNetwork::Disconnect()
{
    CommServices* comm = communication();
    if (comm && !comm->CloseLonChildWindow())
        platform::MessageBox(QStringLiteral("Error in Closing Lon Child Window"));
    if (comm && m_pProject && m_pProject->ConnectedNetwork() && !comm->CloseComm(0))
        return 0;
    m_nConnected = 0;
    setStatusPane(1, QStringLiteral("OFFLINE"));
    return 1;
}

void CNetwork::DeleteAllSubnets()
{
    for (CSubnet* subnet : m_subnets)
        delete subnet;
    m_subnets.clear();
    m_pCurrentSubnet = nullptr;
}

CController* CNetwork::FindController(const QString& controllerName) const
{
    for (CSubnet* subnet : m_subnets)
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == controllerName)
                return controller;
    return nullptr;
}
