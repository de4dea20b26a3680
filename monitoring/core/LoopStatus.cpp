/*
 * Maps a loop number to the names of its network points, and a status image the caller has already
 * fetched to display texts, one per page row. Status fields are looked up by name, a fixed base
 * with the loop number appended, so one routine serves each loop of a kind. The functions share no
 * state and need no order of calls.
 */
#include "LoopStatus.h"

#include "CConfigImage.h"
#include "PointValues.h"
#include "UnitView.h"

#include <cmath>

namespace monitoring {

namespace {
constexpr int kFirstStartStopOccupancy = 5; // nviManOcc_6 is start/stop loop 1's

// The caller builds text before this test, so a NaN or infinity is formatted too and the result
// then dropped.
QString invalidOr(float value, const QString& text)
{
    return std::isfinite(value) ? text : QStringLiteral("Invalid");
}

// The value in the display unit with that unit's decimals.
QString loopValueText(float value, int sensorUnit, int displayUnit, bool asDifference)
{
    // A difference must scale without the offset: a reset of 10 degrees C is 18 degrees F, while a
    // temperature of 10 degrees C is 50 degrees F.
    const pluginkit::UnitView view = ValueView(sensorUnit, displayUnit, asDifference);
    return invalidOr(value, PointAccess::Format(view.Shown(value), view.precision));
}

QString onOff(short bits)
{
    return bits != 0 ? QStringLiteral("On") : QStringLiteral("Off");
}
} // namespace

LoopPoints ControlLoopPoints(int loop)
{
    // The field's number runs one ahead of its point's: loop 0 gives nvoFTStatusP_0, nviManOcc_0
    // and the field nviManOcc1.
    return {QStringLiteral("nvoFTStatusP_%1").arg(loop), QStringLiteral("nviManOcc_%1").arg(loop),
            QStringLiteral("nviManOcc%1").arg(loop + 1)};
}

LoopPoints StartStopLoopPoints(int loop)
{
    // The status point counts from 0 and the occupancy input from 6, so loop 1 gives
    // nvoSSStatusP_0, nviManOcc_6 and nviManOcc7, and loop 8 gives nvoSSStatusP_7, nviManOcc_13
    // and nviManOcc14.
    const int occupancy = loop + kFirstStartStopOccupancy;
    return {QStringLiteral("nvoSSStatusP_%1").arg(loop - 1), QStringLiteral("nviManOcc_%1").arg(occupancy),
            QStringLiteral("nviManOcc%1").arg(occupancy + 1)};
}

LoopUnitTexts ControlLoopUnitTexts(int displayUnit)
{
    LoopUnitTexts texts;
    texts.unit = PointAccess::UnitText(displayUnit);
    // Only units with a difference text of their own are listed; for others the reset amount
    // shares the set point's text.
    switch (displayUnit) {
    case 62:
    case 63: texts.reset = QStringLiteral("DDK"); break;
    case 64: texts.reset = QStringLiteral("DDF"); break;
    case 125: texts.reset = QStringLiteral("DKK"); break;
    case 148: texts.reset = QStringLiteral("DBP"); break;
    default: texts.reset = texts.unit;
    }
    return texts;
}

QString BypassText(unsigned minutes)
{
    return minutes == 65535 ? QStringLiteral("Invalid") : QString::asprintf("%.2f", double(minutes));
}

std::array<QString, kControlLoopRows> ControlLoopTexts(const pluginkit::CConfigImage& status, int loop, int kind,
                                                        int sensorUnit, int displayUnit)
{
    const auto field = [loop](const char* base) { return QLatin1String(base) + QString::number(loop); };
    // Rows are set by enumerator, so these statements can be reordered, but a row added to the
    // enum stays empty until it is set here.
    std::array<QString, kControlLoopRows> t;
    t[EffectiveSetpoint] = loopValueText(status.Float(field("FTStatEffSetPt")), sensorUnit, displayUnit, false);
    t[ControlSensor] = loopValueText(status.Float(field("FTStatCntrlSensor")), sensorUnit, displayUnit, false);
    t[ResetAmount] = loopValueText(status.Float(field("FTStatResetAmnt")), sensorUnit, displayUnit, true);
    t[BypassRemaining] = BypassText(status.Word(field("FTStaP_BPRem")));
    t[LoopControl] = status.BitsEnumName(field("FTStatManualMode"));
    t[EffectiveOccupancy] = status.BitsEnumName(field("FTStatEffOcc"));
    t[ScheduledOccupancy] = status.BitsEnumName(field("FTStatP_SchedOcc"));
    t[SensorOccupancy] = status.BitsEnumName(field("FTStatP_SensorOcc"));
    t[SystemMode] = status.BitsEnumName(field("FTStatSysMode"));
    t[DlcStatus] = status.BitsEnumName(field("FTStatDLCStat"));
    t[AuxStatus] = onOff(status.Bits(field("FTStatAuxStatus")));
    // Both kinds share this last row: a whole stage count or a percentage with three decimals. For
    // another kind it stays an empty string.
    if (kind == 1) {
        t[StagesOrCommand] = QString::number(status.Bits(field("FTStatStagesActive")));
    } else if (kind == 2) {
        const float percent = status.Float(field("FTStatCmdPercent"));
        t[StagesOrCommand] = invalidOr(percent, QString::asprintf("%.3f", double(percent)));
    }
    return t;
}

std::array<QString, kStartStopRows> StartStopTexts(const pluginkit::CConfigImage& status, int loop)
{
    const auto field = [loop](const char* base) { return QLatin1String(base) + QString::number(loop); };
    std::array<QString, kStartStopRows> t;
    t[SSBypassRemaining] = BypassText(status.Word(field("SSStatBypassRem")));
    t[SSScheduledOccupancy] = status.BitsEnumName(field("SSStatSchedOcc"));
    t[SSSystemMode] = status.BitsEnumName(field("SSStatSysMode"));
    t[SSOutput] = onOff(status.Bits(field("SSStatOutStatus")));
    t[SSEffectiveOccupancy] = status.BitsEnumName(field("SSStatEffOcc"));
    t[SSSensorOccupancy] = status.BitsEnumName(field("SSStatSensorOcc"));
    t[SSDlcStatus] = status.BitsEnumName(field("SSStatDLCStat"));
    t[SSLoopControl] = status.BitsEnumName(field("SSStatManualMode"));
    return t;
}

} // namespace monitoring
