// What a backup from outside may hold that the program never makes: names the name fields refuse
// (":" separates "controller:point" texts) and images longer than their file variable. Both are
// brought to what the program makes, and each change is told in the restore log.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "ObjectChecks.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"

#include <QStringList>

namespace {

constexpr const char* kNetworkRenamed = "The network name '%s' holds characters the name fields refuse: renamed '%s'.";
constexpr const char* kControllerRenamed =
    "The name of controller '%s' of network '%s' holds characters the name fields refuse: renamed '%s'.";
constexpr const char* kImageCut = "The image %s of controller '%s' of network '%s' held %d hex digits more than its "
                                  "file variable: cut to the file variable's %d bytes.";

} // namespace

int CProject::RenameRefusedNames(const QString& logFileName)
{
    CCorvexProjectDatabase* db = m_pProjectDatabase.get();
    if (!db)
        return 0;
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    const QStringList listed = networks;
    for (const QString& name : listed) {
        if (objchk::FollowsNameRule(name))
            continue;
        NetworkData network;
        network.Network_ID = db->Get_NetworkID_From_Project_Database(name);
        if (!db->Get_Network(network))
            return 0;
        QStringList others = networks;
        others.removeOne(name);
        network.Network_Name = objchk::NameByRule(name, others, QStringLiteral("Network"));
        if (!db->Update_nw_to_database(network))
            return 0;
        networks.replace(networks.indexOf(name), network.Network_Name);
        repair::LogLine(logFileName, kNetworkRenamed, name, network.Network_Name);
    }
    return repair::ForEachNetwork(*db, [&](const QString& networkName, int networkId) {
               QStringList names;
               db->GetControllersInNetworkFromProjectDatabase(networkId, names);
               const QStringList listed = names;
               for (const QString& name : listed) {
                   if (objchk::FollowsNameRule(name))
                       continue;
                   db->SetWorkingOn(name, networkName);
                   ControllerData record;
                   if (!db->GetControllerDetailsFromName(networkId, name, record))
                       return false;
                   QStringList others = names;
                   others.removeOne(name);
                   record.Controller_Name = objchk::NameByRule(name, others, QStringLiteral("Controller"));
                   if (!db->Edit_controller_in_database(record))
                       return false;
                   names.replace(names.indexOf(name), record.Controller_Name);
                   repair::LogLine(logFileName, kControllerRenamed, name, networkName, record.Controller_Name);
               }
               return true;
           })
        ? 1
        : 0;
}

int CProject::CutImagesToCatalogueLength(const QString& logFileName)
{
    CCorvexProjectDatabase* db = m_pProjectDatabase.get();
    if (!db)
        return 0;
    return repair::ForEachController(*db, [&](const QString& networkName, int networkId, const QString& name) {
               ControllerData record;
               if (!db->GetControllerDetailsFromName(networkId, name, record))
                   return true;
               db->CutFVDataToCatalogueLength(
                   networkId, static_cast<unsigned char>(record.Subnet_ID),
                   static_cast<unsigned char>(record.Controller_ID), [&](const QString& image, int digits, int length) {
                       repair::LogLine(logFileName, kImageCut, image, name, networkName, digits, length);
                   });
               return true;
           })
        ? 1
        : 0;
}
