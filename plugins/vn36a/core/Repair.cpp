/*
 * Walks the networks of the open project and repairs its building managers one at a time, each in
 * a transaction of its own. The general-poll units are read first because the demand-limit step
 * needs them; then the shared tables are rebuilt, and trends, alarms, demand limits, run times and
 * loops follow. Each step reads a stored image, changes it in memory and stores it, and a step
 * whose image is not stored counts as done. The steps share the context, which must have been
 * begun on the controller, and two small converters do the unit arithmetic for them.
 */
#include "Repair.h"

#include "AlarmApplication.h"
#include "AttributeBuilders.h"
#include "CCorvexDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "ControlLoops.h"
#include "ControllerModels.h"
#include "EntryNames.h"
#include "LogPoints.h"
#include "PageUtilities.h"
#include "Paths.h"
#include "PluginRules.h"
#include "PointTables.h"
#include "ProjectRecords.h"
#include "RemotePoints.h"
#include "RunTimesSetup.h"
#include "TraceLog.h"
#include "TrendTable.h"
#include "VN36A.h"

#include <array>

namespace vn36a {

namespace {

using pluginkit::CConfigImage;

constexpr int kAnalogAttribute = 11;
constexpr int kAnalogDataType = 3;
constexpr int kAnalogLength = 4;
constexpr int kPercentUnit = 98;
constexpr int kOnOffUnit = 251;
constexpr int kStartStopAttribute = 7;
// Distances from the old NV indexes to the current ones: 248 - 14 = 234 and 254 + 11 = 265.
constexpr int kFlexManualShift = -14;
constexpr int kStartStopManualShift = 11;
constexpr int kLoads = 34;

QString Numbered(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// Loop k (1-6) modulates: a flexible type with a modulating output.
bool ModulatingLoop(CHmrContext& context, int k)
{
    const CConfigImage config = context.FV(models::vn36a::LoopConfiguration(models::Loop::Control, k));
    const int type = config.Bits(QStringLiteral("Type"));
    // A thermostat or heat pump loop does not count as modulating, whatever its ModStage bit says.
    return type != looptype::Thermostat && type != looptype::HeatPump && config.Bits(QStringLiteral("ModStage")) == 0;
}

// True when the record's subnet and node are those of the context's controller. The old index
// ranges mean manual values on this controller only, so a record that points elsewhere must not be
// shifted.
bool IsOwn(const CHmrContext& context, const pointrecords::PointRecord& record)
{
    return record.subnet == std::uint8_t(context.m_CurrentController.Subnet_ID)
           && record.node == std::uint8_t(context.m_CurrentController.Controller_ID);
}

// A float field converted in place; false when the image refuses it.
bool ConvertField(CConfigImage& image, const QString& field, int from, int to, bool asDifference)
{
    // A field the image lacks counts as success, so callers can run one list of names over
    // differing images. Equal units skip the write and leave the stored float exactly as it was.
    if (from == to || !image.HasField(field))
        return true;
    return image.SetFloat(field, float(ConvertUnits(image.Float(field), from, to, asDifference)));
}

// Picks the loops whose setpoints and runtime parameters follow the sensor units and so are
// converted with them.
bool IsFlexibleNonThermostat(int type)
{
    return type != looptype::Unconfigured && type != looptype::Thermostat && type != looptype::HeatPump;
}

// The units of one loop's three sensors. A loop that is skipped keeps "no unit" in both its stored
// and its derived set, so the two compare equal and nothing of it is converted.
struct SensorUnits {
    std::uint8_t control = pointrecords::kNoUnit, recovery = pointrecords::kNoUnit, reset = pointrecords::kNoUnit;
};

void Trace(const QString& traceFile, const QString& text)
{
    // The trace stays in the log folder: a name with a folder in it writes nothing.
    if (!traceFile.isEmpty() && platform::isPlainFileName(traceFile))
        platform::appendTraceLine(platform::traceFilePath(traceFile), text, platform::LineEnd::CrLf);
}

} // namespace

// Moves the record in place. For example, index 250 with bit offset 2 in digital form becomes
// index 236, attribute 14, byte offset 6, bit offset 0. The new index lies outside the old
// flexible range, but a second call is still not meant: the old form cannot be told from the new
// one by anything but the index.
bool MigratePointReference(pointrecords::PointRecord& record, MigrationForm form)
{
    const int old = record.nvIndex;
    if (InFlexManualRange(old)) {
        record.nvIndex = std::uint16_t(old + kFlexManualShift);
        if (form == MigrationForm::Analog) {
            record.attributeId = kAnalogAttribute;
            record.byteOffset = 0;
            record.dataType = kAnalogDataType;
            record.length = kAnalogLength;
            record.unit = kPercentUnit;
        } else {
            record.attributeId = std::uint16_t(record.bitOffset + 12);
            record.byteOffset = std::uint8_t(record.bitOffset + 4);
            record.unit = kOnOffUnit;
            // Cleared last, because the attribute and the byte offset above are both worked out
            // from the old bit offset.
            record.bitOffset = 0;
        }
        return true;
    }
    // Start/stop manual values have no analog form, so that request falls through and the record
    // stays as it is.
    if (InStartStopManualRange(old) && form == MigrationForm::Digital) {
        record.nvIndex = std::uint16_t(old + kStartStopManualShift);
        record.attributeId = kStartStopAttribute;
        record.byteOffset = 0;
        record.unit = kOnOffUnit;
        record.bitOffset = 0;
        return true;
    }
    return false;
}

// Code 0x0508 has kind 8 in its low byte and gives 5; 0x0507 is another kind and gives -1, which
// callers must test before using the result as an array index.
int GetGeneralPollIndex(std::uint16_t code)
{
    return (code & 0xFF) == kind::GeneralPoll ? code >> 8 : -1;
}

double ConvertUnits(double value, int from, int to, bool asDifference)
{
    if (from == to || from == pointrecords::kNoUnit || to == pointrecords::kNoUnit)
        return value;
    CEngineeringUnit units;
    double factor = 1, offset = 0;
    // With factor 1.8 and offset 32, a reading of 20 becomes 68, while a difference of 10 must
    // become 18. The flag passed here chooses between the two. A refused conversion hands the
    // value back unchanged, so the caller gets no sign of it.
    if (!units.GetLinearConversion(from, to, asDifference ? 0 : 1, factor, offset))
        return value;
    return value * factor + offset;
}

// Looks up the native unit of the unit's group and leaves the arithmetic to ConvertUnits. Where no
// native unit is found the value comes back as it was.
double ToNativeUnit(double value, int unit, bool asDifference)
{
    if (unit == pointrecords::kNoUnit)
        return value;
    CEngineeringUnit units;
    QString name;
    int native = unit;
    if (!units.GetDefaultNativeUnit(unit, name, native))
        return value;
    return ConvertUnits(value, unit, native, asDifference);
}

bool ReadGeneralPollUnits(CHmrContext& context, GeneralPollUnits& units)
{
    const pointrecords::Layout& layout = pointrecords::kVN36AGeneralPoll;
    const CConfigImage poll = context.FV(QLatin1String(layout.fileVariable));
    if (!poll.IsStored())
        return false;
    // The fields count from 1 and the array from 0. A false return can leave the array partly
    // filled, so it must not be used then.
    for (int g = 0; g < kGeneralPollEntries; ++g)
        if (!poll.Read(Numbered(layout.fields.unit, g + 1), units[std::size_t(g)]))
            return false;
    return true;
}

// Reads everything into the context before the first write, so no table is read back after this
// step has begun to change the project.
bool RebuildSharedTables(CHmrContext& context)
{
    ReadObjectNameTable(context);
    ReadAnalogInputConfig(context);
    ReadAnalogOutputConfig(context);
    ReadDigitalInputConfig(context);
    ReadDigitalOutputConfig(context);
    ReadLogicFunctionKinds(context);
    ReadAnalogInputNames(context);
    ReadAnalogOutputNames(context);
    ReadDigitalInputNames(context);
    ReadDigitalOutputNames(context);
    ReadLogicFunctionNames(context);
    ReadControlLoopSummary(context);
    context.ReadLocalInputs();
    BuildAssignedRemoteOutputs(context);
    ReadStartStopOutputs(context);
    ReadRuntimeLogTargets(context);
    ReadRemoteIONames(context);

    bool ok = WriteObjectNameTable(context) != 0;
    // The call stands before "&& ok" so that a failed write does not keep the later ones from
    // running; the failure still decides the result.
    ok = WriteAnalogInputAttributes(context) != 0 && ok;
    ok = WriteAnalogOutputAttributes(context) != 0 && ok;
    ok = WriteDigitalInputAttributes(context) != 0 && ok;
    ok = WriteDigitalOutputAttributes(context) != 0 && ok;
    ok = WriteLogicFunctionAttributes(context) != 0 && ok;
    ok = context.WriteLocalInputs() && ok;
    ok = WriteConfigurationNVs(context) != 0 && ok;
    ok = WriteRemoteIOAttributes(context) != 0 && ok;
    return ok;
}

bool RepairTrends(CHmrContext& context)
{
    CConfigImage image = context.FV(QStringLiteral("Trend_Config"));
    if (!image.IsStored())
        return true;
    CTrendTable trends(context);
    trends.ReadTrendConfig(image);
    // The loop below branches on the remote flag, so the points are marked before it starts.
    trends.MarkRemotePoints();
    for (int i = 0; i < models::vn36a::kTrends; ++i) {
        TrendEntry& trend = trends[i];
        // The delta is an amount of change, not a reading, so it is converted without the offset.
        // This happens before the migration below, which replaces the point's unit.
        trend.delta = float(ToNativeUnit(trend.delta, trend.point.unit, true));
        if (trend.remote) {
            trends.ResolveRemotePointName(i);
            continue;
        }
        const int old = trend.point.nvIndex;
        if (InFlexManualRange(old)) {
            // Subtracting 247 turns index 248-253 into loop 1-6. The analog form needs both a
            // modulating loop and bit offset 0; any other reference into this range is a digital
            // one.
            const bool analog = ModulatingLoop(context, old - 247) && trend.point.bitOffset == 0;
            MigratePointReference(trend.point, analog ? MigrationForm::Analog : MigrationForm::Digital);
        } else if (InStartStopManualRange(old)) {
            MigratePointReference(trend.point, MigrationForm::Digital);
        }
    }
    return trends.WriteTrendConfig(image) && image.Store();
}

bool RepairAlarms(CHmrContext& context)
{
    pluginkit::CProjectImages images(context.m_CurrentController);
    if (!images.Image(kAlarmApplication).IsStored())
        return true;
    CAlarmApplication alarms(context);
    alarms.ReadAlarmFields(images);
    for (PointAlarm& alarm : alarms.m_analog) {
        const int unit = alarm.point.unit;
        // Limits are readings, so the offset counts. Remote alarms are converted too, and it must
        // be done while the unit is still the point's old one, since the migration sets it to
        // percent.
        for (float* limit : {&alarm.high, &alarm.highWarning, &alarm.lowWarning, &alarm.low})
            *limit = float(ToNativeUnit(*limit, unit, false));
        if (!alarm.remote && IsOwn(context, alarm.point) && InFlexManualRange(alarm.point.nvIndex)) {
            // The analog form keeps the alarm's bit offset.
            const std::uint8_t bit = alarm.point.bitOffset;
            MigratePointReference(alarm.point, MigrationForm::Analog);
            alarm.point.bitOffset = bit;
        }
    }
    for (PointAlarm& alarm : alarms.m_digital)
        if (!alarm.remote && IsOwn(context, alarm.point))
            MigratePointReference(alarm.point, MigrationForm::Digital);
    // Both lists were changed above, so both are marked as opened before the fields are written.
    alarms.m_bAnalogOpened = alarms.m_bDigitalOpened = true;
    alarms.WriteAlarmFields(images);
    QString error;
    return images.Store(&error);
}

bool RepairDlcOverrides(CHmrContext& context, const GeneralPollUnits& units)
{
    CConfigImage config = context.FV(QStringLiteral("Demand_Limit_Control_Config"));
    if (!config.IsStored())
        return true;
    CHmrRemotePoints remote;
    bool ok = true;
    for (int n = 1; n <= kLoads; ++n) {
        // A local copy: the lookup below may set it to 0, and that is not written back to the
        // configuration.
        std::uint16_t code = config.Word(Numbered("IoType_In_Fetched_", n));
        QString text;
        if (!remote.GetRemotePointText(code, Numbered("DLC_OVERRIDE_", n), text, QLatin1String(keyword::DlcOverride)))
            continue;
        const int g = GetGeneralPollIndex(code);
        // An override that comes by a binding or a command output has no entry in the poll units,
        // so its limits are left as they are.
        if (g < 0 || g >= kGeneralPollEntries)
            continue;
        const int unit = units[std::size_t(g)];
        for (const char* stem : {"Hi_Disable_", "Lo_Disable_"}) {
            const QString field = Numbered(stem, n);
            ok = config.SetFloat(field, float(ToNativeUnit(config.Float(field), unit, false))) && ok;
        }
    }
    return ok && config.Store();
}

bool RepairRuntimes(CHmrContext& context)
{
    CConfigImage image = context.FV(QLatin1String(kRuntimeSetupFV));
    if (!image.IsStored())
        return true;
    RuntimeEntries entries = ReadRuntimeSetup(context, image);
    for (RuntimeEntry& entry : entries) {
        // An entry with subnet 0 and node 0 names no controller and is treated as this
        // controller's own.
        const bool unset = entry.point.subnet == 0 && entry.point.node == 0;
        // An entry on another controller is resolved again when it is written.
        if (!entry.remote && (IsOwn(context, entry.point) || unset))
            MigratePointReference(entry.point, MigrationForm::Digital);
    }
    return WriteRuntimeSetup(context, image, entries) && image.Store();
}

// Works in two passes over one set of images. The first derives each loop's sensor units again and
// converts the setpoints; the second converts the runtime parameters from the stored units to the
// derived ones. Both unit sets are kept per loop because the first pass overwrites the stored
// units in the configuration.
bool RepairLoops(CHmrContext& context)
{
    static const char* const kSensorKeywords[] = {keyword::FtloopMain, keyword::FtloopRecovery, keyword::FtloopReset};
    static const LoopPoint kSensors[] = {MainSensor, RecoverySensor, ResetSensor};
    std::array<int, models::vn36a::kControlLoops> types{};
    std::array<SensorUnits, models::vn36a::kControlLoops> stored{}, derived{};
    pluginkit::CProjectImages images(context.m_CurrentController);
    bool ok = true;
    for (int n = 0; n < models::vn36a::kControlLoops; ++n) {
        CConfigImage& config = images.Image(models::vn36a::LoopConfiguration(models::Loop::Control, n + 1));
        if (!config.IsStored())
            continue;
        const int type = config.Bits(QStringLiteral("Type"));
        const bool modulating = config.Bits(QStringLiteral("ModStage")) == 0;
        types[std::size_t(n)] = type;
        const LoopIOPoints points = ReadLoopIO(context, images, n, modulating);
        stored[std::size_t(n)] = {points.controlUnit, points.recoveryUnit, points.resetUnit};
        SensorUnits units = stored[std::size_t(n)];
        std::uint8_t* targets[] = {&units.control, &units.recovery, &units.reset};
        // The keywords, the sensor positions and the targets are matched by s, so the three arrays
        // must keep the same order: main, recovery, reset.
        for (int s = 0; s < 3; ++s) {
            const auto p = std::size_t(kSensors[s]);
            std::uint8_t unit = 0;
            // Only a remote sensor's unit is looked up again. A local sensor, or a failed lookup,
            // keeps the stored unit.
            if (points.storedRemote[p]
                && GetPointEngineeringUnit(context, points.storedName[p], 3, QLatin1String(kSensorKeywords[s]), unit))
                *targets[s] = unit;
        }
        derived[std::size_t(n)] = units;
        ok = config.SetByte(QStringLiteral("EU_index_control_ai"), units.control) && ok;
        ok = config.SetByte(QStringLiteral("EU_index_recovery_ai"), units.recovery) && ok;
        ok = config.SetByte(QStringLiteral("EU_index_reset_ai"), units.reset) && ok;
        if (IsFlexibleNonThermostat(type) && units.control != stored[std::size_t(n)].control) {
            // The setpoint NVs are numbered from 0, while the loop configurations and the runtime
            // fields are numbered from 1. Setpoints are readings of the control sensor, so they
            // take its unit with the offset.
            CConfigImage& setpoints = images.Image(QStringLiteral("nciFlexSetPt_%1").arg(n));
            for (const char* field : {"FlexSetPtOcc", "FlexSetPtStby", "FlexSetPtUnOcc"})
                ok = ConvertField(setpoints, QLatin1String(field), stored[std::size_t(n)].control, units.control,
                                  false)
                     && ok;
        }
    }

    CConfigImage& runtime = images.Image(kLoopRuntime);
    if (runtime.IsStored()) {
        for (int n = 1; n <= models::vn36a::kControlLoops; ++n) {
            const QString bump = Numbered("DlcBump_", n);
            // Turns a percentage into a fraction, 25 into 0.25, for every loop whatever its type.
            // Running it twice would scale the value twice.
            ok = runtime.SetFloat(bump, float(runtime.Float(bump) * 0.01)) && ok;
            ok = runtime.SetBits(Numbered("DirRevDisableDi_", n), 0) && ok;
            const int type = types[std::size_t(n - 1)];
            if (!IsFlexibleNonThermostat(type))
                continue;
            const SensorUnits& was = stored[std::size_t(n - 1)];
            const SensorUnits& now = derived[std::size_t(n - 1)];
            const auto convert = [&](const char* stem, int from, int to, bool asDifference) {
                ok = ConvertField(runtime, Numbered(stem, n), from, to, asDifference) && ok;
            };
            // Amounts, ramps and the throttling range are differences on the control sensor's
            // scale, so the offset is left out.
            for (const char* stem : {"FlexResetMaxAmount_", "FlexRecMaxRamp_", "FlexRecMinRamp_", "FlexSetBckRamp_",
                                     "FlexThrng_"})
                convert(stem, was.control, now.control, true);
            // The gain is converted for the two non-linear types alone; other flexible loops keep
            // theirs.
            if (type == looptype::NonLinearFast || type == looptype::NonLinearSlow)
                convert("FlexDGain_", was.control, now.control, true);
            // These are sensor readings at which reset begins or ends, so they are converted with
            // the offset and in the reset sensor's unit, not the control sensor's.
            for (const char* stem : {"FlexMaxResetSensor_", "FlexZeroResetSensor_"})
                convert(stem, was.reset, now.reset, false);
            for (const char* stem : {"FlexRecMaxSensor_", "FlexRecMinSensor_"})
                convert(stem, was.recovery, now.recovery, false);
        }
    }
    QString error;
    // One refused field keeps all the images from being stored, so units and values cannot end up
    // half converted.
    return ok && images.Store(&error);
}

// Sets the direction bit of each start/stop loop to 0.
bool ResetStartStopDirection(CHmrContext& context)
{
    CConfigImage runtime = context.FV(QStringLiteral("Start_Stop_Runtime"));
    if (!runtime.IsStored())
        return true;
    bool ok = true;
    for (int n = 1; n <= models::vn36a::kStartStopLoops; ++n)
        ok = runtime.SetBits(Numbered("Direct_Reverse_", n), 0) && ok;
    return ok && runtime.Store();
}

bool RepairVN36AController(CHmrContext& context, QString* failure)
{
    const auto failed = [&](const char* step) {
        if (failure)
            *failure = QLatin1String(step);
        return false;
    };
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return failed("no project is open");
    ProjectData project;
    // When the project record cannot be read the context keeps the times it has, and the repair
    // goes on.
    if (db->Get_project(project)) {
        context.m_nRefreshTime = project.Refresh_Time;
        context.m_nFailureDetectTime = project.Failure_Detect_Time;
    }
    GeneralPollUnits units{};
    if (!ReadGeneralPollUnits(context, units))
        return failed("General_Poll_Config cannot be read");
    // Opened after the poll units are read, since that step changes nothing. Each failed step
    // below returns before Commit, which drops what the earlier steps stored.
    CTransaction transaction(*db);
    if (!RebuildSharedTables(context))
        return failed("the shared tables were not stored");
    if (!RepairTrends(context))
        return failed("Trend_Config was not stored");
    if (!RepairAlarms(context))
        return failed("Alarm_Application was not stored");
    if (!RepairDlcOverrides(context, units))
        return failed("Demand_Limit_Control_Config was not stored");
    if (!RepairRuntimes(context))
        return failed("Runtime_History_Log_Setup was not stored");
    if (!RepairLoops(context))
        return failed("the control loops were not stored");
    if (!ResetStartStopDirection(context))
        return failed("Start_Stop_Runtime was not stored");
    if (!transaction.Commit())
        return failed("the project refused the changes");
    return true;
}

// Returns 0 without a project. Otherwise a failure sets the result to 0 for good but does not stop
// the walk, so the other controllers are still repaired.
int RepairRestoredProject(CHmrContext& context, const QString& traceFile)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return 0;
    int result = 1;
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& network : networks) {
        const int networkId = db->Get_NetworkID_From_Project_Database(network);
        QStringList names;
        // The database answers 0 for a network without building managers: nothing to repair there.
        if (!db->GetListOfControllersOfType(networkId, ctype::VN36A, names) || names.isEmpty())
            continue;
        for (const QString& name : names) {
            ControllerData record;
            if (!db->GetControllerDetailsFromName(networkId, name, record)) {
                Trace(traceFile, QStringLiteral("VN36A '%1' of network '%2' was not repaired: its record cannot be read")
                                     .arg(name, network));
                result = 0;
                continue;
            }
            // Begin moves the context to this controller, so it comes before the trace name and
            // the address flag are set and before any step reads through the context.
            context.Begin(record);
            context.m_strRepairTrace = traceFile;
            context.m_byDomainBit = pluginkit::DeriveNodeAddressFlag(*db, networkId);
            QString failure;
            if (!RepairVN36AController(context, &failure)) {
                Trace(traceFile,
                      QStringLiteral("VN36A '%1' of network '%2' was not repaired: %3").arg(name, network, failure));
                result = 0;
            }
        }
    }
    return result;
}

} // namespace vn36a
