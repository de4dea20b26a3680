// The thermostat made the network's time master and removed again, in a project with two VN36A, an
// M5100 and a second K2410: exactly one time binding into each other clock, and none left after.
#include "CNVBindHelper.h"
#include "K2410Fixture.h"
#include "TimeMaster.h"

#include <vector>

namespace {

// Checks who feeds the clock inputs by reading the project's binding table back as text. IntoClock
// turns the rows into strings that a test can compare whole, so a wrong source, group or tag shows
// as plainly as a missing or doubled binding. Made and Removed run the change and hand back the
// names it failed on. This class adds no other controller, so a test built directly on it sees a
// thermostat with no other clocks, while TimeMasterTest first fills the project and binds an
// earlier master.
class TimeBindings : public K2410Test {
protected:
    // The bindings into the clock input of the controller: "source:NV g<group> s<service> e<tag>".
    QStringList IntoClock(const char* name)
    {
        // The record supplies the network, subnet and controller number for the search, and its
        // type selects the model entry that says which NV is the clock input.
        const ControllerData clock = Record(QLatin1String(name));
        const models::NetworkClock& model = models::Of(clock.Controller_Type).clock;
        CNVBindDetails pattern;
        pattern.Network_ID = clock.Network_ID;
        pattern.Input_Controller_ID = clock.Controller_ID;
        pattern.Input_Subnet_ID = clock.Subnet_ID;
        pattern.Input_NV_Index = model.inputIndex;
        std::vector<CNVBindDetails> rows;
        // The pattern names the receiving side alone, so rows from whatever source come back,
        // including one whose controller is not in the project. The tests compare lists of at most
        // one entry or just the size, so row order does not matter.
        Db().QueryForBindingDetails(pattern, rows, 0);
        QStringList bindings;
        for (const CNVBindDetails& row : rows) {
            QString source;
            Db().GetControllerNameFromID(clock.Network_ID, std::uint8_t(row.Output_Subnet_ID),
                                         std::uint8_t(row.Output_Controller_ID), source);
            bindings << QStringLiteral("%1:%2 g%3 s%4 e%5")
                            .arg(source)
                            .arg(row.Output_NV_Index)
                            .arg(row.SN_or_Group)
                            .arg(int(row.Service_Type))
                            .arg(row.Explicit_Binding);
        }
        return bindings;
    }
    // The controllers whose time binding could not be changed, the master recorded.
    QStringList Made()
    {
        // The return value and the list are separate results: the call still returns true when a
        // binding failed, and the failure shows in the list alone. EXPECT is used because gtest's
        // ASSERT macros cannot stand in a function that returns a value.
        QStringList failed;
        EXPECT_TRUE(k2410::MakeTimeMaster(context(), failed));
        return failed;
    }
    QStringList Removed()
    {
        QStringList failed;
        EXPECT_TRUE(k2410::RemoveTimeMaster(context(), failed));
        return failed;
    }
};

class TimeMasterTest : public TimeBindings {
protected:
    // Each of the four clocks starts with one binding from HMR_1. A failed ASSERT here keeps the
    // test body from running on a half-built project.
    void SetUp() override
    {
        TimeBindings::SetUp();
        for (const auto& [name, type] : std::initializer_list<std::pair<const char*, int>>{
                 {"HMR_1", ctype::VN36A}, {"HMR_2", ctype::VN36A}, {"M5100_1", ctype::M5100}, {"RTU-2", ctype::K2410}})
            ASSERT_NE(Add(QLatin1String(name), type), nullptr) << name;
        // An earlier master: the first VN36A's clock feeds the other clocks, this thermostat's too.
        pluginkit::CNVBindHelper helper(short(Thermostat().Network_ID));
        const ControllerData earlier = Record("HMR_1");
        // kName is in the list so that the thermostat's own clock input starts out bound. Without
        // that, finding it empty after the change would not show that anything had been removed.
        for (const char* clock : {"HMR_2", "M5100_1", "RTU-2", kName}) {
            const ControllerData record = Record(QLatin1String(clock));
            // Group 11 and service 2 are the values that the expected text shows as "g11 s2". The
            // output and the explicit tag come from the VN36A's own model entry, since it is the
            // master here.
            ASSERT_TRUE(helper.BindNVsMarkingControllers(
                &earlier, &record, models::Of(ctype::VN36A).timeMaster.output,
                models::Of(record.Controller_Type).clock.input, 11, 2, models::Of(ctype::VN36A).timeMaster.explicitBinding))
                << clock;
        }
        Begin();
    }
};

TEST_F(TimeMasterTest, BecomingAndStoppingBeingTheMaster)
{
    EXPECT_FALSE(k2410::IsTimeMaster(Thermostat()));
    // The count is one before the change and one after it, so the later comparison proves that the
    // old source was replaced and not joined by a second.
    EXPECT_EQ(IntoClock("M5100_1").size(), 1);
    EXPECT_EQ(Made(), QStringList());
    EXPECT_TRUE(k2410::IsTimeMaster(Thermostat()));
    const QString ours = QStringLiteral("RTU-1:%1 g11 s2 e-302").arg(models::Of(ctype::K2410).clock.outputIndex);
    for (const char* clock : {"HMR_1", "HMR_2", "M5100_1", "RTU-2"}) {
        SCOPED_TRACE(clock);
        EXPECT_EQ(IntoClock(clock), QStringList{ours});
    }
    EXPECT_EQ(IntoClock(kName), QStringList()) << "the master's own clock input is left unbound";

    EXPECT_EQ(Removed(), QStringList());
    EXPECT_FALSE(k2410::IsTimeMaster(Thermostat()));
    // Stepping down leaves the clocks without a source; HMR_1's earlier bindings do not come back.
    for (const char* clock : {"HMR_1", "HMR_2", "M5100_1", "RTU-2"}) {
        SCOPED_TRACE(clock);
        EXPECT_EQ(IntoClock(clock), QStringList());
    }
}

TEST_F(TimeMasterTest, AChangeThatFailsIsNamedAndTheLoopRunsOn)
{
    // A binding into the M5100's clock from a controller the project no longer holds.
    const ControllerData m5100 = Record("M5100_1");
    // The row's sender is controller 99, for which there is no record. With HMR_1's binding from
    // SetUp, the M5100's clock input now has two rows, and the ASSERT below stops the test if the
    // search does not see both.
    Value("INSERT INTO \"Controller_Binding\" (\"Output_Controller_ID\", \"Input_Controller_ID\", \"Network_ID\", "
          "\"Output_NV_Index\", \"Input_NV_Index\", \"Binding_Type\", \"SN_or_Group\", \"Output_Subnet_ID\", "
          "\"Input_Subnet_ID\", \"Service_Type\") VALUES (99, ?, ?, 10, ?, 2, 11, 1, 1, 2)",
          {m5100.Controller_ID, m5100.Network_ID, models::Of(ctype::M5100).clock.inputIndex});
    ASSERT_EQ(IntoClock("M5100_1").size(), 2);
    EXPECT_EQ(Made(), QStringList{"M5100_1"}) << "named once, the others done";
    const QString ours = QStringLiteral("RTU-1:%1 g11 s2 e-302").arg(models::Of(ctype::K2410).clock.outputIndex);
    // These three must carry the new binding although the M5100 failed, which shows that one
    // failure does not end the run for the others.
    for (const char* clock : {"HMR_1", "HMR_2", "RTU-2"})
        EXPECT_EQ(IntoClock(clock), QStringList{ours}) << clock;
}

// Built on TimeBindings itself, so SetUp adds no controllers. With no other clock to bind, the
// failure list is empty, yet the thermostat must still be recorded as master.
TEST_F(TimeBindings, AloneInItsNetworkOnlyTheProjectChanges)
{
    EXPECT_EQ(Made(), QStringList());
    EXPECT_TRUE(k2410::IsTimeMaster(Thermostat()));
    EXPECT_EQ(IntoClock(kName), QStringList());
}

} // namespace
