// Power and time masters of a network, the stored connection settings, the time-base flag, the
// change of a controller type and the extra rows of the M5100 and VN36C models.
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"
#include "DatabaseUtility.h"

namespace {

const QString kNetworks = QStringLiteral("Networks");
const QString kControllers = QStringLiteral("Controllers");
const QString kCommSettings = QStringLiteral("CommSettings");

constexpr int kM5100ScheduleSlots = 4;

bool OpenOrFail(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException&) {
        return false;
    }
}

QString NetworkFilter(int networkId)
{
    return QStringLiteral("\"Network_ID\" = %1").arg(networkId);
}

QString ControllerFilter(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

struct MasterColumns {
    QString subnet;
    QString controller;
};

const MasterColumns kPowerMaster{QStringLiteral("PowerMasterSubnetID"), QStringLiteral("PowerMasterControllerID")};
const MasterColumns kTimeMaster{QStringLiteral("TimeMasterSubnetID"), QStringLiteral("TimeMasterControllerID")};

int GetMaster(CCorvexDatabase& db, const MasterColumns& columns, int networkId, unsigned char& subnetId,
              unsigned char& controllerId)
{
    CRecordSet set(db, kNetworks);
    set.SetFilter(NetworkFilter(networkId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    subnetId = static_cast<unsigned char>(set.Int(columns.subnet));
    controllerId = static_cast<unsigned char>(set.Int(columns.controller));
    return 1;
}

// Storing the master that is already stored is a success, not "nothing done".
int UpdateMaster(CCorvexDatabase& db, const MasterColumns& columns, int networkId, unsigned char subnetId,
                 unsigned char controllerId)
{
    CRecordSet set(db, kNetworks);
    set.SetFilter(NetworkFilter(networkId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Edit();
    set.SetValue(columns.subnet, subnetId);
    set.SetValue(columns.controller, controllerId);
    set.Update();
    return 1;
}

} // namespace

int CCorvexProjectDatabase::GetPowerMaster(int networkId, unsigned char& subnetId, unsigned char& controllerId)
{
    return GetMaster(*this, kPowerMaster, networkId, subnetId, controllerId);
}

int CCorvexProjectDatabase::UpdatePowerMaster(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    return UpdateMaster(*this, kPowerMaster, networkId, subnetId, controllerId);
}

int CCorvexProjectDatabase::RemovePowerMaster(int networkId)
{
    return UpdatePowerMaster(networkId, 0, 0);
}

int CCorvexProjectDatabase::GetTimeMaster(int networkId, unsigned char& subnetId, unsigned char& controllerId)
{
    return GetMaster(*this, kTimeMaster, networkId, subnetId, controllerId);
}

int CCorvexProjectDatabase::UpdateTimeMaster(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    return UpdateMaster(*this, kTimeMaster, networkId, subnetId, controllerId);
}

int CCorvexProjectDatabase::RemoveTimeMaster(int networkId)
{
    return UpdateTimeMaster(networkId, 0, 0);
}

int CCorvexProjectDatabase::ReadCommunicationSettings(CCommParameters& settings)
{
    CRecordSet set(*this, kCommSettings);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    settings.m_nConnectionType = set.Int("ConnType");
    settings.m_nCommPortNo = set.Int("Port_No");
    settings.m_nBaudRate = set.Int("Baud_Rate");
    settings.m_nNetworkInterface = set.Int("NetworkInface");
    return 1;
}

int CCorvexProjectDatabase::WriteCommunicationSettings(CCommParameters& settings)
{
    try {
        CRecordSet set(*this, kCommSettings);
        if (!OpenOrFail(set))
            return 0;
        // A project without the row (an older or repaired file) gets one instead of losing the settings.
        if (set.IsEOF())
            set.AddNew();
        else
            set.Edit();
        set.SetValue("ConnType", settings.m_nConnectionType & 0xFF);
        set.SetValue("Port_No", settings.m_nCommPortNo & 0xFF);
        set.SetValue("Baud_Rate", settings.m_nBaudRate);
        set.SetValue("NetworkInface", settings.m_nNetworkInterface & 0xFF);
        set.Update();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::GetTimeBaseFieldOfTheController(int subnetId, int networkId, int controllerId)
{
    CRecordSet set(*this, kControllers);
    set.SetFilter(ControllerFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return set.Int("TimeBase") & 0xFF;
}

int CCorvexProjectDatabase::SetResetTimeBaseFieldOfTheController(int subnetId, int networkId, int controllerId,
                                                                  int value)
{
    try {
        CRecordSet set(*this, kControllers);
        set.SetFilter(ControllerFilter(networkId, subnetId, controllerId));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        set.Edit();
        set.SetValue("TimeBase", value & 0xFF);
        set.Update();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::SetResetTimeBaseForAllControllers(int value)
{
    try {
        CRecordSet set(*this, kControllers);
        if (!OpenOrFail(set))
            return 0;
        // Every controller or none.
        CTransaction tx(*this);
        for (; !set.IsEOF(); set.MoveNext()) {
            set.Edit();
            set.SetValue("TimeBase", value & 0xFF);
            set.Update();
        }
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::UpdateControllerTypeInDatabase(int oldType, int newType)
{
    // The type of a controller lives in three tables; they change together, also when Config_NV
    // holds no row of the old type, so that no binding row keeps a type that no controller has.
    try {
        CTransaction tx(*this);
        for (const char* table : {"Controllers", "Config_NV", "Bound_NV"})
            ExecuteSQL(QStringLiteral("UPDATE \"%1\" SET \"Controller_Type\" = ? WHERE \"Controller_Type\" = ?")
                           .arg(QLatin1String(table)),
                       {newType, oldType});
        tx.Commit();
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::AddM51Tables(int networkId, unsigned char subnetId, unsigned char controllerId,
                                         QString name)
{
    try {
        CRecordSet set(*this, QStringLiteral("HMRSchedule"));
        set.SetFilter(QStringLiteral("0"));  // adding only
        if (!OpenOrFail(set))
            return 0;
        CTransaction tx(*this);
        for (int slot = 1; slot <= kM5100ScheduleSlots; ++slot) {
            set.AddNew();
            set.SetValue("NetworkID", networkId);
            set.SetValue("HMRSubnetID", subnetId);
            set.SetValue("HMRControllerID", controllerId);
            set.SetValue("HMRName", name);
            set.SetValue("ScheduleNo", slot);
            set.Update();
        }
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::AddTDXTables(int networkId, unsigned char subnetId, unsigned char controllerId,
                                         QString /*name*/)
{
    // Sensors without objects would be a half-made VN36C.
    try {
        CTransaction tx(*this);
        if (AddHMRSensorsData(networkId, subnetId, controllerId) == 0 ||
            AddToObjectTable(networkId, subnetId, controllerId) == 0)
            return 0;
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}
