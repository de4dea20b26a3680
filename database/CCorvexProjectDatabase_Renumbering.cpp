// The columns that name a controller by its number, for the restore's renumbering of controllers
// whose number is above what this release hands out.
#include "CCorvexProjectDatabase.h"

const std::vector<ControllerIdColumn>& CCorvexProjectDatabase::ControllerIdColumns()
{
    // Names are spelt as each table spells them. A number repeats across subnets, so a column with
    // a subnet beside it is matched on that subnet too.
    static const std::vector<ControllerIdColumn> columns{
        {"Controllers", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Associate", "Master_cont_id", "Network_id", "Master_cont_subnet_id"},
        {"Associate", "Remote_id", "Network_id", "Remote_cont_subnet_id"},
        {"Controller_Binding", "Output_Controller_ID", "Network_ID", "Output_Subnet_ID"},
        {"Controller_Binding", "Input_Controller_ID", "Network_ID", "Input_Subnet_ID"},
        {"Controller_Points", "Controller_ID", "Network_ID", nullptr},
        {"ExtenRec_Data", "Controller_Id", "Network_Id", "Subnet_Id"},
        {"GroupMembership", "Controller_id", "Network_id", "Subnet_id"},
        {"Network_Group_Details", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"HMRAlarms", "ContControllerID", "NetworkID", "ContSubnetID"},
        {"HMRDlc", "ContControllerID", "NetworkID", "ContSubnetID"},
        {"HMRRemotePoints", "RemoteControllerID", "Network_ID", "RemoteControllerSubID"},
        {"HMRSchedule", "ContControllerID", "NetworkID", "ContSubnetID"},
        {"SubnetNodeMembership", "Controller_id", "Network_id", "Subnet_id"},
        {"SubnetNodeMembership", "Dest_cont_id", "Network_id", "Dest_subnet_id"},
        {"TurnaroundMembership", "Controller_id", "Network_id", "Subnet_id"},
        {"AlarmHistory", "ControllerID", "NetworkID", nullptr},
        {"AlarmTable", "ControllerID", "NetworkID", nullptr},
        {"Hmrs_In_Network", "HMRControllerID", "Network_ID", nullptr},
        // The controller's own rows follow its Controllers row.
        {"Config_NV", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Controller_File_Variable_Data", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Controller_Address", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Controller_Domain", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Controller_Network_Selector", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Bound_NV", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Objects", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"HMRGeneralPoll", "ControllerID", "NetworkID", "SubnetID"},
        {"HMRLocalPoints", "ControllerID", "NetworkID", "SubnetID"},
        {"HMRRemotePoints", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"Sensors", "ControllerID", "NetworkID", "SubnetID"},
        {"HMRAlarms", "HMRControllerID", "NetworkID", "HMRSubnetID"},
        {"HMRDlc", "HMRControllerID", "NetworkID", "HMRSubnetID"},
        {"HMRSchedule", "HMRControllerID", "NetworkID", "HMRSubnetID"},
        {"Networks", "PowerMasterControllerID", "Network_ID", "PowerMasterSubnetID"},
        {"Networks", "TimeMasterControllerID", "Network_ID", "TimeMasterSubnetID"},
        {"AlarmConfig", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"TrendPointConfig", "Controller_ID", "Network_ID", "Subnet_ID"},
        {"ScheduleAssignment", "Controller_ID", "Network_ID", "Subnet_ID"},
    };
    return columns;
}

void CCorvexProjectDatabase::ReplaceControllerIDInColumn(const ControllerIdColumn& column, int networkId,
                                                         unsigned char subnetId, unsigned char newId,
                                                         unsigned char oldId)
{
    QString statement = QString::asprintf("UPDATE %s SET %s = %d WHERE %s = %d AND %s = %d", column.table,
                                          column.idColumn, int(newId), column.idColumn, int(oldId),
                                          column.networkColumn, networkId);
    if (column.subnetColumn)
        statement += QString::asprintf(" AND %s = %d", column.subnetColumn, int(subnetId));
    ExecuteSQL(statement);
}
