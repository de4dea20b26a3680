// Local inputs and sensors of a building manager (also the sensors of a VN36C).
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"

namespace {

const QString kLocalPoints = QStringLiteral("HMRLocalPoints");
const QString kSensors = QStringLiteral("Sensors");

// Must equal the sum of the counts in kInputGroups, 8 + 2 + 4 + 8 = 22, because the read and write
// loops use it as their limit. A caller's flags array needs this many bytes.
constexpr int kLocalInputs = 22;
constexpr int kSensorCount = 8;

// The local inputs by group, in the order they are created and exchanged.
struct InputGroup {
    int inputType;
    int count;
};
// The order fixes an input's place in the flags array: index 1 of type 3 follows the 8 and 2
// inputs of the first two groups, so it is flags[11]. Rows already stored keep the old order if
// this one is changed.
constexpr InputGroup kInputGroups[] = {{1, 8}, {2, 2}, {3, 4}, {4, 8}};

// Turns a database exception from Open into false, so callers handle a failed open with a plain
// test.
bool OpenOrFail(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException&) {
        return false;
    }
}

QString NodeFilter(int networkId, unsigned char subnetId, unsigned char nodeId)
{
    return QStringLiteral("\"NetworkID\" = %1 AND \"SubnetID\" = %2 AND \"ControllerID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(nodeId);
}

// A node's rows in the order of addition, which is the order of the exchanged arrays.
bool OpenNodeRows(CRecordSet& set, int networkId, unsigned char subnetId, unsigned char nodeId)
{
    set.SetFilter(NodeFilter(networkId, subnetId, nodeId));
    // Without the sort the database could return the rows in any order, and flags or sensor names
    // would be paired with the wrong ones.
    set.SetSort(QStringLiteral("\"ID\""));
    return OpenOrFail(set);
}

} // namespace

// Index restarts at 0 in each group. Existing rows are not looked for, so a second call for the
// same node would add 22 more.
int CCorvexProjectDatabase::AddHMRLocalInputData(int networkId, unsigned char subnetId, unsigned char nodeId)
{
    CRecordSet set(*this, kLocalPoints);
    set.SetFilter(QStringLiteral("0"));  // adding only
    if (!OpenOrFail(set))
        return 0;
    // All 22 or none: the flags are paired with rows by position.
    CTransaction tx(*this);
    for (const InputGroup& group : kInputGroups) {
        for (int index = 0; index < group.count; ++index) {
            set.AddNew();
            set.SetValue("NetworkID", networkId);
            set.SetValue("SubnetID", subnetId);
            set.SetValue("ControllerID", nodeId);
            set.SetValue("InputType", group.inputType);
            set.SetValue("Index", index);
            set.SetValue("AssignedOrNot", 0);
            set.Update();
        }
    }
    tx.Commit();
    return 1;
}

// Returns 0 and leaves flags untouched when the node has no rows. With fewer than 22 rows, the
// remaining entries keep what the caller had in them.
int CCorvexProjectDatabase::ReadLocalInputFromDatabase(int networkId, unsigned char subnetId, unsigned char nodeId,
                                                       unsigned char* flags)
{
    CRecordSet set(*this, kLocalPoints);
    if (!OpenNodeRows(set, networkId, subnetId, nodeId) || set.IsEOF())
        return 0;
    for (int i = 0; i < kLocalInputs && !set.IsEOF(); ++i, set.MoveNext())
        flags[i] = static_cast<unsigned char>(set.Int("AssignedOrNot"));
    return 1;
}

int CCorvexProjectDatabase::WriteLocalInputToDatabase(int networkId, unsigned char subnetId, unsigned char nodeId,
                                                      const unsigned char* flags)
{
    CRecordSet set(*this, kLocalPoints);
    if (!OpenNodeRows(set, networkId, subnetId, nodeId) || set.IsEOF())
        return 0;
    CTransaction tx(*this);
    // The array must come in the order in which ReadLocalInputFromDatabase fills it, as flags[i]
    // goes to the row at position i.
    for (int i = 0; i < kLocalInputs && !set.IsEOF(); ++i, set.MoveNext()) {
        set.Edit();
        set.SetValue("AssignedOrNot", flags[i]);
        set.Update();
    }
    tx.Commit();
    return 1;
}

// Creates the rows with default names, ANALOG_INPUT_1 to ANALOG_INPUT_8 and CUSTOM, which
// UpdateHMRSensorsData can overwrite by position.
int CCorvexProjectDatabase::AddHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId)
{
    try {
        CRecordSet set(*this, kSensors);
        set.SetFilter(QStringLiteral("0"));  // adding only
        if (!OpenOrFail(set))
            return 0;
        CTransaction tx(*this);
        for (int n = 1; n <= kSensorCount; ++n) {
            set.AddNew();
            set.SetValue("NetworkID", networkId);
            set.SetValue("SubnetID", subnetId);
            set.SetValue("ControllerID", nodeId);
            set.SetValue("Analog_Input_Name", QStringLiteral("ANALOG_INPUT_%1").arg(n));
            set.SetValue("Sensor_Name", QStringLiteral("CUSTOM"));
            set.Update();
        }
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::UpdateHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId,
                                                 const QString* analogInputNames, const QString* sensorNames)
{
    CRecordSet set(*this, kSensors);
    if (!OpenNodeRows(set, networkId, subnetId, nodeId) || set.IsEOF())
        return 0;
    CTransaction tx(*this);
    for (int i = 0; i < kSensorCount && !set.IsEOF(); ++i, set.MoveNext()) {
        // An empty analog input name leaves its row as stored, sensor name included. The loop step
        // still advances both i and the set, so later entries stay with their rows.
        if (analogInputNames[i].isEmpty())
            continue;
        set.Edit();
        set.SetValue("Analog_Input_Name", analogInputNames[i]);
        set.SetValue("Sensor_Name", sensorNames[i]);
        set.Update();
    }
    tx.Commit();
    return 1;
}

// Having no rows is not a failure here, unlike in ReadLocalInputFromDatabase: the result is 1 and
// sensorNames stays as it was. The array needs room for 8 strings.
int CCorvexProjectDatabase::ReadHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId,
                                               QString* sensorNames)
{
    CRecordSet set(*this, kSensors);
    if (!OpenNodeRows(set, networkId, subnetId, nodeId))
        return 0;
    for (int i = 0; i < kSensorCount && !set.IsEOF(); ++i, set.MoveNext())
        sensorNames[i] = set.Text("Sensor_Name");
    return 1;
}
