#include "Commission.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"

#include <cstdint>

namespace remoteio {

int CommissionController(const ControllerData& record, int sendTime, int receiveTime, int lineFrequency)
{
    using pluginkit::CConfigImage;
    CConfigImage send = CConfigImage::NV(record, QStringLiteral("nciRioSendT"));
    send.SetWord(QStringLiteral("RioObjSendT"), std::uint16_t(sendTime));
    CConfigImage receive = CConfigImage::NV(record, QStringLiteral("nciRioRcvT"));
    receive.SetWord(QStringLiteral("RioObjRcvT"), std::uint16_t(receiveTime));
    CConfigImage select = CConfigImage::NV(record, QStringLiteral("nciIoSelect"));
    select.SetBits(QStringLiteral("FiftySixtyHz"), lineFrequency == 0 ? 1 : 0);
    CConfigImage name = CConfigImage::NV(record, QStringLiteral("nciDeviceName"));
    name.SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(record.Controller_Name));
    return pluginkit::StoreImages({&send, &receive, &select, &name}) ? 1 : 0;
}

} // namespace remoteio
