// The configuration report's own parts: the header byte for byte, the control-loop tables (widths,
// separators, the parameter rows' order and separators), no control-loop title without a loop, and a
// page that could not be read left out.
#include "CEngineeringUnit.h"
#include "ConfigReport.h"
#include "FlexLoops.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "Setpoints.h"
#include "TestSupport.h"
#include "UnitNames.h"
#include "VN36CFixture.h"

#include <QCoreApplication>

using namespace vn36c;

namespace {

// Tests drive the report writer through Written() and compare the text it leaves. Nothing is read
// from a page unless a test puts it in the sources or passes the loops itself.
class ConfigReport : public VN36CTest {
protected:
    QByteArray Written(const std::function<void(CVN36CConfigReport&)>& write, const ConfigReportSources& sources = {})
    {
        // The report works on a local controller and is destroyed inside the callback, so it is
        // finished with the file before the captured bytes are returned. With the default sources
        // no page is given.
        ControllerData controller = VN36C();
        return testsupport::written([&](std::FILE* file) {
            CVN36CConfigReport report(file, controller, sources);
            write(report);
        });
    }
    // Splitting at the newline keeps empty lines as empty items, so the distances between titles
    // can be counted in lines.
    static QStringList Lines(const QByteArray& text) { return QString::fromLatin1(text).split('\n'); }
    // A loop as the control-loops page gives it, its parameters in the page's order.
    static ControlLoopReport Loop(bool staged)
    {
        ControlLoopReport loop;
        loop.number = 3;
        loop.name = "AHU Supply";
        loop.type = "Flex PID";
        // The second input is unconfigured on purpose: its row is printed all the same, and its
        // unit text fills the last column to the edge.
        loop.inputs = {{"Main Sensor", "Supply Temp", "Deg F"}, {"Reset Sensor", "UNCONFIGURED", "Not Assigned"}};
        loop.outputs = {{"Loop AO", "AO_1"}};
        std::vector<LoopReportParameterRow> rows = {{"AuxDO", "Continuous", ""},
                                                    {"Override", "network Wins", ""},
                                                    {"Disable in Unoccupied", "No", ""},
                                                    {"AILimit", "No Limit", ""}};
        // A staged loop has one row more, put where the page has it, between AILimit and Aux Min
        // OnTime.
        if (staged)
            rows.push_back({"Loop AO:Min ON Time", "2", "Min"});
        rows.push_back({"Aux Min OnTime", "0", "Min"});
        rows.push_back({"Throttle Range", "4.0", "Deg F"});
        rows.push_back({"Control Action", "Direct Acting", ""});
        rows.push_back({"Bias", "Zero Percent", ""});
        // The rows above are in the page's order, which is not the report's. The writer prints
        // loop.parameters as it finds them, so they have to be put in order before the loop is
        // handed over.
        loop.parameters = ParametersInReportOrder(rows);
        return loop;
    }
};

TEST_F(ConfigReport, TheHeaderByteForByte)
{
    ControllerData controller = VN36C();
    controller.Network_ID = 1;
    controller.Subnet_ID = 2;
    controller.Controller_ID = 10;
    const QByteArray text = testsupport::written([&](std::FILE* file) {
        CVN36CConfigReport(file, controller, {}).WriteHeader();
    });
    // Each id is padded with zeros to three digits, 1 as 001 and 10 as 010. The title line ends
    // with a space after the controller's name, which a change to the format can easily lose.
    EXPECT_EQ(text, "/" + QByteArray(50, '*') + "/\n" + "CONFIGURATION SUMMARY FOR  VN36C_1 \n\n" +
                        "Network ID          001\n" + "Subnet ID           002\n" + "Controller ID       010\n" +
                        "Controller Type     VN36C\n\n");
}

TEST_F(ConfigReport, TheControlLoopTablesAndTheirWidths)
{
    const QStringList lines = Lines(Written([](CVN36CConfigReport& report) {
        ControlLoopReport loop = Loop(false);
        // Loop() leaves the overrides empty, so one is added here to get the override table
        // between the output and the parameter tables.
        loop.overrides = {{1, "Night Switch", "Night SP"}};
        report.WriteControlLoops({loop});
    }));
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains("VN36C Control Loops"));
    EXPECT_TRUE(text.contains("End VN36C Control Loops"));
    EXPECT_TRUE(lines.contains("Control Loop #3 :"));
    const int name = int(lines.indexOf("Name:AHU Supply      Type:Flex PID"));
    // The position is checked before it is used, since indexOf() gives -1 for a missing line and
    // the index below would then be wrong.
    ASSERT_GE(name, 0) << text.toStdString();
    // The name is padded to 16 characters, so the line above is 5 + 16 + 5 + 8 = 34 wide, and the
    // dashes match it.
    EXPECT_EQ(lines[name + 1], QString(34, '-'));
    const int input = int(lines.indexOf("Input Configuration "));
    ASSERT_GE(input, 0);
    // The columns are 21, 38 and 13 wide, and with four bars that makes the 76 dashes. "Not
    // Assigned" and its leading space take exactly 13, so no blank is left before the last bar.
    EXPECT_EQ(lines.mid(input + 1, 6),
              QStringList({QString(76, '-'), "| Input               | Input Name                           | Engg Unit   |",
                           "|---------------------|--------------------------------------|-------------|",
                           "| Main Sensor         | Supply Temp                          | Deg F       |",
                           "|---------------------|--------------------------------------|-------------|",
                           "| Reset Sensor        | UNCONFIGURED                         | Not Assigned|"}));
    EXPECT_EQ(lines[input + 7], QString(76, '-')) << "the closing dashes, no separator after the last row";
    const int output = int(lines.indexOf("Output Configuration "));
    ASSERT_EQ(output, input + 9) << "one empty line between the tables";
    EXPECT_EQ(lines.mid(output + 1, 5),
              QStringList({QString(62, '-'), "| Output              | Output Name                          |",
                           "|---------------------|--------------------------------------|",
                           "| Loop AO             | AO_1                                 |", QString(62, '-')}));
    const int overrides = int(lines.indexOf("Setpoint Override Configuration"));
    ASSERT_EQ(overrides, output + 7);
    EXPECT_EQ(lines.mid(overrides + 1, 5),
              QStringList({QString(79, '-'), "|#| Digital Input                       | Setpoint                            |",
                           "|-|-------------------------------------|-------------------------------------|",
                           "|1| Night Switch                        | Night SP                            |",
                           QString(79, '-')}));
    const int parameters = int(lines.indexOf("Parameter Configuration"));
    ASSERT_EQ(parameters, overrides + 7);
    // Parameter rows start right at the bar, without the space the input and output rows have.
    // Only the first row and the separator under it are compared here; the order of the rest has
    // its own test.
    EXPECT_EQ(lines.mid(parameters + 1, 5),
              QStringList({QString(72, '-'), "| Parameter                    | Parameter Value     | Engg Unit       |",
                           "|------------------------------|---------------------|-----------------|",
                           "|AuxDO                         |Continuous           |                 |",
                           "|------------------------------|---------------------|-----------------|"}));
}

TEST_F(ConfigReport, ParameterRowsInTheReportsOrderAndAStagingLessTableGoesFromAILimitToAuxMinOnTime)
{
    const auto names = [](const ControlLoopReport& loop) {
        QStringList names;
        for (const LoopReportParameterRow& row : loop.parameters)
            names << row.label;
        return names;
    };
    // Control Action and Bias, last on the page, move in front of AILimit. The other rows keep the
    // order they came in.
    EXPECT_EQ(names(Loop(false)), QStringList({"AuxDO", "Override", "Disable in Unoccupied", "Control Action", "Bias",
                                               "AILimit", "Aux Min OnTime", "Throttle Range"}));
    // Position 5 is AILimit in the staged loop too, because the five rows before it are the same.
    // The stage row stays directly behind it.
    EXPECT_EQ(names(Loop(true)).mid(5, 3), QStringList({"AILimit", "Loop AO:Min ON Time", "Aux Min OnTime"}));

    // Two loops: each table's first row has no separator above it, every later row one.
    const QStringList lines = Lines(Written([](CVN36CConfigReport& report) {
        report.WriteControlLoops({Loop(false), Loop(true)});
    }));
    const QString separator = "|------------------------------|---------------------|-----------------|";
    // Counting the tables keeps the loop honest: if no line began with AuxDO, none of the checks
    // inside would run and the test would pass without them.
    int tables = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("|AuxDO"))
            continue;
        ++tables;
        EXPECT_EQ(lines[i - 1], separator) << "the header's separator only";
        EXPECT_EQ(lines[i - 2], "| Parameter                    | Parameter Value     | Engg Unit       |");
        EXPECT_EQ(lines[i + 1], separator);
        EXPECT_TRUE(lines[i + 2].startsWith("|Override "));
    }
    EXPECT_EQ(tables, 2);
    // indexOf() finds the first match, which is in the loop without stages because that one is
    // written first. The next row is two lines on, past the separator.
    const int ai = int(lines.indexOf("|AILimit                       |No Limit             |                 |"));
    ASSERT_GE(ai, 0);
    EXPECT_TRUE(lines[ai + 2].startsWith("|Aux Min OnTime")) << lines[ai + 2].toStdString();
}

TEST_F(ConfigReport, NoLoopNoTitleAndAnUnreadPageIsLeftOut)
{
    // An empty list prints neither the title nor the end line, so the whole output is empty.
    EXPECT_EQ(Written([](CVN36CConfigReport& report) { report.WriteControlLoops(std::vector<ControlLoopReport>{}); }),
              "");
    // The sources hold only the address of the page, so the page object has to outlive the call to
    // Written().
    FlexLoops loops(context());
    ConfigReportSources sources;
    sources.controlLoops = &loops;
    EXPECT_EQ(Written([](CVN36CConfigReport& report) { report.WriteControlLoops(); }, sources), "")
        << "a controller without configured control loops";

    Setpoints points(context());
    // The first point gets a value so that the section has something to show. The control loop
    // page is still among the sources and still adds no title.
    points.m_points[0].value = "5";
    sources.setpoints = &points;
    const QByteArray shown = Written([](CVN36CConfigReport& report) { report.WriteReport(); }, sources);
    EXPECT_TRUE(shown.contains("VN36C Setpoints"));
    EXPECT_FALSE(shown.contains("VN36C Control Loops"));
    // A null pointer stands for a page that was not read; the report then skips its section.
    sources.setpoints = nullptr;
    EXPECT_FALSE(Written([](CVN36CConfigReport& report) { report.WriteReport(); }, sources).contains("Setpoints"))
        << "a page that could not read is not printed as its defaults";
}

TEST_F(ConfigReport, LogicBlockNamesSplitAfterTheirFirstColon)
{
    // The first argument picks the side of the box. An input name is set in the 36 columns left of
    // the box and ends without a newline, because the box follows on the same line; an output name
    // ends its line.
    const auto input = [this](const QString& name) {
        return QString::fromLatin1(Written([&](CVN36CConfigReport& report) { report.WriteLogicInputName(1, name); }));
    };
    const auto output = [this](const QString& name) {
        return QString::fromLatin1(Written([&](CVN36CConfigReport& report) { report.WriteLogicInputName(0, name); }));
    };
    // One blank line of the box, 20 columns inside and 22 with its bars. A split name needs such a
    // line because its two parts are printed on two lines.
    const QString box = "|" + QString(20, ' ') + "|\n";
    const QString exact = QString(36, 'A');
    EXPECT_EQ(input(exact), exact) << "36 characters: one line, flush with the box";
    EXPECT_EQ(input("Short"), QString(31, ' ') + "Short");
    // 5 + 32 = 37 characters is one too many for the 36 columns. The first part is then filled
    // with blanks on its right up to 36, while the second stands against the box, 4 + 32.
    const QString split = "RIO1:" + QString(32, 'B');
    EXPECT_EQ(input(split), "RIO1:" + QString(31, ' ') + box + QString(4, ' ') + QString(32, 'B'));
    const QString plain = QString(40, 'C');
    // The second part is not cut: 40 characters run past the 36 columns and push the rest of that
    // line to the right.
    EXPECT_EQ(input(plain), QString(36, ' ') + box + plain) << "no ':': an empty first part";
    EXPECT_EQ(output("Fan Command"), "Fan Command\n");
    // Here 19 characters are already split, while the 11 of "Fan Command" are not. The name stands
    // on the same line as the box, so the box's newline is chopped off.
    EXPECT_EQ(output("RIO2:Exhaust Damper"), "RIO2:\n" + QString(36, ' ') + box.chopped(1) + "Exhaust Damper\n");
    EXPECT_EQ(output(QString(19, 'D')), "\n" + QString(36, ' ') + box.chopped(1) + QString(19, 'D') + "\n");
}

TEST_F(ConfigReport, LogicBlocksAreCountedFromOneInEveryLoop)
{
    // The first block has a sign, two times and a dead band of 2 without a unit. The gate takes
    // ACDO1 as input and the third takes AND1, so the names given by counting are also used as
    // wires.
    LogicBlockDrawing acdo{logicblock::Acdo, {"Supply Temp", "Setpoint_1"}, ">", "5", "10", {}, 95, 2, {}, {}};
    LogicBlockDrawing gate{logicblock::And, {"ACDO1", "Door"}, {}, "0", "0", {}, 95, 0, {}, {}};
    LogicBlockDrawing either{logicblock::Or, {"AND1"}, {}, "1", "2", "Fan Enable", 95, 0, {}, {}};
    const LogicLoopDrawing loop{1, "Heating", {acdo, acdo, gate, either}};
    LogicLoopDrawing second = loop;
    second.number = 2;
    const QStringList lines = Lines(Written([&](CVN36CConfigReport& report) { report.WriteLogicLoops({loop, second}); }));
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains("VN36C Logic Loops"));
    EXPECT_TRUE(text.contains("End VN36C Logic Loops"));
    // The blank after the name matters: in the box title ACDO1 is followed by blanks, but as the
    // gate's input it stands right against the bar and is not counted. Two loops give two titles.
    // Counting on into the second loop would bring up ACDO3.
    EXPECT_EQ(text.count("ACDO1 "), 2) << text.toStdString();
    EXPECT_EQ(text.count("ACDO2 "), 2);
    EXPECT_EQ(text.count("AND1 "), 2);
    EXPECT_FALSE(text.contains("ACDO3"));
    const QString top = QString(36, ' ') + QString(22, '-');
    // The first match is the top of the first block, and the lines below it are counted from
    // there.
    const int first = int(lines.indexOf(top));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first + 1], QString(36, ' ') + "|       ACDO1        |");
    EXPECT_EQ(lines[first + 2], QString(36, ' ') + "|" + QString(20, ' ') + "|");
    EXPECT_EQ(lines[first + 3], QString(36, ' ') + "| >                  |");
    // Both sides have to add up for the box to stay straight: 25 blanks and the 11 characters of
    // the name make 36, and "DdBand " with a value filled to 13 makes the 20 inside.
    EXPECT_EQ(lines[first + 4], QString(25, ' ') + "Supply Temp|DdBand " +
                                    CVN36CConfigReport::FormatDeltaValue(95, 2).leftJustified(13) + "|");
    EXPECT_EQ(lines[first + 5], QString(26, ' ') + "Setpoint_1|5 s" + QString(17, ' ') + "|");
    EXPECT_EQ(lines[first + 6], QString(36, ' ') + "|10 s" + QString(16, ' ') + "|");
    // Unlike ACDO1 and AND1, the OR block is titled without a number.
    EXPECT_TRUE(lines.contains(QString(36, ' ') + "|       OR           |"));
    // The times of this block are printed without the " s" that the ACDO block has.
    EXPECT_TRUE(lines.contains(QString(32, ' ') + "AND1|1                   |"));
    // The output name follows the right edge of the box on the line of the second time.
    EXPECT_TRUE(lines.contains(QString(36, ' ') + "|2                   |Fan Enable"));
}

TEST_F(ConfigReport, ADeadBandInTheDeltaUnitOfItsMeasure)
{
    CEngineeringUnit units;
    // A dead band is a difference, so only the factor applies: 2 x 1.8 = 3.6. Converting it as a
    // temperature would add 32 and give 35.6.
    const QString fahrenheit = CVN36CConfigReport::FormatDeltaValue(64, 2);
    EXPECT_TRUE(fahrenheit.startsWith("3.6")) << fahrenheit.toStdString() << ": 2 delta C in delta F";
    EXPECT_TRUE(fahrenheit.endsWith(" " + ShownUnitName(units.GetDeltaUnit(64)))) << fahrenheit.toStdString();
    EXPECT_TRUE(CVN36CConfigReport::FormatDeltaValue(NoUnitCode(), 2).endsWith(" ")) << "no unit: the number and a space";
}

} // namespace

// The module's restore repair as a restore run without a window system calls it (the restore fuzzer,
// a headless batch): the wait cursor it shows is nothing there, and the repair is done.
TEST_F(ConfigReport, TheModulesRestoreRepairRunsInAProgramWithoutAWindowSystem)
{
    // The test means something only in a program without a window system, so it stops here if the
    // application is a graphical one.
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));
    // The fixture's context is ended first. Only then is the module loaded, its export looked up
    // by name and called with the controller alone.
    m_context.End();
    pluginkit::PluginCall call{QStringLiteral("VN36CController")};
    ASSERT_TRUE(call.Load());
    const auto blankOut = call.Resolve<BlankOutRioEntriesInUATifNotAssociatedFn>("BlankOutRioEntriesInUATifNotAssociated");
    // Calling a null function pointer would end the whole test program, so a missing export stops
    // the test here.
    ASSERT_NE(blankOut, nullptr);
    EXPECT_EQ(blankOut(VN36C()), 1);
}
