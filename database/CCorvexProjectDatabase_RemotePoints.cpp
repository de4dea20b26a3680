// Remote points of a VN36A building manager: created from its catalogue, assigned to a value of
// another controller (by binding or general poll), released when that controller goes away.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"

namespace {

const QString kRemotePoints = QStringLiteral("HMRRemotePoints");

// Poll entry number of a point without an assignment. It differs from -1, which marks a point
// assigned by binding.
constexpr int kReleasedPollEntry = 32484;

// Gives false for a failed open, so that each method can return 0 instead of passing on the
// exception.
bool OpenOrFail(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException&) {
        return false;
    }
}

// Selects by the building manager that owns the points. The controller a point refers to is in the
// columns RemoteControllerID and RemoteControllerSubID.
QString NodeFilter(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

// Positions the set on the building manager's first row with the point's name; false when none.
bool OpenPoint(CRecordSet& set, int networkId, unsigned char subnetId, unsigned char controllerId,
               const QString& pointName)
{
    // The name is bound rather than put into the text, so it may contain quotes.
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Remote_Point_name\" = ?"),
                  {pointName});
    // If a name occurs more than once, the row with the lowest ID is taken each time, so reading,
    // writing and clearing all meet the same one.
    set.SetSort(QStringLiteral("\"ID\""));
    return OpenOrFail(set) && !set.IsEOF();
}

// Releases a point but keeps its row with point name and NV_bound, so that it can be assigned
// again. The caller brackets the call with Edit and Update.
void ClearAssignment(CRecordSet& set)
{
    set.SetValue("Remote_Controller_Name", QString(""));
    set.SetValue("Remote_NV_name", QString(""));
    set.SetValue("Remote_Field_name", QString(""));
    set.SetValue("Remote_point", 0);
    // 0 means neither bound (1) nor polled (2).
    set.SetValue("Bound_Type", 0);
    set.SetValue("RemoteControllerID", 0);
    set.SetValue("FGPRecordNo", kReleasedPollEntry);
}

} // namespace

// Gives a new building manager its points from the catalogue's template. Rows it already has are
// not looked for.
int CCorvexProjectDatabase::CopyRemotePtsTableFromGenDbsToProjDbs(int networkId, unsigned char subnetId,
                                                                  unsigned char controllerId)
{
    // GetDatabase has to succeed before CurrentDatabase is used below. The null test comes first,
    // as a project can be without the catalogue.
    if (m_pDLLGenDbsPtr == nullptr || m_pDLLGenDbsPtr->GetDatabase(ctype::VN36A) == 0)
        return 0;
    CRecordSet templateRows(*m_pDLLGenDbsPtr->CurrentDatabase(), kRemotePoints);
    templateRows.Open();
    CRecordSet set(*this, kRemotePoints);
    set.SetFilter(QStringLiteral("0"));  // adding only
    if (!OpenOrFail(set))
        return 0;
    try {
        // The whole template or nothing, so that a retry does not double the points.
        CTransaction tx(*this);
        for (; !templateRows.IsEOF(); templateRows.MoveNext()) {
            set.AddNew();
            set.SetValue("Network_ID", networkId);
            set.SetValue("Subnet_ID", subnetId);
            set.SetValue("Controller_ID", controllerId);
            // Only the point name and the building manager's own variable come from the template.
            // The columns of an assignment are not set here; WriteRemoteDetailsToRemPointsTable
            // fills them.
            set.SetValue("Remote_Point_name", templateRows.Text("Remote_Point_name"));
            set.SetValue("NV_bound", templateRows.Text("NV_bound"));
            set.Update();
        }
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

// Builds the text shown for an assigned point, such as "Boiler:nvoTemp" for controller Boiler and
// variable nvoTemp. An unknown point or controller gives 0.
int CCorvexProjectDatabase::GetRemotePointDetails(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                  QString pointName, QString& details)
{
    CRecordSet set(*this, kRemotePoints);
    if (!OpenPoint(set, networkId, subnetId, controllerId, pointName))
        return 0;
    // The controller's name of today, not the one stored when the point was assigned.
    QString controllerName;
    // The owner's network is used for the lookup, as a row stores no network of its own for the
    // remote controller.
    if (GetControllerNameFromID(set.Int("Network_ID"), static_cast<unsigned char>(set.Int("RemoteControllerSubID")),
                                static_cast<unsigned char>(set.Int("RemoteControllerID")), controllerName) == 0)
        return 0;
    QString nvName = set.Text("Remote_NV_name");
    // One part without the other would be misleading, so the text is written only when both names
    // are there.
    if (!controllerName.isEmpty() && !nvName.isEmpty())
        details = controllerName + QLatin1Char(':') + nvName;
    return details.isEmpty() ? 0 : 1;
}

// Assigns a point, replacing any earlier assignment. With generalPollEntry -1 the value comes by
// binding; any other number is the general poll entry that delivers it. The point has to exist
// already, as no row is added.
int CCorvexProjectDatabase::WriteRemoteDetailsToRemPointsTable(
    int networkId, unsigned char subnetId, unsigned char controllerId, QString ownName, QString pointName,
    unsigned char remoteSubnetId, unsigned char remoteControllerId, QString remoteControllerName, QString remoteNV,
    QString remoteField, int generalPollEntry)
{
    CRecordSet set(*this, kRemotePoints);
    if (!OpenPoint(set, networkId, subnetId, controllerId, pointName))
        return 0;
    try {
        set.Edit();
        set.SetValue("RemoteControllerID", remoteControllerId);
        set.SetValue("RemoteControllerSubID", remoteSubnetId);
        // Stored as it is at this moment. GetRemotePointDetails looks up the current name by the
        // ids instead.
        set.SetValue("Remote_Controller_Name", remoteControllerName);
        set.SetValue("Remote_NV_name", remoteNV);
        set.SetValue("Remote_Field_name", remoteField);
        set.SetValue("FGPRecordNo", generalPollEntry);
        // Entry -1 gives type 1, bound; entry 12, for example, gives type 2, polled.
        // CountBoundRemotePointUsages counts only type 1.
        set.SetValue("Bound_Type", generalPollEntry == -1 ? 1 : 2);
        // Exact comparison: a value of the building manager itself is no remote point.
        set.SetValue("Remote_point", remoteControllerName == ownName ? 0 : 1);
        set.Update();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

// Despite the name, the row stays: only the point's assignment is cleared.
int CCorvexProjectDatabase::DeleteEntryFromHMRRemPoints(int networkId, unsigned char subnetId,
                                                        unsigned char controllerId, QString pointName)
{
    CRecordSet set(*this, kRemotePoints);
    if (!OpenPoint(set, networkId, subnetId, controllerId, pointName))
        return 0;
    set.Edit();
    ClearAssignment(set);
    set.Update();
    return 1;
}

// Here the ids name the remote controller that goes away, not a building manager. The points of
// all building managers in the network that refer to it are released; 0 means that there were none
// or that they could not be read.
int CCorvexProjectDatabase::Delete_If_Present_In_HMRRemotePointsTable(int networkId, unsigned char subnetId,
                                                                      unsigned char controllerId)
{
    CRecordSet set(*this, kRemotePoints);
    // No owner is given in the condition, which is what makes it reach every building manager of
    // the network.
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"RemoteControllerID\" = %2 AND \"RemoteControllerSubID\" = %3")
                      .arg(networkId)
                      .arg(controllerId)
                      .arg(subnetId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    // One transaction for all points, so the release is committed as a whole.
    CTransaction tx(*this);
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        ClearAssignment(set);
        // ClearAssignment does not touch this column, so the remote subnet is reset here.
        set.SetValue("RemoteControllerSubID", 0);
        set.Update();
    }
    tx.Commit();
    return 1;
}

// Finds the building manager's own variable for a point, and its index in the catalogue. Result 1
// says only that the point exists: a variable that the catalogue does not know, or a missing
// catalogue, gives index 0 along with the name.
int CCorvexProjectDatabase::GetHMRNVToBoundForRemote(int networkId, unsigned char subnetId,
                                                     unsigned char controllerId, int controllerType,
                                                     QString pointName, QString& nvName, int& nvIndex)
{
    CRecordSet set(*this, kRemotePoints);
    if (!OpenPoint(set, networkId, subnetId, controllerId, pointName))
        return 0;
    nvName = set.Text("NV_bound");
    NetworkVariableDetails details;
    // The catalogue is searched by controller type and variable name together; the index comes
    // back in the same record.
    details.Controller_TypeID = static_cast<unsigned char>(controllerType);
    details.NV_Name = nvName;
    WriteDatabaseTrace(QStringLiteral("start GetNVDetailsFromGenDBS 1"));
    // The pointer is tested first, so the catalogue is not called when there is none.
    bool known = m_pDLLGenDbsPtr != nullptr && m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details) != 0;
    WriteDatabaseTrace(QStringLiteral("end GetNVDetailsFromGenDBS 1"));
    nvIndex = known ? details.NV_Index : 0;
    return 1;
}

// Counts the building manager's points that are bound to one given value of a remote controller.
// Polled points do not count. If reservedNV is given, only points that use this variable of the
// building manager count.
int CCorvexProjectDatabase::CountBoundRemotePointUsages(int networkId, unsigned char subnetId,
                                                        unsigned char controllerId, unsigned char remoteSubnetId,
                                                        unsigned char remoteControllerId, const QString& remoteNV,
                                                        const QString& remoteField, const QString& reservedNV,
                                                        int& count)
{
    CRecordSet set(*this, kRemotePoints);
    // The arg calls belong to the second text alone, as the node filter has its numbers filled in
    // already. COALESCE turns a stored NULL field into an empty text, so a value without a field
    // matches whether the row holds NULL or ''.
    QString filter = NodeFilter(networkId, subnetId, controllerId) +
                     QStringLiteral(" AND \"Bound_Type\" = 1 AND \"RemoteControllerSubID\" = %1 AND "
                                    "\"RemoteControllerID\" = %2 AND \"Remote_NV_name\" = ? AND "
                                    "COALESCE(\"Remote_Field_name\", '') = ?")
                         .arg(remoteSubnetId)
                         .arg(remoteControllerId);
    // A null text binds as NULL, which no row's field equals.
    QVariantList binds{remoteNV, remoteField.isNull() ? QString(QLatin1String("")) : remoteField};
    // The third question mark and the third value are added together: values are matched by order,
    // here variable, field, reserved variable.
    if (!reservedNV.isEmpty()) {
        filter += QStringLiteral(" AND \"NV_bound\" = ?");
        binds << reservedNV;
    }
    set.SetFilter(filter, binds);
    if (!OpenOrFail(set))
        return 0;
    // Set only after the open succeeded, so that result 0 leaves the caller's number alone. No
    // match is a valid answer: count 0 with result 1.
    count = 0;
    for (; !set.IsEOF(); set.MoveNext())
        ++count;
    return 1;
}

// Collects the names of a remote controller's values that are already taken. For a RIO these come
// from the building manager's own point rows, for the remotely fed models from the bindings that
// end in the controller. Names are appended, repeats included.
int CCorvexProjectDatabase::GetAssignedRemoteOutputs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                     int remoteNetworkId, unsigned char remoteSubnetId,
                                                     unsigned char remoteControllerId, QStringList& names)
{
    // By node key rather than by name: names need not be unique.
    ControllerData remote;
    remote.Network_ID = remoteNetworkId;
    remote.Subnet_ID = remoteSubnetId;
    remote.Controller_ID = remoteControllerId;
    // Get_controller completes the record from its key. A controller that is not found is treated
    // as type 0.
    int remoteType = Get_controller(remote) != 0 ? remote.Controller_Type : 0;

    if (remoteType == ctype::RIO) {
        CRecordSet set(*this, kRemotePoints);
        set.SetFilter(NodeFilter(networkId, subnetId, controllerId) +
                      QStringLiteral(" AND \"RemoteControllerID\" = %1 AND \"RemoteControllerSubID\" = %2")
                          .arg(remoteControllerId)
                          .arg(remoteSubnetId));
        if (!OpenOrFail(set))
            return 0;
        // Each row adds its name, so a variable used by two points appears twice.
        for (; !set.IsEOF(); set.MoveNext())
            names << set.Text("Remote_NV_name");
        return 1;
    }

    // Bindings into the remote controller's inputs; their output side is not examined. The inputs that
    // count are the ones its catalogue lets a binding feed, for the models whose inputs remote points
    // may feed.
    if (!models::Of(remoteType).Is(models::RemotelyFed))
        return 1;
    CRecordSet bindings(*this, QStringLiteral("Controller_Binding"));
    // The remote controller is looked for on the input side, whatever node is on the output side.
    bindings.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Input_Subnet_ID\" = %2 AND \"Input_Controller_ID\" = %3")
                           .arg(remoteNetworkId)
                           .arg(remoteSubnetId)
                           .arg(remoteControllerId));
    if (!OpenOrFail(bindings))
        return 0;
    // Without the catalogue the inputs cannot be judged; the answer is then a success that adds no
    // names.
    if (m_pDLLGenDbsPtr == nullptr)
        return 1;
    for (; !bindings.IsEOF(); bindings.MoveNext()) {
        // A fresh record for each binding, so nothing from the previous lookup can remain in it.
        NetworkVariableDetails details;
        details.Controller_TypeID = static_cast<unsigned char>(remoteType);
        details.NV_Index = bindings.Int("Input_NV_Index");
        // The lookup has to come first, because it fills Direction and Bindable. Direction 0 is an
        // input. A binding whose index the catalogue does not know is passed over without failing
        // the call.
        if (m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(details) != 0 && details.Direction == 0
            && details.Bindable != 0)
            names << details.AliasNVName;
    }
    return 1;
}

int CCorvexProjectDatabase::EmptyGPFileVariable()
{
    return 1;
}
