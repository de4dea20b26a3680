#include "UserDefinedPoints.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "CEngineeringUnit.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "NameTables.h"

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

std::optional<int> decimal(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QStringList> records(const ControllerData& c, int type)
{
    QStringList items;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->GetExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, short(type), items, 0, 0)
        || items.isEmpty())
        return std::nullopt;
    return items;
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
        QString unitPart = entry;
        float low = point.LowLimit, high = point.HighLimit;
        if (kind == 3) {
            const QStringList parts = entry.split('~');
            if (parts.size() < 3)
                return false;
            low = parts[parts.size() - 2].toFloat();
            high = parts.last().toFloat();
            unitPart = parts.mid(0, parts.size() - 2).join('~');
        }
        const auto parsed = parseUnitEntry(unitPart);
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
        const qsizetype tilde = entry.lastIndexOf('~');
        if (tilde < 0)
            return false;
        const auto unit = decimal(entry.mid(tilde + 1));
        if (!unit)
            return false;
        if (what == 0)
            point.SpareText = entry.left(tilde);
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

ExtensionReference ExtensionReference::decode(int reference)
{
    return {reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF, static_cast<signed char>(reference >> 24)};
}

std::optional<UnitEntry> parseUnitEntry(const QString& entry)
{
    // The name may hold "~" itself: the four unit fields are counted from the right.
    qsizetype cut = entry.size();
    for (int k = 0; k < 4; ++k) {
        cut = cut > 0 ? entry.lastIndexOf('~', cut - 1) : -1;
        if (cut < 0)
            return std::nullopt;
    }
    const QStringList fields = entry.mid(cut + 1).split('~');
    if (fields.size() != 4 || fields[3].isEmpty())
        return std::nullopt;
    const auto british = decimal(fields[1]), metric = decimal(fields[2]), source = decimal(fields[3]);
    if (!british || !metric || !source)
        return std::nullopt;
    UnitEntry parsed;
    parsed.name = entry.left(cut);
    parsed.sourceUnit = *source;
    const int chosen = g_nUnitSystem == 1 ? *metric : *british;
    if (static_cast<short>(chosen) == -1) {
        const auto fallback = defaultUnitOfType(fields[0]);
        if (!fallback)
            return std::nullopt;
        parsed.displayUnit = *fallback;
    } else {
        parsed.displayUnit = chosen;
    }
    return parsed;
}

bool IsUserDefinedRecord(int controllerType, int recordType)
{
    if (controllerType == ctype::VN36A)
        return recordType == 101 || recordType == 108 || recordType == 110;
    if (controllerType == ctype::VN36C)
        return recordType == 200 || recordType == 208;
    return false;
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
    ExtensionReference ref = ExtensionReference::decode(point.CAREFID);
    ControllerData c;
    c.Network_ID = networkId;
    c.Subnet_ID = controller.Subnet_ID;
    c.Controller_ID = controller.Controller_ID;
    if (controller.Controller_Type == ctype::VN36A && ref.type == 108)
        ref.what = 0;
    const auto entries = records(c, ref.type);
    if (!entries || ref.index >= entries->size())
        return 0;
    return readEntry(entries->at(ref.index), ref.kind, ref.what, point) ? 1 : 0;
}

int AddUserDefinedPoints(const ControllerData& controller, std::vector<PointListEntry>& list)
{
    struct Range {
        int type, needed, kind, first;
        const char* defaultName;
        bool wrongCountStops;
    };
    static const Range vn36a[] = {{101, 8, 1, 1, "AnalogInput%1", true},
                                  {110, 4, 2, 9, "Digital_Input%1", true},
                                  {108, 8, 1, 13, "LogicFunction %1", false}};
    static const Range vn36c[] = {{200, 8, 1, 1, "AISensor%1", true}, {208, 8, 2, 9, "DISwitch%1_LogicalState", false}};
    std::span<const Range> ranges;
    if (controller.Controller_Type == ctype::VN36A)
        ranges = vn36a;
    else if (controller.Controller_Type == ctype::VN36C)
        ranges = vn36c;
    else
        return 0;
    for (const Range& r : ranges) {
        const auto entries = records(controller, r.type);
        if (!entries) {
            for (int k = 1; k <= r.needed; ++k)
                list.push_back({QString(r.defaultName).arg(k), 0});
            continue;
        }
        if (entries->size() != r.needed) {
            if (r.wrongCountStops)
                return 0;
            continue;
        }
        int i = r.first;
        for (const QString& entry : *entries) {
            CNetworkGroupPoint scratch;
            scratch.Engg_Units = kNoUnit;
            scratch.DisplayUnits = kNoUnit;
            readEntry(entry, r.kind, 0, scratch);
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
