// Named enumeration lists: lookups both ways, newest entries and lists first, defaults.
#include "CEnumStringTable.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

const QHash<int, QString> kTexts{{1, "Fan Off"},   {2, "Fan Speed One"}, {3, "Fan Auto"}, {4, "Not Used"},
                                 {5, "Cool Mode"}, {6, "Last  Wins"},    {7, "Free1"},    {8, "Free1AO"},
                                 {9, "Unused Out"}};
QString Load(int id)
{
    return kTexts.value(id);
}

class EnumStringTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.AddEntry("FAN_SPEED", 1, 1);
        table.AddEntry("FAN_SPEED", 2, 2);
        table.AddEntry("FAN_SPEED", 3, -2);
        table.AddEntry("OUTPUT_MODE", 5, 0);
        table.AddEntry("OUTPUT_MODE", 4, -1);
        table.AddEntry("OVERRIDE_PRIORITY", 6, 0);
        table.SetDefaultStringId("D_OUTPUT_SEL", 9);
        table.AddEntry("D_OUTPUT_SEL", 9, 255);
        table.AddEntry("D_OUTPUT_SEL", 7, 25);
        table.AddEntry("D_OUTPUT_SEL", 8, 25);
    }
    pluginkit::CEnumStringTable table{-1, &Load};
};

TEST_F(EnumStringTableTest, LooksUpBothWays)
{
    struct Case {
        const char* list;
        int value;
        const char* text;
    };
    // Value to text.
    for (const Case& c : {Case{"FAN_SPEED", -2, "Fan Auto"}, Case{"FAN_SPEED", 4, ""}, Case{"OUTPUT_MODE", -1, "Not Used"},
                          Case{"D_OUTPUT_SEL", 25, "Free1AO"}, Case{"D_OUTPUT_SEL", 3, "Unused Out"},
                          Case{"SNVT_LEV_DISC", 0, ""}}) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.value));
        EXPECT_EQ(table.GetTextFromValue(c.value, c.list), c.text);
    }
    // Text to value.
    for (const Case& c : {Case{"OUTPUT_MODE", -1, "Not Used"}, Case{"OUTPUT_MODE", 0, "Cool Mode"},
                          Case{"OVERRIDE_PRIORITY", -1, "Last Wins"}, Case{"D_OUTPUT_SEL", 25, "Free1"},
                          Case{"D_OUTPUT_SEL", 25, "Free1AO"}, Case{"NO_LIST", -1, "Fan Auto"},
                          Case{"", -2, "Fan Auto"}, Case{"", -1, "Not Used"}, Case{"", -1, "Nothing"}}) {
        SCOPED_TRACE(std::string(c.list) + " " + c.text);
        EXPECT_EQ(table.GetValueFromText(c.text, c.list), c.value);
    }
    EXPECT_EQ(table.Texts("OUTPUT_MODE"), (QStringList{"Cool Mode", "Not Used"}));
}

TEST_F(EnumStringTableTest, StringIdsAndValuesBothWays)
{
    table.SetDefaultValue("FAN_SPEED", 99);
    table.SetDefaultValue("NEW_LIST", 7);
    ASSERT_NE(table.FindList("NEW_LIST"), nullptr) << "a default value makes its list";
    const struct {
        const char* list;
        int stringId;
        int value; // of the string id
    } byId[] = {
        {"FAN_SPEED", 3, -2},   {"FAN_SPEED", 9, 99},    // the list's own default
        {"D_OUTPUT_SEL", 8, 25}, {"D_OUTPUT_SEL", 7, 25}, // two ids of one value
        {"NO_LIST", 1, -1},      {"NEW_LIST", 1, 7},
        {"", 5, 0},              // any list: the first answer other than its list's default
        {"", 4, -1},             // OUTPUT_MODE's pair with -1 is its default: skipped, none answers
        {"", 42, -1},
    };
    for (const auto& c : byId) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.stringId));
        EXPECT_EQ(table.GetValueFromStringId(c.stringId, c.list), c.value);
    }
    const struct {
        const char* list;
        int value;
        int stringId; // of the value
    } byValue[] = {
        {"FAN_SPEED", 2, 2}, {"FAN_SPEED", 5, 0},            // no default string id: 0
        {"D_OUTPUT_SEL", 25, 8},                             // the pair added last wins
        {"D_OUTPUT_SEL", 3, 9},                              // the list's default string id
        {"NO_LIST", 1, 0},   {"", 1, 0},                     // no such list, and no search by an empty name
    };
    for (const auto& c : byValue) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.value));
        EXPECT_EQ(table.GetStringIdFromValue(c.value, c.list), c.stringId);
    }
    pluginkit::CEnumStringTable empty(-7, &Load);
    EXPECT_EQ(empty.GetValueFromStringId(1, "FAN_SPEED"), -7);
    EXPECT_EQ(empty.GetStringIdFromValue(1, "FAN_SPEED"), 0);
}

TEST_F(EnumStringTableTest, DefiningAgainChangesNoLookup)
{
    SetUp();
    EXPECT_EQ(table.GetTextFromValue(-2, "FAN_SPEED"), "Fan Auto");
    EXPECT_EQ(table.GetValueFromText("Free1", "D_OUTPUT_SEL"), 25);
    EXPECT_EQ(table.Texts("FAN_SPEED"), (QStringList{"Fan Off", "Fan Speed One", "Fan Auto"}));
    pluginkit::CEnumStringTable empty(-7, &Load);
    EXPECT_EQ(empty.GetValueFromText("Fan Auto", ""), -7);
    EXPECT_EQ(empty.GetTextFromValue(1, "FAN_SPEED"), "");
}

} // namespace
