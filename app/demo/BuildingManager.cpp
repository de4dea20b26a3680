// The demo's building manager as a small building has it, set as its configuration sheet sets it:
// each page's values given to the plug-in's core and stored by the same calls its pages' OK makes.
#include "DemoProject.h"

#include "AlarmApplication.h"
#include "AlarmMapping.h"
#include "AnalogInputSetup.h"
#include "AnalogOutputSetup.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "CommonConfiguration.h"
#include "ControlLoops.h"
#include "DateCodes.h"
#include "DigitalOutputSetup.h"
#include "EntryNames.h"
#include "ExceptionTable.h"
#include "GuardedExport.h"
#include "LocalPoints.h"
#include "LogPoints.h"
#include "LoopSettings.h"
#include "PluginRules.h"
#include "PointCodes.h"
#include "PointTexts.h"
#include "RunTimesSetup.h"
#include "ScheduleImages.h"
#include "StartStopLoops.h"
#include "TrendTable.h"
#include "TrendTimes.h"

namespace demo {

namespace {

using namespace vn36a;

// The state codes of a schedule event.
constexpr int kOccupied = 0;
constexpr int kUnoccupied = 1;

struct Event {
    int hour, minute, state;
};
// The day rows of a schedule image: Sunday to Saturday, then the three special days.
constexpr int kSpecialDay1 = 7;

// One schedule image with the events of each day row set (at most six a day).
QString ScheduleImage(const std::array<std::vector<Event>, 10>& days)
{
    QByteArray image = QByteArray::fromHex(DefaultScheduleImage().toLatin1());
    for (std::size_t row = 0; row < days.size(); ++row)
        for (std::size_t e = 0; e < days[row].size() && e < 6; ++e) {
            const int at = 5 + int(row) * 18 + int(e) * 3;
            image[at] = char(days[row][e].hour);
            image[at + 1] = char(days[row][e].minute);
            image[at + 2] = char(days[row][e].state);
        }
    return QString::fromLatin1(image.toHex());
}

// The weekdays (Monday to Friday) occupied from..to, the weekend and the holidays unoccupied.
std::array<std::vector<Event>, 10> WorkingWeek(Event from, Event to)
{
    std::array<std::vector<Event>, 10> days;
    for (int day = 1; day <= 5; ++day)
        days[std::size_t(day)] = {from, to};
    for (int day : {0, 6, kSpecialDay1, kSpecialDay1 + 1, kSpecialDay1 + 2})
        days[std::size_t(day)] = {{0, 0, kUnoccupied}};
    return days;
}

class BuildingManager {
public:
    explicit BuildingManager(CHmrContext& context) : m_c(context), m_images(context.m_CurrentController) {}

    QString Configure()
    {
        m_c.m_byDomainBit = pluginkit::DeriveNodeAddressFlag(m_c.m_CurrentController.Network_ID);
        AlarmNameSnapshot snapshot;
        ReadCommonConfiguration(m_c, snapshot);
        for (const auto& step : {&BuildingManager::Points, &BuildingManager::Schedules, &BuildingManager::Exceptions,
                                 &BuildingManager::ControlLoop, &BuildingManager::StartStopLoops,
                                 &BuildingManager::Alarms, &BuildingManager::Trends,
                                 &BuildingManager::RunTimes})
            if (const QString failed = (this->*step)(); !failed.isEmpty())
                return failed;
        QString error;
        // As the sheet's store: the pages' images, then the shared tables in their transaction.
        if (!m_images.Store({}, {[this] { return SaveCommonConfiguration(m_c) == 1; }}, &error))
            return QStringLiteral("its configuration: ") + error;
        return {};
    }

private:
    // The code a text names in a list of its own points; 0 when it names none.
    std::uint16_t Code(int listType, const QString& text) const { return LocalPointCode(m_c, listType, text); }
    std::uint8_t OwnSubnet() const { return std::uint8_t(m_c.m_CurrentController.Subnet_ID); }
    std::uint8_t OwnNode() const { return std::uint8_t(m_c.m_CurrentController.Controller_ID); }
    // The record of an own point as the log point lists offer it; nothing when they do not.
    std::optional<LogPointRecord> LogPoint(int listType, const QString& text) const
    {
        if (!LogPointList(m_c, listType).contains(text))
            return std::nullopt;
        LogPointRecord record;
        FillLogPointRecord(m_c, text, OwnSubnet(), OwnNode(), record);
        return record;
    }

    // Analog Inputs, Analog Outputs and Digital Outputs: the two air temperatures on 20K NTC sensors,
    // the supply air valve and the supply fan.
    QString Points()
    {
        PointTables& p = m_c.m_points;
        ai::AnalogInputSetup inputs;
        pluginkit::CConfigImage& inputImage = m_images.Image("Analog_Input_Config");
        ai::ReadInputConfig(m_c, inputImage, inputs);
        const QString kind = QStringLiteral("20KNTC"), sensor = QStringLiteral("Temp_20KNTC");
        const std::optional<ai::SensorRanges> ranges = ai::CatalogueSensorRanges(kind, sensor);
        const QString unit = ai::UnitLabels(kind, sensor, kNotAssigned, false).output;
        const QString measure = ai::MeasureOfUnit(unit);
        if (!ranges || measure == kNotAssigned)
            return QStringLiteral("its analog inputs' sensor");
        for (const auto& [i, name] : {std::pair{0, kSupplyAirTemp}, std::pair{1, kReturnAirTemp}}) {
            const auto at = std::size_t(i);
            p.m_strAIKind[at] = kind;
            p.m_nAISpeed[at] = ai::SpeedSlow;
            p.m_strAIName[at] = QLatin1String(name);
            inputs.role[at] = ai::NoRole;
            inputs.sensor[at] = sensor;
            inputs.inputLow[at] = ranges->inputLow;
            inputs.inputHigh[at] = ranges->inputHigh;
            inputs.outputLow[at] = ranges->outputLow;
            inputs.outputHigh[at] = ranges->outputHigh;
            PointUnitTexts& texts = m_c.m_units.m_AIUnits.ElementAt(i);
            texts = {measure, ai::DefaultUnitName(measure, false), ai::DefaultUnitName(measure, true),
                     ai::DefaultNativeUnit(measure)};
        }
        if (!ai::WriteInputConfig(m_c, inputImage, inputs))
            return QStringLiteral("its analog inputs");
        ai::SetUnitCodes(m_c);
        if (!ai::StoreUnitCodes(m_c))
            return QStringLiteral("its analog inputs' units");
        ai::WriteSensorNames(m_c, inputs.sensor);

        p.m_strAOKind[0] = QStringLiteral("Modulated");
        p.m_strAOName[0] = QLatin1String(kSupplyAirValve);
        ao::AnalogOutputSetup outputs;
        pluginkit::CConfigImage& outputImage = m_images.Image("Analog_Output_Config");
        ao::ReadOutputConfig(outputImage, outputs);
        if (!ao::WriteOutputConfig(m_c, outputImage, outputs))
            return QStringLiteral("its analog outputs");

        dout::DigitalOutputSetup digital;
        pluginkit::CConfigImage& digitalImage = m_images.Image("Digital_Output_Config");
        dout::ReadOutputConfig(digitalImage, digital);
        for (const auto& [i, name] : {std::pair{0, kSupplyFanRelay}, std::pair{1, kExhaustFanRelay}}) {
            p.m_strDOKind[std::size_t(i)] = QStringLiteral("Digital");
            p.m_strDOName[std::size_t(i)] = QLatin1String(name);
            digital.state[std::size_t(i)] = dout::kEnergizedOn;
        }
        dout::CopyFloatSpeeds(p.m_strDOKind, digital);
        if (!dout::WriteOutputConfig(m_c, digitalImage, digital))
            return QStringLiteral("its digital outputs");
        return {};
    }

    // Schedules: the office hours and the plant's longer hours, each weekday.
    QString Schedules()
    {
        m_c.m_names.m_strSchedName[0] = QLatin1String(kOfficeHours);
        m_c.m_names.m_strSchedName[1] = QLatin1String(kPlantHours);
        ScheduleImages images = ReadScheduleImages(m_images.Image("Time_Of_Day_Schedule").Hex());
        images[0] = ScheduleImage(WorkingWeek({7, 0, kOccupied}, {18, 0, kUnoccupied}));
        images[1] = ScheduleImage(WorkingWeek({6, 0, kOccupied}, {19, 30, kUnoccupied}));
        m_images.Image("Time_Of_Day_Schedule").SetHex(JoinScheduleImages(images));
        return {};
    }

    // Exceptions: New Year's Day a holiday of both schedules every year, the year-end shutdown an
    // exception of the office hours; both run their special day.
    QString Exceptions()
    {
        pluginkit::CConfigImage& image = m_images.Image(kExceptionsFV);
        ExceptionEntries entries = ReadExceptions(image);
        const int year = datecodes::YearCode(2026);
        entries[0] = {.startDay = 1, .startMonth = 1, .startYear = datecodes::kEveryYear, .endDay = 1, .endMonth = 1,
                      .endYear = datecodes::kEveryYear, .schedules = 0x03, .dayRow = kSpecialDay1};
        entries[1] = {.startDay = 24, .startMonth = 12, .startYear = std::uint8_t(year), .endDay = 31, .endMonth = 12,
                      .endYear = std::uint8_t(year), .schedules = 0x01, .dayRow = kSpecialDay1};
        m_c.m_names.m_strExceptionName[0] = QLatin1String(kNewYear);
        m_c.m_names.m_strExceptionName[1] = QLatin1String(kYearEndShutdown);
        if (!WriteExceptions(image, entries))
            return QStringLiteral("its exceptions");
        return {};
    }

    // Control loop 1: a slow PID loop on the office hours holding the supply air temperature with the
    // supply air valve, its set points in degrees C as the sensor gives them.
    QString ControlLoop()
    {
        ControlLoops loops;
        ReadLoopAssignments(m_c, m_images, loops);
        for (int i = 0; i < int(loops.size()); ++i) {
            vn36a::ControlLoop& loop = loops[std::size_t(i)];
            loop.outputKeyword = LoopOutputKeyword(loop.type, loop.modStage);
            loop.snapshots.fill(loop.type);
            loop.readType = loop.type;
            loop.io = ReadLoopIO(m_c, m_images, i, IsFlexibleLoop(loop.type) && loop.modStage == 0);
        }
        vn36a::ControlLoop& loop = loops[0];
        m_c.m_names.m_strFlexLoopName[0] = QLatin1String(kSupplyAirLoop);
        loop.type = looptype::PidSlow;
        loop.modStage = 0;
        loop.schedule = 0;
        loop.outputKeyword = LoopOutputKeyword(loop.type, loop.modStage);
        loop.changed = true;

        FlexLoopParameters& parameters = loop.flexParameters;
        ReadFlexParameters(m_c, m_images, 0, parameters);
        parameters.throttlingRange = 5.5f;
        parameters.integralGain = 0.05f;
        parameters.derivativeGain = 0;
        parameters.minOnTime = 5;
        parameters.minOffTime = 5;
        parameters.loaded = parameters.changed = true;
        FlexLoopSetpoints& setpoints = loop.flexSetpoints;
        ReadFlexSetpoints(m_images, 0, setpoints);
        ReadFlexResetParameters(m_images, 0, setpoints);
        setpoints.occupied = 13.0f;
        setpoints.standby = 14.5f;
        setpoints.unoccupied = 16.0f;
        setpoints.bypassTime = 180.0f;
        setpoints.loaded = setpoints.changed = true;
        ReadFlexRecovery(m_images, 0, loop.flexRecovery);
        loop.flexRecovery.loaded = loop.flexRecovery.changed = true;
        ReadDlcSettings(m_images, 0, loop.dlc);
        loop.dlc.loaded = loop.dlc.changed = true;

        // The I/O dialog: the sensor from the analog sources, the valve from the modulating outputs.
        LoopIOPoints& io = loop.io;
        const std::uint16_t sensor = Code(list::AnalogSources, QLatin1String(kSupplyAirTemp));
        const std::uint16_t valve = Code(list::ModulatingOutputs, QLatin1String(kSupplyAirValve));
        if (!sensor || !valve)
            return QStringLiteral("its control loop's input and output");
        MoveInUseFlags(m_c, list::ModulatingOutputs, kUnconfiguredPoint, QLatin1String(kSupplyAirValve));
        io.editedCode[MainSensor] = sensor;
        io.editedCode[Output1] = valve;
        io.controlUnit = std::uint8_t(LocalPointUnit(m_c, list::AnalogSources, QLatin1String(kSupplyAirTemp)));
        io.changed = true;
        m_c.m_points.m_byLoopControlUnit[0] = io.controlUnit;
        m_c.m_points.m_wLoopOutput[0][0] = valve;
        PublishLoopSummary(m_c, 0, loop);
        PublishControlSensorUnit(m_c, 0, io);

        ApplyThermostatDefaults(loops);
        bool refused = false;
        WriteLoopConfiguration(m_c, m_images, loops, [&refused] { refused = true; });
        if (refused)
            return QStringLiteral("its control loop");
        return {};
    }

    // Start/Stop Loops: the supply fan on the office hours, the exhaust fan on the plant's, each
    // starting its relay.
    QString StartStopLoops()
    {
        ssloop::StartStopLoops loops;
        ssloop::ReadStartStopLoops(m_c, m_images, loops);
        const struct {
            const char* name;
            const char* relay;
            int schedule;
        } fans[] = {{kSupplyFan, kSupplyFanRelay, 0}, {kExhaustFan, kExhaustFanRelay, 1}};
        for (int j = 0; j < 2; ++j) {
            ssloop::StartStopLoop& loop = loops[std::size_t(j)];
            ssloop::LoadRemotePoints(loop, j + 1);
            const std::uint16_t relay = Code(list::OnOffOutputs, QLatin1String(fans[j].relay));
            if (!relay)
                return QStringLiteral("its start/stop loop's output");
            MoveInUseFlags(m_c, list::OnOffOutputs, kUnconfiguredPoint, QLatin1String(fans[j].relay));
            loop.output.code = relay;
            loop.output.remote = 0;
            loop.schedule = fans[j].schedule;
            loop.minOnTime = 5;
            loop.minOffTime = 5;
            loop.bypassTime = 120;
            m_c.m_points.m_wSSLoopOutput[std::size_t(j)] = relay;
            m_c.m_names.m_strSSLoopName[std::size_t(j)] = QLatin1String(fans[j].name);
        }
        if (!ssloop::StoreRemotePoints(m_c, loops).isEmpty())
            return QStringLiteral("its start/stop loops");
        ssloop::WriteStartStopLoops(m_c, m_images, loops);
        return {};
    }

    // Alarms: the supply air temperature's limits to the log and the local alarm, and the fan coil of
    // the first floor reporting its alarms here.
    QString Alarms()
    {
        CAlarmApplication alarms(m_c);
        alarms.ReadAlarmFields(m_images);
        const std::optional<LogPointRecord> point = LogPoint(loglist::AnalogAlarm, QLatin1String(kSupplyAirTemp));
        if (!point)
            return QStringLiteral("its analog alarm's point");
        PointAlarm& alarm = alarms.m_analog[0];
        alarm = {.high = 30, .highWarning = 25, .lowWarning = 8, .low = 5, .preDelay = 60, .postDelay = 60,
                 .routing = 3, .priority = 2, .point = *point, .remote = false, .remoteText = {}};
        if (AnalogLimitError(alarm.high, alarm.highWarning, alarm.lowWarning, alarm.low))
            return QStringLiteral("its analog alarm's limits");
        alarms.m_bAnalogOpened = true;
        m_c.m_names.m_strAnalogAlarmName[0] = QLatin1String(kSupplyAirAlarm);
        alarms.WriteAlarmFields(m_images);

        CAlarmMapping mapping(m_c);
        pluginkit::CConfigImage& application = m_images.Image(kAlarmApplication);
        mapping.Load(application);
        QStringList messages;
        if (!mapping.Add(QLatin1String(kMappedController), 3, 3, 0) || !mapping.Apply(application, messages) ||
            !messages.isEmpty())
            return QStringLiteral("its alarm mapping");
        return {};
    }

    // Trends: the supply air every five minutes from the day before the demo's clock, running on with
    // its last 36 samples; the return air whenever it moves half a degree.
    QString Trends()
    {
        CTrendTable trends(m_c);
        pluginkit::CConfigImage& image = m_images.Image(kTrendConfigFV);
        trends.ReadTrendConfig(image);
        trends.MarkRemotePoints();
        trends.InitLocalPointTexts();
        const auto own = [&](int i, const char* text) {
            const std::optional<LogPointRecord> point =
                LogPoint(loglist::Trend, QLatin1String(text));
            if (!point)
                return false;
            TrendEntry& e = trends[i];
            e.point = *point;
            e.headerSubnet = point->subnet;
            e.headerNode = point->node;
            e.localText = QLatin1String(text);
            e.remote = false;
            return true;
        };
        if (!own(0, kSupplyAirTemp) || !own(1, kReturnAirTemp))
            return QStringLiteral("its trends' points");
        TrendEntry& supply = trends[0];
        supply.type = trendtype::Periodic;
        supply.sampleRate = 30;
        supply.start = TrendTimeOf(2026, 12, 16, 8, 0).value_or(0);
        supply.stop = 0;
        supply.maxSamples = 36;
        supply.continuous = true;
        TrendEntry& ret = trends[1];
        ret.type = trendtype::Delta;
        ret.delta = 0.5f;
        ret.maxSamples = 200;
        ret.start = supply.start;
        ret.stop = 0;
        ret.continuous = true;
        m_c.m_names.m_strTrendName[0] = QLatin1String(kSupplyAirTrend);
        m_c.m_names.m_strTrendName[1] = QLatin1String(kReturnAirTrend);
        for (int i : {0, 1})
            if (!trends.CheckMemoryBudget(trends.ComputeTrendMemory(i), i))
                return QStringLiteral("its trends' memory");
        if (!trends.WriteTrendConfig(image))
            return QStringLiteral("its trends");
        return {};
    }

    // Run Times: the running hours of the two fans, by their start/stop loops' outputs.
    QString RunTimes()
    {
        pluginkit::CConfigImage& image = m_images.Image(kRuntimeSetupFV);
        RuntimeEntries entries = ReadRuntimeSetup(m_c, image);
        int n = 0;
        for (const std::uint16_t output : {m_c.m_points.m_wSSLoopOutput[0], m_c.m_points.m_wSSLoopOutput[1]}) {
            const QString text = LocalPointText(m_c, PointCode(kind::StartStopOutput, n));
            const std::optional<LogPointRecord> point = output ? LogPoint(loglist::Runtime, text) : std::nullopt;
            if (!point)
                return QStringLiteral("its run time on %1 (offered: %2)")
                    .arg(text, LogPointList(m_c, loglist::Runtime).join(QStringLiteral(", ")));
            entries[std::size_t(n)].point = *point;
            entries[std::size_t(n)].remote = false;
            ++n;
        }
        m_c.m_names.m_strRuntimeName[0] = QLatin1String(kSupplyFanHours);
        m_c.m_names.m_strRuntimeName[1] = QLatin1String(kExhaustFanHours);
        if (!WriteRuntimeSetup(m_c, image, entries))
            return QStringLiteral("its run times");
        return {};
    }

    CHmrContext& m_c;
    pluginkit::CProjectImages m_images;
};

} // namespace

QString ConfigureBuildingManager(const pluginkit::CallEntry& entry)
{
    QString failed = QStringLiteral("the plug-in's core");
    pluginkit::GuardedExport<CHmrContext>(entry, [&](CHmrContext& context) { failed = BuildingManager(context).Configure(); });
    return failed;
}

} // namespace demo
