#pragma once
// The one codec of a controller's extension records that hold lists: each record one text of items,
// every item followed by ":", the fields of an item separated by "~". The item forms, the reading of
// a whole list (all or nothing, or item by item), the reference of a catalogue field to one item,
// and the mend that keeps a name from breaking the list it is stored in.
//
//     using namespace extlists;
//     ExtensionList trends = ExtensionList::Read(vn36a, models::vn36a::record::TrendNames, 16,
//                                                ReadMode::ItemByItem);
//     const QString name = trends.HasAll() ? trends.Item(6) : defaults[6];
//
//     ExtensionList units = ExtensionList::Read(vn36c, models::vn36c::record::AnalogInputUnits, 8,
//                                               ReadMode::ItemByItem);
//     if (std::optional<UnitItem> unit = units.Unit(3))        // nothing: input 4 takes its defaults
//         ... unit->measure, unit->british (-1: the measure's default) ...
//     units.SetItem(3, UnitItem{RecordSafeText(name), "Temperature", -1, -1, 62}.Text());
//     units.Store();                                           // nothing is stored before this
//
// Bad input (an item that does not split, a record with too few or too many items) reads as not
// there and writes a line to the database trace; the caller then takes its defaults.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class CCorvexProjectDatabase;

namespace extlists {

// What stands after every item of a stored list.
inline const QString kItemEnd = QStringLiteral(":");

// The text with ':', '~' and ',' dropped, so that a name stored as (part of) an item reads back as
// the same name and shifts no other item.
QString RecordSafeText(const QString& text);
// A character an entry's name may hold as it is typed: any printable one that RecordSafeText keeps.
bool IsRecordSafe(QChar c);
// An item's fields at each "~", read from the left (for a form whose first field holds no "~").
QStringList ItemFields(const QString& item);

// "name~measure~british~metric~native": a point's name, its measurement type and its British,
// metric and native unit codes. A British or metric code of -1 stands for the project's default unit
// of the measure in that system. Read from the right: a name stored by an older release may hold
// "~" itself.
struct UnitItem {
    QString name;
    QString measure;
    int british = -1;
    int metric = -1;
    int native = 95;

    // Nothing when the item has fewer than four "~" or a code is no number.
    static std::optional<UnitItem> Parse(const QString& item);
    QString Text() const;
    // The code of the unit system (1 metric, any other British).
    int Chosen(int unitSystem) const { return unitSystem == 1 ? metric : british; }
};

// "name~code": a name and one unit code (a digital input's state unit); read from the right.
struct StateItem {
    QString name;
    int code = 95;

    static std::optional<StateItem> Parse(const QString& item);
    QString Text() const;
};

// "measure~british~metric~native": the units of a point without a name (the VN36C's general-poll and
// network points).
struct MeasureItem {
    QString measure;
    int british = -1;
    int metric = -1;
    int native = 95;

    // Nothing when the item has fewer than three "~" or a code is no number; read from the right.
    static std::optional<MeasureItem> Parse(const QString& item);
    QString Text() const;
};

// "name~measure~british~metric~native~low~high": a unit item followed by a point's range.
struct RangeItem {
    UnitItem unit;
    float low = 0;
    float high = 0;

    static std::optional<RangeItem> Parse(const QString& item);
    QString Text() const;
};

// "nv~field~label": the label a customised monitoring tab gives a point; the label may hold "~".
struct LabelItem {
    QString nv;
    QString field;
    QString label;

    static std::optional<LabelItem> Parse(const QString& item);
    QString Text() const;
};

// An item of decimal numbers only ("1~0~1", the VN36B's flags): each field as a number, one that is
// not a number as 0.
std::vector<int> NumberFields(const QString& item);

// The name of any item: its text up to the first "~" (the whole text when it has none).
QString LeadingName(const QString& item);
// The unit code behind an item's last "~": the digits that follow it, as a byte; nothing when the
// item has no "~" or nothing after it.
std::optional<std::uint8_t> TrailingUnitCode(const QString& item);

// A catalogue field's reference (its CAREFID) to one item of its controller's extension records:
// bits 0-7 the record, 8-15 the item's position, 16-23 the item's form, 24-31 (signed) what the
// field takes of it.
struct ExtensionReference {
    enum Form { Text = 0, Unit = 1, State = 2, Range = 3 };
    int record = 0;
    int item = 0;
    int form = 0;
    int take = 0; // 0 name and unit, 1 unit only, any other value nothing

    static ExtensionReference Decode(int reference);
    bool TakesName() const { return take == 0; }
    bool TakesUnit() const { return take == 0 || take == 1; }
};

// How a list is read: exactly the expected count of items or none of them (a list of another length
// is no list), or item k into entry k for as many as the record holds, extra items ignored.
enum class ReadMode { AllOrNothing, ItemByItem };

// One extension record of one controller as a list of items. Nothing is stored until Store().
class ExtensionList {
public:
    // An empty list of count items to fill and store (a new record, or one replaced whole).
    ExtensionList(const ControllerData& controller, short record, int count);
    ExtensionList(CCorvexProjectDatabase& db, const ControllerData& controller, short record, int count);

    // The record as the project holds it, at the controller's own address (the open project
    // database unless one is given).
    static ExtensionList Read(const ControllerData& controller, short record, int expectedCount, ReadMode mode);
    static ExtensionList Read(CCorvexProjectDatabase& db, const ControllerData& controller, short record,
                              int expectedCount, ReadMode mode);

    short Record() const { return m_record; }
    int Count() const { return int(m_items.size()); }
    // The project holds the record and its text splits into items.
    bool Stored() const { return m_stored; }
    // How many items the stored record holds (0 when none).
    int StoredCount() const { return m_storedCount; }
    // Item k was taken from the record.
    bool Has(int k) const;
    // Every item was taken and none is empty.
    bool HasAll() const;
    // Item k's text; empty when it was not taken.
    QString Item(int k) const;
    // Item k in a form; nothing when it was not taken or does not split (a trace line says which).
    std::optional<UnitItem> Unit(int k) const;
    std::optional<StateItem> State(int k) const;
    std::optional<MeasureItem> Measure(int k) const;
    std::optional<RangeItem> Range(int k) const;
    // The items as they stand, Count() of them (an item not taken is empty).
    const QStringList& Items() const { return m_items; }

    // Sets item k (0 <= k < Count()); false for a position outside the list.
    bool SetItem(int k, const QString& text);
    // Replaces the record with the items, each followed by ":" (a record that holds them already is
    // left as it is); false when the database refuses (a list without items, a zero address) or none
    // is open.
    bool Store();

private:
    ExtensionList(CCorvexProjectDatabase* db, const ControllerData& controller, short record, int count);
    static ExtensionList Read(CCorvexProjectDatabase* db, const ControllerData& controller, short record,
                              int expectedCount, ReadMode mode);
    template <class Form> std::optional<Form> As(int k) const;

    CCorvexProjectDatabase* m_db = nullptr;
    ControllerData m_controller;
    short m_record = 0;
    QStringList m_items;
    std::vector<bool> m_taken;
    bool m_stored = false;
    int m_storedCount = 0;
};

// The items of a record as the project holds them, all of them; nothing when the record is missing
// or does not split.
std::optional<QStringList> StoredItems(CCorvexProjectDatabase& db, const ControllerData& controller, short record);
// Replaces the record with the items; 1 stored, 0 refused. A record that holds them already is not
// written again (under new ids): an unchanged store writes nothing.
int StoreItems(CCorvexProjectDatabase& db, const ControllerData& controller, short record, const QStringList& items);
// The same for a record of one text as it is stored (the items with their ":" already in it).
int StoreText(CCorvexProjectDatabase& db, const ControllerData& controller, short record, const QString& text);

// What an item gives a point: its name, the unit it is shown in and the unit its value comes in. A
// unit item is shown in its code of the unit system (1 metric, any other British) or, for -1, in the
// project's default unit of its measure, and comes in its native unit; a state item's code is both,
// and so is the code of a unit kept in the short form "name~code" (one "~", the code after it).
struct ItemUnits {
    QString name;
    int shown = 95;
    int source = 95;
};
// Nothing when the item does not split in the form (ExtensionReference::Unit or State) or the
// default unit of its measure is not found.
std::optional<ItemUnits> UnitsOfItem(CCorvexProjectDatabase& db, const QString& item, int form, int unitSystem);
// The same for a unit item already split.
std::optional<ItemUnits> UnitsOf(CCorvexProjectDatabase& db, const UnitItem& item, int unitSystem);

// The item a catalogue field's reference names in the controller's records; nothing when the field
// has no reference, the record is missing or holds no such item.
std::optional<QString> ReferencedItem(CCorvexProjectDatabase& db, const ControllerData& controller,
                                      const NVFieldDetails& field);

} // namespace extlists
