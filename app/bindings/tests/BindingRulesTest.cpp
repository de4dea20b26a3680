// The bind helper on the shell's controller objects, the rules of the bindings the user makes and
// the report of what a new binding does beyond what was asked.
#include "CController.h"
#include "CNVBindHelper.h"
#include "CReferPointsDlg.h"
#include "MessageRecorder.h"
#include "ModelTestSupport.h"

#include <QJsonArray>

namespace {

// The helper takes a plain function as its callback, which can carry no object of its own, so the
// reports are collected in a global. SetUp empties it to keep tests apart.
QStringList g_reported;
// Writes a report as "FCU_1=1", so one list comparison checks names, states and their order
// together.
void Reported(QString name, std::uint32_t state)
{
    g_reported << QStringLiteral("%1=%2").arg(name).arg(state);
}

// Network "North" (domain 1/1) with subnet 1 "FLOOR": FCU_1 (type 10, commissioned), VAV_1 and VAV_2
// (type 3, commissioned), VAV_3 (type 3, not assigned) and the VN36C PLANT (type 30); catalogue rows
// of the fixture: non-standard outputs and inputs of 2 and 4 bytes, a second schedule input of the
// VAV II, an output the operator displays show (mechanism 6).
class BindingRules : public ModelTest {
protected:
    // The order matters: catalogue rows first, then the project and its controller rows, and the
    // network object last, since Load builds its controllers from the rows stored by then.
    void SetUp() override
    {
        ModelTest::SetUp();
        g_reported.clear();
        // Each text is one row in the column order of AddCatalogueRows: type, name, index, size,
        // direction (1 for an output, 0 for an input), standard type (0 for a non-standard one),
        // bindable, and the name shown to the user.
        AddCatalogueRows("fcuGeneric.mdb", {"(10, 'nvoRaw2', 60, 2, 1, 0, 1, 'Raw Two')",
                                            "(10, 'nvoWide', 61, 2, 1, 106, 1, 'Wide')",
                                            "(10, 'nvoCascadeOut', 62, 2, 1, 105, 1, 'Cascade Out')"});
        AddCatalogueRows("VAV2Generic.mdb", {"(3, 'nviRaw2', 60, 2, 0, 0, 1, 'Raw Two In')",
                                             "(3, 'nviRaw4', 61, 4, 0, 0, 1, 'Raw Four In')",
                                             "(3, 'nviTodEvent2', 62, 4, 0, 128, 1, 'Second Schedule')",
                                             "(3, 'nviDlcShed1', 63, 2, 0, 95, 1, 'Shed One')",
                                             "(3, 'nviDlcShed2', 64, 2, 0, 95, 1, 'Shed Two')"});
        ASSERT_NE(Create("Plant"), nullptr);
        CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
        m_networkId = modeltest::StoreNetworkWithSubnet(*Current(), "North", 1, "FLOOR", 0);
        db.ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_ID\" = 1, \"Domain_0_Length\" = 1 WHERE \"Network_ID\" = ?",
                      {m_networkId});
        // The node numbers are fixed here because later tests address controllers by them: 1 is
        // FCU_1, 2 to 4 are the VAVs and 5 is PLANT. State 2 is commissioned and 0 is not
        // assigned.
        const struct {
            int node;
            const char* name;
            int type, state;
        } rows[] = {{1, "FCU_1", 10, 2}, {2, "VAV_1", 3, 2}, {3, "VAV_2", 3, 2}, {4, "VAV_3", 3, 0}, {5, "PLANT", 30, 2}};
        for (const auto& r : rows) {
            ControllerData record;
            record.Network_ID = m_networkId;
            record.Subnet_ID = 1;
            record.Controller_ID = static_cast<unsigned char>(r.node);
            record.Controller_Name = r.name;
            record.Neuron_ID = "000000000000";
            record.Controller_Type = r.type;
            record.Config_State = r.state;
            ASSERT_EQ(db.Add_controller_to_database(record), 1) << r.name;
        }
        // The controllers were added as rows and not through a subnet object, so the subnet's
        // count is set to match the five of them. A sixth row above would need a 6 here.
        db.ExecuteSQL("UPDATE \"Subnets\" SET \"No_Of_Controllers\" = 5 WHERE \"Network_ID\" = ?", {m_networkId});
        m_network = new CNetwork(Current());
        m_network->Load("North", 1);
        Current()->SetCurrentNetwork(m_network);
    }

    // The rows are joined into the statement as they are, so each must be a complete bracketed
    // tuple with its texts quoted.
    void AddCatalogueRows(const QString& file, const QStringList& rows)
    {
        CCorvexDatabase catalogue;
        catalogue.OpenFile(m_catalogueDir.file(file));
        catalogue.ExecuteSQL("INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                             "\"NV_Size\", \"Direction\", \"SNVT_Type\", \"Bindable\", \"AliasNVName\") VALUES " +
                             rows.join(", "));
    }
    // The network's objects read again after rows were added.
    void Reload()
    {
        // Drops the subnets held in memory before loading, so the controllers are built anew from
        // the database. Tests that use this look their controllers up with C() afterwards and do
        // not keep earlier pointers.
        m_network->DeleteAllSubnets();
        m_network->Load("North", 0);
    }
    // Searches the open network by name. Most callers dereference the result directly, so the name
    // has to be one that SetUp or the test has added and loaded.
    CController* C(const QString& name) { return m_network->FindController(name); }
    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    int Bindings() { return Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); }
    // Reads the state from the project file, while GetConfigState reads it from the object. Tests
    // compare both, because a change could reach one and miss the other.
    int StoredState(const QString& name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
    // Type and name are the key, and the catalogue fills in the rest of the record. A name it does
    // not know fails the test here but still returns the record, with nothing looked up.
    NetworkVariableDetails Nv(int type, const QString& name)
    {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = static_cast<unsigned char>(type);
        nv.NV_Name = name;
        EXPECT_EQ(Catalogue()->GetNVDetailsFromGenDBS(nv), 1) << name.toStdString();
        return nv;
    }
    // The returned object refers to the two controllers of the open network, so it must not be
    // used after Reload.
    CReferPointsDlg Rules(const QString& source, const QString& destination)
    {
        CReferPointsDlg rules;
        rules.SetSourceController(C(source));
        rules.SetDestinationController(C(destination));
        return rules;
    }

    int m_networkId = 0;
    CNetwork* m_network = nullptr;
    platform::MessageRecorder m_messages;
};

TEST_F(BindingRules, TheHelperMarksConfiguredControllersThroughTheirObjects)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId));
    CController& fcu = *C("FCU_1");
    CController& fresh = *C("VAV_3");
    // The 0 is the group, meaning a direct subnet and node address, and the final 1 marks a
    // binding made by the user. The two queries below find these values in SN_or_Group and
    // Explicit_Binding.
    ASSERT_EQ(helper.BindNVsMarkingControllers(fcu, fresh, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    EXPECT_EQ(Value("SELECT \"SN_or_Group\" FROM \"Controller_Binding\"").toInt(), 0);
    EXPECT_EQ(Value("SELECT \"Explicit_Binding\" FROM \"Controller_Binding\"").toInt(), 1);
    EXPECT_EQ(fcu.GetConfigState(), 1);
    EXPECT_EQ(StoredState("FCU_1"), 1);
    // A controller without a Neuron ID stays "Not Assigned".
    EXPECT_EQ(fresh.GetConfigState(), 0);
    EXPECT_EQ(StoredState("VAV_3"), 0);

    // The same pair again is refused and reports nothing.
    Db().SetControllerConfigState(m_networkId, 1, 1, 2);
    // The state is set back to 2 in the row and in the object, so that a refused call which still
    // marked the controller would show up as 1.
    fcu.StoreConfigState(2);
    EXPECT_EQ(helper.BindNVsMarkingControllers(fcu, fresh, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 0);
    EXPECT_EQ(Bindings(), 1);
    EXPECT_EQ(fcu.GetConfigState(), 2);

    // A group is the engine's group call.
    CController& vav = *C("VAV_1");
    // The same output may feed a second input through a group. Here 11 lands in SN_or_Group, and
    // input controller 2 is VAV_1.
    ASSERT_EQ(helper.BindNVsMarkingControllers(fcu, vav, "nvoSpaceTemp", "nviSpaceTemp", 11, 2, -100), 1);
    EXPECT_EQ(Value("SELECT \"SN_or_Group\" FROM \"Controller_Binding\" WHERE \"Input_Controller_ID\" = 2").toInt(), 11);
    EXPECT_EQ(vav.GetConfigState(), 1);

    // Removal by name and by index; a binding that is not there is refused.
    EXPECT_EQ(helper.UnbindNVsByNameMarkingControllers(fcu, vav, "nvoSpaceTemp", "nviSpaceTemp"), 1);
    // 6 and 7 are the indexes of nvoSpaceTemp and nviSpaceTemp, so this removes the first binding
    // of the test, the one made by name to VAV_3.
    EXPECT_EQ(helper.UnbindNVsMarkingControllers(fcu, fresh, 6, 7), 1);
    EXPECT_EQ(Bindings(), 0);
    // Repeating the removal returns 0, as does an unknown variable name on the next line. Both are
    // plain results without a message, as the count at the end confirms.
    EXPECT_EQ(helper.UnbindNVsMarkingControllers(fcu, fresh, 6, 7), 0);
    EXPECT_EQ(helper.UnbindNVsByNameMarkingControllers(fcu, vav, "nvoSpaceTemp", "nviUnknown"), 0);
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(BindingRules, TheRecordOperationsReportThroughTheCallbackSourceFirst)
{
    // This helper is given a callback, and the calls below pass controller records read from the
    // database instead of controller objects. State changes therefore come back as reports.
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId), &Reported);
    ControllerData fcu, vav, fresh;
    Db().GetControllerDetailsFromName(m_networkId, "FCU_1", fcu);
    Db().GetControllerDetailsFromName(m_networkId, "VAV_2", vav);
    Db().GetControllerDetailsFromName(m_networkId, "VAV_3", fresh);
    ASSERT_EQ(helper.BindNVs(fcu, vav, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    EXPECT_EQ(g_reported, QStringList({"FCU_1=1", "VAV_2=1"}));
    // Reported through the host callback, the open network's objects follow.
    g_reported.clear();
    ASSERT_EQ(helper.BindNVs(fcu, fresh, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    // VAV_3 is at state 0 and keeps it, so it is not reported. FCU_1 is reported again, although
    // the first binding had already brought it to 1.
    EXPECT_EQ(g_reported, QStringList({"FCU_1=1"}));
    g_reported.clear();
    // A refused duplicate must leave the list empty. The list was cleared just before, so an
    // earlier report cannot hide a new one.
    EXPECT_EQ(helper.BindNVs(fcu, vav, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 0);
    EXPECT_TRUE(g_reported.isEmpty());
    ASSERT_EQ(helper.UnbindNVsByName(fcu, vav, "nvoSpaceTemp", "nviSpaceTemp"), 1);
    EXPECT_EQ(g_reported, QStringList({"FCU_1=1", "VAV_2=1"}));
}

TEST_F(BindingRules, InsideACallersTransactionTheHelperCommitsIntoIt)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId));
    {
        // The transaction is never committed, so leaving the block rolls it back. The binding
        // counts as 1 inside and 0 outside, which shows that the helper's own commit does not end
        // the caller's transaction.
        CTransaction outer(Db());
        ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_1"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
        EXPECT_EQ(Bindings(), 1);
        // The caller's rollback takes the binding with it.
    }
    EXPECT_EQ(Bindings(), 0);
}

TEST_F(BindingRules, CompatibilityFollowsTheStandardTypesAndTheSizesOfNonStandardOnes)
{
    // Two rules are covered: the standard types must be equal, and when both are 0 the sizes must
    // be equal too. nvoRaw2 with 2 bytes fits nviRaw2 but not nviRaw4 with 4, although all three
    // have type 0.
    const struct {
        const char *source, *destination;
        int compatible;
    } cases[] = {
        {"nvoSpaceTemp", "nviSpaceTemp", 1}, // 105 -> 105
        {"nvoWide", "nviSpaceTemp", 0},      // 106 -> 105
        {"nvoRaw2", "nviSpaceTemp", 0},      // 0 -> 105
        {"nvoSpaceTemp", "nviRaw2", 0},      // 105 -> 0
        {"nvoRaw2", "nviRaw2", 1},           // 0 -> 0, 2 bytes each
        {"nvoRaw2", "nviRaw4", 0},           // 0 -> 0, 2 against 4 bytes
    };
    CReferPointsDlg rules = Rules("FCU_1", "VAV_1");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        m_messages.clear();
        // Both calls run before the messages are read. They agree on the result, and the single
        // text expected for a mismatch shows that just one of them speaks to the user.
        EXPECT_EQ(rules.AreNVsCompatible(c.source, c.destination), c.compatible);
        EXPECT_EQ(rules.CheckNVsCompatible(c.source, c.destination), c.compatible);
        EXPECT_EQ(m_messages.texts(), c.compatible ? QStringList()
                                                   : QStringList({"Selected  NVs are incompatible. Cannot add binding."}));
    }
}

TEST_F(BindingRules, ThePowerChainQuestionComesOnlyWithAMasterAndTheFourNames)
{
    const QString question = "You are attempting to bind/unbind the CascadeOut/KWTotal network variables. This could "
                             "break the chain power master binding.Do you wish to continue?";
    CReferPointsDlg rules = Rules("FCU_1", "VAV_1");
    // The last argument is a pointer to a flag that says whether the user may be asked. With quiet
    // the change is let through without a question.
    const bool ask = true, quiet = false;
    // No power master: never a question.
    EXPECT_EQ(rules.ConfirmPowerChainChange("nvoCascadeOut", "nviSpaceTemp", &ask), 1);
    EXPECT_EQ(m_messages.count(), 0);

    // Node 5 is PLANT. From here on the network has a power master, which is the first of the two
    // conditions for the question.
    ASSERT_EQ(Db().UpdatePowerMaster(m_networkId, 1, 5), 1);
    // Two names count on the source side and two on the destination side, and one match is enough.
    // The last row has names from both sides in lower case and raises no question, so letter case
    // matters.
    const struct {
        const char *source, *destination;
        bool asked;
    } cases[] = {
        {"nvoCascadeOut", "nviSpaceTemp", true}, {"nvoKWTotalOut", "nviSpaceTemp", true},
        {"nvoSpaceTemp", "nviCascadeIn", true},  {"nvoSpaceTemp", "nviKWTotalIn", true},
        {"nvoSpaceTemp", "nviSpaceTemp", false}, {"nvocascadeout", "nvikwtotalin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        m_messages.clear();
        m_messages.answer(platform::IDOK);
        EXPECT_EQ(rules.ConfirmPowerChainChange(c.source, c.destination, &ask), 1);
        EXPECT_EQ(m_messages.texts(), c.asked ? QStringList({question}) : QStringList());
        m_messages.clear();
        m_messages.answer(platform::IDCANCEL);
        // Cancel stops the change with 0 where the question was asked. Where it was not, the
        // queued Cancel is never used and the result stays 1.
        EXPECT_EQ(rules.ConfirmPowerChainChange(c.source, c.destination, &ask), c.asked ? 0 : 1);
        EXPECT_EQ(rules.ConfirmPowerChainChange(c.source, c.destination, &quiet), 1);
    }
}

TEST_F(BindingRules, OfferedControllersAndPoints)
{
    // The adapter, the Tidewire and the VN36B take no part.
    for (auto [node, name, type] : {std::tuple{6, "RUDE_1", 201}, {7, "TW_1", 42}, {125, "VN36B_1", 43}})
        modeltest::AddControllerRow(Db(), m_networkId, 1, node, name, type, 2);
    // The three rows went straight into the database, so the network has to be read again before
    // the offered list could contain them. Otherwise their absence would prove nothing.
    Reload();
    QStringList offered;
    for (CController* controller : CReferPointsDlg::OfferedControllers())
        offered << controller->GetName();
    offered.sort();
    EXPECT_EQ(offered, QStringList({"FCU_1", "PLANT", "VAV_1", "VAV_2", "VAV_3"}));

    EXPECT_TRUE(CReferPointsDlg::SourcePoints(*C("FCU_1")).contains("Space Temperature"));
    EXPECT_FALSE(CReferPointsDlg::SourcePoints(*C("FCU_1")).contains("Remote Space Temperature"));
    // nvoSpaceTemp has standard type 105, and these are the inputs of the VAV that can take it.
    // The result is compared unsorted, so the order counts as well.
    EXPECT_EQ(CReferPointsDlg::DestinationPoints(*C("FCU_1"), "Space Temperature", *C("VAV_1")),
              QStringList({"Remote Space Temperature", "Remote Set Point"}));
    // No source point: the destination's non-standard inputs.
    QStringList raw = CReferPointsDlg::DestinationPoints(*C("FCU_1"), QString(), *C("VAV_1"));
    // With no source chosen there is no size to compare with, so the inputs of 2 and 4 bytes are
    // both offered.
    EXPECT_TRUE(raw.contains("Raw Two In") && raw.contains("Raw Four In"));
    EXPECT_EQ(m_messages.count(), 0);
    // "Wide" has type 106 and finds no matching input on the VAV. The list is empty and the user
    // is told, whereas the calls before it were silent.
    EXPECT_TRUE(CReferPointsDlg::DestinationPoints(*C("FCU_1"), "Wide", *C("VAV_1")).isEmpty());
    EXPECT_EQ(m_messages.texts(), QStringList({"No Compatible NVs available in target Controller"}));
}

TEST_F(BindingRules, TheM5100TimeAndTheDestinationTypeRules)
{
    modeltest::AddControllerRow(Db(), m_networkId, 1, 8, "M5100_1", 23, 2);
    modeltest::AddControllerRow(Db(), m_networkId, 1, 9, "M5100_2", 23, 2);
    Reload();
    const CController& m5100 = *C("M5100_1");
    // The refusal needs three things together: an M5100 source, variable 23, and a destination of
    // a type other than 23. Each of the three passing calls changes one of them, and the call with
    // 23 and 3 meets them all.
    EXPECT_EQ(CReferPointsDlg::CheckM5100Time(m5100, 23, 23), 1);
    EXPECT_EQ(CReferPointsDlg::CheckM5100Time(m5100, 22, 3), 1);
    EXPECT_EQ(CReferPointsDlg::CheckM5100Time(*C("FCU_1"), 23, 3), 1);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(CReferPointsDlg::CheckM5100Time(m5100, 23, 3), 0);
    EXPECT_EQ(m_messages.lastText(), "M5100's time can be assigned to M5100 devices only. Binding cannot be added");

    m_messages.clear();
    // -1 means that no destination has been picked yet, so a controller of any type may start the
    // selection. After that the type must match: 3 accepts VAV_2 and rejects FCU_1, which is 10.
    EXPECT_EQ(CReferPointsDlg::CheckSameDestinationType(-1, *C("VAV_1")), 1);
    EXPECT_EQ(CReferPointsDlg::CheckSameDestinationType(3, *C("VAV_2")), 1);
    EXPECT_EQ(CReferPointsDlg::CheckSameDestinationType(3, *C("FCU_1")), 0);
    EXPECT_EQ(m_messages.texts(), QStringList({"The Selected Controller is  not the same type as previous one(s)"}));
}

TEST_F(BindingRules, OnlyBindingsTheUserMadeCanBeDeleted)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId));
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_1"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    // The -302 in the last place marks a binding that a configuration screen made, where the one
    // above has the user's 1. That mark alone decides whether the binding may be deleted.
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("VAV_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, -302), 1);
    // Builds the key of a binding from the two node numbers: 1 to 2 is FCU_1 to VAV_1, and 2 to 3
    // is VAV_1 to VAV_2. Subnet and indexes are the same for both, 6 for the output and 7 for the
    // input.
    auto binding = [](int from, int to) {
        NVBindDetails b;
        b.Output_Controller_ID = from;
        b.Output_Subnet_ID = b.Input_Subnet_ID = 1;
        b.Input_Controller_ID = to;
        b.Output_NV_Index = 6;
        b.Input_NV_Index = 7;
        return b;
    };
    EXPECT_EQ(CReferPointsDlg::CanDeleteBinding(m_networkId, binding(1, 2), true), 1);
    EXPECT_EQ(m_messages.count(), 0);
    // The last argument chooses whether a refusal is explained. With false the answer is the same
    // 0, but no message appears.
    EXPECT_EQ(CReferPointsDlg::CanDeleteBinding(m_networkId, binding(2, 3), false), 0);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(CReferPointsDlg::CanDeleteBinding(m_networkId, binding(2, 3), true), 0);
    EXPECT_EQ(m_messages.lastText(), "Cannot Delete Implicit Binding.\nThis binding has been created through "
                                     "configuration screen and cannot be deleted");
}

TEST_F(BindingRules, AVN31ScheduleOrShedMarkIsAFlagThatEveryReaderSees)
{
    CReferPointsDlg rules = Rules("FCU_1", "VAV_1");
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"VN31\" = 1 WHERE \"Network_ID\" = ?", {m_networkId});
    // A column name cannot be bound as a query parameter, so it is put into the text; the names
    // passed below are constants.
    const auto column = [&](const char* name) {
        return Value(QString("SELECT \"%1\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VAV_1'").arg(name)).toInt();
    };
    // The three list queries have the same signature, so a pointer to the member function lets one
    // helper call any of them and check that the query itself succeeded.
    const auto listed = [&](int (CCorvexProjectDatabase::*list)(int, QStringList&)) {
        QStringList names;
        EXPECT_EQ((Db().*list)(m_networkId, names), 1);
        return names.contains("VAV_1");
    };
    const NetworkVariableDetails source = Nv(10, "nvoSpaceTemp");

    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviTodEvent"), C("VAV_1"), 0);
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviTodEvent2"), C("VAV_1"), 0);
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviDlcShed1"), C("VAV_1"), 0);
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviDlcShed2"), C("VAV_1"), 0);
    // Two schedule inputs and two shed inputs were bound above, yet each column holds 1 and not 2:
    // the mark is set, not counted.
    EXPECT_EQ(column("Scheduled"), 1);
    EXPECT_EQ(column("DLCShed"), 1);
    // The arguments after the network are subnet 1 and node 2, which is VAV_1.
    EXPECT_EQ(Db().IsControllerScheduled(m_networkId, 1, 2), 1);
    EXPECT_FALSE(listed(&CCorvexProjectDatabase::Get_List_of_unscheduled_controllers));
    EXPECT_FALSE(listed(&CCorvexProjectDatabase::Get_List_of_unshed_controllers));
    EXPECT_TRUE(listed(&CCorvexProjectDatabase::Get_All_Controllers_Configured_InHMRDLC));

    // Removing one binding of a kind clears the mark though the other binding stays.
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviTodEvent2"), C("VAV_1"), 1);
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviDlcShed1"), C("VAV_1"), 1);
    EXPECT_EQ(column("Scheduled"), 0);
    EXPECT_EQ(column("DLCShed"), 0);
    EXPECT_EQ(Db().IsControllerScheduled(m_networkId, 1, 2), 0);
    EXPECT_TRUE(listed(&CCorvexProjectDatabase::Get_List_of_unscheduled_controllers));
    EXPECT_TRUE(listed(&CCorvexProjectDatabase::Get_List_of_unshed_controllers));
    EXPECT_FALSE(listed(&CCorvexProjectDatabase::Get_All_Controllers_Configured_InHMRDLC));

    // Any other input changes no mark.
    rules.UpdateScheduleAndShedMarks(source, Nv(3, "nviSpaceTemp"), C("VAV_1"), 0);
    EXPECT_EQ(column("Scheduled"), 0);
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(BindingRules, AVN36CObjectCountsItsScheduleBindingsAndNeverGoesBelowZero)
{
    // Adding the VN36C made its object rows; "nviTodEventIn_0" belongs to object 1.
    ASSERT_GE(Value("SELECT COUNT(*) FROM \"Objects\" WHERE \"Controller_ID\" = 5").toInt(), 2);
    CReferPointsDlg rules = Rules("FCU_1", "PLANT");
    const NetworkVariableDetails source = Nv(10, "nvoSpaceTemp");
    const NetworkVariableDetails input = Nv(30, "nviTodEventIn_0");
    // Reads the stored count of one object of PLANT, which is node 5. Here Scheduled is a number
    // of bindings, unlike the column of the same name for controllers.
    auto count = [&](int object) {
        return Value("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Controller_ID\" = 5 AND \"Object_ID\" = ?", {object})
            .toInt();
    };
    rules.UpdateScheduleAndShedMarks(source, input, C("PLANT"), 0);
    rules.UpdateScheduleAndShedMarks(source, input, C("PLANT"), 0);
    // The number after the underscore starts at 0 and objects start at 1, so "_0" counts for
    // object 1. Object 2 must stay at 0.
    EXPECT_EQ(count(1), 2);
    EXPECT_EQ(count(2), 0);
    // One removal more than there were additions: the count goes 2, 1, 0 and then stays at 0. A
    // count of -1 would make the next addition give 0 and hide a real binding.
    for (int i = 0; i < 3; ++i)
        rules.UpdateScheduleAndShedMarks(source, input, C("PLANT"), 1);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(m_messages.count(), 0);
    // A name without an underscore is object 1 as well.
    NetworkVariableDetails plain = input;
    plain.NV_Name = "nviTodEvent";
    rules.UpdateScheduleAndShedMarks(source, plain, C("PLANT"), 0);
    EXPECT_EQ(count(1), 1);
}

class BindingRulesWithPlugins : public BindingRules {
protected:
    void SetUp() override
    {
        BindingRules::SetUp();
        // Created after the base setup because it works in m_dir, and released in TearDown before
        // the base tears down, in the reverse order.
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        BindingRules::TearDown();
    }
    std::unique_ptr<TestPlugins> m_plugins;
};

TEST_F(BindingRulesWithPlugins, TheOperatorDisplaysHearOfASourceTheyShow)
{
    int units = 1;
    Current()->SetEngineeringUnits(&units);
    CReferPointsDlg rules = Rules("FCU_1", "VAV_1");
    NetworkVariableDetails source = Nv(10, "nvoSpaceTemp");
    // Only mechanism type 6 concerns the displays.
    EXPECT_EQ(rules.NotifyKeypaneOfSourceController(source), 1);
    EXPECT_TRUE(m_plugins->Calls().isEmpty());

    // The catalogue record is changed in memory only, so that this source counts as one the
    // displays can show.
    source.TarnMechType = 6;
    // Tells the test plugin to report VAV_2 with state 1 when it is called. VAV_2 has no part in
    // the binding, so its change at the end can only come from this report.
    m_plugins->Script({{"notify", QJsonArray{QJsonArray{"VAV_2", 1}}}});
    EXPECT_EQ(rules.NotifyKeypaneOfSourceController(source), 1);
    const QList<QJsonObject> calls = m_plugins->Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["export"].toString(), "CheckIfNodeConfiguredInKP");
    EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), "FCU_1");
    // The units are compared with the value stored in the project and not with the local variable,
    // so the check covers the path from the project to the plugin.
    EXPECT_EQ(calls[0]["units"].toInt(), Db().Scalar("SELECT \"Engg_Units\" FROM \"Projects\"").toInt());
    EXPECT_EQ(calls[0]["warn"].toInt(), 0);
    // The display's report reached the open network's object.
    EXPECT_EQ(C("VAV_2")->GetConfigState(), 1);
}

TEST_F(BindingRules, AMissingOperatorDisplayPluginIsPassedOverSilently)
{
    NetworkVariableDetails source = Nv(10, "nvoSpaceTemp");
    source.TarnMechType = 6;
    // This fixture creates no test plugins, so the directory holds none to load. The setting is
    // global and is put back below, or later tests would look for their plugins here.
    pluginkit::SetPluginBaseDirectory(m_dir.path());
    EXPECT_EQ(Rules("FCU_1", "VAV_1").NotifyKeypaneOfSourceController(source), 0);
    pluginkit::SetPluginBaseDirectory({});
    EXPECT_EQ(m_messages.count(), 0);
}

// The effect report, with the warnings it would show recorded.
class BindingEffects : public BindingRules {
protected:
    void SetUp() override
    {
        BindingRules::SetUp();
        // SetWarningPresenter returns the presenter it replaces. The new one refers to this
        // fixture, so TearDown has to put the old one back before the fixture is destroyed.
        m_previous = CReferPointsDlg::SetWarningPresenter([this](const QString& text) { m_warnings << text; });
    }
    void TearDown() override
    {
        CReferPointsDlg::SetWarningPresenter(std::move(m_previous));
        BindingRules::TearDown();
    }
    CReferPointsDlg::WarningPresenter m_previous;
    QStringList m_warnings;
};

TEST_F(BindingEffects, ASubnetNodeBindingOrARefusedAddReportsNothing)
{
    CReferPointsDlg rules = Rules("FCU_1", "VAV_1");
    const NetworkVariableDetails source = Nv(10, "nvoSpaceTemp"), destination = Nv(3, "nviSpaceTemp");
    // Nothing bound: no report.
    rules.ReportBindingEffects(source, destination, {"VAV_1", "VAV_2"}, "nvoSpaceTemp", "nviSpaceTemp");
    EXPECT_TRUE(m_warnings.isEmpty());
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId));
    // With group 0 the binding addresses a single node, so no further controller can hear the
    // update and there is nothing to warn about.
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_1"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    rules.ReportBindingEffects(source, destination, {"VAV_1"}, "nvoSpaceTemp", "nviSpaceTemp");
    EXPECT_TRUE(m_warnings.isEmpty());
}

TEST_F(BindingEffects, GroupMembersThatHearOtherSourcesAreListedOnce)
{
    // VAV_1 feeds VAV_2's and VAV_3's inputs through group 20; FCU_1 then joins VAV_2's input into it.
    pluginkit::CNVBindHelper helper(static_cast<short>(m_networkId));
    // Both inputs listen to group 20 after these two calls. When FCU_1 then sends to VAV_2 through
    // the same group, VAV_3 receives that update too, though nobody bound it to FCU_1.
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("VAV_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 20, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("VAV_1"), *C("VAV_3"), "nvoSpaceTemp", "nviSpaceTemp", 20, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 20, 2, 1), 1);

    CReferPointsDlg rules = Rules("FCU_1", "VAV_2");
    const NetworkVariableDetails source = Nv(10, "nvoSpaceTemp"), destination = Nv(3, "nviSpaceTemp");
    // VAV_2 twice: the group and selector are looked at once.
    rules.ReportBindingEffects(source, destination, {"VAV_2", "VAV_2"}, "nvoSpaceTemp", "nviSpaceTemp");
    ASSERT_EQ(m_warnings.size(), 1);
    const QString& text = m_warnings.front();
    const QString start = "Following controllers will also receive NV updates from the given source controllers,even "
                          "if they are not explicitly assigned:\r\n";
    EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
    // The line names the source and the unintended receiver with the point names shown to the
    // user, not with the variable names. It must appear once although VAV_2 was passed twice.
    EXPECT_EQ(text.count("FCU_1:Space Temperature->VAV_3:Remote Space Temperature\r\n"), 1) << text.toStdString();
    // VAV_2 was bound on request, so it does not belong in a list of controllers that receive
    // updates without being assigned.
    EXPECT_FALSE(text.contains("->VAV_2:")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\nPlease refer to help for more details."));
    EXPECT_EQ(text.count("Please refer to help"), 1);
}

} // namespace
