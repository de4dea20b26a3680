#include "PageUtilities.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "PointSelection.h"
#include "PointTexts.h"

#include <algorithm>
#include <optional>

namespace vn36a {

namespace {

namespace vn = models::vn36a;
constexpr std::uint8_t kUnitNone = 95;
constexpr int kAnalogPoint = 3, kDigitalPoint = 7;

std::optional<ControllerData> ControllerNamed(const CHmrContext& context, const QString& name)
{
    ControllerData controller;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(context.m_CurrentController.Network_ID, name, controller)
        || controller.Controller_Name.isEmpty())
        return std::nullopt;
    return controller;
}

// "a:b" split at its first colon; nothing without one.
std::optional<std::pair<QString, QString>> SplitAtColon(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    return std::pair{text.left(colon), text.mid(colon + 1)};
}

// The NV and field a catalogue's remote point row names for a use; nothing when it names none.
std::optional<std::pair<QString, QString>> RemotePointField(int remoteType, const QString& keyword,
                                                            const QString& point)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    QString reference;
    int fetched = 0;
    if (!m_pDLLGenDbsPtr->GetRemotePointDetails(ctype::VN36A, static_cast<unsigned char>(remoteType), keyword, point,
                                                reference, fetched))
        return std::nullopt;
    return SplitAtColon(reference);
}

template <std::size_t N>
int RioInputUnit(const CHmrContext& context, const QString& name,
                 std::array<QString, N> RioModule::*inputs, int (*entry)(int, int))
{
    const PointTables& p = context.m_points;
    for (int slot = 0; slot < models::rioslots::kSlots; ++slot) {
        const auto& names = p.m_RioModuleTable[std::size_t(slot)].*inputs;
        for (int i = 0; i < int(N); ++i) {
            if (names[std::size_t(i)] == name)
                return p.m_byAttrUnit[std::size_t(entry(slot, i))];
        }
    }
    return -1;
}

// The unit of a polled point of a remote I/O module.
std::optional<std::uint8_t> PolledModuleUnit(const CHmrContext& context, const ControllerData& module,
                                             const QString& keyword, const QString& point)
{
    const std::optional<std::pair<QString, QString>> field = RemotePointField(ctype::RIO, keyword, point);
    if (!field)
        return std::nullopt;
    const auto& [nv, name] = *field;
    // The module keeps the units of its fifth and sixth inputs itself.
    if (nv == QLatin1String(models::rioslots::kModuleAnalogOutput))
        return PolledFieldUnit(context, module, nv, name);
    for (const char* temperatureInput : {"AI1FLInput", "AI2FLInput", "AI3FLInput", "AI4FLInput"}) {
        if (name == QLatin1String(temperatureInput))
            return std::uint8_t(62);
    }
    return RioAnalogInputUnit(module, name);
}

} // namespace

int UnitCodeOfEntry(int entry)
{
    return entry >= 0 && entry < int(kUnitListCodes.size()) ? kUnitListCodes[std::size_t(entry)] : kNoUnitChosen;
}

int GetUnitComboIndex(int unitCode)
{
    const auto found = std::find(kUnitListCodes.begin(), kUnitListCodes.end(), unitCode);
    return found == kUnitListCodes.end() ? 0 : int(found - kUnitListCodes.begin());
}

void GetRemotePointNVDetails(const CHmrContext& context, const QString& controller, const QString& nvName,
                             const QString& fieldName, std::uint8_t& unit)
{
    unit = kUnitNone;
    const std::optional<ControllerData> record = ControllerNamed(context, controller);
    if (!record)
        return;
    std::optional<NVFieldDetails> field = pluginkit::CatalogueField(record->Controller_Type, nvName, fieldName);
    if (!field)
        return;
    unit = static_cast<std::uint8_t>(field->Engg_Units);
    if (unit != kUnitNone || field->CAREFID <= 0)
        return;
    int shown = kUnitNone;
    if (pluginkit::GetPointUnit(*record, *field, context.m_nUnitsIndex, shown))
        unit = static_cast<std::uint8_t>(field->Engg_Units);
}

std::uint8_t PolledFieldUnit(const CHmrContext& context, const ControllerData& controller, const QString& nvName,
                             const QString& fieldName)
{
    if (controller.Controller_Type == ctype::RIO && nvName == QLatin1String(models::rioslots::kModuleAnalogOutput))
        if (const std::optional<std::uint8_t> unit = RioAnalogInputUnit(controller, fieldName))
            return *unit;
    std::uint8_t unit = kUnitNone;
    GetRemotePointNVDetails(context, controller.Controller_Name, nvName, fieldName, unit);
    return unit;
}

std::optional<std::uint8_t> RioAnalogInputUnit(const ControllerData& module, const QString& fieldName)
{
    const char* unitField = fieldName == QLatin1String("AI5FLInput")   ? "Ai5Unit"
                            : fieldName == QLatin1String("AI6FLInput") ? "Ai6Unit"
                                                                       : nullptr;
    if (!unitField)
        return std::nullopt;
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(module, QStringLiteral("InputNameInfo"));
    if (!names.IsKnown() || !names.IsStored())
        return std::nullopt;
    const std::uint8_t unit = names.Byte(QLatin1String(unitField));
    if (!names.Error().isEmpty())
        return std::nullopt;
    return unit;
}

int GetPointEngineeringUnit(const CHmrContext& context, const QString& remotePoint, int pointKind,
                            const QString& keyword, std::uint8_t& unit)
{
    const std::optional<std::pair<QString, QString>> parts = SplitAtColon(remotePoint);
    if (!parts || parts->first.isEmpty() || parts->second.isEmpty())
        return 0;
    const auto& [controllerName, point] = *parts;
    const std::optional<ControllerData> controller = ControllerNamed(context, controllerName);
    if (!controller)
        return 0;
    std::optional<std::uint8_t> found;
    if (controller->Controller_Type == ctype::RIO) {
        if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->IsAPollPoint(keyword, ctype::VN36A, ctype::RIO, point)) {
            found = PolledModuleUnit(context, *controller, keyword, point);
        } else {
            const int bound = pointKind == kAnalogPoint    ? GetRioAnalogInputUnit(context, point)
                              : pointKind == kDigitalPoint ? GetRioDigitalInputUnit(context, point)
                                                           : -1;
            if (bound >= 0)
                found = std::uint8_t(bound);
        }
    } else {
        const QString use = keyword == QLatin1String(keyword::FtloopAux) || keyword == QLatin1String(keyword::FtloopStage)
                                ? QString::fromLatin1(keyword::FtloopDigOut)
                                : keyword;
        if (const std::optional<std::pair<QString, QString>> field = RemotePointField(controller->Controller_Type, use, point)) {
            std::uint8_t fieldUnit = kUnitNone;
            GetRemotePointNVDetails(context, controllerName, field->first, field->second, fieldUnit);
            found = fieldUnit;
        }
    }
    if (!found)
        return 0;
    unit = *found;
    QString nativeName;
    int native = kUnitNone;
    CEngineeringUnit units;
    units.GetDefaultNativeUnit(unit, nativeName, native);
    if (nativeName.isEmpty() || !units.IsValidIndex(native))
        return 0;
    unit = static_cast<std::uint8_t>(native);
    return 1;
}

int GetRioAnalogInputUnit(const CHmrContext& context, const QString& name)
{
    return RioInputUnit(context, name, &RioModule::analogInputs, &vn::RioAnalogInputEntry);
}

int GetRioDigitalInputUnit(const CHmrContext& context, const QString& name)
{
    return RioInputUnit(context, name, &RioModule::digitalInputs, &vn::RioDigitalInputEntry);
}

int IsObjectNameInUse(const CHmrContext& context, const QString& name)
{
    const auto equal = [&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) == 0; };
    const auto any = [&](const auto& table) { return std::any_of(table.begin(), table.end(), equal); };
    const PointTables& p = context.m_points;
    const EntryNames& n = context.m_names;
    return equal(context.m_CurrentController.Controller_Name) || any(p.m_strAIName) || any(p.m_strAOName)
                   || any(p.m_strDIName) || any(p.m_strDOName) || any(n.m_strSSLoopName) || any(n.m_strFlexLoopName)
                   || any(n.m_strSchedName) || any(p.m_strLogicName) || any(n.m_strExceptionName)
                   || any(n.m_strBypassName) || any(n.m_strRuntimeName) || any(n.m_strTrendName)
                   || any(n.m_strDigitalAlarmName) || any(n.m_strAnalogAlarmName)
               ? 1
               : 0;
}

} // namespace vn36a
