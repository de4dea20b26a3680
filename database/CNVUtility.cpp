/*
 * Keeps the value of one NV or FV as a byte image and gives named access to the fields inside it.
 * Init or InitFV must come first: they decode the hex text into m_Image and set m_nImageSize,
 * without which every field call returns 0. Each field call passes through Locate, which looks the
 * name up in the generic database's layout and yields a checked byte offset or -1; the accessor
 * then works on m_Image there. Changes stay in the image until GetResult or GetFVResult encodes it
 * as hex again.
 */
#include "CNVUtility.h"

#include "CCorvexGenericDatabase.h"
#include "CatalogueRecords.h"
#include "DatabaseUtility.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kMaxNVSize = 32;
constexpr char kDigits[] = "0123456789abcdef";

// Digit values by character: 0-9, A-F and a-f; every other character counts as 0.
constexpr auto kDigitValues = [] {
    std::array<unsigned char, 256> values{};
    for (int c = '0'; c <= '9'; ++c)
        values[size_t(c)] = static_cast<unsigned char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        values[size_t(c)] = static_cast<unsigned char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        values[size_t(c)] = static_cast<unsigned char>(c - 'A' + 10);
    return values;
}();

// Where char is signed, a character above 0x7f would give a negative index without the cast.
unsigned char digitValue(char c)
{
    return kDigitValues[static_cast<unsigned char>(c)];
}

// Decodes count bytes from text of length digits; digits missing at the end count as 0.
void decode(const char* text, size_t length, unsigned char* bytes, int count)
{
    const size_t whole = std::min(size_t(count), length / 2);
    for (size_t i = 0; i < whole; ++i)
        bytes[i] = static_cast<unsigned char>(digitValue(text[2 * i]) << 4 | digitValue(text[2 * i + 1]));
    // Handles text that ends early. "1a2" decoded into 3 bytes gives 1a from the loop above, then
    // 20 from the lone digit, then 00.
    for (size_t i = whole; i < size_t(count); ++i) {
        size_t hi = 2 * i, lo = hi + 1;
        unsigned char h = hi < length ? digitValue(text[hi]) : 0;
        unsigned char l = lo < length ? digitValue(text[lo]) : 0;
        bytes[i] = static_cast<unsigned char>(h << 4 | l);
    }
}

// The uninitialised buffer is filled completely, as each byte yields exactly two digits; a count
// of 0 gives an empty text.
QString encode(const unsigned char* bytes, int count)
{
    QByteArray text(2 * qsizetype(count), Qt::Uninitialized);
    CNVUtility::convert_byte_to_hex(text.data(), bytes, count);
    return QString::fromLatin1(text);
}

} // namespace

// Does not look for a terminator: hexText must offer at least 2 * count readable characters, and
// bytes must have room for count.
void CNVUtility::convert_hex_to_byte(const char* hexText, unsigned char* bytes, int count)
{
    if (count <= 0 || !hexText || !bytes)
        return;
    decode(hexText, 2 * size_t(count), bytes, count);
}

// Writes exactly 2 * count characters and no terminating zero, so a caller that wants a C string
// must add one. The byte 0x3f becomes the characters 3 and f.
void CNVUtility::convert_byte_to_hex(char* hexText, const unsigned char* bytes, int count)
{
    if (count <= 0 || !hexText || !bytes)
        return;
    for (int i = 0; i < count; ++i) {
        hexText[2 * i] = kDigits[bytes[i] >> 4];
        hexText[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
}

// --- Loading and encoding ---

void CNVUtility::Load(const char* hexText, int size)
{
    // The image starts as zeros, so null or short text leaves the rest zero: "0a" with size 2
    // gives 0a 00. Digits beyond 2 * size are ignored.
    m_Image.assign(size_t(size), 0);
    if (hexText)
        decode(hexText, strnlen(hexText, 2 * size_t(size)), m_Image.data(), size);
}

int CNVUtility::Init(unsigned char type, const QString& nvName, const char* hexText)
{
    // The old state is dropped before any check, so an Init that fails before loading leaves size
    // 0, and Locate then refuses every field instead of answering from the previous NV.
    m_nControllerType = type;
    m_strName = nvName;
    m_pFields = nullptr;
    m_pLastField = nullptr;
    m_nImageSize = 0;
    m_Image.clear();
    if (!m_pDLLGenDbsPtr)
        return 0;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = type;
    nv.NV_Name = nvName;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv))
        return 0;
    WriteDatabaseTrace(QStringLiteral("after returning from GetNVDetailsFromGenDBS in nvutil.init"));
    if (nv.NV_Size > kMaxNVSize)
        return 0;
    Load(hexText, nv.NV_Size);
    m_nImageSize = nv.NV_Size;
    // Values may hold pass codes: the trace names the NV only.
    WriteDatabaseTrace(QStringLiteral("Inside Init: NVName = ") + nvName);
    WriteDatabaseTrace(QStringLiteral("before CheckForNvRecordsInGenDbs in CNVUtil:Init"));
    QString name = nvName;
    // The image is already loaded here, so a 0 from this check still leaves it in place; m_nLoaded
    // is set only on success.
    int result = m_pDLLGenDbsPtr->CheckForNvRecordsInGenDbs(type, name) ? 1 : 0;
    if (result)
        m_nLoaded = 1;
    WriteDatabaseTrace(QStringLiteral("after CheckForNvRecordsInGenDbs in CNVUtil:Init"));
    return result;
}

int CNVUtility::InitFV(unsigned char type, const QString& fvName, const char* hexText, int size)
{
    m_nControllerType = type;
    m_strName = fvName;
    m_pFields = nullptr;
    m_pLastField = nullptr;
    m_nImageSize = 0;
    m_Image.clear();
    // A negative size would turn into a huge size_t in Load.
    if (size < 0)
        return 0;
    Load(hexText, size);
    int result = 0;
    QString name = fvName;
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->CheckForFVRecordsInGenDbs(type, name)) {
        m_nLoaded = 1;
        result = 1;
    }
    // Set whatever the catalogue check said, so GetFVResult can return the image even after InitFV
    // gave 0.
    m_nImageSize = size;
    return result;
}

int CNVUtility::GetResult(QString& hexText)
{
    // An empty image is a failure here and leaves hexText alone, whereas GetFVResult answers 1
    // with an empty text.
    if (m_nImageSize == 0)
        return 0;
    hexText = encode(m_Image.data(), m_nImageSize);
    return 1;
}

int CNVUtility::GetFVResult(QString& hexText)
{
    hexText = encode(m_Image.data(), m_nImageSize);
    return 1;
}

// --- Field access ---

int CNVUtility::Locate(const QString& field, Width width, const CCorvexNVFields** details) const
{
    if (m_nImageSize == 0 || !m_pDLLGenDbsPtr)
        return -1;
    // The layout is kept between calls and looked up again when the database pointer or the layout
    // generation changes, since pointers from an earlier layout may no longer hold. A failed
    // lookup leaves m_pFields null, so the next call tries again.
    if (!m_pFields || m_pFieldsOwner != m_pDLLGenDbsPtr
        || m_nFieldsGeneration != CCorvexGenericDatabase::LayoutGeneration()) {
        m_pFields = m_pDLLGenDbsPtr->FindNVFieldIndex(m_nControllerType, m_strName);
        m_pFieldsOwner = m_pDLLGenDbsPtr;
        m_nFieldsGeneration = CCorvexGenericDatabase::LayoutGeneration();
        // This pointer came from the previous layout and must go with it, or a repeated field name
        // would return the old record.
        m_pLastField = nullptr;
        if (!m_pFields)
            return -1;
    }
    // A field is mostly read and then written: the one found last answers the same name again.
    const CCorvexNVFields* f = m_pLastField && field == m_strLastField ? m_pLastField : m_pFields->Find(field);
    if (!f)
        return -1;
    if (f != m_pLastField) {
        m_pLastField = f;
        m_strLastField = field;
    }
    long long offset = f->Byte_Offset;
    long long bytes = 0;
    switch (width) {
    // Size 3 at bit 5 ends at 8 and is accepted; at bit 6 it would end at 9 and is refused.
    case Width::Bits:
        // A bit field lives inside one byte.
        if (f->Size < 1 || f->BitFieldOffset + f->Size > 8)
            return -1;
        bytes = 1;
        break;
    case Width::Bytes:
        bytes = f->Size;
        break;
    default:
        // The enumerator's value is its byte count; the catalogue's Size plays no part for these
        // widths.
        bytes = static_cast<int>(width);
    }
    // In an 8-byte image a four-byte access at offset 4 passes and one at 5 fails. The read and
    // write helpers below index m_Image unchecked, so they depend on this test.
    if (offset < 0 || offset + bytes > m_nImageSize)
        return -1;
    if (details)
        *details = f;
    return static_cast<int>(offset);
}

// Stores the high byte first, walking back from the last byte: 0x0102 at offset 4 puts 02 at 5 and
// 01 at 4.
void CNVUtility::WriteBig(int offset, unsigned int value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        m_Image[size_t(offset + i)] = static_cast<unsigned char>(value & 0xff);
        value >>= 8;
    }
}

unsigned int CNVUtility::ReadBig(int offset, int bytes) const
{
    unsigned int value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | m_Image[size_t(offset + i)];
    return value;
}

// Stores the low byte first: 0x01020304 becomes 04 03 02 01.
void CNVUtility::WriteLittle32(int offset, unsigned int value)
{
    for (int i = 0; i < 4; ++i) {
        m_Image[size_t(offset + i)] = static_cast<unsigned char>(value & 0xff);
        value >>= 8;
    }
}

unsigned int CNVUtility::ReadLittle32(int offset) const
{
    unsigned int value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | m_Image[size_t(offset + i)];
    return value;
}

// The result is never sign-extended. With Size 3 and BitFieldOffset 2, byte 0xb4 shifts to 0x2d
// and masks to 5.
short CNVUtility::ReadBits(int offset, const CCorvexNVFields& f) const
{
    unsigned int mask = (1u << f.Size) - 1u;
    return static_cast<short>((m_Image[size_t(offset)] >> f.BitFieldOffset) & mask);
}

// Leaves the neighbouring bits alone. With Size 3 and BitFieldOffset 2 the mask is 0x1c, so
// writing 5 into 0xff gives 0xe3 | 0x14 = 0xf7. A value too wide loses its high bits: 9 is stored
// as 1.
void CNVUtility::WriteBits(int offset, const CCorvexNVFields& f, short value)
{
    unsigned int mask = (((1u << f.Size) - 1u) << f.BitFieldOffset) & 0xffu;
    unsigned int shifted = (static_cast<unsigned int>(value) & 0xffu) << f.BitFieldOffset;
    unsigned char& byte = m_Image[size_t(offset)];
    byte = static_cast<unsigned char>((byte & ~mask) | (shifted & mask));
}

int CNVUtility::GetIntFieldType(const QString& field, unsigned char* value)
{
    int at = Locate(field, Width::Byte);
    if (at < 0 || !value)
        return 0;
    *value = m_Image[size_t(at)];
    return 1;
}

int CNVUtility::SetIntFieldType(const QString& field, unsigned char value)
{
    int at = Locate(field, Width::Byte);
    if (at < 0)
        return 0;
    m_Image[size_t(at)] = value;
    return 1;
}

int CNVUtility::GetCharFieldType(const QString& field, unsigned char* value)
{
    return GetIntFieldType(field, value);
}

int CNVUtility::SetCharFieldType(const QString& field, unsigned char value)
{
    return SetIntFieldType(field, value);
}

int CNVUtility::GetSignedCharFieldType(const QString& field, char* value)
{
    int at = Locate(field, Width::Byte);
    if (at < 0 || !value)
        return 0;
    *value = static_cast<char>(static_cast<signed char>(m_Image[size_t(at)]));
    return 1;
}

int CNVUtility::SetSignedCharFieldType(const QString& field, char value)
{
    return SetIntFieldType(field, static_cast<unsigned char>(value));
}

int CNVUtility::GetLongFieldType(const QString& field, unsigned short* value)
{
    int at = Locate(field, Width::Word);
    if (at < 0 || !value)
        return 0;
    *value = static_cast<unsigned short>(ReadBig(at, 2));
    return 1;
}

int CNVUtility::SetLongFieldType(const QString& field, unsigned short value)
{
    int at = Locate(field, Width::Word);
    if (at < 0)
        return 0;
    WriteBig(at, value, 2);
    return 1;
}

int CNVUtility::GetSignedLongFieldType(const QString& field, short* value)
{
    int at = Locate(field, Width::Word);
    if (at < 0 || !value)
        return 0;
    *value = static_cast<short>(ReadBig(at, 2));
    return 1;
}

int CNVUtility::SetSignedLongFieldType(const QString& field, short value)
{
    return SetLongFieldType(field, static_cast<unsigned short>(value));
}

// Works on a four-byte unsigned integer, not a floating-point number; floats have their own pair
// below.
int CNVUtility::GetDoubleFieldType(const QString& field, unsigned int* value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0 || !value)
        return 0;
    *value = ReadBig(at, 4);
    return 1;
}

int CNVUtility::SetDoubleFieldType(const QString& field, unsigned int value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0)
        return 0;
    WriteBig(at, value, 4);
    return 1;
}

int CNVUtility::GetFloatFieldType(const QString& field, float* value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0 || !value)
        return 0;
    unsigned int bits = ReadBig(at, 4);
    // Copies the bit pattern without converting the number; a pointer cast would break the
    // aliasing rules. 1.0f is 0x3f800000 and lies in the image as 3f 80 00 00.
    std::memcpy(value, &bits, sizeof bits);
    return 1;
}

int CNVUtility::SetFloatFieldType(const QString& field, float value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0)
        return 0;
    unsigned int bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WriteBig(at, bits, 4);
    return 1;
}

int CNVUtility::GetTimeFieldType(const QString& field, unsigned long* value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0 || !value)
        return 0;
    *value = ReadLittle32(at);
    return 1;
}

int CNVUtility::SetTimeFieldType(const QString& field, unsigned long value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0)
        return 0;
    WriteBig(at, static_cast<unsigned int>(value), 4);
    return 1;
}

int CNVUtility::SetTimeFieldTypeInApplVer(const QString& field, unsigned long value)
{
    int at = Locate(field, Width::Quad);
    if (at < 0)
        return 0;
    WriteLittle32(at, static_cast<unsigned int>(value));
    return 1;
}

int CNVUtility::GetBitfield(const QString& field, short* value)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bits, &f);
    if (at < 0 || !value)
        return 0;
    *value = ReadBits(at, *f);
    return 1;
}

int CNVUtility::SetBitfield(const QString& field, short value)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bits, &f);
    if (at < 0)
        return 0;
    WriteBits(at, *f, value);
    return 1;
}

// --- Enumerations ---

int CNVUtility::GetEnumfield(const QString& field, QString& enumName, unsigned char* value)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Byte, &f);
    if (at < 0 || !value)
        return 0;
    *value = m_Image[size_t(at)];
    unsigned char type = m_nControllerType, number = *value;
    QString dataType = f->Data_Type, name;
    if (!m_pDLLGenDbsPtr->GetEnumStringFromGenDbs(type, dataType, number, name))
        return 0;
    // Assigned only once the number has a name. The raw byte is already in value by then, so the
    // caller has it even when the lookup returns 0.
    enumName = name;
    return 1;
}

int CNVUtility::SetEnumfield(const QString& field, const QString& enumName)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Byte, &f);
    if (at < 0)
        return 0;
    unsigned char type = m_nControllerType, value = 0;
    QString dataType = f->Data_Type;
    QString key = enumName;
    if (!m_pDLLGenDbsPtr->GetEnumValueFromGenDbs(type, dataType, key, value))
        return 0;
    // Reached only when the catalogue knows the name; an unknown name leaves the image unchanged.
    m_Image[size_t(at)] = value;
    return 1;
}

int CNVUtility::SetEnumfield(const QString& field, unsigned char value)
{
    return SetIntFieldType(field, value);
}

int CNVUtility::GetBitfieldEnum(const QString& field, QString& enumName, short* value)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bits, &f);
    if (at < 0 || !value)
        return 0;
    *value = ReadBits(at, *f);
    unsigned char type = m_nControllerType, number = static_cast<unsigned char>(*value);
    QString dataType = f->Data_Type, name;
    if (!m_pDLLGenDbsPtr->GetEnumStringFromGenDbs(type, dataType, number, name))
        return 0;
    enumName = name;
    return 1;
}

int CNVUtility::SetBitfieldEnum(const QString& field, const QString& enumName)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bits, &f);
    if (at < 0)
        return 0;
    unsigned char type = m_nControllerType, value = 0;
    QString dataType = f->Data_Type;
    const CCorvexNVFields layout = *f; // the enumeration query may open another catalogue
    QString key = enumName;
    if (!m_pDLLGenDbsPtr->GetEnumValueFromGenDbs(type, dataType, key, value))
        return 0;
    WriteBits(at, layout, value);
    return 1;
}

// --- Texts and raw bytes ---

int CNVUtility::GetString(const QString& field, QString& text)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bytes, &f);
    if (at < 0)
        return 0;
    const char* start = reinterpret_cast<const char*>(m_Image.data() + at);
    // A text that fills its field has no terminating zero, so the length is bounded by Size: with
    // Size 4, "AB" followed by zeros gives 2 characters and "ABCD" gives 4.
    text = QString::fromLatin1(start, qsizetype(strnlen(start, f->Size)));
    return 1;
}

int CNVUtility::SetString(const QString& field, const QString& text)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bytes, &f);
    if (at < 0)
        return 0;
    QByteArray bytes = text.toLatin1();
    // Clearing first keeps the tail of a longer old text from showing behind a shorter new one.
    // Text longer than the field is cut to Size bytes.
    std::memset(m_Image.data() + at, 0, f->Size);
    std::memcpy(m_Image.data() + at, bytes.constData(), std::min<size_t>(size_t(bytes.size()), f->Size));
    return 1;
}

int CNVUtility::GetHexString(const QString& field, QString& hexText)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bytes, &f);
    if (at < 0)
        return 0;
    hexText = encode(m_Image.data() + at, f->Size);
    return 1;
}

int CNVUtility::SetHexString(const QString& field, const QString& hexText)
{
    const CCorvexNVFields* f = nullptr;
    int at = Locate(field, Width::Bytes, &f);
    if (at < 0)
        return 0;
    QByteArray digits = hexText.toLatin1();
    // Only whole digit pairs count, so "1a2" writes 1a and drops the 2, whereas Load would take a
    // lone last digit as a high half. Pairs beyond the field are ignored, and bytes not covered
    // stay zero.
    int count = std::min<int>(int(digits.size() / 2), f->Size);
    std::memset(m_Image.data() + at, 0, f->Size);
    decode(digits.constData(), size_t(2 * count), m_Image.data() + at, count);
    return 1;
}
