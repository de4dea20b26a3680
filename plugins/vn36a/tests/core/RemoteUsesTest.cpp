// The remote points of the DLC loads, the start/stop loops and the logic functions through their
// usages of the catalogue: each is assigned, found again by its stored code, and released.
#include "DemandLimit.h"
#include "HmrFixture.h"
#include "LogicFunctions.h"
#include "StartStopLoops.h"

namespace {

// Takes each kind of remote use through one cycle against a stored FCU_1 controller. A slot
// holding a point name is assigned and gains a non-zero code, a second slot holding just that code
// is loaded back to the name, and after the release the same code must find nothing.
class RemoteUsesTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add("FCU_1", ctype::FCU, 30), nullptr);
    }
};

TEST_F(RemoteUsesTest, EachPagesUseIsAssignedFoundByItsCodeAndReleased)
{
    namespace dlc = vn36a::dlc;
    namespace ss = vn36a::ssloop;
    namespace logic = vn36a::logic;
    const struct {
        vn36a::RemoteUse use;
        const char* point;
    } cases[] = {
        {dlc::OverrideUse(3), "FCU_1:Setpoint Knob"},
        {ss::BypassUse(1), "FCU_1:Override Button"},
        {ss::DisableUse(8), "FCU_1:Digital Input 1"},
        {ss::OutputUse(2), "FCU_1:DLC Shed Output"},
        {logic::InputUse(8, 5, logic::Digital), "FCU_1:Free Relay"},
        {logic::InputUse(1, 1, logic::Analog), "FCU_1:Output 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use.key.toStdString());
        vn36a::RemoteSlot slot;
        slot.remote = 1;
        slot.text = c.point;
        ASSERT_TRUE(vn36a::AssignIfChanged(slot, c.use));
        EXPECT_NE(slot.code, 0);
        EXPECT_EQ(slot.loadedText, c.point);

        vn36a::RemoteSlot found;
        found.code = slot.code;
        // The lookup starts as a copy of the assigning use. Logic inputs, recognised by their key
        // prefix, are read back under the record kind instead of the keyword they were assigned
        // with; the others use the same keyword both ways.
        vn36a::RemoteUse lookup = c.use;
        if (lookup.key.startsWith("LOGIC_IN_"))
            lookup.keyword = logic::kInputRecordKind;
        EXPECT_TRUE(vn36a::LoadRemoteSlot(found, lookup));
        EXPECT_EQ(found.text, c.point);

        // Clearing remote while the slot still has its loaded values is the change that
        // ReleaseIfChanged() acts on.
        slot.remote = 0;
        vn36a::ReleaseIfChanged(slot, c.use);
        vn36a::RemoteSlot gone;
        gone.code = slot.loadedCode;
        EXPECT_FALSE(vn36a::LoadRemoteSlot(gone, lookup));
    }
}

} // namespace
