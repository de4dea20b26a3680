// The name rule with its message, and the node-address flag of a network.
#include "KitFixture.h"
#include "PluginRules.h"

namespace {

TEST(PluginRulesTest, TheNameRule)
{
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"", true}, {"Zone_1-a", true}, {"Zone 1", false}, {"a,b", false}, {"Zoné", false}, {"9", true}};
    for (const auto& c : cases)
        EXPECT_EQ(pluginkit::IsValidName(QString::fromUtf8(c.name)), c.valid) << c.name;
    EXPECT_EQ(pluginkit::NameRuleMessage("Trend"), "Invalid Trend name. Only alphabets, numbers, - and _ are allowed.");
}

class NodeAddressFlagTest : public kittest::KitProject {};

TEST_F(NodeAddressFlagTest, SetWhenDomainZeroIsUnusedOrTheNetworkUnread)
{
    NetworkData second;
    second.Network_ID = 2;
    second.Network_Name = "SECOND";
    second.Domain_0_Length = 0;
    ASSERT_EQ(db.Add_nw_to_database(second), 1);
    EXPECT_EQ(pluginkit::DeriveNodeAddressFlag(db, kittest::kNetwork), 0x00);
    EXPECT_EQ(pluginkit::DeriveNodeAddressFlag(db, 2), 0x80);
    EXPECT_EQ(pluginkit::DeriveNodeAddressFlag(db, 9), 0x80) << "no such network";
}

} // namespace
