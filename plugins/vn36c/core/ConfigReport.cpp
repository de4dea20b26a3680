/*
 * Writes the configuration of one controller as fixed-width text to an open file. WriteReport runs
 * the sections in order: the page sections hand a report writer to their source, while the control
 * and logic loops are first gathered into plain records and then drawn here, character by
 * character. A section without a source is left out, and a loop section without a configured loop
 * prints no title either. Columns line up only as long as the header texts, cell widths and rule
 * lengths agree, and the parameter rows depend on the order that ParametersInReportOrder gives
 * them.
 */
#include "ConfigReport.h"

#include "AnalogInputs.h"
#include "AnalogOutputs.h"
#include "CReportWriter.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "FlexLoops.h"
#include "LogicLoops.h"
#include "MathFunctions.h"
#include "ReportHelpers.h"
#include "Setpoints.h"
#include "StartStopLoops.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "CEngineeringUnit.h"

#include <QStringList>

#include <algorithm>

namespace vn36c {

namespace {

// The first two set up the report writers; the title width is that of the opening title and the
// closing banner of the loop sections.
constexpr int kIndentWidth = 8;
constexpr int kLineWidth = 80;
constexpr int kTitleWidth = 70;

// The column widths in these headers are repeated as numbers in WriteControlLoop and
// WriteParameterRow. The input header has columns of 21, 38 and 13, which with four bars make the
// 76 dashes drawn above and below it. A changed column has to be changed in all these places.
const char* const kInputHeader = "| Input               | Input Name                           | Engg Unit   |";
const char* const kOutputHeader = "| Output              | Output Name                          |";
const char* const kOverrideHeader = "|#| Digital Input                       | Setpoint                            |";
const char* const kParameterHeader = "| Parameter                    | Parameter Value     | Engg Unit       |";

// Labels are matched exactly, letter case included. AuxDO has to stay first, since
// WriteParameterRow starts its row count afresh on it.
const char* const kLeadingParameters[] = {"AuxDO", "Override", "Disable in Unoccupied", "Control Action", "Bias",
                                          "AILimit"};
const char* const kTrailingParameters[] = {
    "Aux Min OnTime",        "Aux Min OffTime",       "Bypass Time",
    "DLC Bump",              "Occupied Setpoint",     "Standby Setpoint",
    "UnOccupied Setpoint",   "SetPoint Delta High",   "SetPoint Delta Low",
    "SetPoint PreDelay",     "SetPoint PostDelay",    "Recovery Max RampRate",
    "Recovery Min RampRate", "Recovery Max SensorValue", "Recovery Min SensorValue",
    "Recovery Setback Ramp Rate", "Recovery Type",    "Reset Max Sensor Value",
    "Reset Zero Sensor Value", "Reset Max Amount",    "StartUp Ramp Time",
    "StartUp Output Value",  "Throttle Range",        "Integral Time",
    "Derivative Time",       "Dead Band",             "Dead Band Delay",
    "Seq1(Heat) Start",      "Seq1(Heat) End",        "Seq2(Econ) Start",
    "Seq2(Econ) End",        "Seq3(Cool) Start",      "Seq3(Cool) End",
};

} // namespace

std::vector<LoopReportParameterRow> ParametersInReportOrder(const std::vector<LoopReportParameterRow>& rows)
{
    // Works in passes over the rows, each pass moving the rows it accepts to the result and
    // marking them taken, so no row appears twice. Rows labelled Bias, Foo, Seq1:x and AuxDO come
    // out as AuxDO, Bias, Seq1:x, Foo.
    std::vector<LoopReportParameterRow> ordered;
    std::vector<bool> taken(rows.size(), false);
    const auto take = [&](const auto& accept) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!taken[i] && accept(rows[i])) {
                taken[i] = true;
                ordered.push_back(rows[i]);
            }
    };
    // Takes all rows of that label, in their original order; a name that no row has adds nothing.
    const auto named = [&](const char* name) {
        take([name](const LoopReportParameterRow& row) { return row.label == QLatin1String(name); });
    };
    for (const char* name : kLeadingParameters)
        named(name);
    // The staging rows of the output groups: "<group>:<what>".
    take([](const LoopReportParameterRow& row) { return row.label.contains(QLatin1Char(':')); });
    for (const char* name : kTrailingParameters)
        named(name);
    // Whatever no pass has claimed goes to the end, so a parameter with an unlisted label is still
    // reported.
    take([](const LoopReportParameterRow&) { return true; });
    return ordered;
}

CVN36CConfigReport::CVN36CConfigReport(FILE* file, const ControllerData& controller,
                                       const ConfigReportSources& sources)
    : m_file(file), m_controller(controller), m_sources(sources)
{
}

void CVN36CConfigReport::WriteReport()
{
    if (!m_file)
        return;
    // The sections share one stream and append to it, so the order of these calls is the order of
    // the report.
    WriteHeader();
    WriteAnalogInputs();
    WriteAnalogOutputs();
    WriteDigitalInputs();
    WriteDigitalOutputs();
    WriteSetpoints();
    WriteStartStopLoops();
    WriteMathFunctions();
    WriteControlLoops();
    WriteLogicLoops();
    // The stream is flushed but left open; closing it is up to whoever opened it.
    std::fflush(m_file);
}

void CVN36CConfigReport::Put(const QString& text)
{
    // The text goes out through fputs and not as a format, so a percent sign in a point name is
    // printed as it is.
    std::fputs(text.toLocal8Bit().constData(), m_file);
}

void CVN36CConfigReport::WriteHeader()
{
    std::fputs(pluginkit::RuleLine().constData(), m_file);
    Put(QStringLiteral("CONFIGURATION SUMMARY FOR  %1 \n\n").arg(m_controller.Controller_Name));
    // Numbers are padded with zeros to three digits: 7 is printed as 007.
    Put(QString::asprintf("Network ID          %03d\n", m_controller.Network_ID));
    Put(QString::asprintf("Subnet ID           %03d\n", int(m_controller.Subnet_ID)));
    Put(QString::asprintf("Controller ID       %03d\n", int(m_controller.Controller_ID)));
    Put(QStringLiteral("Controller Type     VN36C\n\n"));
}

// Defines one page section: nothing is written when its source pointer is null, otherwise the
// source writes itself through a report writer made for that section alone.
#define VN36C_PAGE_SECTION(Step, member)                                                                               \
    void CVN36CConfigReport::Step()                                                                                    \
    {                                                                                                                  \
        if (!m_sources.member)                                                                                         \
            return;                                                                                                    \
        platform::CReportWriter writer(m_file, kIndentWidth, kLineWidth, platform::ReportVariant::Plugin);             \
        m_sources.member->WriteReport(writer);                                                                         \
    }
VN36C_PAGE_SECTION(WriteAnalogInputs, analogInputs)
VN36C_PAGE_SECTION(WriteAnalogOutputs, analogOutputs)
VN36C_PAGE_SECTION(WriteDigitalInputs, digitalInputs)
VN36C_PAGE_SECTION(WriteDigitalOutputs, digitalOutputs)
VN36C_PAGE_SECTION(WriteSetpoints, setpoints)
VN36C_PAGE_SECTION(WriteStartStopLoops, startStopLoops)
VN36C_PAGE_SECTION(WriteMathFunctions, mathFunctions)
#undef VN36C_PAGE_SECTION

void CVN36CConfigReport::WriteControlLoops()
{
    const FlexLoops* loops = m_sources.controlLoops;
    if (!loops)
        return;
    // The loops are gathered before anything is printed, because the title may be written only
    // once it is known that at least one loop is configured.
    std::vector<ControlLoopReport> written;
    for (int i = 0; i < kFlexLoops; ++i) {
        ControlLoopReport loop;
        // Any result but 1 leaves the loop out of the report.
        if (loops->GetReportInputs(loop.inputs, i) != 1)
            continue;
        // The number is the loop's own place, not its place in the report: with only loops 0 and 2
        // configured the report shows #1 and #3.
        loop.number = i + 1;
        loops->GetReportNameAndType(loop.name, loop.type, i);
        loops->GetReportOutputs(loop.outputs, i);
        LoopReportParameters parameters;
        loops->GetReportParameters(parameters, i);
        loop.parameters = ParametersInReportOrder(parameters.rows);
        loops->GetReportOverrides(loop.overrides, i);
        written.push_back(std::move(loop));
    }
    WriteControlLoops(written);
}

void CVN36CConfigReport::WriteControlLoops(const std::vector<ControlLoopReport>& loops)
{
    if (loops.empty())
        return;
    platform::CReportWriter writer(m_file, kIndentWidth, kLineWidth, platform::ReportVariant::Plugin);
    writer.WriteTitle(QStringLiteral("VN36C Control Loops"), kTitleWidth);
    for (const ControlLoopReport& loop : loops)
        WriteControlLoop(loop);
    writer.WriteBanner(QStringLiteral("End VN36C Control Loops"), kTitleWidth);
}

void CVN36CConfigReport::Cell(const QString& text, int width)
{
    // Pads the text to the width and closes the cell. " Main Sensor" has 12 characters, so 9
    // spaces follow in a column of 21. Longer text is not cut; it gets no padding and pushes the
    // bar to the right.
    Put(text);
    WriteSpaces(width - int(text.size()));
    WriteBar();
}

void CVN36CConfigReport::WriteControlLoop(const ControlLoopReport& loop)
{
    // Draws a rule with a bar at both ends and between the columns, so its length is the sum of
    // the widths plus one more than their number: 21 + 38 + 13 + 4 = 76.
    const auto separator = [this](std::initializer_list<int> widths) {
        WriteBar();
        for (int width : widths) {
            WriteDashes(width);
            WriteBar();
        }
        Put(QStringLiteral("\n"));
    };
    // True for rows that have another after them; the last row gets no rule of its own, because
    // the plain line of dashes closes the table.
    const auto between = [](std::size_t i, std::size_t count) { return i + 1 < count; };

    Put(QStringLiteral("\n"));
    Put(QStringLiteral("\n%1\n").arg(QString::asprintf("Control Loop #%d :", loop.number)));
    const QString nameLine = QStringLiteral("Name:") + loop.name + QStringLiteral("      Type:") + loop.type;
    Put(QStringLiteral("\n%1\n").arg(nameLine));
    // The underline is as long as the name line, however long the loop's name is.
    WriteDashes(int(nameLine.size()));
    Put(QStringLiteral("\n"));

    Put(QStringLiteral("\nInput Configuration \n"));
    WriteDashes(76);
    Put(QStringLiteral("\n%1\n").arg(QLatin1String(kInputHeader)));
    separator({21, 38, 13});
    for (std::size_t i = 0; i < loop.inputs.size(); ++i) {
        const LoopReportInputRow& row = loop.inputs[i];
        WriteBar();
        Cell(QStringLiteral(" ") + row.role, 21);
        Cell(QStringLiteral(" ") + row.point, 38);
        Cell(QStringLiteral(" ") + row.unit, 13);
        Put(QStringLiteral("\n"));
        if (between(i, loop.inputs.size()))
            separator({21, 38, 13});
    }
    WriteDashes(76);

    Put(QStringLiteral("\n\nOutput Configuration \n"));
    WriteDashes(62);
    Put(QStringLiteral("\n%1\n").arg(QLatin1String(kOutputHeader)));
    separator({21, 38});
    for (std::size_t i = 0; i < loop.outputs.size(); ++i) {
        const LoopReportOutputRow& row = loop.outputs[i];
        WriteBar();
        Cell(QStringLiteral(" ") + row.role, 21);
        Cell(QStringLiteral(" ") + row.point, 38);
        Put(QStringLiteral("\n"));
        if (between(i, loop.outputs.size()))
            separator({21, 38});
    }
    WriteDashes(62);
    Put(QStringLiteral("\n"));

    Put(QStringLiteral("\nSetpoint Override Configuration\n"));
    WriteDashes(79);
    Put(QStringLiteral("\n%1\n").arg(QLatin1String(kOverrideHeader)));
    separator({1, 37, 37});
    for (std::size_t i = 0; i < loop.overrides.size(); ++i) {
        const LoopReportOverrideRow& row = loop.overrides[i];
        WriteBar();
        // This column is one character wide and the number is written without padding, so it lines
        // up for single digits only.
        Put(QString::asprintf("%d", row.number));
        WriteBar();
        Cell(QStringLiteral(" ") + row.digitalPoint, 37);
        Cell(QStringLiteral(" ") + row.analogPoint, 37);
        Put(QStringLiteral("\n"));
        if (between(i, loop.overrides.size()))
            separator({1, 37, 37});
    }
    WriteDashes(79);

    Put(QStringLiteral("\n\nParameter Configuration\n"));
    WriteDashes(72);
    Put(QStringLiteral("\n%1\n").arg(QLatin1String(kParameterHeader)));
    separator({30, 21, 17});
    // No rules are drawn here: WriteParameterRow puts one before a row by its own count.
    for (const LoopReportParameterRow& row : loop.parameters)
        WriteParameterRow(row.label, row.value, row.unit);
    WriteDashes(72);
}

void CVN36CConfigReport::WriteLogicLoops()
{
    const LogicLoops* logic = m_sources.logicLoops;
    if (!logic)
        return;
    std::vector<LogicLoopDrawing> written;
    for (int i = 0; i < kLogicLoopCount; ++i) {
        LogicLoopDrawing loop;
        loop.number = i + 1;
        // The call gives the blocks and also fills in the loop's name; a loop without blocks is
        // not reported.
        loop.blocks = logic->BuildLogicBlocks(i, loop.name);
        if (!loop.blocks.empty())
            written.push_back(std::move(loop));
    }
    WriteLogicLoops(written);
}

void CVN36CConfigReport::WriteLogicLoops(const std::vector<LogicLoopDrawing>& loops)
{
    if (loops.empty())
        return;
    platform::CReportWriter writer(m_file, kIndentWidth, kLineWidth, platform::ReportVariant::Plugin);
    writer.WriteTitle(QStringLiteral("VN36C Logic Loops"), kTitleWidth);
    for (const LogicLoopDrawing& loop : loops)
        WriteLogicLoop(loop);
    writer.WriteBanner(QStringLiteral("End VN36C Logic Loops"), kTitleWidth);
}

void CVN36CConfigReport::WriteLogicLoop(const LogicLoopDrawing& loop)
{
    Put(QStringLiteral("\n\n"));
    Put(QString::asprintf("Logic Loop #%d :\n", loop.number));
    const QString nameLine = QStringLiteral("Name : ") + loop.name;
    Put(QStringLiteral("\n%1\n").arg(nameLine));
    WriteDashes(int(nameLine.size()));
    // The counters start afresh for each loop and are passed on by reference, so blocks are
    // numbered by their order in the drawing: the second AND block drawn is AND2.
    int acdo = 0, gates = 0;
    for (const LogicBlockDrawing& block : loop.blocks)
        WriteBlock(block, acdo, gates);
    Put(QStringLiteral("\n"));
}

void CVN36CConfigReport::WriteBlock(const LogicBlockDrawing& block, int& acdo, int& gates)
{
    // The drawing has 36 columns for input names on the left and then the box, 20 characters
    // between two bars. An input the block lacks is filled with spaces to keep the box in place.
    const auto input = [&](int j) {
        if (j < int(block.inputs.size()))
            WriteLogicInputName(1, block.inputs[j]);
        else
            WriteSpaces(36);
    };
    // The caller has already written the left bar; this fills the 20 characters and ends the line
    // with the right one.
    const auto box = [this](const QString& text) {
        Put(text);
        WriteSpaces(20 - int(text.size()));
        Put(QStringLiteral("|\n"));
    };
    const auto blank = [this] {
        WriteSpaces(36);
        WriteBar();
        WriteSpaces(20);
        Put(QStringLiteral("|\n"));
    };
    const auto emptyBox = [this] {
        WriteSpaces(20);
        Put(QStringLiteral("|\n"));
    };
    // The " s" takes two of the 20 characters, which is why the padding counts from 18: a delay of
    // "30" gets 16 spaces.
    const auto seconds = [this](const QString& delay) {
        Put(delay + QStringLiteral(" s"));
        WriteSpaces(18 - int(delay.size()));
        Put(QStringLiteral("|\n"));
    };
    // Seven spaces already stand before the heading, leaving 13 of the 20: "ACDO1" is followed by
    // 8 spaces.
    const auto heading = [this](const QString& text) {
        Put(text);
        WriteSpaces(13 - int(text.size()));
        Put(QStringLiteral("|\n"));
    };

    Put(QStringLiteral("\n"));
    WriteSpaces(36);
    WriteDashes(22);
    Put(QStringLiteral("\n"));
    WriteSpaces(36);
    WriteBar();
    WriteSpaces(7);
    switch (block.type) {
    case logicblock::Acdo:
        heading(QString::asprintf("ACDO%d", ++acdo));
        blank();
        WriteSpaces(36);
        WriteBar();
        Put(QStringLiteral(" ") + block.operatorText);
        // The space before the operator is the twentieth character, so the padding counts from 19.
        WriteSpaces(19 - int(block.operatorText.size()));
        Put(QStringLiteral("|\n"));
        input(0);
        WriteBar();
        box(QStringLiteral("DdBand ") + FormatDeltaValue(block.deadBandUnit, block.deadBand));
        input(1);
        WriteBar();
        seconds(block.delayOnText);
        WriteSpaces(36);
        WriteBar();
        seconds(block.delayOffText);
        blank();
        blank();
        break;
    case logicblock::And:
        heading(QString::asprintf("AND%d", ++gates));
        blank();
        input(0);
        WriteBar();
        // The delay texts are printed as they come here, without the " s" that the ACDO box adds.
        box(block.delayOnText);
        input(1);
        WriteBar();
        box(block.delayOffText);
        // The box is always drawn with rows for six inputs, so its height does not depend on how
        // many there are; inputs past the sixth are not drawn.
        for (int j = 2; j < 6; ++j) {
            input(j);
            WriteBar();
            emptyBox();
        }
        break;
    case logicblock::Or:
    case logicblock::Dcao:
        heading(block.type == logicblock::Or ? QStringLiteral("OR") : QStringLiteral("DCAO"));
        blank();
        input(0);
        WriteBar();
        box(block.delayOnText);
        input(1);
        WriteBar();
        Put(block.delayOffText);
        WriteSpaces(20 - int(block.delayOffText.size()));
        WriteBar();
        // The output's name stands to the right of the box on the second input's row.
        // WriteLogicInputName ends the line itself for side 0, so no line break follows here.
        WriteLogicInputName(0, block.outputName);
        for (int j = 2; j < 6; ++j) {
            input(j);
            WriteBar();
            emptyBox();
        }
        break;
    default:
        return;
    }
    WriteSpaces(36);
    WriteDashes(22);
}

void CVN36CConfigReport::WriteLogicInputName(int side, const QString& name)
{
    // Side 1 is an input, set flush right against the box; side 0 is an output, written to the
    // right of it. A name too long for its side is broken after its first colon and takes a second
    // row of the box.
    const int colon = int(name.indexOf(QLatin1Char(':')));
    if (side == 1) {
        if (name.size() <= 36) {
            WriteSpaces(36 - int(name.size()));
            Put(name);
            return;
        }
        // With the colon at 20, 21 characters and 35 - 20 = 15 spaces fill the 36 columns. Without
        // a colon the position is -1: the first row stays blank and the whole name follows on the
        // next, pushing the box's bar to the right.
        Put(name.left(colon + 1));
        WriteSpaces(35 - colon);
        WriteBar();
        WriteSpaces(20);
        Put(QStringLiteral("|\n"));
        const QString rest = name.mid(colon + 1);
        // The row is left open after the name, as the caller goes on with the box's left bar in
        // both cases.
        WriteSpaces(36 - int(rest.size()));
        Put(rest);
        return;
    }
    if (name.size() <= 18) {
        Put(name + QStringLiteral("\n"));
        return;
    }
    // The break falls outside the box, so the next row has to repeat the 36 columns and an empty
    // box row before the rest of the name.
    Put(name.left(colon + 1) + QStringLiteral("\n"));
    WriteSpaces(36);
    WriteBar();
    WriteSpaces(20);
    WriteBar();
    Put(name.mid(colon + 1) + QStringLiteral("\n"));
}

QString CVN36CConfigReport::FormatDeltaValue(int unit, float value)
{
    CEngineeringUnit units;
    QString nativeName;
    int native = NoUnitCode();
    // The value is taken to be in the native unit that belongs to the given unit. Both are
    // exchanged for their delta units before converting, since a dead band is a difference and not
    // a reading.
    units.GetDefaultNativeUnit(unit, nativeName, native);
    const int from = units.GetDeltaUnit(native);
    const int to = units.GetDeltaUnit(unit);
    const int precision = int(units.GetPrecision(unsigned(to)));
    QString name = ShownUnitName(to);
    // A unit that is not assigned is shown as no text at all, which leaves the number with a space
    // after it.
    if (name == NotAssigned())
        name.clear();
    const float converted = pluginkit::Converted(value, from, to);
    // The inner call builds the format: a precision of 1 gives "%0.1f", and 2.5 is then printed as
    // "2.5".
    const QString number = QString::asprintf(QString::asprintf("%%0.%df", precision).toLatin1().constData(),
                                             double(converted));
    return QStringLiteral("%1 %2").arg(number, name);
}

void CVN36CConfigReport::WriteDashes(int n)
{
    // Zero and negative counts write nothing. Callers rely on it, as they subtract a text's length
    // from its column without checking that the text fits.
    if (n > 0)
        Put(QString(n, QLatin1Char('-')));
}

void CVN36CConfigReport::WriteSpaces(int n)
{
    if (n > 0)
        Put(QString(n, QLatin1Char(' ')));
}

void CVN36CConfigReport::WriteBar()
{
    Put(QStringLiteral("|"));
}

void CVN36CConfigReport::WriteParameterRow(const QString& name, const QString& value, const QString& unit)
{
    // The count is a member and carries on from one loop to the next. The AuxDO row, which is
    // sorted to the front, sets it to 1 and gets no rule, because the header's rule stands right
    // above it; a row after it finds the count above 0 and draws its rule first.
    if (name == QLatin1String("AuxDO")) {
        m_parameterRows = 1;
    } else {
        if (m_parameterRows++ != 0) {
            WriteBar();
            WriteDashes(30);
            WriteBar();
            WriteDashes(21);
            WriteBar();
            WriteDashes(17);
            WriteBar();
            Put(QStringLiteral("\n"));
        }
    }
    WriteBar();
    Cell(name, 30);
    Cell(value, 21);
    Cell(unit, 17);
    Put(QStringLiteral("\n"));
}

} // namespace vn36c
