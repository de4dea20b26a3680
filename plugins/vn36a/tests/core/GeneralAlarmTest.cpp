// The general alarm without its dialog: C1's source is the controller itself, the annunciator marks
// of the digital inputs and outputs, and a store that cannot set up its remote point changes nothing.
#include "CImageSet.h"
#include "GeneralAlarm.h"
#include "HmrFixture.h"
#include "QueryRows.h"

namespace {

using vn36a::GeneralAlarm;

TEST(AnnunciatorMarks, TheChosenPointsTakeTypeOneAndTheOthersLoseIt)
{
    const std::array<QString, 4> inputs{"DI_1", "DI_2", "DI_3", "DI_4"};
    const std::array<QString, 8> outputs{"DO_1", "DO_2", "DO_3", "DO_4", "DO_5", "DO_6", "DO_7", "DO_8"};
    struct Case {
        const char* what;
        std::array<short, 4> inputTypes;
        QString silence;
        std::array<short, 8> outputTypes;
        QString output;
        std::array<short, 4> inputsAfter;
        std::array<short, 8> outputsAfter;
    };
    for (const Case& c : {
             Case{"input 2 silences, input 3 stays an occupancy sensor", {1, 0, 2, 0}, "di_2", {}, "",
                  {0, 1, 2, 0}, {}},
             Case{"output 5 drives the annunciator, the rest are cleared", {}, "", {1, 3, 0, 0, 0, 2, 0, 1},
                  "DO_5", {}, {0, 0, 0, 0, 1, 0, 0, 0}},
             Case{"a remote output (no name) clears all eight", {0, 1, 0, 0}, "", {0, 0, 0, 0, 1, 0, 0, 0}, "",
                  {0, 0, 0, 0}, {}},
         }) {
        std::array<short, 4> in = c.inputTypes;
        std::array<short, 8> out = c.outputTypes;
        vn36a::MarkAnnunciatorTypes(in, inputs, c.silence, out, outputs, c.output);
        EXPECT_EQ(in, c.inputsAfter) << c.what;
        EXPECT_EQ(out, c.outputsAfter) << c.what;
    }
}

class GeneralAlarmTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add(QStringLiteral("FCU_1"), ctype::FCU, 30), nullptr);
        messages().clear();
    }
};

TEST_F(GeneralAlarmTest, TheSourceOfC1IsTheControllerItself)
{
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Alarm_Application", [](pluginkit::CConfigImage& image) {
        image.SetByte("Node_C1", 0x85);
        image.SetBits("Routing_Priority_C1", 6);
    });
    context().m_byDomainBit = 0x80;
    pluginkit::CProjectImages images(Hmr());
    GeneralAlarm values = vn36a::ReadGeneralAlarm(context(), images);
    EXPECT_EQ(values.node, 5);
    values.percent = 70;
    values.priority = 9;
    ASSERT_EQ(vn36a::StoreGeneralAlarm(context(), images, values, {}), vn36a::GeneralAlarmStore::Stored);
    ASSERT_TRUE(images.Store());
    const pluginkit::CConfigImage application = context().FV("Alarm_Application");
    EXPECT_EQ(application.Byte("Node_C1"), kNode | 0x80);
    EXPECT_EQ(application.Byte("Subnet_C1"), 1);
    EXPECT_EQ(application.Bits("Routing_Priority_C1"), 6); // kept until the user picks a routing
    EXPECT_EQ(application.Bits("Alarm_Priority_C1"), 9);
    EXPECT_EQ(context().FV("Alarm_File").Byte("AlarmPercentBufferFull"), 70);
}

TEST_F(GeneralAlarmTest, ARemoteOutputIsSetUpAndARefusedOneChangesNothing)
{
    pluginkit::CProjectImages images(Hmr());
    GeneralAlarm values = vn36a::ReadGeneralAlarm(context(), images);
    values.output.remote = true;
    EXPECT_EQ(vn36a::StoreGeneralAlarm(context(), images, values, {}), vn36a::GeneralAlarmStore::AnnunciatorNotSelected);
    values.output.text = "FCU_1:DLC Shed";
    ASSERT_EQ(vn36a::StoreGeneralAlarm(context(), images, values, {}), vn36a::GeneralAlarmStore::Stored);
    ASSERT_TRUE(images.Store());
    pluginkit::CProjectImages reread(Hmr());
    GeneralAlarm stored = vn36a::ReadGeneralAlarm(context(), reread);
    EXPECT_TRUE(stored.output.remote);
    EXPECT_EQ(stored.output.text, "FCU_1:DLC Shed");
    EXPECT_NE(stored.output.code, 0);

    // Another point that cannot be set up: the project keeps the first one whole.
    const QString file = FV("Alarm_File");
    const QStringList rows = testsupport::queryRows(Db(), "SELECT * FROM \"HMRRemotePoints\" ORDER BY \"ID\"");
    const QStringList bindings = testsupport::queryRows(Db(), "SELECT * FROM \"Controller_Binding\" ORDER BY \"ID\"");
    stored.output.text = "NO_SUCH:DLC Shed";
    EXPECT_EQ(vn36a::StoreGeneralAlarm(context(), reread, stored, {}), vn36a::GeneralAlarmStore::AssignmentFailed);
    EXPECT_EQ(FV("Alarm_File"), file);
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT * FROM \"HMRRemotePoints\" ORDER BY \"ID\""), rows);
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT * FROM \"Controller_Binding\" ORDER BY \"ID\""), bindings);
    EXPECT_EQ(stored.output.assignedText, "FCU_1:DLC Shed");
}

} // namespace
