/*
 * Gathers the names, units and uses of a controller's local inputs and turns raw values into the
 * figures shown. ReadLocalInputSetup fills a LocalInputSetup once, and AnalogInputText then uses
 * its unit pair for each value. FetchNamedNV stands apart: it gets one NV through PointAccess and
 * returns it decoded.
 */
#include "LocalInputs.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CatalogueFields.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "PointValues.h"
#include "UnitView.h"

#include <algorithm>
#include <cmath>

namespace monitoring {

namespace {
constexpr int kNoUnit = pluginkit::UnitView::kNoUnit;

QString unitText(int unit)
{
    return unit == kNoUnit ? QString() : pluginkit::UnitName(unit);
}
} // namespace

DigitalInputUse DigitalInputUseOf(unsigned nvIndex)
{
    switch (nvIndex) {
    case 27: return DigitalInputUse::OnOff;
    case 218: return DigitalInputUse::Counter1;
    case 219: return DigitalInputUse::Counter2;
    case 289: return DigitalInputUse::Power;
    default: return DigitalInputUse::Nothing;
    }
}

LocalInputSetup ReadLocalInputSetup(const QString& userAttributeTable, const ControllerConfig& config, bool metric)
{
    const pointrecords::Layout& layout = pointrecords::kVN36AAttributes;
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromHex(
        ctype::VN36A, pluginkit::ImageKind::FV, QLatin1String(layout.fileVariable), userAttributeTable);
    LocalInputSetup setup;
    for (int k = 0; k < kLocalAnalogInputs; ++k) {
        const int n = k + 1;
        // The project's records replace the table for the analog inputs only; the digital inputs
        // below come from the table in both cases.
        if (config.UserAttributesFromProject()) {
            const int display = config.UserAttributeUnits()[size_t(k)];
            setup.analogName[size_t(k)] = config.UserAttributeNames()[size_t(k)];
            setup.analogUnit[size_t(k)] = unitText(display);
            // The value comes in the native unit of the display unit's measure.
            QString nativeName;
            // Without a display unit both ends of the conversion stay kNoUnit.
            int native = display;
            if (display != kNoUnit)
                CEngineeringUnit().GetDefaultNativeUnit(display, nativeName, native);
            setup.analogFrom[size_t(k)] = native;
            setup.analogTo[size_t(k)] = display;
            continue;
        }
        const QString name = image.Text(QStringLiteral("Analog_Input_%1").arg(n));
        std::uint8_t source = 0;
        image.Read(pointrecords::Field(layout.fields.unit, n), source);
        int unit = source;
        // Unit 0 is ambiguous: with a name it is taken as a real unit, without one as an input
        // that is not set up, which then shows no unit text.
        if (source == 0 && name.isEmpty())
            unit = kNoUnit;
        const int display = unit == kNoUnit ? kNoUnit : ShownUnit(unit, metric);
        setup.analogName[size_t(k)] = name;
        setup.analogUnit[size_t(k)] = unitText(display);
        setup.analogFrom[size_t(k)] = unit;
        setup.analogTo[size_t(k)] = display;
    }
    for (int i = 0; i < kLocalDigitalInputs; ++i) {
        // The digital inputs follow the eight analog ones in the table, so digital input 1 is
        // entry 9 and input 4 is entry 12.
        const int entry = kLocalAnalogInputs + i + 1;
        setup.digitalName[size_t(i)] = image.Text(QStringLiteral("Digital_Input_%1").arg(i + 1));
        std::uint16_t index = 0;
        // An index that cannot be read leaves the use at Nothing, the zero value the setup starts
        // with.
        if (image.Read(pointrecords::Field(layout.fields.nvIndex, entry), index))
            setup.digitalUse[size_t(i)] = DigitalInputUseOf(index);
    }
    return setup;
}

QString AnalogInputText(float value, const LocalInputSetup& setup, int input)
{
    if (!std::isfinite(value))
        return QStringLiteral("Invalid");
    const pluginkit::UnitView view = ValueView(setup.analogFrom[size_t(input)], setup.analogTo[size_t(input)]);
    return QString::asprintf("%0.*f", view.precision, view.Shown(value));
}

double PowerShown(unsigned powerOut, unsigned powerIn)
{
    // The comparison keeps the unsigned subtraction from wrapping. An output of 500 and input of
    // 120 give 380, shown as 38.0; an output of 100 and input of 300 keep 100, shown as 10.0.
    const unsigned power = powerOut != 0 && powerIn != 0 && powerOut >= powerIn ? powerOut - powerIn : powerOut;
    return power * 0.1;
}

} // namespace monitoring

namespace monitoring {

std::optional<pluginkit::CConfigImage> FetchNamedNV(PointAccess& access, int controllerType, const QString& nvName)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controllerType, nvName);
    if (!nv)
        return std::nullopt;
    // FetchTabValues works on a list, so the single NV is wrapped in a list of one.
    QList<MonitorNVInfo> entries(1);
    entries[0].NVName = nvName;
    entries[0].NVIndex = nv->NV_Index;
    if (!access.FetchTabValues(entries))
        return std::nullopt;
    // The catalogue's size is capped at the entry's buffer, so a larger NV is decoded from its
    // first bytes only.
    const QByteArray bytes(reinterpret_cast<const char*>(entries[0].Value.data()),
                           std::min<int>(nv->NV_Size, int(entries[0].Value.size())));
    return pluginkit::CConfigImage::FromBytes(controllerType, pluginkit::ImageKind::NV, nvName, bytes);
}

} // namespace monitoring
