#include "Diagnostics.h"

#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "K2410Strings.h"

namespace k2410 {

namespace {

constexpr const char* kManualFields[kManualOutputs] = {"manFan",   "manCool1", "manCool2", "manCool3",
                                                       "manHeat1", "manHeat2", "manHeat3", "manAux"};
constexpr int kInvalidReading = 32767;
constexpr int kManualControlRequest = 13;

QString Joined(int terminal, int function)
{
    return QStringLiteral("%1-%2").arg(LoadString(terminal), LoadString(function));
}

// A stage count as the list knows it; any other value counts as none.
int Stages(const pluginkit::CConfigImage& config, const char* field)
{
    const int value = config.Bits(QLatin1String(field));
    return value >= 0 && value <= 4 ? value : 0;
}

QString OnOffList()
{
    return LoadString(IDS_LIST_ON_OFF);
}

} // namespace

TerminalLabels LabelsFor(const pluginkit::CConfigImage& config, bool h1009, const pluginkit::CEnumStringTable& table)
{
    TerminalLabels l;
    const QString aux = table.GetTextFromValue(config.Bits(QStringLiteral("auxOpMode")), lists::AuxOpMode());
    l.aux = LoadString(IDS_AUX);
    if (MatchesStringId(aux, IDS_SIMPLE_DEHUMID) || MatchesStringId(aux, IDS_DEHUMID_HOTGAS))
        l.aux = QStringLiteral("Aux-%1").arg(LoadString(IDS_DEHUMID));
    else if (MatchesStringId(aux, IDS_ECONOMIZER))
        l.aux = QStringLiteral("Aux-%1").arg(LoadString(IDS_ECON));
    else if (MatchesStringId(aux, IDS_TIME_OF_DAY))
        l.aux = QStringLiteral("Aux-%1").arg(LoadString(IDS_TIME_OF_DAY_LABEL));
    const int heat = Stages(config, "maxHeatStgs"), cool = Stages(config, "maxCoolStgs"),
              auxHeat = Stages(config, "auxHeatStgs");
    l.positionsEnabled = !h1009;
    const bool heatPump =
        MatchesStringId(table.GetTextFromValue(config.Bits(QStringLiteral("heatPump")), lists::Ttype()), IDS_HEAT_PUMP);
    if (heatPump) {
        l.w1 = QStringLiteral("W1 - O/B Valve");
        if (auxHeat >= 1)
            l.w2 = Joined(IDS_TERMINAL_W2, IDS_AUX_HEAT_STG1);
        if (auxHeat >= 2)
            l.w3 = Joined(IDS_TERMINAL_W3, IDS_AUX_HEAT_STG2);
        if (cool >= 1)
            l.y1 = Joined(IDS_TERMINAL_Y1, IDS_COMPRESSOR_STAGE1);
        if (cool >= 2)
            l.y2 = Joined(IDS_TERMINAL_Y2, IDS_COMPRESSOR_STAGE2);
    } else {
        const int w[3] = {IDS_TERMINAL_W1, IDS_TERMINAL_W2, IDS_TERMINAL_W3};
        const int y[3] = {IDS_TERMINAL_Y1, IDS_TERMINAL_Y2, IDS_TERMINAL_Y3};
        const int heatStage[3] = {IDS_HEAT_STAGE1, IDS_HEAT_STAGE2, IDS_HEAT_STAGE3};
        const int coolStage[3] = {IDS_COOL_STAGE1, IDS_COOL_STAGE2, IDS_COOL_STAGE3};
        QString* wLabels[3] = {&l.w1, &l.w2, &l.w3};
        QString* yLabels[3] = {&l.y1, &l.y2, &l.y3};
        for (int n = 0; n < std::min(heat, 3); ++n)
            *wLabels[n] = Joined(w[n], heatStage[n]);
        for (int n = 0; n < std::min(cool, 3); ++n)
            *yLabels[n] = Joined(y[n], coolStage[n]);
        if (cool == 4)
            l.w3 = Joined(IDS_TERMINAL_W3_Y4, IDS_COOL_STAGE4);
    }
    if (!h1009) {
        l.singleStageRows = true;
        if ((heatPump ? auxHeat : heat) == 2)
            l.aux = LoadString(IDS_AUX_HEAT_STAGE2);
        if (cool == 2)
            l.aux = LoadString(IDS_AUX_COOL_STAGE2);
    }
    return l;
}

ManualValues ManualValuesOf(const pluginkit::CConfigImage& manValue, const pluginkit::CEnumStringTable& table)
{
    ManualValues v;
    v.cooling = manValue.Byte(QStringLiteral("clAnalogValue")) / 2;
    v.heating = manValue.Byte(QStringLiteral("htAnalogValue")) / 2;
    for (int i = 0; i < kManualOutputs; ++i)
        v.outputs[std::size_t(i)] = table.GetTextFromValue(manValue.Bits(QLatin1String(kManualFields[i])), OnOffList());
    return v;
}

QByteArray ManualValueBytes(const ManualValues& values, const pluginkit::CEnumStringTable& table)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(ctype::K2410, pluginkit::ImageKind::NV,
                                                                       QStringLiteral("nviManValue"), QByteArray(3, '\0'));
    image.SetByte(QStringLiteral("clAnalogValue"), std::uint8_t(values.cooling * 2));
    image.SetByte(QStringLiteral("htAnalogValue"), std::uint8_t(values.heating * 2));
    for (int i = 0; i < kManualOutputs; ++i)
        image.SetBits(QLatin1String(kManualFields[i]),
                      short(std::max(table.GetValueFromText(values.outputs[std::size_t(i)], OnOffList()), 0)));
    return image.Bytes().left(3);
}

QByteArray ManualRequestBytes(bool manual)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(ctype::K2410, pluginkit::ImageKind::NV,
                                                                       QStringLiteral("nviRequest"), QByteArray(3, '\0'));
    image.SetWord(QStringLiteral("object_id"), 0);
    image.SetByte(QStringLiteral("object_request"), std::uint8_t(manual ? kManualControlRequest : 0));
    return image.Bytes().left(3);
}

QString TemperatureText(const pluginkit::CConfigImage& data1, const QString& field, bool metric)
{
    const int raw = data1.SignedWord(field);
    if (raw == kInvalidReading)
        return LoadString(IDS_INVALID);
    float value = float(raw) * 0.01f;
    float low = 0, high = 0;
    if (const CCorvexNVFields* f = data1.Field(field)) {
        low = f->LowLimit;
        high = f->HighLimit;
    }
    if (!metric) {
        ConvertTemperatureFloat(&value, false, false);
        ConvertTemperatureFloat(&low, false, false);
        ConvertTemperatureFloat(&high, false, false);
    }
    if (value > high || value < low)
        return LoadString(IDS_INVALID);
    return QString::asprintf("%0.2f", double(value));
}

} // namespace k2410
