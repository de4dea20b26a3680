#include "PreCommission.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "K2410Strings.h"
#include "MessageBox.h"

#include <cstdint>
#include <optional>

namespace k2410 {

namespace {
constexpr std::uint8_t kH1009 = 3;
}

int PreCommission(const ControllerData& record)
{
    // A project that cannot say which model it holds counts as holding the first of the list.
    std::uint8_t projectModel = kH1009;
    if (m_pDLLProjDbsPtr &&
        !m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(record.Network_ID, std::uint8_t(record.Subnet_ID),
                                                              std::uint8_t(record.Controller_ID), projectModel))
        projectModel = kH1009;
    pluginkit::CDeviceAccess device(record);
    const std::optional<pluginkit::CConfigImage> data = device.FetchImage(QStringLiteral("nvoData1"));
    if (!data)
        return 0;
    const std::uint8_t deviceModel = data->Byte(QStringLiteral("subBaseType"));
    if (deviceModel == projectModel)
        return 1;
    platform::MessageBox(QString::fromLatin1(kModelMismatch)
                             .arg(LoadString(deviceModel == kH1009 ? IDS_K2410H1009 : IDS_K2410H1017)),
                         platform::MB_OK);
    return 0;
}

} // namespace k2410
