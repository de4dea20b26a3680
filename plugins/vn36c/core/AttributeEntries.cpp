/*
 * Turns a point into a user attribute entry: its place in the catalogue, its unit code, its
 * address and its name. The three setters differ in where place, unit and address come from, and
 * all end in Write, which checks the entry number and sets the fields in the caller's table.
 * OutputAttributeEntry works the other way round, from an index table position to the entry number
 * and name that a caller can then pass to a setter.
 */
#include "AttributeEntries.h"

#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "VN36C.h"

namespace vn36c {

namespace {

using pointrecords::kNoUnit;
constexpr int kOnOff = 251;
constexpr int kPulseMeterUnit = 48;
constexpr int kFirstDigitalUnit = 221;
constexpr int kLastDigitalUnit = 254;
constexpr int kLastAnalogUnit = 220;
constexpr int kDigitalOutputs = models::vn36c::kDigitalOutputs;

// The lower bound matters too: an entry number of 0 or below is turned away before it reaches the
// table.
bool Writable(int entry)
{
    return entry >= 1 && entry <= models::vn36c::kLastAttributeEntry;
}

int Write(const CVN36CContext& context, int entry, const QString& name, nametables::UserAttributeTable& table,
          pointrecords::PointRecord place, int unit, std::uint8_t subnet, std::uint8_t node)
{
    if (!Writable(entry))
        return 0;
    AttributeEntry e{place, name};
    e.unit = std::uint8_t(unit);
    e.subnet = subnet;
    // Only the low seven bits are the node; a domain bit in the top bit is dropped here, so 0x85
    // is stored as 5. The domain index goes to SetEntry separately.
    e.node = node & 0x7F;
    // A field the codec refuses is not reported: the rest of the entry is still written.
    table.SetEntry(entry, e, context.m_byDomainIndexBit);
    return 1;
}

// The catalogue's place of the field, all 0 when the catalogue lacks it.
pointrecords::PointRecord Place(int type, const QString& nv, const QString& field, int nvIndex)
{
    const std::optional<NVFieldDetails> details = pluginkit::CatalogueField(type, nv, field);
    pointrecords::PointRecord place = details ? pointrecords::FromField(*details, nvIndex) : pointrecords::PointRecord{};
    // Set again after the lookup so that the NV index survives even when the catalogue has no such
    // field.
    place.nvIndex = std::uint16_t(nvIndex);
    return place;
}

bool In(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

QString GetUserAttributeNameField(int entry)
{
    return Writable(entry) ? nametables::AttributeNameField(ctype::VN36C, entry) : QString();
}

// Digital codes are tested first because they lie above the analog range and would otherwise end
// as no unit. Code 230 gives 251, while 255 and negative codes give 95.
int GetAttributeUnitCode(int unitCode)
{
    if (In(unitCode, kFirstDigitalUnit, kLastDigitalUnit))
        return kOnOff;
    if (!In(unitCode, 0, kLastAnalogUnit))
        return kNoUnit;
    CEngineeringUnit units;
    if (!units.IsValidIndex(unitCode))
        return kNoUnit;
    QString nativeName;
    int nativeIndex = kNoUnit;
    units.GetDefaultNativeUnit(unitCode, nativeName, nativeIndex);
    // The native index starts as no unit and is checked again, so a measure without a usable
    // native unit also yields 95.
    return In(nativeIndex, 0, kLastAnalogUnit) ? nativeIndex : kNoUnit;
}

// Group may be null when only the answer matters; otherwise it is always written, with 0 for a
// point that has no remote slot.
int GetUserAttributeGroup(short tableId, short pointIndex, short* group)
{
    short slot = 0;
    int has = 0;
    switch (tableId) {
    case table::AnalogPoints:
        has = In(pointIndex, 1, 26);
        break;
    case table::AnalogOutputs:
        has = In(pointIndex, 1, 14) || In(pointIndex, 15, 38) || In(pointIndex, 41, 42);
        if (In(pointIndex, 15, 38))
            slot = short((pointIndex - 15) / 8 + 1);
        break;
    case table::DigitalPoints:
        has = In(pointIndex, 1, 28);
        if (In(pointIndex, 17, 28))
            slot = short((pointIndex - 17) / 4 + 1);
        break;
    case table::DigitalOutputs:
        has = In(pointIndex, 1, 32) || In(pointIndex, 36, 41);
        if (In(pointIndex, 9, 32))
            slot = short((pointIndex - 9) / 8 + 1);
        break;
    default:
        break;
    }
    if (group)
        *group = slot;
    return has;
}

int SetUserAttributeEntry(const CVN36CContext& context, int entry, QString name, nametables::UserAttributeTable& table,
                          QString nvName, QString fieldName, int unitCode, int nvIndex, short pointKind)
{
    // The point kind overrides the unit code, so a counter or pulse meter gets its fixed unit
    // whatever code the caller passes.
    int unit = GetAttributeUnitCode(unitCode);
    if (pointKind == attributekind::Counter || pointKind == attributekind::CounterOnOff)
        unit = kNoUnit;
    else if (pointKind == attributekind::PulseMeter)
        unit = kPulseMeterUnit;
    const ControllerData& self = context.m_CurrentController;
    return Write(context, entry, name, table, Place(ctype::VN36C, nvName, fieldName, nvIndex), unit,
                 std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID));
}

// Looks the field up in the remote module's catalogue and takes the address from the caller, not
// from the current controller.
int SetRemoteIOUserAttributeEntry(const CVN36CContext& context, int entry, QString name,
                                  nametables::UserAttributeTable& table, QString nvName, QString fieldName,
                                  int unitCode, int nvIndex, std::uint8_t subnet, std::uint8_t node)
{
    return Write(context, entry, name, table, Place(ctype::RIO, nvName, fieldName, nvIndex),
                 GetAttributeUnitCode(unitCode), subnet, node);
}

int SetUserAttributeEntryFromDetails(const CVN36CContext& context, int entry, QString name,
                                     nametables::UserAttributeTable& table, int nvIndex, NVFieldDetails field)
{
    const ControllerData& self = context.m_CurrentController;
    return Write(context, entry, name, table, pointrecords::FromField(field, nvIndex),
                 GetAttributeUnitCode(field.Engg_Units), std::uint8_t(self.Subnet_ID),
                 std::uint8_t(self.Controller_ID));
}

int ClearUserAttributeEntry(int entry, nametables::UserAttributeTable& table, int blankName)
{
    if (!Writable(entry))
        return 0;
    // The flag is inverted on the way: ClearEntry gets true when the name is to stay, that is when
    // blankName is 0.
    table.ClearEntry(entry, blankName == 0);
    return 1;
}

// Analog and digital positions can share an entry: analog 7 and digital 1 both give 23, analog 15
// and digital 9 both give 131. The group check runs first, so the final else branches see only the
// few indexes left over.
std::optional<OutputEntry> OutputAttributeEntry(CVN36CContext& context, short tableId, std::uint16_t pointIndex)
{
    short group = 0;
    if ((tableId != table::AnalogOutputs && tableId != table::DigitalOutputs) ||
        !GetUserAttributeGroup(tableId, short(pointIndex), &group))
        return std::nullopt;
    const CIndexData points(context, tableId);
    QString name = points.GetPointName(pointIndex);
    int entry = 0;
    if (tableId == table::AnalogOutputs) {
        if (In(pointIndex, 1, 14))
            entry = pointIndex + 16;
        else if (In(pointIndex, 15, 38))
            entry = pointIndex + 116;
        else {
            // A floating output drives a pair of digital outputs and is named as the first of them.
            const CIndexData digital(context, table::DigitalOutputs);
            // Stops at the first digital output of the same name. An empty name never matches, as
            // it would otherwise pair with any unnamed output.
            for (int k = 0; k < kDigitalOutputs && entry == 0; ++k)
                if (!name.isEmpty() && digital.GetPointNameAt(category::DigitalOutputs, k) == name)
                    entry = 23 + k;
            if (entry == 0)
                return std::nullopt;
        }
    } else if (In(pointIndex, 1, 8)) {
        entry = pointIndex + 22;
    } else if (In(pointIndex, 9, 32)) {
        entry = pointIndex + 122;
    } else {
        // Only 36 to 41 remain, giving 17 to 22, the same entries that AnalogOutputEntry gives the
        // analog outputs.
        entry = pointIndex - 19;
    }
    // For remote points only: "Module:Fan" becomes "Fan", and a name without a colon is kept
    // whole. A local name may contain a colon and stays untouched.
    if (group != 0) {
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            name = name.mid(colon + 1);
    }
    return OutputEntry{entry, name};
}

} // namespace vn36c
