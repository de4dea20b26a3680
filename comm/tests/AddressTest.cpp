// The destination address: the form of the active carrier, the three ways of addressing, copies.
// The VN36B records are packed, so their number fields may sit at any address: they go into
// EXPECT_EQ, which binds references, as values (+field).
#include "CEchelonBusAddress.h"
#include "CommFixture.h"

#include <cstring>

using commtest::CommTest;

namespace {

class AddressTest : public CommTest {
protected:
    void useBackEnd(int backEnd, const QString& name = {})
    {
        comm::connectionState().backEnd = backEnd;
        comm::connectionState().connectionName = name;
    }
};

} // namespace

TEST_F(AddressTest, NeuronIdIsDottedForTheKitAndTidewireAndPlainForVN36B)
{
    CEchelonBusAddress a;
    a.Make_LonBus_Address("0123456789AB");
    EXPECT_STREQ(a.LonForm().neuronId.szId, "01.23.45.67.89.AB");
    EXPECT_EQ(a.LonForm().nMode, 3);
    EXPECT_EQ(a.LonForm().nServiceType, 3);
    EXPECT_EQ(a.LonForm().nRetry, 3u);
    EXPECT_EQ(a.LonForm().nTxTimer, 256u);
    EXPECT_STREQ(a.LonForm().szAdapter, "test");
    EXPECT_EQ(a.TWireForm().addressingMode, 0) << "only the active carrier's form is filled";
    EXPECT_STREQ(a.VN36BForm().szNeuronId, "");

    useBackEnd(comm::kBackEndTidewire, "COM3");
    a.Make_LonBus_Address("0123456789AB");
    EXPECT_STREQ(a.TWireForm().neuronId, "01.23.45.67.89.AB");
    EXPECT_STREQ(a.TWireForm().portName, "COM3");
    EXPECT_EQ(a.TWireForm().serviceType, 3);

    useBackEnd(comm::kBackEndVN36B, "vn36b.site");
    a.Make_LonBus_Address("0123456789AB");
    EXPECT_STREQ(a.VN36BForm().szNeuronId, "0123456789AB");
    EXPECT_STREQ(a.VN36BForm().szHost, "vn36b.site");
    EXPECT_EQ(+a.VN36BForm().nMode, 3);
}

TEST_F(AddressTest, TheVN36BFormCarriesTheNeuronIdTimersAndAHostCutToItsField)
{
    const QString nineteen = "vn36b.site.example";
    ASSERT_EQ(nineteen.size() + 1, 19);
    const QString host19 = nineteen + "x";
    useBackEnd(comm::kBackEndVN36B, host19);
    CEchelonBusAddress a;
    a.VN36BForm().nNode = 99;
    a.Make_LonBus_Address("0123456789ab");
    const Vireon36BAddress& v = a.VN36BForm();
    EXPECT_STREQ(v.szNeuronId, "0123456789ab");
    EXPECT_EQ(+v.nMode, 3);
    EXPECT_EQ(+v.nRetry, 3);
    EXPECT_EQ(+v.nServiceType, 3);
    EXPECT_EQ(+v.nTxTimer, 256);
    EXPECT_EQ(+v.nRptTimer, 256);
    EXPECT_EQ(+v.nNode, 0) << "the form starts afresh";
    EXPECT_EQ(QString(v.szHost), host19);

    useBackEnd(comm::kBackEndVN36B, host19 + "yz");
    a.Make_LonBus_Address("0123456789ab");
    EXPECT_EQ(QString(a.VN36BForm().szHost), host19) << "a longer host is cut to 19 characters";

    // The group form goes by group to the host like every other form.
    useBackEnd(comm::kBackEndVN36B, "vn36b.site");
    a.SetNonZeroLenDomainIndex(1);
    a.Make_LonBus_GroupAddress(7, 4, 2);
    EXPECT_EQ(+a.VN36BForm().nMode, 5);
    EXPECT_EQ(+a.VN36BForm().nGroup, 7);
    EXPECT_EQ(+a.VN36BForm().nGroupSize, 4);
    EXPECT_EQ(+a.VN36BForm().nMember, 2);
    EXPECT_EQ(+a.VN36BForm().nDomainIndex, 1);
    EXPECT_STREQ(a.VN36BForm().szHost, "vn36b.site");
}

TEST_F(AddressTest, AddressKindGivesLocalOrBroadcastAndVN36BKeepsAnUnknownKind)
{
    struct Case {
        int backEnd;
        int kind;
        int expected;
    };
    const Case cases[] = {
        {comm::kBackEndZazaDari, 127, 1}, {comm::kBackEndZazaDari, 3, 4}, {comm::kBackEndZazaDari, 5, 4},
        {comm::kBackEndTidewire, 127, 1}, {comm::kBackEndTidewire, 5, 4}, {comm::kBackEndVN36B, 3, 4},
        {comm::kBackEndVN36B, 5, 4 /* kept from the line before */},      {comm::kBackEndVN36B, 127, 1},
    };
    CEchelonBusAddress a;
    for (const Case& c : cases) {
        useBackEnd(c.backEnd);
        a.Make_LonBus_Address(AddrType(c.kind));
        const int mode = c.backEnd == comm::kBackEndZazaDari  ? a.LonForm().nMode
                         : c.backEnd == comm::kBackEndTidewire ? a.TWireForm().addressingMode
                                                               : a.VN36BForm().nMode;
        EXPECT_EQ(mode, c.expected) << "back-end " << c.backEnd << " kind " << c.kind;
    }
}

TEST_F(AddressTest, SubnetNodeAndGroupUseTheDomainIndexAndLeaveRetryToTheSender)
{
    CEchelonBusAddress a;
    a.SetNonZeroLenDomainIndex(1);
    a.set_Transmit_timer(500);
    a.Make_LonBus_Address(10, 2); // node, subnet
    EXPECT_EQ(a.LonForm().nMode, 2);
    EXPECT_EQ(a.LonForm().domain.nIndex, 1);
    EXPECT_EQ(a.LonForm().nSubnet, 2);
    EXPECT_EQ(a.LonForm().nNode, 10);
    EXPECT_EQ(a.LonForm().nTxTimer, 500u);

    a.Make_LonBus_GroupAddress(7, 4, 2);
    EXPECT_EQ(a.LonForm().nMode, 5);
    EXPECT_EQ(a.LonForm().nGroup, 7);
    EXPECT_EQ(a.LonForm().nGroupSize, 4);
    EXPECT_EQ(a.LonForm().nMember, 2);
    EXPECT_EQ(a.LonForm().domain.nIndex, 1);
}

TEST_F(AddressTest, ACopySendsLikeTheOriginalAndTheObjectRetryNeverReachesTheForm)
{
    CEchelonBusAddress a;
    a.set_retry(5);
    a.set_Repeat_Timer(64);
    a.SetNonZeroLenDomainIndex(1);
    a.Make_LonBus_Address("0A0B0C0D0E0F");
    EXPECT_EQ(a.LonForm().nRetry, 3u);
    EXPECT_EQ(a.LonForm().nRptTimer, 64u);

    CEchelonBusAddress b;
    b = a;
    const CEchelonBusAddress c(a);
    EXPECT_EQ(std::memcmp(&b.LonForm(), &a.LonForm(), sizeof(TLonAddress)), 0);
    EXPECT_EQ(std::memcmp(&c.LonForm(), &a.LonForm(), sizeof(TLonAddress)), 0);
    EXPECT_EQ(c.get_retry(), 5u);
    EXPECT_EQ(c.get_Repeat_Timer(), 64u);
    EXPECT_EQ(c.GetNonZeroLenDomainIndex(), 1);
    EXPECT_EQ(c.get_pointer_to_address(), nullptr);
}
