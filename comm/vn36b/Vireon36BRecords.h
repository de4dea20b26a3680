#pragma once
// The records through which callers hand data to the VN36B driver and get it back. Several travel
// on the wire exactly as laid out here, so every record is packed, little-endian, at fixed offsets
// (the byte-level tests hold each one to them).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the records are read and written in place");

namespace vn36b {

// Copies the text of src (up to its NUL, never past its field) into dst and zero-fills the rest, so
// dst always ends with a NUL.
void CopyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize);
template <std::size_t N, std::size_t M>
void CopyText(char (&dst)[N], const char (&src)[M])
{
    CopyText(dst, N, src, M);
}
// The same from a NUL-terminated text (or null).
void SetText(char* dst, std::size_t dstSize, const char* text);
template <std::size_t N>
void SetText(char (&dst)[N], const char* text)
{
    SetText(dst, N, text);
}

} // namespace vn36b

#pragma pack(push, 1)

// Where a request goes: the controller's host and the LonTalk address of the node behind it.
struct Vireon36BAddress {
    Vireon36BAddress() { Reset(); }
    Vireon36BAddress(const Vireon36BAddress& other);
    Vireon36BAddress& operator=(const Vireon36BAddress& other);
    // All zero, addressing mode 3 (Neuron ID), service type 3.
    void Reset();

    char szNeuronId[13];
    char szSecondId[13]; // carried, never encoded
    char szHost[20];
    int32_t nMode;        // 1 local interface, 2 subnet/node, 3 Neuron ID, 4 broadcast, 5 group
    int32_t nDomainIndex; // 0 or 1
    int32_t nSubnet;
    int32_t nNode;
    int32_t nGroup;
    int32_t nGroupSize;
    int32_t nMember;
    int32_t nReserved;
    int32_t nRetry;
    int32_t nTxTimer; // carried, not encoded
    int32_t nRptTimer;
    int32_t nServiceType; // 0 to 3
    uint8_t abFlags[3];
};

struct Vireon36BNVUpdateMsg {
    uint32_t nIndex = 0;
    uint32_t nLength = 0; // 0 to 32
    uint8_t abValue[32] = {};
};
using Vireon36BNVFetchResp = Vireon36BNVUpdateMsg;

struct Vireon36BQueryStatusResp {
    uint32_t nTransmissionErrors = 0;
    uint32_t nTransactionTimeouts = 0;
    uint32_t nReceiveTransactionsFull = 0;
    uint32_t nLostMessages = 0;
    uint32_t nMissedMessages = 0;
    int32_t nResetCause = 0;
    int32_t nNodeState = 2;
    int32_t nVersion = 0;
    int32_t nErrorLog = 0;
    int32_t nModelNumber = 0;
};

// One address-table entry by its parts.
struct Vireon36BUpdateAddressMsg {
    int32_t nIndex = 0;       // 0 to 14
    int32_t nType = 0;        // the entry's kind: 0 unused, 1 subnet/node, 3 broadcast, 4 group
    int32_t nDomainIndex = 0;
    int32_t nSubnet = 0;      // at most 255 unless the type is 0 or 4
    int32_t nNode = 0;        // at most 127 unless the type is 0 or 4
    int32_t nGroup = 0;
    int32_t nGroupSize = 0;
    int32_t nMember = 0;
    int32_t nBacklog = 0;
    uint8_t abReserved[16] = {};
    uint8_t uchTurnaround = 0;
    uint8_t abReserved2[3] = {};
};

struct Vireon36BQueryAddressResp {
    int32_t nType = 0;
    int32_t nDomainIndex = 0;
    int32_t nSubnet = 0;
    int32_t nNode = 0;
    uint8_t abReserved[32] = {};
    int32_t nReserved = 0;
};

struct Vireon36BUpdateNVConfigMsg {
    int32_t nIndex = 0;
    int32_t nSelector = 0;     // at most 0x3FFF
    int32_t nServiceType = 0;  // 0 to 3
    int32_t nAddressIndex = 0; // 0 to 15
    int32_t nReserved = 0;
    uint8_t uchPriority = 0;
    uint8_t uchDirection = 0;
    uint8_t uchTurnaround = 0;
    uint8_t uchAuthenticated = 0;
};

struct Vireon36BQueryNVConfigResp {
    int32_t nSelector = 0;
    int32_t nAddressIndex = 0;
    int32_t nReserved = 0;
    int32_t nServiceType = 0;
    uint8_t uchPriority = 0;
    uint8_t uchDirection = 0;
    uint8_t uchTurnaround = 0;
    uint8_t uchAuthenticated = 0;
};

struct Vireon36BUpdateDomainMsg {
    int32_t nIndex = 0;          // 0 or 1
    char szDomainId[13] = {};    // hexadecimal; blanks, commas, hyphens and full stops allowed
    int32_t nSubnet = 0;         // at most 255
    int32_t nNode = 0;           // at most 127
    char szAuthKey[13] = {};     // hexadecimal
};

struct Vireon36BQueryDomainResp {
    char szDomainId[13] = {};
    int32_t nSubnet = 0;
    int32_t nNode = 0;
    char szAuthKey[13] = {};
};

struct Vireon36BReadMemoryMsg {
    int32_t nMode = 0;
    int32_t nAddress = 0; // 16 bits used
    int32_t nCount = 0;   // 8 bits used
};

struct Vireon36BAnyMsg {
    static constexpr int kDataSize = 228;
    uint32_t nLength = 0;
    uint8_t abData[kDataSize] = {};
};
using Vireon36BReadMemoryResp = Vireon36BAnyMsg;

struct Vireon36BWriteMemoryMsg {
    int32_t nForm = 0;
    int32_t nMode = 0;
    int32_t nAddress = 0; // 16 bits used
    int32_t nCount = 0;   // 0 to 228
    uint8_t abData[228] = {};
};

// The LON file-transfer request of a file read or write.
struct Vireon36BFileTransferReq {
    uint32_t nFirstNV = 0;
    uint32_t nSecondNV = 0;
    uint32_t nThirdNV = 0;
    uint32_t nInUseNV = 0;
    uint32_t nOffset = 0;
    uint32_t anReserved[3] = {};
    uint32_t nReserved7 = 7;
    uint32_t nLength = 0;
    uint8_t uchFileIndex = 0;
    uint8_t abReserved[2] = {};
};

struct Vireon36BAlarmConfig {
    static constexpr int kWireBytes = 100; // the part of the record that travels

    char szAlarmName[31] = {};
    uint8_t uchPriority = 0;
    float fLowLimit = 0;
    float fHighLimit = 0;
    int32_t nDataType = 0;
    int32_t nSystemUnit = 0;
    int32_t nDisplayUnit = 0;
    int32_t nPreDelay = 0;
    int32_t nPostDelay = 0;
    uint8_t uchDisabled = 0;
    char szDisplayName[31] = {};
    uint16_t ushDeviceId = 0;
    uint16_t ushObjectId = 0;
    uint16_t ushNvIndex = 0;
    uint16_t ushFieldIndex = 0;
    Vireon36BAddress address;
};

struct Vireon36BTrendPoint {
    static constexpr int kDataBytes = 24; // the part before the address

    uint16_t ushDeviceId;
    uint16_t ushObjectId;
    uint16_t ushNvIndex;
    uint16_t ushFieldIndex;
    int32_t nSystemUnit;
    int32_t nDisplayUnit;
    int32_t nDataType;
    int32_t nConfigured;
    Vireon36BAddress address;
};

// A trend log of ten points; constructed all zero, the points' addresses included.
struct Vireon36BTrendConfig {
    static constexpr int kPoints = 10;

    Vireon36BTrendConfig();

    char szTrendName[31];
    int32_t nDisabled;
    int32_t nTrendType;
    int32_t nStartDate; // seconds since 1 January 1970 00:00 local time
    int32_t nSamples;
    int32_t nInterval;
    char szDisplayName[31];
    Vireon36BTrendPoint points[kPoints];
};

struct Vireon36BHolidayConfig {
    uint32_t nKey = 0;
    char szName[31] = {};
    uint16_t nStartMonth = 0;
    uint16_t nStartDay = 0;
    uint16_t nEndMonth = 0;
    uint16_t nEndDay = 0;
    uint16_t nFollowDay = 0;
};

struct Vireon36BEventConfig {
    uint8_t uchValid = 0;
    int32_t nStartTime = 0;
    int32_t nMode = 0;
};

struct Vireon36BDailyConfig {
    static constexpr int kEvents = 6;
    uint8_t uchInvalid = 0;
    Vireon36BEventConfig events[kEvents];
};

struct Vireon36BTemporaryConfig {
    uint32_t nKey = 0;
    char szName[31] = {};
    int32_t nStartYear = 0;
    uint16_t nStartMonth = 0;
    uint16_t nStartDay = 0;
    int32_t nEndYear = 0;
    uint16_t nEndMonth = 0;
    uint16_t nEndDay = 0;
    Vireon36BDailyConfig day;
};

struct Vireon36BWeeklyConfig {
    static constexpr int kDays = 10;
    uint32_t nKey = 0;
    char szName[31] = {};
    Vireon36BDailyConfig days[kDays];
};

struct Vireon36BWeeklyEntry {
    uint32_t nWeeklyKey;
    uint16_t nStartMonth;
    uint16_t nStartDay;
};

struct Vireon36BGlobalSchedule {
    static constexpr int kWeeklyEntries = 20;
    static constexpr int kHolidayKeys = 50;
    static constexpr int kTemporaryKeys = 50;
    enum Type { Normal = 0, Shifted = 1, Follower = 2 };

    Vireon36BGlobalSchedule() : abArea{} {}

    uint32_t nKey = 0;
    char szName[31] = {};
    int32_t nType = Normal;
    // By type: twenty weekly entries (normal), or the master's key and three shifts (shifted), or
    // the master's key (follower); the rest of the area stays zero.
    union {
        Vireon36BWeeklyEntry weekly[kWeeklyEntries];
        struct {
            uint32_t nMasterKey;
            int16_t nOccShift;
            int16_t nUnOccShift;
            int16_t nStandByShift;
        } shift;
        uint8_t abArea[160];
    };
    uint32_t anHolidayKeys[kHolidayKeys] = {};
    int32_t nUseMultiple = 0;
    uint32_t anTemporaryKeys[kTemporaryKeys] = {};
};

struct Vireon36BSchedDeviceAssign {
    Vireon36BAddress address;
    uint16_t ushDeviceType = 0;
    uint16_t ushIdentifier = 0;
    uint32_t nGlobalKey = 0;
};

// Four modification stamps, one per application of the controller; the rest is carried unread.
struct _Vireon36BAppsLastModifiedDates {
    uint32_t anStamps[4] = {};
    uint8_t abRest[44] = {};
};

// The answer to the version request; the text starts at byte 303.
struct Vireon36BVersionResp {
    uint8_t abHead[303] = {};
    char szVersion[303] = {};
};

// The demand-limit image that the VN36B plug-in builds; the driver carries it unread.
struct VN36BDlcImage {
    static constexpr int kSize = 7896;
    uint8_t abImage[kSize] = {};
};

// One device found by discovery.
struct Vireon36BDiscoveredDevice {
    char szNeuronId[13] = {};
    char szProgramId[17] = {}; // 16 hexadecimal digits
    uint8_t uchSpare = 0;
};

#pragma pack(pop)

// The schedule set: five lists, each record owned by its pointer.
struct Vireon36BScheduleConfig {
    std::vector<std::unique_ptr<Vireon36BGlobalSchedule>> globals;
    std::vector<std::unique_ptr<Vireon36BWeeklyConfig>> weeklies;
    std::vector<std::unique_ptr<Vireon36BHolidayConfig>> holidays;
    std::vector<std::unique_ptr<Vireon36BTemporaryConfig>> temporaries;
    std::vector<std::unique_ptr<Vireon36BSchedDeviceAssign>> assignments;
};

// Decoded records go into the caller's lists; the caller owns them from then on.
using Vireon36BAlarmList = std::vector<std::unique_ptr<Vireon36BAlarmConfig>>;
using Vireon36BTrendList = std::vector<std::unique_ptr<Vireon36BTrendConfig>>;
using Vireon36BDiscoveryList = std::vector<std::unique_ptr<Vireon36BDiscoveredDevice>>;

static_assert(sizeof(Vireon36BAddress) == 97);
static_assert(offsetof(Vireon36BAddress, szHost) == 26);
static_assert(offsetof(Vireon36BAddress, nMode) == 46);
static_assert(offsetof(Vireon36BAddress, nRetry) == 78);
static_assert(offsetof(Vireon36BAddress, nServiceType) == 90);
static_assert(offsetof(Vireon36BAddress, abFlags) == 94);
static_assert(sizeof(Vireon36BNVUpdateMsg) == 40);
static_assert(sizeof(Vireon36BQueryStatusResp) == 40);
static_assert(offsetof(Vireon36BQueryStatusResp, nNodeState) == 24);
static_assert(sizeof(Vireon36BUpdateAddressMsg) == 56);
static_assert(offsetof(Vireon36BUpdateAddressMsg, uchTurnaround) == 52);
static_assert(sizeof(Vireon36BQueryAddressResp) == 52);
static_assert(sizeof(Vireon36BUpdateNVConfigMsg) == 24);
static_assert(sizeof(Vireon36BQueryNVConfigResp) == 20);
static_assert(sizeof(Vireon36BUpdateDomainMsg) == 38);
static_assert(offsetof(Vireon36BUpdateDomainMsg, szAuthKey) == 25);
static_assert(sizeof(Vireon36BQueryDomainResp) == 34);
static_assert(sizeof(Vireon36BReadMemoryMsg) == 12);
static_assert(sizeof(Vireon36BAnyMsg) == 232);
static_assert(sizeof(Vireon36BWriteMemoryMsg) == 244);
static_assert(sizeof(Vireon36BFileTransferReq) == 43);
static_assert(offsetof(Vireon36BFileTransferReq, nReserved7) == 32);
static_assert(offsetof(Vireon36BFileTransferReq, uchFileIndex) == 40);
static_assert(sizeof(Vireon36BAlarmConfig) == 197);
static_assert(offsetof(Vireon36BAlarmConfig, szDisplayName) == 61);
static_assert(offsetof(Vireon36BAlarmConfig, address) == 100);
static_assert(sizeof(Vireon36BTrendPoint) == 121);
static_assert(sizeof(Vireon36BTrendConfig) == 1292);
static_assert(offsetof(Vireon36BTrendConfig, szDisplayName) == 51);
static_assert(offsetof(Vireon36BTrendConfig, points) == 82);
static_assert(sizeof(Vireon36BHolidayConfig) == 45);
static_assert(sizeof(Vireon36BDailyConfig) == 55);
static_assert(sizeof(Vireon36BTemporaryConfig) == 106);
static_assert(offsetof(Vireon36BTemporaryConfig, day) == 51);
static_assert(sizeof(Vireon36BWeeklyConfig) == 585);
static_assert(sizeof(Vireon36BGlobalSchedule) == 603);
static_assert(offsetof(Vireon36BGlobalSchedule, anHolidayKeys) == 199);
static_assert(offsetof(Vireon36BGlobalSchedule, nUseMultiple) == 399);
static_assert(offsetof(Vireon36BGlobalSchedule, anTemporaryKeys) == 403);
static_assert(sizeof(Vireon36BSchedDeviceAssign) == 105);
static_assert(offsetof(Vireon36BSchedDeviceAssign, nGlobalKey) == 101);
static_assert(sizeof(_Vireon36BAppsLastModifiedDates) == 60);
static_assert(sizeof(Vireon36BVersionResp) == 606);
static_assert(sizeof(VN36BDlcImage) == 7896);
static_assert(sizeof(Vireon36BDiscoveredDevice) == 31);
