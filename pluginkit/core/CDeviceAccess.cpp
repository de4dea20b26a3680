#include "CDeviceAccess.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CatalogueFields.h"
#include "CommState.h"
#include "CommStrings.h"
#include "MessageBox.h"

#include <cstring>

namespace pluginkit {

namespace {
// A value is at most 32 bytes; a status answer at most 255.
constexpr int kValueBytes = 32;
constexpr int kStatusBytes = 15;
constexpr int kDeviceNameBytes = 18;
// The NV whose bytes 4 and 5 are the program's version.
constexpr int kVersionNv = 5;
constexpr int kReadAttempts = 3;
constexpr int kCommissioned = 2;
} // namespace

CDeviceAccess::CDeviceAccess(const QString& neuronId, int controllerType) : m_nType(controllerType)
{
    m_address.Make_LonBus_Address(neuronId.toLatin1().constData());
}

CDeviceAccess::CDeviceAccess(const ControllerData& controller)
    : CDeviceAccess(controller.Neuron_ID, controller.Controller_Type)
{
}

std::optional<QByteArray> CDeviceAccess::QueryStatus()
{
    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(m_address, status, int(sizeof status)))
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(status), kStatusBytes);
}

bool CDeviceAccess::QueryStatusOrTell()
{
    return QueryStatusOrTell(QString::fromLatin1(comm::kNodeNotResponding));
}

bool CDeviceAccess::QueryStatusOrTell(const QString& message)
{
    if (QueryStatus())
        return true;
    platform::MessageBox(message, platform::MB_OK);
    return false;
}

std::optional<QByteArray> CDeviceAccess::FetchNV(int nvIndex)
{
    unsigned char value[kValueBytes] = {};
    int length = 0;
    if (!CCommunication().FetchNV(m_address, short(nvIndex), value, length))
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(value), length);
}

std::optional<QByteArray> CDeviceAccess::FetchNV(const QString& nvName)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, nvName);
    if (!nv)
        return std::nullopt;
    return FetchNV(nv->NV_Index);
}

std::optional<CConfigImage> CDeviceAccess::FetchImage(const QString& nvName)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, nvName);
    // Without its index the fetch would read another NV into this one's image.
    if (!nv)
        return std::nullopt;
    return FetchImage(nv->NV_Index, nvName);
}

std::optional<CConfigImage> CDeviceAccess::FetchImage(int nvIndex, const QString& nvName)
{
    const std::optional<QByteArray> value = FetchNV(nvIndex);
    if (!value)
        return std::nullopt;
    return CConfigImage::FromBytes(m_nType, ImageKind::NV, nvName, *value);
}

std::optional<CConfigImage> CDeviceAccess::FetchCatalogueImage(const QString& nvName)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, nvName);
    const std::optional<QByteArray> value = nv ? FetchNV(nv->NV_Index) : std::nullopt;
    if (!value || value->size() != nv->NV_Size)
        return std::nullopt;
    return CConfigImage::FromBytes(m_nType, ImageKind::NV, nvName, *value);
}

std::optional<float> CDeviceAccess::FetchFloatOrTell(const QString& nvName, const QString& field,
                                                     const QString& failure)
{
    const std::optional<CConfigImage> image = FetchCatalogueImage(nvName);
    if (!image || !image->HasField(field)) {
        platform::MessageBox(failure, platform::MB_OK);
        return std::nullopt;
    }
    return image->Float(field);
}

std::optional<int> CDeviceAccess::FetchSignedWordOrTell(const QString& nvName, const QString& field,
                                                        const QString& failure)
{
    const std::optional<CConfigImage> image = FetchImage(nvName);
    if (!image) {
        platform::MessageBox(failure, platform::MB_OK);
        return std::nullopt;
    }
    return image->SignedWord(field);
}

std::optional<std::uint16_t> CDeviceAccess::FetchSelector(int nvIndex)
{
    short selector = 0;
    if (!CCommunication().FetchNVSelector(m_address, short(nvIndex), &selector))
        return std::nullopt;
    return std::uint16_t(selector);
}

bool CDeviceAccess::UpdateSelector(std::uint16_t selector, const QByteArray& data)
{
    if (data.size() > kValueBytes)
        return false;
    return CCommunication().NV_Update(m_address, short(selector), 0, static_cast<unsigned char>(data.size()),
                                      reinterpret_cast<const unsigned char*>(data.constData())) != 0;
}

bool CDeviceAccess::UpdateNV(int nvIndex, const QByteArray& data)
{
    const std::optional<std::uint16_t> selector = FetchSelector(nvIndex);
    return selector && UpdateSelector(*selector, data);
}

bool CDeviceAccess::UpdateNV(const QString& nvName, const QByteArray& data)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, nvName);
    return nv && UpdateNV(nv->NV_Index, data);
}

bool CDeviceAccess::UpdateNVOrTell(const QString& nvName, const QByteArray& data, const QString& selectorFailed,
                                   const QString& updateFailed)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, nvName);
    const std::optional<std::uint16_t> selector = nv ? FetchSelector(nv->NV_Index) : std::nullopt;
    if (!selector) {
        platform::MessageBox(selectorFailed, platform::MB_OK);
        return false;
    }
    if (!UpdateSelector(*selector, data)) {
        platform::MessageBox(updateFailed, platform::MB_OK);
        return false;
    }
    return true;
}

bool CDeviceAccess::UpdateNVOrTell(const CConfigImage& image, const QString& selectorFailed,
                                   const QString& updateFailed)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, image.Name());
    if (nv && image.Bytes().size() < nv->NV_Size) {
        platform::MessageBox(updateFailed, platform::MB_OK);
        return false;
    }
    return UpdateNVOrTell(image.Name(), nv ? image.Bytes().left(nv->NV_Size) : QByteArray(), selectorFailed,
                          updateFailed);
}

bool CDeviceAccess::UpdateNV(const CConfigImage& image)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(m_nType, image.Name());
    return nv && UpdateNV(nv->NV_Index, image.Bytes().left(nv->NV_Size));
}

std::optional<QByteArray> CDeviceAccess::ReadMemoryFile(int fileIndex, int offset, int length, int directoryNv)
{
    if (length < 0 || length > 0x7FFF)
        return std::nullopt;
    QByteArray bytes(length, '\0');
    if (!CCommunication().ReadMemoryFile(m_address, short(directoryNv), short(fileIndex), offset, short(length),
                                         reinterpret_cast<unsigned char*>(bytes.data())))
        return std::nullopt;
    return bytes;
}

bool CDeviceAccess::WriteMemoryFile(int fileIndex, int offset, const QByteArray& data, int directoryNv)
{
    if (data.size() > 0x7FFF)
        return false;
    return CCommunication().WriteMemoryFile(m_address, short(directoryNv), short(fileIndex), offset, short(data.size()), 0,
                                            reinterpret_cast<const unsigned char*>(data.constData())) != 0;
}

std::optional<CDeviceAccess::FilePlace> CDeviceAccess::PlaceOf(const QString& fvName, const QString& version) const
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    unsigned char type = static_cast<unsigned char>(m_nType), fvClass = 0;
    QString name = fvName;
    FilePlace place;
    if (!m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, place.fileIndex, place.offset, place.length, fvClass, version))
        return std::nullopt;
    return place;
}

std::optional<QString> CDeviceAccess::DeviceVersion()
{
    const std::optional<QByteArray> value = FetchNV(kVersionNv);
    if (!value)
        return std::nullopt;
    // A shorter reply reads as the zeros of the buffer it was fetched into.
    auto byte = [&](int i) { return i < value->size() ? int(std::uint8_t(value->at(i))) : 0; };
    return QStringLiteral("%1.%2").arg(byte(4)).arg(byte(5));
}

std::optional<CConfigImage> CDeviceAccess::ReadFileVariable(const QString& fvName, int directoryNv)
{
    const std::optional<FilePlace> place = PlaceOf(fvName);
    if (!place)
        return std::nullopt;
    const std::optional<QByteArray> bytes = ReadMemoryFile(place->fileIndex, place->offset, place->length, directoryNv);
    if (!bytes)
        return std::nullopt;
    return CConfigImage::FromBytes(m_nType, ImageKind::FV, fvName, *bytes);
}

bool CDeviceAccess::WriteFileVariable(const CConfigImage& image, int directoryNv)
{
    const std::optional<FilePlace> place = PlaceOf(image.Name());
    if (!place)
        return false;
    QByteArray bytes = image.Bytes().left(place->length);
    if (bytes.size() < place->length)
        bytes.append(QByteArray(place->length - bytes.size(), '\0'));
    return WriteMemoryFile(place->fileIndex, place->offset, bytes, directoryNv);
}

std::optional<CDeviceAccess::TransferNvs> CDeviceAccess::TransferNvsOf() const
{
    TransferNvs nvs;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFileTransferIndices(short(m_nType), nvs.request, nvs.position, nvs.status))
        return std::nullopt;
    return nvs;
}

std::optional<int> CDeviceAccess::TransferFileVariableIn(const QString& fvName, QByteArray& bytes, const QString& version)
{
    const std::optional<TransferNvs> nvs = TransferNvsOf();
    const std::optional<FilePlace> place = nvs ? PlaceOf(fvName, version) : std::nullopt;
    if (!place || place->length < 0 || place->length > 0x7FFF)
        return std::nullopt;
    QByteArray read(place->length, '\0');
    // The transfer asks the device for its status, as the commission's reads do, rather than waiting
    // for a status sent unasked, which a busy network may deliver late or not at all.
    const int result = CCommunication().Read_File_with_random_acsses(
        m_address, unsigned(nvs->request), unsigned(nvs->position), nvs->status, std::uint8_t(place->fileIndex),
        std::uint16_t(place->offset), std::uint16_t(place->length), reinterpret_cast<unsigned char*>(read.data()),
        CCommunication::kCheckInUse, 1);
    if (result == 1)
        bytes = read;
    return result;
}

std::optional<int> CDeviceAccess::TransferFileVariableOut(const QString& fvName, const QByteArray& bytes)
{
    const std::optional<TransferNvs> nvs = TransferNvsOf();
    const std::optional<FilePlace> place = nvs ? PlaceOf(fvName) : std::nullopt;
    if (!place || place->length < 0 || place->length > 0x7FFF)
        return std::nullopt;
    QByteArray written = bytes.left(place->length);
    if (written.size() < place->length)
        written.append(QByteArray(place->length - written.size(), '\0'));
    return CCommunication().Write_File_with_random_acsses(
        m_address, unsigned(nvs->request), unsigned(nvs->position), nvs->status, short(place->fileIndex),
        std::uint16_t(place->offset), std::uint16_t(place->length),
        reinterpret_cast<const unsigned char*>(written.constData()), std::uint8_t(m_nType), 0, 0);
}

bool CDeviceAccess::SetInUse(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
    return UpdateNV(QStringLiteral("nviInUse"), bytes);
}

std::optional<std::uint16_t> CDeviceAccess::FetchInUse()
{
    const std::optional<QByteArray> held = FetchNV(QStringLiteral("nviInUse"));
    if (!held || held->size() < 2)
        return std::nullopt;
    return std::uint16_t((std::uint8_t(held->at(0)) << 8) | std::uint8_t(held->at(1)));
}

CDeviceAccess::FileVariableRead CDeviceAccess::ReadWithAttempts(const QString& fvName, const QString& version,
                                                                int attempts, std::optional<std::uint16_t> giveBack)
{
    FileVariableRead read;
    if (!TransferNvsOf() || !PlaceOf(fvName, version)) {
        read.outcome = FileVariableRead::NotInCatalogue;
        return read;
    }
    // The transfer claims the in-use NV; when it ends the NV gets back what it held before (free, or
    // the claim of a run of ours that reads inside it), unless the caller names the value. Another
    // tool's marker is never written over: the transfer's own check finds it too.
    const std::optional<std::uint16_t> held = giveBack ? std::nullopt : FetchInUse();
    if (held == CCommunication::kInUseBusyMarker) {
        read.outcome = FileVariableRead::HeldByAnotherTool;
        return read;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::optional<int> result = TransferFileVariableIn(fvName, read.bytes, version);
        if (!result) {
            read.outcome = FileVariableRead::NotInCatalogue;
            return read;
        }
        if (*result == -1) {
            read.outcome = FileVariableRead::HeldByAnotherTool;
            return read;
        }
        read.outcome = *result == 1 ? FileVariableRead::Read : FileVariableRead::Failed;
        if (*result == 1)
            break;
    }
    read.released = SetInUse(giveBack.value_or(held.value_or(0)));
    return read;
}

CDeviceAccess::FileVariableRead CDeviceAccess::ReadFileVariableReleasingInUse(const QString& fvName, int attempts)
{
    return ReadWithAttempts(fvName, QString(), attempts, 0);
}

int CDeviceAccess::DeviceReadAttempts()
{
    // The VN36B repeats the transfer itself.
    return comm::connectionState().backEnd == comm::kBackEndVN36B ? 1 : kReadAttempts;
}

CDeviceAccess::FileVariableRead CDeviceAccess::ReadFileVariableOfDevice(const QString& fvName)
{
    const std::optional<QString> version = DeviceVersion();
    if (!version) {
        FileVariableRead read;
        read.outcome = FileVariableRead::NoVersion;
        return read;
    }
    return ReadWithAttempts(fvName, *version, DeviceReadAttempts(), std::nullopt);
}

namespace {

void TellOf(const CDeviceAccess::ReadMessages& messages, const QString& text)
{
    if (text.isEmpty())
        return;
    if (messages.tell)
        messages.tell(text);
    else
        platform::MessageBox(text, platform::MB_OK);
}

} // namespace

std::optional<QByteArray> CDeviceAccess::FetchFileImageOrTell(const QString& fvName, const ReadMessages& messages)
{
    const std::optional<QString> version = DeviceVersion();
    if (!version) {
        TellOf(messages, messages.noVersion);
        return std::nullopt;
    }
    if (!messages.silentNode.isEmpty() && TransferNvsOf() && PlaceOf(fvName, *version) && !QueryStatus()) {
        TellOf(messages, messages.silentNode);
        return std::nullopt;
    }
    FileVariableRead read = ReadWithAttempts(fvName, *version, DeviceReadAttempts(), std::nullopt);
    switch (read.outcome) {
    case FileVariableRead::Read: return std::move(read.bytes);
    case FileVariableRead::HeldByAnotherTool: TellOf(messages, messages.heldByAnotherTool); break;
    case FileVariableRead::Failed: TellOf(messages, messages.failed); break;
    case FileVariableRead::NoVersion: TellOf(messages, messages.noVersion); break;
    case FileVariableRead::NotInCatalogue: TellOf(messages, messages.notInCatalogue); break;
    }
    return std::nullopt;
}

std::optional<CConfigImage> CDeviceAccess::ReadFileVariableOrTell(const QString& fvName, const ReadMessages& messages)
{
    const std::optional<QByteArray> bytes = FetchFileImageOrTell(fvName, messages);
    if (!bytes)
        return std::nullopt;
    const int length = CConfigImage::FromBytes(m_nType, ImageKind::FV, fvName, {}).Size();
    if (bytes->size() < length) {
        if (messages.shortImage)
            TellOf(messages, messages.shortImage(int(bytes->size()), length));
        return std::nullopt;
    }
    return CConfigImage::FromBytes(m_nType, ImageKind::FV, fvName, bytes->left(length));
}

std::optional<bool> CDeviceAccess::IsProjectCopyCurrent(const ControllerData& controller)
{
    if (controller.Config_State != kCommissioned)
        return false;
    const CConfigImage stored = CConfigImage::NV(controller, QStringLiteral("nciApplVer"));
    const std::optional<CConfigImage> device = FetchImage(QStringLiteral("nciApplVer"));
    if (!device)
        return std::nullopt;
    for (const char* stamp : {"Time1", "Time2", "Time3", "Time4"}) {
        const QString field = QLatin1String(stamp);
        if (!stored.HasField(field) || !device->HasField(field) || stored.Number(field) != device->Number(field))
            return false;
    }
    return true;
}

QByteArray CDeviceAccess::DeviceNameImage(const QString& name)
{
    QByteArray image(kDeviceNameBytes, ' ');
    const QByteArray text = name.toLatin1().left(kDeviceNameBytes);
    std::memcpy(image.data(), text.constData(), std::size_t(text.size()));
    if (text.size() < kDeviceNameBytes)
        image[text.size()] = '\0';
    return image;
}

} // namespace pluginkit
