// Bindings made through the bind helper reach the devices: after the tables are downloaded, an
// output's update arrives at every bound input and nowhere else.
#include "BoundDevicesFixture.h"

#include "CNVBindHelper.h"
#include "ControllerModels.h"

using bindingtest::BoundDevicesTest;
using bindingtest::Transport;

namespace {

// One simulated device per line. The neuron value ties a device to the controller object that a
// test adds with the same ID; the names differ on purpose of use, "VAV1" for the simulator and
// "VAV_1" for the project.
const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000701 domain=123456 subnet=1 node=1
device VAV1 type=3 neuron=04A5C1000702 domain=123456 subnet=1 node=2
device VAV2 type=3 neuron=04A5C1000703 domain=123456 subnet=1 node=3
device VAV3 type=3 neuron=04A5C1000704 domain=123456 subnet=1 node=4
device HMR type=5 neuron=04A5C1000705 domain=123456 subnet=1 node=5
device THERMO type=46 neuron=04A5C1000706 domain=123456 subnet=1 node=6
)";

class BindingDownload : public BoundDevicesTest {
protected:
    const char* Site() const override { return kSite; }
};

} // namespace

// Runs once for each transport listed at the end of the file, with the same expectations for both.
TEST_P(BindingDownload, TheSpaceTemperatureReachesBothBoundVavsAndNoOther)
{
    CController* fcu = AddCommissioned("FCU_1", ctype::FCU, "04A5C1000701");
    CController* vav1 = AddCommissioned("VAV_1", ctype::VAVII, "04A5C1000702");
    CController* vav2 = AddCommissioned("VAV_2", ctype::VAVII, "04A5C1000703");
    CController* vav3 = AddCommissioned("VAV_3", ctype::VAVII, "04A5C1000704");
    ASSERT_TRUE(fcu && vav1 && vav2 && vav3);
    // Adding the controllers may already have sent notices. Clearing them makes the "states
    // changed" notice checked below come from the bindings.
    m_notices.notices.clear();

    // "Space Temperature" into "Remote Space Temperature", as the Refer Points window binds.
    pluginkit::CNVBindHelper helper(static_cast<short>(m_network->GetNetworkID()));
    for (CController* vav : {vav1, vav2})
        ASSERT_EQ(helper.BindNVsMarkingControllers(*fcu, *vav, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1)
            << vav->GetName().toStdString();
    // The controllers that take part in a binding drop from state 2 to 1, in the object and in the
    // stored row alike; VAV_3 takes no part and keeps 2 in both.
    for (CController* c : {fcu, vav1, vav2}) {
        SCOPED_TRACE(c->GetName().toStdString());
        EXPECT_EQ(c->GetConfigState(), 1);
        EXPECT_EQ(StoredState(c->GetName()), 1);
    }
    EXPECT_EQ(vav3->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VAV_3"), 2);
    EXPECT_TRUE(m_notices.Has("states changed")) << "the network view redraws the states";

    // The bindings so far exist in the project. The devices get their tables from these downloads,
    // so an output set earlier would not show whether the bindings work.
    for (CController* c : {fcu, vav1, vav2})
        Download(*c);
    // The value before the update is kept for comparison. It must be readable and differ from
    // 0A28, otherwise finding it unchanged later would prove nothing about VAV3.
    const std::string untouched = Value("VAV3", "nviSpaceTemp");
    ASSERT_FALSE(untouched.empty());
    ASSERT_NE(untouched, "0A28");

    ASSERT_TRUE(SetOutput("FCU", "nvoSpaceTemp", {0x0A, 0x28}));
    EXPECT_EQ(Value("VAV1", "nviSpaceTemp"), "0A28");
    EXPECT_EQ(Value("VAV2", "nviSpaceTemp"), "0A28");
    EXPECT_EQ(Value("VAV3", "nviSpaceTemp"), untouched);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();

    // Unbound and downloaded again, the next update stays on the FCU.
    ASSERT_EQ(helper.UnbindNVsByNameMarkingControllers(*fcu, *vav2, "nvoSpaceTemp", "nviSpaceTemp"), 1);
    // VAV_2 is downloaded as well as the source, so both ends of the removed binding get their new
    // tables.
    for (CController* c : {fcu, vav1, vav2})
        Download(*c);
    ASSERT_TRUE(SetOutput("FCU", "nvoSpaceTemp", {0x0B, 0x00}));
    EXPECT_EQ(Value("VAV1", "nviSpaceTemp"), "0B00");
    // VAV2 keeps the 0A28 of the first update while VAV1, whose binding was left in place, follows
    // to 0B00.
    EXPECT_EQ(Value("VAV2", "nviSpaceTemp"), "0A28");
}

// The time binding that adding a K2410 makes under a VN36A time master carries the clock.
TEST_P(BindingDownload, TheTimeMastersClockReachesAnAddedK2410ThroughItsGroup)
{
    CController* master = AddCommissioned("HMR_1", ctype::VN36A, "04A5C1000705");
    ASSERT_NE(master, nullptr);
    // The time master must be recorded before the thermostat is added, because the binding under
    // test is made while the thermostat is being added.
    Current()->ProjectDatabase()->UpdateTimeMaster(m_network->GetNetworkID(), master->GetSubnetID(),
                                                   master->GetNodeID());
    CController* thermostat = AddCommissioned("K2410_1", ctype::K2410, "04A5C1000706");
    ASSERT_NE(thermostat, nullptr);
    // The class name is needed here: the plain Value used elsewhere in this test reads a device's
    // variable, while this one runs a query on the project.
    EXPECT_EQ(PluginTest::Value("SELECT \"SN_or_Group\" FROM \"Controller_Binding\" WHERE \"Explicit_Binding\" = -100")
                  .toInt(),
              11);
    for (CController* c : {master, thermostat})
        Download(*c);

    bool group11 = false;
    Simulator().withDevices([&](auto&) {
        // In a LonTalk address table entry the high bit of the first byte marks a group address,
        // and the fifth byte then holds the group number. Testing the bit first keeps another kind
        // of entry with 11 in that byte from counting.
        for (const auto& entry : Simulator().device("HMR")->addressTable)
            group11 = group11 || ((entry[0] & 0x80) && entry[4] == 11);
    });
    EXPECT_TRUE(group11) << "the master's address table holds group 11";

    const lonproto::Bytes time{0x07, 0xEA, 0x0C, 0x11, 0x0C, 0x1E, 0x00};
    // The input must not hold this time already, or the comparison after the update would pass
    // without anything having arrived.
    ASSERT_NE(Value("THERMO", "nviTimeSet"), lonproto::hex(time));
    ASSERT_TRUE(SetOutput("HMR", "nvoTimeOut", time));
    EXPECT_EQ(Value("THERMO", "nviTimeSet"), lonproto::hex(time));
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Links, BindingDownload, ::testing::Values(Transport::InProcess, Transport::Udp),
                         bindingtest::TransportName);
