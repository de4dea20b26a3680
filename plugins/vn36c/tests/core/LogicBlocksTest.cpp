// A logic loop's blocks in use as the diagram and the report see them: their names, inputs with the
// inverted ones marked, outputs and setting texts, in block order.
#include "CIndexData.h"
#include "CLLObject.h"
#include "LogicLoops.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

class LogicBlocks : public VN36CTest {
protected:
    void Point(short table, short category, int offset, const QString& name)
    {
        m_names.push_back(std::make_unique<QString>(name));
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), 1, nullptr, nullptr), status::Success);
    }
    std::uint16_t Index(short table, short category, int offset)
    {
        return Table(table).GetPointIndex(category, offset);
    }
    std::vector<std::unique_ptr<QString>> m_names;
};

TEST_F(LogicBlocks, EveryBlockInUseInOrderWithItsPointsAndTexts)
{
    Point(table::AnalogPoints, category::AnalogInputs, 0, "Supply");
    Point(table::AnalogPoints, category::AnalogInputs, 1, "Return");
    Point(table::DigitalPoints, category::DigitalInputs, 0, "Door");
    Point(table::DigitalPoints, category::DigitalInputs, 1, "Alarm");
    Point(table::DigitalOutputs, category::DigitalOutputs, 2, "Pump");
    const std::uint16_t supply = Index(table::AnalogPoints, category::AnalogInputs, 0);
    const std::uint16_t back = Index(table::AnalogPoints, category::AnalogInputs, 1);
    const std::uint16_t door = Index(table::DigitalPoints, category::DigitalInputs, 0);
    const std::uint16_t alarm = Index(table::DigitalPoints, category::DigitalInputs, 1);

    LogicLoops logic(context());
    logic.RegisterOutputPoints();
    LogicLoop& loop = logic.m_loops[4];
    loop.name = "Heat";
    loop.acdo[0].inputs = {supply, 0};      // one input: not in use
    loop.acdo[2] = {{supply, back}, acdoop::Equal, 1.5f, 10, 20};
    loop.gates[1].inputs = {0, door, alarm};
    loop.gates[1].negated = {1, 1, 0};      // the unset input's negation shows nowhere
    loop.orBlock.inputs = {alarm, 0, 0, 0, 0, door};
    loop.orBlock.negated = {0, 0, 0, 0, 0, 1};
    loop.orBlock.output = Index(table::DigitalOutputs, category::DigitalOutputs, 2);
    loop.dcao = {door, {supply, back}, kOwnOutputIndex, 3, 4};

    std::vector<CLLObject> blocks;
    QString name;
    logic.BuildLogicBlocks(blocks, 4, name);
    EXPECT_EQ(name, "Heat");
    ASSERT_EQ(blocks.size(), 4u);

    const struct {
        short type;
        const char* name;
        QStringList inputs;
        const char* output;
        const char* delayOn;
        const char* delayOff;
    } expected[] = {
        {blocktype::Acdo, "ACDO 3", {"Supply", "Return"}, "ACDO3 Output", "DelayOn  = 10", "DelayOff = 20"},
        {blocktype::And, "AND 2", {"! Door", "Alarm"}, "AND2 Output", "DelayOn  = 0", "DelayOff = 0"},
        {blocktype::Or, "OR", {"Alarm", "! Door"}, "Pump", "DelayOn  = 0", "DelayOff = 0"},
        {blocktype::Dcao, "DCAO", {"Door", "Supply", "Return"}, "Heat_AO", "DelayOn  = 3", "DelayOff = 4"},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const CLLObject& block = blocks[i];
        EXPECT_EQ(block.GetType(), expected[i].type) << i;
        EXPECT_EQ(block.GetName(), expected[i].name);
        QStringList inputs;
        for (int k = 0; k < block.GetInputCount(); ++k)
            inputs << block.GetInputName(k);
        EXPECT_EQ(inputs, expected[i].inputs) << expected[i].name;
        EXPECT_EQ(block.GetOutputName(), expected[i].output);
        EXPECT_EQ(block.GetDelayOnText(), expected[i].delayOn);
        EXPECT_EQ(block.GetDelayOffText(), expected[i].delayOff);
        EXPECT_TRUE(block.IsDrawn());
    }
    EXPECT_EQ(blocks[0].GetOperatorText(), "=");
    EXPECT_EQ(blocks[0].GetDeadBandText(), "DeadBand = 1.5");
    EXPECT_EQ(blocks[1].GetInputName(4), "TEMP");

    // The loop's own digital output is named as the loop's point; the list is appended to.
    loop.orBlock.output = kOwnOutputIndex;
    logic.BuildLogicBlocks(blocks, 4, name);
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_EQ(blocks[6].GetOutputName(), "Heat_DO");
}

TEST_F(LogicBlocks, ACopyLeavesTheSettingTextsAndThePosition)
{
    CLLObject block;
    block.SetType(blocktype::And);
    block.SetName("AND 1");
    for (int i = 0; i < 7; ++i)
        block.AddInput(QString::number(i));
    EXPECT_EQ(block.GetInputCount(), 6) << "six inputs at most";
    block.SetOutputName("Out");
    block.SetOperatorText(">");
    block.SetDeadBandText("DeadBand = 2");
    block.SetDelayOnText("DelayOn  = 1");
    block.SetPosition(5, 6);
    *block.GetDrawnFlag() = 1;
    CLLObject copy;
    copy.CopyFrom(block);
    EXPECT_EQ(copy.GetName(), "AND 1");
    EXPECT_EQ(copy.GetInputName(5), "5");
    EXPECT_EQ(copy.GetOutputName(), "Out");
    EXPECT_EQ(copy.GetOperatorText(), ">");
    EXPECT_TRUE(copy.IsDrawn());
    EXPECT_EQ(copy.GetDeadBandText(), "");
    EXPECT_EQ(copy.GetDelayOnText(), "");
    EXPECT_EQ(copy.X(), 0);
    EXPECT_EQ(copy.Y(), 0);
}

} // namespace
