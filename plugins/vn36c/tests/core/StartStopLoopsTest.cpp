// The start/stop loops in the project: names, parameters and the eight configurations stored and read
// back, a remote module's output in the file's numbering, indexes no table holds, the points and
// references of the loops, the manual-command attribute entries and the report section.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "NameTables.h"
#include "StartStopLoops.h"
#include "TestSupport.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// The loops are worked here without their page: Read() makes loops from what the project holds,
// Save() stores them, and a test compares the two or looks at the stored images in between. Loops
// count from 0 in m_loops and from 1 in the stored names, so m_loops[1] is Start_Stop_Config2 and
// the parameters ending in _2.
class StartStopLoopsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The context keeps a pointer to a member of the fixture, so it stays good for the whole
        // test body.
        context().m_pPropertySheet = &m_owners;
    }
    std::unique_ptr<StartStopLoops> Read()
    {
        // The slot's module is looked up when the loops ask for it, not when they are made.
        // QStringList::value() gives an empty name for a slot past the end, which is how a slot
        // without a module looks.
        auto loops = std::make_unique<StartStopLoops>(context(), [this](int slot) { return m_modules.value(slot); });
        // A new image set for each read, so that a value left in the set of an earlier save cannot
        // pass for one that was stored.
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(loops->ReadFromDatabase(images), 1);
        return loops;
    }
    void Save(StartStopLoops& loops)
    {
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(loops.WriteToDatabase(images), 1);
        // Writing the loops changes the image set; the images reach the project with this call, so
        // a test that looks at them needs both steps.
        EXPECT_TRUE(images.Store());
    }
    // Turns an input's place among the digital inputs, from 0, into the index that loop records
    // and stored words hold. An index of 0 stands for no point.
    std::uint16_t DigitalInput(int offset) { return Table(table::DigitalPoints).GetPointIndex(category::DigitalInputs, offset); }
    QString Report(const StartStopLoops& loops)
    {
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
            loops.WriteReport(writer);
        }));
    }

    Owners m_owners;
    // Names of the remote modules by slot, from 0. Empty unless a test fills it, so by default
    // there are local outputs alone.
    QStringList m_modules;
};

TEST_F(StartStopLoopsData, StoredAndReadBack)
{
    auto loops = Read();
    EXPECT_EQ(loops->m_loops[0].name, "SSControlLoopName_1") << "one default name";
    // The values in order: name, override priority, minimum on and off times, bypass time, bypass
    // input, disable input, output.
    loops->m_loops[1] = {"Exhaust Fan", 1, 5, 10, 1080, DigitalInput(0), DigitalInput(1), 3};
    loops->m_loops[4] = {"Pump", 0, 254, 0, 30, 0, 0, kOwnStartStopOutput};
    Save(*loops);

    const pluginkit::CConfigImage second = pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Config2");
    EXPECT_EQ(second.Byte("DigitalOutSS"), 3);
    EXPECT_EQ(second.Word("BypassSS"), DigitalInput(0));
    EXPECT_EQ(second.Word("DisableSS"), DigitalInput(1));
    // A loop that drives its own output has no output number to store; the byte holds 255 for it,
    // and reading turns that back into kOwnStartStopOutput.
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Config5").Byte("DigitalOutSS"), 255);
    const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Parameters");
    EXPECT_EQ(parameters.Byte("Override_Priority_2"), 1);
    EXPECT_EQ(parameters.Byte("MinOnTime_2"), 5);
    EXPECT_EQ(parameters.Byte("MinOffTime_2"), 10);
    // The bypass time is a word, as 1080 does not fit in a byte; the on and off times are bytes.
    EXPECT_EQ(parameters.Word("BypassTime_2"), 1080);
    EXPECT_EQ(parameters.Byte("MinOnTime_5"), 254);
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Object_Name_Table").Text("SSControlLoopName_2"), "Exhaust Fan");
    nametables::ObjectNameTable objects(Db(), VN36C());
    EXPECT_EQ(objects.Name(nametables::Loop::StartStop, 2), "Exhaust Fan");

    auto again = Read();
    const StartStopLoopRecord& loop = again->m_loops[1];
    EXPECT_EQ(loop.name, "Exhaust Fan");
    EXPECT_EQ(loop.overridePriority, 1);
    EXPECT_EQ(loop.minOnTime, 5);
    EXPECT_EQ(loop.minOffTime, 10);
    EXPECT_EQ(loop.bypassTime, 1080);
    EXPECT_EQ(loop.bypassInput, DigitalInput(0));
    EXPECT_EQ(loop.disableInput, DigitalInput(1));
    EXPECT_EQ(loop.output, 3);
    EXPECT_EQ(again->m_loops[4].output, kOwnStartStopOutput);
    // The 19 characters come back whole although loop 1 was saved in between, so a save leaves an
    // untouched loop with its default name and not with a cut one.
    EXPECT_EQ(again->m_loops[0].name, "SSControlLoopName_1") << "a default name longer than the field";
    EXPECT_EQ(objects.Name(nametables::Loop::StartStop, 1), "SSControlLoopName_1");
}

TEST_F(StartStopLoopsData, IndexesNoTableHoldsReadZeroAndAreStoredAsZeroWithTheParameters)
{
    // These values are put straight into the stored image, past the loops' own checks, as no
    // record written by Save() would hold them.
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Start_Stop_Config1", [](pluginkit::CConfigImage& image) {
        image.SetWord("BypassSS", 9000);
        image.SetWord("DisableSS", 452);
        image.SetByte("DigitalOutSS", 100);
    });
    auto loops = Read();
    // Reading sets each bad index to 0 and notes it by loop and use, in the order bypass, disable,
    // output.
    EXPECT_EQ(context().TakeResetPoints(), QStringList({"The StartStop Loop1 Bypass has become unconfigured",
                                               "The StartStop Loop1 Disable Loop has become unconfigured",
                                               "The StartStop Loop1 Output has become unconfigured"}));
    EXPECT_EQ(loops->m_loops[0].bypassInput, 0);
    EXPECT_EQ(loops->m_loops[0].disableInput, 0);
    EXPECT_EQ(loops->m_loops[0].output, 0);

    // An index that went bad while the page was open: named, stored as 0, and the times still stored.
    loops->m_loops[2].bypassInput = 5000;
    loops->m_loops[2].minOnTime = 7;
    // Save() expects the write to succeed: a bad index costs its own reference, not the store.
    Save(*loops);
    // Taking the list empties it: the three lines of loop 1 do not come again, and its indexes,
    // now 0, add no new ones.
    EXPECT_EQ(context().TakeResetPoints(), QStringList({"The StartStop Loop3 Bypass has become unconfigured"}));
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Config3").Word("BypassSS"), 0);
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Parameters").Byte("MinOnTime_3"), 7);
}

TEST_F(StartStopLoopsData, AModuleOutputIsStoredInTheFilesNumberingAndReadBack)
{
    CController* module = Add("RIO1", ctype::RIO, 20);
    ASSERT_NE(module, nullptr);
    // The module's output 1 is driven by command 3, output 2 by command 1, the rest unused.
    EditStored(Record("RIO1"), pluginkit::ImageKind::NV, "nciIoSelect", [](pluginkit::CConfigImage& image) {
        // Each field belongs to one output of the module and holds the number of the command that
        // drives it; 255 marks an output as unused.
        for (int i = 1; i <= 8; ++i)
            image.SetByte(QStringLiteral("DigitalOut%1Select").arg(i), i == 1 ? 3 : (i == 2 ? 1 : 255));
    });
    m_modules = {"RIO1"};
    auto loops = Read();
    // Index 9 is the first output of the first module. With true the index goes to the file's
    // numbering, which counts commands: output 1 has command 3, so 9 becomes 8 + 3 = 11, and
    // output 2 has command 1, so 10 becomes 8 + 1 = 9. With false the way is reversed, and 11 is 9
    // again.
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(9, true), 11);
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(10, true), 9);
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(11, false), 9);
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(9, false), 10);
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(20, true), 20) << "a slot without a module keeps the index";
    EXPECT_EQ(loops->ConvertRemoteOutputIndex(3, true), 3) << "a local output is no module output";

    loops->m_loops[0].output = 10;
    Save(*loops);
    // The record's 10 is stored as 9. Both are valid output indexes, so a conversion left out on
    // one side would show as another output and not as an error.
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Config1").Byte("DigitalOutSS"), 9);
    EXPECT_EQ(Read()->m_loops[0].output, 10) << "the same output again";
}

TEST_F(StartStopLoopsData, PointsReferencesAndTheManualCommandEntries)
{
    DigitalOutputs outputs(context());
    // The points of the outputs and inputs are registered before the loops, whose references and
    // names below are looked up in those tables.
    outputs.RegisterPoints();
    DigitalInputs inputs(context());
    inputs.RegisterPoints();
    auto loops = Read();
    loops->m_loops[1] = {"Exhaust Fan", 0, 0, 0, 0, DigitalInput(0), DigitalInput(1), 3};
    loops->m_loops[3].name = "Own";
    loops->m_loops[3].output = kOwnStartStopOutput;
    loops->RegisterOutputPoints();
    loops->RegisterPointReferences();

    CIndexData digital = Table(table::DigitalPoints);
    // Loop 2 has its point configured although it drives output 3; loop 1 drives nothing and has
    // none.
    EXPECT_TRUE(digital.IsConfigured(category::StartStopOutputs, 1));
    EXPECT_FALSE(digital.IsConfigured(category::StartStopOutputs, 0));
    EXPECT_EQ(digital.CountReferences(DigitalInput(0)), 1);
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(3), 1);
    // This does not follow whether the point is configured: loop 2 gives 0 because it has an
    // output, while loop 1 gives the index of a point that is not configured.
    EXPECT_EQ(loops->GetOutputPointIndex(1), 0) << "a loop with an output";
    EXPECT_EQ(loops->GetOutputPointIndex(0), digital.GetPointIndex(category::StartStopOutputs, 0));

    nametables::UserAttributeTable table(Db(), VN36C());
    int next = 17;
    loops->WriteUserAttributeNames(next, table);
    // Numbering starts at 17 here and loop 2 is found at 25. The entry bears the name of the
    // output it drives, not the loop's "Exhaust Fan".
    const AttributeEntry entry = *table.Entry(25);
    EXPECT_EQ(entry.name, Table(table::DigitalOutputs).GetPointName(3));
    EXPECT_EQ(entry.nvIndex, 197);
    EXPECT_EQ(entry.unit, 251);
    EXPECT_EQ(entry.objectId, 12) << "the catalogue's place of StStpManDat_In2";
    EXPECT_EQ(entry.attributeId, 7);
}

TEST_F(StartStopLoopsData, ReportSection)
{
    auto loops = Read();
    EXPECT_EQ(Report(*loops), "") << "no loop configured: no section";
    loops->m_loops[3] = {"Own Loop", 1, 2, 3, 45, 0, 0, kOwnStartStopOutput};
    // Registered before the report is written, as the section prints the name of the loop's own
    // output from the digital points.
    loops->RegisterOutputPoints();
    const QString report = Report(*loops);
    EXPECT_TRUE(report.contains("VN36C Start Stop Loops")) << report.toStdString();
    EXPECT_TRUE(report.contains("End VN36C Start Stop Loops"));
    EXPECT_TRUE(report.contains("START_STOP_LOOP_4"));
    EXPECT_FALSE(report.contains("START_STOP_LOOP_1"));
    EXPECT_TRUE(report.contains("Last One Wins"));
    EXPECT_TRUE(report.contains("45 Min"));
    // The line is printed even though the loop has no disable input.
    EXPECT_TRUE(report.contains("Loop Disable Input"));
    EXPECT_TRUE(report.contains(Table(table::DigitalPoints).GetPointNameAt(category::StartStopOutputs, 3)))
        << "its own output's name";
}

} // namespace
