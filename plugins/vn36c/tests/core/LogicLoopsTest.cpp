// The logic loops in the project: names and the 32 configurations stored and read back, the index
// checks on reading and writing, a bad operator ending the read, a remote I/O module's outputs in the
// device's numbering (and an output that cannot be placed), the loops' points, references and
// manual-value entries, and the output units of record 205.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CRoleNameTable.h"
#include "ConfigReport.h"
#include "TestSupport.h"
#include "DigitalOutputs.h"
#include "ExtensionLists.h"
#include "LogicLoops.h"
#include "NameTables.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Drives the logic loops through a project database and checks both what is stored and what a
// fresh object reads back. Tests fill an object from Make, hand it to Save, look at the stored
// bytes through Config, then call Read, which builds a new object so that nothing left in memory
// can hide a lost value. EditConfig plants bad stored values. The callbacks given to the loops
// consult m_modules and m_moduleAnalogOutputs at call time, so a test can change the modules
// between steps. Loops and blocks count from 0 in memory, but from 1 in stored field names and
// messages.
class LogicLoopsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
    }
    std::unique_ptr<LogicLoops> Make()
    {
        // Both lambdas capture the fixture and not copies of its lists, so assigning m_modules
        // after Make still counts. QStringList::value gives an empty string past the end, which is
        // how a slot without a module looks: with {"RIO1"}, slot 0 answers RIO1 and slot 1 an
        // empty name.
        LogicLoops::Sheet sheet{[this](int slot) { return m_modules.value(slot); },
                                [this](int output) { return m_moduleAnalogOutputs.contains(output); }};
        return std::make_unique<LogicLoops>(context(), sheet);
    }
    std::unique_ptr<LogicLoops> Read(int expected = 1)
    {
        auto loops = Make();
        pluginkit::CProjectImages images(VN36C());
        // EXPECT and not ASSERT, as a fatal assertion needs a function that returns void. The
        // loops are returned even when the read reports 0, and the operator test relies on that to
        // see how far the read got.
        EXPECT_EQ(loops->ReadFromDatabase(images), expected);
        return loops;
    }
    int Save(LogicLoops& loops)
    {
        pluginkit::CProjectImages images(VN36C());
        const int written = loops.WriteToDatabase(images);
        // The images are stored only after a write that reported success, so a refused write
        // leaves the stored configurations as they were.
        if (written) {
            EXPECT_TRUE(images.Store());
        }
        return written;
    }
    pluginkit::CConfigImage Config(int loop)
    {
        return pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Logic_Configuration%1").arg(loop));
    }
    void EditConfig(int loop, const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        // Changes the stored configuration directly, past the checks of WriteToDatabase, which
        // would not let a bad index or operator through.
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Logic_Configuration%1").arg(loop), edit);
    }
    // A remote I/O module in slot 0 whose output i is driven by the command selects[i - 1].
    void AddModule(const std::vector<int>& selects)
    {
        ASSERT_NE(Add("RIO1", ctype::RIO, 20), nullptr);
        EditStored(Record("RIO1"), pluginkit::ImageKind::NV, "nciIoSelect", [&](pluginkit::CConfigImage& image) {
            // selects must hold eight entries, because outputs 1 to 8 read selects[i - 1]; a
            // shorter list would be read past its end.
            for (int i = 1; i <= 8; ++i)
                image.SetByte(QStringLiteral("DigitalOut%1Select").arg(i), std::uint8_t(selects[std::size_t(i - 1)]));
        });
        m_modules = {"RIO1"};
    }
    std::uint16_t Point(short tableId, short category, int offset) { return Table(tableId).GetPointIndex(category, offset); }

    Owners m_owners;
    QStringList m_modules;
    // Entries for which the second callback answers true. A stored DCAO output is looked up here
    // as its device value less 15, so 5 stands for device value 20 and 7 for 22.
    QList<int> m_moduleAnalogOutputs;
};

TEST_F(LogicLoopsData, StoredAndReadBack)
{
    auto loops = Make();
    LogicLoop& loop = loops->m_loops[3];
    loop.name = "Boiler Enable";
    // In order: the two inputs, the operator, the dead band, the on delay and the off delay. 65530
    // lies above the signed 16-bit limit of 32767, so it checks that a delay keeps the full
    // unsigned range.
    loop.acdo[1] = {{5, 149}, acdoop::Less, 1.5f, 30, 65530};
    loop.gates[2] = {{259, 0, 17}, {1, 0, 1}, 7, 8};
    loop.orBlock.inputs = {262, 0, 0, 0, 0, 1};
    loop.orBlock.negated = {0, 0, 0, 0, 0, 1};
    loop.orBlock.output = 255;
    loop.orBlock.onDelay = 2;
    loop.orBlock.offDelay = 3;
    loop.dcao = {219, {1, 2}, 255, 4, 5};
    // Loop 5 gets outputs but no inputs; an output is stored even when its block has nothing to
    // work on.
    loops->m_loops[4].orBlock.output = 6;
    loops->m_loops[4].dcao.output = 3;
    ASSERT_EQ(Save(*loops), 1);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    const pluginkit::CConfigImage fourth = Config(4);
    EXPECT_EQ(fourth.Word("ACDO2_AI2"), 149);
    EXPECT_EQ(fourth.Byte("ACDO2_Operator"), acdoop::Less);
    EXPECT_FLOAT_EQ(fourth.Float("ACDO2_Deadband"), 1.5f);
    EXPECT_EQ(fourth.Word("ACDO2_Off_Delay_Time"), 65530);
    EXPECT_EQ(fourth.Word("AND3_DI3"), 17);
    EXPECT_EQ(fourth.Byte("AND3_DI3_Neg"), 1);
    EXPECT_EQ(fourth.Byte("OR_DI6_Neg"), 1);
    EXPECT_EQ(fourth.Byte("OR_DO"), 255);
    EXPECT_EQ(fourth.Byte("DCAO_AO"), 255);
    EXPECT_EQ(fourth.Word("DCAO_DI"), 219);
    EXPECT_EQ(fourth.Word("DCAO_Off_Delay_Time"), 5);
    EXPECT_EQ(Config(5).Byte("OR_DO"), 6);
    EXPECT_EQ(Config(1).Byte("OR_DO"), 0);
    nametables::ObjectNameTable objects(Db(), VN36C());
    // The name goes to the object name table and not to the loop's configuration image, under the
    // loop's number counted from 1.
    EXPECT_EQ(objects.Name(nametables::Loop::Logic, 4), "Boiler Enable");

    auto again = Read();
    const LogicLoop& back = again->m_loops[3];
    EXPECT_EQ(back.name, "Boiler Enable");
    EXPECT_EQ(back.acdo[1].inputs, loop.acdo[1].inputs);
    EXPECT_EQ(back.acdo[1].op, acdoop::Less);
    EXPECT_FLOAT_EQ(back.acdo[1].deadBand, 1.5f);
    EXPECT_EQ(back.acdo[1].onDelay, 30);
    EXPECT_EQ(back.acdo[1].offDelay, 65530);
    EXPECT_EQ(back.gates[2].inputs, loop.gates[2].inputs);
    EXPECT_EQ(back.gates[2].negated, loop.gates[2].negated);
    EXPECT_EQ(back.orBlock.inputs, loop.orBlock.inputs);
    EXPECT_EQ(back.orBlock.negated, loop.orBlock.negated);
    EXPECT_EQ(back.orBlock.output, 255);
    EXPECT_EQ(back.orBlock.offDelay, 3);
    EXPECT_EQ(back.dcao.digitalInput, 219);
    EXPECT_EQ(back.dcao.analogInputs, loop.dcao.analogInputs);
    EXPECT_EQ(back.dcao.output, 255);
    EXPECT_EQ(again->m_loops[4].orBlock.output, 6);
    EXPECT_EQ(again->m_loops[4].dcao.output, 3);
    EXPECT_EQ(again->m_loops[0].orBlock.output, 0);
    EXPECT_EQ(again->m_loops[0].dcao.output, 0);
}

TEST_F(LogicLoopsData, AnEmptyNameReadsAsTheDefault)
{
    // Names are numbered from 1, so this one belongs to m_loops[7]. m_loops[6] has none and gets a
    // default built from its own number, 6 + 1 = 7.
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Object_Name_Table",
               [](pluginkit::CConfigImage& image) { image.SetText("LogicLoopName_8", "Lights"); });
    auto loops = Read();
    EXPECT_EQ(loops->m_loops[6].name, "Logic_Loop_7");
    EXPECT_EQ(loops->m_loops[7].name, "Lights");
}

TEST_F(LogicLoopsData, AnIndexNoTableHoldsIsNamedAndReadsZero)
{
    const struct {
        int loop;
        const char* field;
        int value;
        const char* message;
    } cases[] = {
        {3, "ACDO2_AI1", 205, "Logic Loop3  ACDO2 Analog Input1 has an invalid index.This point is now set to Unconfigured"},
        {1, "AND3_DI2", 452, "Logic Loop1  AND3 Digital Input2 has an invalid index.This point is now set to Unconfigured"},
        {2, "OR_DI6", 1000, "Logic Loop2  OR Digital Input6 has an invalid index.This point is now set to Unconfigured"},
        {32, "DCAO_DI", 452, "Logic Loop32  DCAO Digital Input has an invalid index.This point is now set to Unconfigured"},
        {6, "DCAO_AI2", 300, "Logic Loop6  DCAO Analog Input2 has an invalid index.This point is now set to Unconfigured"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EditConfig(c.loop, [&](pluginkit::CConfigImage& image) { image.SetWord(c.field, std::uint16_t(c.value)); });
        // Messages gathered earlier are dropped, so the comparison below sees just those of this
        // read.
        context().TakeResetPoints();
        auto loops = Read();
        EXPECT_EQ(context().TakeResetPoints(), QStringList{c.message});
        pluginkit::CProjectImages images(VN36C());
        ASSERT_EQ(loops->WriteToDatabase(images), 1);
        // The images are looked at without being stored, so the database still holds the bad value
        // here. The 0 comes from the object in memory, where the read already replaced the index.
        EXPECT_EQ(images.Image(QStringLiteral("Logic_Configuration%1").arg(c.loop)).Word(c.field), 0)
            << "the reset value is what is stored";
        // Without this the next round's read would meet this round's bad index as well and report
        // two messages instead of one.
        EditConfig(c.loop, [&](pluginkit::CConfigImage& image) { image.SetWord(c.field, 0); });
    }

    // Outputs in the device's numbering: no table holds digital output 70 or analog output 67.
    EditConfig(9, [](pluginkit::CConfigImage& image) {
        image.SetByte("OR_DO", 70);
        image.SetByte("DCAO_AO", 67);
    });
    context().TakeResetPoints();
    auto loops = Read();
    EXPECT_EQ(context().TakeResetPoints(),
              QStringList({"Logic Loop9  OR Digital Output has an invalid index.This point is now set to Unconfigured",
                           "Logic Loop9  DCAO Analog Output has an invalid index.This point is now set to Unconfigured"}));
    EXPECT_EQ(loops->m_loops[8].orBlock.output, 0);
    EXPECT_EQ(loops->m_loops[8].dcao.output, 0);

    // An index that went bad while the page was open is named on writing and stored as 0.
    context().TakeResetPoints();
    // Index 10 is loop 11, ACDO block 1, second input, hence ACDO1_AI2. A bad index does not fail
    // the write, unlike a bad operator.
    loops->m_loops[10].acdo[0].inputs[1] = 9999;
    ASSERT_EQ(Save(*loops), 1);
    EXPECT_EQ(context().TakeResetPoints(), QStringList{"Logic Loop11  ACDO1 Analog Input2 has an invalid index.This point is "
                                              "now set to Unconfigured"});
    EXPECT_EQ(Config(11).Word("ACDO1_AI2"), 0);
}

TEST_F(LogicLoopsData, AnOperatorOutsideTheThreeEndsTheReadAndTheWrite)
{
    // Loops 4 and 6 are marked on either side of the bad operator in loop 5, so the object shows
    // where the read stopped: the 6 arrives in loop 4, while the 5 does not reach loop 6.
    EditConfig(5, [](pluginkit::CConfigImage& image) { image.SetByte("ACDO1_Operator", 3); });
    EditConfig(6, [](pluginkit::CConfigImage& image) { image.SetWord("ACDO1_AI1", 5); });
    EditConfig(4, [](pluginkit::CConfigImage& image) { image.SetWord("ACDO1_AI1", 6); });
    auto loops = Read(0);
    EXPECT_TRUE(messages().texts().isEmpty()) << "the sheet says so";
    EXPECT_EQ(loops->m_loops[3].acdo[0].inputs[0], 6) << "the loops before it were read";
    EXPECT_EQ(loops->m_loops[5].acdo[0].inputs[0], 0) << "the loops after it were not";

    // Loop 5 gets a valid operator again, so that the write can fail on the third ACDO block of
    // loop 2 alone.
    loops->m_loops[4].acdo[0].op = acdoop::Equal;
    loops->m_loops[1].acdo[2].op = 0xFF;
    // Save returns 0 and skips the storing. The write puts up its own message, whereas the failed
    // read above stayed silent and left the telling to the sheet.
    EXPECT_EQ(Save(*loops), 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"Error: Failed to write logic loop parameters to the project database."});
}

TEST_F(LogicLoopsData, ModuleOutputsInTheDevicesNumbering)
{
    // Output 4 of the module is driven by command 11 (its low bits: 3), output 6 by 16 (8); the others
    // are unused or the module's own inputs.
    AddModule({255, 255, 28, 11, 255, 16, 255, 255});
    m_moduleAnalogOutputs = {5};
    auto loops = Read();
    // Loops number a slot 0 output by its place: 8 + output for digital, 14 + output for analog.
    // The device numbers it by the command that drives it. Output 4 is digital index 12, and
    // command 11 has low bits 3, so the device value is 8 + 3 = 11; as analog, 14 + 4 = 18 becomes
    // 14 + 3 = 17. Low bits of 0 count as 8, so output 6 under command 16 goes from 14 to 16. The
    // remaining cases lie outside these ranges or mean no module, and pass unchanged.
    const struct {
        std::uint16_t index;
        bool toDevice, digital;
        int expected;
    } cases[] = {
        {12, true, true, 11},  {11, false, true, 12},  {14, true, true, 16}, {16, false, true, 14},
        {18, true, false, 17}, {17, false, false, 18}, {3, true, true, 3},   {255, true, true, 255},
        {0, true, false, 0},   {40, false, false, 40}, {8, true, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(loops->MapRemoteIoOutput(c.index, c.toDevice, c.digital), std::optional<std::uint8_t>(c.expected));
    }

    loops->m_loops[0].orBlock.output = 12;
    loops->m_loops[0].dcao.output = 20;    // the module's analog output 6
    loops->m_loops[1].dcao.output = 48;    // remote analog output 6
    // Output 6 of the module is driven by command 16, giving 14 + 8 = 22 for loop 1. Loop 2's
    // remote analog output does not go through the selects: 48 - 28 = 20.
    ASSERT_EQ(Save(*loops), 1);
    EXPECT_EQ(Config(1).Byte("OR_DO"), 11);
    EXPECT_EQ(Config(1).Byte("DCAO_AO"), 22);
    EXPECT_EQ(Config(2).Byte("DCAO_AO"), 20);

    // Device value 20 is remote analog output 6 unless entry 5 is a module's command output.
    m_moduleAnalogOutputs = {};
    // The stored bytes are the same for both reads below; the list alone decides what they mean.
    // With no entries, 20 and 22 become 48 and 50 by adding 28.
    auto remote = Read();
    EXPECT_EQ(remote->m_loops[1].dcao.output, 48);
    EXPECT_EQ(remote->m_loops[0].orBlock.output, 12);
    EXPECT_EQ(remote->m_loops[0].dcao.output, 50) << "device 22 read as a remote analog output";
    m_moduleAnalogOutputs = {7};
    auto modules = Read();
    // 22 - 15 = 7 is now in the list, so the value goes back through the selects: 22 - 14 = 8
    // matches the low bits of command 16 on output 6, which gives 14 + 6 = 20.
    EXPECT_EQ(modules->m_loops[0].dcao.output, 20) << "device 22 through the module";
    EXPECT_EQ(modules->m_loops[1].dcao.output, 48);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(LogicLoopsData, AModuleOutputThatCannotBePlacedStaysUnconfigured)
{
    // No select names command 2; slot 1 holds no module.
    AddModule({1, 255, 3, 4, 5, 6, 7, 8});
    auto loops = Read();
    // Device value 10 is 8 + 2, command 2 of slot 0. The empty optional must be told apart from 0,
    // which is a proper result for an output that is not configured.
    EXPECT_EQ(loops->MapRemoteIoOutput(10, false, true), std::nullopt) << "no select matches";
    EXPECT_EQ(loops->MapRemoteIoOutput(17, true, true), std::nullopt) << "no module in the slot";

    loops->m_loops[2].orBlock.inputs[0] = 259;
    loops->m_loops[2].orBlock.output = 20;
    loops->m_loops[2].dcao.output = 26; // the second slot's analog output 4
    QString moduleOutput = "Module output";
    // Offset 11 is digital output 20, the fourth output of slot 1, so the point itself exists.
    // What fails on saving is the mapping to the device and not the index check.
    Table(table::DigitalOutputs).SetPoint(category::RemoteIoDigitalOutputs, 11, &moduleOutput, 1, nullptr, nullptr);
    // Points come first, then references, and both before the save: the reset must have a
    // reference to output 20 to take away, or the count of 0 below would prove nothing.
    loops->RegisterOutputPoints();
    loops->RegisterPointReferences();
    context().TakeResetPoints();
    // An output that cannot be placed does not fail the write. It is stored as 0, set to 0 in
    // memory and named in a message.
    ASSERT_EQ(Save(*loops), 1);
    EXPECT_EQ(context().TakeResetPoints(),
              QStringList({"Logic Loop3  OR Digital Output has an invalid index.This point is now set to Unconfigured",
                           "Logic Loop3  DCAO Analog Output has an invalid index.This point is now set to Unconfigured"}));
    EXPECT_EQ(Config(3).Byte("OR_DO"), 0) << "never stored as another output";
    EXPECT_EQ(Config(3).Byte("DCAO_AO"), 0);
    EXPECT_EQ(loops->m_loops[2].orBlock.output, 0);
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(20), 0) << "its reference went with it";

    // A device value the module's selection cannot place, and outputs of a module that has gone.
    EditConfig(7, [](pluginkit::CConfigImage& image) { image.SetByte("OR_DO", 10); });
    auto unplaced = Read();
    EXPECT_EQ(unplaced->m_loops[6].orBlock.output, 0);
    EXPECT_EQ(context().TakeResetPoints(), QStringList{"Logic Loop7  OR Digital Output has an invalid index.This point is now "
                                              "set to Unconfigured"});
    // Value 9 is command 1, which output 1 does select, so the missing module is the one reason
    // for this loop to lose its output.
    EditConfig(8, [](pluginkit::CConfigImage& image) { image.SetByte("OR_DO", 9); });
    m_modules = {"Gone"};
    auto gone = Read();
    EXPECT_EQ(gone->m_loops[7].orBlock.output, 0);
    // Loop 7 is named again beside loop 8, because a read does not correct the database and its
    // stored 10 is still there.
    EXPECT_EQ(context().TakeResetPoints().size(), 2);
}

TEST_F(LogicLoopsData, PointsAndReferences)
{
    auto loops = Make();
    LogicLoop& loop = loops->m_loops[4];
    // An ACDO block needs both inputs to be in use, so ACDO 2 will have a configured output and
    // ACDO 3, with {3, 0}, will not. For the AND and OR blocks one input is enough.
    loop.acdo[1].inputs = {1, 2};
    loop.acdo[2].inputs = {3, 0};
    loop.gates[2].inputs = {0, 259, 0};
    loop.orBlock.inputs[5] = 260;
    loop.orBlock.output = 3;
    loop.dcao = {261, {4, 5}, 2, 0, 0};
    loop.outputUnit = 62;
    loops->RegisterOutputPoints();
    // The status comes from the last loop, so it says nothing against loop 5, whose references are
    // checked by their counts further down.
    EXPECT_EQ(loops->RegisterPointReferences(), status::FieldIsZero) << "loop 32's analog output: none";

    CIndexData digital = Table(table::DigitalPoints);
    const struct {
        int offset;
        bool configured;
    } blocks[] = {{24, false}, {25, true}, {26, false}, {27, false}, {28, false}, {29, true}};
    // Loop 5 starts at offset 4 * 6 = 24 with three ACDO outputs, then three AND outputs: 25 is
    // ACDO 2 and 29 is AND 3.
    for (const auto& b : blocks)
        EXPECT_EQ(digital.IsConfigured(category::LogicBlockOutputs, b.offset) != 0, b.configured) << b.offset;
    EXPECT_TRUE(digital.IsConfigured(category::LogicDigitalOutputs, 4));
    EXPECT_FALSE(digital.IsConfigured(category::LogicDigitalOutputs, 0));
    CIndexData analog = Table(table::AnalogPoints);
    EXPECT_TRUE(analog.IsConfigured(category::LogicAnalogOutputs, 4));
    EXPECT_EQ(analog.GetNativeEngUnitIndex(analog.GetPointIndex(category::LogicAnalogOutputs, 4)), 62);
    EXPECT_EQ(analog.GetPointNameAt(category::LogicAnalogOutputs, 4), "Logic_Loop_5_AO");
    EXPECT_EQ(digital.GetPointNameAt(category::LogicBlockOutputs, 25), "ACDO2 Output");
    // Renamed after the registration and without a second one. The point's name follows, so the
    // loop's text must stay alive for as long as the name is read.
    loop.name = "Heat";
    EXPECT_EQ(digital.GetPointNameAt(category::LogicDigitalOutputs, 4), "Heat_DO") << "the loop's own text";

    EXPECT_EQ(analog.CountReferences(1), 1);
    EXPECT_EQ(digital.CountReferences(259), 1);
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(3), 1);
    EXPECT_EQ(Table(table::AnalogOutputs).CountReferences(2), 1);

    // A block answers its output point only once nothing of it is left.
    const struct {
        short type, loop, block;
        std::uint16_t expected;
    } outputs[] = {
        {blocktype::Acdo, 4, 1, 0},
        {blocktype::Acdo, 4, 2, Point(table::DigitalPoints, category::LogicBlockOutputs, 26)},
        {blocktype::And, 4, 2, 0},
        {blocktype::And, 4, 0, Point(table::DigitalPoints, category::LogicBlockOutputs, 27)},
        {blocktype::Or, 4, 0, 0},
        {blocktype::Or, 0, 0, Point(table::DigitalPoints, category::LogicDigitalOutputs, 0)},
        {blocktype::Dcao, 4, 0, 0},
        {blocktype::Dcao, 31, 0, Point(table::AnalogPoints, category::LogicAnalogOutputs, 31)},
        {7, 4, 0, 0},
    };
    // A block in use answers 0, and so does a type that does not exist, such as 7. ACDO 3 holds
    // just one of its two inputs and still counts as unused, so it answers the point at 24 + 2 =
    // 26.
    for (const auto& o : outputs)
        EXPECT_EQ(loops->GetOutputPointIndex(o.type, o.loop, o.block), o.expected) << o.type << " " << o.block;
    // This was the single input of AND 3. Without it the block answers its point at 24 + 3 + 2 =
    // 29, with no new registration needed.
    loop.gates[2].inputs[1] = 0;
    EXPECT_EQ(loops->GetOutputPointIndex(blocktype::And, 4, 2),
              Point(table::DigitalPoints, category::LogicBlockOutputs, 29));
}

// Six block outputs a loop, its ACDO blocks' then its AND blocks', in the order of the outputs' names.
TEST_F(LogicLoopsData, EachBlockOutputsPlaceAmongTheLogicBlockOutputs)
{
    Make()->RegisterOutputPoints();
    const CIndexData digital = Table(table::DigitalPoints);
    const struct {
        int loop;
        short type;
        int block;
        int expected;
        const char* name;
    } cases[] = {
        {0, blocktype::Acdo, 0, 0, "ACDO1 Output"},   {0, blocktype::Acdo, 2, 2, "ACDO3 Output"},
        {0, blocktype::And, 0, 3, "AND1 Output"},     {0, blocktype::And, 2, 5, "AND3 Output"},
        {1, blocktype::Acdo, 0, 6, "ACDO1 Output"},   {4, blocktype::And, 1, 28, "AND2 Output"},
        {31, blocktype::Acdo, 1, 187, "ACDO2 Output"}, {31, blocktype::And, 2, 191, "AND3 Output"},
    };
    for (const auto& c : cases) {
        // The offset is loop * 6, plus 3 for an AND block, plus the block. Loop index 31, AND,
        // block 2 gives 186 + 3 + 2 = 191, the last of the 32 * 6 = 192 places.
        const int offset = LogicBlockOutputOffset(c.loop, c.type, c.block);
        EXPECT_EQ(offset, c.expected) << c.loop << " " << c.type << " " << c.block;
        EXPECT_EQ(digital.GetPointNameAt(category::LogicBlockOutputs, offset), c.name) << offset;
    }
    EXPECT_NE(Point(table::DigitalPoints, category::LogicBlockOutputs, 191), 0) << "the last loop's last output";
}

TEST_F(LogicLoopsData, ManualValueEntries)
{
    DigitalOutputs outputs(context());
    // The entry's name is taken from the point of the digital output, so the outputs are
    // registered before the attribute names are written.
    outputs.RegisterPoints();
    auto loops = Make();
    loops->m_loops[9].orBlock.inputs[0] = 259;
    loops->m_loops[9].orBlock.output = 3;
    loops->m_loops[10].orBlock.inputs[0] = 259;
    loops->m_loops[10].orBlock.output = 255;
    loops->m_loops[11].orBlock.output = 4; // no input: the OR block is not in use
    loops->RegisterOutputPoints();

    nametables::UserAttributeTable table(Db(), VN36C());
    int next = 17;
    // An entry's place goes by the output and not by the loop: output 3 lands in entry 25 and
    // output 4 would take entry 26. The object id is what still tells the loop.
    EXPECT_EQ(loops->WriteUserAttributeNames(next, table), 1);
    const std::optional<AttributeEntry> entry = table.Entry(25);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, Table(table::DigitalOutputs).GetPointName(3));
    EXPECT_EQ(entry->nvIndex, 213);
    EXPECT_EQ(entry->unit, 251);
    EXPECT_EQ(entry->objectId, 28) << "the catalogue's place of loop 10's manual value";
    EXPECT_EQ(entry->attributeId, 2);
    EXPECT_EQ(table.Entry(26)->nvIndex, 0) << "output 4 of a loop without OR inputs";
}

TEST_F(LogicLoopsData, OutputUnits)
{
    {
        auto loops = Read();
        ASSERT_EQ(loops->m_outputUnits.size(), 32u);
        for (const LoopOutputUnits& units : loops->m_outputUnits) {
            EXPECT_EQ(units.british, NotAssigned());
            EXPECT_EQ(units.metric, NotAssigned());
        }
    }
    const std::optional<pluginkit::DefaultUnits> temperature = pluginkit::ProjectDefaultUnits("Temperature");
    ASSERT_TRUE(temperature);
    // Two lines only; the first with the measure's defaults.
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::LogicLoopUnits,
                                   {"Logic_Loop_1~Temperature~-1~-1~62", "Two~bad"}),
              1);
    m_context.End();
    Begin(1);
    auto metric = Read();
    // -1 in the record means the measure's default unit, resolved by the project's unit system:
    // metric here, British further down from the same line.
    EXPECT_EQ(metric->m_loops[0].outputUnit, temperature->metric);
    EXPECT_EQ(metric->m_outputUnits[0].british, ShownUnitName(temperature->british));
    EXPECT_EQ(metric->m_outputUnits[0].native, ShownUnitName(62));
    EXPECT_EQ(metric->m_loops[1].outputUnit, 95) << "a line that does not split";
    EXPECT_EQ(metric->m_loops[2].outputUnit, 95) << "no line";

    // A unit the catalogue lacks is stored as none; a British unit in a British project.
    metric->m_loops[5].outputUnit = 250;
    ASSERT_EQ(Save(*metric), 1);
    EXPECT_EQ(metric->m_loops[5].outputUnit, 95);
    const std::optional<QStringList> items =
        extlists::StoredItems(Db(), VN36C(), models::vn36c::record::LogicLoopUnits);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 32);
    // The default is written back as -1 and not as the metric unit it was resolved to. That is
    // what lets the British project below read its own default from this line.
    EXPECT_EQ(items->at(0), "Logic_Loop_1~Temperature~-1~-1~62");
    m_context.End();
    Begin(0);
    auto british = Read();
    EXPECT_EQ(british->m_loops[0].outputUnit, temperature->british);
    british->m_loops[0].outputUnit = 63;
    british->m_loops[3].outputUnit = std::uint8_t(temperature->british);
    ASSERT_EQ(Save(*british), 1);
    auto again = Read();
    EXPECT_EQ(again->m_loops[0].outputUnit, 63);
    EXPECT_EQ(again->m_loops[3].outputUnit, temperature->british);
    EXPECT_EQ(again->m_outputUnits[3].metric, ShownUnitName(temperature->metric));
}

TEST_F(LogicLoopsData, TheBlocksInUseAsTheSummaryAndTheReportDrawThem)
{
    auto loops = Make();
    LogicLoop& loop = loops->m_loops[1];
    loop.name = "Chiller";
    loop.acdo[2] = {{1, 2}, acdoop::Equal, 1.5f, 3, 4};
    loop.acdo[0].inputs = {1, 0}; // not in use
    loop.gates[1].inputs = {0, 259, 260};
    // The first input is empty, so its negation is not drawn. Point 259 appears plain and point
    // 260 with the "! " prefix.
    loop.gates[1].negated = {1, 0, 1};
    loop.orBlock.inputs[4] = 264;
    loop.orBlock.output = kOwnOutputIndex;
    loop.dcao = {261, {1, 2}, 3, 0, 9};
    loops->RegisterOutputPoints();

    QString name;
    EXPECT_TRUE(loops->BuildLogicBlocks(0, name).empty());
    const std::vector<LogicBlockDrawing> blocks = loops->BuildLogicBlocks(1, name);
    EXPECT_EQ(name, "Chiller");
    // ACDO 3, AND 2, OR and DCAO, in that order. The check is fatal because the list is indexed
    // from here on.
    ASSERT_EQ(blocks.size(), 4u);
    const CIndexData analog = Table(table::AnalogPoints);
    const CIndexData digital = Table(table::DigitalPoints);
    const LogicBlockDrawing& acdo = blocks[0];
    EXPECT_EQ(acdo.name, "ACDO 3");
    EXPECT_EQ(acdo.inputs, QStringList({analog.GetPointName(1), analog.GetPointName(2)}));
    EXPECT_EQ(acdo.outputName, "ACDO3 Output");
    EXPECT_EQ(acdo.operatorText, "=");
    EXPECT_EQ(acdo.deadBandText, "DeadBand = 1.5");
    EXPECT_EQ(acdo.delayOnText, "DelayOn  = 3");
    EXPECT_EQ(acdo.delayOffText, "DelayOff = 4");
    const LogicBlockDrawing& gate = blocks[1];
    EXPECT_EQ(gate.name, "AND 2");
    EXPECT_EQ(gate.inputs, QStringList({digital.GetPointName(259), "! " + digital.GetPointName(260)}));
    EXPECT_EQ(gate.outputName, "AND2 Output");
    EXPECT_EQ(blocks[2].name, "OR");
    EXPECT_EQ(blocks[2].outputName, "Chiller_DO") << "its own point";
    EXPECT_EQ(blocks[3].inputs.size(), 3);
    EXPECT_EQ(blocks[3].outputName, Table(table::AnalogOutputs).GetPointName(3));
    EXPECT_EQ(blocks[3].delayOffText, "DelayOff = 9");

    ConfigReportSources sources;
    sources.logicLoops = loops.get();
    const QString report = QString::fromLocal8Bit(testsupport::written(
        [&](std::FILE* file) { CVN36CConfigReport(file, VN36C(), sources).WriteReport(); }));
    EXPECT_TRUE(report.contains("VN36C Logic Loops")) << report.toStdString();
    EXPECT_TRUE(report.contains("Logic Loop #2 :\n\nName : Chiller\n"));
    EXPECT_FALSE(report.contains("Logic Loop #1 :"));
    // The drawing keeps the places ACDO 3 and AND 2, while the report numbers the blocks it shows
    // from 1.
    EXPECT_TRUE(report.contains("ACDO1") && report.contains("AND1")) << "numbered within the loop";
    EXPECT_TRUE(report.contains("End VN36C Logic Loops"));
}

} // namespace
