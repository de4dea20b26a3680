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

#include <algorithm>
#include <numeric>

namespace {

// Repairs two kinds of records in the project database and writes a log line for each change.
// Names are handled first for networks and then, in a second pass, for the controllers inside each
// network. Image cutting instead gathers the network IDs, leaves the cutting to one database call
// and spends the rest of its work on putting the results in order for the log. Both methods return
// 0 without a project database or when a database step they check fails, and nothing here takes
// back changes made before that point.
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
    // The loop walks this copy because networks is edited on the way. Walking networks itself
    // would let replace() overwrite the very string that name refers to, and the log line would
    // then show the new name twice.
    const QStringList listed = networks;
    for (const QString& name : listed) {
        if (objchk::FollowsNameRule(name))
            continue;
        NetworkData network;
        network.Network_ID = db->Get_NetworkID_From_Project_Database(name);
        if (!db->Get_Network(network))
            return 0;
        // These are the names in use at this moment, including those given earlier in this loop,
        // less one occurrence of the network's own. If another network has the same name, that
        // second occurrence stays in the list.
        QStringList others = networks;
        others.removeOne(name);
        network.Network_Name = objchk::NameByRule(name, others, QStringLiteral("Network"));
        if (!db->Update_nw_to_database(network))
            return 0;
        // Keeps the list current, so the next refused name is compared with the new name and not
        // with the old one.
        networks.replace(networks.indexOf(name), network.Network_Name);
        repair::LogLine(logFileName, kNetworkRenamed, name, network.Network_Name);
    }
    return repair::ForEachNetwork(*db, [&](const QString& networkName, int networkId) {
               QStringList names;
               db->GetControllersInNetworkFromProjectDatabase(networkId, names);
               // Copied for the same reason as the network list: names changes while the loop
               // runs, and the log still needs the old text.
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
    // One pass over the whole project: a look-up of each controller and each of its images one by
    // one took most of a restore's time.
    std::vector<std::pair<QString, int>> networks;
    // Holds each ID once. A network ID met again under a second name is skipped, so its images are
    // told once, under the first name.
    QList<int> networkIds;
    repair::ForEachNetwork(*db, [&](const QString& networkName, int networkId) {
        if (!networkIds.contains(networkId)) {
            networks.emplace_back(networkName, networkId);
            networkIds << networkId;
        }
        return true;
    });
    std::vector<CCorvexProjectDatabase::ImageCut> cut;
    if (!db->CutFVDataToCatalogueLength(networkIds, cut))
        return 0;
    // Told controller by controller in the order their network lists them, as the steps walk them.
    for (const auto& [networkName, networkId] : networks) {
        // These pointers refer into cut, which must not grow or be reordered while they are in
        // use.
        std::vector<const CCorvexProjectDatabase::ImageCut*> ofNetwork;
        for (const CCorvexProjectDatabase::ImageCut& image : cut)
            if (image.networkId == networkId)
                ofNetwork.push_back(&image);
        if (ofNetwork.empty())
            continue;
        QStringList names;
        db->GetControllersInNetworkFromProjectDatabase(networkId, names);
        std::vector<std::pair<qsizetype, QString>> place; // each image's controller: its place and name
        for (const CCorvexProjectDatabase::ImageCut* image : ofNetwork) {
            ControllerData record;
            record.Network_ID = networkId;
            record.Subnet_ID = image->subnetId;
            record.Controller_ID = image->controllerId;
            db->Get_controller(record);
            // The position in the network's list is the sort key. A controller not found there
            // gets names.size(): with three names the listed ones have 0 to 2 and the unlisted one
            // 3, so it comes last.
            const qsizetype at = names.indexOf(record.Controller_Name);
            place.emplace_back(at < 0 ? names.size() : at, record.Controller_Name);
        }
        // Indexes are sorted instead of the images, so ofNetwork and place keep matching
        // positions. With places 2, 0, 2 the order becomes 1, 0, 2: the stable sort leaves the two
        // images of the same controller in the order the database reported them.
        std::vector<std::size_t> order(ofNetwork.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return place[a].first < place[b].first; });
        for (const std::size_t k : order)
            repair::LogLine(logFileName, kImageCut, ofNetwork[k]->name, place[k].second, networkName,
                            ofNetwork[k]->digits, ofNetwork[k]->length);
    }
    return 1;
}
