// A control loop's output suffixes by the loop's type and output kind, and a suffix read back to its
// stage whatever the loop's type.
#include "PointTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(PointTexts, EachLoopFormNamesItsStagesAndOnlyThose)
{
    const struct {
        int loopType, outputKind;
        const char* stages[vn36a::kLoopStages];
        bool onOff[vn36a::kLoopStages];
    } cases[] = {
        {1, 0, {"_MODOUT", nullptr, nullptr, nullptr, nullptr, "_AUXOUT"}, {false, false, false, false, false, true}},
        {4, 1, {nullptr, "_OUT1", "_OUT2", "_OUT3", "_OUT4", "_AUXOUT"}, {true, true, true, true, true, true}},
        {5, 0, {nullptr, "_HEAT1", "_HEAT2", "_COOL1", "_COOL2", "_FAN"}, {true, true, true, true, true, true}},
        {6, 1, {nullptr, "_COMP1", "_COMP2", "_REVLV", "_AUXHT", "_FAN"}, {true, true, true, true, true, true}},
        {0, 0, {}, {}},  // an unconfigured loop has no outputs
        {0, 1, {}, {}},
        {2, 7, {}, {false, false, false, false, false, true}}, // an output kind it cannot have
    };
    for (const auto& c : cases) {
        for (int stage = 0; stage < vn36a::kLoopStages; ++stage) {
            const char* suffix = vn36a::StageSuffix(c.loopType, c.outputKind, stage);
            EXPECT_EQ(QString::fromLatin1(suffix), QString::fromLatin1(c.stages[stage]))
                << c.loopType << "/" << c.outputKind << " stage " << stage;
            if (suffix) {
                EXPECT_EQ(vn36a::StageOfSuffix(QString::fromLatin1(suffix)), stage) << suffix;
            }
            EXPECT_EQ(vn36a::IsOnOffLoopOutput(c.loopType, c.outputKind, stage), c.onOff[stage])
                << c.loopType << "/" << c.outputKind << " stage " << stage;
        }
        EXPECT_EQ(vn36a::StageSuffix(c.loopType, c.outputKind, -1), nullptr);
        EXPECT_EQ(vn36a::StageSuffix(c.loopType, c.outputKind, vn36a::kLoopStages), nullptr);
    }
    for (const char* text : {"_fan", "_OUT", "FAN", "", "_OUT5"})
        EXPECT_EQ(vn36a::StageOfSuffix(QString::fromLatin1(text)), -1) << text;
}

} // namespace
