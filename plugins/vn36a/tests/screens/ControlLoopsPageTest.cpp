// The Control Loops page and its Loop Input Output dialog through the shipped module: the loops as
// stored (loop 2 a slow PID loop on schedule 1, loops 3 and 4 thermostats, loop 3 driving digital
// output 2), the algorithm rules, what the accepted sheet stores and the dialog's refusals and Cancel.
#include "CHmrPropSheet.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "NameTables.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::ControlLoops;
// Both texts are compared whole with what the module shows, so they must match it to the
// character, including the double space in kContinue.
constexpr const char* kTwoThermostats = "There are two Thermostat loops configured already. VN36A Building Manager "
                                        "supports 2 Thermostat loops. Unable to select a thermostat loop";
constexpr const char* kContinue = "All  Assigned Outputs for the loop will be set to unconfigured state. Continue ?";

// Loop numbers differ by place: the Flex_ThermSt_Config images count from one, while the combo
// index, FTLoop_, FTLoopName_ and nciTempSetPts_ count from zero. Loop 3 is therefore
// Flex_ThermSt_Config3 but FTLoopName_2 and combo index 2.
class ControlLoopsPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        Edit("Schedule_Assignment_Table", [](CConfigImage& i) {
            // The page shows 0 as UNCONFIGURED and 15 as the first schedule, OFFICE. The first
            // test expects both words unchanged after OK.
            ASSERT_TRUE(i.SetWord("FTLoop_0", 0));
            ASSERT_TRUE(i.SetWord("FTLoop_1", 15));
        });
        // Type 3 shows as a slow PID loop, and 5 as a standard thermostat. With loops 3 and 4 both
        // thermostats, the limit of two is reached before a test starts.
        Edit("Flex_ThermSt_Config2", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 3)); });
        Edit("Flex_ThermSt_Config3", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 5));
            ASSERT_TRUE(i.SetWord("ModStage1", 0x0115));
        });
        Edit("Flex_ThermSt_Config4", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 6)); });
        Edit("Object_Name_Table", [](CConfigImage& i) {
            // Gives each of the six loops a name of its own. Just the first schedule gets one, so
            // the others have to be listed by number.
            for (int n = 0; n < 6; ++n)
                ASSERT_TRUE(i.SetText(QStringLiteral("FTLoopName_%1").arg(n), QStringLiteral("LOOP_%1").arg(n + 1)));
            ASSERT_TRUE(i.SetText("SchedName_0", "OFFICE"));
        });
    }
    void Edit(const char* fv, const std::function<void(CConfigImage&)>& edit)
    {
        EditStored(Hmr(), ImageKind::FV, QLatin1String(fv), edit);
    }
    // Builds the image from what the project holds at the time of the call, so it must be called
    // again after the sheet is accepted to see the new values.
    CConfigImage Stored(const QString& name, ImageKind kind = ImageKind::FV)
    {
        return CConfigImage::FromHex(ctype::VN36A, kind, name, kind == ImageKind::FV ? FV(name) : StoredNV(Hmr(), name));
    }
    template <class T> static T* Get(PropertySheet& sheet, int id) { return On<T>(sheet, kPage, id); }
    // Takes the loop counted from zero. Setting the index in code does not emit activated, so the
    // signal that a user's choice would send follows by hand.
    static void Select(PropertySheet& sheet, int loop)
    {
        auto* combo = Get<QComboBox>(sheet, 1003);
        combo->setCurrentIndex(loop);
        emit combo->activated(loop);
    }
    // Goes through the common button class, so it serves radio and push buttons alike. Qt ignores
    // click() on a disabled button, so a click that has no effect may mean the control was off.
    static void Click(PropertySheet& sheet, int id) { Get<QAbstractButton>(sheet, id)->click(); }
    static bool Checked(PropertySheet& sheet, int id) { return Get<QRadioButton>(sheet, id)->isChecked(); }
};

TEST_F(ControlLoopsPageTest, TheLoopsShowAsStoredAndTheAlgorithmRulesHold)
{
    Show([&](PropertySheet& sheet) {
        auto* schedule = Get<QComboBox>(sheet, 1004);
        EXPECT_EQ(Get<QLabel>(sheet, 1232)->text(), "Loop 1 of 6");
        EXPECT_EQ(schedule->currentText(), "UNCONFIGURED");
        EXPECT_TRUE(Checked(sheet, 1338));
        EXPECT_FALSE(schedule->isEnabled()) << "an unconfigured loop follows no schedule";

        Select(sheet, 1);
        EXPECT_EQ(Get<QLabel>(sheet, 1232)->text(), "Loop 2 of 6");
        EXPECT_EQ(schedule->currentText(), "OFFICE");
        // The schedules without a name are listed by their number, as the exceptions page names them.
        ASSERT_EQ(schedule->count(), 9);
        // Schedule n sits at index n - 1, with OFFICE in the place of Schedule 1. The eight
        // schedules take 0 to 7, and the ninth entry is left for UNCONFIGURED.
        EXPECT_EQ(schedule->itemText(1), "Schedule 2");
        EXPECT_EQ(schedule->itemText(7), "Schedule 8");
        EXPECT_TRUE(Checked(sheet, 1139));
        EXPECT_TRUE(Checked(sheet, 1122)) << "slow";
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-control-loops"));

        // A third thermostat is refused.
        Select(sheet, 4);
        // Loops 3 and 4 already use up the two thermostats, so loop 5 must fall back to
        // unconfigured, as its stored type 0 confirms after OK.
        Click(sheet, 1140);
        EXPECT_EQ(messages().texts(), QStringList{kTwoThermostats});
        EXPECT_TRUE(Checked(sheet, 1338));
        messages().clear();

        // PID on a thermostat, answered No: nothing changes, the focus back on Thermostat.
        Select(sheet, 2);
        EXPECT_EQ(Get<QRadioButton>(sheet, 1142)->text(), "Standard");
        EXPECT_FALSE(Get<QRadioButton>(sheet, 1121)->isEnabled());
        // The answer is set before the click because the question comes up while the click is
        // being handled. Loop 3 drives an output, which is what the question is about.
        messages().answer(platform::IDNO);
        Click(sheet, 1139);
        EXPECT_EQ(messages().texts(), QStringList{kContinue});
        EXPECT_TRUE(Checked(sheet, 1140));
        auto* thermostat = Get<QRadioButton>(sheet, 1140);
        // Asks the window for its focus widget instead of calling hasFocus(), which would also
        // need the window to be the active one.
        EXPECT_EQ(thermostat->window()->focusWidget(), thermostat);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage thermostat = Stored("Flex_ThermSt_Config3");
    EXPECT_EQ(thermostat.Bits("Type"), 5);
    EXPECT_EQ(thermostat.Word("ModStage1"), 0x0115) << "its output kept";
    EXPECT_EQ(Stored("Flex_ThermSt_Config5").Bits("Type"), 0);
    const CConfigImage schedules = Stored("Schedule_Assignment_Table");
    EXPECT_EQ(schedules.Word("FTLoop_0"), 0);
    EXPECT_EQ(schedules.Word("FTLoop_1"), 15);
}

TEST_F(ControlLoopsPageTest, AcceptingStoresTheLoopsAndLeavesTheOtherLoadEntries)
{
    // Fills the 170 bytes with 01, so that any entry the sheet clears or rewrites by mistake shows
    // up in the comparison at the end.
    const QString loads = QString(QStringLiteral("01")).repeated(170);
    Edit("Load_Assignment_File", [&](CConfigImage& i) { i.SetHex(loads); });
    Show([&](PropertySheet& sheet) {
        // Loop 4, a heat pump, made unconfigured; loop 6 made a standard thermostat, no dialog opened.
        Select(sheet, 3);
        // This has to come before loop 6 is changed: loops 3 and 4 are the two thermostats
        // allowed, and giving up loop 4 makes room for a new one. Loop 4 has no output assigned
        // here, and no question is expected.
        Click(sheet, 1338);
        Select(sheet, 5);
        Click(sheet, 1140);
        Click(sheet, 1142);
        auto* name = Get<QLineEdit>(sheet, 1000);
        // The blanks around the name are dropped when it is applied, so the list and the stored
        // table hold "AHU_2".
        name->setText("  AHU_2  ");
        Click(sheet, 1233);
        EXPECT_EQ(Get<QComboBox>(sheet, 1003)->itemText(5), "AHU_2");
        // A name already in use is refused, and the field returns to the last accepted name
        // instead of keeping the rejected text.
        name->setText("VN36A_1");
        Click(sheet, 1233);
        EXPECT_EQ(messages().texts(), QStringList{"Duplicate name"});
        EXPECT_EQ(name->text(), "AHU_2");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage schedules = Stored("Schedule_Assignment_Table");
    EXPECT_EQ(schedules.Word("FTLoop_0"), 0);
    EXPECT_EQ(schedules.Word("ObjectID_1"), 1);
    EXPECT_EQ(schedules.Byte("SubnetID_1"), 1);
    // The top bit of the byte is left out of the comparison, so just the lower seven bits have to
    // match the node.
    EXPECT_EQ(schedules.Byte("NodeID_1") & 0x7F, kNode);
    const CConfigImage loop6 = Stored("Flex_ThermSt_Config6");
    EXPECT_EQ(loop6.Bits("Type"), 5);
    // The test never opened the loop's dialog, so the stage, the cycles and the setpoints below
    // must come from what the page fills in for a new standard thermostat.
    EXPECT_EQ(loop6.Bits("ModStage"), 1);
    EXPECT_EQ(loop6.Bits("CyclesHeat"), 6);
    EXPECT_EQ(loop6.Bits("CyclesCool"), 3);
    EXPECT_EQ(Stored("Flex_ThermSt_Config4").Bits("Type"), 0);
    const CConfigImage setpoints = Stored("nciTempSetPts_5", ImageKind::NV);
    // The setpoints are signed words in hundredths of a degree, so 2100 is 21.00. Collecting them
    // in one list shows all six values at once when the comparison fails.
    QList<int> hundredths;
    for (const char* f : {"OccHeatStPt", "StbyHeatStPt", "UnOccHeatStPt", "OccCoolStPt", "StbyCoolStPt", "UnOccCoolStPt"})
        hundredths << setpoints.SignedWord(QLatin1String(f));
    EXPECT_EQ(hundredths, QList<int>({2100, 1900, 1600, 2300, 2500, 2800}));
    EXPECT_EQ(Stored("Object_Name_Table").Text("FTLoopName_5"), "AHU_2");
    // The record holds one part for each loop, separated by ':', and a '~' ends the name within a
    // part. Loop 6 is therefore units[5].
    const QStringList units = ExtensionRecord(Hmr(), 109).split(':', Qt::SkipEmptyParts);
    ASSERT_EQ(units.size(), 6);
    EXPECT_TRUE(units[5].startsWith("AHU_2~")) << units[5].toStdString();

    // Only loop 6's load (none) and its own address entry changed, and loop 1's entry, which it always writes.
    QByteArray expected = QByteArray::fromHex(loads.toLatin1());
    const QByteArray stored = QByteArray::fromHex(FV("Load_Assignment_File").toLatin1());
    ASSERT_EQ(stored.size(), 170);
    // The loads count from zero, so byte 5 belongs to loop 6, and 0 means no load.
    expected[5] = 0;
    for (int n : {6}) {
        // An address entry takes four bytes from 30 + 4 * n, so loop 6 has bytes 54 to 57. The
        // first two are copied from the stored data, which takes them out of the whole comparison,
        // and are checked on their own below. The last two must be 0 and the loop number 6.
        expected[30 + 4 * n] = char(stored[30 + 4 * n]);
        expected[31 + 4 * n] = char(stored[31 + 4 * n]);
        expected[32 + 4 * n] = 0;
        expected[33 + 4 * n] = char(n);
    }
    EXPECT_EQ(stored[30 + 4 * 6], 1);
    EXPECT_EQ(stored[31 + 4 * 6] & 0x7F, kNode);
    EXPECT_EQ(stored.toHex(), expected.toHex());
}

TEST_F(ControlLoopsPageTest, TheInputOutputDialogRefusesAnEmptyRemotePointAndCancelGivesEverythingBack)
{
    const QString before = FV("Flex_ThermSt_Config2");
    Show([&](PropertySheet& sheet) {
        // The cast holds because the module's sheet is a CHmrPropSheet. The context is taken by
        // reference, so the test sees and changes the state the open sheet works with.
        vn36a::CHmrContext& context = static_cast<vn36a::CHmrPropSheet&>(sheet).Context();
        // Starts with one assigned point, so Cancel has to restore a filled list and cannot pass
        // by simply emptying it.
        context.m_points.m_AssignedRemoteOutputs = {{"FCU_1", {"DLC Shed"}}};
        const auto flags = context.m_LocalInputFlags;
        Select(sheet, 1);
        int runs = 0;
        // Replaces the driver that runs modal dialogs, because the dialog opens inside the click
        // on 1143 below. The previous driver is kept and put back afterwards, so that later
        // dialogs are handled as before.
        const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            ++runs;
            EXPECT_EQ(dialog.findChild<QLabel*>("1203")->text(), "Mod Out 1");
            EXPECT_FALSE(dialog.findChild<QComboBox*>("1011")->isEnabled()) << "a modulating loop has no stage 2";
            testsupport::screenshot(&dialog, QStringLiteral("hmrdll-loop-io"));
            dialog.findChild<QCheckBox*>("1347")->click();
            // Asks whether the field would show if the dialog did, which does not depend on the
            // dialog itself being on the screen.
            EXPECT_TRUE(dialog.findChild<QLineEdit*>("1346")->isVisibleTo(&dialog));
            // Remote is ticked but no point has been chosen, so OK must refuse and leave the
            // dialog without a result.
            dialog.findChild<QPushButton*>("1")->click();
            EXPECT_EQ(messages().texts(), QStringList{"Remote point not selected for Main Sensor"});
            EXPECT_EQ(dialog.result(), 0) << "kept open";
            // What the dialog's lists and Remote Point take meanwhile goes back on Cancel.
            auto* aux = dialog.findChild<QComboBox*>("1014");
            aux->setCurrentIndex(aux->count() - 1);
            emit aux->activated(aux->count() - 1);
            // Adds a point straight to the shared list, standing in for a choice made in Remote
            // Point. Cancel must take it out again.
            context.m_points.m_AssignedRemoteOutputs[0].points << "DLC Shed Output";
            dialog.findChild<QPushButton*>("2")->click();
            return dialog.result();
        });
        Click(sheet, 1143);
        pluginkit::SetModalDriver(previous);
        // The checks in the driver count just when it was called, so a dialog that never opened
        // would otherwise go unnoticed.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(context.m_LocalInputFlags, flags);
        ASSERT_EQ(context.m_points.m_AssignedRemoteOutputs.size(), 1u);
        EXPECT_EQ(context.m_points.m_AssignedRemoteOutputs[0].points, QStringList{"DLC Shed"});
        // The sheet is accepted although the dialog was cancelled, so anything the dialog left
        // behind would now be stored and show against the earlier image.
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage loop2 = Stored("Flex_ThermSt_Config2");
    EXPECT_EQ(loop2.Word("ControlSensor"), 0);
    EXPECT_EQ(loop2.Word("AuxControl"), 0);
    EXPECT_EQ(loop2.Bits("Type"), 3);
    EXPECT_EQ(FV("Flex_ThermSt_Config2"), before);
}

TEST_F(ControlLoopsPageTest, AFastLoopMayBeMadeFastAgainButNoThirdOne)
{
    // Types 1 and 2 both count as fast, so loops 1 and 2 fill the limit of two. Loop 2 overrides
    // the slow type given in SetUp.
    Edit("Flex_ThermSt_Config1", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 1)); });
    Edit("Flex_ThermSt_Config2", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 2)); });
    Edit("Flex_ThermSt_Config5", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 9)); });
    Show([&](PropertySheet& sheet) {
        Select(sheet, 1);
        // Loop 2 is fast already. If the check counted the selected loop itself, it would find two
        // and refuse its own setting.
        Click(sheet, 1121);
        EXPECT_EQ(messages().count(), 0) << "the selected loop is no other fast loop";
        EXPECT_TRUE(Checked(sheet, 1121));
        Select(sheet, 5);
        // Loop 6 is made a PID loop first. When fast is then refused it stays slow, which is
        // stored as type 3.
        Click(sheet, 1139);
        Click(sheet, 1121);
        EXPECT_EQ(messages().texts(), QStringList{"There are two fast loops configured already. VN36A Building manager "
                                                  "supports only 2 control loops. Unable to select a fast loop"});
        EXPECT_TRUE(Checked(sheet, 1122));
        // A stored type the page does not know shows unconfigured and stays so.
        Select(sheet, 4);
        EXPECT_TRUE(Checked(sheet, 1338));
        auto* name = Get<QLineEdit>(sheet, 1000);
        name->clear();
        // Typing key by key passes through the field's input filter, which setText would bypass.
        // The characters ':', '~' and ',' are dropped; the first two also separate the parts of
        // the extension record.
        QTest::keyClicks(name, "AB:~,C");
        EXPECT_EQ(name->text(), "ABC");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // Showing the loop as unconfigured must not turn its stored type 9 into 0 when the sheet is
    // accepted.
    EXPECT_EQ(Stored("Flex_ThermSt_Config5").Bits("Type"), 9);
    EXPECT_EQ(Stored("Flex_ThermSt_Config6").Bits("Type"), 3);
}

TEST_F(ControlLoopsPageTest, AThermostatWithAHumiditySensorIsWarnedAndStillAccepted)
{
    // Makes analog input 1 a configured sensor with a unit that is no temperature. This must be
    // stored before the sheet opens, so that the dialog can list it.
    EditStored(Hmr(), ImageKind::FV, QStringLiteral("Analog_Input_Config"),
               [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Voltage")); });
    nametables::UserAttributeTable table(Db(), Hmr());
    ASSERT_TRUE(table.Loaded());
    ASSERT_TRUE(table.SetName(1, "Zone Humidity"));
    ASSERT_TRUE(table.SetByte("EUI_", 1, 98));
    ASSERT_TRUE(table.Store());
    Show([&](PropertySheet& sheet) {
        Select(sheet, 2);
        const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            // The same label read "Mod Out 1" for the PID loop, so the dialog names its outputs by
            // the type of the loop.
            EXPECT_EQ(dialog.findChild<QLabel*>("1203")->text(), "Heat1");
            EXPECT_EQ(dialog.findChild<QLabel*>("1285")->text(), "Fan");
            auto* main = dialog.findChild<QComboBox*>("1126");
            const int humidity = main->findText("Zone Humidity");
            // findText gives -1 for a missing entry. Requiring more than 0 also rules out the
            // first entry of the list.
            EXPECT_GT(humidity, 0);
            main->setCurrentIndex(humidity);
            emit main->activated(humidity);
            // OK warns but still closes the dialog with its values, unlike the missing remote
            // point, which keeps it open.
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        Click(sheet, 1143);
        pluginkit::SetModalDriver(previous);
        EXPECT_EQ(messages().texts(), QStringList{"Incompatible measurement type. Measurement type of Thermostat loop's  "
                                                  "sensors (main,  reset and recovery) must be of temperature type."});
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage loop3 = Stored("Flex_ThermSt_Config3");
    EXPECT_EQ(loop3.Word("ControlSensor"), 0x0001) << "analog input 1 taken all the same";
    // The loop also takes over the input's unit, the 98 stored in the attribute table above.
    EXPECT_EQ(loop3.Byte("EU_index_control_ai"), 98);
}

} // namespace
