// The VN36B controller itself: its database, version and modification stamps, the modem set-up of
// a remote interface through it, its demand-limit image, the driver's last error and the device
// codes the controller uses for the tool's controller types.
#include "CCommunication.h"

#include "CCommunication_VN36B.h"
#include "Vireon36BEntryPoints.h"

#include <cstring>

namespace {

struct DeviceTypePair {
    int toolType;
    int vn36bCode;
};

// The tool's controller types that a VN36B knows, with its own code for each.
constexpr DeviceTypePair kDeviceTypes[] = {
    {1, 3},   // DEZAD
    {3, 4},   // VAV II
    {5, 15},  // VN36A
    {6, 7},   // remote I/O
    {10, 9},  // FCU
    {11, 10}, // HYD
    {19, 5},  // UnitVent
    {22, 11}, // CHC
    {23, 6},  // M5100
    {30, 8},  // VN36C
    {34, 20}, // M5170
    {43, 2},  // VN36B
    {46, 27}, // K2410
    {66, 25}, // VFD
};

constexpr unsigned char kTidewireModemCode = 18;
constexpr unsigned char kAdapterModemCode = 125;

unsigned char modemCode(int tidewireDevice)
{
    return tidewireDevice ? kTidewireModemCode : kAdapterModemCode;
}

} // namespace

int CCommunication::GetVN36BSpecificDeviceType(int toolType)
{
    for (const DeviceTypePair& pair : kDeviceTypes)
        if (pair.toolType == toolType)
            return pair.vn36bCode;
    return 0;
}

int CCommunication::GetLumetraSpecificDeviceType(int vn36bCode)
{
    for (const DeviceTypePair& pair : kDeviceTypes)
        if (pair.vn36bCode == (vn36bCode & 0xFF))
            return pair.toolType;
    return 0;
}

uint16_t comm::vn::toVN36BDevice(uint16_t toolType)
{
    return uint16_t(CCommunication::GetVN36BSpecificDeviceType(toolType) & 0xFF);
}

uint16_t comm::vn::toToolDevice(uint16_t code)
{
    return uint16_t(CCommunication::GetLumetraSpecificDeviceType(code));
}

QString CCommunication::GetLastError_VN36B() const
{
    try {
        const std::string detail = Vireon36BLastErrorDetail();
        if (!detail.empty())
            return QString::fromStdString(detail);
        char text[Vireon36BErrorTable::kTextBufferSize] = {};
        if (!Vireon36BGetLastErrorString(Vireon36BGetLastError(), text))
            return {};
        return QString::fromLatin1(text, qsizetype(strnlen(text, sizeof text)));
    } catch (...) {
        return {};
    }
}

int CCommunication::Upload_VN36B_Database(QString path)
{
    return comm::vn::guarded([&] {
        const CEchelonBusAddress controller = comm::vn::controllerAddress();
        return Vireon36BUpLoadFile(controller.VN36BForm(), path.toUtf8().constData());
    });
}

int CCommunication::Download_Vireon36b_Db(QString path, QString /*version*/, QString /*user*/)
{
    return comm::vn::guarded([&] {
        const CEchelonBusAddress controller = comm::vn::controllerAddress();
        return Vireon36BDownLoadFile(controller.VN36BForm(), path.toUtf8().constData());
    });
}

int CCommunication::GetVireon36BVersion(QString& version)
{
    // Constructed zero; it stays so when the request fails, and the text is then empty.
    Vireon36BVersionResp record;
    const int result = comm::vn::guarded([&] {
        const CEchelonBusAddress controller = comm::vn::controllerAddress();
        return Vireon36BVersionValidate(controller.VN36BForm(), &record);
    });
    version = comm::vn::text(record.szVersion);
    return result;
}

int CCommunication::GetVireon36BModifiedDate(_Vireon36BAppsLastModifiedDates& dates)
{
    return comm::vn::guarded([&] {
        const CEchelonBusAddress controller = comm::vn::controllerAddress();
        return Vireon36BModifiedDateValidate(controller.VN36BForm(), &dates);
    });
}

int CCommunication::Vireon36BInstallHangupTimer(CEchelonBusAddress& address, unsigned char minutes,
                                                int tidewireDevice)
{
    return comm::vn::guarded([&] {
        address.VN36BForm().nServiceType = 3;
        const std::uint8_t message[4] = {modemCode(tidewireDevice), 1, 13, minutes};
        return Vireon36BMsgHangupTimer(address.VN36BForm(), message);
    });
}

int CCommunication::Vireon36BInstallModemCfgStr(CEchelonBusAddress& address, unsigned char length,
                                                unsigned char second, QString text, int tidewireDevice)
{
    return comm::vn::guarded([&] {
        address.VN36BForm().nServiceType = 3;
        return Vireon36BMsgModemCfgStr(address.VN36BForm(), length, second, modemCode(tidewireDevice),
                                       text.toLatin1().constData());
    });
}

int CCommunication::Upload_VN36B_DLCInfo(CEchelonBusAddress& address, unsigned char* image)
{
    return comm::vn::guarded([&] {
        if (!image)
            return Vireon36BGetDLCInfo(address.VN36BForm(), nullptr);
        // Read whole into a record of its own first: the caller's buffer keeps what it held on a failure.
        auto read = std::make_unique<VN36BDlcImage>();
        if (!Vireon36BGetDLCInfo(address.VN36BForm(), read.get()))
            return false;
        std::memcpy(image, read->abImage, VN36BDlcImage::kSize);
        return true;
    });
}

int CCommunication::Commission_VN36B_DLCInfo(CEchelonBusAddress& address, const unsigned char* image)
{
    return comm::vn::guarded([&] {
        if (!image)
            return Vireon36BUpdateDLCInfo(address.VN36BForm(), nullptr);
        auto record = std::make_unique<VN36BDlcImage>();
        std::memcpy(record->abImage, image, VN36BDlcImage::kSize);
        return Vireon36BUpdateDLCInfo(address.VN36BForm(), record.get());
    });
}
