#include "PlantLoops.h"

#include "CConfigImage.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"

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
    t.analogOutput = LoopValueText(status.Float(field("LLStatAnalogOut")), sourceUnit, displayUnit, false);
    t.loopControl = StateName(status, field("LLStatManualMode"));
    t.digitalOutput = StateName(status, field("LLStatDigitalOut"));
    return t;
}

} // namespace monitoring
