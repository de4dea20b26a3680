// A loop's blocks in use as the objects its summary diagram and the report draw.
#include "CIndexData.h"
#include "CLLObject.h"
#include "LogicLoops.h"

namespace vn36c {

namespace {

// Indexed by the acdoop values, so the order is fixed: 0 greater, 1 less, 2 equal.
constexpr const char* kOperatorTexts[] = {">", "<", "="};

// Also raises the drawn flag, so each block passes through here as its last step, once its name,
// inputs and output are set.
void SetDelays(CLLObject& block, std::uint16_t on, std::uint16_t off)
{
    block.SetDelayOnText(QString::asprintf("DelayOn  = %d", int(on)));
    block.SetDelayOffText(QString::asprintf("DelayOff = %d", int(off)));
    *block.GetDrawnFlag() = 1;
}

// "! " before an inverted input's name.
template <std::size_t N>
void AddDigitalInputs(CLLObject& block, const CIndexData& digital, const std::array<std::uint16_t, N>& inputs,
                      const std::array<std::uint8_t, N>& negated)
{
    // An input of 0 is skipped without leaving a gap: inputs {0, 12, 0} give the block a single
    // input. The negation is read at the input's own position, not at its position among those
    // drawn.
    for (std::size_t i = 0; i < N; ++i)
        if (inputs[i] != 0)
            block.AddInput((negated[i] == 1 ? QStringLiteral("! ") : QString()) + digital.GetPointName(inputs[i]));
}

} // namespace

// Appends to the list without clearing it, so blocks already there stay. A loop outside 0 to
// kLogicLoopCount - 1 leaves both the list and the name untouched; a valid loop with no block in
// use still sets the name.
void LogicLoops::BuildLogicBlocks(std::vector<CLLObject>& list, int loop, QString& name) const
{
    if (loop < 0 || loop >= kLogicLoopCount)
        return;
    const LogicLoop& l = m_loops[std::size_t(loop)];
    name = l.name;
    const CIndexData analog(m_context, table::AnalogPoints);
    const CIndexData digital(m_context, table::DigitalPoints);

    for (int k = 0; k < kLogicBlocks; ++k) {
        const AcdoBlock& acdo = l.acdo[std::size_t(k)];
        if (!acdo.InUse())
            continue;
        // The reference holds only until the list grows again, so each block is completed before
        // the next emplace_back.
        CLLObject& block = list.emplace_back();
        block.SetName(QString::asprintf("ACDO %d", k + 1));
        block.SetType(blocktype::Acdo);
        block.AddInput(analog.GetPointName(acdo.inputs[0]));
        block.AddInput(analog.GetPointName(acdo.inputs[1]));
        // Six outputs a loop, the ACDO ones first: loop 2 (from 0) with k = 1 gives 6 * 2 + 1 =
        // 13. It must agree with LogicBlockOutputOffset.
        block.SetOutputName(digital.GetPointNameAt(category::LogicBlockOutputs, 6 * loop + k));
        // An operator beyond the table gives an empty text instead of a read past its end.
        block.SetOperatorText(acdo.op < 3 ? QLatin1String(kOperatorTexts[acdo.op]) : QString());
        block.SetDeadBandText(QString::asprintf("DeadBand = %g", double(acdo.deadBand)));
        SetDelays(block, acdo.onDelay, acdo.offDelay);
    }
    for (int k = 0; k < kLogicBlocks; ++k) {
        const AndBlock& gate = l.gates[std::size_t(k)];
        if (!gate.InUse())
            continue;
        CLLObject& block = list.emplace_back();
        block.SetName(QString::asprintf("AND %d", k + 1));
        block.SetType(blocktype::And);
        AddDigitalInputs(block, digital, gate.inputs, gate.negated);
        // The AND outputs follow the loop's three ACDO outputs: loop 2 with k = 1 gives 12 + 3 + 1
        // = 16.
        block.SetOutputName(digital.GetPointNameAt(category::LogicBlockOutputs, 6 * loop + 3 + k));
        SetDelays(block, gate.onDelay, gate.offDelay);
    }
    if (l.orBlock.InUse()) {
        CLLObject& block = list.emplace_back();
        block.SetName(QStringLiteral("OR"));
        block.SetType(blocktype::Or);
        AddDigitalInputs(block, digital, l.orBlock.inputs, l.orBlock.negated);
        // The own-output mark stands for the loop's point and not for a physical output, so its
        // name is found by category and loop; other values are looked up as indexes of the output
        // table.
        block.SetOutputName(l.orBlock.output == kOwnOutputIndex
                                ? digital.GetPointNameAt(category::LogicDigitalOutputs, loop)
                                : CIndexData(m_context, table::DigitalOutputs).GetPointName(l.orBlock.output));
        SetDelays(block, l.orBlock.onDelay, l.orBlock.offDelay);
    }
    if (l.dcao.InUse()) {
        CLLObject& block = list.emplace_back();
        block.SetName(QStringLiteral("DCAO"));
        block.SetType(blocktype::Dcao);
        // The order carries the meaning: the condition, then the value taken when it holds, then
        // the other. InUse() requires all three, so none is 0 here.
        block.AddInput(digital.GetPointName(l.dcao.digitalInput));
        block.AddInput(analog.GetPointName(l.dcao.analogInputs[0]));
        block.AddInput(analog.GetPointName(l.dcao.analogInputs[1]));
        block.SetOutputName(l.dcao.output == kOwnOutputIndex
                                ? analog.GetPointNameAt(category::LogicAnalogOutputs, loop)
                                : CIndexData(m_context, table::AnalogOutputs).GetPointName(l.dcao.output));
        SetDelays(block, l.dcao.onDelay, l.dcao.offDelay);
    }
}

} // namespace vn36c
