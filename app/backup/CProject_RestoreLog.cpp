// The restore log's line writer and the restore chain's last step.
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "ControllerModels.h"
#include "Paths.h"
#include "ProjectRecords.h"
#include "TraceLog.h"

#include <QStringList>

#include <utility>
#include <vector>

void CProject::WriteRestoreLog(QString text, QString logFileName)
{
    // The log stays in the log folder: a name with a folder in it writes nothing.
    if (!platform::isPlainFileName(logFileName))
        return;
    platform::appendTraceLine(platform::traceFilePath(logFileName), text, platform::LineEnd::CrLf);
}

int CProject::MarkChangedControllersNotCommissioned(
    const std::function<void(const ControllerData& controller, const QString& network)>& turned)
{
    CCorvexProjectDatabase* db = m_pProjectDatabase.get();
    if (!db)
        return 1;
    // One commit for all: a commit of its own for each state and each operator display's marks
    // was most of a large restore's time.
    CTransaction tx(*db);
    std::vector<std::pair<ControllerData, QString>> told;
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        const int networkId = db->Get_NetworkID_From_Project_Database(networkName);
        QStringList names;
        db->GetControllersInNetworkFromProjectDatabase(networkId, names);
        for (const QString& name : names) {
            ControllerData controller;
            if (!db->GetControllerDetailsFromName(networkId, name, controller))
                continue;
            const int type = controller.Controller_Type;
            // Adapters and the VN36B keep their state whatever changed.
            if (models::Of(type).Is(models::Interface))
                continue;
            const auto subnet = static_cast<unsigned char>(controller.Subnet_ID);
            const auto node = static_cast<unsigned char>(controller.Controller_ID);
            if (!db->HasChangedImages(networkId, subnet, node))
                continue;
            if (controller.Config_State == 2) {
                db->SetControllerConfigState(networkId, subnet, node, 1);
                told.emplace_back(controller, networkName);
            }
            if (type == ctype::Keypane2) {
                db->SetNVChangedStatus(networkId, subnet, node, 1);
                db->SetFVChangedStatus(networkId, subnet, node, 1);
            }
        }
    }
    tx.Commit();
    if (turned)
        for (const auto& [controller, networkName] : told)
            turned(controller, networkName);
    return 1;
}
