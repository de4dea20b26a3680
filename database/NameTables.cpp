#include "NameTables.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "VN36A.h"
#include "VN36C.h"

#include <array>
#include <span>

namespace nametables {

namespace {

constexpr int kOldNameLength = 16;
const QString kNodeName = QStringLiteral("NodeObjectName_0");

// The loop kinds in the order a model keeps them in the table.
constexpr std::array kOrder{Loop::Control, Loop::StartStop, Loop::Logic, Loop::Schedule};

int TotalLoops(int type)
{
    int total = 0;
    for (Loop kind : kOrder)
        total += LoopCount(type, kind);
    return total;
}

// Where loop n of the kind stands among all the model's loops, from 0; -1 for no such loop.
int SequenceIndex(int type, Loop kind, int n)
{
    if (n < 1 || n > LoopCount(type, kind))
        return -1;
    int before = 0;
    for (Loop other : kOrder) {
        if (other == kind)
            return before + n - 1;
        before += LoopCount(type, other);
    }
    return -1;
}

int CatalogueLength(int type, const QString& fileVariable)
{
    if (!m_pDLLGenDbsPtr)
        return 0;
    auto catalogueType = static_cast<unsigned char>(type);
    QString name = fileVariable;
    int fileIndex = 0, offset = 0, length = 0;
    unsigned char fvClass = 0;
    return m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(catalogueType, name, fileIndex, offset, length, fvClass, QString())
               ? length
               : 0;
}

bool StoredImage(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name, QString& image)
{
    return db.GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name, image)
           && !image.isEmpty();
}

bool Decode(CNVUtility& codec, int type, const QString& name, const QByteArray& bytes)
{
    QString fvName = name;
    const QByteArray hex = bytes.toHex();
    return codec.InitFV(static_cast<unsigned char>(type), fvName, hex.constData(), int(bytes.size())) != 0;
}

// What a short stored image lacks reads as the catalogue's default image, as every configuration
// image does: an entry or header beyond its end is then there to be written.
QByteArray WithCatalogueDefault(int type, const QString& name, QByteArray stored)
{
    QString fvName = name, hex;
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetFVDataFromGenDbs(static_cast<unsigned char>(type), fvName, hex)) {
        const QByteArray fallback = QByteArray::fromHex(hex.toLatin1());
        if (stored.size() < fallback.size())
            stored += fallback.mid(stored.size());
    }
    return stored;
}

bool StoreImage(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name, CNVUtility& codec)
{
    QString result;
    return codec.GetFVResult(result)
           && db.SetFVDataInProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name, result)
                  != 0;
}

} // namespace

int LoopCount(int type, Loop kind)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    return model ? model->NamedLoopCount(kind) : 0;
}

QString LoopNameField(int type, Loop kind, int n)
{
    if (n < 1 || n > LoopCount(type, kind))
        return {};
    if (type == ctype::VN36A) {
        using models::vn36a::Object;
        const Object object = kind == Loop::Control     ? Object::ControlLoop
                              : kind == Loop::StartStop ? Object::StartStopLoop
                                                        : Object::Schedule;
        return models::vn36a::ObjectNameField(object, n - 1);
    }
    using models::vn36c::Object;
    const Object object = kind == Loop::Control     ? Object::ControlLoop
                          : kind == Loop::StartStop ? Object::StartStopLoop
                                                    : Object::LogicLoop;
    return models::vn36c::ObjectNameField(object, n);
}

ObjectNameTable::ObjectNameTable(CCorvexProjectDatabase& db, const ControllerData& controller)
    : m_db(db), m_controller(controller)
{
    QString image;
    if (TotalLoops(controller.Controller_Type) == 0 || !StoredImage(db, controller, kObjectNameTable, image))
        return;
    m_image = QByteArray::fromHex(image.toLatin1());
    const int layout = CatalogueLength(controller.Controller_Type, kObjectNameTable);
    m_oldLayout = m_image.size() < layout && m_image.size() == kOldNameLength * TotalLoops(controller.Controller_Type);
    m_loaded = m_oldLayout || Decode(m_codec, controller.Controller_Type, kObjectNameTable, m_image);
}

bool ObjectNameTable::ReadOldLayout(int index, QString& name) const
{
    const qsizetype at = qsizetype(index) * kOldNameLength;
    if (index < 0 || at + kOldNameLength > m_image.size())
        return false;
    const QByteArray text = m_image.mid(at, kOldNameLength);
    const qsizetype end = text.indexOf('\0');
    name = QString::fromLatin1(end < 0 ? text : text.left(end));
    return true;
}

bool ObjectNameTable::Read(Loop kind, int n, QString& name) const
{
    const int type = m_controller.Controller_Type;
    if (!m_loaded || SequenceIndex(type, kind, n) < 0)
        return false;
    QString text;
    if (m_oldLayout) {
        if (!ReadOldLayout(SequenceIndex(type, kind, n), text))
            return false;
    } else {
        QString field = LoopNameField(type, kind, n);
        if (!m_codec.GetString(field, text))
            return false;
    }
    if (text.isEmpty() && type == ctype::VN36C) {
        using models::vn36c::Object;
        text = models::vn36c::DefaultObjectName(kind == Loop::Control     ? Object::ControlLoop
                                                : kind == Loop::StartStop ? Object::StartStopLoop
                                                                          : Object::LogicLoop,
                                                n);
    }
    name = text;
    return true;
}

QString ObjectNameTable::Name(Loop kind, int n) const
{
    QString name;
    Read(kind, n, name);
    return name;
}

bool ObjectNameTable::Names(QStringList& names) const
{
    names.clear();
    QStringList read;
    for (Loop kind : {Loop::Control, Loop::StartStop, Loop::Logic})
        for (int n = 1; n <= LoopCount(m_controller.Controller_Type, kind); ++n) {
            QString name;
            if (!Read(kind, n, name))
                return false;
            read << name;
        }
    names = read;
    return true;
}

bool ObjectNameTable::Upgrade()
{
    if (!m_oldLayout)
        return true;
    const int type = m_controller.Controller_Type;
    QStringList names;
    for (int index = 0; index < TotalLoops(type); ++index) {
        QString name;
        ReadOldLayout(index, name);
        names << name;
    }
    if (!Decode(m_codec, type, kObjectNameTable, QByteArray(CatalogueLength(type, kObjectNameTable), '\0')))
        return false;
    m_oldLayout = false;
    for (Loop kind : kOrder)
        for (int n = 1; n <= LoopCount(type, kind); ++n) {
            QString field = LoopNameField(type, kind, n);
            m_codec.SetString(field, names[SequenceIndex(type, kind, n)]);
        }
    return true;
}

bool ObjectNameTable::SetName(Loop kind, int n, const QString& name)
{
    if (!m_loaded || SequenceIndex(m_controller.Controller_Type, kind, n) < 0 || !Upgrade())
        return false;
    QString field = LoopNameField(m_controller.Controller_Type, kind, n), text = name;
    return m_codec.SetString(field, text) != 0;
}

bool ObjectNameTable::SetNodeName(const QString& name)
{
    if (!m_loaded || !Upgrade())
        return false;
    QString field = kNodeName, text = name;
    return m_codec.SetString(field, text) != 0;
}

bool ObjectNameTable::Store()
{
    if (!m_loaded)
        return false;
    if (m_oldLayout)
        return m_db.SetFVDataInProjDbs(m_controller.Network_ID, m_controller.Subnet_ID, m_controller.Controller_ID,
                                       kObjectNameTable, QString::fromLatin1(m_image.toHex()))
               != 0;
    return StoreImage(m_db, m_controller, kObjectNameTable, m_codec);
}

namespace {

using models::AttributeRange;

std::span<const AttributeRange> EntryRanges(int type)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    return model ? model->attributeRanges : std::span<const AttributeRange>();
}

int NumberInKind(const AttributeRange& range, int entry)
{
    return range.numberedByEntry ? entry : entry - range.first + 1;
}

} // namespace

QString AttributeNameField(int type, int entry)
{
    for (const AttributeRange& range : EntryRanges(type))
        if (entry >= range.first && entry <= range.last)
            return QLatin1String(range.base) + QString::number(NumberInKind(range, entry));
    return {};
}

int AttributeEntry(int type, const QString& base, int n)
{
    for (const AttributeRange& range : EntryRanges(type))
        if (base == QLatin1String(range.base))
            for (int entry = range.first; entry <= range.last; ++entry)
                if (NumberInKind(range, entry) == n)
                    return entry;
    return 0;
}

int AttributeEntries(int type)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    return model ? model->attributeEntries : 0;
}

UserAttributeTable::UserAttributeTable(CCorvexProjectDatabase& db, const ControllerData& controller)
    : m_db(db), m_controller(controller)
{
    QString image;
    if (AttributeEntries(controller.Controller_Type) == 0 || !StoredImage(db, controller, kUserAttributeTable, image))
        return;
    m_loaded = Decode(m_codec, controller.Controller_Type, kUserAttributeTable,
                      WithCatalogueDefault(controller.Controller_Type, kUserAttributeTable,
                                           QByteArray::fromHex(image.toLatin1())));
}

bool UserAttributeTable::Name(int entry, QString& name) const
{
    QString field = AttributeNameField(m_controller.Controller_Type, entry), text;
    if (!m_loaded || field.isEmpty() || !m_codec.GetString(field, text))
        return false;
    name = text;
    return true;
}

bool UserAttributeTable::SetName(int entry, const QString& name)
{
    QString field = AttributeNameField(m_controller.Controller_Type, entry), text = name;
    return m_loaded && !field.isEmpty() && m_codec.SetString(field, text) != 0;
}

int LastWrittenEntry(int type)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    return model ? model->lastWrittenEntry : 0;
}

bool UserAttributeTable::Unit(int entry, std::uint8_t& unit) const
{
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(m_controller.Controller_Type);
    return layout && Byte(QLatin1String(layout->fields.unit), entry, unit);
}

bool UserAttributeTable::SetUnit(int entry, std::uint8_t unit)
{
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(m_controller.Controller_Type);
    return m_loaded && layout && entry >= 1 && entry <= LastWrittenEntry(m_controller.Controller_Type) &&
           SetByte(QLatin1String(layout->fields.unit), entry, unit);
}

std::optional<::AttributeEntry> UserAttributeTable::Entry(int entry) const
{
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(m_controller.Controller_Type);
    if (!m_loaded || !layout)
        return std::nullopt;
    const std::optional<pointrecords::PointRecord> point = pointrecords::Read(pointrecords::CodecImage(m_codec), *layout, entry);
    if (!point)
        return std::nullopt;
    ::AttributeEntry e{*point, QString()};
    QString field = AttributeNameField(m_controller.Controller_Type, entry);
    if (!field.isEmpty() && !m_codec.GetString(field, e.name))
        return std::nullopt;
    return e;
}

bool UserAttributeTable::SetEntry(int entry, const ::AttributeEntry& e, std::uint8_t domainBit)
{
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(m_controller.Controller_Type);
    if (!m_loaded || !layout || entry < 1 || entry > LastWrittenEntry(m_controller.Controller_Type))
        return false;
    const QString field = AttributeNameField(m_controller.Controller_Type, entry);
    bool ok = field.isEmpty() || SetName(entry, e.name);
    pointrecords::CodecImage image(m_codec);
    ok = pointrecords::Write(image, *layout, entry, e, domainBit, pointrecords::SnvtFields::AsGiven) && ok;
    return ok;
}

bool UserAttributeTable::ClearEntry(int entry, bool keepNameAndUnit)
{
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(m_controller.Controller_Type);
    if (!m_loaded || !layout || entry < 1 || entry > LastWrittenEntry(m_controller.Controller_Type))
        return false;
    pointrecords::PointRecord cleared;
    if (keepNameAndUnit && !Byte(QLatin1String(layout->fields.unit), entry, cleared.unit))
        return false;
    bool ok = keepNameAndUnit || AttributeNameField(m_controller.Controller_Type, entry).isEmpty() || SetName(entry, QString());
    pointrecords::CodecImage image(m_codec);
    return pointrecords::Write(image, *layout, entry, cleared, 0, pointrecords::SnvtFields::AsGiven) && ok;
}

bool UserAttributeTable::SetHeader(int tableType, int count)
{
    QString type = QStringLiteral("TableType"), records = QStringLiteral("Num_of_AttributeRecords");
    return m_loaded && m_codec.SetIntFieldType(type, std::uint8_t(tableType)) != 0
           && m_codec.SetLongFieldType(records, static_cast<unsigned short>(count)) != 0;
}

bool UserAttributeTable::Header(int& tableType, int& count) const
{
    QString type = QStringLiteral("TableType"), records = QStringLiteral("Num_of_AttributeRecords");
    unsigned char readType = 0;
    unsigned short readCount = 0;
    if (!m_loaded || !m_codec.GetIntFieldType(type, &readType) || !m_codec.GetLongFieldType(records, &readCount))
        return false;
    tableType = readType;
    count = readCount;
    return true;
}

bool UserAttributeTable::Byte(const QString& base, int entry, std::uint8_t& value) const
{
    QString field = base + QString::number(entry);
    unsigned char read = 0;
    if (!m_loaded || !m_codec.GetIntFieldType(field, &read))
        return false;
    value = read;
    return true;
}

bool UserAttributeTable::SetByte(const QString& base, int entry, std::uint8_t value)
{
    QString field = base + QString::number(entry);
    return m_loaded && m_codec.SetIntFieldType(field, value) != 0;
}

bool UserAttributeTable::Word(const QString& base, int entry, unsigned short& value) const
{
    QString field = base + QString::number(entry);
    unsigned short read = 0;
    if (!m_loaded || !m_codec.GetLongFieldType(field, &read))
        return false;
    value = read;
    return true;
}

bool UserAttributeTable::SetWord(const QString& base, int entry, unsigned short value)
{
    QString field = base + QString::number(entry);
    return m_loaded && m_codec.SetLongFieldType(field, value) != 0;
}

bool UserAttributeTable::Store()
{
    return m_loaded && StoreImage(m_db, m_controller, kUserAttributeTable, m_codec);
}

} // namespace nametables
