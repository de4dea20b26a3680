// Network-variable fetch and update, selectors and NV configuration against a simulated device.
#include "CommFixture.h"

#include <cstring>
#include <vector>

using commtest::ConnectedTest;

namespace {

class NVAccessTest : public ConnectedTest {};

} // namespace

TEST_F(NVAccessTest, FetchCopiesTheValueAloneAndRefusesAValueOver32Bytes)
{
    unsigned char buffer[40];
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(comm.FetchNV(device, 12, buffer), 1);
    EXPECT_EQ(buffer[0], 0x0A);
    EXPECT_EQ(buffer[1], 0x28);
    EXPECT_EQ(buffer[2], 0xEE) << "the rest of the buffer is left alone";

    ahu().nvByIndex(8)->value = lonproto::Bytes(32, 0x5A);
    EXPECT_EQ(comm.FetchNV(device, 8, buffer), 1);
    EXPECT_EQ(buffer[31], 0x5A);
    EXPECT_EQ(buffer[32], 0xEE);

    std::memset(buffer, 0xEE, sizeof buffer);
    ahu().nvByIndex(9)->value = lonproto::Bytes(33, 0x11);
    EXPECT_EQ(comm.FetchNV(device, 9, buffer), 0);
    EXPECT_EQ(buffer[0], 0xEE) << "a refused value leaves the buffer untouched";

    EXPECT_EQ(comm.FetchNV(device, 12, nullptr), 1);
    EXPECT_EQ(comm.FetchNV(device, 77, buffer), 0) << "the device's failure response fails the fetch";
}

TEST_F(NVAccessTest, UpdateBySelectorIgnoresTheSecondShortAndRefusesMoreThan32Bytes)
{
    short selector = 0;
    ASSERT_EQ(comm.FetchNVSelector(device, 0, &selector), 1);
    EXPECT_EQ(selector, ahu().nvByIndex(0)->selector());

    const unsigned char value[2] = {0x12, 0x34};
    ASSERT_EQ(comm.NV_Update(device, selector, 999, 2, value), 1);
    EXPECT_EQ(ahu().nvByIndex(0)->value, (lonproto::Bytes{0x12, 0x34}));
    EXPECT_EQ(ahu().log.back().service, "ackd");
    const std::size_t before = ahu().log.size();
    ASSERT_EQ(comm.NV_Update(device, selector, -5, 2, value), 1);
    EXPECT_EQ(ahu().log.back().apdu, ahu().log[before - 1].apdu);

    const std::vector<unsigned char> big(33, 1);
    EXPECT_EQ(comm.NV_Update(device, selector, 0, 33, big.data()), 0);
}

TEST_F(NVAccessTest, RawConfigEntryIsDecodedAndReadBack)
{
    const unsigned char raw[3] = {0x83, 0x21, 0x4A};
    ASSERT_EQ(comm.UpdateNV_Config(device, 12, raw), 1);
    const lonproto::NvEntry& nv = *ahu().nvByIndex(12);
    EXPECT_EQ(nv.config[0], 0x83); // priority 1, direction 0, selector high 0x03
    EXPECT_EQ(nv.config[1], 0x21);
    EXPECT_EQ(nv.config[2], 0x4A); // turnaround 0, service 2, not authenticated, address index 10

    short selector = 0;
    ASSERT_EQ(comm.FetchNVSelector(device, 12, &selector), 1);
    EXPECT_EQ(selector, 0x0321);
    unsigned char back[6] = {};
    ASSERT_EQ(comm.FetchNVSelector(device, 12, back), 1);
    EXPECT_EQ(lonproto::hex(back, 3), "83214A") << "an NV's entry as the device holds it";

    // The alias table follows the NV table: its entries answer 6 bytes, and past them nothing does.
    const short firstAlias = short(ahu().nvCount());
    ASSERT_EQ(comm.FetchNVSelector(device, firstAlias, back), 1);
    EXPECT_EQ(lonproto::hex(back, 6), "3FFF0FFFFFFF") << "an unused alias: no selector, no primary";
    ASSERT_EQ(comm.FetchNVSelector(device, firstAlias, &selector), 1) << "the alias's own entry, decoded";
    EXPECT_EQ(selector, 0x3FFF);
    const short pastAliases = short(firstAlias + ahu().aliases.size());
    EXPECT_EQ(comm.FetchNVSelector(device, pastAliases, back), 0);
    EXPECT_EQ(comm.FetchNVSelector(device, pastAliases, &selector), 0);

    ASSERT_EQ(comm.UpdateNV_Config(device, 12, 1, 0x1ABC, 1, 1, 3), 1);
    EXPECT_EQ(nv.config[0], 0x40 | 0x1A);
    EXPECT_EQ(nv.config[1], 0xBC);
    EXPECT_EQ(nv.config[2], 0x80 | (1 << 5) | 3);
}

TEST_F(NVAccessTest, KitOnlyFormsWorkOnPreparedKitRecords)
{
    TLonAddress& kit = device.LonForm();
    EXPECT_EQ(comm.FetchNvSync(kit, 12, nullptr), 0x0A);
    EXPECT_EQ(kit.nServiceType, 0) << "the caller's address is set back to acknowledged";

    TLonQueryNVConfigResp entry{};
    ASSERT_EQ(comm.FetchNVSelector(kit, 0, entry), 1);
    EXPECT_EQ(entry.nSelector, ahu().nvByIndex(0)->selector());

    TLonNVUpdateMsg update{};
    update.nSelector = entry.nSelector;
    update.nLength = 2;
    update.abData[0] = 0xBE;
    update.abData[1] = 0xEF;
    kit.nServiceType = LON_SERVICE_ACKD;
    ASSERT_EQ(comm.NV_Update(kit, update), 1);
    EXPECT_EQ(ahu().nvByIndex(0)->value, (lonproto::Bytes{0xBE, 0xEF}));
}

TEST_F(NVAccessTest, NothingIsSentOnACarrierThatIsNotThere)
{
    comm::connectionState().backEnd = 3;
    unsigned char buffer[4] = {0xEE};
    EXPECT_EQ(comm.FetchNV(device, 12, buffer), 0);
    EXPECT_EQ(buffer[0], 0xEE);
    comm::connectionState().backEnd = comm::kBackEndZazaDari;
}
