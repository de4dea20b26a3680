// Repair of the building managers' general poll after a restore: the entries, the configuration
// fields that refer to them and "General_Poll_Config" are brought into agreement; and the building
// managers' file variables are stored again in their catalogue lengths.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "PointRecords.h"
#include "ProjectDatabaseSupport.h"
#include "VN36A.h"

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

namespace {

constexpr int kEntries = models::vn36a::kGeneralPollPoints;
constexpr unsigned char kGeneralPollKind = 8;
constexpr int kNoUnit = 95;

// State of the running repair, for the restore-log lines.
QString g_managerName;
int g_result = 1;

// One configuration file variable that refers to points: its name, length in bytes (0: the
// stored length) and its fields with the descriptions the restore log uses.
struct ReferenceFV {
    QString name;
    int length;
    std::vector<std::pair<QString, QString>> fields;
};

std::vector<ReferenceFV> ReferenceFVs()
{
    namespace hmr = models::vn36a;
    using models::Loop;
    std::vector<ReferenceFV> fvs;
    for (int i = 1; i <= hmr::kStartStopLoops; ++i)
        fvs.push_back({hmr::LoopConfiguration(Loop::StartStop, i),
                       8,
                       {{"BypassSS", QStringLiteral("Bypass Input of StartStop Loop_%1").arg(i)},
                        {"DisableSS", QStringLiteral("Disable Input of StartStop Loop_%1").arg(i)}}});
    for (int i = 1; i <= hmr::kControlLoops; ++i)
        fvs.push_back({hmr::LoopConfiguration(Loop::Control, i),
                       28,
                       {{"ControlSensor", QStringLiteral("Main Sensor of Control Loop_%1").arg(i)},
                        {"RecoverySensor", QStringLiteral("Recovery Sensor of Control Loop_%1 ").arg(i)},
                        {"ResetSensor", QStringLiteral("Reset Sensor of Control Loop_%1 ").arg(i)},
                        {"TODBypSensor", QStringLiteral("Bypass Sensor of Control Loop_%1 ").arg(i)},
                        {"SysOff", QStringLiteral("Disable Input of Control Loop_%1 ").arg(i)},
                        {"OccSensor", QStringLiteral("Occupancy Sensor of Control Loop_%1 ").arg(i)}}});
    for (int i = 1; i <= hmr::kLogicFunctions; ++i) {
        ReferenceFV fv{hmr::LoopConfiguration(Loop::Logic, i), 11, {}};
        for (int j = 1; j <= 5; ++j)
            fv.fields.emplace_back(QStringLiteral("LogicInput%1").arg(j),
                                   QStringLiteral("Analog Input_%1 of LogicLoop_%2").arg(j).arg(i));
        fvs.push_back(std::move(fv));
    }
    ReferenceFV tod{QStringLiteral("TOD_Bypass_History_Log_Setup"), 68, {}};
    // The bypass logs' inputs follow the loops' entries.
    const int firstBypass = hmr::kControlLoops + hmr::kStartStopLoops;
    for (int j = 1; j <= hmr::kBypassLogs; ++j)
        tod.fields.emplace_back(QStringLiteral("TODBypass_%1").arg(firstBypass + j),
                                QStringLiteral("BypassLog%1 Input").arg(j));
    fvs.push_back(std::move(tod));
    ReferenceFV dlc{QStringLiteral("Demand_Limit_Control_Config"), 442, {}};
    for (int j = 1; j <= 34; ++j)
        dlc.fields.emplace_back(QStringLiteral("IoType_In_Fetched_%1").arg(j), QStringLiteral("DLC %1 Config").arg(j));
    fvs.push_back(std::move(dlc));
    fvs.push_back({QStringLiteral("Alarm_File"),
                   0,
                   {{QStringLiteral("AlarmLocalSilenceIOType"), QStringLiteral("Alarm silencer Configuration")}}});
    return fvs;
}

void BlankSlot(ControllerData& controller, NetworkVariableDetails& nv, NVFieldDetails& field)
{
    controller = ControllerData{};
    nv = NetworkVariableDetails{};
    field = NVFieldDetails{};
}

// A codec loaded with the stored image of an FV (zeros when the project lacks it).
bool LoadFV(CNVUtility& codec, unsigned char type, QString name, const QString& image, int length)
{
    QByteArray hex = image.toLatin1();
    return codec.InitFV(type, name, hex.constData(), length) != 0;
}

} // namespace

int CCorvexProjectDatabase::CleanVN36aGPTables(QString restoreLogName)
{
    // The log goes into the log folder and nowhere else.
    if (!SetAlternateTraceFileName(restoreLogName)) {
        WriteDatabaseTrace(QStringLiteral("Restore log name refused, general poll not repaired: ") + restoreLogName);
        return 0;
    }
    g_result = 1;
    const std::vector<ReferenceFV> references = ReferenceFVs();
    QStringList networks;
    GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        int networkId = Get_NetworkID_From_Project_Database(networkName);
        QStringList names;
        GetControllersInNetworkFromProjectDatabase(networkId, names);
        for (const QString& name : names) {
            ControllerData manager;
            if (!GetControllerDetailsFromName(networkId, name, manager) || manager.Controller_Type != ctype::VN36A)
                continue;
            g_managerName = manager.Controller_Name;
            WriteDatabaseTrace(QStringLiteral("Updating the General Poll table information for VN36A - ") + g_managerName);

            int valid[kEntries];
            int used[kEntries];
            std::vector<ControllerData> controllers(kEntries);
            std::vector<NetworkVariableDetails> nvs(kEntries);
            std::vector<NVFieldDetails> fields(kEntries);
            std::fill(std::begin(valid), std::end(valid), 1);
            std::fill(std::begin(used), std::end(used), 0);
            GetGPTableDetails(manager, valid, controllers.data(), nvs.data(), fields.data());

            const unsigned char type = static_cast<unsigned char>(manager.Controller_Type);
            for (const ReferenceFV& fv : references) {
                QString image;
                GetFVDataFromProjDbs(networkId, manager.Subnet_ID, manager.Controller_ID, fv.name, image);
                CNVUtility codec;
                LoadFV(codec, type, fv.name, image, fv.length ? fv.length : int(image.size() / 2));
                bool referred = false;
                for (const auto& [field, description] : fv.fields)
                    referred = UpdateTheSCPTForValidGP(valid, used, codec, field, description) || referred;
                QString result;
                codec.GetFVResult(result);
                if (fv.length || referred)
                    SetFVDataInProjDbs(networkId, manager.Subnet_ID, manager.Controller_ID, fv.name, result);
            }
            for (int k = 0; k < kEntries; ++k) {
                if (used[k] == 0 || valid[k] == 0) {
                    used[k] = valid[k] = 0;
                    BlankSlot(controllers[size_t(k)], nvs[size_t(k)], fields[size_t(k)]);
                }
            }
            CleanUpGPTableRecord(networkId, manager.Subnet_ID, manager.Controller_ID, used);
            RepairHMRGPollConfigFV(manager, controllers.data(), nvs.data(), fields.data());
        }
    }
    return g_result;
}

int CCorvexProjectDatabase::GetGPTableDetails(ControllerData& manager, int* valid, ControllerData* controllers,
                                              NetworkVariableDetails* nvs, NVFieldDetails* fields)
{
    CRecordSet set(*this, QStringLiteral("HMRGeneralPoll"));
    set.SetFilter(QStringLiteral("\"NetworkID\" = %1 AND \"SubnetID\" = %2 AND \"ControllerID\" = %3")
                      .arg(manager.Network_ID)
                      .arg(int(manager.Subnet_ID))
                      .arg(int(manager.Controller_ID)));
    set.SetSort(QStringLiteral("\"General_Poll_Index\" ASC, \"ID\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    const int rows = set.GetRecordCount();
    for (int k = 0; k < kEntries && !set.IsEOF(); ++k, set.MoveNext()) {
        QString controllerName = set.Text("ControllerName");
        QString nvName = set.Text("NVName");
        QString fieldName = set.Text("FieldName");
        ControllerData controller;
        NetworkVariableDetails nv;
        NVFieldDetails field;
        bool found = false;
        if (!controllerName.isEmpty() && !nvName.isEmpty() && !fieldName.isEmpty() && m_pDLLGenDbsPtr
            && GetControllerDetailsFromName(manager.Network_ID, controllerName, controller)) {
            nv.Controller_TypeID = static_cast<unsigned char>(controller.Controller_Type);
            nv.NV_Name = nvName;
            field.Controller_Type_ID = static_cast<unsigned char>(controller.Controller_Type);
            field.NVName = nvName;
            field.Field_Name = fieldName;
            found = m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv) && m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBS(field);
        }
        if (found) {
            valid[k] = 1;
            int unit = field.Engg_Units;
            if (controller.Controller_Type == ctype::RIO && nvName == QLatin1String("nvoRioAi")
                && (fieldName == QLatin1String("AI5FLInput") || fieldName == QLatin1String("AI6FLInput"))) {
                // A remote I/O module keeps the unit of these inputs in its own configuration.
                QString info = QStringLiteral("InputNameInfo");
                QString image;
                GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, info, image);
                CNVUtility codec;
                LoadFV(codec, ctype::RIO, info, image, int(image.size() / 2));
                QString unitField = fieldName == QLatin1String("AI5FLInput") ? QStringLiteral("Ai5Unit")
                                                                              : QStringLiteral("Ai6Unit");
                unsigned char value = 0;
                if (codec.GetIntFieldType(unitField, &value))
                    unit = value;
            } else if (field.CAREFID > 0) {
                unsigned char value = 0;
                if (GetEUIndexFromExtensionRecord(controller, field, value))
                    unit = value;
            }
            field.Engg_Units = unit;
            controllers[k] = controller;
            nvs[k] = nv;
            fields[k] = field;
        } else {
            valid[k] = 0;
            BlankSlot(controllers[k], nvs[k], fields[k]);
            if (!controllerName.isEmpty() || !nvName.isEmpty() || !fieldName.isEmpty())
                WriteDatabaseTrace(QStringLiteral("GPoll Index %1 of the controller %2 has invalid entries and is being "
                                                  "blanked out.")
                                       .arg(k)
                                       .arg(controllerName));
        }
    }
    return rows == kEntries ? 1 : 0;
}

int CCorvexProjectDatabase::UpdateTheSCPTForValidGP(int* valid, int* used, CNVUtility& codec, QString field,
                                                    QString description)
{
    unsigned short code = 0;
    codec.GetLongFieldType(field, &code);
    if ((code & 0xFF) != kGeneralPollKind)
        return 0;
    CheckGPollUsage(code >> 8, valid, used, description, codec, field);
    return 1;
}

int CCorvexProjectDatabase::CheckGPollUsage(int index, int* valid, int* used, QString description, CNVUtility& codec,
                                            QString field)
{
    // An entry number past the 50 entries names no entry: as unreconcilable as a blanked one.
    if (index >= 0 && index < kEntries && valid[index] != 0) {
        ++used[index];
        return 1;
    }
    WriteDatabaseTrace(QStringLiteral("Point assigned to %1 of controller %2 can not be reconciled. Reassign the %3.")
                           .arg(description, g_managerName, description),
                       1);
    g_result = 0;
    codec.SetLongFieldType(field, 0);
    return 1;
}

int CCorvexProjectDatabase::CleanUpGPTableRecord(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 int* used)
{
    CRecordSet set(*this, QStringLiteral("HMRGeneralPoll"));
    set.SetFilter(QStringLiteral("\"NetworkID\" = %1 AND \"SubnetID\" = %2 AND \"ControllerID\" = %3")
                      .arg(networkId)
                      .arg(int(subnetId))
                      .arg(int(controllerId)));
    set.SetSort(QStringLiteral("\"General_Poll_Index\" ASC, \"ID\" ASC"));
    if (!OpenOrFail(set))
        return 0;
    CTransaction transaction(*this);
    for (int k = 0; k < kEntries && !set.IsEOF(); ++k, set.MoveNext()) {
        bool keep = used[k] != 0 && !set.Text("ControllerName").isEmpty() && !set.Text("NVName").isEmpty()
            && !set.Text("FieldName").isEmpty();
        set.Edit();
        if (keep) {
            set.SetValue("UsedOrNot", used[k] & 0xFF);
        } else {
            set.SetValue("UsedOrNot", 0);
            set.SetValue("ControllerName", QString(""));
            set.SetValue("NVName", QString(""));
            set.SetValue("FieldName", QString(""));
        }
        set.Update();
    }
    return transaction.Commit() ? 1 : 0;
}

int CCorvexProjectDatabase::RepairHMRGPollConfigFV(ControllerData& manager, ControllerData* controllers,
                                                   NetworkVariableDetails* nvs, NVFieldDetails* fields)
{
    NetworkData network;
    network.Network_ID = manager.Network_ID;
    // Without a domain length the device addresses the polled nodes by node, not by subnet.
    const unsigned char nodeFlag = Get_Network(network) && network.Domain_0_Length <= 0 ? 0x80 : 0;

    QString name = QLatin1String(pointrecords::kVN36AGeneralPoll.fileVariable);
    QString image;
    if (!GetFVDataFromProjDbs(manager.Network_ID, manager.Subnet_ID, manager.Controller_ID, name, image))
        return 0;
    CNVUtility codec;
    if (!LoadFV(codec, static_cast<unsigned char>(manager.Controller_Type), name, image, int(image.size() / 2)))
        return 0;
    pointrecords::CodecImage entries(codec);
    for (int n = 1; n <= kEntries; ++n) {
        const NVFieldDetails& f = fields[n - 1];
        pointrecords::PointRecord record = pointrecords::FromField(f, nvs[n - 1].NV_Index);
        record.subnet = controllers[n - 1].Subnet_ID;
        record.node = controllers[n - 1].Controller_ID;
        record.unit = static_cast<std::uint8_t>(f.Engg_Units);
        // The repair writes the working set as it stands, an SNVT field's type and size included.
        pointrecords::Write(entries, pointrecords::kVN36AGeneralPoll, n, record, nodeFlag, pointrecords::SnvtFields::AsGiven);
    }
    QString result;
    if (!codec.GetFVResult(result))
        return 0;
    return SetFVDataInProjDbs(manager.Network_ID, manager.Subnet_ID, manager.Controller_ID, name, result) ? 1 : 0;
}

int CCorvexProjectDatabase::CleanFVDatasForVN36aInProjectMDB()
{
    const QString before = WorkingOn();
    QStringList networks;
    GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        int networkId = Get_NetworkID_From_Project_Database(networkName);
        QStringList names;
        GetListOfControllersOfType(networkId, ctype::VN36A, names);
        for (const QString& name : names) {
            ControllerData manager;
            if (!GetControllerDetailsFromName(networkId, name, manager) || manager.Controller_Type != ctype::VN36A)
                continue;
            QStringList fvNames;
            int fileIndex = 1;
            if (m_pDLLGenDbsPtr)
                m_pDLLGenDbsPtr->GetFVsForFileIndexXInSortedOrderOfByteOffset(ctype::VN36A, fileIndex, fvNames);
            fvNames << QStringLiteral("User_Attribute_Name_Table");
            // Storing a value again cuts it to the catalogue's length.
            for (const QString& fv : fvNames) {
                SetWorkingOn(name, networkName, fv);
                QString value;
                if (GetFVDataFromProjDbs(networkId, manager.Subnet_ID, manager.Controller_ID, fv, value))
                    SetFVDataInProjDbs(networkId, manager.Subnet_ID, manager.Controller_ID, fv, value);
            }
            SetWorkingOn(name, networkName, QStringLiteral("Counter_Config"));
            AddNewFVDataInProjDbs(networkId, manager.Subnet_ID, manager.Controller_ID, ctype::VN36A,
                                  QStringLiteral("Counter_Config"), QString(64, QLatin1Char('0')));
        }
    }
    SetWorkingOn(before);
    return 1;
}
