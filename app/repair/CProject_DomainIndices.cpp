// Node references inside the configurations of a restored project brought back in line with the
// networks' domains and with the controllers that hold them.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CReplicateDlg.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "strings.h"

#include <QStringList>

// Goes through the networks of the open project and, where domain 0 has length 0 and domain 1 a
// positive length, has CNetwork put domain index 1 into the KP2 and VN36C configurations. The
// second method walks the VN36A controllers and has the node addresses in their user attributes
// updated. Both return 0 without a project database.
int CProject::UpdateDomainIndices()
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    CNetwork network(this);
    for (const QString& name : networks) {
        int networkId = db.Get_NetworkID_From_Project_Database(name);
        NetworkData record;
        record.Network_ID = networkId;
        // One unreadable network record ends the whole run with a message and 0; networks handled
        // before it keep their updates.
        if (!db.Get_Network(record)) {
            platform::MessageBox(LoadString(IDS_DOMAIN_INDICES_NOT_UPDATED));
            return 0;
        }
        // A network runs on its second domain when its first has no length.
        if (record.Domain_0_Length != 0 || record.Domain_1_Length <= 0)
            continue;
        // The one CNetwork serves all networks and the two updates take only a domain index, so
        // the id must be set first.
        network.SetNetworkID(&networkId);
        network.UpdateDomainIndexInKP2Config(1);
        network.UpdateDomainIndexInVN36CConfig(1);
    }
    return 1;
}

int CProject::UpdateUserAttributeAddressesInVN36A()
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    repair::LibraryDatabaseScope scope(db);
    CReplicateDlg addresses;
    return repair::ForEachControllerOfType(db, ctype::VN36A, [&](const QString&, int networkId, const QString& name) {
               ControllerData record;
               // A controller whose record cannot be read or is of another type is passed over
               // with true, so it does not count as a failed update.
               if (!db.GetControllerDetailsFromName(networkId, name, record) || record.Controller_Type != ctype::VN36A)
                   return true;
               return addresses.UpdateUserAttributeNodeAddresses(networkId, record.Subnet_ID, record.Controller_ID,
                                                                 ctype::VN36A);
           })
        ? 1
        : 0;
}
