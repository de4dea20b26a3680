// The control loops' rows of the configuration report and their user attribute entries.
#include "FlexLoops.h"

#include "AttributeEntries.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CVN36CSheetLink.h"
#include "ExtensionLists.h"
#include "LoopOutputRules.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

// The number put in for %1 is the loop counted from 0, unlike the parameter fields, which count
// loops from 1.
const QString kManualValues = QStringLiteral("nviFTManVal_%1");
// Loop k, counted from 0, gets index 186 + k, so the third loop has nviFTManVal_2 and index 188.
// Name and index must move together.
constexpr int kFirstManualValueNv = 186;
// Given as the unit of stage and auxiliary entries; analog outputs ask the output table for
// theirs.
constexpr int kDigitalUnit = 251;
// Indexed by output position. Stage rows add their own ending to the same text, as in "Seq 1
// AO_Stage2".
const char* const kOutputRoles[] = {"Loop AO", "Seq 1 AO", "Seq 2 AO", "Seq 3 AO"};

// With %g a value keeps at most six significant digits and no trailing zeros: 72.50 reads "72.5"
// and 1234567 reads "1.23457e+06".
QString FloatText(float value)
{
    return QString::asprintf("%g", double(value));
}

} // namespace

// --- Report rows ---

QString FlexLoops::PointName(short tableId, std::uint16_t index, short ownCategory, int ownOffset) const
{
    // The own-output index is the same number for whichever loop uses it, so it names no point by
    // itself. Category and offset then pick the loop's own point, from the analog points for an
    // analog output and from the digital points otherwise. Callers that name an input pass
    // category 0 and so get the plain lookup below.
    if (index == kOwnOutputIndex && ownCategory != 0) {
        const short ownTable = tableId == table::AnalogOutputs ? table::AnalogPoints : table::DigitalPoints;
        return CIndexData(m_context, ownTable).GetPointNameAt(ownCategory, ownOffset);
    }
    return CIndexData(m_context, tableId).GetPointName(index);
}

// Returns 0 with the rows emptied for a loop that has no type or no main sensor, and 1 otherwise.
// Inputs whose index is 0 get no row.
int FlexLoops::GetReportInputs(std::vector<LoopReportInputRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    if (c.Type == 0 || c.SensorIndex == 0)
        return 0;
    // The order here is the order of the report's rows. Only the three sensors that have unit
    // texts of their own name a unit; the others get an empty unit column, the limit input
    // included although it is analog.
    const struct {
        const char* role;
        std::uint16_t index;
        short table;
        std::optional<LoopInput> unit;
    } inputs[] = {
        {"Main Sensor", c.SensorIndex, table::AnalogPoints, LoopInput::Main},
        {"Recovery Sensor", c.RecoveryIndex, table::AnalogPoints, LoopInput::Recovery},
        {"Reset Sensor", c.ResetIndex, table::AnalogPoints, LoopInput::Reset},
        {"Bypass Sensor", c.BypassIndex, table::DigitalPoints, std::nullopt},
        {"Occupancy Sensor", c.OccSensorIndex, table::DigitalPoints, std::nullopt},
        {"Loop Disable Input", c.OffIndex, table::DigitalPoints, std::nullopt},
        {"Limit Analog Input", c.AILimitIndex, table::AnalogPoints, std::nullopt},
    };
    for (const auto& in : inputs)
        if (in.index != 0)
            rows.push_back({QLatin1String(in.role), PointName(in.table, in.index, 0, 0),
                            in.unit ? ShownUnitText(*in.unit, loop) : QString()});
    return 1;
}

// An analog output takes precedence: where one is set, the four stages of that position are not
// listed. Unlike the inputs and overrides, the rows do not depend on the loop's type or sensor,
// and the result is 1 in every case.
int FlexLoops::GetReportOutputs(std::vector<LoopReportOutputRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    for (int v = 0; v < kLoopOutputs; ++v) {
        const QString role = QLatin1String(kOutputRoles[v]);
        if (c.AO_Index[std::size_t(v)] != 0) {
            rows.push_back({role, PointName(table::AnalogOutputs, c.AO_Index[std::size_t(v)], category::LoopAnalogOutputs,
                                            LoopAnalogPointOffset(loop, v))});
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            // Stages are numbered through the whole loop, four to an output position. Position 2
            // with j = 1 is stage 9, which the report calls "Seq 2 AO_Stage2".
            const int stage = 4 * v + j;
            if (c.DO_Index[std::size_t(stage)] != 0)
                rows.push_back({role + QStringLiteral("_Stage") + QString::number(j + 1),
                                PointName(table::DigitalOutputs, c.DO_Index[std::size_t(stage)],
                                          category::LoopDigitalOutputs, LoopStagePointOffset(loop, stage))});
        }
    }
    if (c.AuxIndex != 0)
        rows.push_back({QStringLiteral("Aux Out"), PointName(table::DigitalOutputs, c.AuxIndex, category::LoopDigitalOutputs,
                                                             LoopAuxiliaryPointOffset(loop))});
    return 1;
}

// Gives one row per override slot in slot order, numbered from 1. Slots with index 0 are kept,
// with whatever name the point table has for 0, so the row number stays the slot number.
int FlexLoops::GetReportOverrides(std::vector<LoopReportOverrideRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    if (c.Type == 0)
        return 0;
    for (int v = 0; v < kLoopOverrides; ++v)
        rows.push_back({v + 1, PointName(table::DigitalPoints, c.DISetPtOvrRdIndex[std::size_t(v)], 0, 0),
                        PointName(table::AnalogPoints, c.SetPtOvrRdIndex[std::size_t(v)], 0, 0)});
    return 1;
}

int FlexLoops::GetReportNameAndType(QString& name, QString& type, int loop) const
{
    name = m_names[std::size_t(loop)];
    const QString text = LoopTypeText(m_configs[std::size_t(loop)].Type);
    // An unknown type has no text, and the caller's string is then left as it came in. A caller
    // that reuses one string for several loops must clear it before each call.
    if (!text.isEmpty())
        type = text;
    return 1;
}

// Builds the label, value and unit rows in report order. Stored numbers are converted from the
// native unit to the unit shown for the sensor they belong to, which is why the main, recovery and
// reset units are worked out separately.
int FlexLoops::GetReportParameters(LoopReportParameters& parameters, int loop) const
{
    parameters.stagingGroups = {};
    parameters.rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    const FlexLoopParams& p = m_params[std::size_t(loop)];
    // The unit code is found from the shown text and not taken from the EUIndex fields, since
    // those can hold native units after a save.
    const auto shownUnit = [&](LoopInput input) { return UnitCodeOfShownName(ShownUnitText(input, loop)); };
    const int mainUnit = shownUnit(LoopInput::Main);
    const QString mainText = ShownUnitText(LoopInput::Main, loop);
    const QString deltaText = ShownUnitName(LoopDeltaUnit(mainUnit));
    // The last argument tells spans from readings. For temperatures, a span of 10 °C is 18 °F
    // while a reading of 10 °C is 50 °F, so ranges, bumps, deltas and ramp rates pass true, and
    // setpoints and sensor values pass false.
    const auto converted = [](float value, int shown, bool difference) {
        return FloatText(pluginkit::Converted(value, LoopNativeUnit(shown), shown, difference));
    };
    const auto row = [&parameters](const QString& label, const QString& value, const QString& unit = QString()) {
        parameters.rows.push_back({label, value, unit});
    };
    const auto number = [](unsigned value) { return QString::asprintf("%u", value); };
    const auto word = [](int value) { return QString::asprintf("%d", value); };

    row(QStringLiteral("AuxDO"), p.AuxDO == 0 ? QStringLiteral("Continuous") : QStringLiteral("Intermittent"));
    row(QStringLiteral("Override"), p.OverridePrio == 0 ? QStringLiteral("network Wins") : QStringLiteral("LastOne Wins"));
    row(QStringLiteral("Disable in Unoccupied"), p.FlexOffUnocc == 0 ? QStringLiteral("No") : QStringLiteral("Yes"));
    static const char* const kLimits[] = {"No Limit", "Low Limit", "High Limit"};
    // The bound check guards the text table: a stored mode of 3 or more is printed as its number
    // instead of being used as an index.
    row(QStringLiteral("AILimit"), p.AILimitMode <= 2 ? QLatin1String(kLimits[p.AILimitMode]) : number(p.AILimitMode));
    static const char* const kLeadLag[] = {"No Lead/Lag", "First On/First Off", "Equal Runtime"};
    for (int g = 0; g < kLoopOutputs; ++g) {
        // A group gets its lead/lag and timing rows, and its mark in stagingGroups, only when at
        // least one of its four stages is assigned.
        bool staged = false;
        for (int j = 0; j < 4; ++j)
            staged = staged || c.DO_Index[std::size_t(4 * g + j)] != 0;
        if (!staged)
            continue;
        const std::size_t k = std::size_t(g);
        parameters.stagingGroups[k] = 1;
        const QString group = QLatin1String(kOutputRoles[g]);
        row(group + QStringLiteral(":Lead Lag Selection"),
            p.LeadLag[k] <= 2 ? QLatin1String(kLeadLag[p.LeadLag[k]]) : number(p.LeadLag[k]));
        row(group + QStringLiteral(":Min ON Time"), number(p.MinOnTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Min OFF Time"), number(p.MinOffTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Interstage ON Time"), number(p.MinISOnTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Interstage OFF Time"), number(p.MinISOffTime[k]), QStringLiteral("Min"));
    }
    const QString minutes = QStringLiteral("Min");
    const QString seconds = QStringLiteral("Sec");
    const QString percent = QStringLiteral("%");
    // Ramp rates are spans per hour, so they are built on the delta unit and not on the main
    // sensor's unit.
    const QString perHour = deltaText + QStringLiteral("/Hour");
    row(QStringLiteral("Aux Min OnTime"), number(p.AuxMinOnTime), minutes);
    row(QStringLiteral("Aux Min OffTime"), number(p.AuxMinOffTime), minutes);
    row(QStringLiteral("Bypass Time"), word(p.BypassTime), minutes);
    const FlexLoopSetpoints& s = m_setpoints[std::size_t(loop)];
    row(QStringLiteral("Occupied Setpoint"), converted(s.Occupied, mainUnit, false), mainText);
    row(QStringLiteral("Standby Setpoint"), converted(s.Standby, mainUnit, false), mainText);
    row(QStringLiteral("UnOccupied Setpoint"), converted(s.Unoccupied, mainUnit, false), mainText);
    row(QStringLiteral("Throttle Range"), converted(p.Thrng, mainUnit, true), deltaText);
    row(QStringLiteral("DLC Bump"), converted(p.DlcBump, mainUnit, true), deltaText);
    row(QStringLiteral("Control Action"),
        c.DirectReverse == 0 ? QStringLiteral("Direct Acting") : QStringLiteral("Reverse Acting"));
    row(QStringLiteral("Bias"), c.ZeroFifty == 0 ? QStringLiteral("Zero Percent") : QStringLiteral("Fifty Percent"));
    // The reset amount is given as a span in the main sensor's unit, while the reset sensor values
    // further down use the reset sensor's unit.
    row(QStringLiteral("Reset Max Amount"), converted(p.ResetMaxAmount, mainUnit, true), deltaText);
    row(QStringLiteral("Recovery Max RampRate"), converted(p.RecMaxRampRate, mainUnit, true), perHour);
    row(QStringLiteral("Recovery Min RampRate"), converted(p.RecMinRampRate, mainUnit, true), perHour);
    row(QStringLiteral("Recovery Setback Ramp Rate"), converted(p.RecSetBckRampRate, mainUnit, true), perHour);
    row(QStringLiteral("SetPoint Delta High"), converted(p.SetPtDeltaHi, mainUnit, true), deltaText);
    row(QStringLiteral("SetPoint Delta Low"), converted(p.SetPtDeltaLo, mainUnit, true), deltaText);
    row(QStringLiteral("SetPoint PreDelay"), word(p.SetPtPreDelay), seconds);
    row(QStringLiteral("SetPoint PostDelay"), word(p.SetPtPostDelay), seconds);
    // The recovery sensor can have another unit than the main one, so its two limits are converted
    // and labelled with its own.
    const int recoveryUnit = shownUnit(LoopInput::Recovery);
    const QString recoveryText = ShownUnitText(LoopInput::Recovery, loop);
    row(QStringLiteral("Recovery Max SensorValue"), converted(p.RecMaxSensorValue, recoveryUnit, false), recoveryText);
    row(QStringLiteral("Recovery Min SensorValue"), converted(p.RecMinSensorValue, recoveryUnit, false), recoveryText);
    row(QStringLiteral("Recovery Type"), p.RecStep == 0 ? QStringLiteral("Ramp") : QStringLiteral("Step"));
    const int resetUnit = shownUnit(LoopInput::Reset);
    const QString resetText = ShownUnitText(LoopInput::Reset, loop);
    row(QStringLiteral("Reset Max Sensor Value"), converted(p.ResetMaxSensorValue, resetUnit, false), resetText);
    row(QStringLiteral("Reset Zero Sensor Value"), converted(p.ResetZeroSensorValue, resetUnit, false), resetText);
    row(QStringLiteral("StartUp Ramp Time"), word(p.StartupRampTime), seconds);
    row(QStringLiteral("StartUp Output Value"), number(p.StartupOutputValue), percent);
    // The fields IGain and DGain are reported as times in seconds and get no unit conversion.
    row(QStringLiteral("Integral Time"), FloatText(p.IGain), seconds);
    row(QStringLiteral("Derivative Time"), FloatText(p.DGain), seconds);
    row(QStringLiteral("Dead Band"), number(p.DeadBand), percent);
    row(QStringLiteral("Dead Band Delay"), word(p.DBDelay), seconds);
    // Each sequence is a line between two points printed as (X,Y). With the values
    // ResetLoopWithoutSensor sets, Seq1 starts at "(0,100)" and ends at "(33,0)".
    const auto point = [](float x, float y) { return QString::asprintf("(%g,%g)", double(x), double(y)); };
    static const char* const kSequences[] = {"Seq1(Heat)", "Seq2(Econ)", "Seq3(Cool)"};
    for (int q = 0; q < kSequencers; ++q) {
        const std::size_t k = std::size_t(q);
        row(QLatin1String(kSequences[q]) + QStringLiteral(" Start"), point(p.SeqX1[k], p.SeqY1[k]), percent);
        row(QLatin1String(kSequences[q]) + QStringLiteral(" End"), point(p.SeqX2[k], p.SeqY2[k]), percent);
    }
    return 1;
}

// --- User attribute entries ---

int FlexLoops::WriteUserAttributeNames(int& /*next*/, nametables::UserAttributeTable& table)
{
    const CIndexData analogOutputs(m_context, table::AnalogOutputs);
    for (int k = 0; k < kFlexLoops; ++k) {
        // Loops without a type or a main sensor get no entries, by the same test GetReportInputs
        // uses.
        const FlexLoopConfig& c = m_configs[std::size_t(k)];
        if (c.Type == 0 || c.SensorIndex == 0)
            continue;
        const QString nv = kManualValues.arg(k);
        const int nvIndex = kFirstManualValueNv + k;
        // An output for which OutputAttributeEntry gives nothing is passed over, and the loop's
        // other outputs are still written. Each entry written here carries the loop's variable
        // name and index.
        const auto write = [&](short tableId, std::uint16_t index, const QString& field, int unit) {
            if (const std::optional<OutputEntry> out = OutputAttributeEntry(m_context, tableId, index))
                SetUserAttributeEntry(m_context, out->entry, out->name, table, nv, field, unit, nvIndex);
        };
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::uint16_t ao = c.AO_Index[std::size_t(v)];
            if (ao != 0) {
                // The analog field is numbered by output position from 0. When it is written the
                // position's stages are skipped, as in GetReportOutputs.
                write(table::AnalogOutputs, ao, QStringLiteral("FlexManPerCmd_%1").arg(v),
                      analogOutputs.GetEngUnitIndex(ao));
                continue;
            }
            for (int j = 0; j < 4; ++j) {
                // The field takes the loop-wide stage number counted from 0, so the second stage
                // of position 2 is "FlexManStgCmd_9" here and "Seq 2 AO_Stage2" in the report.
                const int stage = 4 * v + j;
                if (const std::uint16_t d = c.DO_Index[std::size_t(stage)]; d != 0)
                    write(table::DigitalOutputs, d, QStringLiteral("FlexManStgCmd_%1").arg(stage), kDigitalUnit);
            }
        }
        if (c.AuxIndex != 0)
            write(table::DigitalOutputs, c.AuxIndex, QStringLiteral("FlexManAuxDO"), kDigitalUnit);
    }
    return 1;
}

} // namespace vn36c
