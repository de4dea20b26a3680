#include "ExtensionLists.h"

#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"

#include <algorithm>
#include <array>

namespace extlists {

namespace {

constexpr QChar kField = QLatin1Char('~');

std::optional<int> Number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<float> Real(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

// Where the n-th "~" counted from the right stands; -1 when the item has fewer.
qsizetype NthFieldFromRight(const QString& item, int n)
{
    qsizetype at = item.size();
    for (int k = 0; k < n; ++k) {
        at = at > 0 ? item.lastIndexOf(kField, at - 1) : -1;
        if (at < 0)
            return -1;
    }
    return at;
}

// The numbers of the fields after a cut, all of them or nothing.
template <std::size_t N> std::optional<std::array<int, N>> Numbers(const QStringList& fields, qsizetype first)
{
    std::array<int, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        const std::optional<int> value = Number(fields[first + qsizetype(k)]);
        if (!value)
            return std::nullopt;
        values[k] = *value;
    }
    return values;
}

QString Controller(const ControllerData& c)
{
    return QStringLiteral("%1/%2/%3").arg(c.Network_ID).arg(c.Subnet_ID).arg(c.Controller_ID);
}

} // namespace

QStringList ItemFields(const QString& item)
{
    return item.split(QLatin1Char('~'));
}

QString RecordSafeText(const QString& text)
{
    QString safe = text;
    safe.remove(QLatin1Char(':'));
    safe.remove(kField);
    safe.remove(QLatin1Char(','));
    return safe;
}

bool IsRecordSafe(QChar c)
{
    return c != QLatin1Char(':') && c != kField && c != QLatin1Char(',') && c.isPrint();
}

std::optional<UnitItem> UnitItem::Parse(const QString& item)
{
    const qsizetype cut = NthFieldFromRight(item, 4);
    if (cut < 0)
        return std::nullopt;
    const QStringList fields = item.mid(cut + 1).split(kField);
    const auto codes = Numbers<3>(fields, 1);
    if (!codes)
        return std::nullopt;
    return UnitItem{item.left(cut), fields[0], (*codes)[0], (*codes)[1], (*codes)[2]};
}

QString UnitItem::Text() const
{
    return QStringLiteral("%1~%2~%3~%4~%5").arg(name, measure).arg(british).arg(metric).arg(native);
}

std::optional<StateItem> StateItem::Parse(const QString& item)
{
    const qsizetype cut = item.lastIndexOf(kField);
    if (cut < 0)
        return std::nullopt;
    const std::optional<int> code = Number(item.mid(cut + 1));
    if (!code)
        return std::nullopt;
    return StateItem{item.left(cut), *code};
}

QString StateItem::Text() const
{
    return QStringLiteral("%1~%2").arg(name).arg(code);
}

std::optional<MeasureItem> MeasureItem::Parse(const QString& item)
{
    const qsizetype cut = NthFieldFromRight(item, 3);
    if (cut < 0)
        return std::nullopt;
    const QStringList fields = item.mid(cut + 1).split(kField);
    const auto codes = Numbers<3>(fields, 0);
    if (!codes)
        return std::nullopt;
    return MeasureItem{item.left(cut), (*codes)[0], (*codes)[1], (*codes)[2]};
}

QString MeasureItem::Text() const
{
    return QStringLiteral("%1~%2~%3~%4").arg(measure).arg(british).arg(metric).arg(native);
}

std::optional<RangeItem> RangeItem::Parse(const QString& item)
{
    const qsizetype cut = NthFieldFromRight(item, 2);
    if (cut < 0)
        return std::nullopt;
    const QStringList limits = item.mid(cut + 1).split(kField);
    const std::optional<float> low = Real(limits[0]), high = Real(limits[1]);
    const std::optional<UnitItem> unit = UnitItem::Parse(item.left(cut));
    if (!low || !high || !unit)
        return std::nullopt;
    return RangeItem{*unit, *low, *high};
}

QString RangeItem::Text() const
{
    return QStringLiteral("%1~%2~%3").arg(unit.Text(), QString::number(low), QString::number(high));
}

std::optional<LabelItem> LabelItem::Parse(const QString& item)
{
    const qsizetype first = item.indexOf(kField);
    const qsizetype second = first < 0 ? -1 : item.indexOf(kField, first + 1);
    if (second < 0)
        return std::nullopt;
    return LabelItem{item.left(first), item.mid(first + 1, second - first - 1), item.mid(second + 1)};
}

QString LabelItem::Text() const
{
    return QStringLiteral("%1~%2~%3").arg(nv, field, label);
}

std::vector<int> NumberFields(const QString& item)
{
    std::vector<int> values;
    for (const QString& field : item.split(kField))
        values.push_back(field.trimmed().toInt());
    return values;
}

QString LeadingName(const QString& item)
{
    return item.section(kField, 0, 0);
}

std::optional<std::uint8_t> TrailingUnitCode(const QString& item)
{
    const qsizetype tilde = item.lastIndexOf(kField);
    if (tilde < 0 || tilde + 1 >= item.size())
        return std::nullopt;
    unsigned value = 0;
    for (qsizetype i = tilde + 1; i < item.size() && item[i] >= QLatin1Char('0') && item[i] <= QLatin1Char('9'); ++i)
        value = (value * 10 + unsigned(item[i].digitValue())) % 256;
    return static_cast<std::uint8_t>(value);
}

ExtensionReference ExtensionReference::Decode(int reference)
{
    return {reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF,
            static_cast<signed char>((reference >> 24) & 0xFF)};
}

ExtensionList::ExtensionList(CCorvexProjectDatabase* db, const ControllerData& controller, short record, int count)
    : m_db(db), m_controller(controller), m_record(record)
{
    const int size = std::max(count, 0);
    m_items = QStringList(size, QString());
    m_taken.assign(std::size_t(size), false);
}

ExtensionList::ExtensionList(const ControllerData& controller, short record, int count)
    : ExtensionList(m_pDLLProjDbsPtr, controller, record, count)
{
}

ExtensionList::ExtensionList(CCorvexProjectDatabase& db, const ControllerData& controller, short record, int count)
    : ExtensionList(&db, controller, record, count)
{
}

ExtensionList ExtensionList::Read(const ControllerData& controller, short record, int expectedCount, ReadMode mode)
{
    return Read(m_pDLLProjDbsPtr, controller, record, expectedCount, mode);
}

ExtensionList ExtensionList::Read(CCorvexProjectDatabase& db, const ControllerData& controller, short record,
                                  int expectedCount, ReadMode mode)
{
    return Read(&db, controller, record, expectedCount, mode);
}

ExtensionList ExtensionList::Read(CCorvexProjectDatabase* db, const ControllerData& controller, short record,
                                  int expectedCount, ReadMode mode)
{
    ExtensionList list(db, controller, record, expectedCount);
    if (!db)
        return list;
    const std::optional<QStringList> items = StoredItems(*db, controller, record);
    if (!items) {
        QString text;
        if (db->GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, record, text,
                                   0, 0) &&
            !text.isEmpty())
            WriteDatabaseTrace(QStringLiteral("Extension record %1 of %2 does not split into items: its last one "
                                              "lacks the \":\"")
                                   .arg(record)
                                   .arg(Controller(controller)));
        return list;
    }
    list.m_stored = true;
    list.m_storedCount = int(items->size());
    if (list.m_storedCount != list.Count()) {
        WriteDatabaseTrace(QStringLiteral("Extension record %1 of %2 holds %3 items, %4 expected")
                               .arg(record)
                               .arg(Controller(controller))
                               .arg(list.m_storedCount)
                               .arg(list.Count()));
        if (mode == ReadMode::AllOrNothing)
            return list;
    }
    for (int k = 0; k < list.Count() && k < list.m_storedCount; ++k) {
        list.m_items[k] = items->at(k);
        list.m_taken[std::size_t(k)] = true;
    }
    return list;
}

bool ExtensionList::Has(int k) const
{
    return k >= 0 && k < Count() && m_taken[std::size_t(k)];
}

bool ExtensionList::HasAll() const
{
    for (int k = 0; k < Count(); ++k)
        if (!Has(k) || m_items[k].isEmpty())
            return false;
    return Count() > 0;
}

QString ExtensionList::Item(int k) const
{
    return Has(k) ? m_items[k] : QString();
}

template <class Form> std::optional<Form> ExtensionList::As(int k) const
{
    if (!Has(k))
        return std::nullopt;
    std::optional<Form> parsed = Form::Parse(m_items[k]);
    if (!parsed)
        WriteDatabaseTrace(QStringLiteral("Item %1 of extension record %2 of %3 does not split: %4")
                               .arg(k)
                               .arg(m_record)
                               .arg(Controller(m_controller), m_items[k]));
    return parsed;
}

std::optional<UnitItem> ExtensionList::Unit(int k) const
{
    return As<UnitItem>(k);
}

std::optional<StateItem> ExtensionList::State(int k) const
{
    return As<StateItem>(k);
}

std::optional<MeasureItem> ExtensionList::Measure(int k) const
{
    return As<MeasureItem>(k);
}

std::optional<RangeItem> ExtensionList::Range(int k) const
{
    return As<RangeItem>(k);
}

bool ExtensionList::SetItem(int k, const QString& text)
{
    if (k < 0 || k >= Count())
        return false;
    m_items[k] = text;
    m_taken[std::size_t(k)] = true;
    return true;
}

bool ExtensionList::Store()
{
    return m_db && StoreItems(*m_db, m_controller, m_record, m_items) != 0;
}

std::optional<QStringList> StoredItems(CCorvexProjectDatabase& db, const ControllerData& controller, short record)
{
    QStringList items;
    if (!db.GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, record, items, 0,
                               0))
        return std::nullopt;
    return items;
}

int StoreItems(CCorvexProjectDatabase& db, const ControllerData& controller, short record, const QStringList& items)
{
    if (items.isEmpty())
        return 0;
    QString text;
    for (const QString& item : items)
        text += item + kItemEnd;
    return StoreText(db, controller, record, text);
}

int StoreText(CCorvexProjectDatabase& db, const ControllerData& controller, short record, const QString& text)
{
    if (controller.Network_ID == 0 || controller.Subnet_ID == 0 || controller.Controller_ID == 0 || record == 0)
        return 0;
    QString stored;
    if (db.GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, record, stored, 0,
                              0) &&
        stored == text)
        return 1;
    return db.AddExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, record, text, 0,
                                 0);
}

std::optional<ItemUnits> UnitsOfItem(CCorvexProjectDatabase& db, const QString& item, int form, int unitSystem)
{
    if (form != ExtensionReference::State && form != ExtensionReference::Unit)
        return std::nullopt;
    if (form == ExtensionReference::Unit)
        if (const std::optional<UnitItem> unit = UnitItem::Parse(item))
            return UnitsOf(db, *unit, unitSystem);
    // A state item, and a unit kept in the short form "name~code": the code after the "~". A unit item
    // with more fields that does not split is a damaged five-part item, not a name holding "~".
    if (form == ExtensionReference::Unit && item.count(QLatin1Char('~')) != 1)
        return std::nullopt;
    const std::optional<StateItem> state = StateItem::Parse(item);
    if (!state)
        return std::nullopt;
    return ItemUnits{state->name, state->code, state->code};
}

std::optional<ItemUnits> UnitsOf(CCorvexProjectDatabase& db, const UnitItem& item, int unitSystem)
{
    ItemUnits units{item.name, item.Chosen(unitSystem), item.native};
    if (static_cast<short>(units.shown) == -1) {
        unsigned char british = 0, metric = 0;
        if (!db.GetDefaultUnits(item.measure, british, metric))
            return std::nullopt;
        units.shown = unitSystem == 1 ? metric : british;
    }
    return units;
}

std::optional<QString> ReferencedItem(CCorvexProjectDatabase& db, const ControllerData& controller,
                                      const NVFieldDetails& field)
{
    if (field.CAREFID <= 0)
        return std::nullopt;
    const ExtensionReference reference = ExtensionReference::Decode(field.CAREFID);
    const std::optional<QStringList> items = StoredItems(db, controller, short(reference.record));
    if (!items || reference.item >= items->size())
        return std::nullopt;
    return items->at(reference.item);
}

} // namespace extlists
