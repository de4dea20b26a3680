// The system bindings of adding and deleting controllers: the time and power masters' bindings, the
// cascade chain, a deleted controller's bindings and the plug-ins' repair calls.
#include "CController.h"
#include "CNVBindHelper.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "PluginCall.h"

#include <QFile>
#include <QSqlQuery>

namespace {

// Each test gets a new project with one network and three subnets. The helpers work on two sides
// that the tests compare: Add and Delete drive the objects of the open network, while Links, Pairs
// and StoredState read the project database. A link or state left behind in the tables therefore
// shows even when the objects look right.
class SystemBindings : public ModelTest {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use m_network and
    // m_subnets without checking them again.
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 0x123456, 3);
        ASSERT_NE(m_network, nullptr);
        for (int id : {1, 2, 3})
            m_subnets[id] = modeltest::AddSubnet(*m_network, id, QStringLiteral("FLOOR %1").arg(id));
    }

    // Reports a refusal with ADD_FAILURE and returns null, as the ASSERT macros cannot be used in
    // a function that returns a value; callers wrap the call in ASSERT_NE. A refused object is
    // deleted here, an accepted one stays with its subnet. The subnet must be 1, 2 or 3, the keys
    // SetUp filled in.
    CController* Add(const QString& name, int type, int subnet = 1)
    {
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID("000000000000");
        if (m_subnets[subnet]->AddController(controller, 1, 0) != 1) {
            delete controller;
            ADD_FAILURE() << name.toStdString() << " not added " << testsupport::messages().texts().join('\n').toStdString();
            return nullptr;
        }
        return controller;
    }
    // A controller marked commissioned in the database and its object.
    CController* AddCommissioned(const QString& name, int type, int subnet = 1)
    {
        CController* controller = Add(name, type, subnet);
        if (controller) {
            // Row and object are set separately because SetConfigState would also make this the
            // project's current controller and notify the observers. A test below looks at the
            // current controller to see what the adding of another one did.
            Current()->ProjectDatabase()->SetControllerConfigState(Id(), controller->GetSubnetID(),
                                                                   controller->GetNodeID(), 2);
            controller->StoreConfigState(2);
        }
        return controller;
    }
    // Finds the controller by name anywhere in the network, then hands it to the subnet that holds
    // it. The name must belong to a controller of the network. The result is that of
    // DeleteController, or 0 when no subnet matches.
    int Delete(const QString& name)
    {
        CController* controller = m_network->FindController(name);
        for (auto& [id, subnet] : m_subnets)
            if (subnet->IsSubnetOf(*controller) && subnet->GetSubnetID() == controller->GetSubnetID())
                return subnet->DeleteController(controller);
        return 0;
    }
    // A master is stored by its subnet and node, so the controller must have been added, and so
    // have its address, before it is named master.
    void TimeMaster(const CController& c) { Db().UpdateTimeMaster(Id(), c.GetSubnetID(), c.GetNodeID()); }
    void PowerMaster(const CController& c) { Db().UpdatePowerMaster(Id(), c.GetSubnetID(), c.GetNodeID()); }

    // The network's bindings, one text each: "SOURCE:nvo->DEST:nvi group explicit service", sorted.
    QStringList Links()
    {
        QStringList links;
        // The left joins keep a binding whose controller row is gone: it comes out with an empty
        // name instead of vanishing, so a test for no links at all also catches orphans. Subnet
        // and node are both matched since node numbers repeat from subnet to subnet.
        QSqlQuery rows = Db().Query(
            QStringLiteral("SELECT o.\"Controller_Name\", o.\"Controller_Type\", b.\"Output_NV_Index\", "
                           "i.\"Controller_Name\", i.\"Controller_Type\", b.\"Input_NV_Index\", b.\"SN_or_Group\", "
                           "b.\"Binding_Type\", b.\"Explicit_Binding\", b.\"Service_Type\" FROM \"Controller_Binding\" b "
                           "LEFT JOIN \"Controllers\" o ON o.\"Network_ID\" = b.\"Network_ID\" AND "
                           "o.\"Subnet_ID\" = b.\"Output_Subnet_ID\" AND o.\"Controller_ID\" = b.\"Output_Controller_ID\" "
                           "LEFT JOIN \"Controllers\" i ON i.\"Network_ID\" = b.\"Network_ID\" AND "
                           "i.\"Subnet_ID\" = b.\"Input_Subnet_ID\" AND i.\"Controller_ID\" = b.\"Input_Controller_ID\" "
                           "WHERE b.\"Network_ID\" = ?"),
            {Id()});
        while (rows.next()) {
            const QString group = rows.value(7).toInt() == 2 ? QStringLiteral(" g%1").arg(rows.value(6).toInt()) : "";
            // The five strings go in together, then the two integers take the lowest markers left,
            // %6 and %7. A row of group 12, explicit value 1 and service 2 reads
            // "X:nvoCascadeOut->P:nviCascadeIn g12 e1 s2".
            links << QStringLiteral("%1:%2->%3:%4%5 e%6 s%7")
                         .arg(rows.value(0).toString(), NvName(rows.value(1).toInt(), rows.value(2).toInt()),
                              rows.value(3).toString(), NvName(rows.value(4).toInt(), rows.value(5).toInt()), group)
                         .arg(rows.value(8).toInt())
                         .arg(rows.value(9).toInt());
        }
        // The query asks for no order, so the texts are sorted to make the lists comparable.
        links.sort();
        return links;
    }
    // The links between controllers without their group, explicit value and service.
    QStringList Pairs()
    {
        // Cuts each text at its first space, which works as long as the controller names contain
        // none.
        QStringList pairs;
        for (const QString& link : Links())
            pairs << link.section(' ', 0, 0);
        return pairs;
    }
    // An index the catalogue does not know is shown as its number, so the link still appears in a
    // failure text.
    QString NvName(int type, int index)
    {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = static_cast<unsigned char>(type);
        nv.NV_Index = index;
        return Catalogue()->GetNVDetailsFromGenDBSUsingIndex(nv) ? nv.NV_Name : QString::number(index);
    }
    int StoredState(const QString& name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    int Id() const { return m_network->GetNetworkID(); }

    CNetwork* m_network = nullptr;
    std::map<int, CSubnet*> m_subnets;
};

} // namespace

TEST_F(SystemBindings, AnAddedControllerIsBoundToTheTimeAndPowerMasters)
{
    // The two master types are added as two controllers, even when they are the same type. An
    // empty list of links means that adding the controller must bind nothing to it.
    struct Case {
        const char* what;
        int timeMaster, powerMaster; // 0: none
        int added;
        QStringList links; // of the added controller "NEW"
    } cases[] = {
        {"K2410 under a VN36A time master, no power binding", ctype::VN36A, ctype::VN36A, ctype::K2410,
         {"TIME:nvoTimeOut->NEW:nviTimeSet g11 e-100 s2"}},
        {"M5100 under a K2410 time master", ctype::K2410, 0, ctype::M5100, {"TIME:nvoTime->NEW:nviTime g11 e-302 s2"}},
        {"VN36A under a VN36A time master", ctype::VN36A, 0, ctype::VN36A, {"TIME:nvoTimeOut->NEW:nviTimeIn g11 e-100 s2"}},
        {"VN36A under a VN36C power master", 0, ctype::VN36C, ctype::VN36A,
         {"NEW:nvoCascadeOut->POWER:nviCascadeIn g12 e-502 s2", "POWER:nvoCascadeOut->NEW:nviKWTotalIn g13 e1 s2"}},
        {"VN36A under a VN36A power master", 0, ctype::VN36A, ctype::VN36A,
         {"NEW:nvoCascadeOut->POWER:nviCascadeIn g12 e1 s2", "POWER:nvoKWTotalOut->NEW:nviKWTotalIn g13 e1 s2"}},
        {"no masters", 0, 0, ctype::M5100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The masters sit in subnets 2 and 3 and the new controller in subnet 1, so each expected
        // link crosses subnets.
        CController* time = c.timeMaster ? AddCommissioned("TIME", c.timeMaster, 2) : nullptr;
        CController* power = c.powerMaster ? AddCommissioned("POWER", c.powerMaster, 3) : nullptr;
        if (time)
            TimeMaster(*time);
        if (power)
            PowerMaster(*power);
        ASSERT_NE(Add("NEW", c.added), nullptr);
        // The masters were reported through their objects of the open network, never a stand-in.
        if (time || power) {
            CController* current = Current()->CurrentController();
            ASSERT_NE(current, nullptr) << "a commissioned master was reported";
            // Compares pointers, so another object carrying the same name would not pass.
            EXPECT_EQ(m_network->FindController(current->GetName()), current);
        }
        // The colon after the name matches the new controller at either end of a link, as source
        // and as destination.
        QStringList links;
        for (const QString& link : Links())
            if (link.contains("NEW:"))
                links << link;
        EXPECT_EQ(links, c.links);

        // Deleted again: nothing into its clock or power inputs is left, whatever the masters.
        ASSERT_EQ(Delete("NEW"), 1);
        EXPECT_EQ(Links().filter("NEW").size(), 0) << Links().join(", ").toStdString();
        // The masters go too, so that the next case starts from a network without controllers. A
        // case may have just one of them or none.
        for (const char* name : {"TIME", "POWER"})
            if (m_network->FindController(name)) {
                ASSERT_EQ(Delete(name), 1);
            }
        EXPECT_TRUE(Links().isEmpty()) << Links().join(", ").toStdString();
    }
}

TEST_F(SystemBindings, TheSearchesOfTheOpenNetworkTellSubnetsApart)
{
    CController* first = Add("VAV_1", ctype::VAVII, 1);
    CController* second = Add("VAV_2", ctype::VAVII, 2);
    ASSERT_TRUE(first && second);
    // The searches below mean something only if both controllers share a node number, so this is
    // checked first.
    ASSERT_EQ(first->GetNodeID(), second->GetNodeID()) << "one pool of node numbers per subnet";
    // Subnet 3 holds neither controller, so a hit shows that the search covers the whole network.
    CSubnet& subnet = *m_subnets[3];
    EXPECT_EQ(subnet.FindControllerByName("VAV_2"), second);
    EXPECT_EQ(subnet.FindControllerByName("vav_2"), nullptr);
    // The node number alone fits both controllers; the one in subnet 1 is expected. With the
    // subnet given as well, 2 finds the other and 3 finds nothing.
    EXPECT_EQ(subnet.FindControllerByNode(first->GetNodeID()), first);
    EXPECT_EQ(subnet.FindControllerByNode(2, second->GetNodeID()), second);
    EXPECT_EQ(subnet.FindControllerByNode(3, second->GetNodeID()), nullptr);
}

TEST_F(SystemBindings, AVN36CMasterChainTakesANewVN36CJustBeforeTheMasterAndClosesTheGapOfADeletedOne)
{
    CController* master = Add("P", ctype::VN36C);
    ASSERT_NE(master, nullptr);
    // Named master before the others are added, since it is their adding that builds the chain.
    PowerMaster(*master);
    ASSERT_NE(Add("X", ctype::VN36C), nullptr);
    EXPECT_EQ(Links(), QStringList({"X:nvoCascadeOut->P:nviCascadeIn g12 e-502 s2"}));

    // The link from X to P is replaced by two: X now feeds N, and N feeds P.
    ASSERT_NE(Add("N", ctype::VN36C), nullptr);
    EXPECT_EQ(Links(),
              QStringList({"N:nvoCascadeOut->P:nviCascadeIn g12 e-502 s2", "X:nvoCascadeOut->N:nviCascadeIn g12 e-502 s2"}));

    // Out of the middle: its neighbours are joined, as a link the user could remove.
    ASSERT_EQ(Delete("N"), 1);
    EXPECT_EQ(Links(), QStringList({"X:nvoCascadeOut->P:nviCascadeIn g12 e1 s2"}));

    // The VN36A come first, in list order, the last of them feeding the first VN36C with a free input.
    ASSERT_NE(Add("A1", ctype::VN36A, 2), nullptr);
    ASSERT_NE(Add("A2", ctype::VN36A, 3), nullptr);
    // Read as a chain this is A1, A2, X, P: X was the head of the VN36C part, so its input was
    // free for A2. The master also sends its power value to each VN36A.
    EXPECT_EQ(Pairs(), QStringList({"A1:nvoCascadeOut->A2:nviCascadeIn", "A2:nvoCascadeOut->X:nviCascadeIn",
                                    "P:nvoCascadeOut->A1:nviKWTotalIn", "P:nvoCascadeOut->A2:nviKWTotalIn",
                                    "X:nvoCascadeOut->P:nviCascadeIn"}));

    // The master deleted: the VN36A links, its power bindings and the chain up to the first VN36A go.
    ASSERT_EQ(Delete("P"), 1);
    // All five links go, although A1, A2 and X are still in the network.
    EXPECT_TRUE(Pairs().isEmpty()) << Pairs().join(", ").toStdString();
    // Preset to a value other than 0, so the 0 expected below has to come from GetPowerMaster.
    unsigned char subnet = 9, node = 9;
    Db().GetPowerMaster(Id(), subnet, node);
    EXPECT_EQ(node, 0);
}

TEST_F(SystemBindings, AVN36AMasterChainStaysInListOrderAsVN36AComeAndGo)
{
    CController* master = Add("P", ctype::VN36A, 3);
    ASSERT_NE(master, nullptr);
    PowerMaster(*master);
    // List order follows the subnets here: A1 in subnet 1, A3 in subnet 2 and the master P in
    // subnet 3.
    ASSERT_NE(Add("A1", ctype::VN36A, 1), nullptr);
    ASSERT_NE(Add("A3", ctype::VN36A, 2), nullptr);
    EXPECT_EQ(Links(), QStringList({"A1:nvoCascadeOut->A3:nviCascadeIn g12 e1 s2", "A3:nvoCascadeOut->P:nviCascadeIn g12 e1 s2",
                                    "P:nvoKWTotalOut->A1:nviKWTotalIn g13 e1 s2",
                                    "P:nvoKWTotalOut->A3:nviKWTotalIn g13 e1 s2"}));

    // The first VN36C feeds A1; a later one becomes the head of the VN36C part.
    ASSERT_NE(Add("T", ctype::VN36C, 3), nullptr);
    ASSERT_NE(Add("T2", ctype::VN36C, 1), nullptr);
    // A VN36A that sorts between two others: their link goes before it joins, no fork.
    ASSERT_NE(Add("A2", ctype::VN36A, 1), nullptr);
    // The list is in text order, not chain order; "T2:" sorts before "T:" because a digit comes
    // before the colon. The chain itself runs T2, T, A1, A2, A3, P.
    const QStringList chain = {"A1:nvoCascadeOut->A2:nviCascadeIn", "A2:nvoCascadeOut->A3:nviCascadeIn",
                               "A3:nvoCascadeOut->P:nviCascadeIn", "T2:nvoCascadeOut->T:nviCascadeIn",
                               "T:nvoCascadeOut->A1:nviCascadeIn"};
    // The filter leaves out the power value links, which end at nviKWTotalIn.
    QStringList cascade = Pairs().filter("nviCascadeIn");
    EXPECT_EQ(cascade, chain);

    // A1 and A3 are joined again, and the VN36C part in front of A1 is not touched.
    ASSERT_EQ(Delete("A2"), 1);
    cascade = Pairs().filter("nviCascadeIn");
    EXPECT_EQ(cascade, QStringList({"A1:nvoCascadeOut->A3:nviCascadeIn", "A3:nvoCascadeOut->P:nviCascadeIn",
                                    "T2:nvoCascadeOut->T:nviCascadeIn", "T:nvoCascadeOut->A1:nviCascadeIn"}));
    // Without the power master the VN36C part no longer leads into a VN36A.
    ASSERT_EQ(Delete("P"), 1);
    // The links among the VN36A and the one from T to A1 go, while T2 to T stays, as neither of
    // its ends is the master or a VN36A.
    EXPECT_EQ(Pairs().filter("nviCascadeIn"), QStringList({"T2:nvoCascadeOut->T:nviCascadeIn"}));
}

TEST_F(SystemBindings, ADeletedControllersBindingsGoAndTheirPeersAreNotCommissioned)
{
    CController* gone = AddCommissioned("FCU_1", ctype::FCU, 1);
    CController* near = AddCommissioned("VAV_1", ctype::VAVII, 1);
    // Bound to nothing, with the node number of the peer in subnet 2.
    CController* twin = AddCommissioned("VAV_3", ctype::VAVII, 1);
    // The two fillers take the first node numbers of subnet 2, so that VAV_2, third in its subnet,
    // gets the same number as VAV_3, third in subnet 1.
    ASSERT_NE(Add("FILL_1", ctype::VAVII, 2), nullptr);
    ASSERT_NE(Add("FILL_2", ctype::VAVII, 2), nullptr);
    CController* far = AddCommissioned("VAV_2", ctype::VAVII, 2);
    ASSERT_TRUE(gone && near && far && twin);
    ASSERT_EQ(far->GetNodeID(), twin->GetNodeID());
    pluginkit::CNVBindHelper helper(static_cast<short>(Id()));
    // The controller to be deleted is the source of two bindings and the destination of one, so
    // both directions are covered, within a subnet and across two.
    ASSERT_EQ(helper.BindNVsMarkingControllers(*gone, *near, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*gone, *far, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*near, *gone, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    // Both peers are put back to 2 in row and object after the binding, so a 1 found later comes
    // from the delete.
    for (CController* peer : {near, far}) {
        Db().SetControllerConfigState(Id(), peer->GetSubnetID(), peer->GetNodeID(), 2);
        peer->StoreConfigState(2);
    }
    ASSERT_EQ(Links().size(), 3);

    ASSERT_EQ(Delete("FCU_1"), 1);
    EXPECT_TRUE(Links().isEmpty()) << Links().join(", ").toStdString();
    // Counts the whole table, as Links sees just the bindings of this network.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(), 0);
    for (const char* name : {"VAV_1", "VAV_2"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StoredState(name), 1);
        EXPECT_EQ(m_network->FindController(name)->GetConfigState(), 1);
    }
    // Marking the peers by node number alone would have changed this controller as well.
    EXPECT_EQ(StoredState("VAV_3"), 2) << "the node of another subnet's peer";
    EXPECT_EQ(twin->GetConfigState(), 2);
}

TEST_F(SystemBindings, RefreshReadsOnlyTheCommissionedControllersAgain)
{
    CController* commissioned = AddCommissioned("VAV_1", ctype::VAVII);
    CController* pending = Add("VAV_2", ctype::VAVII);
    ASSERT_TRUE(commissioned && pending);
    // Object and row are made to disagree both ways: the first controller has 2 in the object and
    // 1 in its row, the second 1 in the object and 2 in its row. Only the first may take over its
    // row's state.
    pending->StoreConfigState(1);
    Db().SetControllerConfigState(Id(), 1, commissioned->GetNodeID(), 1);
    Db().SetControllerConfigState(Id(), 1, pending->GetNodeID(), 2);
    // Set so that the null expected after the refresh is a change, and the notices are emptied for
    // the same reason.
    Current()->SetCurrentController(pending);
    m_notices.notices.clear();

    EXPECT_EQ(m_subnets[1]->RefreshCommissionedStates(), 1);
    EXPECT_EQ(commissioned->GetConfigState(), 1);
    EXPECT_EQ(pending->GetConfigState(), 1) << "not read again";
    EXPECT_EQ(Current()->CurrentController(), nullptr);
    EXPECT_TRUE(m_notices.Has("states changed"));
}

TEST_F(SystemBindings, ThePluginsDropADeletedControllerUnlessItIsAnInterface)
{
    TestPlugins plugins(m_dir);
    // Turns each recorded call into "export controller", in call order, for example
    // "RepairConfiguration FCU_2".
    auto exportsCalled = [&] {
        QStringList calls;
        for (const QJsonObject& call : plugins.Calls())
            calls << call["export"].toString() + " " + call["record"].toObject()["Controller_Name"].toString();
        return calls;
    };
    struct Case {
        const char* name;
        int type;
        bool withVN36B;
        QStringList calls;
    } cases[] = {
        {"FCU_1", ctype::FCU, false, {"CheckIfNodeConfiguredInKP FCU_1"}},
        {"FCU_2", ctype::FCU, true, {"RepairConfiguration FCU_2", "CheckIfNodeConfiguredInKP FCU_2"}},
        {"TW_1", ctype::Tidewire, true, {}},
        {"RUDE_1", ctype::RUDE, true, {}},
        {"VN36B_1", ctype::VN36B, false, {"RemoveVN36BLoadBindings VN36B_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CController* vn36b = c.withVN36B ? Add("GATEWAY", ctype::VN36B) : nullptr;
        ASSERT_NE(Add(c.name, c.type, 2), nullptr);
        plugins.Script({});
        // Removed after the controllers were added, so that the calls compared are those of the
        // delete.
        QFile::remove(m_dir.file("calls.jsonl"));
        ASSERT_EQ(Delete(c.name), 1);
        EXPECT_EQ(exportsCalled(), c.calls);
        // The list is checked for being empty before front() is used; the repair call must have
        // been handed the network's VN36B.
        if (c.withVN36B && !c.calls.isEmpty() && c.calls.front().startsWith("Repair")) {
            EXPECT_EQ(plugins.Calls().front()["vn36b"].toObject()["Controller_Name"].toString(), "GATEWAY");
        }
        // The next case may need a network without a VN36B.
        if (vn36b) {
            ASSERT_EQ(Delete("GATEWAY"), 1);
        }
    }

    // Without the plug-ins the delete goes on and leaves nothing of the controller; the network holds
    // a VN36B, whose plug-in is named missing.
    pluginkit::SetPluginBaseDirectory(m_catalogueDir.path());
    ASSERT_NE(Add("GATEWAY", ctype::VN36B), nullptr);
    ASSERT_NE(Add("FCU_3", ctype::FCU), nullptr);
    testsupport::messages().clear();
    EXPECT_EQ(Delete("FCU_3"), 1);
    EXPECT_EQ(m_network->FindController("FCU_3"), nullptr);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Name\" = 'FCU_3'").toInt(), 0);
    // One message and no more: the network holds a VN36B but no display.
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{pluginkit::PluginNotLoadedText(m_catalogueDir.path() + "/CONTROLLERDLLS")});
}

TEST_F(SystemBindings, AMissingPluginOfAModelTheNetworkHoldsIsToldOncePerDelete)
{
    pluginkit::SetPluginBaseDirectory(m_catalogueDir.path());
    const QString missing = pluginkit::PluginNotLoadedText(m_catalogueDir.path() + "/CONTROLLERDLLS");
    // Neither a VN36B nor a display in the network: no plug-in is needed.
    ASSERT_NE(Add("FCU_1", ctype::FCU), nullptr);
    testsupport::messages().clear();
    EXPECT_EQ(Delete("FCU_1"), 1);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();

    // With both, one controller's delete names each model's plug-in, and so does a subnet's of two.
    ASSERT_NE(Add("GATEWAY", ctype::VN36B), nullptr);
    ASSERT_NE(Add("KP_1", ctype::Keypane2), nullptr);
    ASSERT_NE(Add("FCU_2", ctype::FCU), nullptr);
    // Both go into subnet 2, "FLOOR 2", which is deleted as a whole below.
    for (const char* name : {"FCU_3", "FCU_4"})
        ASSERT_NE(Add(name, ctype::FCU, 2), nullptr);
    testsupport::messages().clear();
    EXPECT_EQ(Delete("FCU_2"), 1);
    // Two equal texts, one for the VN36B's plug-in and one for the display's, since the text names
    // the directory they share.
    EXPECT_EQ(testsupport::messages().texts(), QStringList(2, missing));
    testsupport::messages().clear();
    EXPECT_EQ(m_network->DeleteSubnet("FLOOR 2"), 1);
    // Telling it per controller would give four messages for the two controllers of this subnet.
    EXPECT_EQ(testsupport::messages().texts(), QStringList(2, missing));
    EXPECT_EQ(m_network->FindController("FCU_4"), nullptr);
    pluginkit::SetPluginBaseDirectory({});
}
