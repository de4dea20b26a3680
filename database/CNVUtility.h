#pragma once
// The codec of network-variable and file-variable images: loads a value's hex text, reads and writes
// its fields by name (layouts from the catalogue, through m_pDLLGenDbsPtr) and gives the hex text back.
//
// Hex text: two digits per byte, high nibble first; written in lower case, read in either case (any
// other character counts as 0). Multi-byte fields are big-endian except the time read and the
// application-version time stamp, which are little-endian.
//
// Every field access is checked against the image: a field that the catalogue places (wholly or in
// part) outside the image, or a bit field that leaves its byte, gives 0 and changes nothing.
// Operations return 1 on success and 0 on failure.
#include <QString>
#include <vector>

class CCorvexGenericDatabase;
class NVFieldIndex;
struct CCorvexNVFields;

class CNVUtility {
public:
    CNVUtility() = default;
    ~CNVUtility() = default;
    CNVUtility(const CNVUtility&) = delete;
    CNVUtility& operator=(const CNVUtility&) = delete;

    // Loads an NV value; the size comes from the catalogue (at most 32 bytes).
    int Init(unsigned char type, const QString& nvName, const char* hexText);
    // Loads a file-variable value of size bytes (loaded even when the name check gives 0).
    int InitFV(unsigned char type, const QString& fvName, const char* hexText, int size);
    int GetResult(QString& hexText);
    int GetFVResult(QString& hexText);

    int GetIntFieldType(const QString& field, unsigned char* value);
    int SetIntFieldType(const QString& field, unsigned char value);
    int GetCharFieldType(const QString& field, unsigned char* value);
    int SetCharFieldType(const QString& field, unsigned char value);
    int GetSignedCharFieldType(const QString& field, char* value);
    int SetSignedCharFieldType(const QString& field, char value);
    int GetLongFieldType(const QString& field, unsigned short* value);
    int SetLongFieldType(const QString& field, unsigned short value);
    int GetSignedLongFieldType(const QString& field, short* value);
    int SetSignedLongFieldType(const QString& field, short value);
    int GetDoubleFieldType(const QString& field, unsigned int* value);
    int SetDoubleFieldType(const QString& field, unsigned int value);
    int GetFloatFieldType(const QString& field, float* value);
    int SetFloatFieldType(const QString& field, float value);
    int GetTimeFieldType(const QString& field, unsigned long* value);
    int SetTimeFieldType(const QString& field, unsigned long value);
    int SetTimeFieldTypeInApplVer(const QString& field, unsigned long value);

    int GetBitfield(const QString& field, short* value);
    int SetBitfield(const QString& field, short value);

    int GetEnumfield(const QString& field, QString& enumName, unsigned char* value);
    int SetEnumfield(const QString& field, const QString& enumName);
    int SetEnumfield(const QString& field, unsigned char value);
    int GetBitfieldEnum(const QString& field, QString& enumName, short* value);
    int SetBitfieldEnum(const QString& field, const QString& enumName);

    int GetString(const QString& field, QString& text);
    int SetString(const QString& field, const QString& text);
    int GetHexString(const QString& field, QString& hexText);
    int SetHexString(const QString& field, const QString& hexText);

    // count bytes from 2 * count hex digits / into 2 * count lower-case digits (no terminating zero).
    static void convert_hex_to_byte(const char* hexText, unsigned char* bytes, int count);
    static void convert_byte_to_hex(char* hexText, const unsigned char* bytes, int count);

    int IsLoaded() const { return m_nLoaded; }
    int ImageSize() const { return m_nImageSize; }

private:
    enum class Width { Byte = 1, Word = 2, Quad = 4, Bits = -1, Bytes = -2 };
    // Looks the field up in the catalogue's layout cache and checks that it lies inside the image;
    // offset of its first byte or -1. The layout is the cache's own, read before any other call.
    int Locate(const QString& field, Width width, const CCorvexNVFields** details = nullptr) const;
    void Load(const char* hexText, int size);
    void WriteBig(int offset, unsigned int value, int bytes);
    unsigned int ReadBig(int offset, int bytes) const;
    void WriteLittle32(int offset, unsigned int value);
    unsigned int ReadLittle32(int offset) const;
    short ReadBits(int offset, const CCorvexNVFields& f) const;
    void WriteBits(int offset, const CCorvexNVFields& f, short value);

    unsigned char m_nControllerType = 0;
    QString m_strName;
    // The catalogue's index of the loaded name's fields, found on the first field access after a
    // load and kept while the catalogue manager and its layouts stay the same.
    mutable const NVFieldIndex* m_pFields = nullptr;
    mutable const CCorvexGenericDatabase* m_pFieldsOwner = nullptr;
    mutable quint64 m_nFieldsGeneration = 0;
    // The field found last in m_pFields and the name it was asked by.
    mutable const CCorvexNVFields* m_pLastField = nullptr;
    mutable QString m_strLastField;
    std::vector<unsigned char> m_Image;
    int m_nLoaded = 0;
    int m_nImageSize = 0;
};
