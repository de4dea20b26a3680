// The name lists that the VN36A and VN36C plug-ins, monitoring and the log viewer read from the
// extension records, rebuilt from the controller's file variables. A merge keeps the user's unit
// choices of every point whose native unit is still the same.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "ControllerFileVariable.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "ProjectRecords.h"
#include "VN36A.h"
#include "VN36C.h"
#include "strings.h"

#include <QStringList>
#include <array>
#include <optional>

namespace {

// Builds the entries of each VN36A and VN36C name list from the name tables and loop
// configurations, then stores the list under its record type. Replacing overwrites what is stored;
// merging pairs stored and fresh entries by position, so the order and number of entries tie a
// user's unit choice to its point. Unit lists consist of UnitItem texts and digital input lists of
// StateItem texts, and each kind has its own merge rule.
constexpr int kReplace = 1;
constexpr int kMerge = 2;
// Also the preset of the unit readers below, so a read that delivers nothing ends up as this
// value.
constexpr int kNoUnit = 95;
constexpr int kDigitalMeasure = 251;
constexpr int kUnassignedType = 50;
constexpr int kPulseMeterUnit = 48;

const QString kNotAssigned = QStringLiteral("Not Assigned");

// The name-and-unit lists of a VN36C read from its user attribute table.
struct NameUnitList {
    short type;
    int fieldPrefixId;
    int count;
    int entryOffset; // point n is entry n + entryOffset
};
// With these offsets analog input 1 is entry 1 of the attribute table, math function 1 is entry 61
// and setpoint 1 is entry 91.
constexpr NameUnitList kVN36CNameUnitLists[] = {
    {models::vn36c::record::AnalogInputUnits, IDS_VN36C_ANALOG_INPUT_FIELD, models::vn36c::kAnalogInputs, 0},
    {models::vn36c::record::SetpointUnits, IDS_VN36C_SETPOINT_FIELD, models::vn36c::kSetpoints, 90},
    {models::vn36c::record::MathFunctionUnits, IDS_VN36C_MATH_FUNCTION_FIELD, models::vn36c::kMathFunctions, 60},
};

// The VN36C loop lists and the unit field of each control loop's configuration each takes.
struct LoopList {
    short type;
    const char* unitField;
};
// RebuildVN36CLoopRecords sizes its lists by this array and uses the same index for both, so a new
// row here is picked up there once the array size is raised.
constexpr std::array<LoopList, 3> kVN36CLoopLists{{
    {models::vn36c::record::MainSensorUnits, "EUIndexControlAI"},
    {models::vn36c::record::ResetSensorUnits, "EUIndexResetAI"},
    {models::vn36c::record::RecoverySensorUnits, "EUIndexRecoveryAI"},
}};

QString Numbered(const QString& prefix, int n)
{
    return prefix + QString::number(n);
}

// A failed read and an empty stored name are treated alike: both give the fallback.
QString TextOr(const nametables::UserAttributeTable& names, int entry, const QString& fallback)
{
    QString text;
    return names.Name(entry, text) && !text.isEmpty() ? text : fallback;
}

QString TextOr(const nametables::ObjectNameTable& names, int loop, const QString& fallback)
{
    QString text;
    return names.Read(nametables::Loop::Control, loop, text) && !text.isEmpty() ? text : fallback;
}

// An unreadable image or a field the layout lacks is no unit.
int UnitOf(ControllerFileVariable& fv, const QString& field)
{
    std::uint8_t unit = kNoUnit;
    fv.GetByte(field, unit);
    return unit;
}

int UnitOf(const nametables::UserAttributeTable& names, int entry)
{
    // The result of the read is not tested; the preset 95 stands when no unit is delivered.
    std::uint8_t unit = kNoUnit;
    names.Unit(entry, unit);
    return unit;
}

// A unit's measurement type as a list entry names it.
struct UnitType {
    QString name;
    bool unassigned = false;
    int nativeUnit = kNoUnit;
};

// Looks up the type name and the default native unit of a unit number. The number is narrowed to a
// byte for the type lookup, so it has to lie within 0 to 255.
UnitType TypeOfUnit(CEngineeringUnit& units, int unit)
{
    const int type = units.GetUnitType(std::uint8_t(unit));
    UnitType result;
    result.name = units.GetTypeName(type);
    // The units catalogue calls the type of no unit "Unassigned", the lists' readers "Not Assigned":
    // the type number decides.
    result.unassigned = type == kUnassignedType || result.name == kNotAssigned;
    QString nativeName;
    units.GetDefaultNativeUnit(unit, nativeName, result.nativeUnit);
    return result;
}

// Logic functions and loops: a unit of no known type is no unit.
UnitType TypeOrNoUnit(CEngineeringUnit& units, int unit)
{
    // An empty type name marks a unit the catalogue does not know. The entry then takes the native
    // unit found for 95 and the fixed text "Not Assigned", whatever the catalogue calls that type.
    UnitType type = TypeOfUnit(units, unit);
    if (!type.name.isEmpty())
        return type;
    type = TypeOfUnit(units, kNoUnit);
    type.name = kNotAssigned;
    type.unassigned = true;
    return type;
}

QString NameUnitEntry(const QString& name, const UnitType& type)
{
    // Both choice fields of a fresh entry get the same number: 95 for an unassigned type,
    // otherwise -1. A merge puts the stored choices in their place as long as the native unit
    // agrees.
    const int chosen = type.unassigned ? kNoUnit : -1;
    return extlists::UnitItem{name, type.name, chosen, chosen, type.nativeUnit}.Text();
}

QString CodeEntry(const QString& name, int code)
{
    return extlists::StateItem{name, code}.Text();
}

ControllerData At(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = subnetId;
    controller.Controller_ID = controllerId;
    return controller;
}

QStringList StoredList(CCorvexProjectDatabase& db, int networkId, unsigned char subnetId, unsigned char controllerId,
                       short type)
{
    // A stored text that does not split into entries counts as none.
    return extlists::StoredItems(db, At(networkId, subnetId, controllerId), type).value_or(QStringList());
}

int StoreList(CCorvexProjectDatabase& db, int networkId, unsigned char subnetId, unsigned char controllerId,
              short type, const QStringList& entries)
{
    return extlists::StoreItems(db, At(networkId, subnetId, controllerId), type, entries);
}

// The fresh entries merged one by one into the stored list: with none stored they are stored as they
// are, a stored list of another length is left as it is (0).
template <typename MergeEntry>
int MergeIntoStored(CCorvexProjectDatabase& db, int networkId, unsigned char subnetId, unsigned char controllerId,
                    short type, const QStringList& entries, MergeEntry mergeEntry)
{
    const QStringList stored = StoredList(db, networkId, subnetId, controllerId, type);
    // StoredList also returns an empty list for a text it cannot split, so such a record is
    // overwritten with the fresh entries instead of blocking the merge.
    if (stored.isEmpty())
        return StoreList(db, networkId, subnetId, controllerId, type, entries);
    // Entries are paired by index alone. With 8 stored and 12 fresh entries there is no telling
    // which belong together, and stored[i] would run past its end.
    if (stored.size() != entries.size())
        return 0;
    QStringList merged;
    for (qsizetype i = 0; i < entries.size(); ++i)
        merged << mergeEntry(stored[i], entries[i]);
    return StoreList(db, networkId, subnetId, controllerId, type, merged);
}

} // namespace

// The replace branch dereferences the project database without a test, so callers must have
// checked it first.
int CProject::StoreNameList(const ControllerData& controller, short type, const QStringList& entries, int mode)
{
    // Only the low 16 bits select the mode: 0x10002 merges just as 2 does. A value other than 1 or
    // 2 stores nothing and gives 0.
    switch (mode & 0xFFFF) {
    case kReplace:
        return StoreList(*m_pProjectDatabase, controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type,
                         entries);
    case kMerge:
        return MergeExtensionRecordList(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type,
                                        entries);
    default:
        return 0;
    }
}

// For lists of UnitItem texts only. Digital input lists hold StateItems and must not be sent
// through here.
int CProject::MergeExtensionRecordList(int networkId, unsigned char subnetId, unsigned char controllerId, short type,
                                       const QStringList& entries)
{
    if (!m_pProjectDatabase)
        return 0;
    return MergeIntoStored(*m_pProjectDatabase, networkId, subnetId, controllerId, type, entries,
                           [](const QString& old, const QString& fresh) {
                               const std::optional<extlists::UnitItem> kept = extlists::UnitItem::Parse(old);
                               const std::optional<extlists::UnitItem> made = extlists::UnitItem::Parse(fresh);
                               // The native unit decides whether the point still measures the same
                               // thing. Stored with native 10 and choices 12 and 12, a fresh entry
                               // with native 10 keeps 12 and 12; one with native 11 replaces the
                               // stored entry whole. A text that does not parse on either side
                               // also yields the fresh entry.
                               if (!kept || !made || kept->native != made->native)
                                   return fresh;
                               // Type name and units come from the stored entry and only the name
                               // from the fresh one, so renaming a point does not lose its units.
                               extlists::UnitItem merged = *kept;
                               merged.name = made->name;
                               return merged.Text();
                           });
}

int CProject::RebuildVN36AExtensionRecords(const ControllerData& controller, int mode)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const nametables::UserAttributeTable names(db, controller);
    // Leaving before the first store matters: without the table every name would fall back to its
    // default, and those defaults would overwrite the stored names.
    if (!names.Loaded())
        return 0;
    CEngineeringUnit units;
    const int type = controller.Controller_Type;
    // Turns a base name and point number into the table entry for this controller type; the name
    // and the unit of a point are both read from that one entry.
    const auto entry = [type](const char* base, int n) {
        return nametables::AttributeEntry(type, QLatin1String(base), n);
    };

    QStringList analog;
    for (int n = 1; n <= models::vn36a::kAnalogInputs; ++n)
        analog << NameUnitEntry(TextOr(names, entry("Analog_Input_", n), Numbered(QStringLiteral("Analog Input "), n)),
                                TypeOfUnit(units, UnitOf(names, entry("Analog_Input_", n))));
    StoreNameList(controller, models::vn36a::record::AnalogInputUnits, analog, mode);

    QStringList digital;
    for (int n = 1; n <= models::vn36a::kDigitalInputs; ++n)
        digital << CodeEntry(TextOr(names, entry("Digital_Input_", n), Numbered(QStringLiteral("Digital Input "), n)),
                             UnitOf(names, entry("Digital_Input_", n)));
    // Replaces whatever the mode says, because these are StateItem entries and the merge behind
    // StoreNameList understands UnitItems only.
    StoreNameList(controller, models::vn36a::record::DigitalInputNames, digital, kReplace);

    QStringList logic;
    for (int n = 1; n <= models::vn36a::kLogicFunctions; ++n) {
        ControllerFileVariable configuration(db, controller, models::vn36a::LoopConfiguration(models::Loop::Logic, n));
        short function = 0;
        int unit = kNoUnit;
        // The unit in the attribute table counts only while the LogicFunction bits read 1. For
        // other values, or when the field cannot be read, the entry is stored as having no unit.
        if (configuration.GetBits(QStringLiteral("LogicFunction"), function) && function == 1) {
            unit = UnitOf(names, entry("Logic_Function_", n));
            // Unit 0 would be looked up as a real unit, so here it is turned into 95 before the
            // type lookup.
            if (unit == 0)
                unit = kNoUnit;
        }
        const QString fallback = Numbered(QStringLiteral("Logic Function "), n);
        logic << NameUnitEntry(TextOr(names, entry("Logic_Function_", n), fallback),
                               TypeOrNoUnit(units, unit));
    }
    StoreNameList(controller, models::vn36a::record::LogicFunctionUnits, logic, mode);

    const nametables::ObjectNameTable objects(db, controller);
    QStringList loops;
    for (int n = 1; n <= models::vn36a::kControlLoops; ++n) {
        ControllerFileVariable loop(db, controller, models::vn36a::LoopConfiguration(models::Loop::Control, n));
        // An unconfigured loop (type 0) has no control input, so no unit: the device leaves 0 in its
        // unit field, which would read as "Area".
        short loopType = 0;
        const int unit = loop.GetBits(QStringLiteral("Type"), loopType) && loopType != 0
                             ? UnitOf(loop, QStringLiteral("EU_index_control_ai"))
                             : kNoUnit;
        // The fallback is empty, so an unnamed loop is listed without a name, unlike the VN36C
        // loops, which fall back to "Control_Loop_" and their number.
        loops << NameUnitEntry(TextOr(objects, n, QString()), TypeOrNoUnit(units, unit));
    }
    StoreNameList(controller, models::vn36a::record::ControlLoopUnits, loops, mode);
    return 1;
}

int CProject::RebuildVN36CExtensionRecords(const ControllerData& controller)
{
    // Every list is rebuilt; the result is that of the first part that failed.
    int result = 1;
    using namespace models::vn36c;
    // The &= still calls each rebuild after a 0, which && would not, and a 0 once in the result
    // stays there. The unit and loop rebuilds return 1 on every path, so a 0 comes from the
    // digital inputs.
    for (int type : {record::AnalogInputUnits, record::MathFunctionUnits, record::SetpointUnits})
        result &= RebuildNameUnitExtensionRecord(controller, type, kMerge);
    result &= RebuildVN36CLoopRecords(controller, kMerge);
    result &= RebuildVN36CDigitalInputRecords(controller);
    return result;
}

int CProject::RebuildNameUnitExtensionRecord(const ControllerData& controller, int type, int mode)
{
    if (!m_pProjectDatabase)
        return 1;
    const NameUnitList* list = nullptr;
    for (const NameUnitList& candidate : kVN36CNameUnitLists)
        if (candidate.type == type)
            list = &candidate;
    // A type outside the table is no error: nothing is stored and the result is 1.
    if (!list)
        return 1;
    const nametables::UserAttributeTable names(*m_pProjectDatabase, controller);
    CEngineeringUnit units;
    const QString prefix = LoadString(list->fieldPrefixId);
    QStringList entries;
    for (int n = 1; n <= list->count; ++n) {
        // The offset applies to the table entry only, the fallback keeps the point's own number:
        // an unnamed setpoint 1 is read at entry 91 but listed as the prefix followed by 1.
        const QString name = TextOr(names, n + list->entryOffset, Numbered(prefix, n));
        const int unit = UnitOf(names, n + list->entryOffset);
        const UnitType unitType = TypeOfUnit(units, unit);
        // A digital measure carries 251 in both choices and as native unit, bypassing the
        // catalogue's native unit. In a merge, 251 on both sides keeps the stored entry under the
        // new name; when the point changes to or from another native unit, the fresh entry wins.
        if (!unitType.unassigned && unit == kDigitalMeasure)
            entries << extlists::UnitItem{name, QStringLiteral("DIGITAL_MEASURE"), kDigitalMeasure, kDigitalMeasure,
                                          kDigitalMeasure}
                           .Text();
        else
            entries << NameUnitEntry(name, unitType);
    }
    StoreNameList(controller, short(type), entries, mode);
    return 1;
}

int CProject::RebuildVN36CLoopRecords(const ControllerData& controller, int mode)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const nametables::ObjectNameTable objects(db, controller);
    CEngineeringUnit units;
    // One pass over the loops fills all three lists, so each loop's configuration is opened once.
    // Storing has to wait until the pass is over, since a merge compares the length of the
    // complete list with the stored one.
    std::array<QStringList, kVN36CLoopLists.size()> lists;
    for (int n = 1; n <= models::vn36c::kControlLoops; ++n) {
        const QString name = TextOr(objects, n, Numbered(QStringLiteral("Control_Loop_"), n));
        ControllerFileVariable loop(db, controller, models::vn36c::LoopConfiguration(models::Loop::Control, n));
        for (size_t k = 0; k < lists.size(); ++k)
            lists[k] << NameUnitEntry(name, TypeOfUnit(units, UnitOf(loop, QLatin1String(kVN36CLoopLists[k].unitField))));
    }
    for (size_t k = 0; k < lists.size(); ++k)
        StoreNameList(controller, kVN36CLoopLists[k].type, lists[k], mode);
    return 1;
}

// Merges without a mode and with its own rule, calling MergeIntoStored directly because the
// entries hold a name and a code instead of units. The result is that of the store, or 0 when the
// stored list has another length.
int CProject::RebuildVN36CDigitalInputRecords(const ControllerData& controller)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const nametables::UserAttributeTable names(db, controller);
    QStringList entries;
    for (int n = 1; n <= models::vn36c::kDigitalInputs; ++n) {
        const int entry = nametables::AttributeEntry(controller.Controller_Type, QStringLiteral("Digital_Input_"), n);
        entries << CodeEntry(TextOr(names, entry, Numbered(QStringLiteral("Digital_Input_"), n)), UnitOf(names, entry));
    }
    return MergeIntoStored(db, controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                           models::vn36c::record::DigitalInputNames, entries, [](const QString& old, const QString& fresh) {
                               const std::optional<extlists::StateItem> kept = extlists::StateItem::Parse(old);
                               std::optional<extlists::StateItem> made = extlists::StateItem::Parse(fresh);
                               // Codes 95 and 48 are no choice of the user's: the device's entry stands.
                               if (!kept || !made || kept->code == kNoUnit || kept->code == kPulseMeterUnit)
                                   return fresh;
                               // The stored code fills in only where the device gives none. Stored
                               // 12 and fresh 95 make 12, stored 12 and fresh 20 make 20; the name
                               // is the fresh one in both cases.
                               if (made->code == kNoUnit)
                                   made->code = kept->code;
                               return made->Text();
                           });
}
