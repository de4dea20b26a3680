// The VN36A's outputs that drive remote points after a restore: outputs without a binding and
// outputs that share one remote point are unconfigured, and command outputs that no output names
// lose the tool's bindings.
#include "RepairFixture.h"

#include "ControllerFileVariable.h"

using repairtest::Image;

namespace {

// Both steps under test write to this log. SetUp removes the file first, so a test can compare its
// whole content.
const QString kLog = QStringLiteral("loops.log");

// A point reference: kind 22 drives the point through nvoRemoteCmd_n, 23 through nvoDigCmdFree_n.
constexpr int Remote(int n)
{
    // The kind sits in the low byte and the point number in the bits above it: Remote(5) is 22 + 5
    // * 256 = 1302, or 0x0516.
    return 22 | (n << 8);
}
constexpr int Digital(int n)
{
    // Same layout with kind 23: Digital(4) is 23 + 4 * 256 = 1047, or 0x0417.
    return 23 | (n << 8);
}

// One VN36A with three VAVII controllers to bind to. A test edits the images in memory, writes
// them with StoreImages(), adds bindings, runs a step of m_project and then reads the outcome back
// from the database and the log.
class VN36ALoopOutputs : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        // The start indices fix what BindingsFrom() is asked for later: nvoRemoteCmd_n has index
        // 77 + n and nvoDigCmdFree_n has 360 + n, so nvoRemoteCmd_5 is 82 and nvoDigCmdFree_4 is
        // 364. The catalogue has to be filled before Bind() can use these names.
        std::vector<repairtest::CatalogueNV> outputs{{QStringLiteral("nvoIndexZero"), 0, true}};
        repairtest::AddNumberedNVs(outputs, QStringLiteral("nvoRemoteCmd_"), 77, 24, true);
        repairtest::AddNumberedNVs(outputs, QStringLiteral("nvoDigCmdFree_"), 360, 24, true);
        repairtest::AddCatalogueNVs(ctype::VN36A, outputs);
        std::vector<repairtest::CatalogueNV> inputs;
        repairtest::AddNumberedNVs(inputs, QStringLiteral("nviRemote_"), 200, 8, false);
        repairtest::AddCatalogueNVs(ctype::VAVII, inputs);

        // HMR gets controller ID 10, which ChangedImages() and one DELETE below repeat as a
        // literal. The VAVs get 20 to 22, which To() and AddRemotePoint() count on.
        hmr = AddBindableController(10, QStringLiteral("HMR"), ctype::VN36A);
        for (int n = 1; n <= 3; ++n)
            AddBindableController(19 + n, QStringLiteral("VAV%1").arg(n), ctype::VAVII);
        // Field numbers start at 0 and the texts at 1, so loop 3 takes its name from FTLoopName_2,
        // "Zone 3". The table is stored here and is not part of images, so StoreImages() does not
        // write it.
        Image names(ctype::VN36A, QStringLiteral("Object_Name_Table"));
        for (int n = 0; n < 6; ++n)
            names.Text(QStringLiteral("FTLoopName_%1").arg(n), QStringLiteral("Zone %1").arg(n + 1));
        for (int n = 0; n < 8; ++n)
            names.Text(QStringLiteral("SSLoopName_%1").arg(n), QStringLiteral("Fan %1").arg(n + 1));
        StoreFV(hmr, names);
        // The order of images is fixed: positions 0 to 5 are the control loops, 6 to 13 the
        // start/stop loops and 14 the alarm file. Loop(), StartStop() and Alarm() find their image
        // by position alone.
        for (int n = 1; n <= 6; ++n)
            images.emplace_back(ctype::VN36A, QStringLiteral("Flex_ThermSt_Config%1").arg(n));
        for (int n = 1; n <= 8; ++n)
            images.emplace_back(ctype::VN36A, QStringLiteral("Start_Stop_Config%1").arg(n));
        // This has to stay the last image: Alarm() takes back(), and the test of an unreadable
        // image leaves out the last one.
        images.emplace_back(ctype::VN36A, QStringLiteral("Alarm_File"));
    }

    // Loops are counted from 1, as in the log. The reference is to the image in memory, so a
    // change reaches the database only through a later store. There is no range check: Loop(7)
    // would be the first start/stop image.
    Image& Loop(int n) { return images[size_t(n - 1)]; }
    // Six control loops come first, so StartStop(2) is images[7].
    Image& StartStop(int n) { return images[size_t(6 + n - 1)]; }
    Image& Alarm() { return images.back(); }
    void StoreImages()
    {
        for (const Image& image : images)
            StoreFV(hmr, image);
    }
    // Reads through a new ControllerFileVariable, so the value is what the database holds after
    // the step and not what the test put into images.
    int Output(const QString& fvName, const QString& field)
    {
        ControllerFileVariable fv(Db(), hmr, fvName);
        // Starts at a value other than 0, because 0 is what the tests expect of an unconfigured
        // output.
        unsigned short value = 0xFFFF;
        EXPECT_TRUE(fv.GetWord(field, value)) << fvName.toStdString();
        return value;
    }
    int LoopOutput(int loop, const QString& field)
    {
        return Output(QStringLiteral("Flex_ThermSt_Config%1").arg(loop), field);
    }
    int StartStopOutput(int loop) { return Output(QStringLiteral("Start_Stop_Config%1").arg(loop), "DigitalOutSS"); }
    // A remote point of the VN36A assigned to VAV1's first input.
    void AddRemotePoint(const QString& name)
    {
        // The 20 is the controller ID SetUp gave VAV1 and has to agree with the name beside it.
        Db().ExecuteSQL(
            "INSERT INTO \"HMRRemotePoints\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
            "\"Remote_Point_name\", \"Remote_Controller_Name\", \"Remote_NV_name\", \"RemoteControllerID\") "
            "VALUES (?, ?, ?, ?, 'VAV1', 'nviRemote_0', 20)",
            {m_networkId, int(hmr.Subnet_ID), int(hmr.Controller_ID), name});
    }
    // "point|controller|NV" of every remote point: a released point names none.
    QStringList RemotePoints()
    {
        // Sorting by ID gives the rows a fixed order, so tests can compare the whole list.
        return Rows("SELECT \"Remote_Point_name\", \"Remote_Controller_Name\", \"Remote_NV_name\" FROM "
                    "\"HMRRemotePoints\" ORDER BY \"ID\"");
    }
    // Counts the stored images of HMR that are flagged as changed. Zero means that the step left
    // none marked for sending.
    int ChangedImages()
    {
        return Rows("SELECT 1 FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 10 AND "
                    "\"ChangedOrNot\" = 1")
            .size();
    }
    // "input controller|input NV|marker" of a binding to VAV1, VAV2 or VAV3.
    static QString To(int vav, int input, int marker)
    {
        // To(3, 0, 1) is "22|200|1". In these tests marker 0 is a binding of the tool, 1 one of
        // the user and -106 one of a plug-in.
        return QStringLiteral("%1|%2|%3").arg(19 + vav).arg(200 + input).arg(marker);
    }

    ControllerData hmr;
    std::vector<Image> images;
};

TEST_F(VN36ALoopOutputs, AnOutputWithoutAToolBindingIsUnconfiguredWithItsRemotePoint)
{
    Loop(1).Word("ModStage1", Remote(5));
    StoreImages();
    // The name ends in the loop and the output, with ModStage1 counted as 1. This is the point of
    // the output set above; the next one belongs to Stage2 and must keep its assignment.
    AddRemotePoint("FTLOOP_ST_1_1");
    AddRemotePoint("FTLOOP_ST_1_2");
    // The user's own binding does not count for a control loop.
    Bind("HMR", "nvoRemoteCmd_5", "VAV1", "nviRemote_0", 1);

    ASSERT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 1);

    // An unconfigured output is stored as 0, kind and number together.
    EXPECT_EQ(LoopOutput(1, "ModStage1"), 0);
    EXPECT_EQ(RemotePoints(), (QStringList{"FTLOOP_ST_1_1||", "FTLOOP_ST_1_2|VAV1|nviRemote_0"}));
    // Index 82 is 77 + 5. The user's binding neither saves the output nor is deleted with it.
    EXPECT_EQ(BindingsFrom(hmr, 82), QStringList{To(1, 0, 1)});
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"", "Checking loop configurations for 'HMR':",
                           "    Modulating/Stage1 output of Control loop 1 ('Zone 1') has been "
                           "unconfigured as there in no binding associated with this point.",
                           "", ""}));
}

TEST_F(VN36ALoopOutputs, OutputsSharingARemotePointAreAllUnconfiguredWithTheToolsBindings)
{
    // Three outputs in three different images name nvoDigCmdFree_4, so the step has to compare
    // across control loops and start/stop loops.
    Loop(1).Word("Stage2", Digital(4));
    Loop(3).Word("ModStage1", Digital(4));
    StartStop(2).Word("DigitalOutSS", Digital(4));
    StoreImages();
    // The point is bound, so the missing-binding rule does not apply and sharing alone
    // unconfigures the outputs. Two rows are the tool's and one is the user's, to show that the
    // marker decides which go.
    Bind("HMR", "nvoDigCmdFree_4", "VAV1", "nviRemote_0", 0);
    Bind("HMR", "nvoDigCmdFree_4", "VAV2", "nviRemote_0", 0);
    Bind("HMR", "nvoDigCmdFree_4", "VAV3", "nviRemote_0", 1);

    ASSERT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 1);

    EXPECT_EQ(LoopOutput(1, "Stage2"), 0);
    EXPECT_EQ(LoopOutput(3, "ModStage1"), 0);
    EXPECT_EQ(StartStopOutput(2), 0);
    EXPECT_EQ(BindingsFrom(hmr, 364), QStringList{To(3, 0, 1)});
    // The line of loop 1 comes after those of the outputs sharing its point and has its name
    // without quotes. The total of 3 includes it.
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"", "Checking loop configurations for 'HMR':",
                           "    Modulating/Stage1 output of Control loop 3 ('Zone 3') has been unconfigured.",
                           "    Start/Stop Digital Output of StartStop loop 2 ('Fan 2') has been unconfigured.",
                           "    Stage2 output of Control loop 1 (Zone 1) has been unconfigured.",
                           "   The above 3 points had been configured to drive the same remote point which is invalid. "
                           "They need to be reconfigured.",
                           "", ""}));
}

// All cases sit in one set of images, so the test also shows that one output's result does not
// spill over to its neighbours.
TEST_F(VN36ALoopOutputs, EachOutputIsJudgedByTheRulesOfItsKind)
{
    Loop(2).Word("Stage3", Remote(3));             // bound by the tool: stays
    Loop(2).Word("AuxControl", Digital(30));       // no command output 30: unconfigured whatever is bound
    Loop(4).Word("Stage4", Remote(6));             // bound by a plug-in (-106): counts for a control loop
    StartStop(1).Word("DigitalOutSS", Remote(9));  // kind 22 on a start/stop loop: not examined
    StartStop(8).Word("DigitalOutSS", Digital(7)); // only the user's binding: not bound for a start/stop loop
    Alarm().Word("AlarmLocalIOType", Digital(8));  // no binding
    StoreImages();
    AddRemotePoint("FTLOOP_ST_2_3");
    Bind("HMR", "nvoRemoteCmd_3", "VAV1", "nviRemote_0", 0);
    Bind("HMR", "nvoRemoteCmd_6", "VAV1", "nviRemote_1", -106);
    Bind("HMR", "nvoDigCmdFree_7", "VAV1", "nviRemote_2", 1);
    // Index 0 loses the tool's bindings, keeps the user's.
    Bind("HMR", "nvoIndexZero", "VAV1", "nviRemote_3", 0);
    Bind("HMR", "nvoIndexZero", "VAV2", "nviRemote_3", 1);

    ASSERT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 1);

    EXPECT_EQ(LoopOutput(2, "Stage3"), Remote(3));
    EXPECT_EQ(LoopOutput(2, "AuxControl"), 0);
    EXPECT_EQ(LoopOutput(4, "Stage4"), Remote(6));
    // Nothing is bound to nvoRemoteCmd_9, yet the value stays, because kind 22 is not looked at
    // here.
    EXPECT_EQ(StartStopOutput(1), Remote(9));
    EXPECT_EQ(StartStopOutput(8), 0);
    EXPECT_EQ(Output("Alarm_File", "AlarmLocalIOType"), 0);
    EXPECT_EQ(RemotePoints(), QStringList{"FTLOOP_ST_2_3|VAV1|nviRemote_0"});
    EXPECT_EQ(BindingsFrom(hmr, 80), QStringList{To(1, 0, 0)});
    // To(2, 3, 1) is "21|203|1", the user's row; the tool's row to VAV1 is gone.
    EXPECT_EQ(BindingsFrom(hmr, 0), QStringList{To(2, 3, 1)});
    // The lines follow the order control loops, start/stop loops, alarm file. Outputs that were
    // kept leave no line.
    EXPECT_EQ(
        LogLines(kLog),
        (QStringList{"", "Checking loop configurations for 'HMR':",
                     "    Auxiliary output of Control loop 2 ('Zone 2') has been unconfigured as there in no binding "
                     "associated with this point.",
                     "",
                     "    Start/Stop Digital Output of Start Stop loop 8 ('Fan 8') has been unconfigured, as there "
                     "was no binding associated with this point.",
                     "",
                     "    Alarm Annunciator is unconfigured because there is no binding assoicated with the remote "
                     "point selected for it.",
                     "", ""}));
}

TEST_F(VN36ALoopOutputs, AControllerWithoutRemoteOutputsIsOnlyNamedAndKeepsItsImages)
{
    // The low byte is 5, neither 22 nor 23, so the output names no remote point.
    Loop(1).Word("ModStage1", 0x0105); // a local point
    StoreImages();

    ASSERT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 1);

    EXPECT_EQ(LogLines(kLog), (QStringList{"", "Checking loop configurations for 'HMR':", ""}));
    EXPECT_EQ(LoopOutput(1, "ModStage1"), 0x0105);
    // With nothing to unconfigure, no image may be flagged as changed.
    EXPECT_EQ(ChangedImages(), 0);
}

TEST_F(VN36ALoopOutputs, AnImageThatCannotBeReadEndsTheStep)
{
    Loop(1).Word("ModStage1", Remote(5));
    // Stops one short of the end, which leaves out the alarm file.
    for (size_t n = 0; n + 1 < images.size(); ++n)
        StoreFV(hmr, images[n]); // no "Alarm_File"

    EXPECT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 0);
    // Remote(5) has no binding and would otherwise become 0. That it is still there shows that the
    // failed read ended the step before this loop was changed.
    EXPECT_EQ(LoopOutput(1, "ModStage1"), Remote(5));
    EXPECT_EQ(m_project->DeleteInvalidVN36ACommandBindings(kLog), 0);
}

TEST_F(VN36ALoopOutputs, ABindingThatCannotBeDeletedEndsTheCheckButNotTheClearOut)
{
    // Two outputs of the same loop share a point here, which counts as sharing just as it does
    // between loops. Loop 2 has an unbound output that would be unconfigured if the step got that
    // far.
    Loop(1).Word("ModStage1", Digital(4));
    Loop(1).Word("Stage2", Digital(4));
    Loop(2).Word("ModStage1", Remote(1));
    StoreImages();
    ControllerData vav;
    // The fixture keeps no records of the VAVs, and AddUnremovableBinding() needs one for the
    // input side.
    ASSERT_EQ(Db().GetControllerDetailsFromName(m_networkId, "VAV1", vav), 1);
    AddUnremovableBinding(hmr, 364, vav, 200, 0);

    EXPECT_EQ(m_project->CheckVN36ALoopConfigurations(kLog), 0);
    // Loop 1 was not stored, loop 2 not reached.
    EXPECT_EQ(LoopOutput(1, "ModStage1"), Digital(4));
    EXPECT_EQ(LoopOutput(2, "ModStage1"), Remote(1));

    // Clearing out unused command outputs goes on past a binding it cannot delete.
    Loop(1).Word("ModStage1", 0).Word("Stage2", 0);
    // This also removes the Object_Name_Table from SetUp, so a table without names is stored again
    // below.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 10");
    StoreImages();
    StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Object_Name_Table")));
    Bind("HMR", "nvoDigCmdFree_9", "VAV1", "nviRemote_1", 0);
    // Drops the lines of the first step, so that the comparison below covers the second one alone.
    QFile::remove(platform::logFilePath(kLog));
    EXPECT_EQ(m_project->DeleteInvalidVN36ACommandBindings(kLog), 1);
    // The step returned 1 although this binding is still there, and it went on to delete the one
    // at 369.
    EXPECT_EQ(BindingsFrom(hmr, 364), QStringList{To(1, 0, 0)});
    EXPECT_EQ(BindingsFrom(hmr, 369), QStringList{});
    // The line announces the deletion and is written for nvoDigCmdFree_4 too, whose binding stays.
    EXPECT_EQ(LogLines(kLog), (QStringList{"", "Found an invalid binding with nvoDigCmdFree_4.This will be deleted.",
                                           "Found an invalid binding with nvoDigCmdFree_9.This will be deleted."}));
}

// Named outputs are gathered from control loops, start/stop loops and the alarm file; the bindings
// are then judged by whether their command output is among them.
TEST_F(VN36ALoopOutputs, ToolBindingsOfCommandOutputsThatNoOutputNamesAreDeleted)
{
    Loop(1).Word("ModStage1", Remote(3));
    Loop(2).Word("Stage2", Digital(2));
    StartStop(1).Word("DigitalOutSS", Remote(7)); // names no remote command
    Alarm().Word("AlarmLocalIOType", Digital(9));
    StoreImages();
    Bind("HMR", "nvoRemoteCmd_3", "VAV1", "nviRemote_0", 0);
    Bind("HMR", "nvoDigCmdFree_2", "VAV1", "nviRemote_1", 0);
    Bind("HMR", "nvoDigCmdFree_9", "VAV1", "nviRemote_2", 0);
    Bind("HMR", "nvoRemoteCmd_7", "VAV1", "nviRemote_3", 0);
    Bind("HMR", "nvoDigCmdFree_5", "VAV1", "nviRemote_4", 0);
    Bind("HMR", "nvoDigCmdFree_5", "VAV2", "nviRemote_4", 0);
    Bind("HMR", "nvoDigCmdFree_6", "VAV1", "nviRemote_6", 1); // the user's: never touched
    Bind("HMR", "nvoIndexZero", "VAV1", "nviRemote_7", 0);    // not a command output

    ASSERT_EQ(m_project->DeleteInvalidVN36ACommandBindings(kLog), 1);

    // 80, 362 and 369 are nvoRemoteCmd_3, nvoDigCmdFree_2 and nvoDigCmdFree_9, named by two
    // control loops and the alarm file.
    EXPECT_EQ(BindingsFrom(hmr, 80), QStringList{To(1, 0, 0)});
    EXPECT_EQ(BindingsFrom(hmr, 362), QStringList{To(1, 1, 0)});
    EXPECT_EQ(BindingsFrom(hmr, 369), QStringList{To(1, 2, 0)});
    // 84 is nvoRemoteCmd_7. A start/stop loop holds that number, but with kind 22, which does not
    // protect the binding.
    EXPECT_EQ(BindingsFrom(hmr, 84), QStringList{});
    EXPECT_EQ(BindingsFrom(hmr, 365), QStringList{});
    EXPECT_EQ(BindingsFrom(hmr, 366), QStringList{To(1, 6, 1)});
    // Unlike the loop check above, this step leaves the tool's binding at index 0 alone.
    EXPECT_EQ(BindingsFrom(hmr, 0), QStringList{To(1, 7, 0)});
    // One line per binding row: the second row of nvoDigCmdFree_5 finds nothing left to delete.
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"", "Found an invalid binding with nvoRemoteCmd_7.This will be deleted.",
                           "Found an invalid binding with nvoDigCmdFree_5.This will be deleted.",
                           "Found an invalid binding with nvoDigCmdFree_5.This will be deleted."}));
    // The step deletes bindings and does not touch the outputs, so no image needs sending.
    EXPECT_EQ(ChangedImages(), 0);
}

// The function is static and fills a text from two numbers, so no fixture or database is needed.
TEST(VN36APointLabel, ControlLoopOutputsAndTheStartStopOutputHaveTheirTexts)
{
    // The last two rows swap the kinds: index 6 is known for loop kind 2 but not for 1, and index
    // 3 the other way round. Both arguments have to match.
    const struct {
        int loopKind;
        int index;
        const char* label;
    } cases[] = {
        {2, 6, "Modulating/Stage1 output"},
        {2, 7, "Stage2 output"},
        {2, 8, "Stage3 output"},
        {2, 9, "Stage4 output"},
        {2, 10, "Auxiliary output"},
        {1, 3, "Start/Stop Digital Output"},
        {1, 6, "unchanged"},
        {2, 3, "unchanged"},
    };
    for (const auto& c : cases) {
        // Set before each call, because a pair without a text must leave the caller's label as it
        // was.
        QString label = "unchanged";
        CProject::GetVN36APointLabel(c.loopKind, c.index, label);
        EXPECT_EQ(label, c.label) << c.loopKind << " " << c.index;
    }
}

} // namespace
