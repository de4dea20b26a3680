// The M5170 wireless receiver's sensor bindings: each of its fourteen sensors reaches the controller
// its configuration names through three outputs of the receiver. Older backups lose the bindings that
// contradict the configuration; every backup is reported on for configured outputs left unbound.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

namespace {

constexpr int kSensors = 14;
// The first major version whose backups are only reported on.
constexpr int kReportOnlyVersion = 4;
// The receiver's output to a building manager's sensor-node input.
constexpr int kReceiverNodeOutput = 59;
constexpr int kVN36ASensorNodeInput = 13;
constexpr int kToolBinding = 0;
// The marker the VN36A plug-in writes on the bindings it makes.
constexpr int kVN36APluginBinding = -106;

const QString kSensorConfiguration = QStringLiteral("NciRFNode");

// A sensor's three outputs, in the order they are checked: name format with k = s - 1, index 3k + offset.
struct SensorOutput {
    const char* name;
    int offset;
};
constexpr SensorOutput kSensorOutputs[] = {
    {"nvoSpaceTemp%1", 4},
    {"nvoSetPoint%1", 5},
    {"nvoOccManCmd%1", 3},
};

QString OutputName(const SensorOutput& output, int sensor)
{
    return QString::fromLatin1(output.name).arg(sensor - 1);
}

int OutputIndex(const SensorOutput& output, int sensor)
{
    return output.offset + 3 * (sensor - 1);
}

const char* const kCheckingLine = "Checking configuration of '%s' in network %s:";
const char* const kMissingBindingLine = "Although '%s' is configured to use Sensor No. %d from '%s', no "
                                        "valid binding exists between %s of %s and "
                                        "%s.Please re-check and save the RF configuration.";
const char* const kDeleteFailedLine = "Failed in deleting duplicate bindings associated with %s.";
const char* const kUnreadableConfigurationLine = "    The sensor configuration (NciRFNode) of '%s' cannot be "
                                                 "read. Its bindings are left as they are; please "
                                                 "re-check and save the RF configuration.";

using ConfiguredIds = std::array<int, kSensors>;

// What the configuration names for each sensor: the controller's id, 0 for none, and its subnet.
struct SensorConfiguration {
    ConfiguredIds ids{};
    std::array<int, kSensors> subnets{};
};

// The controller of each sensor, 0 for none; an id with no controller on its subnet is none too. A
// sensor's subnet is the one its entry names (the configuration screen stores the controller's own),
// the receiver's where the entry holds none. Nothing when the configuration cannot be read or
// decoded: an unread configuration must never pass for fourteen unassigned sensors.
std::optional<SensorConfiguration> ReadConfiguration(CCorvexProjectDatabase& db, const ControllerData& receiver)
{
    ControllerFileVariable configuration(db, receiver, kSensorConfiguration);
    if (!configuration.Loaded())
        return std::nullopt;
    SensorConfiguration sensors;
    for (int sensor = 1; sensor <= kSensors; ++sensor) {
        std::uint8_t id = 0;
        std::uint8_t subnet = 0;
        if (!configuration.GetByte(QStringLiteral("Node%1").arg(sensor), id))
            return std::nullopt;
        if (!configuration.GetByte(QStringLiteral("Subnet%1").arg(sensor), subnet) || subnet == 0)
            subnet = receiver.Subnet_ID;
        QString name;
        const bool known = id != 0 && db.GetControllerNameFromID(receiver.Network_ID, subnet, id, name);
        sensors.ids[size_t(sensor - 1)] = known ? id : 0;
        sensors.subnets[size_t(sensor - 1)] = subnet;
    }
    return sensors;
}

// Each sensor output keeps only its bindings to the configured controller (the user's aside); a
// VN36A's sensor-node binding from the receiver goes when no configured controller feeds that input
// itself through the VN36A plug-in.
bool DeleteContradictingBindings(CProject& project, CCorvexProjectDatabase& db, const ControllerData& receiver,
                                 const ConfiguredIds& ids, const QString& logFileName)
{
    for (int sensor = 1; sensor <= kSensors; ++sensor)
        for (const SensorOutput& output : kSensorOutputs)
            if (!project.DeleteDuplicateSensorBindings(receiver, OutputName(output, sensor),
                                                       OutputIndex(output, sensor), ids[size_t(sensor - 1)],
                                                       logFileName))
                return false;
    QStringList vn36aNames;
    db.GetListOfControllersOfType(receiver.Network_ID, ctype::VN36A, vn36aNames);
    for (const QString& vn36aName : vn36aNames) {
        ControllerData vn36a;
        if (!db.GetControllerDetailsFromName(receiver.Network_ID, vn36aName, vn36a))
            continue;
        CNVBindDetails pattern = repair::BindingsFrom(receiver, kReceiverNodeOutput);
        pattern.Input_Controller_ID = vn36a.Controller_ID;
        pattern.Input_Subnet_ID = vn36a.Subnet_ID;
        pattern.Input_NV_Index = kVN36ASensorNodeInput;
        pattern.Explicit_Binding = kToolBinding;
        const std::vector<CNVBindDetails> rows = repair::FindBindings(db, pattern, true);
        // Only the first such binding is judged.
        if (!rows.empty() && !project.HasSensorNodeBinding(receiver, vn36a, ids)
            && !repair::DeleteBinding(db, rows.front()))
            return false;
    }
    return true;
}

// A line for each output of a configured sensor that has no binding, of any origin, to its controller.
void ReportMissingBindings(CCorvexProjectDatabase& db, const ControllerData& receiver,
                           const SensorConfiguration& sensors, const QString& logFileName)
{
    for (int sensor = 1; sensor <= kSensors; ++sensor) {
        const int configured = sensors.ids[size_t(sensor - 1)];
        const int subnet = sensors.subnets[size_t(sensor - 1)];
        if (configured == 0)
            continue;
        for (const SensorOutput& output : kSensorOutputs) {
            CNVBindDetails pattern = repair::BindingsFrom(receiver, OutputIndex(output, sensor));
            pattern.Input_Controller_ID = configured;
            pattern.Input_Subnet_ID = subnet;
            if (!repair::FindBindings(db, pattern, false).empty())
                continue;
            QString configuredName;
            db.GetControllerNameFromID(receiver.Network_ID, static_cast<unsigned char>(subnet),
                                       static_cast<unsigned char>(configured), configuredName);
            repair::LogLine(logFileName, kMissingBindingLine, configuredName, sensor, receiver.Controller_Name,
                            OutputName(output, sensor), receiver.Controller_Name, configuredName);
        }
    }
}

} // namespace

int CProject::CheckWirelessSensorBindings(int majorVersion, const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(
               db, ctype::M5170,
               [&](const QString& networkName, int networkId, const QString& receiverName) {
                   ControllerData receiver;
                   if (!db.GetControllerDetailsFromName(networkId, receiverName, receiver)
                       || receiver.Controller_Type != ctype::M5170)
                       return true;
                   repair::LogEmptyLine(logFileName);
                   repair::LogLine(logFileName, kCheckingLine, receiverName, networkName);
                   const std::optional<SensorConfiguration> sensors = ReadConfiguration(db, receiver);
                   if (!sensors) {
                       repair::LogLine(logFileName, kUnreadableConfigurationLine, receiverName);
                       repair::LogEmptyLine(logFileName);
                       return true;
                   }
                   if (majorVersion < kReportOnlyVersion
                       && !DeleteContradictingBindings(*this, db, receiver, sensors->ids, logFileName))
                       return false;
                   ReportMissingBindings(db, receiver, *sensors, logFileName);
                   repair::LogEmptyLine(logFileName);
                   return true;
               })
        ? 1
        : 0;
}

int CProject::DeleteDuplicateSensorBindings(ControllerData receiver, const QString& outputName, int outputIndex,
                                            int configuredId, const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CNVBindDetails pattern = repair::BindingsFrom(receiver, outputIndex);
    pattern.Explicit_Binding = kToolBinding;
    for (const CNVBindDetails& row : repair::FindBindings(db, pattern, true)) {
        // The configured controller is known by its id alone, whatever its subnet.
        if (row.Input_Controller_ID == configuredId)
            continue;
        if (!repair::DeleteBinding(db, row)) {
            repair::LogLine(logFileName, kDeleteFailedLine, outputName);
            return 0;
        }
    }
    return 1;
}

int CProject::HasSensorNodeBinding(ControllerData receiver, ControllerData vn36a,
                                   const std::array<int, 14>& configuredIds)
{
    if (!m_pProjectDatabase)
        return 0;
    // The sensors in order up to the first that is not assigned.
    QVariantList binds{receiver.Network_ID,      int(receiver.Subnet_ID), int(vn36a.Subnet_ID),
                       int(vn36a.Controller_ID), kVN36ASensorNodeInput,   kVN36APluginBinding};
    QStringList placeholders;
    for (int id : configuredIds) {
        if (id == 0)
            break;
        binds << id;
        placeholders << QStringLiteral("?");
    }
    if (placeholders.isEmpty())
        return 0;
    try {
        QSqlQuery query = m_pProjectDatabase->Query(
            QStringLiteral(
                "SELECT \"ID\" FROM \"Controller_Binding\" WHERE \"Network_ID\" = ? AND \"Output_Subnet_ID\" "
                "= ? "
                "AND \"Input_Subnet_ID\" = ? AND \"Input_Controller_ID\" = ? AND \"Input_NV_Index\" = ? AND "
                "\"Explicit_Binding\" = ? AND \"Output_Controller_ID\" IN (%1)")
                .arg(placeholders.join(QStringLiteral(", "))),
            binds);
        return query.next() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
}
