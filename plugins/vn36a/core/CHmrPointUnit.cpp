/*
 * Works out which unit a point's values are kept in and which one to show, then converts values
 * between the two. The constructors first settle the native unit, from a remote lookup, the rules
 * for own points or the caller's number; SetDisplayUnit then picks the display unit, its text and
 * decimals. A match on an analog input or logic function also notes table and index, and the
 * display unit then comes from that record's text rather than the project's preference. Names and
 * unit records are read from the current CHmrContext and must already be loaded. Both conversions
 * leave the value alone unless m_bValid is set.
 */
#include "CHmrPointUnit.h"

#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "NVOutputTable.h"
#include "PageUtilities.h"
#include "PointTexts.h"
#include "UnitView.h"

#include <cmath>

namespace vn36a {

namespace {

constexpr int kNoUnit = pluginkit::UnitView::kNoUnit;
constexpr int kOutdoorTemperatureUnit = 62, kRuntimeUnit = 73, kPercent = 98;

// "RUNTIME_1" to "RUNTIME_15".
bool IsRuntimeText(const QString& text)
{
    for (int n = 1; n <= models::vn36a::kRuntimes; ++n) {
        if (text == QStringLiteral("RUNTIME_%1").arg(n))
            return true;
    }
    return false;
}

// The catalogue field's unit of a built-in network output, as its measure's native unit.
std::optional<int> NetworkOutputUnit(CHmrContext& context, const QString& text)
{
    const NVOutputRow* row = NVOutputByText(context, text);
    if (!row)
        return std::nullopt;
    // Nothing is returned when the catalogue lacks the field, which callers treat as no match; a
    // field that exists but has no unit returns kNoUnit instead.
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(ctype::VN36A, row->nvName, row->fieldName);
    if (!field)
        return std::nullopt;
    int unit = field->Engg_Units;
    if (unit != kNoUnit) {
        QString name;
        int native = kNoUnit;
        CEngineeringUnit().GetDefaultNativeUnit(unit, name, native);
        // The name serves as the sign of success: while it is empty the field's own unit is kept,
        // so a failed lookup cannot replace it with kNoUnit.
        if (!name.isEmpty())
            unit = native;
    }
    return unit;
}

} // namespace

CHmrPointUnit::CHmrPointUnit(int remote, const QString& pointText, int remoteSelector, const QString& keyword)
    : m_nRemote(remote), m_strPointText(pointText)
{
    if (remote) {
        std::uint8_t unit = kNoUnit;
        // A failed lookup returns before SetDisplayUnit, which leaves the object invalid with its
        // default units.
        if (!GetPointEngineeringUnit(CHmrContext::Current(), pointText, remoteSelector, keyword, unit))
            return;
        m_nNativeUnit = unit;
    } else if (!OwnNativeUnit()) {
        return;
    }
    SetDisplayUnit();
}

CHmrPointUnit::CHmrPointUnit(int remote, const QString& pointText, int nativeUnit)
    : m_nRemote(remote), m_strPointText(pointText), m_nNativeUnit(nativeUnit)
{
    // The context's tables describe this controller's points, so a remote point keeps the caller's
    // unit untouched.
    if (!remote)
        OverrideNativeUnit();
    SetDisplayUnit();
}

// The first rule that matches ends the search, so an analog input named "RUNTIME_3" takes its
// table unit, not the runtime unit. OverrideNativeUnit resolves duplicates the other way: with
// inputs 2 and 5 named alike, this method picks 2 and that one picks 5.
bool CHmrPointUnit::OwnNativeUnit()
{
    CHmrContext& context = CHmrContext::Current();
    const PointTables& p = context.m_points;
    const QString& text = m_strPointText;
    if (text.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0)
        return false;
    if (text == kNetworkOdAirTemp || text == kNetworkOdHumidity) {
        m_nNativeUnit = text == kNetworkOdAirTemp ? kOutdoorTemperatureUnit : kPercent;
        return true;
    }
    for (int i = 0; i < int(p.m_strAIName.size()); ++i) {
        if (p.m_strAIName[std::size_t(i)] == text) {
            SetTablePoint(kAnalogInputTable, i);
            return true;
        }
    }
    for (int i = 0; i < int(p.m_strLogicName.size()); ++i) {
        if (p.m_strLogicName[std::size_t(i)] + kOutputSuffix == text) {
            SetTablePoint(kLogicFunctionTable, i);
            return true;
        }
    }
    for (const QString& loop : context.m_names.ShownLoopNames()) {
        if (text == loop + kModulatingSuffix) {
            m_nNativeUnit = kPercent;
            return true;
        }
    }
    if (IsRuntimeText(text)) {
        m_nNativeUnit = kRuntimeUnit;
        return true;
    }
    // An output without a unit still counts as found here; SetDisplayUnit then meets kNoUnit and
    // leaves the object invalid.
    if (const std::optional<int> unit = NetworkOutputUnit(context, text)) {
        m_nNativeUnit = *unit;
        return true;
    }
    return false;
}

// Starts from the unit the caller gave, which stays when no rule names the text.
void CHmrPointUnit::OverrideNativeUnit()
{
    CHmrContext& context = CHmrContext::Current();
    const PointTables& p = context.m_points;
    const QString& text = m_strPointText;
    if (IsRuntimeText(text))
        m_nNativeUnit = kRuntimeUnit;
    // Input and function by index, the last that matches winning.
    for (int i = 0; i < models::vn36a::kAnalogInputs; ++i) {
        if (p.m_strAIName[std::size_t(i)] == text)
            SetTablePoint(kAnalogInputTable, i);
        // The index test has to come first, because the loop runs over the inputs and i may lie
        // past the last logic function.
        if (i < models::vn36a::kLogicFunctions && p.m_strLogicName[std::size_t(i)] + kOutputSuffix == text)
            SetTablePoint(kLogicFunctionTable, i);
    }
    if (text == kNetworkOdAirTemp)
        m_nNativeUnit = kOutdoorTemperatureUnit;
    else if (text == kNetworkOdHumidity)
        m_nNativeUnit = kPercent;
    else if (const std::optional<int> unit = NetworkOutputUnit(context, text))
        m_nNativeUnit = *unit;
}

void CHmrPointUnit::SetTablePoint(int table, int index)
{
    const PointTables& p = CHmrContext::Current().m_points;
    m_nUnitTableKind = table;
    m_nUnitTableIndex = index;
    // LogicFunctionEntry counts functions from 1, so index 3 is asked for as 4.
    m_nNativeUnit = table == kAnalogInputTable ? p.m_byAIUnit[std::size_t(index)]
                                               : p.m_byAttrUnit[std::size_t(LogicFunctionEntry(index + 1))];
}

void CHmrPointUnit::SetDisplayUnit()
{
    // Cleared first so that each early return below leaves the object invalid.
    m_bValid = false;
    if (m_nNativeUnit == kNoUnit || m_nNativeUnit < 0)
        return;
    CHmrContext& context = CHmrContext::Current();
    const bool metric = context.m_nUnitsIndex == 1;
    CEngineeringUnit units;
    const CPointUnitArray* table = m_nUnitTableKind == kAnalogInputTable     ? &context.m_units.m_AIUnits
                                   : m_nUnitTableKind == kLogicFunctionTable ? &context.m_units.m_LogicUnits
                                                                             : nullptr;
    // A table shorter than the index, such as one not yet filled, falls back to the project's
    // preferred unit for the native one.
    if (table && m_nUnitTableIndex >= 0 && m_nUnitTableIndex < table->GetSize()) {
        const PointUnitTexts& texts = table->ElementAt(m_nUnitTableIndex);
        m_strUnitText = metric ? texts.metric : texts.british;
        m_nDisplayUnit = units.GetUnitIndex(m_strUnitText);
    } else {
        if (!units.IsValidIndex(m_nNativeUnit))
            return;
        m_nDisplayUnit = pluginkit::ProjectDisplayUnit(m_nNativeUnit, metric);
        if (!units.IsValidIndex(m_nDisplayUnit))
            return;
        m_strUnitText = units.GetUnitName(m_nDisplayUnit);
    }
    m_bValid = true;
    // A record's text that yields kNoUnit is still valid: it is shown as it stands, and the
    // decimals keep their default of 4.
    if (m_nDisplayUnit != kNoUnit)
        m_byDecimals = int(units.GetPrecision(unsigned(m_nDisplayUnit)));
}

bool CHmrPointUnit::ConvertAndRound(float& value, QString& unitText, int absolute) const
{
    if (!m_bValid) {
        unitText.clear();
        return false;
    }
    // A difference is scaled without the offset: 10 °C is 50 °F as a reading but 18 °F as a
    // difference.
    const pluginkit::UnitView view{.native = m_nNativeUnit, .display = m_nDisplayUnit, .precision = m_byDecimals,
                                   .asDifference = absolute == 0};
    value = float(view.Shown(value));
    unitText = m_strUnitText;
    // Rounding goes through text so the value equals what a field with these decimals shows:
    // 72.456 at one decimal becomes "72.5" and then 72.5.
    if (std::isfinite(value))
        value = QString::number(value, 'f', m_byDecimals).toFloat();
    return true;
}

bool CHmrPointUnit::ConvertValue(float& value, int absolute) const
{
    if (!m_bValid)
        return false;
    // Only the call's result matters: factor and offset are dropped and UnitView does the
    // arithmetic. The test keeps the value unchanged when the catalogue has no conversion between
    // the two units.
    double factor = 1, offset = 0;
    if (!CEngineeringUnit().GetLinearConversion(m_nNativeUnit, m_nDisplayUnit, absolute, factor, offset))
        return false;
    const pluginkit::UnitView view{.native = m_nNativeUnit, .display = m_nDisplayUnit, .precision = m_byDecimals,
                                   .asDifference = absolute == 0};
    value = float(view.Native(value));
    return true;
}

bool CHmrPointUnit::GetUnitName(QString& text) const
{
    text = m_bValid ? m_strUnitText : QString();
    return m_bValid;
}

} // namespace vn36a
