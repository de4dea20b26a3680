/*
 * Moves the run-time meters between the device and a hex text in which two characters stand for
 * one byte. Reading fetches the whole file variable, while writing takes one loop's block out of
 * such a text and sends only that. Both return 1 on success and 0 on failure, and both reach the
 * device with the type fixed to VN36C.
 */
#include "RuntimeFile.h"

#include "CCommunication.h"
#include "CController.h"
#include "CDeviceAccess.h"
#include "CNVUtility.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"

#include <optional>

namespace runtimefile {

namespace {

pluginkit::CDeviceAccess deviceOf(const CController& controller)
{
    return pluginkit::CDeviceAccess(controller.GetNeuronID(), ctype::VN36C);
}

void message(const char* text)
{
    platform::MessageBox(QString::fromLatin1(text));
}

} // namespace

// hex is assigned only after a successful read, so on 0 the caller's earlier text is still there.
int ReadFileVariable(const CController& controller, const QString& fvName, QString& hex)
{
    pluginkit::CDeviceAccess::ReadMessages messages;
    messages.heldByAnotherTool = QString::fromLatin1(commstr::LOST_LOGON_READ);
    messages.failed = QString::fromLatin1(commstr::RUNTIMES_FAILED);
    const std::optional<QByteArray> bytes = deviceOf(controller).FetchFileImageOrTell(fvName, messages);
    if (!bytes)
        return 0;
    hex = QString::fromLatin1(bytes->toHex());
    return 1;
}

int WriteLoopBlock(const CController& controller, const QString& image, int loop)
{
    pluginkit::CDeviceAccess device = deviceOf(controller);
    const std::optional<QString> version = device.DeviceVersion();
    // The place of the file variable depends on the device's version, so without a version it is
    // not looked up at all.
    const std::optional<pluginkit::CDeviceAccess::FilePlace> place =
        version ? device.PlaceOf(QString::fromLatin1(kFileVariable), *version) : std::nullopt;
    const std::optional<pluginkit::CDeviceAccess::TransferNvs> nvs = device.TransferNvsOf();
    const QByteArray block = image.mid(2 * kBlockBytes * loop, 2 * kBlockBytes).toLatin1();
    // Loop 3 takes characters 192 to 255 of the image. An image that ends too early gives a
    // shorter or empty block, which is refused here before anything is sent.
    if (!place || !nvs || block.size() != 2 * kBlockBytes) {
        message(commstr::RUNTIMES_FAILED);
        return 0;
    }
    unsigned char bytes[kBlockBytes] = {};
    CNVUtility::convert_hex_to_byte(block.constData(), bytes, kBlockBytes);
    const int result = CCommunication().Write_File_with_random_acsses(
        device.Address(), unsigned(nvs->request), unsigned(nvs->position), nvs->status, short(place->fileIndex),
        std::uint16_t(place->offset + kBlockBytes * loop), kBlockBytes, bytes, std::uint8_t(ctype::VN36C), 0, 0);
    if (result == 0) {
        message(commstr::RUNTIMES_FAILED);
        return 0;
    }
    // The transfer has two failure results: 0 is the general failure, -1 gets the lost-logon
    // message.
    if (result == -1) {
        message(commstr::LOST_LOGON_WRITE);
        return 0;
    }
    return 1;
}

} // namespace runtimefile
