// The Keypane's binding helper and what a save binds and writes for the VN36As and VN36Cs it shows:
// the local-bus alarm bindings, the point-alarm and local-input records.
#include "KeypaneBindings.h"
#include "KeypaneFixture.h"

#include "CCorvexProjectDatabase.h"
#include "NameTables.h"

using namespace keypane2;

namespace {

using Host = plugintest::HostCallback<>;

class Bindings : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        // The reports are reached through a static function and outlive a test, so each test
        // starts by emptying them.
        Host::Reports().clear();
    }
    // Rows "<output node>:<output NV> -> <input node>:<input NV> (<explicit>)".
    QStringList Rows()
    {
        // Sorted by output node, not by creation, so the expected lists can be written in node
        // order.
        const QString rows =
            Db().Scalar("SELECT group_concat(r, ',') FROM (SELECT \"Output_Controller_ID\" || ':' || "
                        "\"Output_NV_Index\" || ' -> ' || \"Input_Controller_ID\" || ':' || \"Input_NV_Index\" || "
                        "' (' || \"Explicit_Binding\" || ')' AS r FROM \"Controller_Binding\" "
                        "ORDER BY \"Output_Controller_ID\")")
                .toString();
        // Splitting an empty string would give a list with one empty entry, and a project without
        // bindings would then not compare equal to an empty list.
        return rows.isEmpty() ? QStringList{} : rows.split(',');
    }
    QString AlarmBinding(int vn36aNode, int explicitValue = -400)
    {
        // 29 is the index of nvoLocalBusAlarm on the VN36A and 1 that of nviLocalBusAlarm on the
        // Keypane: AlarmBinding(5) gives "5:29 -> 40:1 (-400)".
        return QString("%1:29 -> 40:1 (%2)").arg(vn36aNode).arg(explicitValue);
    }
    // A VN36A the Keypane shows, with its node object showing its first local input.
    PhysicalDevice* Shows(const QString& vn36a)
    {
        PhysicalDevice* device = Device(vn36a);
        LogicalObject* node = Object(device, kind::HmrNode, vn36a);
        node->SetSelected(0, true);
        kp().HmrSources().push_back(std::make_unique<CHmrNodeData>(kp(), Record(vn36a)));
        return device;
    }
};

TEST_F(Bindings, OnlyCommissionedControllersAreReportedAndOnlyWithACallback)
{
    ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5, 2), nullptr);
    // VN36A_1 was added in state 2 and the Keypane is put in state 1, so one binding touches a
    // controller that is reported and one that is not.
    Db().SetControllerConfigState(Keypane().Network_ID, 1, 40, 1);
    CNVBindHelper helper(short(Keypane().Network_ID));

    kp().SetCallback(&Host::Notify);
    ASSERT_EQ(helper.BindNVs(Record("VN36A_1"), Keypane(), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400), 1);
    EXPECT_EQ(Rows(), QStringList{AlarmBinding(5)});
    EXPECT_EQ(Host::Reports(), QStringList{"VN36A_1|1"}) << "the Keypane is not commissioned";
    EXPECT_EQ(Record("VN36A_1").Config_State, 2) << "the host sets the states it is told of";

    // A refusal is rolled back and reports nothing.
    Host::Reports().clear();
    // Two different refusals: an input name that does not exist, and the ends of the existing
    // binding swapped so that no row matches. Both return 0 and leave the row of the first bind in
    // place.
    EXPECT_EQ(helper.BindNVs(Record("VN36A_1"), Keypane(), "nvoLocalBusAlarm", "nviNothing", 0, 1, -400), 0);
    EXPECT_EQ(helper.UnbindNVs(0, Keypane(), Record("VN36A_1"), 1, 29), 0);
    EXPECT_EQ(Rows(), QStringList{AlarmBinding(5)});
    EXPECT_TRUE(Host::Reports().isEmpty());

    // Unbinding by name finds the same row that the call with indexes 29 and 1 finds further down,
    // and it reports the VN36A just as binding did.
    EXPECT_EQ(helper.UnbindNVsByName(0, Record("VN36A_1"), Keypane(), "nvoLocalBusAlarm", "nviLocalBusAlarm"), 1);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Host::Reports(), QStringList{"VN36A_1|1"});

    // The restore's repairs hand over no callback.
    Host::Reports().clear();
    kp().SetCallback(nullptr);
    // Without a callback the bind and the unbind still do their work and return 1; the reports
    // alone are missing.
    ASSERT_EQ(helper.BindNVs(Record("VN36A_1"), Keypane(), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400), 1);
    EXPECT_EQ(helper.UnbindNVs(0, Record("VN36A_1"), Keypane(), 29, 1), 1);
    EXPECT_TRUE(Host::Reports().isEmpty());
}

TEST_F(Bindings, ASaveBindsTheVN36AsShownAndUnbindsTheImplicitOnesOfThoseThatLeft)
{
    for (const auto& [name, node] : {std::pair{"VN36A_1", 5}, {"VN36A_2", 6}, {"VN36A_3", 7}, {"VN36A_4", 8}})
        ASSERT_NE(Add(name, ctype::VN36A, node), nullptr);
    Shows("VN36A_1");
    Shows("VN36A_2");
    Shows("VN36A_3");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    EXPECT_EQ(Rows(), (QStringList{AlarmBinding(5), AlarmBinding(6), AlarmBinding(7)})) << "VN36A_4 is not shown";
    // A second save finds them bound.
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // The count stays at three: a VN36A that is already bound to this display gets no second row.
    EXPECT_EQ(Rows().size(), 3);

    // VN36A_2's binding made by the user stays when the Keypane stops showing it; VN36A_3's goes.
    Db().ExecuteSQL(QStringLiteral("UPDATE \"Controller_Binding\" SET \"Explicit_Binding\" = 1 WHERE "
                                   "\"Output_Controller_ID\" = 6"));
    Reload();
    ASSERT_EQ(kp().Devices().size(), 3u);
    // The later index goes first, so that index 1 still means VN36A_2 when the second call is
    // made.
    kp().DropDevice(kp().Devices()[2].get());
    kp().DropDevice(kp().Devices()[1].get());
    // The sources are a list beside the devices. Both have to end with VN36A_1 alone for the save
    // to see the other two as no longer shown.
    std::erase_if(kp().HmrSources(), [](const auto& source) { return source->Name() != "VN36A_1"; });
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // Row 6 survives with the value 1 the user's binding carries, row 7 was implicit and is gone,
    // and row 5 keeps its -400.
    EXPECT_EQ(Rows(), (QStringList{AlarmBinding(5), AlarmBinding(6, 1)}));
}

TEST_F(Bindings, ASaveWritesTheRecordsOfTheVN36AsAndVN36CsShown)
{
    for (const auto& [name, node] : {std::pair{"VN36A_1", 5}, {"VN36A_2", 6}})
        ASSERT_NE(Add(name, ctype::VN36A, node), nullptr);
    ASSERT_NE(Add("VN36C_1", ctype::VN36C, 9), nullptr);
    for (const char* name : {"VN36A_1", "VN36A_2", "VN36C_1"}) {
        // The first analog input needs a name in the attribute table as well as a kind in the
        // stored image; the name is what the local-input records are later expected to carry in
        // Name_1.
        nametables::UserAttributeTable table(Db(), Record(name));
        ASSERT_TRUE(table.SetName(1, QString("AI of %1").arg(name)));
        ASSERT_TRUE(table.Store());
        EditStored(Record(name), pluginkit::ImageKind::FV, "Analog_Input_Config", [](auto& image) {
            image.SetBits("Kind1", 1);
        });
    }
    // VN36A_1 shows no local input: its alarms are stored, its inputs are not.
    PhysicalDevice* first = Shows("VN36A_1");
    first->objects.front()->SetSelected(0, false);
    // Index kHmrLocalInputs is the first one past the local inputs. The node object thus keeps a
    // selected point, but none that calls for a local-input record.
    first->objects.front()->SetSelected(kHmrLocalInputs, true);
    Shows("VN36A_2");
    PhysicalDevice* vn36c = Device("VN36C_1");
    LogicalObject* node = Object(vn36c, kind::TdxNode, "VN36C_1");
    // No point is selected here, so the primary index 0 alone has to make the VN36C's local input
    // count.
    node->PrimaryNV_Index = 0;
    kp().TdxSources().push_back(std::make_unique<CTdxNodePoints>(kp(), Record("VN36C_1"), node));
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);

    EXPECT_EQ(StoredByte("_nciPointAlarmsInfoHmr1", "HMR_NodeID"), 5);
    EXPECT_EQ(StoredByte("_nciPointAlarmsInfoHmr2", "HMR_NodeID"), 6);
    // The alarm records follow the VN36As shown, 5 then 6, but the local-input records are packed:
    // VN36A_1 has none to store, so VN36A_2 takes the first record and the second keeps node 0.
    EXPECT_EQ(StoredByte("_nciHmrLocalInputsInfo1", "NodeID"), 6);
    EXPECT_EQ(Stored("_nciHmrLocalInputsInfo1").Text("Name_1"), "AI of VN36A_2");
    EXPECT_EQ(StoredByte("_nciHmrLocalInputsInfo2", "NodeID"), 0);
    EXPECT_EQ(StoredByte("_nciTdxLocalInputsInfo1", "NodeID"), 9) << "a primary local input counts";
    EXPECT_EQ(Stored("_nciTdxLocalInputsInfo1").Text("Name_1"), "AI of VN36C_1");
}

} // namespace
