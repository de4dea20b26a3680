// The shipped module's repairs and node check as their callers reach them: the restore chain for
// every Keypane, the host deleting a controller, and another plug-in telling the displays of a change.
#include "core/KeypaneFixture.h"

#include "CProject.h"
#include "CSubnet.h"
#include "ExtensionLists.h"
#include "GroupRules.h"
#include "OperatorDisplays.h"
#include "Passwords.h"
#include "ProjectReport.h"
#include "ReportHelpers.h"
#include "TestSupport.h"

#include <QGuiApplication>

using namespace keypane2;

namespace {

// Works on a saved Keypane configuration from outside its sheet. The tests place controllers in
// the project, give the Keypane objects of them and save through kp(), then let the host, another
// plug-in or an export call act. Results are read back from the stored records and from two
// collected lists, the message boxes and the host reports.
class Exports : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        // The report list is static and outlives a test. Without the clearing, a test that
        // compares the whole list would also see entries from earlier ones.
        plugintest::HostCallback<>::Reports().clear();
    }
    // Returns the first controller on subnet 1 whose name matches exactly, case included, or null.
    // Callers assert the result before using it.
    CController* Controller(const QString& name)
    {
        for (CController* each : Subnet(1)->Controllers())
            if (each->GetName() == name)
                return each;
        return nullptr;
    }
};

TEST_F(Exports, TheRestoreChainRewritesTheUnitsThenBringsEachKeypaneInStep)
{
    ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
    const ControllerData vn36a = Record("VN36A_1");
    EditStored(vn36a, pluginkit::ImageKind::FV, "Flex_ThermSt_Config1", [](auto& image) { image.SetBits("Type", 2); });
    ASSERT_EQ(extlists::StoreItems(Db(), vn36a, 109, {"Supply~Temp~64~62~62"}), 1);
    // No controller is added at node 90, so this device has nothing behind it in the project,
    // while VN36A_1 does.
    Object(Device(1, 90, ctype::M5100), kind::M5100Object, "gone");
    Object(Device("VN36A_1"), kind::HmrControlLoop, "Loop_1");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // The units change after the save, so the saved record cannot hold them yet and only the
    // update below can bring them in.
    ASSERT_EQ(extlists::StoreItems(Db(), vn36a, 109, {"Supply~Temp~10~20~30"}), 1);

    EXPECT_EQ(Current()->UpdateEnggUnitsInKP2Devices(), 1);
    // Bytes two to four, 0a 14 1e, are the new 10, 20 and 30. The loop is still the second object
    // because this step leaves the device at node 90 in place.
    EXPECT_EQ(Stored("_nciLDL_1").FieldHex("stStatus_2"), "1e0a141e0000");
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor ended";

    // Now the device without a controller goes: the count falls from 2 to 1 and the loop moves
    // from slot 2 to slot 1, taking its units with it.
    EXPECT_EQ(Current()->UpdateKP2Devices(), 1);
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 1);
    EXPECT_EQ(StoredByte("_nciLDL_1", "eType_1"), kind::HmrControlLoop);
    EXPECT_EQ(Stored("_nciLDL_1").FieldHex("stStatus_1"), "1e0a141e0000");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(Exports, DeletingAControllerTakesItOffTheKeypaneAndMarksItForADownload)
{
    ASSERT_NE(Add("M5100_1", ctype::M5100, 20), nullptr);
    ASSERT_NE(Add("K2410_1", ctype::K2410, 21), nullptr);
    Object(Device("M5100_1"), kind::M5100Object, "M5100_1");
    Object(Device("K2410_1"), kind::K2410Object, "K2410_1");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    CController* keypane = Controller(QLatin1String(kKeypane));
    ASSERT_NE(keypane, nullptr);
    // Starting from 2 makes the later fall to 1 visible. The next check proves that the 2 reached
    // the record.
    keypane->SetConfigState(2);
    ASSERT_EQ(Keypane().Config_State, 2);

    CController* m5100 = Controller("M5100_1");
    ASSERT_NE(m5100, nullptr);
    // Only the host's delete is called, so every change checked below must follow from it. K2410_1
    // moves up into the first slot.
    ASSERT_TRUE(Subnet(1)->DeleteController(m5100));
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 1);
    EXPECT_EQ(Stored("_nciLDL_1").Text("sName_1"), "K2410_1");
    EXPECT_EQ(Keypane().Config_State, 1) << "the host heard of the changed Keypane";
    EXPECT_EQ(messages().count(), 0) << "the host asks without the warning";
}

TEST_F(Exports, APlugInsDisplayCheckReachesTheModuleWithTheWarning)
{
    ASSERT_NE(Add("K2410_1", ctype::K2410, 21), nullptr);
    Object(Device("K2410_1"), kind::K2410Object, "K2410_1");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    ASSERT_TRUE(Db().SetControllerConfigState(Keypane().Network_ID, 1, 40, 2));

    // The call belongs to the K2410, not to the Keypane: the entry is built from the K2410's
    // record, and the display has to be found from there.
    plugintest::ExportCall<pluginkit::CCallContext> thermostat;
    pluginkit::CallEntry entry = plugintest::HostEntry(Record("K2410_1"));
    entry.callback = &plugintest::HostCallback<>::Notify;
    thermostat.Begin(entry);
    EXPECT_TRUE(pluginkit::CheckOperatorDisplays(*thermostat));
    EXPECT_EQ(plugintest::HostCallback<>::Reports(), QStringList{"KP2_1|1"});
    EXPECT_EQ(messages().texts(),
              QStringList{"You may have to recommission the Keypane to which this controller is assigned"});
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 1) << "the controller that is still there stays";
}

} // namespace

// The documentation export as the host reaches it: straight and through Document Project, whose
// Keypane section is the module's summary rather than its "cannot be documented" line.
TEST_F(Exports, DocumentProjectWritesTheKeypanesSummaryWithoutItsPassCodes)
{
    ASSERT_NE(Add("M5100_1", ctype::M5100, 20), nullptr);
    QString message;
    ASSERT_TRUE(AddGroup(kp(), "Lobby", message)) << message.toStdString();
    ASSERT_NE(AddObjectToGroup(kp(), 0, "M5100_1", "M5100_1", kind::M5100Object, message), nullptr);
    // Rows count from 0 here and from 1 in the summary, so index 1 is printed as "Row No.2".
    kp().SplashRows()[1].DataType = SplashRow::DateTime;
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // Real codes have to be stored first, or their absence from the text would prove nothing.
    ASSERT_TRUE(WritePasswordCodes(Keypane(), {"2468", "1357", "8642"}));

    const QByteArray section = DocumentThroughModule("Keypane2", Keypane(), 1);
    EXPECT_TRUE(section.startsWith(pluginkit::RuleLine() + "CONFIGURATION SUMMARY FOR KP2_1 \n\n"));
    EXPECT_TRUE(section.contains("\t 1) Lobby\n"));
    EXPECT_TRUE(section.contains("\tRow No.2:\n\t--------\n\t\tDisplay Data Type = Current Date and time\n\n"));
    EXPECT_TRUE(section.endsWith("\n\n" + pluginkit::RuleLine(pluginkit::kLongRule)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor ended";

    DocumentSelection selection{{"North", QStringList{"KP2_1"}}};
    const QByteArray project =
        testsupport::written([&](std::FILE* file) { ASSERT_EQ(Current()->WriteControllerSections(file, selection), 1); });
    // The project document must end with the very bytes the direct call gave, so both ways are
    // held to the same summary.
    EXPECT_TRUE(project.endsWith(section)) << project.constData();
    EXPECT_FALSE(project.contains("cannot be documented"));
    for (const QByteArray& text : {section, project})
        for (const char* code : {"2468", "1357", "8642"})
            EXPECT_FALSE(text.contains(code)) << code;
}
