/*
 * Prints the project's control loops as report text. The loop assignments are read once; each
 * configured loop then gets a LoopPrinter, which collects the loop's points and sensors when built
 * and writes the sections in a fixed order: output, setpoints, recovery, demand limit, points,
 * control parameters. Flexible and thermostat loops keep their settings in different structures,
 * so most sections exist in two forms chosen by the loop type. Stored numbers pass through a
 * LoopSensor before printing, which has to be told whether a value is a reading or a difference.
 */
#include "LoopReport.h"

#include "CHmrContext.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "ControlLoops.h"
#include "LocalPoints.h"
#include "LoopSettings.h"
#include "PointTexts.h"

namespace vn36a {

namespace {

// Also the mark by which PrintControlLoopConfiguration recognises a loop without details, so
// AlgorithmText must return this same constant for such a loop.
const QString kUnconfiguredText = QStringLiteral("Unconfigured");

// Six significant digits without trailing zeros: 72.50 prints as "72.5", and 1234567 as
// "1.23457e+06".
QString Number(float value)
{
    return QString::number(double(value), 'g', 6);
}
// "%g %s".
QString Value(float value, const QString& unit)
{
    return Number(value) + QLatin1Char(' ') + unit;
}

QString AlgorithmText(int type)
{
    // The fast and slow variants share a text because the speed has a line of its own; likewise
    // thermostat and heat pump are told apart by the "Output" line.
    switch (type) {
    case looptype::PidFast:
    case looptype::PidSlow:
        return QStringLiteral("Flex PID");
    case looptype::NonLinearFast:
    case looptype::NonLinearSlow:
        return QStringLiteral("Flex Non Linear");
    case looptype::Thermostat:
    case looptype::HeatPump:
        return QStringLiteral("Thermostat");
    default:
        return kUnconfiguredText;
    }
}

// The rows of the loop's ten points: input labels, then the outputs' by algorithm and output kind.
std::array<const char*, kLoopPoints> PointLabels(const ControlLoop& loop)
{
    // The five null entries are the output rows, filled in at the end of the function.
    std::array<const char*, kLoopPoints> labels = {"Main ", "Bypass", "Reset ", "Recovery ", "Occupancy ",
                                                   nullptr, nullptr, nullptr, nullptr, nullptr};
    std::array<const char*, 5> outputs{};
    // A modulating loop has a single main output. Its three null labels make Points skip those
    // rows, so the loop prints seven rows where the other cases print ten.
    if (IsFlexibleLoop(loop.type) && loop.modStage == 0)
        outputs = {"Mod Out 1", nullptr, nullptr, nullptr, "Auxiliary Out"};
    else if (IsFlexibleLoop(loop.type))
        outputs = {"Stage1", "Stage2", "Stage3", "Stage4", "Auxiliary Out"};
    else if (loop.type == looptype::Thermostat)
        outputs = {"Heat1", "Heat2", "Cool1", "Cool2", "Fan"};
    else
        outputs = {"Compressor1", "Compressor2", "Auxiliary Heat", "Rev Valve", "Fan"};
    // The five outputs must fit behind kFirstOutput; a change to kLoopPoints or to the order of
    // points has to be followed here.
    std::copy(outputs.begin(), outputs.end(), labels.begin() + kFirstOutput);
    return labels;
}

QString SwitchText(CHmrContext& context, const SwitchPoint& point, std::uint8_t inverted)
{
    // A remote point counts only when its name is known; otherwise the text is made from the code,
    // and if that is empty too the unconfigured text stands in.
    QString text = point.remote && !point.name.isEmpty() ? point.name : LocalPointText(context, point.code);
    if (text.isEmpty())
        text = kUnconfiguredPoint;
    // The mark goes before whichever text was found: an inverted input "Door" prints as "! Door".
    return inverted ? QStringLiteral("! ") + text : text;
}

class LoopPrinter {
public:
    // The flag handed to ReadLoopIO is true just for a flexible loop with modulating output, the
    // same test by which PointLabels picks "Mod Out 1". The two must agree, or labels and points
    // would not match row by row.
    LoopPrinter(CHmrContext& context, pluginkit::CImageSet& images, platform::CReportWriter& writer, int index,
                ControlLoop& loop)
        : m_context(context), m_images(images), w(writer), m_index(index), m_loop(loop),
          m_io(ReadLoopIO(context, images, index, IsFlexibleLoop(loop.type) && loop.modStage == 0)),
          m_main(context, m_io, MainSensor, true), m_reset(context, m_io, ResetSensor, true),
          m_recovery(context, m_io, RecoverySensor, true)
    {
    }

    void Print()
    {
        // Decides each pair of sections below, so all parts of one loop are read through the same
        // family of structures.
        const bool flexible = IsFlexibleLoop(m_loop.type);
        if (flexible) {
            w.WriteLabelColonValue(QStringLiteral("Output"),
                                   m_loop.modStage == 0 ? QStringLiteral("Modulating") : QStringLiteral("Staged"), 1);
            w.WriteLabelColonValue(QStringLiteral("Speed"),
                                   IsFastLoop(m_loop.type) ? QStringLiteral("Fast") : QStringLiteral("Slow"), 1);
        } else {
            // Any type that is neither flexible nor Thermostat is printed as a heat pump;
            // unconfigured loops never get here because the caller leaves them out.
            w.WriteLabelColonValue(QStringLiteral("Output"), m_loop.type == looptype::Thermostat
                                                                 ? QStringLiteral("Standard")
                                                                 : QStringLiteral("Heat Pump"),
                                   1);
        }
        w.WriteHeading(QString(), 1);
        w.WriteHeading(QStringLiteral("Setpoint Details"), 1);
        flexible ? FlexSetpoints() : ThermostatSetpoints();
        w.WriteHeading(QString(), 1);
        w.WriteHeading(QStringLiteral("Recovery/ Setback Details"), 1);
        w.WriteHeading(QStringLiteral("Intelligent Recovery"), 1);
        flexible ? FlexRecovery() : ThermostatRecovery();
        w.WriteHeading(QString(), 1);
        w.WriteHeading(QStringLiteral("Demand Limit Control"), 1);
        // One structure serves both loop families, so this part needs no choice by type.
        LoopDlcSettings dlc;
        ReadDlcSettings(m_images, m_index, dlc);
        // The bump is an amount added to a setpoint, not a reading, hence false and the difference
        // unit. Taken as a reading, a bump of 9 °F would come out as -12.8 °C instead of 5 °C.
        w.WriteLabelColonValue(QStringLiteral("Setpoint Bump Value"),
                               Value(m_main.Shown(dlc.bump, false), Delta(m_main)), 1);
        w.WriteLabelColonValue(QStringLiteral("Shed Priority"), QString::number(dlc.load), 1);
        Points();
        w.WriteHeading(QString(), 1);
        w.WriteHeading(QStringLiteral("Control Parameter"), 1);
        w.WriteHeading(QStringLiteral("Main Control"), 1);
        flexible ? FlexParameters() : ThermostatParameters();
    }

private:
    static QString Delta(const LoopSensor& sensor) { return DifferenceText(sensor.DisplayUnit(), sensor.UnitText()); }
    static QString Unit(const LoopSensor& sensor)
    {
        // A sensor without a unit prints the bare number instead of "72 Not Assigned". The
        // comparison is exact, so it depends on the spelling that UnitText returns.
        const QString text = sensor.UnitText();
        return text == QStringLiteral("Not Assigned") ? QString() : text;
    }
    // Ramps are changes of the main sensor's value per hour, so they use its unit and are
    // converted as differences, even where they are listed beside a recovery sensor value.
    QString Ramp(float stored) const
    {
        return Value(m_main.Shown(stored, false), m_main.UnitText() + QStringLiteral("/Hr"));
    }

    void FlexSetpoints()
    {
        FlexLoopSetpoints s;
        // Two reads fill different parts of the same structure; both must be done before the lines
        // below print from it.
        ReadFlexSetpoints(m_images, m_index, s);
        ReadFlexResetParameters(m_images, m_index, s);
        w.WriteHeading(QStringLiteral("Setpoint"), 1);
        w.WriteLabelColonValue(QStringLiteral("Occupied"), Value(m_main.Shown(s.occupied, true), Unit(m_main)), 2);
        w.WriteLabelColonValue(QStringLiteral("Stand By"), Value(m_main.Shown(s.standby, true), Unit(m_main)), 2);
        w.WriteLabelColonValue(QStringLiteral("Unoccupied"), Value(m_main.Shown(s.unoccupied, true), Unit(m_main)), 2);
        w.WriteHeading(QStringLiteral("SetPoint Reset"), 1);
        // The two sensor values are readings of the reset sensor and use its unit, while the reset
        // amount shifts the main setpoint and so is a difference in the main sensor's unit.
        w.WriteLabelColonValue(QStringLiteral("Zero Reset Sensor Value"),
                               Value(m_reset.Shown(s.zeroResetSensor, true), Unit(m_reset)), 2);
        w.WriteLabelColonValue(QStringLiteral("Max. Reset Sensor Value"),
                               Value(m_reset.Shown(s.maxResetSensor, true), Unit(m_reset)), 2);
        w.WriteLabelColonValue(QStringLiteral("Max. Reset Amount"),
                               Value(m_main.Shown(s.maxResetAmount, false), Delta(m_main)), 2);
        w.WriteLabelColonValue(QStringLiteral("Bypass Time"), Value(s.bypassTime, QStringLiteral("Min")), 1);
        w.WriteLabelColonValue(QStringLiteral("Disable in UnOccupied Mode"),
                               s.offWhenUnoccupied ? QStringLiteral("YES") : QStringLiteral("NO"), 1);
    }

    void ThermostatSetpoints()
    {
        // The namespace is needed because the method of the same name hides the structure inside
        // this class; the same holds in ThermostatRecovery and ThermostatParameters.
        vn36a::ThermostatSetpoints s;
        ReadThermostatSetpoints(m_images, m_index, s);
        ReadThermostatResetParameters(m_images, m_index, s);
        // Prints one heating and cooling pair with a shared sensor, unit and conversion. Heating
        // comes first, to match the column headings.
        const auto row = [&](const char* label, const LoopSensor& sensor, float heat, float cool, bool absolute,
                             const QString& unit) {
            w.WriteRow3(QLatin1String(label), Value(sensor.Shown(heat, absolute), unit),
                        Value(sensor.Shown(cool, absolute), unit), 2);
        };
        w.WriteHeading(QStringLiteral("Setpoint"), 1);
        w.WriteColumnHeadings3(QStringLiteral("Properties"), QStringLiteral("Heating"), QStringLiteral("Cooling"), 2);
        row("Occupied", m_main, s.occupiedHeat, s.occupiedCool, true, Unit(m_main));
        row("Stand By", m_main, s.standbyHeat, s.standbyCool, true, Unit(m_main));
        row("Unoccupied", m_main, s.unoccupiedHeat, s.unoccupiedCool, true, Unit(m_main));
        w.WriteHeading(QStringLiteral("SetPoint Reset"), 1);
        row("Zero Reset Sensor Value", m_reset, s.heatZeroResetSensor, s.coolZeroResetSensor, true, Unit(m_reset));
        row("Max. Reset Sensor Value", m_reset, s.heatMaxResetSensor, s.coolMaxResetSensor, true, Unit(m_reset));
        row("Max. Reset Amount", m_reset, s.heatMaxResetAmount, s.coolMaxResetAmount, false, Delta(m_main));
        w.WriteLabelColonValue(QStringLiteral("Bypass Time"), QStringLiteral("%1 Min").arg(s.bypassTime), 1);
    }

    void FlexRecovery()
    {
        FlexLoopRecovery r;
        ReadFlexRecovery(m_images, m_index, r);
        // The recovery sensor values say at which reading each ramp applies, so they are readings
        // in the recovery sensor's unit; the ramps between them go through Ramp.
        w.WriteLabelColonValue(QStringLiteral("Min. Recovery Sensor Value"),
                               Value(m_recovery.Shown(r.minRampSensor, true), Unit(m_recovery)), 2);
        w.WriteLabelColonValue(QStringLiteral("Min. Recovery Ramp Rate"), Ramp(r.minRamp), 2);
        w.WriteLabelColonValue(QStringLiteral("Max. Recovery Sensor Value"),
                               Value(m_recovery.Shown(r.maxRampSensor, true), Unit(m_recovery)), 2);
        w.WriteLabelColonValue(QStringLiteral("Max. Recovery Ramp Rate"), Ramp(r.maxRamp), 2);
        w.WriteLabelColonValue(QStringLiteral("Ramp Rate"), Ramp(r.setbackRamp), 2);
    }

    void ThermostatRecovery()
    {
        vn36a::ThermostatRecovery r;
        ReadThermostatRecovery(m_images, m_index, r);
        // Shortens the four readings below, which all belong to the recovery sensor; ramps must
        // not go through it.
        const auto sensor = [&](float v) { return Value(m_recovery.Shown(v, true), Unit(m_recovery)); };
        w.WriteColumnHeadings3(QStringLiteral("Properties"), QStringLiteral("Heating"), QStringLiteral("Cooling"), 2);
        w.WriteRow3(QStringLiteral("Min. Recovery Sensor Value "), sensor(r.heatMinRampSensor),
                    sensor(r.coolMinRampSensor), 2);
        w.WriteRow3(QStringLiteral("Min. Recovery Ramp Rate"), Ramp(r.heatMinRamp), Ramp(r.coolMinRamp), 2);
        w.WriteRow3(QStringLiteral("Max. Recovery Sensor Value"), sensor(r.heatMaxRampSensor),
                    sensor(r.coolMaxRampSensor), 2);
        w.WriteRow3(QStringLiteral("Max. Recovery Ramp Rate"), Ramp(r.heatMaxRamp), Ramp(r.coolMaxRamp), 2);
        w.WriteRow3(QStringLiteral("Ramp Rate"), Ramp(r.heatSetbackRamp), Ramp(r.coolSetbackRamp), 2);
    }

    void Points()
    {
        const std::array<const char*, kLoopPoints> labels = PointLabels(m_loop);
        w.WriteHeading(QString(), 1);
        w.WriteHeading(QStringLiteral("Input/Output Details"), 1);
        w.WriteColumnHeadings3(QStringLiteral("Sensor Name"), QStringLiteral("Value"), QStringLiteral("Status"), 2);
        // Labels and the arrays in m_io share the index p, so a row can be left out but never
        // moved without moving its point.
        for (int p = 0; p < kLoopPoints; ++p) {
            const auto s = std::size_t(p);
            if (!labels[s])
                continue;
            const QString label = QLatin1String(labels[s]);
            // Remote is tested first, and then the stored name is printed without looking at the
            // code. A point that is not remote counts as local only if its code has a kind other
            // than 0; the rest are listed as unconfigured with an empty value.
            if (m_io.storedRemote[s])
                w.WriteRow3(label, m_io.storedName[s], QStringLiteral("Remote"), 2);
            else if (PointKind(m_io.storedCode[s]) != 0)
                w.WriteRow3(label, LocalPointText(m_context, m_io.storedCode[s]), QStringLiteral("Local"), 2);
            else
                w.WriteRow3(label, QString(), kUnconfiguredPoint, 2);
        }
    }

    // A flexible loop's bias (0 or 1) after its auxiliary output; a thermostat has none (-1).
    void CommonParameters(std::uint8_t aux, int bias, std::uint8_t minOn, std::uint8_t minOff, std::uint8_t priority)
    {
        w.WriteLabelColonValue(QStringLiteral("Aux D.O."),
                               aux ? QStringLiteral("Intermittent") : QStringLiteral("Continuous"), 1);
        // Bias 0 is a real setting that prints "0 %", so a loop without a bias needs a negative
        // value to drop the line.
        if (bias >= 0)
            w.WriteLabelColonValue(QStringLiteral("Bias"), bias ? QStringLiteral("50 %") : QStringLiteral("0 %"), 1);
        w.WriteLabelColonValue(QStringLiteral("Min. Aux On time"), QStringLiteral("%1 Min").arg(minOn), 1);
        w.WriteLabelColonValue(QStringLiteral("Min. Aux Off time"), QStringLiteral("%1 Min").arg(minOff), 1);
        w.WriteLabelColonValue(QStringLiteral("Occupancy Override Priority"),
                               priority ? QStringLiteral("Last One Wins") : QStringLiteral("Network Wins"), 1);
    }

    void FlexParameters()
    {
        FlexLoopParameters p;
        ReadFlexParameters(m_context, m_images, m_index, p);
        // Both speeds of the non-linear algorithm count, since the speed does not change what the
        // parameters mean.
        const bool nonLinear = m_loop.type == looptype::NonLinearFast || m_loop.type == looptype::NonLinearSlow;
        w.WriteLabelColonValue(QStringLiteral("Loop Disable Input"), SwitchText(m_context, p.stored, p.disableInput), 1);
        w.WriteLabelColonValue(QStringLiteral("Throttling Range"),
                               Value(m_main.Shown(p.throttlingRange, false), Unit(m_main)), 1);
        // The same two fields hold different quantities by algorithm. With a non-linear loop
        // integralGain is a percentage and derivativeGain a dead band converted through the main
        // sensor; with a PID loop both are seconds and print unconverted. An integralGain of 30
        // thus reads "30 %" or "30 Sec".
        if (nonLinear) {
            w.WriteLine(QStringLiteral("Max Motor Travel Time Per"), 1);
            w.WriteLabelColonValue(QStringLiteral("Controller Cycle"), Value(p.integralGain, QStringLiteral("%")), 1);
            w.WriteLabelColonValue(QStringLiteral("Dead Band"),
                                   Value(m_main.Shown(p.derivativeGain, false), Unit(m_main)), 1);
        } else {
            w.WriteLabelColonValue(QStringLiteral("Integral Time"), Value(p.integralGain, QStringLiteral("Sec")), 1);
            w.WriteLabelColonValue(QStringLiteral("Derivative time"), Value(p.derivativeGain, QStringLiteral("Sec")), 1);
        }
        w.WriteLabelColonValue(QStringLiteral("Action"),
                               p.directReverse ? QStringLiteral("Reverse") : QStringLiteral("Direct"), 1);
        // Any nonzero zeroFifty becomes 1 and prints "50 %".
        CommonParameters(p.auxOutput, p.zeroFifty ? 1 : 0, p.minOnTime, p.minOffTime, p.overridePriority);
    }

    void ThermostatParameters()
    {
        vn36a::ThermostatParameters p;
        ReadThermostatParameters(m_images, m_index, p);
        // The switch comes from the loop model the printer was given, while its inversion comes
        // from the parameters just read.
        w.WriteLabelColonValue(QStringLiteral("Loop Disable Input"),
                               SwitchText(m_context, m_loop.thermostatParameters.stored, p.disableInput), 1);
        // Cycle rates are stored two below the printed number, for heating and cooling alike: a
        // stored 4 prints as "6 CYCLES PER HOUR".
        w.WriteLabelColonValue(QStringLiteral("Heat. Cy./Hour"), QStringLiteral("%1 CYCLES PER HOUR").arg(p.heatCycles + 2), 1);
        w.WriteLabelColonValue(QStringLiteral("Cool. Cy./Hour"), QStringLiteral("%1 CYCLES PER HOUR").arg(p.coolCycles + 2), 1);
        // Only a heat pump has the "Rev Valve" output, so an ordinary thermostat gets no such
        // line.
        if (m_loop.type == looptype::HeatPump)
            w.WriteLabelColonValue(QStringLiteral("Reversing Valve Energized with"),
                                   p.reversingValve ? QStringLiteral("Cooling") : QStringLiteral("Heating"), 1);
        CommonParameters(p.auxOutput, -1, p.minOnTime, p.minOffTime, p.overridePriority);
        w.WriteLabelColonValue(QStringLiteral("Fan Always on heat"), p.fanOnOff ? QStringLiteral("Yes") : QStringLiteral("No"),
                               1);
    }

    // This and the other references belong to the caller; a printer is meant to live no longer
    // than the call that prints its loop.
    CHmrContext& m_context;
    pluginkit::CImageSet& m_images;
    platform::CReportWriter& w;
    int m_index;
    ControlLoop& m_loop;
    // Must stay declared before the sensors: members are initialised in declaration order, and
    // each sensor is built from m_io.
    LoopIOPoints m_io;
    LoopSensor m_main, m_reset, m_recovery;
};

} // namespace

void PrintControlLoopConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    pluginkit::CProjectImages images(context.m_CurrentController);
    ControlLoops loops;
    // Has to come before the loop below, which takes each algorithm, output kind and schedule from
    // the model filled here.
    ReadLoopAssignments(context, images, loops);
    writer.WriteHeading(QStringLiteral("Control Loop "), 0);
    for (int i = 0; i < int(loops.size()); ++i) {
        ControlLoop& loop = loops[std::size_t(i)];
        writer.WriteHeading(context.m_names.m_strFlexLoopName[std::size_t(i)], 0);
        const QString algorithm = AlgorithmText(loop.type);
        writer.WriteLabelColonValue(QStringLiteral("Algorithm"), algorithm, 1);
        // An unconfigured loop keeps its name and algorithm line, but no printer is built and so
        // its points are not read.
        if (algorithm.compare(kUnconfiguredText, Qt::CaseInsensitive) != 0) {
            // A schedule number outside the name list, negative ones included, prints as
            // unconfigured instead of indexing past the array.
            const int schedule = loop.schedule;
            writer.WriteLabelColonValue(QStringLiteral("Schedule"),
                                        schedule >= 0 && schedule < int(context.m_names.m_strSchedName.size())
                                            ? context.m_names.m_strSchedName[std::size_t(schedule)]
                                            : kUnconfiguredText,
                                        1);
            LoopPrinter(context, images, writer, i, loop).Print();
        }
        // Written for configured and unconfigured loops alike, so an empty heading separates each
        // loop from what follows.
        writer.WriteHeading(QString(), 0);
    }
}

// Adds just the title and closing banner; the body can be printed without them through
// PrintControlLoopConfiguration.
void PrintControlLoopSection(CHmrContext& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(QStringLiteral("VN36A Controller - Control Loops "), 70);
    PrintControlLoopConfiguration(context, writer);
    writer.WriteBanner(QStringLiteral("End of VN36A Controller - Control Loops"), 70);
}

} // namespace vn36a
