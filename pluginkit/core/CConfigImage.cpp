#include "CConfigImage.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "CDBException.h"
#include "CEnumStringTable.h"
#include "CNVUtility.h"
#include "CatalogueFields.h"
#include "CatalogueRecords.h"
#include "PluginKitStrings.h"
#include "StoreScope.h"
#include "StoreUndo.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <cmath>

namespace pluginkit {

namespace {

unsigned char TypeByte(int type)
{
    return static_cast<unsigned char>(type);
}

// The catalogue's default value of the NV or FV as hex text, and its size in bytes (0 when the
// catalogue does not know it).
QString CatalogueDefault(int type, ImageKind kind, const QString& name, int& size)
{
    size = 0;
    if (!m_pDLLGenDbsPtr)
        return {};
    if (kind == ImageKind::NV) {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = TypeByte(type);
        nv.NV_Name = name;
        if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv))
            return {};
        size = nv.NV_Size;
        return nv.Default_NVData;
    }
    QString fvName = name, data;
    m_pDLLGenDbsPtr->GetFVDataFromGenDbs(TypeByte(type), fvName, data);
    size = int(data.size() / 2);
    return data;
}

QString KindText(ImageKind kind)
{
    return kind == ImageKind::NV ? QStringLiteral("NV") : QStringLiteral("FV");
}

} // namespace

CConfigImage::CConfigImage(const ControllerData& controller, ImageKind kind, const QString& name)
    : CConfigImage(m_pDLLProjDbsPtr, controller, kind, name)
{
}

CConfigImage::CConfigImage(CCorvexProjectDatabase& db, const ControllerData& controller, ImageKind kind,
                           const QString& name)
    : CConfigImage(&db, controller, kind, name)
{
}

CConfigImage::CConfigImage(CCorvexProjectDatabase* db, const ControllerData& controller, ImageKind kind,
                           const QString& name)
    : m_db(db), m_controller(controller), m_kind(kind), m_strName(name)
{
    QString stored;
    if (m_db) {
        const int network = controller.Network_ID;
        const unsigned char subnet = controller.Subnet_ID, node = controller.Controller_ID;
        m_bStored = (kind == ImageKind::NV ? m_db->GetNVDataFromProjDbs(network, subnet, node, name, stored)
                                           : m_db->GetFVDataFromProjDbs(network, subnet, node, name, stored)) != 0;
    }
    if (!m_bStored)
        stored.clear();
    Load(stored);
}

CConfigImage CConfigImage::HeldFV(const ControllerData& controller, const QString& name)
{
    CConfigImage image = FV(controller, name);
    if (image.IsStored() || !image.IsKnown() || !image.m_db)
        return image;
    image.m_db->AddNewFVDataInProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                      TypeByte(controller.Controller_Type), name, image.Hex());
    return FV(controller, name);
}

CConfigImage CConfigImage::FromHex(int controllerType, ImageKind kind, const QString& name, const QString& hex)
{
    ControllerData controller;
    controller.Controller_Type = controllerType;
    CConfigImage image(nullptr, controller, kind, name);
    image.m_bStored = !hex.isEmpty();
    image.Load(hex);
    return image;
}

CConfigImage CConfigImage::FromBytes(int controllerType, ImageKind kind, const QString& name, const QByteArray& bytes)
{
    return FromHex(controllerType, kind, name, QString::fromLatin1(bytes.toHex()));
}

CConfigImage::~CConfigImage()
{
    if (m_self)
        *m_self = nullptr;
}

CConfigImage::CConfigImage(CConfigImage&& other) noexcept
{
    *this = std::move(other);
}

CConfigImage& CConfigImage::operator=(CConfigImage&& other) noexcept
{
    if (this == &other)
        return *this;
    if (m_self)
        *m_self = nullptr;
    m_db = other.m_db;
    m_controller = std::move(other.m_controller);
    m_kind = other.m_kind;
    m_strName = std::move(other.m_strName);
    m_codec = std::move(other.m_codec);
    m_bKnown = other.m_bKnown;
    m_bStored = other.m_bStored;
    m_bWriteFailed = other.m_bWriteFailed;
    m_strWriteError = std::move(other.m_strWriteError);
    m_nStoredSize = other.m_nStoredSize;
    m_strRead = std::move(other.m_strRead);
    m_strUnknown = std::move(other.m_strUnknown);
    m_strError = std::move(other.m_strError);
    m_self = std::move(other.m_self);
    if (m_self)
        *m_self = this;
    return *this;
}

void CConfigImage::Load(const QString& stored)
{
    m_codec = std::make_unique<CNVUtility>();
    m_strUnknown = stored;
    m_nStoredSize = int(stored.size() / 2);
    int size = 0;
    const QString fallback = CatalogueDefault(m_controller.Controller_Type, m_kind, m_strName, size);
    // What the stored text lacks comes from the catalogue's default, what both lack is 0.
    QString merged = stored;
    if (m_kind == ImageKind::FV)
        size = std::max(size, int(stored.size() / 2));
    if (merged.size() < fallback.size())
        merged += fallback.mid(merged.size());
    if (merged.size() < 2 * size)
        merged += QString(2 * size - merged.size(), QLatin1Char('0'));
    const QByteArray digits = merged.toLatin1();
    const unsigned char type = TypeByte(m_controller.Controller_Type);
    if (m_kind == ImageKind::NV) {
        m_bKnown = m_codec->Init(type, m_strName, digits.constData()) != 0;
    } else {
        // The fields of an FV are found by name whether or not the catalogue lists the FV itself.
        m_bKnown = (m_codec->InitFV(type, m_strName, digits.constData(), size) != 0 ||
                    (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->FindNVFieldIndex(type, m_strName))) &&
                   size > 0;
    }
    m_strRead = Hex();
    if (!m_bKnown)
        m_strError = LoadString(IDS_IMAGE_UNKNOWN).arg(KindText(m_kind), m_strName);
}

bool CConfigImage::IsChanged() const
{
    return Hex().compare(m_strRead, Qt::CaseInsensitive) != 0;
}

void CConfigImage::ReadAgainIfRefused()
{
    if (!InStore())
        return;
    if (!m_self)
        m_self = std::make_shared<CConfigImage*>(this);
    UndoIfRefused([self = m_self] {
        CConfigImage* image = *self;
        if (!image)
            return;
        // Refused inside a store that still runs, and is refused with it: read once that one ends.
        if (InStore())
            return image->ReadAgainIfRefused();
        *image = CConfigImage(image->m_db, image->m_controller, image->m_kind, image->m_strName);
        // In the same place: what else waits on this image finds it there.
        image->m_self = self;
        *self = image;
    });
}

int CConfigImage::Size() const
{
    return m_bKnown ? m_codec->ImageSize() : int(m_strUnknown.size() / 2);
}

QString CConfigImage::Hex() const
{
    if (!m_bKnown)
        return m_strUnknown;
    QString hex;
    m_codec->GetFVResult(hex);
    return hex;
}

QByteArray CConfigImage::Bytes() const
{
    return QByteArray::fromHex(Hex().toLatin1());
}

void CConfigImage::SetHex(const QString& hex)
{
    if (!m_bKnown) {
        m_strUnknown = hex;
        return;
    }
    const QByteArray digits = hex.toLatin1();
    const int size = m_codec->ImageSize();
    QByteArray padded = digits.left(2 * size);
    if (padded.size() < 2 * size)
        padded += QByteArray(2 * size - padded.size(), '0');
    if (m_kind == ImageKind::NV)
        m_codec->Init(TypeByte(m_controller.Controller_Type), m_strName, padded.constData());
    else
        m_codec->InitFV(TypeByte(m_controller.Controller_Type), m_strName, padded.constData(), size);
}

void CConfigImage::SetBytes(const QByteArray& bytes)
{
    SetHex(QString::fromLatin1(bytes.toHex()));
}

const CCorvexNVFields* CConfigImage::Field(const QString& field) const
{
    if (!m_bKnown || !m_pDLLGenDbsPtr)
        return nullptr;
    return m_pDLLGenDbsPtr->FindNVField(TypeByte(m_controller.Controller_Type), m_strName, field);
}

bool CConfigImage::HasField(const QString& field) const
{
    return Field(field) != nullptr;
}

const CCorvexNVFields* CConfigImage::Usable(const QString& field) const
{
    if (!m_bKnown) {
        m_strError = LoadString(IDS_IMAGE_UNKNOWN).arg(KindText(m_kind), m_strName);
        return nullptr;
    }
    const CCorvexNVFields* layout = Field(field);
    if (!layout)
        m_strError = LoadString(IDS_IMAGE_NO_FIELD).arg(m_strName, field);
    return layout;
}

bool CConfigImage::Fails(const QString& field, bool ok) const
{
    if (!ok)
        m_strError = LoadString(IDS_IMAGE_FIELD_OUTSIDE).arg(field, m_strName);
    return !ok;
}

bool CConfigImage::WriteResult(const QString& field, bool ok)
{
    if (!ok) {
        Fails(field, false);
        // The store names the first change that failed, whatever was read after it.
        if (!m_bWriteFailed)
            m_strWriteError = m_strError;
        m_bWriteFailed = true;
    }
    return ok;
}

// --- Reads ---

bool CConfigImage::Read(const QString& field, std::uint8_t& value) const
{
    if (!Usable(field))
        return false;
    unsigned char read = 0;
    if (Fails(field, m_codec->GetIntFieldType(field, &read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::Read(const QString& field, std::int8_t& value) const
{
    if (!Usable(field))
        return false;
    char read = 0;
    if (Fails(field, m_codec->GetSignedCharFieldType(field, &read) != 0))
        return false;
    value = static_cast<std::int8_t>(read);
    return true;
}

bool CConfigImage::Read(const QString& field, std::uint16_t& value) const
{
    if (!Usable(field))
        return false;
    unsigned short read = 0;
    if (Fails(field, m_codec->GetLongFieldType(field, &read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::Read(const QString& field, std::int16_t& value) const
{
    if (!Usable(field))
        return false;
    short read = 0;
    if (Fails(field, m_codec->GetSignedLongFieldType(field, &read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::Read(const QString& field, std::uint32_t& value) const
{
    if (!Usable(field))
        return false;
    unsigned int read = 0;
    if (Fails(field, m_codec->GetDoubleFieldType(field, &read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::Read(const QString& field, float& value) const
{
    if (!Usable(field))
        return false;
    float read = 0;
    if (Fails(field, m_codec->GetFloatFieldType(field, &read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::Read(const QString& field, QString& value) const
{
    if (!Usable(field))
        return false;
    QString read;
    if (Fails(field, m_codec->GetString(field, read) != 0))
        return false;
    value = read;
    return true;
}

bool CConfigImage::ReadBits(const QString& field, short& value) const
{
    if (!Usable(field))
        return false;
    short read = 0;
    if (Fails(field, m_codec->GetBitfield(field, &read) != 0))
        return false;
    value = read;
    return true;
}

std::uint8_t CConfigImage::Byte(const QString& field) const
{
    std::uint8_t value = 0;
    Read(field, value);
    return value;
}

std::int8_t CConfigImage::SignedByte(const QString& field) const
{
    std::int8_t value = 0;
    Read(field, value);
    return value;
}

std::uint16_t CConfigImage::Word(const QString& field) const
{
    std::uint16_t value = 0;
    Read(field, value);
    return value;
}

std::int16_t CConfigImage::SignedWord(const QString& field) const
{
    std::int16_t value = 0;
    Read(field, value);
    return value;
}

std::uint32_t CConfigImage::Quad(const QString& field) const
{
    std::uint32_t value = 0;
    Read(field, value);
    return value;
}

float CConfigImage::Float(const QString& field) const
{
    float value = 0;
    Read(field, value);
    return value;
}

std::uint32_t CConfigImage::Time(const QString& field) const
{
    unsigned long value = 0;
    if (!Usable(field) || Fails(field, m_codec->GetTimeFieldType(field, &value) != 0))
        return 0;
    return static_cast<std::uint32_t>(value);
}

short CConfigImage::Bits(const QString& field) const
{
    short value = 0;
    ReadBits(field, value);
    return value;
}

QString CConfigImage::Text(const QString& field) const
{
    QString value;
    Read(field, value);
    return value;
}

QString CConfigImage::FieldHex(const QString& field) const
{
    QString value;
    if (!Usable(field) || Fails(field, m_codec->GetHexString(field, value) != 0))
        return {};
    return value;
}

std::uint8_t CConfigImage::ByteAt(const QString& field, int index) const
{
    const CCorvexNVFields* layout = Usable(field);
    if (!layout || Fails(field, index >= 0 && index < layout->Size))
        return 0;
    const QByteArray bytes = QByteArray::fromHex(FieldHex(field).toLatin1());
    return index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : 0;
}

double CConfigImage::Number(const QString& field) const
{
    const CCorvexNVFields* layout = Usable(field);
    if (!layout)
        return 0;
    switch (layout->FieldDataType) {
    case FieldSigned:
        return layout->Size == 1 ? SignedByte(field) : layout->Size == 2 ? SignedWord(field)
                                                                        : double(std::int32_t(Quad(field)));
    case FieldFloat:
        return Float(field);
    case FieldBits:
    case FieldBitsEnum:
        return Bits(field);
    default:
        return layout->Size == 1 ? Byte(field) : layout->Size == 2 ? Word(field) : double(Quad(field));
    }
}

namespace {
double Multiplier(const CCorvexNVFields& layout)
{
    // A scaling of 0 is a field that gives none.
    return (layout.Scaling == 0 ? 1.0 : double(layout.Scaling)) / std::pow(2.0, layout.Scale2);
}
} // namespace

double CConfigImage::Scaled(const QString& field) const
{
    const CCorvexNVFields* layout = Usable(field);
    return layout ? Number(field) * Multiplier(*layout) : 0;
}

// --- Writes ---

bool CConfigImage::SetByte(const QString& field, std::uint8_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetIntFieldType(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetSignedByte(const QString& field, std::int8_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetSignedCharFieldType(field, char(value)) != 0)
                         : WriteResult(field, false);
}

bool CConfigImage::SetWord(const QString& field, std::uint16_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetLongFieldType(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetSignedWord(const QString& field, std::int16_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetSignedLongFieldType(field, value) != 0)
                         : WriteResult(field, false);
}

bool CConfigImage::SetQuad(const QString& field, std::uint32_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetDoubleFieldType(field, value) != 0)
                         : WriteResult(field, false);
}

bool CConfigImage::SetFloat(const QString& field, float value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetFloatFieldType(field, value) != 0)
                         : WriteResult(field, false);
}

bool CConfigImage::SetTime(const QString& field, std::uint32_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetTimeFieldType(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetTimeInApplVer(const QString& field, std::uint32_t value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetTimeFieldTypeInApplVer(field, value) != 0)
                         : WriteResult(field, false);
}

bool CConfigImage::SetBits(const QString& field, short value)
{
    return Usable(field) ? WriteResult(field, m_codec->SetBitfield(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetText(const QString& field, const QString& text)
{
    QString value = text;
    return Usable(field) ? WriteResult(field, m_codec->SetString(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetFieldHex(const QString& field, const QString& hex)
{
    QString value = hex;
    return Usable(field) ? WriteResult(field, m_codec->SetHexString(field, value) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetByteAt(const QString& field, int index, std::uint8_t value)
{
    const CCorvexNVFields* layout = Usable(field);
    if (!layout || !WriteResult(field, index >= 0 && index < layout->Size))
        return WriteResult(field, false);
    QByteArray bytes = QByteArray::fromHex(FieldHex(field).toLatin1());
    if (index >= bytes.size())
        return WriteResult(field, false);
    bytes[index] = char(value);
    return SetFieldHex(field, QString::fromLatin1(bytes.toHex()));
}

bool CConfigImage::SetNumber(const QString& field, double value)
{
    const CCorvexNVFields* layout = Usable(field);
    if (!layout)
        return WriteResult(field, false);
    const auto whole = static_cast<long long>(std::floor(value + 0.5));
    switch (layout->FieldDataType) {
    case FieldSigned:
        return layout->Size == 1   ? SetSignedByte(field, std::int8_t(whole))
               : layout->Size == 2 ? SetSignedWord(field, std::int16_t(whole))
                                   : SetQuad(field, std::uint32_t(std::int32_t(whole)));
    case FieldFloat:
        return SetFloat(field, float(value));
    case FieldBits:
    case FieldBitsEnum:
        return SetBits(field, short(whole));
    default:
        return layout->Size == 1   ? SetByte(field, std::uint8_t(whole))
               : layout->Size == 2 ? SetWord(field, std::uint16_t(whole))
                                   : SetQuad(field, std::uint32_t(whole));
    }
}

bool CConfigImage::SetScaled(const QString& field, double value)
{
    const CCorvexNVFields* layout = Usable(field);
    if (!layout)
        return WriteResult(field, false);
    return SetNumber(field, value / Multiplier(*layout));
}

// --- Enumerations ---

QString CConfigImage::EnumName(const QString& field) const
{
    QString key;
    unsigned char value = 0;
    if (!Usable(field) || Fails(field, m_codec->GetEnumfield(field, key, &value) != 0))
        return {};
    return key;
}

QString CConfigImage::BitsEnumName(const QString& field) const
{
    QString key;
    short value = 0;
    if (!Usable(field) || Fails(field, m_codec->GetBitfieldEnum(field, key, &value) != 0))
        return {};
    return key;
}

bool CConfigImage::SetEnumName(const QString& field, const QString& key)
{
    QString name = key;
    return Usable(field) ? WriteResult(field, m_codec->SetEnumfield(field, name) != 0) : WriteResult(field, false);
}

bool CConfigImage::SetBitsEnumName(const QString& field, const QString& key)
{
    QString name = key;
    return Usable(field) ? WriteResult(field, m_codec->SetBitfieldEnum(field, name) != 0)
                         : WriteResult(field, false);
}

QString CConfigImage::EnumText(const QString& field, const CEnumStringTable& table, const QString& list) const
{
    return table.GetTextFromValue(SignedByte(field), list);
}

QString CConfigImage::BitsEnumText(const QString& field, const CEnumStringTable& table, const QString& list) const
{
    return table.GetTextFromValue(Bits(field), list);
}

bool CConfigImage::SetEnumText(const QString& field, const CEnumStringTable& table, const QString& list,
                               const QString& text)
{
    return SetSignedByte(field, static_cast<std::int8_t>(table.GetValueFromText(text, list)));
}

bool CConfigImage::SetBitsEnumText(const QString& field, const CEnumStringTable& table, const QString& list,
                                   const QString& text)
{
    return SetBits(field, static_cast<short>(table.GetValueFromText(text, list) & 0xFF));
}

QString CConfigImage::FieldText(const QString& field, const CEnumStringTable& table, const QString& list,
                                bool bits) const
{
    return table.GetTextFromValue(bits ? int(Bits(field)) : int(Byte(field)), list);
}

bool CConfigImage::SetFieldText(const QString& field, const CEnumStringTable& table, const QString& list,
                                const QString& text, bool bits)
{
    const int value = table.GetValueFromText(text, list);
    if (value < 0)
        return false;
    return bits ? SetBits(field, short(value & 0xFF)) : SetByte(field, std::uint8_t(value));
}

// --- Storing ---

bool CConfigImage::Store(const StoreOptions& options)
{
    return StoreImages({this}, options, &m_strError);
}

bool StoreImages(std::initializer_list<CConfigImage*> images, const StoreOptions& options, QString* error)
{
    return StoreImages(std::vector<CConfigImage*>(images), options, error);
}

bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options, QString* error)
{
    return StoreImages(images, options, StoreSteps{}, error);
}

bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options,
                 const std::vector<std::function<bool()>>& steps, QString* error)
{
    return StoreImages(images, options, StoreSteps{{}, steps}, error);
}

QString RefusedStoreText(const QString& controller, const QString& what, const QString& reason)
{
    return LoadString(IDS_STORE_REFUSED)
        .arg(controller, what, reason.trimmed().isEmpty() ? LoadString(IDS_STORE_NO_REASON) : reason.trimmed());
}

void TellStoreRefused(const QString& controller, const QString& what, const QString& reason)
{
    platform::MessageBox(RefusedStoreText(controller, what, reason), platform::MB_OK | platform::MB_ICONERROR);
}

bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options, const StoreSteps& steps,
                 QString* error)
{
    CCorvexProjectDatabase* db = nullptr;
    QString owner = options.owner;
    for (CConfigImage* image : images)
        if (owner.isEmpty() && image)
            owner = image->Controller().Controller_Name;
    // An image that cannot go in: told in its own words, and refusing the store around it, if any.
    QString unstorable;
    auto cannot = [&](const QString& what, const QString& text) {
        unstorable = text;
        if (InStore())
            RefuseStore(what, text);
        return false;
    };
    // The images that go in, all of one project.
    QList<CConfigImage*> changed;
    auto collect = [&]() -> bool {
        changed.clear();
        for (CConfigImage* image : images) {
            if (!image)
                continue;
            if (image->m_bWriteFailed)
                return cannot(image->Name(),
                              LoadString(IDS_IMAGE_WRITE_FAILED).arg(image->Name(), image->m_strWriteError));
            if (!image->IsChanged())
                continue;
            if (!image->m_db || !image->m_bStored)
                return cannot(image->Name(), LoadString(IDS_IMAGE_NOT_IN_PROJECT)
                                                 .arg(image->Name(), image->Controller().Controller_Name));
            if (db && image->m_db != db)
                return cannot(image->Name(),
                              LoadString(IDS_IMAGE_NOT_STORED).arg(image->Name(), image->Controller().Controller_Name));
            db = image->m_db;
            changed << image;
        }
        return true;
    };
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (steps.before.empty()) {
        if (!collect())
            return fail(unstorable);
        if (changed.isEmpty() && steps.after.empty())
            return true;
    } else {
        // The steps before the images may change them: they are taken once those ran, in the project
        // of the images that can be stored.
        for (CConfigImage* image : images)
            if (image && image->m_db && image->m_bStored) {
                db = image->m_db;
                break;
            }
    }
    // Steps alone are stored in the open project.
    if (!db)
        db = m_pDLLProjDbsPtr;
    if (!db)
        return fail(LoadString(IDS_CHANGES_NOT_STORED));
    CStoreScope store(owner, db);
    const bool kept = store.Run([&] {
        for (const std::function<bool()>& step : steps.before)
            if (!step())
                return false;
        if (!steps.before.empty() && !collect())
            return false;
        QList<ControllerData> controllers;
        for (CConfigImage* image : changed) {
            const ControllerData& c = image->Controller();
            const QString hex = image->Hex();
            const int stored = image->Kind() == ImageKind::NV
                                   ? db->SetNVDataInProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, image->Name(), hex)
                                   : db->SetFVDataInProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, image->Name(), hex);
            // Named as the caller names what it stores, else by the image.
            if (!stored)
                return RefuseStore(StoringScope::Innermost().isEmpty() ? image->Name() : StoringScope::Innermost(),
                                   QString());
            const bool seen = std::any_of(controllers.begin(), controllers.end(), [&](const ControllerData& other) {
                return other.Network_ID == c.Network_ID && other.Subnet_ID == c.Subnet_ID &&
                       other.Controller_ID == c.Controller_ID;
            });
            if (!seen)
                controllers << c;
        }
        if (options.markControllers)
            for (ControllerData controller : controllers) {
                // The state as the project holds it now, not as the caller's record had it.
                if (!db->Get_controller(controller) || controller.Config_State == 0)
                    continue;
                if (!db->SetControllerConfigState(controller.Network_ID, controller.Subnet_ID,
                                                  controller.Controller_ID, 1))
                    return RefuseStore(changed.front()->Name(), QString());
                NotifyHost(options.callback, controller.Controller_Name, 1);
            }
        for (const std::function<bool()>& step : steps.after)
            if (!step())
                return false;
        return true;
    });
    if (!kept)
        return fail(unstorable.isEmpty() ? store.Error() : unstorable);
    for (CConfigImage* image : changed) {
        // Kept into a store around it, which may still be refused: then the image waits again.
        if (!image->m_self)
            image->m_self = std::make_shared<CConfigImage*>(image);
        UndoIfRefused([self = image->m_self, read = image->m_strRead] {
            if (*self)
                (*self)->m_strRead = read;
        });
        image->m_strRead = image->Hex();
    }
    return true;
}

} // namespace pluginkit
