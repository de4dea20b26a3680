/*
 * Reads the control loops' settings from stored images, publishes their summaries and units to the
 * shared context, and writes changed loops back. A loop keeps the stored and the edited form of a
 * point side by side, and the write compares their names to decide which remote points to release
 * or assign. ReadLoopAssignments and ReadLoopIO fill both forms alike. WriteLoopConfiguration then
 * runs a fixed series of steps through Each, which picks loops by their changed flag, their type
 * and the flag of the record concerned. A refused remote point is cleared and reported by message,
 * and the remaining steps still run.
 */
#include "ControlLoops.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "ExtensionLists.h"
#include "LogPoints.h"
#include "MessageBox.h"
#include "PointCodes.h"
#include "PointRecords.h"
#include "PointTexts.h"
#include "ProjectLookups.h"
#include "RemoteIOSlots.h"
#include "RemotePoints.h"
#include "StoreUndo.h"
#include "VN36A.h"

#include <cmath>

namespace vn36a {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;

namespace {

constexpr const char* kScheduleTable = "Schedule_Assignment_Table";
constexpr const char* kLoadTable = "Load_Assignment_File";
constexpr const char* kRuntime = "Flex_ThermSt_Runtime";
// A schedule word is 0 for none, otherwise this value plus the schedule's index: index 2 is stored
// as 17, and 17 reads back as 2. Reading and writing must use the same offset.
constexpr int kFirstScheduleValue = 15;

QString ConfigName(int n)
{
    return models::vn36a::LoopConfiguration(models::Loop::Control, n);
}
// Joins a stem and a number into a field name. Callers pass the one-based loop number for runtime
// fields and the zero-based index for the assignment tables, so the first loop is MinOnTime_1 but
// FTLoop_0.
QString Field(const char* stem, int n)
{
    return CConfigImage::Indexed(QLatin1String(stem), n);
}

// The fields of the ten points, in record order.
const char* const kPointFields[kLoopPoints] = {"ControlSensor", "TODBypSensor", "ResetSensor", "RecoverySensor",
                                               "OccSensor",     "ModStage1",    "Stage2",      "Stage3",
                                               "Stage4",        "AuxControl"};

// The point kinds the remote points are made as: analog and digital inputs, command outputs.
int RemotePointType(int point)
{
    // A point not listed here is an output and is made as a command output, the first output
    // included even when it modulates. Releasing and assigning a point both take the type from
    // here, so the two agree.
    switch (point) {
    case MainSensor:
    case ResetSensor:
    case RecoverySensor:
        return kind::RioAnalogInput;
    case BypassSensor:
    case OccupancySensor:
        return kind::RioDigitalInput;
    default:
        return kind::RioDigitalOutput;
    }
}

// The page's keyword of a point when it is assigned or released.
QString AssignKind(int point, const QString& firstOutputKind)
{
    // The flag passed as false has no effect on sensors; LoopPointDialogKeyword looks at it for
    // Output1 alone.
    if (point < kFirstOutput)
        return LoopPointDialogKeyword(LoopPoint(point), false);
    // The first output's keyword depends on the loop's type and modStage, so the caller works it
    // out once with LoopOutputKeyword and passes it in.
    if (point == Output1)
        return firstOutputKind;
    return QLatin1String(point == AuxiliaryOutput ? keyword::FtloopAux : keyword::FtloopStage);
}

} // namespace

bool IsFlexibleLoop(int type)
{
    // Relies on the flexible types being numbered in one run from PidFast to NonLinearSlow; a type
    // inserted between them would count as flexible.
    return type >= looptype::PidFast && type <= looptype::NonLinearSlow;
}

bool IsThermostatLoop(int type)
{
    return type == looptype::Thermostat || type == looptype::HeatPump;
}

bool IsFastLoop(int type)
{
    return type == looptype::PidFast || type == looptype::NonLinearFast;
}

QString LoopOutputKeyword(int type, int modStage)
{
    // modStage 0 means a modulating first output, but on flexible loops alone. A thermostat or
    // heat pump loop gets the stage keyword whatever its modStage holds.
    return QLatin1String(IsFlexibleLoop(type) && modStage == 0 ? keyword::FtloopMod : keyword::FtloopStage);
}

QString SystemSwitchUsage(int n)
{
    // The name under which the disable input of loop n is assigned, looked up and released. All
    // three take it from here, so a changed spelling would no longer match assignments already in
    // a project.
    return QStringLiteral("FTLOOP_OFF%1").arg(n);
}

QString LoopPointUsage(LoopPoint point, int n)
{
    // Usage names carry the loop number, counted from 1. Outputs other than the auxiliary one add
    // a second number: the point one past kFirstOutput on loop 2 gives FTLOOP_ST_2_2. Lookup,
    // assignment and release of a point must be given the same text.
    switch (point) {
    case MainSensor:
        return QStringLiteral("FTLOOP_MAINSENSOR%1").arg(n);
    case BypassSensor:
        return QStringLiteral("FTLOOP_BYPASS%1").arg(n);
    case ResetSensor:
        return QStringLiteral("FTLOOP_RESETSENSOR%1").arg(n);
    case RecoverySensor:
        return QStringLiteral("FTLOOP_RECSENSOR%1").arg(n);
    case OccupancySensor:
        return QStringLiteral("FTLOOP_OCC%1").arg(n);
    case AuxiliaryOutput:
        return QStringLiteral("FTLOOP_AUX%1").arg(n);
    default:
        return QStringLiteral("FTLOOP_ST_%1_%2").arg(n).arg(int(point) - kFirstOutput + 1);
    }
}

QString LoopPointDialogKeyword(LoopPoint point, bool firstOutputModulating)
{
    // Keywords carry no loop number, unlike the usage names. The auxiliary output falls under the
    // default together with the stages here, whereas AssignKind has a separate keyword for it.
    switch (point) {
    case MainSensor:
        return QLatin1String(keyword::FtloopMain);
    case BypassSensor:
        return QLatin1String(keyword::Bypass);
    case ResetSensor:
        return QLatin1String(keyword::FtloopReset);
    case RecoverySensor:
        return QLatin1String(keyword::FtloopRecovery);
    case OccupancySensor:
        return QLatin1String(keyword::Occupancy);
    default:
        return QLatin1String(point == Output1 && firstOutputModulating ? keyword::FtloopMod : keyword::FtloopDigOut);
    }
}

QString LoopPointKind(LoopPoint point, bool firstOutputModulating)
{
    // Differs from the dialog keyword for the three analog sensors and passes the other points on.
    // ReadLoopIO uses this form when it looks up stored remote points.
    switch (point) {
    case MainSensor:
        return QStringLiteral("FTLOOP_MAINSENSOR");
    case ResetSensor:
        return QStringLiteral("FTLOOP_RESETSENSOR");
    case RecoverySensor:
        return QStringLiteral("FTLOOP_RECSENSOR");
    default:
        return LoopPointDialogKeyword(point, firstOutputModulating);
    }
}

void ReadLoopAssignments(CHmrContext& context, pluginkit::CImageSet& images, ControlLoops& loops)
{
    const CConfigImage& schedules = images.Image(kScheduleTable);
    for (int i = 0; i < vn::kControlLoops; ++i) {
        ControlLoop& loop = loops[std::size_t(i)];
        std::uint16_t value = 0;
        // A word is accepted when it falls on an existing schedule; 0, values below the offset and
        // values past the last schedule become kNoSchedule. If the field cannot be read, the loop
        // keeps the schedule it had.
        if (schedules.Read(Field("FTLoop_", i), value)) {
            const int index = int(value) - kFirstScheduleValue;
            loop.schedule = value != 0 && index >= 0 && index < vn::kSchedules ? std::uint16_t(index) : kNoSchedule;
        }
        const CConfigImage& config = images.Image(ConfigName(i + 1));
        short bits = 0;
        // Type and modStage keep their former values when the field cannot be read.
        if (config.ReadBits(QStringLiteral("Type"), bits))
            loop.type = std::uint16_t(bits);
        if (config.ReadBits(QStringLiteral("ModStage"), bits))
            loop.modStage = std::uint16_t(bits);
        // The thermostat kind follows from the type and is not stored in a field of its own: 0 for
        // a thermostat, 1 for a heat pump. Other types leave it as it was.
        if (loop.type == looptype::Thermostat)
            loop.thermostatKind = 0;
        else if (loop.type == looptype::HeatPump)
            loop.thermostatKind = 1;
        // The switch is read once and copied into the edited and stored forms of both parameter
        // sets. The loop's type can still change between the two families, and whichever set is
        // written later must start with edited equal to stored, or WriteSystemSwitch would release
        // or assign a point nobody touched.
        ReadSystemSwitchPoint(context, images, i + 1, loop.flexParameters.stored);
        loop.flexParameters.edited = loop.flexParameters.stored;
        loop.thermostatParameters.edited = loop.flexParameters.stored;
        loop.thermostatParameters.stored = loop.flexParameters.stored;
    }
}

bool ReadSystemSwitchPoint(CHmrContext& /*context*/, pluginkit::CImageSet& images, int n, SwitchPoint& point)
{
    // Returns false with the point untouched when the code cannot be read. Otherwise the code is
    // taken over, and a remote point also gets its name. A local one has an empty name and remote
    // 0, which is what WriteSystemSwitch expects when it compares names.
    std::uint16_t code = 0;
    if (!images.Image(ConfigName(n)).Read(QStringLiteral("SysOff"), code))
        return false;
    point.code = code;
    QString text;
    CHmrRemotePoints remote;
    if (remote.GetRemotePointText(point.code, SystemSwitchUsage(n), text, QLatin1String(keyword::FtloopSysSwitch))) {
        point.name = text;
        point.remote = 1;
    } else {
        point.name.clear();
        point.remote = 0;
    }
    return true;
}

LoopIOPoints ReadLoopIO(CHmrContext& context, pluginkit::CImageSet& images, int loopIndex, bool firstOutputModulating)
{
    LoopIOPoints points;
    const int n = loopIndex + 1;
    const CConfigImage& config = images.Image(ConfigName(n));
    for (int p = 0; p < kLoopPoints; ++p)
        config.Read(QLatin1String(kPointFields[p]), points.storedCode[std::size_t(p)]);
    config.Read(QStringLiteral("EU_index_control_ai"), points.controlUnit);
    config.Read(QStringLiteral("EU_index_recovery_ai"), points.recoveryUnit);
    config.Read(QStringLiteral("EU_index_reset_ai"), points.resetUnit);
    // Reading has a side effect: the control unit is also published to the shared table. The index
    // counts from 0 and is checked before it is used there.
    if (loopIndex >= 0 && loopIndex < vn::kControlLoops)
        context.m_points.m_byLoopControlUnit[std::size_t(loopIndex)] = points.controlUnit;
    CHmrRemotePoints remote;
    // The codes were read in the pass above because the lookup works from them. Name and remote
    // flag are set for remote points alone; a local point is known by its code and keeps an empty
    // name.
    for (int p = 0; p < kLoopPoints; ++p) {
        const auto point = LoopPoint(p);
        QString text;
        if (remote.GetRemotePointText(points.storedCode[std::size_t(p)], LoopPointUsage(point, n), text,
                                      LoopPointKind(point, firstOutputModulating))) {
            points.storedRemote[std::size_t(p)] = 1;
            points.storedName[std::size_t(p)] = text;
        }
    }
    // The edited copies start equal to the stored ones, so WriteLoopPoints finds no difference in
    // a point that was not edited.
    points.editedName = points.storedName;
    points.editedRemote = points.storedRemote;
    points.editedCode = points.storedCode;
    points.loaded = true;
    return points;
}

void PublishLoopSummary(CHmrContext& context, int loopIndex, const ControlLoop& loop)
{
    if (loopIndex < 0 || loopIndex >= vn::kControlLoops)
        return;
    LoopSummary& summary = context.m_points.m_LoopSummary[std::size_t(loopIndex)];
    summary.loopType = std::uint8_t(loop.type);
    // outputKind holds modStage for a flexible loop and the thermostat kind for the others. An
    // unconfigured loop publishes its type but leaves the former outputKind standing, so a reader
    // has to look at loopType first.
    if (loop.type != looptype::Unconfigured)
        summary.outputKind = std::uint8_t(IsFlexibleLoop(loop.type) ? loop.modStage : loop.thermostatKind);
}

void PublishControlSensorUnit(CHmrContext& context, int loopIndex, const LoopIOPoints& points)
{
    CPointUnitArray& table = context.m_units.m_LoopUnits;
    // Rows are added until loopIndex exists, and before ElementAt hands out a reference, because a
    // later Add could move the rows. A negative index adds nothing and ends at the next test.
    while (table.GetSize() <= loopIndex)
        table.Add(PointUnitTexts{});
    if (loopIndex < 0)
        return;
    PointUnitTexts& entry = table.ElementAt(loopIndex);
    // The edited points are used here, not the stored ones, so the published unit follows the page
    // even before a store.
    const std::uint16_t code = points.editedCode[MainSensor];
    const int number = PointNumber(code);
    // A remote sensor that was just picked can still have kNoPoint as its code, because the code
    // comes from the assignment in WriteLoopPoints. The remote flag is therefore tested as well
    // before the entry is blanked.
    if (code == kNoPoint && !points.editedRemote[MainSensor]) {
        entry = PointUnitTexts{};
    } else if (points.editedRemote[MainSensor]) {
        CEngineeringUnit units;
        // The texts of a remote sensor are built from the control unit's index, not copied from a
        // local table: its type gives the measure, the measure gives the default British and
        // metric units, and the index itself gives the native text. Without the project database
        // both defaults stay kNoUnit.
        const QString measure = units.GetTypeName(units.GetUnitType(points.controlUnit));
        unsigned char british = pointrecords::kNoUnit, metric = pointrecords::kNoUnit;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->GetDefaultUnits(measure, british, metric);
        entry = PointUnitTexts{measure, units.GetUnitName(british), units.GetUnitName(metric),
                               units.GetUnitName(points.controlUnit)};
    } else if (PointKind(code) == kind::AnalogInput && number < context.m_units.m_AIUnits.GetSize()) {
        // Local inputs and logic outputs copy the row at their point number, provided the table
        // reaches that far. A point that no branch accepts leaves the entry as it was.
        entry = context.m_units.m_AIUnits.ElementAt(number);
    } else if (PointKind(code) == kind::LoopOutput) {
        entry = PointUnitTexts{QStringLiteral("Percentage"), QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%")};
    } else if (PointKind(code) == kind::LogicOutput && number < context.m_units.m_LogicUnits.GetSize()) {
        entry = context.m_units.m_LogicUnits.ElementAt(number);
    }
}

void ReleaseRemoteOutput(CHmrContext& context, const QString& text)
{
    // The text has the form "controller:point", cut at the first colon. Without a colon both parts
    // are empty.
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString controller = colon < 0 ? QString() : text.left(colon);
    QString point = colon < 0 ? QString() : text.mid(colon + 1);
    if (const std::optional<ControllerData> module = pluginkit::ControllerNamed(context.m_CurrentController.Network_ID,
                                                                                controller);
        module && module->Controller_Type == ctype::RIO) {
        // A module's output is kept by the command that drives it; a module in no slot has none.
        CHmrRemotePoints remote;
        const int slot = remote.RioSlotOf(*module);
        // The index found counts from 1 and the command array from 0, so index 3 releases
        // nviRemoteCmd[2]. A result below 1 means the output was not found, and nothing is
        // released.
        const int p = slot < 0 ? -1 : remote.FindRioPointIndex(slot, kind::RioDigitalOutput, point);
        if (p < 1)
            return;
        point = QStringLiteral("nviRemoteCmd[%1]").arg(p - 1);
    }
    // The search ends at the first entry of this controller, where one occurrence of the point is
    // taken out. A controller or point that is not listed changes nothing.
    for (AssignedRemoteOutputs& entry : context.m_points.m_AssignedRemoteOutputs)
        if (entry.controller == controller) {
            entry.points.removeOne(point);
            return;
        }
}

void ReleaseLoopPoint(CHmrContext& context, std::uint16_t code, const QString& name)
{
    // Own outputs are marked in m_LocalInputFlags at an offset for each kind: digital output
    // number 2 clears flag 14 + 2 = 16, analog output number 2 clears flag 10. The bound keeps a
    // number past the array from being written. What neither test accepts is released by its name,
    // if it has one.
    const int number = PointNumber(code);
    if (PointKind(code) == kind::DigitalOutput && 14 + number < kLocalInputFlags)
        context.m_LocalInputFlags[std::size_t(14 + number)] = 0;
    else if (PointKind(code) == kind::AnalogOutput && 8 + number < kLocalInputFlags)
        context.m_LocalInputFlags[std::size_t(8 + number)] = 0;
    else if (!name.isEmpty())
        ReleaseRemoteOutput(context, name);
}

void ApplyThermostatDefaults(ControlLoops& loops)
{
    for (ControlLoop& loop : loops) {
        if (!IsThermostatLoop(loop.type)) {
            // Recording the present type in every group means that a loop which later becomes a
            // thermostat or heat pump differs from its snapshots and gets the defaults then.
            loop.snapshots.fill(loop.type);
            continue;
        }
        // Tells whether a group still needs the defaults of the present type, and notes at once
        // that it has them. A second call with the same type therefore leaves the user's edits
        // alone, while a change from thermostat to heat pump fills the groups again.
        const auto due = [&loop](DefaultGroup group) {
            if (loop.snapshots[group] == loop.type)
                return false;
            loop.snapshots[group] = loop.type;
            return true;
        };
        if (due(DlcDefaults)) {
            loop.dlc.bump = kThermostatDlcBump;
            loop.dlc.load = 0;
            // The changed flag makes the write steps pick the record up; they also require the
            // loop itself to be marked changed.
            loop.dlc.changed = true;
        }
        if (due(ParameterDefaults)) {
            ThermostatParameters& p = loop.thermostatParameters;
            p.auxOutput = 0;
            p.minOnTime = 5;
            p.minOffTime = 5;
            p.overridePriority = 0;
            // The cycle counts are kept 2 lower than the stored ones: 4 here is written as 6 by
            // WriteLoopParameters, and 1 for cooling as 3.
            p.heatCycles = 4;
            p.coolCycles = 1;
            p.fanOnOff = 0;
            p.disableInput = 0;
            p.changed = true;
        }
        if (due(SetpointDefaults)) {
            ThermostatSetpoints& s = loop.thermostatSetpoints;
            // The whole record is replaced, reset values included, but loaded must survive: it
            // tells whether those reset values came from a record, and WriteLoopSetpoints writes
            // them on that condition.
            const bool loaded = s.loaded;
            s = ThermostatSetpoints{};
            s.occupiedHeat = 21.0f;
            s.standbyHeat = 19.0f;
            s.unoccupiedHeat = 16.0f;
            s.occupiedCool = 23.0f;
            s.standbyCool = 25.0f;
            s.unoccupiedCool = 28.0f;
            s.bypassTime = 180;
            s.loaded = loaded;
            s.changed = true;
        }
        if (due(RecoveryDefaults)) {
            ThermostatRecovery& r = loop.thermostatRecovery;
            r.heatMaxRamp = 4.44f;
            r.heatMinRamp = 1.67f;
            r.heatMaxRampSensor = 4.44f;
            r.heatMinRampSensor = -17.78f;
            r.heatSetbackRamp = 5.56f;
            r.coolMaxRamp = 3.33f;
            r.coolMinRamp = 1.11f;
            r.coolMaxRampSensor = 21.11f;
            r.coolMinRampSensor = 32.22f;
            r.coolSetbackRamp = 5.56f;
            r.changed = true;
        }
    }
}

namespace {

// The loop's own address entry (n 1-6) of an assignment table: the building manager, object n.
void WriteOwnEntry(CConfigImage& image, const pointrecords::Layout& layout, int n, const CHmrContext& context)
{
    pointrecords::PointRecord record;
    record.subnet = context.m_CurrentController.Subnet_ID;
    // The node takes the low seven bits of the controller's ID.
    record.node = context.m_CurrentController.Controller_ID & 0x7F;
    record.objectId = std::uint16_t(n);
    pointrecords::Write(image, layout, n, record, context.m_byDomainBit);
}

// The disable input of loop n into "SysOff", the remote one released and assigned as it changed.
// False when its assignment was refused (the stored slot then cleared).
bool WriteSystemSwitch(CConfigImage& config, int n, SwitchPoint& edited, SwitchPoint& stored)
{
    CHmrRemotePoints remote;
    const QString usage = SystemSwitchUsage(n);
    const QString kindText = QLatin1String(keyword::FtloopSysSwitch);
    bool ok = true;
    // Clearing the name of a local input makes it differ from a stored remote name, so the test
    // below also releases the old point when the user goes from a remote input to a local one.
    if (!edited.remote)
        edited.name.clear();
    // The old point is released before the new one is assigned, since both are kept under the same
    // usage name.
    if (stored.remote && !stored.name.isEmpty() && stored.name != edited.name)
        remote.UnassignRemotePoint(stored.code, stored.name, usage, kind::RioDigitalInput, kindText);
    if (!edited.remote) {
        stored = SwitchPoint{};
    } else {
        if (edited.name != stored.name) {
            // The assignment takes the old code in and gives back the code to store. The edited
            // name differs from the stored one here, or no assignment is made at all.
            std::uint16_t code = stored.code;
            if (remote.AssignRemotePoint(edited.name, usage, code, kind::RioDigitalInput, kindText)) {
                edited.code = code;
                stored = SwitchPoint{code, edited.name, 1};
            } else {
                // After a refusal the edited side keeps its name while the stored side is empty.
                // The two still differ, so the next write tries the assignment again; until then
                // SysOff holds 0.
                stored = SwitchPoint{};
                edited.code = 0;
                ok = false;
            }
        } else {
            // The same remote point as before: its existing code is kept, and no assignment is
            // made.
            edited.code = stored.code;
        }
    }
    config.SetWord(QStringLiteral("SysOff"), edited.code);
    return ok;
}

// The ten points of one loop into its configuration; false when a remote point was refused.
bool WriteLoopPoints(CHmrContext& context, CConfigImage& config, int i, ControlLoop& loop)
{
    const int n = i + 1;
    LoopIOPoints& io = loop.io;
    // The first output is assigned under a keyword that depends on the loop's type and modStage,
    // so both must be settled before this runs.
    const QString firstKind = LoopOutputKeyword(loop.type, loop.modStage);
    CHmrRemotePoints remote;
    bool ok = true;
    for (int p = 0; p < kLoopPoints; ++p) {
        const auto s = std::size_t(p);
        const QString usage = LoopPointUsage(LoopPoint(p), n);
        const QString kindText = AssignKind(p, firstKind);
        const int type = RemotePointType(p);
        // A stored remote point is given up when its name no longer matches the edited one. This
        // comes before the assignment below, which uses the same usage name.
        if (io.storedRemote[s] && !io.storedName[s].isEmpty() && io.storedName[s] != io.editedName[s]) {
            const QString controller = SplitPointText(io.storedName[s]).first;
            const std::optional<ControllerData> owner =
                pluginkit::ControllerNamed(context.m_CurrentController.Network_ID, controller);
            int listed = 0;
            // An output on a controller other than a RIO module is looked for in the remote point
            // list. If it is listed, its entry is deleted directly by this controller's address
            // and the usage name; otherwise the general release is used.
            if (p >= kFirstOutput && !(owner && owner->Controller_Type == ctype::RIO))
                FindRemotePointEntry(context, io.storedName[s], listed);
            if (listed && m_pDLLProjDbsPtr) {
                const ControllerData& hmr = context.m_CurrentController;
                m_pDLLProjDbsPtr->DeleteEntryFromHMRRemPoints(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, usage);
            } else {
                remote.UnassignRemotePoint(io.storedCode[s], io.storedName[s], usage, type, kindText);
            }
        }
        // Three cases follow. A local point takes the edited code over as stored, an unchanged
        // remote point keeps its stored code, and a new remote point has to be assigned to get
        // one.
        if (!io.editedRemote[s]) {
            io.storedCode[s] = io.editedCode[s];
            io.storedRemote[s] = 0;
            io.storedName[s].clear();
        } else if (io.editedName[s] == io.storedName[s]) {
            io.editedCode[s] = io.storedCode[s];
        } else {
            std::uint16_t code = io.storedCode[s];
            if (remote.AssignRemotePoint(io.editedName[s], usage, code, type, kindText)) {
                io.editedCode[s] = code;
                io.storedCode[s] = code;
                io.storedName[s] = io.editedName[s];
                io.storedRemote[s] = 1;
            } else {
                // A refused point is stored as no point, with the stored side emptied, and the
                // loop goes on with the remaining points. The edited name and remote flag stay, so
                // a later write tries again.
                io.editedCode[s] = 0;
                io.storedCode[s] = 0;
                io.storedRemote[s] = 0;
                io.storedName[s].clear();
                ok = false;
            }
        }
        // Written in all three cases, so a refused point leaves 0 in the configuration instead of
        // the code of the point just released.
        config.SetWord(QLatin1String(kPointFields[p]), io.editedCode[s]);
        // The shared output tables follow what was stored, with the first output at position 0. A
        // remote output without a code, as after a refusal, is left out, and the tables keep their
        // former entry for it.
        if (p >= kFirstOutput && !(io.editedRemote[s] && io.editedCode[s] == 0)) {
            const auto out = std::size_t(p - kFirstOutput);
            context.m_points.m_wLoopOutput[std::size_t(i)][out] = io.editedCode[s];
            context.m_points.m_byLoopOutputRemote[std::size_t(i)][out] = io.editedRemote[s];
        }
    }
    // Records the keyword the first output was assigned under, as it stands after this write.
    loop.outputKeyword = firstKind;
    config.SetByte(QStringLiteral("EU_index_control_ai"), io.controlUnit);
    config.SetByte(QStringLiteral("EU_index_recovery_ai"), io.recoveryUnit);
    config.SetByte(QStringLiteral("EU_index_reset_ai"), io.resetUnit);
    return ok;
}

void Refused(const QString& message, const std::function<void()>& pageInvalid)
{
    // The callback is optional, and calling an empty std::function would throw. It runs before the
    // message is shown.
    if (pageInvalid)
        pageInvalid();
    platform::MessageBox(message);
}

} // namespace

namespace {

// The parameter is there so that it fits the same place as IsFlexibleLoop and IsThermostatLoop in
// Each.
bool AnyType(int)
{
    return true;
}
bool AnyLoop(int type)
{
    // Counts on HeatPump being the highest type number; a larger value is treated like an
    // unconfigured loop.
    return type != looptype::Unconfigured && type <= looptype::HeatPump;
}

// The step for each loop it writes: a changed loop of the step's types whose record the step needs is
// marked changed (or that needs none). The step gets the loop, its index and its number.
template <class Types, class Needs, class Step> void Each(ControlLoops& loops, Types types, Needs needs, Step step)
{
    for (int i = 0; i < vn::kControlLoops; ++i) {
        ControlLoop& loop = loops[std::size_t(i)];
        // All three conditions must hold. A record marked changed in a loop that is not itself
        // marked changed is passed over.
        if (loop.changed && types(int(loop.type)) && needs(loop))
            step(loop, i, i + 1);
    }
}

// The steps of WriteLoopConfiguration, in its order.

void WriteLoopParameters(pluginkit::CImageSet& images, CConfigImage& runtime, ControlLoops& loops,
                         const std::function<void()>& pageInvalid)
{
    const auto flexParameters = [](const ControlLoop& l) { return l.flexParameters.changed; };
    const auto thermostatParameters = [](const ControlLoop& l) { return l.thermostatParameters.changed; };
    bool flexOk = true, thermostatOk = true;
    // Runtime fields such as AuxDO_ and MinOnTime_ are shared by both families. A loop has one
    // type, so either this pass or the thermostat pass writes them for a given loop, not both.
    Each(loops, IsFlexibleLoop, flexParameters, [&](ControlLoop& loop, int, int n) {
        const FlexLoopParameters& p = loop.flexParameters;
        runtime.SetBits(Field("AuxDO_", n), p.auxOutput);
        runtime.SetFloat(Field("FlexThrng_", n), p.throttlingRange);
        runtime.SetFloat(Field("FlexIGain_", n), p.integralGain);
        runtime.SetFloat(Field("FlexDGain_", n), p.derivativeGain);
        runtime.SetByte(Field("MinOnTime_", n), p.minOnTime);
        runtime.SetByte(Field("MinOffTime_", n), p.minOffTime);
        runtime.SetBits(Field("OverridePrio_", n), p.overridePriority);
        runtime.SetBits(Field("DirRevDisableDi_", n), p.disableInput);
    });
    Each(loops, IsFlexibleLoop, flexParameters, [&](ControlLoop& loop, int, int n) {
        FlexLoopParameters& p = loop.flexParameters;
        CConfigImage& config = images.Image(ConfigName(n));
        config.SetBits(QStringLiteral("DirectReverse"), p.directReverse);
        config.SetBits(QStringLiteral("ZeroFifty"), p.zeroFifty);
        // The write stands before the && so that it runs for each loop, even after an earlier one
        // was refused. Turned round, the first refusal would skip the disable inputs of the loops
        // after it.
        flexOk = WriteSystemSwitch(config, n, p.edited, p.stored) && flexOk;
    });
    Each(loops, IsThermostatLoop, thermostatParameters, [&](ControlLoop& loop, int, int n) {
        const ThermostatParameters& p = loop.thermostatParameters;
        runtime.SetBits(Field("AuxDO_", n), p.auxOutput);
        runtime.SetByte(Field("MinOnTime_", n), p.minOnTime);
        runtime.SetByte(Field("MinOffTime_", n), p.minOffTime);
        runtime.SetBits(Field("OverridePrio_", n), p.overridePriority);
        runtime.SetBits(Field("DirRevDisableDi_", n), p.disableInput);
    });
    Each(loops, IsThermostatLoop, thermostatParameters, [&](ControlLoop& loop, int, int n) {
        ThermostatParameters& p = loop.thermostatParameters;
        CConfigImage& config = images.Image(ConfigName(n));
        config.SetBits(QStringLiteral("rValve"), p.reversingValve);
        // The stored cycle counts lie 2 above the values held in memory: 4 heating cycles are
        // stored as 6, and 1 cooling cycle as 3.
        config.SetBits(QStringLiteral("CyclesHeat"), short(p.heatCycles + 2));
        config.SetBits(QStringLiteral("CyclesCool"), short(p.coolCycles + 2));
        config.SetBits(QStringLiteral("FanOnOff"), p.fanOnOff);
        thermostatOk = WriteSystemSwitch(config, n, p.edited, p.stored) && thermostatOk;
    });
    // Tested after the passes, so several refused loops of one family give a single message. Both
    // families together can give two.
    if (!flexOk)
        Refused(kParametersNotWritten, pageInvalid);
    if (!thermostatOk)
        Refused(kParametersNotWritten, pageInvalid);
}

void ReleaseUnconfiguredSwitches(CHmrContext& context, pluginkit::CImageSet& images, ControlLoops& loops)
{
    // Each is not used here: unconfigured loops are gone through whether or not they are marked
    // changed.
    for (int i = 0; i < vn::kControlLoops; ++i) {
        ControlLoop& loop = loops[std::size_t(i)];
        SwitchPoint stored;
        // The disable input is read from the image again, not taken from memory, so what is
        // released is what the configuration holds. A local input, or a field that cannot be read,
        // needs no release.
        if (loop.type != looptype::Unconfigured || !ReadSystemSwitchPoint(context, images, i + 1, stored) ||
            !stored.remote)
            continue;
        CHmrRemotePoints().UnassignRemotePoint(stored.code, stored.name, SystemSwitchUsage(i + 1), kind::RioDigitalInput,
                                               QLatin1String(keyword::FtloopSysSwitch));
        // Both parameter sets are emptied so that a loop configured again later does not take the
        // released point for one it still owns.
        loop.flexParameters.edited = loop.flexParameters.stored = SwitchPoint{};
        loop.thermostatParameters.edited = loop.thermostatParameters.stored = SwitchPoint{};
    }
}

void WriteLoopRecovery(CConfigImage& runtime, ControlLoops& loops)
{
    // Flexible and thermostat loops keep their recovery values under different field names, and a
    // loop writes the set of its present type; the fields of the other family are left as they
    // were.
    Each(loops, IsFlexibleLoop, [](const ControlLoop& l) { return l.flexRecovery.changed; },
         [&](ControlLoop& loop, int, int n) {
             const FlexLoopRecovery& r = loop.flexRecovery;
             runtime.SetFloat(Field("FlexRecMaxRamp_", n), r.maxRamp);
             runtime.SetFloat(Field("FlexRecMinRamp_", n), r.minRamp);
             runtime.SetFloat(Field("FlexRecMaxSensor_", n), r.maxRampSensor);
             runtime.SetFloat(Field("FlexRecMinSensor_", n), r.minRampSensor);
             runtime.SetFloat(Field("FlexSetBckRamp_", n), r.setbackRamp);
         });
    Each(loops, IsThermostatLoop, [](const ControlLoop& l) { return l.thermostatRecovery.changed; },
         [&](ControlLoop& loop, int, int n) {
             const ThermostatRecovery& r = loop.thermostatRecovery;
             const std::pair<const char*, float> fields[] = {
                 {"ThermHeatMaxRamp_", r.heatMaxRamp},       {"ThermHeatMinRamp_", r.heatMinRamp},
                 {"ThermHeatMaxSensor_", r.heatMaxRampSensor}, {"ThermHeatMinSensor_", r.heatMinRampSensor},
                 {"ThermHeatSetBckRamp_", r.heatSetbackRamp}, {"ThermCoolMaxRamp_", r.coolMaxRamp},
                 {"ThermCoolMinRamp_", r.coolMinRamp},       {"ThermCoolMaxSensor_", r.coolMaxRampSensor},
                 {"ThermCoolMinSensor_", r.coolMinRampSensor}, {"ThermCoolSetBckRamp_", r.coolSetbackRamp}};
             for (const auto& [stem, value] : fields)
                 runtime.SetFloat(Field(stem, n), value);
         });
}

void WriteLoopSetpoints(pluginkit::CImageSet& images, CConfigImage& runtime, ControlLoops& loops)
{
    Each(loops, IsFlexibleLoop, [](const ControlLoop& l) { return l.flexSetpoints.changed; },
         [&](ControlLoop& loop, int i, int n) {
             const FlexLoopSetpoints& s = loop.flexSetpoints;
             runtime.SetFloat(Field("FlexMaxResetSensor_", n), s.maxResetSensor);
             runtime.SetFloat(Field("FlexZeroResetSensor_", n), s.zeroResetSensor);
             runtime.SetFloat(Field("FlexResetMaxAmount_", n), s.maxResetAmount);
             // The fraction of the bypass time is dropped: 90.7 is stored as 90.
             runtime.SetWord(Field("BypassTime_", n), std::uint16_t(std::trunc(s.bypassTime)));
             runtime.SetBits(Field("OnOffUnOcc_", n), short(s.offWhenUnoccupied));
             // The set point variables count from 0 and the runtime fields from 1: the first loop
             // writes nciFlexSetPt_0 but FlexMaxResetSensor_1.
             CConfigImage& nv = images.Image(QStringLiteral("nciFlexSetPt_%1").arg(i));
             nv.SetFloat(QStringLiteral("FlexSetPtUnOcc"), s.unoccupied);
             nv.SetFloat(QStringLiteral("FlexSetPtStby"), s.standby);
             nv.SetFloat(QStringLiteral("FlexSetPtOcc"), s.occupied);
         });
    // To the nearest hundredth: a value typed in degrees F comes back a hair below its hundredth.
    const auto hundredths = [](float celsius) { return std::int16_t(std::lround(double(celsius) * 100.0)); };
    // Set points go out as signed hundredths of a degree: 21.0 becomes 2100. A float of 23.89
    // times 100 comes to about 2388.99994, which rounds to 2389 where a plain cast would give
    // 2388. The 16-bit word reaches up to 327.67 degrees.
    Each(loops, IsThermostatLoop, [](const ControlLoop& l) { return l.thermostatSetpoints.changed; },
         [&](ControlLoop& loop, int i, int) {
             const ThermostatSetpoints& s = loop.thermostatSetpoints;
             CConfigImage& nv = images.Image(QStringLiteral("nciTempSetPts_%1").arg(i));
             const std::pair<const char*, float> fields[] = {
                 {"OccHeatStPt", s.occupiedHeat}, {"StbyHeatStPt", s.standbyHeat}, {"UnOccHeatStPt", s.unoccupiedHeat},
                 {"OccCoolStPt", s.occupiedCool}, {"StbyCoolStPt", s.standbyCool}, {"UnOccCoolStPt", s.unoccupiedCool}};
             for (const auto& [field, celsius] : fields)
                 nv.SetSignedWord(QLatin1String(field), hundredths(celsius));
         });
    // The reset values and the bypass time go out on a stricter condition than the set points
    // above: without a loaded record they would overwrite stored values with the defaults of an
    // unread structure.
    Each(loops, IsThermostatLoop,
         [](const ControlLoop& l) { return l.thermostatSetpoints.changed && l.thermostatSetpoints.loaded; },
         [&](ControlLoop& loop, int, int n) {
             ThermostatSetpoints& s = loop.thermostatSetpoints;
             const std::pair<const char*, float> fields[] = {
                 {"ThermHeatMaxResetSensor_", s.heatMaxResetSensor}, {"ThermHeatZeroResetSensor_", s.heatZeroResetSensor},
                 {"ThermHeatResetMaxAmount_", s.heatMaxResetAmount}, {"ThermCoolMaxResetSensor_", s.coolMaxResetSensor},
                 {"ThermCoolZeroResetSensor_", s.coolZeroResetSensor}, {"ThermCoolResetMaxAmount_", s.coolMaxResetAmount}};
             for (const auto& [stem, value] : fields)
                 runtime.SetFloat(Field(stem, n), value);
             runtime.SetWord(Field("BypassTime_", n), std::uint16_t(s.bypassTime));
             // Written once; a refused store writes them again.
             pluginkit::RestoreIfRefused(s.loaded);
             s.loaded = false;
         });
}

} // namespace

int WriteLoopConfiguration(CHmrContext& context, pluginkit::CImageSet& images, ControlLoops& loops,
                           const std::function<void()>& pageInvalid)
{
    // For the steps that write a changed loop whatever records were edited: schedule, type and
    // points.
    const auto always = [](const ControlLoop&) { return true; };

    // 1. Schedules; 2. types.
    CConfigImage& schedules = images.Image(kScheduleTable);
    // AnyType lets unconfigured loops through as well: a loop that was just turned off must have
    // its schedule, type and points rewritten too. The address entry is written along even when no
    // schedule is chosen.
    Each(loops, AnyType, always, [&](ControlLoop& loop, int i, int n) {
        schedules.SetWord(Field("FTLoop_", i),
                          loop.schedule >= kNoSchedule ? 0 : std::uint16_t(loop.schedule + kFirstScheduleValue));
        WriteOwnEntry(schedules, pointrecords::kVN36AScheduleAssignment, n, context);
    });
    Each(loops, AnyType, always, [&](ControlLoop& loop, int, int n) {
        CConfigImage& config = images.Image(ConfigName(n));
        config.SetBits(QStringLiteral("Type"), short(loop.type));
        // A thermostat stores modStage 1 whatever its field in memory holds; the other types store
        // their own value.
        config.SetBits(QStringLiteral("ModStage"), loop.type == looptype::Thermostat ? 1 : short(loop.modStage));
    });

    // 3, 4. Parameters, with the disable inputs; 5. a refused remote point told once a step.
    CConfigImage& runtime = images.Image(kRuntime);
    // The runtime image is held by reference while further images are fetched from the set, so
    // references handed out by the set have to stay valid until the end of the save.
    WriteLoopParameters(images, runtime, loops, pageInvalid);

    // 6. The disable inputs of unconfigured loops given back.
    ReleaseUnconfiguredSwitches(context, images, loops);

    // 7. Recovery.
    WriteLoopRecovery(runtime, loops);

    // 8. Demand limit: the bump, then the load of the loop's own entry.
    const auto dlc = [](const ControlLoop& l) { return l.dlc.changed; };
    // The bump goes into the runtime record and the load into the assignment table, but one
    // changed flag covers both. Unconfigured loops are left out by AnyLoop.
    Each(loops, AnyLoop, dlc, [&](ControlLoop& loop, int, int n) { runtime.SetFloat(Field("DlcBump_", n), loop.dlc.bump); });
    CConfigImage& loads = images.Image(kLoadTable);
    Each(loops, AnyLoop, dlc, [&](ControlLoop& loop, int i, int n) {
        loads.SetByte(Field("FTLoop_", i), loop.dlc.load);
        WriteOwnEntry(loads, pointrecords::kVN36ALoadAssignment, n, context);
    });

    // 9. Flexible set points; 10. thermostat set points (the reset values only of a record read).
    WriteLoopSetpoints(images, runtime, loops);

    // 11. The points; 12. the unit record.
    bool pointsOk = true;
    Each(loops, AnyType, always, [&](ControlLoop& loop, int i, int n) {
        // As with the disable inputs, the call stands before the && so that a refusal in one loop
        // does not keep the next loops from being written.
        pointsOk = WriteLoopPoints(context, images.Image(ConfigName(n)), i, loop) && pointsOk;
    });
    if (!pointsOk)
        Refused(kPointsNotWritten, pageInvalid);
    // Comes last and covers all loops, changed or not. A refused point does not alter the result
    // of 1; the caller learns of it through pageInvalid and the message.
    WriteLoopUnitRecords(context);
    return 1;
}

bool WriteLoopUnitRecords(CHmrContext& context)
{
    CEngineeringUnit units;
    extlists::ExtensionList list(context.m_CurrentController, vn::record::ControlLoopUnits, vn::kControlLoops);
    const CPointUnitArray& table = context.m_units.m_LoopUnits;
    for (int i = 0; i < vn::kControlLoops; ++i) {
        PointUnitTexts texts;
        // The table may hold fewer rows than there are loops, since PublishControlSensorUnit grows
        // it on demand. A loop beyond its end is stored with empty texts, so the record still gets
        // one item for each loop.
        if (i < table.GetSize())
            texts = table.ElementAt(i);
        const int british = units.GetUnitIndex(texts.british);
        const int metric = units.GetUnitIndex(texts.metric);
        unsigned char defaultBritish = pointrecords::kNoUnit, defaultMetric = pointrecords::kNoUnit;
        // The measure is derived from the British unit's type, and the measure kept in the table
        // serves when that gives no name. It has to be settled before the defaults are asked for,
        // because they depend on it.
        QString measure = units.GetTypeName(units.GetUnitType(texts.british));
        if (measure.isEmpty())
            measure = texts.measure;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->GetDefaultUnits(measure, defaultBritish, defaultMetric);
        // A unit equal to the default of its measure is stored as -1, another one by its index:
        // with a British index of 5 and a default of 5 the item holds -1, with a default of 6 it
        // holds 5. The native unit is stored by its index in both cases.
        const extlists::UnitItem item{extlists::RecordSafeText(context.m_names.m_strFlexLoopName[std::size_t(i)]),
                                      measure, british == defaultBritish ? -1 : british,
                                      metric == defaultMetric ? -1 : metric, units.GetUnitIndex(texts.native)};
        list.SetItem(i, item.Text());
    }
    return list.Store();
}

} // namespace vn36a
