// The project row, networks, subnets and the numbers that must be unique within a project or network.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

// Exclusive bound for domain and site numbers: 0xFFFFFF itself is refused, so the highest number
// handed out is 16777214.
constexpr int kDomainSiteLimit = 0xFFFFFF;
// Exclusive bound for subnet numbers, which leave GetUniqueSubnetID as a single byte: 255 still
// fits, 256 would wrap to 0.
constexpr int kSubnetLimit = 256;
// Starting value of Next_GroupId for a new network; the selector counter starts at 0 instead.
constexpr int kFirstGroupId = 20;

// An empty number is stored as a single space. ReadNetworkDetails does not turn the space back, so
// a caller that tests a loaded Telephone_No for emptiness has to allow for it.
QString StoredTelephone(const QString& telephone)
{
    return telephone.isEmpty() ? QStringLiteral(" ") : telephone;
}

// Used for both adding and updating, so the two store the same columns. Version is not among them:
// an update leaves that column as it was. The caller must have called AddNew or Edit first and
// must call Update afterwards.
void WriteProject(CRecordSet& set, const ProjectData& p)
{
    set.SetValue("Project_Name", p.Project_Name);
    // Keeps the low byte only: a type of 257 would be stored as 1.
    set.SetValue("Project_Type", p.Project_Type & 0xFF);
    set.SetValue("Refresh_Time", p.Refresh_Time);
    set.SetValue("Failure_Detect_Time", p.Failure_Detect_Time);
    set.SetValue("Line_Voltage", p.Line_Voltage);
    set.SetValue("Engg_Units", p.Engg_Units);
}

// Every column of the record but the number.
void WriteNetworkDetails(CRecordSet& set, const NetworkData& n)
{
    set.SetValue("Network_Name", n.Network_Name);
    set.SetValue("Telephone_No", StoredTelephone(n.Telephone_No));
    set.SetValue("HostName", n.HostName);
    set.SetValue("IPAddress", n.IPAddress);
    set.SetValue("No_Of_Subnets", n.No_Of_Subnets);
    set.SetValue("SiteID", n.SiteID);
    set.SetValue("Domain_0_ID", n.Domain_0_ID);
    // Both domain lengths are cut to one byte, while the domain IDs are written at full int width.
    set.SetValue("Domain_0_Length", n.Domain_0_Length & 0xFF);
    set.SetValue("Domain_1_ID", n.Domain_1_ID);
    set.SetValue("Domain_1_Length", n.Domain_1_Length & 0xFF);
}

// Leaves Network_ID alone: Get_Network already holds it as its search key, and
// GetNetworkInfoFromName takes it from the row. The set must be standing on a row.
void ReadNetworkDetails(const CRecordSet& set, NetworkData& n)
{
    n.Network_Name = set.Text("Network_Name");
    n.Telephone_No = set.Text("Telephone_No");
    n.HostName = set.Text("HostName");
    n.IPAddress = set.Text("IPAddress");
    n.No_Of_Subnets = set.Int("No_Of_Subnets");
    n.SiteID = set.Int("SiteID");
    n.Domain_0_ID = set.Int("Domain_0_ID");
    n.Domain_0_Length = set.Int("Domain_0_Length");
    n.Domain_1_ID = set.Int("Domain_1_ID");
    n.Domain_1_Length = set.Int("Domain_1_Length");
}

// Formats the number straight into the condition, which is enough for an int. Names are bound to a
// ? placeholder instead, so a quote inside a name cannot break the SQL.
QString NetworkFilter(int networkId)
{
    return QStringLiteral("\"Network_ID\" = %1").arg(networkId);
}

// A subnet number identifies a row only together with its network, so both go into the condition:
// 3 and 7 give "Network_ID" = 3 AND "Subnet_ID" = 7. The Controllers table is searched with it
// too.
QString SubnetFilter(int networkId, int subnetId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2").arg(networkId).arg(subnetId);
}

} // namespace

// --- Project ---

int CCorvexProjectDatabase::Add_project(ProjectData project)
{
    try {
        CRecordSet set(*this, "Projects");
        set.AddNew();
        WriteProject(set, project);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Sets no filter and edits the first row of Projects. With an empty table it returns 0 and adds
// nothing; Add_project is the way to create the row.
int CCorvexProjectDatabase::Update_project_details(ProjectData project)
{
    try {
        CRecordSet set(*this, "Projects");
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Edit();
        WriteProject(set, project);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Reads the first row without a filter. When there is none, it returns 0 before touching the
// caller's structure.
int CCorvexProjectDatabase::Get_project(ProjectData& project)
{
    CRecordSet set(*this, "Projects");
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    project.Project_Name = set.Text("Project_Name");
    project.Project_Type = set.Int("Project_Type");
    project.Refresh_Time = set.Int("Refresh_Time");
    project.Failure_Detect_Time = set.Int("Failure_Detect_Time");
    project.Line_Voltage = set.Int("Line_Voltage");
    project.Engg_Units = set.Int("Engg_Units");
    return 1;
}

QString CCorvexProjectDatabase::GetProjectVersionInfo()
{
    CRecordSet set(*this, "Projects");
    if (!OpenOrFail(set) || set.IsEOF())
        return {};
    return set.Text("Version");
}

// --- Networks ---

int CCorvexProjectDatabase::Add_nw_to_database(NetworkData network)
{
    try {
        // A network without its counter rows could never get a selector or group: all or nothing.
        CTransaction tx(*this);
        CRecordSet set(*this, "Networks");
        set.AddNew();
        set.SetValue("Network_ID", network.Network_ID);
        WriteNetworkDetails(set, network);
        set.Update();
        // The helper turns its own database exceptions into 0, so the result has to be tested
        // here. Returning at this point skips Commit, which keeps the network row from being
        // stored without its counter.
        if (!Add_Network_To_Unique_Selector_Table(network.Network_ID))
            return 0;
        if (!Add_Network_To_Unique_Group_Table(network.Network_ID))
            return 0;
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::Add_Network_To_Unique_Selector_Table(int networkId)
{
    try {
        CRecordSet set(*this, "UniqueSelector");
        set.AddNew();
        set.SetValue("Network_ID", networkId);
        set.SetValue("Next_Selector", 0);
        set.SetValue("Deleted", 0);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Has no handler of its own: a CDBException passes to the caller. In Add_nw_to_database it leaves
// the try block, so the transaction object is destroyed before the error is reported.
int CCorvexProjectDatabase::Add_Network_To_Unique_Group_Table(int networkId)
{
    CRecordSet set(*this, "UniqueGroupId");
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("Network_Id", networkId);
    set.SetValue("Next_GroupId", kFirstGroupId);
    set.SetValue("Deleted", 0);
    set.Update();
    return 1;
}

// Network_ID is the search key and is not rewritten, so this cannot renumber a network. An unknown
// number returns 0 and no row is added.
int CCorvexProjectDatabase::Update_nw_to_database(NetworkData network)
{
    try {
        CRecordSet set(*this, "Networks");
        set.SetFilter(NetworkFilter(network.Network_ID));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Edit();
        WriteNetworkDetails(set, network);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::Remove_nw_from_database(int networkId)
{
    try {
        CTransaction tx(*this);
        CRecordSet set(*this, "Networks");
        set.SetFilter(NetworkFilter(networkId));
        // The network row must exist. For an unknown number the method ends here, before the
        // ExtenRec_Data rows under that number are touched.
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Delete();
        // Runs inside the same transaction as the row deletion, so the two take effect together at
        // Commit.
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = ?"), {networkId});
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Network_ID is input and the other fields are output. On 0 the structure keeps what the caller
// put in it.
int CCorvexProjectDatabase::Get_Network(NetworkData& network)
{
    CRecordSet set(*this, "Networks");
    set.SetFilter(NetworkFilter(network.Network_ID));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    ReadNetworkDetails(set, network);
    return 1;
}

int CCorvexProjectDatabase::GetNetworkInfoFromName(const QString& name, NetworkData& network)
{
    CRecordSet set(*this, "Networks");
    set.SetFilter(QStringLiteral("\"Network_Name\" = ?"), {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    network.Network_ID = set.Int("Network_ID");
    ReadNetworkDetails(set, network);
    return 1;
}

// 0 stands for "not found" as well as for a failed query. GetUniqueNetworkID adds one to its
// counter first, so a counter of 0 yields network 1 and leaves 0 free for this meaning.
int CCorvexProjectDatabase::Get_NetworkID_From_Project_Database(const QString& name)
{
    CRecordSet set(*this, "Networks");
    set.SetFilter(QStringLiteral("\"Network_Name\" = ?"), {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return set.Int("Network_ID");
}

// Appends to the list without clearing it. A project with no networks still returns 1; 0 means
// that the query failed.
int CCorvexProjectDatabase::GetNetworksInProjectFromProjectDatabase(QStringList& names)
{
    CRecordSet set(*this, "Networks");
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text("Network_Name");
    return 1;
}

int CCorvexProjectDatabase::GetUniqueNetworkID(int& networkId)
{
    try {
        CRecordSet set(*this, "UniqueNetworkID");
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        // This counter holds the last number handed out, unlike the "Next" columns of the other
        // counters, which hold the number to try first. With 4 stored and network 5 present, the
        // loop moves on to 6, and 6 is both stored and returned.
        int next = set.Int("Unique ID") + 1;
        // A file whose counter fell behind its networks (made by hand or by an older tool) must not
        // hand out a number that a network holds: its rows would be another network's.
        for (;;) {
            CRecordSet taken(*this, "Networks");
            taken.SetFilter(NetworkFilter(next));
            if (!OpenOrFail(taken) || taken.IsEOF())
                break;
            ++next;
        }
        set.Edit();
        set.SetValue("Unique ID", next);
        set.Update();
        // The output is set only after Update has succeeded, so an exception leaves the caller's
        // variable unchanged.
        networkId = next;
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

namespace {

// Shared steps of the domain and site allocations: the first number from Next on that no network
// uses, below the limit; Next moves past it. Nothing is stored when the limit is reached.
template <typename IsTaken>
int AllocateSkippingTaken(CCorvexDatabase& db, const char* table, int& out, IsTaken isTaken)
{
    CRecordSet set(db, table);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    // Read as 64 bits so that a stored value beyond int range is compared with the limit before it
    // is narrowed.
    qint64 candidate = set.Long("Next");
    // The limit is tested first, so the int cast and the query behind isTaken run only for
    // candidates below it. With Next at 5 and 5 and 6 taken, the loop ends at 7; 7 is returned and
    // 8 is stored.
    while (candidate < kDomainSiteLimit && isTaken(int(candidate)))
        ++candidate;
    if (candidate >= kDomainSiteLimit)
        return 0;
    set.Edit();
    // The counter moves on even if the caller never uses the number, so abandoned numbers leave
    // gaps. After 16777214 the stored value equals the limit and later calls return 0.
    set.SetValue("Next", candidate + 1);
    set.Update();
    out = int(candidate);
    return 1;
}

} // namespace

int CCorvexProjectDatabase::GetNewDomainID(int& domainId)
{
    return AllocateSkippingTaken(*this, "UniqueDomainID", domainId, [this](int id) { return IsDuplicateDomainID(id); });
}

int CCorvexProjectDatabase::GetNewSiteID(int& siteId)
{
    return AllocateSkippingTaken(*this, "UniqueSiteID", siteId, [this](int id) { return IsDuplicateSiteID(id); });
}

// Compares Domain_1_ID only; a match in Domain_0_ID does not count. GetDomainID reads the same
// column, so allocation and lookup refer to the same domain.
int CCorvexProjectDatabase::IsDuplicateDomainID(int domainId)
{
    CRecordSet set(*this, "Networks");
    set.SetFilter(QStringLiteral("\"Domain_1_ID\" = %1").arg(domainId));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

int CCorvexProjectDatabase::IsDuplicateSiteID(int siteId)
{
    CRecordSet set(*this, "Networks");
    set.SetFilter(QStringLiteral("\"SiteID\" = %1").arg(siteId));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

// Returns -1 when the network cannot be read, which keeps a failure apart from a stored site
// number of 0.
int CCorvexProjectDatabase::GetSiteID(int networkId)
{
    NetworkData network;
    network.Network_ID = networkId;
    return Get_Network(network) ? network.SiteID : -1;
}

int CCorvexProjectDatabase::GetDomainID(int networkId)
{
    NetworkData network;
    network.Network_ID = networkId;
    return Get_Network(network) ? network.Domain_1_ID : -1;
}

// --- Subnets ---

int CCorvexProjectDatabase::Add_subnet_to_database(SubnetData subnet)
{
    try {
        CRecordSet set(*this, "Subnets");
        set.AddNew();
        set.SetValue("Subnet_ID", int(subnet.Subnet_ID));
        set.SetValue("Network_ID", subnet.Network_ID);
        set.SetValue("Subnet_Name", subnet.Subnet_Name);
        set.SetValue("No_Of_Controllers", subnet.No_Of_Controllers);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// The subnet row and its ExtenRec_Data rows go in one transaction. If the subnet row is missing,
// the result is 0 and neither table is changed.
int CCorvexProjectDatabase::Delete_subnet_from_database(int networkId, unsigned char subnetId)
{
    try {
        CTransaction tx(*this);
        CRecordSet set(*this, "Subnets");
        set.SetFilter(SubnetFilter(networkId, subnetId));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Delete();
        ExecuteSQL(QStringLiteral("DELETE FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = ? AND \"Subnet_Id\" = ?"),
                   {networkId, int(subnetId)});
        return tx.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Finds the row by its previous number and then writes the new one, which is how a subnet is
// renumbered: to turn 4 into 9, pass 4 as previousSubnetId and 9 in the structure. The network
// cannot be changed this way, since it is part of the search.
int CCorvexProjectDatabase::EditSubnetDetails(SubnetData subnet, unsigned char previousSubnetId)
{
    try {
        CRecordSet set(*this, "Subnets");
        set.SetFilter(SubnetFilter(subnet.Network_ID, previousSubnetId));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Edit();
        set.SetValue("Subnet_ID", int(subnet.Subnet_ID));
        set.SetValue("Subnet_Name", subnet.Subnet_Name);
        set.SetValue("No_Of_Controllers", subnet.No_Of_Controllers);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Here the number is the key and stays as it is; only the name and the controller count change.
// Use EditSubnetDetails to change the number.
int CCorvexProjectDatabase::Update_subnet_details(SubnetData subnet)
{
    CRecordSet set(*this, "Subnets");
    set.SetFilter(SubnetFilter(subnet.Network_ID, subnet.Subnet_ID));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Edit();
    set.SetValue("Subnet_Name", subnet.Subnet_Name);
    set.SetValue("No_Of_Controllers", subnet.No_Of_Controllers);
    set.Update();
    return 1;
}

// Network_ID and Subnet_ID must be filled in by the caller; the name and controller count are
// filled in from the row.
int CCorvexProjectDatabase::Get_subnet(SubnetData& subnet)
{
    CRecordSet set(*this, "Subnets");
    set.SetFilter(SubnetFilter(subnet.Network_ID, subnet.Subnet_ID));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    subnet.Subnet_Name = set.Text("Subnet_Name");
    subnet.No_Of_Controllers = set.Int("No_Of_Controllers");
    return 1;
}

// Names are looked up within one network, so two networks may use the same subnet name. 0 means
// not found; the counter made by AddUniqueSubnetIDEntryInDatabase starts at 1, which keeps 0 out
// of the numbers it leads to.
unsigned char CCorvexProjectDatabase::Get_SubnetID_From_Project_Database(int networkId, const QString& name)
{
    CRecordSet set(*this, "Subnets");
    set.SetFilter(NetworkFilter(networkId) + QStringLiteral(" AND \"Subnet_Name\" = ?"), {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return static_cast<unsigned char>(set.Int("Subnet_ID"));
}

// Appends to the vector, so the caller clears it if old entries must go. No subnets is a success
// with nothing added.
int CCorvexProjectDatabase::LoadSubnetsFromDatabase(int networkId, std::vector<unsigned short>& subnetIds)
{
    CRecordSet set(*this, "Subnets");
    set.SetFilter(NetworkFilter(networkId));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        subnetIds.push_back(static_cast<unsigned short>(set.Int("Subnet_ID")));
    return 1;
}

int CCorvexProjectDatabase::LoadControllersFromDatabase(int networkId, unsigned char subnetId,
                                                        std::vector<unsigned short>& controllerIds)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(SubnetFilter(networkId, subnetId));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        controllerIds.push_back(static_cast<unsigned short>(set.Int("Controller_ID")));
    return 1;
}

// Resolves the name and hands over to the overload that takes a number. An unknown name is passed
// on as network 0.
int CCorvexProjectDatabase::GetControllersInNetworkFromProjectDatabase(const QString& networkName, QStringList& names)
{
    return GetControllersInNetworkFromProjectDatabase(Get_NetworkID_From_Project_Database(networkName), names);
}

int CCorvexProjectDatabase::GetControllersInNetworkFromProjectDatabaseExcludeVN36B(const QString& networkName,
                                                                                   QStringList& names)
{
    return GetControllersInNetworkFromProjectDatabaseExcludeVN36B(Get_NetworkID_From_Project_Database(networkName),
                                                                  names);
}

// Works on a counter row of its own for each network, so that row must have been added with
// AddUniqueSubnetIDEntryInDatabase; without it the result is 0. With Next at 3 and subnet 3
// present, it returns 4 and stores 5.
int CCorvexProjectDatabase::GetUniqueSubnetID(unsigned char& subnetId, int networkId)
{
    CRecordSet set(*this, "UniqueSubnetID");
    set.SetFilter(QStringLiteral("\"NetworkID\" = %1").arg(networkId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    qint64 candidate = set.Long("Next");
    // Stop at 255: a wrapped byte would hand out a number already in use.
    while (candidate < kSubnetLimit && IsDuplicateSubnetID(int(candidate), networkId))
        ++candidate;
    if (candidate >= kSubnetLimit)
        return 0;
    set.Edit();
    // After 255 is handed out this stores 256, so the next call stops at the limit. Freed lower
    // numbers are not looked at again, because the search only moves upwards.
    set.SetValue("Next", candidate + 1);
    set.Update();
    subnetId = static_cast<unsigned char>(candidate);
    return 1;
}

// Takes the number as int, not as a byte, so a candidate is compared without being cut down first.
int CCorvexProjectDatabase::IsDuplicateSubnetID(int subnetId, int networkId)
{
    CRecordSet set(*this, "Subnets");
    set.SetFilter(SubnetFilter(networkId, subnetId));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

// Adds the row without looking for an existing one, so it is meant to be called once for a
// network. An exception gives 0 without a report, unlike in the other methods with a handler here.
int CCorvexProjectDatabase::AddUniqueSubnetIDEntryInDatabase(int networkId)
{
    try {
        CRecordSet set(*this, "UniqueSubnetID");
        if (!OpenOrFail(set))
            return 0;
        set.AddNew();
        set.SetValue("Next", 1);
        set.SetValue("NetworkID", networkId);
        set.Update();
        return 1;
    } catch (const CDBException&) {
        return 0;
    }
}
