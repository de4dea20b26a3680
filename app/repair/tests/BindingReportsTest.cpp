// The binding warnings of a restore: bindings whose selector is not the one their input NV was
// allotted, and input NVs that group addressing feeds from sources they are not bound to.
#include "RepairFixture.h"

namespace {

const QString kLog = QStringLiteral("bindings.log");
constexpr int kOutput = 300;
constexpr int kInput = 301;
const QString kSelectorHeader = QStringLiteral("\nFollowing bindings are invalid and do not work because of "
                                               "duplicate selector values assigned to them:");
const QString kGroupHeader = QStringLiteral("\nBecause of the current configuration, following set of NVs receive "
                                            "updates from the sources listed below, even if they are not explicitly "
                                            "assigned:");
const QString kHelp = QStringLiteral("Please refer to help for more details.");

class BindingReports : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Network_Name\" = 'N1'");
        repairtest::AddCatalogueNVs(ctype::FCU, {{"nvoOut", kOutput, true}, {"nviIn", kInput, false}});
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 2");
        Db().ExecuteSQL(
            "INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\") VALUES (?, 2, 'Roof')",
            {m_networkId});
        for (const auto& [node, name] : {std::pair{20, "A"}, {21, "B"}, {22, "C"}, {23, "D"}})
            AddController(node, name, ctype::FCU);
    }
    // A binding row as a restored project holds it: from the output NV to the input NV of the two
    // nodes (subnet 1 unless given), on group group (0: subnet/node addressing).
    void AddBinding(int output, int input, int selector, int group = 0, int inputSubnet = 1, int outputSubnet = 1)
    {
        Db().ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Controller_ID\", "
                        "\"Output_Subnet_ID\", \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_Subnet_ID\", "
                        "\"Input_NV_Index\", \"NV_Selector_Alloted\", \"Binding_Type\", \"SN_or_Group\") "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {m_networkId, output, outputSubnet, kOutput, input, inputSubnet, kInput, selector,
                         group > 0 ? 2 : 1, group});
    }
    // The selector the input NV of the node was allotted, as its selector table keeps it.
    void Allot(int node, int selector, int subnet = 1)
    {
        Db().ExecuteSQL(
            "INSERT INTO \"Controller_Network_Selector\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
            "\"Selector_ID\", \"NV_Index\", \"NVSelector_Data\") VALUES (?, ?, ?, 0, ?, ?)",
            {node, m_networkId, subnet, kInput,
             QString::asprintf("%02x%02x00", 0x80 | (selector >> 8), selector & 0xFF)});
    }
};

TEST_F(BindingReports, ABindingWhoseSelectorIsNotTheInputsIsReportedOnceUnderOneHeader)
{
    AddBinding(20, 22, 0x12);
    AddBinding(21, 22, 0x15);
    Allot(22, 0x15);
    // A second input with a wrong binding gets its own network line, not a second header.
    AddBinding(20, 23, 0x16);
    AddBinding(21, 23, 0x16);
    Allot(23, 0x301);

    ASSERT_EQ(m_project->ReportDuplicateSelectorBindings(kLog), 1);

    EXPECT_EQ(LogLines(kLog), (QStringList{kSelectorHeader, "Network Name: N1", "A:nvoOut -> C:nviIn",
                                           "Network Name: N1", "A:nvoOut -> D:nviIn", "B:nvoOut -> D:nviIn", kHelp}));
}

TEST_F(BindingReports, InputsOfOneNumberOnTwoSubnetsAreJudgedApart)
{
    modeltest::AddControllerRow(Db(), m_networkId, 2, 22, "C2", ctype::FCU, 1);
    AddBinding(20, 22, 0x15);
    Allot(22, 0x15);
    AddBinding(21, 22, 0x30, 0, 2);
    Allot(22, 0x30, 2);

    ASSERT_EQ(m_project->ReportDuplicateSelectorBindings(kLog), 1);
    EXPECT_EQ(LogLines(kLog), QStringList());
}

TEST_F(BindingReports, AnInputFedThroughItsGroupBySourcesItIsNotBoundToIsListed)
{
    AddBinding(20, 22, 0x40, 3);
    AddBinding(21, 23, 0x40, 3);
    // One source on its group, and subnet/node bindings: nothing to say.
    AddBinding(22, 23, 0x41, 4);
    AddBinding(20, 21, 0x42);
    AddBinding(21, 20, 0x43);

    ASSERT_EQ(m_project->ReportImplicitGroupUpdates(kLog), 1);

    EXPECT_EQ(LogLines(kLog),
              (QStringList{kGroupHeader + "\nNetwork Name:N1\nA:nvoOut->D:nviIn\nB:nvoOut->C:nviIn\n", kHelp}));
}

TEST_F(BindingReports, AGroupSourceIsNamedFromItsOwnSubnet)
{
    // Node 21 of subnet 2 sends on the group; node 21 of subnet 1 (B) does not.
    modeltest::AddControllerRow(Db(), m_networkId, 2, 21, "Roof B", ctype::FCU, 1);
    AddBinding(20, 22, 0x40, 3);
    AddBinding(21, 23, 0x40, 3, 1, 2);

    ASSERT_EQ(m_project->ReportImplicitGroupUpdates(kLog), 1);

    EXPECT_EQ(LogLines(kLog),
              (QStringList{kGroupHeader + "\nNetwork Name:N1\nA:nvoOut->D:nviIn\nRoof B:nvoOut->C:nviIn\n", kHelp}));
}

TEST_F(BindingReports, AProjectWithoutBindingsWritesNothing)
{
    ASSERT_EQ(m_project->ReportDuplicateSelectorBindings(kLog), 1);
    ASSERT_EQ(m_project->ReportImplicitGroupUpdates(kLog), 1);
    EXPECT_FALSE(QFile::exists(platform::logFilePath(kLog)));
}

} // namespace
