// A logic loop's blocks as the summary diagram draws them: made from the loop's blocks in use with
// every text kept, "TEMP" for an input a block lacks, and a copy that leaves the setting texts and the
// position behind.
#include "CLLObject.h"
#include "ConfigReport.h"
#include "LogicLoops.h"

#include <gtest/gtest.h>

using namespace vn36c;

namespace {

// Two hand-filled drawings go in: one sets all the texts, the other only type, name and inputs.
// Results are read by index, so the returned vector has to keep the order of the drawings.
TEST(LogicBlocks, MadeFromTheLoopsBlocksWithTheirTexts)
{
    LogicBlockDrawing acdo;
    acdo.type = logicblock::Acdo;
    acdo.name = "ACDO 3";
    acdo.inputs = {"Supply", "Return"};
    acdo.outputName = "ACDO3 Output";
    acdo.operatorText = "=";
    acdo.deadBandText = "DeadBand = 1.5";
    // Both spaces before the equals sign count, because the comparison further down is exact;
    // trimming or reformatting the text would fail it.
    acdo.delayOnText = "DelayOn  = 3";
    acdo.delayOffText = "DelayOff = 4";
    LogicBlockDrawing gate;
    gate.type = logicblock::And;
    gate.name = "AND 1";
    gate.inputs = {"! Door", "Alarm", "Fan"};

    const std::vector<CLLObject> blocks = MakeLogicBlockObjects({acdo, gate});
    // A fatal check, since indexing blocks[0] and blocks[1] below would be out of range on a
    // shorter vector.
    ASSERT_EQ(blocks.size(), 2u);
    const CLLObject& a = blocks[0];
    EXPECT_EQ(a.GetType(), blocktype::Acdo);
    EXPECT_EQ(a.GetName(), "ACDO 3");
    EXPECT_EQ(a.GetInputCount(), 2);
    EXPECT_EQ(a.GetInputName(1), "Return");
    EXPECT_EQ(a.GetOutputName(), "ACDO3 Output");
    EXPECT_EQ(a.GetOperatorText(), "=");
    EXPECT_EQ(a.GetDeadBandText(), "DeadBand = 1.5");
    EXPECT_EQ(a.GetDelayOnText(), "DelayOn  = 3");
    EXPECT_EQ(a.GetDelayOffText(), "DelayOff = 4");
    EXPECT_TRUE(a.IsDrawn());
    EXPECT_EQ(blocks[1].GetType(), blocktype::And);
    EXPECT_EQ(blocks[1].GetInputName(0), "! Door");
    // The gate's three inputs fill indexes 0 to 2, so 4 is an unfilled place and the -1 below is
    // no place at all; both must yield the placeholder.
    EXPECT_EQ(blocks[1].GetInputName(4), "TEMP") << "an AND block with three inputs";
    EXPECT_EQ(blocks[1].GetInputName(-1), "TEMP");
}

TEST(LogicBlocks, ACopyLeavesTheSettingTextsAndThePosition)
{
    CLLObject block;
    block.SetType(blocktype::And);
    block.SetName("AND 1");
    // Offers "0" to "6"; the seventh is dropped rather than replacing an earlier one, which is why
    // index 5 of the copy still reads "5".
    for (int i = 0; i < 7; ++i)
        block.AddInput(QString::number(i));
    EXPECT_EQ(block.GetInputCount(), 6) << "six inputs at most";
    block.SetOutputName("Out");
    block.SetOperatorText(">");
    block.SetDeadBandText("DeadBand = 2");
    block.SetDelayOnText("DelayOn  = 1");
    block.SetDelayOffText("DelayOff = 1");
    // Non-zero on both axes, so the zeros expected from the copy cannot have come from this block.
    block.SetPosition(5, 6);
    *block.GetDrawnFlag() = 1;
    CLLObject copy;
    copy.CopyFrom(block);
    EXPECT_EQ(*copy.GetTypeField(), blocktype::And);
    EXPECT_EQ(copy.GetName(), "AND 1");
    EXPECT_EQ(copy.GetInputName(5), "5");
    EXPECT_EQ(copy.GetOutputName(), "Out");
    EXPECT_EQ(copy.GetOperatorText(), ">");
    EXPECT_TRUE(copy.IsDrawn());
    // The target was freshly constructed, so these checks show that the texts are not carried
    // over, not whether CopyFrom clears texts a target already holds.
    EXPECT_EQ(copy.GetDeadBandText(), "");
    EXPECT_EQ(copy.GetDelayOnText(), "");
    EXPECT_EQ(copy.GetDelayOffText(), "");
    EXPECT_EQ(copy.X(), 0);
    EXPECT_EQ(copy.Y(), 0);
}

} // namespace
