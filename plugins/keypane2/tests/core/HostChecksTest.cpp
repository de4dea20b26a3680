// What the host and the other plug-ins ask of a Keypane's stored configuration: the update that
// brings it in step, the units status images of the restore chain, and the Keypanes told of a
// controller that changed or went (the subnet counts as well as the node).
#include "KeypaneFixture.h"

#include "CKeypane2App.h"
#include "ExtensionLists.h"
#include "HostChecks.h"

using namespace keypane2;

namespace {

class HostChecks : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        Reports().clear();
    }
    static QStringList& Reports() { return plugintest::HostCallback<>::Reports(); }
    // The change marks of the Keypane's records put down, as after a commissioning.
    void Commissioned(const ControllerData& keypane)
    {
        ASSERT_TRUE(Db().SetFVChangedStatus(keypane.Network_ID, keypane.Subnet_ID, keypane.Controller_ID, 0));
    }
    int Mark(const ControllerData& keypane, const QString& record)
    {
        unsigned char mark = 9;
        Db().GetChangedOrNotStatusForFV(keypane.Network_ID, keypane.Subnet_ID, keypane.Controller_ID, record, mark);
        return mark;
    }
    // The Keypane's stored list: one object on each device at (subnet, node, type).
    void Shows(const QString& keypane, const std::vector<std::tuple<int, int, int, int>>& devices)
    {
        m_context.Begin(plugintest::HostEntry(Record(keypane)));
        for (const auto& [subnet, node, type, objectKind] : devices)
            Object(Device(subnet, node, type), objectKind, QStringLiteral("o%1").arg(node));
        ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    }
    int StoredDevices(const QString& keypane)
    {
        return pluginkit::CConfigImage::FV(Record(keypane), "_nciNumPDL").Word("nciNumPDL");
    }
};

TEST_F(HostChecks, AnUpdateDropsWhatWentAndStoresEachObjectsScheduleSource)
{
    ASSERT_NE(Add("M5100_1", ctype::M5100, 20), nullptr);
    Object(Device(1, 90, ctype::M5100), kind::M5100Object, "gone");
    LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "M5100_1");
    own->bySchedPhyIndex = 7; // what an older save left
    own->bySchedType = 2;
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Commissioned(Keypane());

    Begin();
    EXPECT_EQ(UpdateKeypaneDatabase(kp()), 1);
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 1);
    EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 1);
    EXPECT_EQ(Stored("_nciLDL_1").Text("sName_1"), "M5100_1");
    // An M5100 nothing schedules schedules itself, from its own place in the list.
    EXPECT_EQ(StoredByte("_nciLDL_1", "bySchedPhyIndex_1"), 0);
    EXPECT_EQ(StoredByte("_nciLDL_1", "bySchedIndex_1"), 0);
    EXPECT_EQ(StoredByte("_nciLDL_1", "bySchedType_1"), 1);
    EXPECT_EQ(Mark(Keypane(), "_nciLDL_1"), 1) << "marked for the next commissioning";
}

TEST_F(HostChecks, UnitStatusImagesStayOnTheirOwnObjectsWhenTheLoadDropsOne)
{
    ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
    const ControllerData vn36a = Record("VN36A_1");
    EditStored(vn36a, pluginkit::ImageKind::FV, "Flex_ThermSt_Config1", [](auto& image) { image.SetBits("Type", 2); });
    ASSERT_EQ(extlists::StoreItems(Db(), vn36a, 109, {"Supply~Temp~64~62~62"}), 1);
    Object(Device(1, 90, ctype::M5100), kind::M5100Object, "gone");
    PhysicalDevice* device = Device("VN36A_1");
    Object(device, kind::HmrControlLoop, "Loop_1");
    Object(device, kind::HmrNode, "VN36A_1");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    ASSERT_EQ(Stored("_nciLDL_1").FieldHex("stStatus_2"), "3e403e3e0000");
    const QString first = Stored("_nciLDL_1").FieldHex("stStatus_1");
    Commissioned(Keypane());

    ASSERT_EQ(extlists::StoreItems(Db(), vn36a, 109, {"Supply~Temp~10~20~30"}), 1);
    const QString before = Stored("_nciLDL_1").Hex();
    Begin();
    EXPECT_EQ(UpdateUnitStatusImages(kp()), 1);
    const pluginkit::CConfigImage after = Stored("_nciLDL_1");
    EXPECT_EQ(after.FieldHex("stStatus_2"), "1e0a141e0000");
    EXPECT_EQ(after.FieldHex("stStatus_1"), first) << "the dropped object's place keeps its own";
    EXPECT_EQ(after.FieldHex("stStatus_3"), pluginkit::CConfigImage::FromHex(ctype::Keypane2, pluginkit::ImageKind::FV,
                                                                             "_nciLDL_1", before)
                                                .FieldHex("stStatus_3"));
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2) << "nothing else is rewritten";
    EXPECT_EQ(after.Text("sName_1"), "gone");
    EXPECT_EQ(Mark(Keypane(), "_nciLDL_1"), 0) << "the change marks stay as they were";
    EXPECT_TRUE(kp().Devices().empty());
    EXPECT_TRUE(kp().HmrSources().empty());
}

// The Keypanes of the network in their order: one without devices, two showing the node (one
// commissioned, one not) and one showing the same node number on another subnet.
TEST_F(HostChecks, EveryKeypaneShowingTheNodeIsUpdatedAndOnlyCommissionedOnesReported)
{
    ASSERT_NE(Add("KP2_2", ctype::Keypane2, 41, 2), nullptr);
    ASSERT_NE(Add("KP2_3", ctype::Keypane2, 42, 1), nullptr);
    ASSERT_NE(Add("KP2_4", ctype::Keypane2, 43, 2), nullptr);
    ASSERT_NE(Add("K2410_2", ctype::K2410, 13), nullptr);
    ASSERT_TRUE(Db().SetControllerConfigState(Keypane().Network_ID, 1, 40, 2));
    const auto showAll = [&] {
        Shows("KP2_2", {{1, 12, ctype::K2410, kind::K2410Object}, {1, 13, ctype::K2410, kind::K2410Object}});
        Shows("KP2_3", {{1, 12, ctype::K2410, kind::K2410Object}});
        Shows("KP2_4", {{2, 12, ctype::K2410, kind::K2410Object}});
        for (const char* keypane : {"KP2_1", "KP2_2", "KP2_3", "KP2_4"})
            Commissioned(Record(keypane));
    };
    // A controller deleted from the project: its record as it was.
    ControllerData gone = Record("K2410_2");
    gone.Controller_Name = "K2410_1";
    gone.Controller_ID = 12;

    const struct {
        int warn;
        QStringList messages;
    } cases[] = {
        {0, {}},
        {1, {"You may have to recommission the Keypane to which this controller is assigned",
             "You may have to recommission the Keypane to which this controller is assigned"}},
    };
    for (const auto& c : cases) {
        showAll();
        Reports().clear();
        messages().clear();
        Begin();
        EXPECT_EQ(CheckIfNodeConfigured(kp(), gone, 0, &plugintest::HostCallback<>::Notify, c.warn != 0), 1);
        EXPECT_EQ(Reports(), QStringList{"KP2_2|1"}) << "warn " << c.warn;
        EXPECT_EQ(messages().texts(), c.messages);
        EXPECT_EQ(StoredDevices("KP2_2"), 1) << "the device that went is dropped, the other kept";
        EXPECT_EQ(StoredDevices("KP2_3"), 0);
        EXPECT_EQ(StoredDevices("KP2_4"), 1);
        EXPECT_EQ(Mark(Record("KP2_4"), "_nciNumPDL"), 0) << "another subnet's node 12 is not rewritten";
        EXPECT_EQ(Mark(Record("KP2_1"), "_nciNumPDL"), 0);
        EXPECT_EQ(Mark(Record("KP2_3"), "_nciNumPDL"), 1);
    }

    // Without a callback the updates still run; a network without Keypanes gives 0.
    showAll();
    Reports().clear();
    Begin();
    EXPECT_EQ(CheckIfNodeConfigured(kp(), gone, 0, nullptr, false), 1);
    EXPECT_TRUE(Reports().isEmpty());
    EXPECT_EQ(StoredDevices("KP2_3"), 0);
    ControllerData elsewhere = gone;
    elsewhere.Network_ID += 100;
    EXPECT_EQ(CheckIfNodeConfigured(kp(), elsewhere, 0, &plugintest::HostCallback<>::Notify, true), 0);
    EXPECT_TRUE(Reports().isEmpty());
}

// A Keypane whose update the project refuses keeps what it held: the check says so with the store's
// reason, and neither tells the host of it nor asks for it to be commissioned again; the update
// answers 0 with that reason.
TEST_F(HostChecks, AKeypaneWhoseUpdateIsRefusedIsToldWithItsReasonAndNeitherReportedNorWarnedOf)
{
    ASSERT_NE(Add("KP2_2", ctype::Keypane2, 41, 2), nullptr);
    ASSERT_NE(Add("K2410_2", ctype::K2410, 13), nullptr);
    Shows("KP2_2", {{1, 12, ctype::K2410, kind::K2410Object}, {1, 13, ctype::K2410, kind::K2410Object}});
    Commissioned(Record("KP2_2"));
    ControllerData gone = Record("K2410_2");
    gone.Controller_ID = 12;
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"Controller_ID\" = 41");
    const QByteArray before = ProjectDigest();

    Reports().clear();
    messages().clear();
    Begin();
    EXPECT_EQ(CheckIfNodeConfigured(kp(), gone, 0, &plugintest::HostCallback<>::Notify, true), 1);
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join(',').toStdString();
    ASSERT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
    const QString told = messages().lastText();
    EXPECT_TRUE(told.startsWith("KP2_2: ") && told.contains("could not be stored (refused)")) << told.toStdString();
    EXPECT_EQ(ProjectDigest(), before);

    m_context.Begin(plugintest::HostEntry(Record("KP2_2")));
    QString why;
    EXPECT_EQ(UpdateKeypaneDatabase(kp(), &why), 0);
    EXPECT_EQ(why, told);
    AllowWrites();
    EXPECT_EQ(StoredDevices("KP2_2"), 2) << "the project as it was";
}

TEST_F(HostChecks, TheSearchMatchesSubnetAndNodeWithoutTheDomainBit)
{
    Shows(kKeypane, {{1, 12, ctype::K2410, kind::K2410Object}, {3, 14, ctype::M5100, kind::M5100Object}});
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciPDL_1",
               [](auto& image) { image.SetByte("byNodeAddress_2", 0x80 | 14); });
    const struct {
        int subnet, node;
        bool shown;
    } cases[] = {{1, 12, true}, {3, 14, true}, {1, 14, false}, {3, 12, false}, {2, 12, false}, {1, 13, false}};
    for (const auto& c : cases)
        EXPECT_EQ(KeypaneShowsNode(Keypane(), c.subnet, c.node), c.shown) << c.subnet << '/' << c.node;
    // Only the stored count of devices is searched.
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumPDL", [](auto& image) { image.SetWord("nciNumPDL", 1); });
    EXPECT_FALSE(KeypaneShowsNode(Keypane(), 3, 14));
}

TEST_F(HostChecks, TheApplicationsExitEmptiesTheModel)
{
    ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
    plugintest::ExportCall<CKeypane2App> app;
    app.Begin(plugintest::HostEntry(Keypane()));
    auto device = std::make_unique<PhysicalDevice>();
    device->objects.push_back(std::make_unique<LogicalObject>());
    app->SplashRows()[2].object = device->objects.back().get();
    app->SplashRows()[2].device = device.get();
    app->Devices().push_back(std::move(device));
    app->Groups().push_back(GroupEntry{1, "G"});
    app->SetLiveGroups(1);
    app->HmrSources().push_back(std::make_unique<CHmrNodeData>(*app, Record("VN36A_1")));
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_TRUE(app->Devices().empty());
    EXPECT_TRUE(app->Groups().empty());
    EXPECT_EQ(app->LiveGroups(), 0);
    EXPECT_TRUE(app->HmrSources().empty());
    EXPECT_EQ(app->SplashRows()[2].object, nullptr);
    EXPECT_EQ(app->SplashRows()[2].device, nullptr);
}

} // namespace
