#pragma once
// Plain records that cross between the project database and its callers. Members in the order the
// project's documentation lists them.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// --- Projects, networks, subnets and routers ---

// The one row of "Projects".
struct ProjectData {
    QString Project_Name;
    int Project_Type = 0;  // stored as a byte
    int Refresh_Time = 0;
    int Failure_Detect_Time = 0;
    int Line_Voltage = 0;
    int Engg_Units = 0;
};

struct NetworkData {
    int Network_ID = 0;
    QString Network_Name;
    QString Telephone_No;  // stored as a single space when empty
    QString HostName;
    QString IPAddress;
    int No_Of_Subnets = 0;
    int SiteID = 0;
    int Domain_0_ID = 0;
    int Domain_0_Length = 0;  // stored as a byte
    int Domain_1_ID = 0;
    int Domain_1_Length = 0;  // stored as a byte
};

struct SubnetData {
    unsigned char Subnet_ID = 0;
    int Network_ID = 0;
    QString Subnet_Name;
    int No_Of_Controllers = 0;
};

struct RouterData {
    int Network_ID = 0;
    QString Router_Name;
    QString Old_Router_Name;  // finds the row when the router is renamed
    int Router_Type = 0;      // this and the four below are stored as bytes
    int Side_A_ID = 0;
    int Side_B_ID = 0;
    int Side_A_ChannelType = 0;
    int Side_B_ChannelType = 0;
};

// --- Controller record ---

// One row of "Controllers".
struct ControllerData {
    int ID = 0;                        // record key
    unsigned char Controller_ID = 0;   // number within the subnet
    int Network_ID = 0;
    unsigned char Subnet_ID = 0;
    QString Controller_Name;
    QString Neuron_ID;                 // 12 hex digits; "000000000000" when no device is assigned
    int Controller_Type = 0;
    int Config_State = 0;              // 1 not commissioned, 2 commissioned
    unsigned char Last_UpdatedTime = 0;
    int Network_State = 0;
    unsigned char TimeBase = 0;
    unsigned char ModelType = 0;
};

// Neuron IDs of the devices of one network, by (subnet, controller number): controller numbers are
// only unique within a subnet. Filled by CCorvexProjectDatabase::GetSubnetNodeIdsAndNeuronIds.
using NodeKey = std::pair<unsigned char, unsigned char>;
using CNodeNeuronIDMap = std::map<NodeKey, QString>;
extern CNodeNeuronIDMap NodeNeuronIDMap;

// --- Node tables ---

// One address-table entry of a node.
struct ControllerAddressRecord {
    int Network_ID = 0;
    unsigned char Subnet_ID = 0;
    unsigned char Controller_ID = 0;
    unsigned char Address_Index = 0;
    unsigned char Address_Bytes[5] = {};
};

// One domain-table entry of a node: domain id (6), subnet, node | 0x80, length, key (6).
struct DomainTableRecord {
    int Network_ID = 0;
    unsigned char Subnet_ID = 0;
    unsigned char Controller_ID = 0;
    unsigned char Domain_Index = 0;
    unsigned char Domain_Bytes[15] = {};
};

// One network-variable configuration entry of a node.
struct NVSelectorRecord {
    int Network_ID = 0;
    unsigned char Subnet_ID = 0;
    unsigned char Controller_ID = 0;
    unsigned short Selector_ID = 0;
    short NV_Index = 0;
    unsigned char Selector_Bytes[3] = {};
};

// --- Bindings ---

// One binding of an output to an input network variable.
struct NVBindDetails {
    int Bound = 0;  // kept by the binding engine
    int Network_ID = 0;
    int Output_Controller_ID = 0;
    int Output_Subnet_ID = 0;
    int Output_NV_Index = 0;
    int Input_Controller_ID = 0;
    int Input_Subnet_ID = 0;
    int Input_NV_Index = 0;
    int Binding_Type = 0;  // 1 subnet/node, 2 group, 3 turnaround
    int SN_or_Group = 0;   // 0, the group id, or -1 for a turnaround
    unsigned char Service_Type = 0;
    int NV_Selector_Alloted = 0;
    int Explicit_Binding = 0;
};

// A binding as a query pattern and as a query result. A fresh pattern matches every binding of its
// network: ids, indexes and the binding type of kAny, and SN_or_Group of kAnyGroup, select nothing,
// so that NV index 0 and controller 0 can be asked for.
struct CNVBindDetails : NVBindDetails {
    static constexpr int kAny = -1;
    static constexpr int kAnyGroup = -2;
    CNVBindDetails()
    {
        Output_Controller_ID = Output_Subnet_ID = Output_NV_Index = kAny;
        Input_Controller_ID = Input_Subnet_ID = Input_NV_Index = kAny;
        Binding_Type = kAny;
        SN_or_Group = kAnyGroup;
    }
};

// One "Controller_Binding" row without its counter and its selector, as the project repair reads it.
struct ExistingBindingRecord {
    unsigned char Output_Controller_ID = 0;
    unsigned char Input_Controller_ID = 0;
    int Network_ID = 0;
    int Output_NV_Index = 0;
    int Input_NV_Index = 0;
    int Binding_Type = 0;
    int SN_or_Group = 0;
    unsigned char Output_Subnet_ID = 0;
    unsigned char Input_Subnet_ID = 0;
    unsigned char Updated = 0;
    int Explicit_Binding = 0;
    int Service_Type = 0;
};

// A column that names a controller by its number: table, number column, network column and the
// subnet column beside the number (null where the table keeps none).
struct ControllerIdColumn {
    const char* table;
    const char* idColumn;
    const char* networkColumn;
    const char* subnetColumn;
};

// One association of a master's NV with a remote controller's NV.
struct AssociateNVEntry {
    QString MasterNV;
    QString RemoteNV;
    int NVType = 0;  // the master NV type of the catalogue row it was made from
};

// --- Objects and network groups ---

// One row of "Objects". As a query pattern, zero ids, an empty name, a zero type and negative flags
// match any value; the network id always takes part.
struct CObjectData {
    int Network_ID = 0;
    unsigned char Subnet_ID = 0;
    unsigned char Controller_ID = 0;
    unsigned char Object_ID = 0;
    QString Object_Name;
    int Object_Type = 0;
    int Scheduled = -1;
    int DLCShed = -1;
    int Alarm = -1;
};
using CObjectDataList = std::vector<std::unique_ptr<CObjectData>>;

// One point of a network group as read: its "Network_Group_Details" row completed with the field's
// and the NV's details from the controller type's catalogue.
struct CNetworkGroupPoint {
    QString NV_Name;
    int NV_Index = 0;
    unsigned char Config = 0;        // the NV's configuration flag
    QString Field_Name;
    unsigned char Size = 0;
    int Engg_Units = 0;
    unsigned char FieldDataType = 0;
    float LowLimit = 0;
    float HighLimit = 0;
    float Scaling = 0;
    unsigned char Scale2 = 0;
    int CAREFID = 0;
    QString FieldAliasName;          // the row's alias, else the catalogue's
    QString SpareText;
    unsigned char DisplayUnits = 0;  // low 8 bits of Engg_Units
};

// One controller of a network group as read, with its points in row order.
struct CNetworkGroupController {
    QString Controller_Name;
    unsigned char Subnet_ID = 0;
    unsigned char Controller_ID = 0;
    unsigned char Controller_Type = 0;
    QString Neuron_ID;
    std::vector<CNetworkGroupPoint> Points;
};

// One of a building manager's general-poll entries ("HMRGeneralPoll"): the point it polls and how
// many references use it (0: free).
struct GeneralPollUse {
    int index = 0;
    int used = 0;
    QString controllerName;
    QString nvName;
    QString fieldName;
};
