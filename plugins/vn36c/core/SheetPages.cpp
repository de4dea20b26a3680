/*
 * Keeps the sheet's page descriptions and step orders in constant tables and hands them out as
 * spans. The orders hold page indexes, which a caller turns into a page through SheetPageAt;
 * PageOfPointKind goes the other way, from a point kind to an index. Nothing here is changed at
 * run time, so the spans stay valid for the life of the program and the calls may come in any
 * order.
 */
#include "SheetPages.h"

#include "VN36CStrings.h"

namespace vn36c {

namespace {

using pointkind::AnalogInput;
using pointkind::AnalogOutput;
using pointkind::DigitalInput;
using pointkind::DigitalOutput;
using pointkind::Setpoint;

// SheetPageAt picks a row by its position while PageOfPointKind returns the row's index member, so
// a row has to stand at the position its page constant gives.
constexpr SheetPage kPages[] = {
    {page::AnalogInputs, "CVN36CAnalogInputs", 182, "Analog Inputs", IDS_HELP_ANALOG_INPUTS,
     IDS_READ_ANALOG_INPUTS_FAILED, 1, AnalogInput, false},
    {page::AnalogOutputs, "CVN36CAnalogOutputPpg", 200, "Analog Outputs", IDS_HELP_ANALOG_OUTPUTS,
     IDS_READ_ANALOG_OUTPUTS_FAILED, 0, AnalogOutput, false},
    {page::DigitalInputs, "CVN36CDigitalInputPage", 102, "Digital Inputs", IDS_HELP_DIGITAL_INPUTS,
     IDS_READ_DIGITAL_INPUTS_FAILED, 9, DigitalInput, false},
    {page::DigitalOutputs, "CVN36CDigitalOutputPage", 201, "Digital Outputs", IDS_HELP_DIGITAL_OUTPUTS,
     IDS_READ_DIGITAL_OUTPUTS_FAILED, 0, DigitalOutput, false},
    {page::Setpoints, "CVN36CSetPoints", 205, "Setpoints", IDS_HELP_SETPOINTS, IDS_READ_SETPOINTS_FAILED, 91,
     Setpoint, false},
    {page::MathFunctions, "CVN36CMathFunPpg", 1013, "Math Functions", IDS_HELP_MATH_FUNCTIONS,
     IDS_READ_MATH_FUNCTIONS_FAILED, 61, 0, true},
    {page::StartStopLoops, "CVN36CSSLoopPpg", 1553, "Start/Stop Loops", IDS_HELP_START_STOP_LOOPS,
     IDS_READ_START_STOP_LOOPS_FAILED, 17, 0, true},
    {page::ControlLoops, "CVN36CFlexLoops", 202, "Control  Loops", IDS_HELP_CONTROL_LOOPS,
     IDS_READ_CONTROL_LOOPS_FAILED, 17, 0, true},
    {page::LogicLoops, "CVN36CLogicLoopPage", 132, "Logic Loops", IDS_HELP_LOGIC_LOOPS, IDS_READ_LOGIC_LOOPS_FAILED,
     17, 0, true},
};
// Checks the number of rows, not their order. With a row too few, SheetPageAt(8) would read past
// the end.
static_assert(std::size(kPages) == page::Count);

constexpr int kReadIo[] = {page::AnalogInputs, page::AnalogOutputs, page::DigitalInputs, page::DigitalOutputs,
                           page::Setpoints};
constexpr int kReadProgram[] = {page::StartStopLoops, page::MathFunctions, page::ControlLoops, page::LogicLoops};
// Differs from the reading order in its last two steps: logic loops come before control loops
// here.
constexpr int kProgramPoints[] = {page::StartStopLoops, page::MathFunctions, page::LogicLoops, page::ControlLoops};
constexpr int kProgramReferences[] = {page::StartStopLoops, page::MathFunctions, page::ControlLoops,
                                      page::LogicLoops};
constexpr int kWrite[] = {page::AnalogInputs,  page::AnalogOutputs,  page::DigitalInputs,
                          page::DigitalOutputs, page::Setpoints,     page::StartStopLoops,
                          page::MathFunctions, page::ControlLoops,   page::LogicLoops};
// Analog and digital outputs are left out, matching the first entry 0 in their rows. The three
// loop pages all start from entry 17.
constexpr int kAttributes[] = {page::AnalogInputs, page::DigitalInputs, page::ControlLoops, page::StartStopLoops,
                               page::LogicLoops,   page::MathFunctions, page::Setpoints};
// Both ends are included: 14 entries from 17 on and 24 from 131 on.
constexpr EntryRange kCleared[] = {{17, 30}, {131, 154}};

} // namespace

std::span<const SheetPage> SheetPages()
{
    return kPages;
}

const SheetPage& SheetPageAt(int index)
{
    // An index outside 0 to 8 gives the analog inputs page, so the reference is valid for any
    // argument.
    return kPages[index >= 0 && index < page::Count ? index : 0];
}

int PageOfPointKind(std::uint16_t kind)
{
    // In the table 0 marks a page without a point kind. Without this test, kind 0 would match the
    // math functions row and return 5.
    if (kind == 0)
        return -1;
    for (const SheetPage& p : kPages)
        if (p.modalKind == kind)
            return p.index;
    return -1;
}

std::span<const int> ReadIoOrder()
{
    return kReadIo;
}

std::span<const int> ReadProgramOrder()
{
    return kReadProgram;
}

std::span<const int> ProgramPointsOrder()
{
    return kProgramPoints;
}

std::span<const int> ProgramReferencesOrder()
{
    return kProgramReferences;
}

std::span<const int> WriteOrder()
{
    return kWrite;
}

std::span<const int> AttributeOrder()
{
    return kAttributes;
}

std::span<const EntryRange> ClearedAttributeEntries()
{
    return kCleared;
}

} // namespace vn36c
