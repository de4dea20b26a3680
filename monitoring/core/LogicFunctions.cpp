/*
 * Finds which logic functions are set up, what they are called and in which units their outputs
 * are shown. ReadLogicFunctionSetup prefers the project's record for names and display units and
 * falls back to the user attribute table as a whole, never mixing the two function by function.
 * LogicOutputText then formats a value with the source and display units found there.
 */
#include "LogicFunctions.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "MonitorLibrary.h"
#include "PointRecords.h"
#include "PointValues.h"
#include "UnitView.h"
#include "VN36A.h"

#include <cmath>

namespace monitoring {

namespace {
// Entries 23-30 of the user attribute table are the logic functions.
constexpr int kFirstEntry = 23;

pluginkit::CConfigImage tableImage(const QString& hex)
{
    return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV,
                                            QLatin1String(pointrecords::kVN36AAttributes.fileVariable), hex);
}
QString nameField(int n)
{
    return QStringLiteral("Logic_Function_%1").arg(n);
}
QString unitField(int n)
{
    // Entries count from 1 like the functions, hence the -1: function 1 is entry 23, function 8 is
    // entry 30.
    return pointrecords::Field(pointrecords::kVN36AAttributes.fields.unit, kFirstEntry - 1 + n);
}
} // namespace

std::array<bool, kLogicFunctions> ConfiguredLogicFunctions(const QString& userAttributeTable)
{
    const pluginkit::CConfigImage image = tableImage(userAttributeTable);
    std::array<bool, kLogicFunctions> configured{};
    for (int n = 1; n <= kLogicFunctions; ++n) {
        QString name;
        configured[size_t(n - 1)] = image.Read(nameField(n), name) && !name.isEmpty();
    }
    return configured;
}

LogicFunctionSetup ReadLogicFunctionSetup(const QString& userAttributeTable, bool projectCopyCurrent, bool metric)
{
    LogicFunctionSetup setup;
    setup.configured = ConfiguredLogicFunctions(userAttributeTable);
    const pluginkit::CConfigImage image = tableImage(userAttributeTable);
    bool fromRecord = false;
    if (projectCopyCurrent && m_pDLLProjDbsPtr && g_pMonitoredController) {
        const extlists::ExtensionList list = extlists::ExtensionList::Read(
            *m_pDLLProjDbsPtr, g_pMonitoredController->Key(), models::vn36a::record::LogicFunctionUnits, kLogicFunctions,
            extlists::ReadMode::AllOrNothing);
        // A record with fewer than eight stored items is not used at all.
        fromRecord = list.StoredCount() == kLogicFunctions;
        for (int k = 0; fromRecord && k < kLogicFunctions; ++k) {
            const std::optional<extlists::UnitItem> item = list.Unit(k);
            const std::optional<extlists::ItemUnits> units =
                item ? extlists::UnitsOf(*m_pDLLProjDbsPtr, *item, metric ? 1 : 0) : std::nullopt;
            if (!item || !units) {
                // Names and units already copied from the record need no undoing, because the loop
                // below overwrites each of them once fromRecord is false.
                fromRecord = false;
                break;
            }
            setup.name[size_t(k)] = item->name;
            setup.display[size_t(k)] = units->shown;
        }
    }
    for (int n = 1; n <= kLogicFunctions; ++n) {
        const size_t k = size_t(n - 1);
        std::uint8_t source = 95;
        const bool unitRead = image.Read(unitField(n), source);
        // The record gives only the name and display unit; the source unit still comes from the
        // table, and keeps its initial value when that cannot be read.
        if (fromRecord) {
            if (unitRead)
                setup.source[k] = source;
            continue;
        }
        QString name;
        const bool named = image.Read(nameField(n), name);
        // Only a name that cannot be read gets the numbered placeholder; one read as empty stays
        // empty.
        setup.name[k] = named ? name : QStringLiteral("LOGIC_FUNCTION%1").arg(n);
        // A function without name or unit has no unit to show.
        setup.source[k] = unitRead && (source != 0 || !name.isEmpty()) ? source : 95;
        // On/off is no measure to convert, so it is kept in either unit system.
        setup.display[k] = setup.source[k] == kOnOffUnit ? kOnOffUnit : ShownUnit(setup.source[k], metric);
    }
    return setup;
}

QString LogicOutputText(float value, int source, int display)
{
    // This must come before the on/off test, where a NaN would compare as not above zero and show
    // as "OFF".
    if (!std::isfinite(value))
        return QStringLiteral("Invalid");
    if (source == kOnOffUnit)
        return value > 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    const pluginkit::UnitView view = ValueView(source, display);
    return QString::asprintf("%0.*f", view.precision, view.Shown(value));
}

} // namespace monitoring
