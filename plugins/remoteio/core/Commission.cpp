/*
 * Fills four of the module's NV images in memory and stores them with a single call at the end, so
 * the settings go in together or not at all.
 */
#include "Commission.h"

#include "CConfigImage.h"
#include "CImageSet.h"
#include "CDeviceAccess.h"

#include <cstdint>

namespace remoteio {

int CommissionController(const ControllerData& record, int sendTime, int receiveTime, int lineFrequency)
{
    using pluginkit::ImageKind;
    pluginkit::CProjectImages images(record);
    // The cast keeps the low 16 bits: 70000 would be stored as 4464.
    images.Open(ImageKind::NV, QStringLiteral("nciRioSendT")).SetWord(QStringLiteral("RioObjSendT"), std::uint16_t(sendTime));
    images.Open(ImageKind::NV, QStringLiteral("nciRioRcvT")).SetWord(QStringLiteral("RioObjRcvT"), std::uint16_t(receiveTime));
    // lineFrequency is an index: 0 sets the bit, another value clears it.
    images.Open(ImageKind::NV, QStringLiteral("nciIoSelect"))
        .SetBits(QStringLiteral("FiftySixtyHz"), lineFrequency == 0 ? 1 : 0);
    images.Open(ImageKind::NV, QStringLiteral("nciDeviceName"))
        .SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(record.Controller_Name));
    return images.Store() ? 1 : 0;
}

} // namespace remoteio
