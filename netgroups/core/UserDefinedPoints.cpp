#include "UserDefinedPoints.h"

#include "BuildingManagers.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "CEngineeringUnit.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "VN36A.h"

#include <span>

namespace netgroups {

int g_nUnitSystem = 1;

namespace {

constexpr int kNoUnit = 95;
constexpr int kDigitalUnit = 251;

// The default display unit of a measurement type (its number or its name), by the unit system.
template <class Type> std::optional<int> defaultUnitOfType(const Type& type)
{
    unsigned char english = 0, metric = 0;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetDefaultUnits(type, english, metric))
        return std::nullopt;
    return g_nUnitSystem == 1 ? metric : english;
}

std::optional<int> defaultUnitOfUnit(int unit)
{
    CEngineeringUnit units;
    return defaultUnitOfType(static_cast<unsigned char>(units.GetUnitType(static_cast<unsigned char>(unit))));
}

std::optional<QStringList> records(const ControllerData& c, int type)
{
    if (!m_pDLLProjDbsPtr)
        return std::nullopt;
    std::optional<QStringList> items = extlists::StoredItems(*m_pDLLProjDbsPtr, c, short(type));
    if (items && items->isEmpty())
        return std::nullopt;
    return items;
}

std::optional<UnitEntry> unitsOf(const extlists::UnitItem& item)
{
    if (!m_pDLLProjDbsPtr)
        return std::nullopt;
    const std::optional<extlists::ItemUnits> units = extlists::UnitsOf(*m_pDLLProjDbsPtr, item, g_nUnitSystem);
    if (!units)
        return std::nullopt;
    return UnitEntry{units->name, units->shown, units->source};
}

// Reads one entry of the given kind into the point; false when the entry cannot be read.
bool readEntry(const QString& entry, int kind, int what, CNetworkGroupPoint& point)
{
    switch (kind) {
    case 0:
        point.SpareText = entry;
        if (point.Engg_Units != kNoUnit)
            if (const auto unit = defaultUnitOfUnit(point.Engg_Units))
                point.DisplayUnits = static_cast<unsigned char>(*unit);
        return true;
    case 1:
    case 3: {
        // Kind 3 is a kind-1 entry followed by a minimum and a maximum.
        std::optional<extlists::UnitItem> item;
        float low = point.LowLimit, high = point.HighLimit;
        if (kind == 3) {
            if (const std::optional<extlists::RangeItem> range = extlists::RangeItem::Parse(entry)) {
                item = range->unit;
                low = range->low;
                high = range->high;
            }
        } else {
            item = extlists::UnitItem::Parse(entry);
        }
        const auto parsed = item ? unitsOf(*item) : std::nullopt;
        if (!parsed)
            return false;
        point.LowLimit = low;
        point.HighLimit = high;
        if (what == 0)
            point.SpareText = parsed->name;
        if (what == 0 || what == 1) {
            point.DisplayUnits = static_cast<unsigned char>(parsed->displayUnit);
            point.Engg_Units = parsed->sourceUnit;
        }
        return true;
    }
    case 2: {
        const std::optional<extlists::StateItem> state = extlists::StateItem::Parse(entry);
        if (!state)
            return false;
        const std::optional<int> unit = state->code;
        if (what == 0)
            point.SpareText = state->name;
        if (what == 0 || what == 1) {
            point.DisplayUnits = static_cast<unsigned char>(*unit);
            QString state;
            if (*unit == kNoUnit) {
                point.Engg_Units = kNoUnit;
            } else if (CDigitalEnggUnits().GetString(*unit, state)) {
                point.Engg_Units = kDigitalUnit;
            } else if (*unit == 48) {
                if (const auto shown = defaultUnitOfUnit(48))
                    point.DisplayUnits = static_cast<unsigned char>(*shown);
                point.Engg_Units = 48;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<UnitEntry> parseUnitEntry(const QString& entry)
{
    const std::optional<extlists::UnitItem> item = extlists::UnitItem::Parse(entry);
    return item ? unitsOf(*item) : std::nullopt;
}

bool IsUserDefinedRecord(int controllerType, int recordType)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(controllerType);
    return model && model->UserDefinedPointsOf(short(recordType));
}

void TakeFieldDetails(CNetworkGroupPoint& point, const NetworkVariableDetails& nv, const NVFieldDetails& field)
{
    point.NV_Name = nv.NV_Name;
    point.NV_Index = nv.NV_Index;
    point.Config = nv.Config;
    point.Field_Name = field.Field_Name;
    point.Size = field.Size;
    point.Engg_Units = field.Engg_Units;
    point.FieldDataType = field.FieldDataType;
    point.LowLimit = field.LowLimit;
    point.HighLimit = field.HighLimit;
    point.Scaling = field.Scaling;
    point.Scale2 = field.Scale2;
}

int ResolveExtensionPoint(int networkId, const CNetworkGroupController& controller, CNetworkGroupPoint& point)
{
    extlists::ExtensionReference ref = extlists::ExtensionReference::Decode(point.CAREFID);
    ControllerData c;
    c.Network_ID = networkId;
    c.Subnet_ID = controller.Subnet_ID;
    c.Controller_ID = controller.Controller_ID;
    if (controller.Controller_Type == ctype::VN36A && ref.record == models::vn36a::record::LogicFunctionUnits)
        ref.take = 0;
    const auto entries = records(c, ref.record);
    if (!entries || ref.item >= entries->size())
        return 0;
    return readEntry(entries->at(ref.item), ref.form, ref.take, point) ? 1 : 0;
}

int AddUserDefinedPoints(const ControllerData& controller, std::vector<PointListEntry>& list)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(controller.Controller_Type);
    if (!model)
        return 0;
    for (const models::UserDefinedPoints& r : model->userDefinedPoints) {
        const auto entries = records(controller, r.record);
        if (!entries) {
            for (int k = 1; k <= r.count; ++k)
                list.push_back({QString(r.alias).arg(k), 0});
            continue;
        }
        if (entries->size() != r.count) {
            if (r.wrongCountStops)
                return 0;
            continue;
        }
        int i = r.firstItem;
        const int kind = r.states ? extlists::ExtensionReference::State : extlists::ExtensionReference::Unit;
        for (const QString& entry : *entries) {
            CNetworkGroupPoint scratch;
            scratch.Engg_Units = kNoUnit;
            scratch.DisplayUnits = kNoUnit;
            readEntry(entry, kind, 0, scratch);
            if (!scratch.SpareText.isEmpty())
                list.push_back({scratch.SpareText, i + 256 * scratch.Engg_Units + 65536 * scratch.DisplayUnits});
            ++i;
        }
    }
    return 1;
}

int ReadLoopNames(const ControllerData& controller, QStringList& names)
{
    names.clear();
    if (!m_pDLLProjDbsPtr)
        return 0;
    const nametables::ObjectNameTable table(*m_pDLLProjDbsPtr, controller);
    return table.Names(names) ? 1 : 0;
}

QString LoopPointText(const NVFieldDetails& field, const QStringList& loops, const QString& alias)
{
    if (field.ObjectID <= 0 || field.AttributeID <= 0 || field.ObjectID > loops.size())
        return {};
    return loops[field.ObjectID - 1] + QLatin1Char('/') + alias;
}

QStringList CompleteGroupDetails(int networkId, std::vector<CNetworkGroupController>& group)
{
    QStringList failed;
    for (CNetworkGroupController& controller : group) {
        const bool named = models::Of(controller.Controller_Type).Is(models::NamedPoints);
        QStringList loops;
        if (named) {
            ControllerData record;
            record.Network_ID = networkId;
            record.Subnet_ID = controller.Subnet_ID;
            record.Controller_ID = controller.Controller_ID;
            record.Controller_Type = controller.Controller_Type;
            if (!ReadLoopNames(record, loops))
                failed << controller.Controller_Name;
        }
        for (CNetworkGroupPoint& point : controller.Points) {
            if (point.CAREFID > 0)
                ResolveExtensionPoint(networkId, controller, point);
            NVFieldDetails field;
            if (named && m_pDLLGenDbsPtr
                && m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(controller.Controller_Type, point.FieldAliasName, field)) {
                const QString text = LoopPointText(field, loops, point.FieldAliasName);
                if (!text.isEmpty())
                    point.SpareText = text;
            }
        }
    }
    return failed;
}

QString UnreadableNamesMessage(const QStringList& controllers)
{
    if (controllers.isEmpty())
        return {};
    QString text = QStringLiteral("Unable to read user defined Names and Units for following devices\n\t%1\n\t")
                       .arg(controllers.first());
    for (qsizetype i = 1; i < controllers.size(); ++i)
        text += controllers[i] + QStringLiteral("\n\t");
    return text;
}

} // namespace netgroups
