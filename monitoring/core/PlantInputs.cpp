/*
 * Decodes the controller's attribute table once into a PlantInputSetup, then uses that setup to
 * turn each analog reading into text. ReadPlantInputSetup settles names, units, conversion pairs
 * and digital sources per input, preferring the project's units where the configuration has them.
 * PlantAnalogText needs a filled setup and picks between a state text and a converted number by
 * the input's own code.
 */
#include "PlantInputs.h"

#include "CConfigImage.h"
#include "CDigitalEnggUnits.h"
#include "CatalogueFields.h"
#include "CEngineeringUnit.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "PointValues.h"
#include "UnitView.h"

#include <cmath>

namespace monitoring {

namespace {
constexpr int kNoUnit = pluginkit::UnitView::kNoUnit;
constexpr int kLastAnalogCode = 220;
constexpr int kNoCode = 255;
} // namespace

DigitalInputUse PlantDigitalSourceOf(unsigned nvIndex)
{
    switch (nvIndex) {
    case 34: return DigitalInputUse::OnOff;
    case 184: return DigitalInputUse::Counter1;
    case 185: return DigitalInputUse::Counter2;
    case 290: return DigitalInputUse::Power;
    default: return DigitalInputUse::Nothing;
    }
}

bool IsTwoStateUnit(int code)
{
    // Both bounds are exclusive: 220 and 255 are not two-state, 221 and 254 are.
    return code > kLastAnalogCode && code < kNoCode;
}

PlantInputSetup ReadPlantInputSetup(const QString& userAttributeTable, const ControllerConfig& config, bool metric)
{
    const pointrecords::Layout& layout = pointrecords::kVN36CAttributes;
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromHex(
        ctype::VN36C, pluginkit::ImageKind::FV, QLatin1String(layout.fileVariable), userAttributeTable);
    PlantInputSetup setup;
    for (int k = 0; k < kPlantInputs; ++k) {
        // Table fields count from 1 and the arrays from 0, so k = 0 reads Analog_Input_1 and
        // Digital_Input_1.
        const int n = k + 1;
        const QString analogName = image.Text(QStringLiteral("Analog_Input_%1").arg(n));
        const QString digitalName = image.Text(QStringLiteral("Digital_Input_%1").arg(n));
        setup.analogName[size_t(k)] = analogName.isEmpty() ? QStringLiteral("Analog Input %1").arg(n) : analogName;
        setup.digitalName[size_t(k)] = digitalName.isEmpty() ? QStringLiteral("Digital Input %1").arg(n) : digitalName;
        std::uint8_t code = 0;
        image.Read(pointrecords::Field(layout.fields.unit, n), code);
        // An input left without name and unit: its code 0 would read as an area.
        if (analogName.isEmpty() && code == 0)
            code = kNoUnit;
        // The table's code is kept even when the project supplies the unit, because it alone
        // decides between number and state.
        setup.analogCode[size_t(k)] = code;
        setup.analogStateUnit[size_t(k)] = code;
        if (config.UserAttributesFromProject()) {
            const int display = config.UserAttributeUnits()[size_t(k)];
            setup.analogUnit[size_t(k)] = display == kNoUnit ? QString() : pluginkit::UnitName(display);
            setup.analogUnitSet[size_t(k)] = true;
            QString nativeName;
            // Starts equal to the display unit, so with no unit both ends of the conversion are
            // kNoUnit.
            int native = display;
            if (display != kNoUnit)
                CEngineeringUnit().GetDefaultNativeUnit(display, nativeName, native);
            setup.analogFrom[size_t(k)] = native;
            setup.analogTo[size_t(k)] = display;
            if (IsTwoStateUnit(display))
                setup.analogStateUnit[size_t(k)] = display;
        } else if (!IsTwoStateUnit(code)) {
            // Only here does metric matter, as the project's units are already display units. A
            // two-state code enters neither branch; its conversion pair stays 0 and is not used,
            // since PlantAnalogText returns the state text first.
            const int display = code == kNoCode || code == kNoUnit ? kNoUnit : ShownUnit(code, metric);
            setup.analogUnit[size_t(k)] = display == kNoUnit ? QString() : pluginkit::UnitName(display);
            setup.analogUnitSet[size_t(k)] = true;
            setup.analogFrom[size_t(k)] = display == kNoUnit ? kNoUnit : code;
            setup.analogTo[size_t(k)] = display;
        }
        std::uint8_t digitalCode = 0;
        // Digital inputs follow the eight analog ones in the same numbered fields, so digital
        // input 1 reads number 9 and input 8 reads 16.
        image.Read(pointrecords::Field(layout.fields.unit, n + kPlantInputs), digitalCode);
        setup.digitalUnit[size_t(k)] = config.ObjectValuesFromProject() ? config.ObjectValues()[size_t(k)] : digitalCode;
        std::uint16_t index = 0;
        if (image.Read(pointrecords::Field(layout.fields.nvIndex, n + kPlantInputs), index))
            setup.digitalSource[size_t(k)] = PlantDigitalSourceOf(index);
    }
    return setup;
}

QString StateText(int unitCode, int state)
{
    QString texts;
    if (!CDigitalEnggUnits().GetString(unitCode, texts) || !texts.contains(QLatin1Char('/')))
        return state == 0 ? QStringLiteral("False") : QStringLiteral("True");
    // Section 1 to -1 takes all that follows the first slash, so "A/B/C" gives "A" for state 0 and
    // "B/C" for any other state.
    return texts.section(QLatin1Char('/'), state == 0 ? 0 : 1, state == 0 ? 0 : -1);
}

QString PlantAnalogText(float value, const PlantInputSetup& setup, int input)
{
    // The input counts from 0 and must be below kPlantInputs, as the arrays are indexed without a
    // check.
    const size_t k = size_t(input);
    if (IsTwoStateUnit(setup.analogCode[k]))
        return StateText(setup.analogStateUnit[k], value == 0.0f ? 0 : 1);
    if (!std::isfinite(value))
        return QStringLiteral("Invalid");
    const pluginkit::UnitView view = ValueView(setup.analogFrom[k], setup.analogTo[k]);
    // The precision fills the asterisk: with one decimal, a shown value of 21.46 becomes "21.5".
    return QString::asprintf("%0.*f", view.precision, view.Shown(value));
}

} // namespace monitoring
