// The driver's records at the byte: sizes, offsets and constructed values.
// The VN36B records are packed, so their number fields may sit at any address: they go into
// EXPECT_EQ, which binds references, as values (+field).
#include "Vireon36BRecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

template <typename Record>
const std::uint8_t* bytesOf(const Record& r)
{
    return reinterpret_cast<const std::uint8_t*>(&r);
}

std::int32_t s32At(const void* record, int offset)
{
    std::int32_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(record) + offset, 4);
    return v;
}

} // namespace

TEST(RecordsTest, EveryRecordHasItsWireSize)
{
    const std::pair<const char*, std::size_t> sizes[] = {
        {"address", sizeof(Vireon36BAddress)}, {"nv update", sizeof(Vireon36BNVUpdateMsg)},
        {"status", sizeof(Vireon36BQueryStatusResp)}, {"update address", sizeof(Vireon36BUpdateAddressMsg)},
        {"query address", sizeof(Vireon36BQueryAddressResp)}, {"update nv config", sizeof(Vireon36BUpdateNVConfigMsg)},
        {"query nv config", sizeof(Vireon36BQueryNVConfigResp)}, {"update domain", sizeof(Vireon36BUpdateDomainMsg)},
        {"query domain", sizeof(Vireon36BQueryDomainResp)}, {"read memory", sizeof(Vireon36BReadMemoryMsg)},
        {"any", sizeof(Vireon36BAnyMsg)}, {"write memory", sizeof(Vireon36BWriteMemoryMsg)},
        {"file transfer", sizeof(Vireon36BFileTransferReq)}, {"alarm", sizeof(Vireon36BAlarmConfig)},
        {"trend", sizeof(Vireon36BTrendConfig)}, {"trend point", sizeof(Vireon36BTrendPoint)},
        {"holiday", sizeof(Vireon36BHolidayConfig)}, {"daily", sizeof(Vireon36BDailyConfig)},
        {"temporary", sizeof(Vireon36BTemporaryConfig)}, {"weekly", sizeof(Vireon36BWeeklyConfig)},
        {"global", sizeof(Vireon36BGlobalSchedule)}, {"assignment", sizeof(Vireon36BSchedDeviceAssign)},
        {"dates", sizeof(_Vireon36BAppsLastModifiedDates)}, {"version", sizeof(Vireon36BVersionResp)},
        {"image", sizeof(VN36BDlcImage)}, {"discovered", sizeof(Vireon36BDiscoveredDevice)},
    };
    const std::size_t expected[] = {97, 40, 40, 56, 52, 24, 20, 38, 34, 12, 232, 244, 43,
                                    197, 1292, 121, 45, 55, 106, 585, 603, 105, 60, 606, 7896, 31};
    ASSERT_EQ(std::size(sizes), std::size(expected));
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
}

TEST(RecordsTest, ConstructedRecordsHoldTheirStartingValuesAtTheirOffsets)
{
    const Vireon36BAddress address;
    for (int i = 0; i < 97; ++i) {
        const bool modeOrService = (i >= 46 && i < 50) || (i >= 90 && i < 94);
        if (!modeOrService) {
            EXPECT_EQ(bytesOf(address)[i], 0) << "address byte " << i;
        }
    }
    EXPECT_EQ(s32At(&address, 46), 3);
    EXPECT_EQ(s32At(&address, 90), 3);

    const Vireon36BQueryStatusResp status;
    EXPECT_EQ(s32At(&status, 24), 2);

    const Vireon36BFileTransferReq file;
    const std::uint8_t seven[] = {7, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytesOf(file) + 32, seven, 4), 0);

    const Vireon36BTrendConfig trend;
    for (std::size_t i = 0; i < sizeof trend; ++i)
        ASSERT_EQ(bytesOf(trend)[i], 0) << "trend byte " << i;

    const Vireon36BAlarmConfig alarm;
    EXPECT_EQ(s32At(&alarm, 100 + 46), 3) << "an alarm's address is a constructed address";
}

TEST(RecordsTest, AddressCopiesNeverReadPastATextFieldAndResetRestoresTheStart)
{
    Vireon36BAddress a;
    std::memset(a.szNeuronId, 'A', sizeof a.szNeuronId); // no NUL in the field
    std::memcpy(a.szHost, "vn36b.example.site", 19);
    a.nMode = 2;
    a.nNode = 10;
    Vireon36BAddress b(a);
    EXPECT_EQ(std::string(b.szNeuronId), std::string(12, 'A'));
    EXPECT_STREQ(b.szHost, "vn36b.example.site");
    EXPECT_EQ(+b.nMode, 2);
    EXPECT_EQ(+b.nNode, 10);

    Vireon36BAddress& self = b;
    b = self;
    EXPECT_EQ(+b.nNode, 10) << "assignment to itself changes nothing";

    b.Reset();
    EXPECT_EQ(+b.nMode, 3);
    EXPECT_EQ(+b.nServiceType, 3);
    EXPECT_EQ(+b.nNode, 0);
    EXPECT_EQ(b.szHost[0], 0);

    char text[5];
    vn36b::SetText(text, "123456789");
    EXPECT_STREQ(text, "1234");
}
