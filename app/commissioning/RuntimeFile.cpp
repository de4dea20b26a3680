#include "RuntimeFile.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CEchelonBusAddress.h"
#include "CNVUtility.h"
#include "CommState.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"

#include <optional>
#include <vector>

namespace runtimefile {

namespace {

constexpr int kReadAttempts = 3;

struct FilePlace {
    short requestNV = 0;
    short positionNV = 0;
    short statusNV = 0;
    int fileIndex = 0;
    int offset = 0;
    int length = 0;
};

CEchelonBusAddress addressOf(const CController& controller)
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(controller.GetNeuronID().toLatin1().constData());
    return address;
}

// The device's version "%d.%d" (bytes 4 and 5 of NV 5) and the catalogue's place of the file variable
// for it.
std::optional<FilePlace> placeOf(const CController& controller, const QString& fvName)
{
    CEchelonBusAddress address = addressOf(controller);
    unsigned char version[32] = {};
    if (!m_pDLLGenDbsPtr || !CCommunication().FetchNV(address, 5, version))
        return std::nullopt;
    const QString versionText = QStringLiteral("%1.%2").arg(int(version[4])).arg(int(version[5]));
    FilePlace place;
    unsigned char type = ctype::VN36C;
    QString name = fvName;
    unsigned char fvClass = 0;
    if (!m_pDLLGenDbsPtr->GetFileTransferIndices(type, place.requestNV, place.positionNV, place.statusNV) ||
        !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, place.fileIndex, place.offset, place.length, fvClass,
                                              versionText))
        return std::nullopt;
    return place;
}

void message(const char* text)
{
    platform::MessageBox(QString::fromLatin1(text));
}

} // namespace

int ReadFileVariable(const CController& controller, const QString& fvName, QString& hex)
{
    const std::optional<FilePlace> place = placeOf(controller, fvName);
    if (!place || place->length <= 0)
        return 0;
    CEchelonBusAddress address = addressOf(controller);
    std::vector<unsigned char> bytes(std::size_t(place->length), 0);
    // Over the proxy connection to a VN36B the controller repeats the transfer itself.
    const int attempts = comm::connectionState().backEnd == comm::kBackEndVN36B ? 1 : kReadAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int result = CCommunication().Read_File_with_random_acsses(
            address, unsigned(place->requestNV), unsigned(place->positionNV), place->statusNV,
            std::uint8_t(place->fileIndex), std::uint16_t(place->offset), std::uint16_t(place->length), bytes.data(),
            std::uint8_t(ctype::VN36C), 0);
        if (result == 1) {
            std::vector<char> text(bytes.size() * 2 + 1, 0);
            CNVUtility::convert_byte_to_hex(text.data(), bytes.data(), int(bytes.size()));
            hex = QString::fromLatin1(text.data());
            return 1;
        }
        if (result == -1) {
            message(commstr::LOST_LOGON_READ);
            return 0;
        }
    }
    message(commstr::RUNTIMES_FAILED);
    return 0;
}

int WriteLoopBlock(const CController& controller, const QString& image, int loop)
{
    const std::optional<FilePlace> place = placeOf(controller, QString::fromLatin1(kFileVariable));
    const QByteArray block = image.mid(2 * kBlockBytes * loop, 2 * kBlockBytes).toLatin1();
    if (!place || block.size() != 2 * kBlockBytes) {
        message(commstr::RUNTIMES_FAILED);
        return 0;
    }
    unsigned char bytes[kBlockBytes] = {};
    CNVUtility::convert_hex_to_byte(block.constData(), bytes, kBlockBytes);
    CEchelonBusAddress address = addressOf(controller);
    const int result = CCommunication().Write_File_with_random_acsses(
        address, unsigned(place->requestNV), unsigned(place->positionNV), place->statusNV, short(place->fileIndex),
        std::uint16_t(place->offset + kBlockBytes * loop), kBlockBytes, bytes, std::uint8_t(ctype::VN36C), 0, 0);
    if (result == 0) {
        message(commstr::RUNTIMES_FAILED);
        return 0;
    }
    if (result == -1) {
        message(commstr::LOST_LOGON_WRITE);
        return 0;
    }
    return 1;
}

} // namespace runtimefile
