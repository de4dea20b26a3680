#include "PlantLoops.h"

#include "CConfigImage.h"
#include "CatalogueFields.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "PointValue.h"
#include "PointValues.h"
#include "UnitView.h"

namespace monitoring {

namespace {
constexpr int kFirstStartStopOccupancy = 9; // nviManOcc_10 is start/stop loop 1's
constexpr int kBitFieldKind = 7;
} // namespace

LoopPoints PlantStartStopPoints(int loop)
{
    const int occupancy = loop + kFirstStartStopOccupancy;
    return {QStringLiteral("nvoStStpStatus_%1").arg(loop - 1), QStringLiteral("nviManOcc_%1").arg(occupancy),
            QStringLiteral("nviManOcc%1").arg(occupancy + 1)};
}

QString StateName(const pluginkit::CConfigImage& image, const QString& field)
{
    // A bit field's state by its bits, any other by its byte.
    const std::optional<NVFieldDetails> details = pluginkit::CatalogueField(ctype::VN36C, image.Name(), field);
    const bool bits = details && details->FieldDataType == kBitFieldKind;
    const QString name = bits ? image.BitsEnumName(field) : image.EnumName(field);
    if (!name.isEmpty())
        return name;
    return QString::number(bits ? image.Bits(field) : image.Byte(field));
}

QString OnOffText(const pluginkit::CConfigImage& image, const QString& field)
{
    short state = 0;
    if (!image.ReadBits(field, state))
        state = image.Byte(field);
    return state != 0 ? QStringLiteral("On") : QStringLiteral("Off");
}

std::array<QString, kStartStopRows> PlantStartStopTexts(const pluginkit::CConfigImage& status, int loop)
{
    const auto field = [loop](const char* base) { return QLatin1String(base) + QString::number(loop); };
    std::array<QString, kStartStopRows> t;
    t[SSBypassRemaining] = BypassText(status.Word(field("SSStatBypassRem")));
    t[SSScheduledOccupancy] = StateName(status, field("SSStatSchedOcc"));
    t[SSSystemMode] = StateName(status, field("SSStatSysMode"));
    t[SSOutput] = OnOffText(status, field("SSStatOutStatus"));
    t[SSEffectiveOccupancy] = StateName(status, field("SSStatEffOcc"));
    t[SSSensorOccupancy] = StateName(status, field("SSStatSensorOcc"));
    t[SSDlcStatus] = StateName(status, field("SSStatDLCStat"));
    t[SSLoopControl] = StateName(status, field("SSStatManualMode"));
    return t;
}

QString PlantLogicStatusNV(int loop)
{
    return QStringLiteral("nvoLLStatus_%1").arg(loop);
}

PlantLogicTexts PlantLogicStatusTexts(const pluginkit::CConfigImage& status, int loop, int sourceUnit, int displayUnit)
{
    const auto field = [loop](const char* base) { return QLatin1String(base) + QString::number(loop); };
    PlantLogicTexts t;
    t.analogOutput = PlantValueText(status, field("LLStatAnalogOut"), sourceUnit, displayUnit);
    t.loopControl = PlantValueText(status, field("LLStatManualMode"));
    t.digitalOutput = PlantValueText(status, field("LLStatDigitalOut"));
    return t;
}

LoopPoints PlantControlLoopPoints(int loop)
{
    return {QStringLiteral("nvoFTStatus_%1").arg(loop), QStringLiteral("nviManOcc_%1").arg(loop),
            QStringLiteral("nviManOcc%1").arg(loop + 1)};
}

namespace {
pluginkit::PointValue readField(const pluginkit::CConfigImage& image, const QString& field, int sensorUnit = 95,
                                int displayUnit = 95, bool asDifference = false)
{
    std::optional<NVFieldDetails> details = pluginkit::CatalogueField(ctype::VN36C, image.Name(), field);
    if (!details)
        return {};
    // A field of no kind whose states are named is a byte of those states.
    if (details->FieldDataType == 0 && !details->Data_Type.isEmpty())
        details->FieldDataType = pluginkit::FieldEnum;
    pluginkit::PointValue value =
        pluginkit::ReadPointValue(image, *details, ValueView(sensorUnit, displayUnit, asDifference, &*details));
    if (details->FieldDataType == pluginkit::FieldBits && value.read)
        value.text = value.raw != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    return value;
}
} // namespace

QString PlantValueText(const pluginkit::CConfigImage& image, const QString& field, int sensorUnit, int displayUnit,
                       bool asDifference)
{
    return readField(image, field, sensorUnit, displayUnit, asDifference).text;
}

FlexibleLoopTexts PlantControlLoopTexts(const pluginkit::CConfigImage& status, int loop, int sensorUnit,
                                        int displayUnit)
{
    const auto field = [loop](const QString& base) { return base + QLatin1Char('_') + QString::number(loop); };
    const auto text = [&](const char* base) { return PlantValueText(status, field(QLatin1String(base))); };
    // A number shown with the page's own decimals; "Invalid" as it is.
    const auto again = [&](const char* base, int decimals) {
        const pluginkit::PointValue value = readField(status, field(QLatin1String(base)));
        return value.number ? QString::asprintf("%.*f", decimals, *value.number) : value.text;
    };
    FlexibleLoopTexts t;
    auto& r = t.rows;
    r[FLEffectiveSetpoint] = PlantValueText(status, field(QStringLiteral("FlexStatEffSetPt")), sensorUnit, displayUnit);
    r[FLControlSensor] = PlantValueText(status, field(QStringLiteral("FlexStatCntrlSensor")), sensorUnit, displayUnit);
    r[FLBypassRemaining] = again("FlexStatBPRem", 2);
    r[FLLoopControl] = text("FlexStatManualMode");
    r[FLEffectiveOccupancy] = text("FlexStatEffOcc");
    r[FLScheduledOccupancy] = text("FlexStatSchedOcc");
    r[FLSensorOccupancy] = text("FlexStatSensorOcc");
    r[FLSystemMode] = text("FlexStatSysMode");
    r[FLDlcStatus] = text("FlexStatDLCStat");
    r[FLAuxStatus] = text("FlexStatAuxStatus");
    r[FLResetAmount] =
        PlantValueText(status, field(QStringLiteral("FlexStatResetAmnt")), sensorUnit, displayUnit, true);
    r[FLPrimaryCommand] = again("FlexStatCmdPri", 3);
    r[FLSeq1Command] = again("FlexStatCmdSeq1", 3);
    r[FLSeq2Command] = again("FlexStatCmdSeq2", 3);
    r[FLSeq3Command] = again("FlexStatCmdSeq3", 3);
    // Each sequence's stages from the last to the first.
    for (int sequence = 0; sequence < kFlexibleLoopSequences; ++sequence) {
        const QString base = sequence == 0 ? QStringLiteral("FlexStatAOStgOn")
                                           : QStringLiteral("FlexStatSeq%1StgOn").arg(sequence);
        for (int stage = 4; stage >= 1; --stage)
            t.stages[size_t(4 * sequence + stage - 1)] = PlantValueText(status, field(base + QString::number(stage)));
    }
    return t;
}

FlexibleLoopUnconfigured UnconfiguredOf(const FlexibleLoopConfig& config)
{
    FlexibleLoopUnconfigured u;
    for (int s = 0; s < kFlexibleLoopStages; ++s)
        u.stage[size_t(s)] = !config.stage[size_t(s)];
    for (int j = 0; j < kFlexibleLoopSequences; ++j) {
        bool staged = false;
        for (int k = 0; k < 4; ++k)
            staged = staged || config.stage[size_t(4 * j + k)];
        u.command[size_t(j)] = staged || !config.analogOutput[size_t(j)];
    }
    u.auxiliary = !config.auxiliary;
    return u;
}

} // namespace monitoring
