#pragma once
// One configuration image of a controller: the value of a configuration NV or a file variable as the
// project database keeps it, decoded by the catalogue layout of the controller's type. Opened by the
// controller record and the NV's or FV's name, its fields are read and written by the catalogue's
// field names and it is stored back with its changed mark.
//
//     pluginkit::CConfigImage config = pluginkit::CConfigImage::NV(context.Controller(), "nciFcuConfig");
//     const int mode = config.SignedByte("output_mode_0");
//     config.SetSignedByte("output_mode_0", -1);
//     config.SetBits("fan_interlock_0", 1);
//     if (!config.Store())
//         ... config.Error() says why; nothing was stored
//
// Reading: bytes missing from the stored image (a short or missing one) read as the catalogue's
// default value of the NV or FV, and no field is read past the image's end. A field the catalogue
// does not list, or one that lies outside the image, reads as 0 (or an empty text) and leaves
// Error() saying so; the Read forms leave the caller's value as it was. A failed write also makes
// the image refuse to be stored, so a half-made change never reaches the project.
//
// Storing: the image goes in only when its text differs from what was read (the database then
// marks it changed for the next commissioning); StoreImages puts several in one transaction.
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CCorvexProjectDatabase;
class CNVUtility;
struct CCorvexNVFields;

namespace pluginkit {

class CEnumStringTable;

enum class ImageKind { NV, FV };

// What a store runs besides the images, inside their store. The steps before them may change the
// images (which are taken once those ran): a sheet's pages storing into its images. The steps after
// them find the images stored. A step that fails reports why with RefuseStore (an engine error tells
// itself) and returns false; it never shows a box of its own.
struct StoreSteps {
    std::vector<std::function<bool()>> before;
    std::vector<std::function<bool()>> after;
};

struct StoreOptions {
    // A controller whose image changed and that is configured (Config_State not 0) is set to 1 in the
    // database and reported through the callback, once per store. The host marks the controller whose
    // sheet it opened itself; a plug-in that changes another controller's images asks for this.
    bool markControllers = false;
    ControllerChangedCallback callback = nullptr;
    // The controller whose store it is, named when the project refuses it (the first image's when
    // empty).
    QString owner = {};
};

// The one text of a store the project refused: the controller, what could not be stored, the
// engine's reason, and that nothing of the store was kept: "VN36A_MAIN: the trend names could not be
// stored (refused). Nothing of this OK was stored."
QString RefusedStoreText(const QString& controller, const QString& what, const QString& reason);
// The same in a box: what a store step that fails on a refused write tells the user, once.
void TellStoreRefused(const QString& controller, const QString& what, const QString& reason);

class CConfigImage {
public:
    // The project's image (the open project database unless one is given).
    CConfigImage(const ControllerData& controller, ImageKind kind, const QString& name);
    CConfigImage(CCorvexProjectDatabase& db, const ControllerData& controller, ImageKind kind, const QString& name);
    static CConfigImage NV(const ControllerData& controller, const QString& name)
    {
        return CConfigImage(controller, ImageKind::NV, name);
    }
    static CConfigImage FV(const ControllerData& controller, const QString& name)
    {
        return CConfigImage(controller, ImageKind::FV, name);
    }
    // The project's file variable; one the project lacks (a controller added before its catalogue had
    // it) is added first as the catalogue gives it, so that what is stored into it is kept.
    static CConfigImage HeldFV(const ControllerData& controller, const QString& name);
    // An image held elsewhere (a value fetched from a device, a copy being repaired) as hex text or
    // bytes, decoded by the catalogue of the type; it is not stored in the project.
    static CConfigImage FromHex(int controllerType, ImageKind kind, const QString& name, const QString& hex);
    static CConfigImage FromBytes(int controllerType, ImageKind kind, const QString& name, const QByteArray& bytes);

    ~CConfigImage();
    CConfigImage(CConfigImage&&) noexcept;
    CConfigImage& operator=(CConfigImage&&) noexcept;

    const QString& Name() const { return m_strName; }
    ImageKind Kind() const { return m_kind; }
    const ControllerData& Controller() const { return m_controller; }
    // The catalogue knows the NV or FV: its fields can be read and written.
    bool IsKnown() const { return m_bKnown; }
    // The project held an image of it (else it reads as the catalogue's default).
    bool IsStored() const { return m_bStored; }
    // How many bytes the stored image held (fewer than Size() for a short one).
    int StoredSize() const { return m_nStoredSize; }
    // The image differs from what was read or last stored.
    bool IsChanged() const;
    int Size() const;
    // Opened inside a store: when that store is refused, the image is read again as the project then
    // holds it (a read in a store the engine rolled back finds nothing).
    void ReadAgainIfRefused();

    // The image as it stands: hex text (two lower-case digits a byte) or bytes. An image the
    // catalogue does not know gives back the text it was made from.
    QString Hex() const;
    QByteArray Bytes() const;
    // Replaces the whole image (the size stays the catalogue's).
    void SetHex(const QString& hex);
    void SetBytes(const QByteArray& bytes);

    // The last failure in words; empty when none.
    const QString& Error() const { return m_strError; }
    bool HasField(const QString& field) const;
    // The catalogue's layout of the field (offsets, size, kind, scaling, unit, limits); null when none.
    const CCorvexNVFields* Field(const QString& field) const;
    // A name of an array element the way the catalogue numbers them: stem followed by the index.
    static QString Indexed(const QString& stem, int index) { return stem + QString::number(index); }

    // --- Typed fields: 0 or empty when the field cannot be read ---
    std::uint8_t Byte(const QString& field) const;
    std::int8_t SignedByte(const QString& field) const;
    std::uint16_t Word(const QString& field) const;          // 16 bits, big-endian
    std::int16_t SignedWord(const QString& field) const;
    std::uint32_t Quad(const QString& field) const;          // 32 bits, big-endian
    float Float(const QString& field) const;
    std::uint32_t Time(const QString& field) const;          // 32 bits, little-endian
    short Bits(const QString& field) const;                  // the bits of a bit field
    QString Text(const QString& field) const;                // Latin-1 up to the first zero byte
    QString FieldHex(const QString& field) const;            // the field's bytes as hex text
    std::uint8_t ByteAt(const QString& field, int index) const; // one byte of a byte array
    // The raw value by the field's kind and size (signed, unsigned, float, bits), and the same
    // times the field's scaling and over 2 to the power of its Scale2.
    double Number(const QString& field) const;
    double Scaled(const QString& field) const;

    // The same, leaving value as it was when the field cannot be read.
    bool Read(const QString& field, std::uint8_t& value) const;
    bool Read(const QString& field, std::int8_t& value) const;
    bool Read(const QString& field, std::uint16_t& value) const;
    bool Read(const QString& field, std::int16_t& value) const;
    bool Read(const QString& field, std::uint32_t& value) const;
    bool Read(const QString& field, float& value) const;
    bool Read(const QString& field, QString& value) const;
    bool ReadBits(const QString& field, short& value) const;

    // --- Writes: false when the field cannot be written ---
    bool SetByte(const QString& field, std::uint8_t value);
    bool SetSignedByte(const QString& field, std::int8_t value);
    bool SetWord(const QString& field, std::uint16_t value);
    bool SetSignedWord(const QString& field, std::int16_t value);
    bool SetQuad(const QString& field, std::uint32_t value);
    bool SetFloat(const QString& field, float value);
    bool SetTime(const QString& field, std::uint32_t value);          // big-endian
    bool SetTimeInApplVer(const QString& field, std::uint32_t value); // little-endian
    bool SetBits(const QString& field, short value);
    bool SetText(const QString& field, const QString& text);          // cut or zero-filled to the field
    bool SetFieldHex(const QString& field, const QString& hex);
    bool SetByteAt(const QString& field, int index, std::uint8_t value);
    bool SetNumber(const QString& field, double value);
    // value / scaling * 2^Scale2, to the nearest integer.
    bool SetScaled(const QString& field, double value);
    bool Write(const QString& field, std::uint8_t value) { return SetByte(field, value); }
    bool Write(const QString& field, std::int8_t value) { return SetSignedByte(field, value); }
    bool Write(const QString& field, std::uint16_t value) { return SetWord(field, value); }
    bool Write(const QString& field, std::int16_t value) { return SetSignedWord(field, value); }
    bool Write(const QString& field, std::uint32_t value) { return SetQuad(field, value); }
    bool Write(const QString& field, float value) { return SetFloat(field, value); }
    bool Write(const QString& field, const QString& value) { return SetText(field, value); }

    // --- Enumerated fields ---
    // The catalogue's enumeration key of a whole-byte or bit field, and the field set from a key.
    QString EnumName(const QString& field) const;
    QString BitsEnumName(const QString& field) const;
    bool SetEnumName(const QString& field, const QString& key);
    bool SetBitsEnumName(const QString& field, const QString& key);
    // Through a plug-in's table: the byte taken as signed (0xFF finds the -1 entries) or the bit
    // field; a text in no entry writes the list's default (-1).
    QString EnumText(const QString& field, const CEnumStringTable& table, const QString& list) const;
    QString BitsEnumText(const QString& field, const CEnumStringTable& table, const QString& list) const;
    bool SetEnumText(const QString& field, const CEnumStringTable& table, const QString& list, const QString& text);
    bool SetBitsEnumText(const QString& field, const CEnumStringTable& table, const QString& list,
                         const QString& text);
    // The same for lists of unsigned values (0xFF finds a 255 entry), the whole byte or the bit field;
    // writing refuses a text the list lacks (false, and the field as it was).
    QString FieldText(const QString& field, const CEnumStringTable& table, const QString& list,
                      bool bits) const;
    bool SetFieldText(const QString& field, const CEnumStringTable& table, const QString& list,
                      const QString& text,
                      bool bits);

    // Stores this image alone, in its own transaction (a savepoint inside a caller's). Inside a store
    // what keeps it out (the project holds no such image, a change of it failed, the write was
    // refused) refuses that store with why, so a writer just returns this; Error() says it too.
    bool Store(const StoreOptions& options = {});

private:
    friend bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options,
                            const StoreSteps& steps, QString* error);
    CConfigImage(CCorvexProjectDatabase* db, const ControllerData& controller, ImageKind kind, const QString& name);
    void Load(const QString& stored);
    // The field's layout, or null after noting why it cannot be used.
    const CCorvexNVFields* Usable(const QString& field) const;
    bool Fails(const QString& field, bool ok) const;
    bool WriteResult(const QString& field, bool ok);

    CCorvexProjectDatabase* m_db = nullptr;
    ControllerData m_controller;
    ImageKind m_kind = ImageKind::NV;
    QString m_strName;
    std::unique_ptr<CNVUtility> m_codec;
    bool m_bKnown = false;
    bool m_bStored = false;
    bool m_bWriteFailed = false;
    int m_nStoredSize = 0;
    QString m_strRead;         // the text read (or last stored)
    QString m_strUnknown;      // the text of an image the catalogue does not know
    mutable QString m_strError;
    QString m_strWriteError;   // the first write that failed, in words
    // Where this image is now, for what a store around its own gives back when it is refused: it
    // follows a move, and is null once the image is gone.
    std::shared_ptr<CConfigImage*> m_self;
};

// Stores the images in one store of their project database (CStoreScope; joined to a store that runs):
// each that changed goes in; when one cannot be stored (no such row, a refused write, an image with a
// failed write) nothing of them is kept and error says why.
bool StoreImages(std::initializer_list<CConfigImage*> images, const StoreOptions& options = {},
                 QString* error = nullptr);
bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options = {},
                 QString* error = nullptr);
// The same, with steps that store what goes with the images (extension records, bindings) run inside
// their store after them. A step that fails (false, a thrown database error, or a refusal its writers
// met and went on from) keeps nothing of the images or the steps; the images stay changed and error
// gives the refused store's one text (RefusedStoreText). While the store runs, the database's own
// boxes stay shut: the store tells once.
bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options,
                 const std::vector<std::function<bool()>>& steps, QString* error);
// The same with steps before the images as well.
bool StoreImages(const std::vector<CConfigImage*>& images, const StoreOptions& options, const StoreSteps& steps,
                 QString* error);

} // namespace pluginkit
