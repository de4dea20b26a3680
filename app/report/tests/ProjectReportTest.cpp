// The project documentation report: the project's section, a network's sections with every
// controller and binding, the plug-ins' sections of the selected controllers, and the text that
// goes out exactly as the report's formats lay it out.
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "PluginKitStrings.h"
#include "ProjectReport.h"

#include <cstdio>

namespace {

// The three rule widths of the report: 35 for the project, network and subnet headings, 77 for the
// controller table and the closing rule, 76 for the binding table.
const QByteArray dash35(35, '-');
const QByteArray dash76(76, '-');
const QByteArray dash77(77, '-');

// The expected project section. The two times are fixed, as no test changes them; name, frequency
// and units are filled in as they are to appear.
QByteArray projectSection(const char* name, const char* frequency, const char* units)
{
    return dash35 + "\n\tPROJECT Information\n" + dash35 + "\n\nProject Name:\t\t" + name +
           "\nRefresh time:\t\t55 Secs.\nFailure Detect time:\t300 Secs.\nLine Frequency:\t\t" + frequency +
           "\nEngineering units:\t" + units + "\n";
}

// WriteReport ends with this rule once, whether or not any network was selected.
const QByteArray closingRule = "\n\t" + dash77 + "\n\n";

} // namespace

// Holds one report file at a time: a test passes Open to a writing method and compares what Finish
// returns. There is no project until the test creates one.
class ProjectReport : public ModelTest {
protected:
    // Opens the report as the command does ("w"); Finish closes it and reads it back.
    FILE* Open()
    {
        // Mode "w" empties an existing file, so a test can write several reports one after the
        // other.
        m_report = std::fopen(QFile::encodeName(m_dir.file("report.txt")).constData(), "w");
        EXPECT_NE(m_report, nullptr);
        return m_report;
    }
    QByteArray Finish()
    {
        // Closing flushes the buffered text, so it has to come before the reading.
        std::fclose(m_report);
        m_report = nullptr;
        QFile file(m_dir.file("report.txt"));
        // A file that cannot be opened gives an empty text, on which the comparison then fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }

    // N1: subnet 1 "FLOOR 1" with three controllers and two bindings, its domain in entry 0.
    int AddPlantNetwork()
    {
        const int id = modeltest::StoreNetworkWithSubnet(*Current(), "N1", 1, "FLOOR 1", 0);
        // The two domain entries get different ids, so the 77 in the expected text shows that
        // entry 0 was used and not entry 1.
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_ID\" = 77, \"Domain_0_Length\" = 1, \"Domain_1_ID\" = 5, "
                        "\"Telephone_No\" = '5551234' WHERE \"Network_ID\" = ?",
                        {id});
        // The last argument is the configuration state, and the three rows cover its three texts:
        // 2 is COMMISSIONED, 1 NOT COMMISSIONED and 0 NOT ASSIGNED.
        modeltest::AddControllerRow(Db(), id, 1, 1, "VAV_A", ctype::VAVII, 2);
        modeltest::AddControllerRow(Db(), id, 1, 2, "FCU_100%_LONG_NAME_OF_25", ctype::FCU, 1);
        modeltest::AddControllerRow(Db(), id, 1, 3, "FCU_B", ctype::FCU, 0);
        // Only the first two controllers get a Neuron ID; FCU_B stays without one, so that its
        // column reads NOT ASSIGNED.
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = '04A1B2C3D4E5' WHERE \"Controller_ID\" = 1");
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = '0500000000FF' WHERE \"Controller_ID\" = 2");
        // Stored out of order: the table lists them by output, then input controller.
        // {output controller, input controller, output NV, input NV}: the VAV's and the FCU's file status is
        // NV 15, the FCU's in-use NV 11.
        for (const QVariantList& binding : {QVariantList{2, 3, 15, 11}, QVariantList{1, 2, 15, 11}})
            Db().ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Controller_ID\", "
                            "\"Output_Subnet_ID\", \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_Subnet_ID\", "
                            "\"Input_NV_Index\") VALUES (?, ?, 1, ?, ?, 1, ?)",
                            {id, binding[0], binding[2], binding[1], binding[3]});
        return id;
    }

    FILE* m_report = nullptr;
};

TEST_F(ProjectReport, ProjectSectionFollowsTheProjectsSettings)
{
    struct Case {
        int frequency, units;
        const char *hertz, *unitsText;
    };
    // The third case combines 60Hz with ENGLISH, which shows that the two settings are written
    // independently of each other.
    for (const Case& c : {Case{0, 0, "50Hz", "ENGLISH"}, Case{1, 1, "60Hz", "METRIC"}, Case{1, 0, "60Hz", "ENGLISH"}}) {
        ASSERT_NE(Create(QStringLiteral("Plant%1%2").arg(c.frequency).arg(c.units)), nullptr);
        Current()->SetLineFrequency(&c.frequency);
        Current()->SetEngineeringUnits(&c.units);
        // An empty selection leaves only the project section and the closing rule.
        ASSERT_EQ(Current()->WriteReport(Open(), {}), 1);
        // Taken before the project is closed below, as the expected text and the failure message
        // need it.
        const QByteArray name = Current()->GetName().toUtf8();
        EXPECT_EQ(Finish(), projectSection(name.constData(), c.hertz, c.unitsText) + closingRule) << name.constData();
        Current()->Close();
    }
}

TEST_F(ProjectReport, ProjectWithoutNetworksThenTheEmptyHeadingLine)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    // A named variable, because WriteControllerSections changes the selection it is given.
    DocumentSelection none;
    FILE* file = Open();
    ASSERT_EQ(Current()->WriteReport(file, none), 1);
    // Both passes write into the same open file, the sections behind the report. With nothing
    // selected the second pass adds just two line breaks.
    ASSERT_EQ(Current()->WriteControllerSections(file, none), 1);
    // Written out here instead of using projectSection, so the helper's own layout is checked as
    // well.
    EXPECT_EQ(Finish(), dash35 + "\n\tPROJECT Information\n" + dash35 +
                            "\n\nProject Name:\t\tPlant1\nRefresh time:\t\t55 Secs.\nFailure Detect time:\t300 "
                            "Secs.\nLine Frequency:\t\t50Hz\nEngineering units:\tENGLISH\n\n\t" +
                            dash77 + "\n\n\n\n");
}

TEST_F(ProjectReport, ANetworkSelectedWithOneControllerListsAllItsControllersAndBindings)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    const int id = AddPlantNetwork();
    // Only FCU_B is selected, yet the report lists all three controllers and both bindings: the
    // controller list of a selection narrows the plug-in sections, not this pass.
    ASSERT_EQ(Current()->WriteReport(Open(), {{"N1", QStringList{"FCU_B"}}}), 1);

    const QByteArray network = "\n\n\t" + dash35 + "\n\tNETWORK Information:\n\t" + dash35 + "\n\n\tNetwork ID :\t\t" +
                               QByteArray::number(id) +
                               "\n\tNetwork Name:\t\tN1\n\tNetwork Telephone No:\t5551234\n\tNo. of Subnets:\t\t1"
                               "\n\tDomain ID:\t\t77\n\tDomain Index:\t\t0";
    const QByteArray subnet = "\n\n\t" + dash35 + "\n\t\tSUBNET Information:\n\t" + dash35 +
                              "\n\n\t\t  Subnet ID :\t\t1\n\t\t  Network ID :\t\t" + QByteArray::number(id) +
                              "\n\t\t  Subnet Name :\t\tFLOOR 1\n\t\t  No. of Controllers:\t3\n";
    // Name and Neuron ID are padded to 19 characters each and the type to 29. VAV_A has 5
    // characters and gets 14 blanks; a longer name gets none, so its Neuron ID follows directly.
    // The percent sign in a name has to come out unchanged.
    const QByteArray controllers =
        "\n\t" + dash77 + "\n\t\t  CONTROLLER Information:\n\t" + dash77 +
        "\n\t  Name               NeuronID           Type                    Config. State\n\t" + dash77 + "\n" +
        "\tVAV_A              04A1B2C3D4E5       VAV II                       COMMISSIONED\n"
        // 25 characters push the Neuron ID 6 to the right.
        "\tFCU_100%_LONG_NAME_OF_250500000000FF       FCU                          NOT COMMISSIONED\n"
        "\tFCU_B              NOT ASSIGNED       FCU                          NOT ASSIGNED\n";
    // The source is indented by 8 and "VAV_A:nvoFileStatus" has 19 characters, which leaves 18
    // blanks up to the destination. The second label has 38 characters, more than the 37
    // available, and so gets none. The binding of the VAV comes first although it was stored last.
    const QByteArray bindings =
        "\n\n\t" + dash76 + "\n\t\t BINDING Information :\n\t" + dash76 + "\n" +
        "\n        Source Controller:Source NV          Destination Controller:Destination NV" + "\n\t" + dash76 + "\n" +
        // The value starts in column 45, or straight behind a longer label.
        "\n        VAV_A:nvoFileStatus" + QByteArray(45 - 8 - 19, ' ') + "FCU_100%_LONG_NAME_OF_25:nviInUse\n" +
        "\n        FCU_100%_LONG_NAME_OF_25:nvoFileStatusFCU_B:nviInUse\n";
    // The parts in the order in which the report writes them; the comparison covers every byte of
    // the file.
    EXPECT_EQ(Finish(), projectSection("Plant1", "50Hz", "ENGLISH") + network + subnet + controllers + bindings + closingRule);
}

TEST_F(ProjectReport, ControllerColumnsAreCountedInCharacters)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    ControllerData controller;
    // 8 characters but 10 bytes in UTF-8, as each umlaut takes two. The 11 blanks expected below
    // fill the column to 19 characters; counted in bytes there would be only 9.
    controller.Controller_Name = QString::fromUtf8("K\u00c4LTE_\u00dc1");
    controller.Neuron_ID = "04A1B2C3D4E5";
    controller.Controller_Type = ctype::FCU;
    // Not one of the states 0 to 2, so the line ends after the padded type column.
    controller.Config_State = 7;
    // The line is written straight from the record, so the controller needs no row in the
    // database.
    Current()->WriteControllerReportLine(controller, Open());
    EXPECT_EQ(Finish(), QString::fromUtf8("\tK\u00c4LTE_\u00dc1" + QByteArray(11, ' ') + "04A1B2C3D4E5       FCU" +
                                          QByteArray(26, ' ') + "\n")
                            .toUtf8())
        << "a state outside the three has no text";
}

TEST_F(ProjectReport, NetworksWithoutSubnetsOrControllersEndEarly)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    // A network without any subnet; the helper used for EMPTY always stores one.
    CNetwork bare(Current());
    bare.SetName("BARE");
    ASSERT_EQ(Current()->AddNetwork(&bare), 1);
    modeltest::StoreNetworkWithSubnet(*Current(), "EMPTY", 1, "SUB", 0);
    ASSERT_EQ(Current()->WriteReport(Open(), {{"BARE", std::nullopt}, {"EMPTY", std::nullopt}}), 1);
    const QByteArray text = Finish();

    const qsizetype empty = text.indexOf("Network Name:\t\tEMPTY");
    // indexOf gives -1 for a missing text, and the cut below would then return the whole report.
    ASSERT_GT(empty, 0);
    // The cut is at EMPTY's name, which stands below its heading, so this part also holds the
    // second heading.
    const QByteArray bareSections = text.mid(0, empty);
    EXPECT_EQ(bareSections.count("NETWORK Information:"), 2) << "the first network's and the second's heading";
    EXPECT_FALSE(bareSections.contains("SUBNET Information:"));
    // A subnet without controllers ends with a short rule in place of the controller table, and
    // the closing rule follows directly.
    EXPECT_TRUE(text.endsWith("\t\t  No. of Controllers:\t0\n\t" + dash35 + "\n" + closingRule)) << text.constData();
    EXPECT_FALSE(text.contains("CONTROLLER Information:"));
    EXPECT_FALSE(text.contains("BINDING Information"));
}

TEST_F(ProjectReport, PluginSectionsOnlyForTheSelectedControllers)
{
    // Records the calls that reach the plug-ins; they are read back through Calls below.
    TestPlugins plugins(m_dir);
    ASSERT_NE(Create("Plant1"), nullptr);
    const int n1 = AddPlantNetwork();
    const int n2 = modeltest::StoreNetworkWithSubnet(*Current(), "N2", 1, "SUB", 0);
    // This type has no documentation section, so the controller gets a plain line with its name,
    // while KP2_1 gets the section its plug-in writes.
    modeltest::AddControllerRow(Db(), n2, 1, 1, "OLD_FCU1", ctype::FCU1, 1);
    modeltest::AddControllerRow(Db(), n2, 1, 2, "KP2_1", ctype::Keypane2, 1);
    modeltest::AddControllerRow(Db(), n1, 1, 4, "KP2_A", ctype::Keypane2, 1);
    // Gives the one selected controller of N1 a known id, so that the record handed to the plug-in
    // can be checked against it.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = '04A1B2C3D4E6' WHERE \"Controller_Name\" = 'KP2_A'");
    // N3 has no controllers. It is selected as a whole, but the expected text has no line for it.
    modeltest::StoreNetworkWithSubnet(*Current(), "N3", 1, "SUB", 0);
    int metric = 1;
    Current()->SetEngineeringUnits(&metric);

    DocumentSelection selection{{"N1", QStringList{"KP2_A"}}, {"N2", std::nullopt}, {"N3", std::nullopt}};
    FILE* file = Open();
    // Text written beforehand has to stay in front: the pass goes on at the file's current
    // position.
    std::fputs("[before]", file);
    ASSERT_EQ(Current()->WriteControllerSections(file, selection), 1);
    EXPECT_EQ(Finish(), "[before]\n\n N1\n[standin_recorder_d section of KP2_A]\n N2\n OLD_FCU1\n"
                        "[standin_recorder_d section of KP2_1]\n");
    // The entry had no list before the call; the pass fills in the names of all the network's
    // controllers and leaves them there for the caller.
    EXPECT_EQ(selection.at("N2"), QStringList({"OLD_FCU1", "KP2_1"})) << "a whole network's list is kept";

    const QList<QJsonObject> calls = plugins.Calls();
    // One call each for KP2_A and KP2_1. OLD_FCU1 causes none, nor do the unselected controllers
    // of N1.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0]["export"].toString(), QString("DocumentController"));
    // The project's units are passed on to the plug-in; 1 is the metric setting made above.
    EXPECT_EQ(calls[0]["units"].toInt(), 1);
    EXPECT_EQ(calls[0]["record"]["Network_ID"].toInt(), n1);
    EXPECT_EQ(calls[0]["record"]["Neuron_ID"].toString(), QString("04A1B2C3D4E6"));
    EXPECT_EQ(calls[1]["record"]["Controller_Name"].toString(), QString("KP2_1"));
}

TEST_F(ProjectReport, AModelWhosePluginCannotDocumentGetsItsLineAndThePassGoesOn)
{
    TestPlugins plugins(m_dir);
    ASSERT_NE(Create("Plant1"), nullptr);
    const int id = modeltest::StoreNetworkWithSubnet(*Current(), "N1", 1, "SUB", 0);
    // No plug-in file for the first type; the second's file has no documentation export.
    modeltest::AddControllerRow(Db(), id, 1, 1, "AHU_1", ctype::DEZAD, 1);
    modeltest::AddControllerRow(Db(), id, 1, 2, "FCU_1", ctype::FCU, 1);
    // Comes last on purpose, since its section shows that the pass got beyond the two controllers
    // before it.
    modeltest::AddControllerRow(Db(), id, 1, 3, "KP2_1", ctype::Keypane2, 1);
    DocumentSelection selection{{"N1", QStringList{"AHU_1", "FCU_1", "KP2_1"}}};
    ASSERT_EQ(Current()->WriteControllerSections(Open(), selection), 1);
    const QByteArray text = Finish();
    // Only the common beginning of the line is compared; the rest of the message is left open.
    const QByteArray cannot = ": the configuration of the ";
    EXPECT_TRUE(text.startsWith("\n\n N1\n AHU_1" + cannot)) << text.constData();
    EXPECT_TRUE(text.contains("\n FCU_1" + cannot)) << text.constData();
    EXPECT_TRUE(text.endsWith("[standin_recorder_d section of KP2_1]\n")) << "the report goes on: " << text.constData();
    // The failure appears in the report alone, and no message is raised for the user.
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << "the report says it, once a controller";
    ASSERT_EQ(plugins.Calls().size(), 1);
}

TEST_F(ProjectReport, EverySubnetHasItsSectionWithItsOwnControllers)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    const int id = modeltest::StoreNetworkWithSubnet(*Current(), "N1", 1, "PLANT", 0);
    // Subnet ids 1 and 4 leave a gap, so the sections have to follow the stored ids and not a
    // count from 1 to 2.
    Db().ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", \"No_Of_Controllers\") "
                    "VALUES (?, 4, 'FLOOR', 0)",
                    {id});
    // The second subnet was inserted directly, so the network's subnet count is raised by hand to
    // match.
    Db().ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 2 WHERE \"Network_ID\" = ?", {id});
    // Both controllers are node 1, each in its own subnet, so only the subnet tells them apart.
    modeltest::AddControllerRow(Db(), id, 1, 1, "AHU_1", ctype::DEZAD, 1);
    modeltest::AddControllerRow(Db(), id, 4, 1, "FCU_1", ctype::FCU, 1);
    ASSERT_EQ(Current()->WriteReport(Open(), {{"N1", std::nullopt}}), 1);
    const QByteArray text = Finish();
    const qsizetype plant = text.indexOf("Subnet Name :\t\tPLANT");
    const qsizetype floor = text.indexOf("Subnet Name :\t\tFLOOR");
    ASSERT_GT(plant, 0);
    // Also makes sure that the length of the first cut below is positive.
    ASSERT_GT(floor, plant);
    EXPECT_EQ(text.count("SUBNET Information:"), 2);
    EXPECT_EQ(text.count("CONTROLLER Information:"), 2);
    // Cuts the report at the second subnet's name, so each part holds the controller table of one
    // subnet.
    const QByteArray first = text.mid(plant, floor - plant), second = text.mid(floor);
    EXPECT_TRUE(first.contains("AHU_1") && !first.contains("FCU_1")) << first.constData();
    EXPECT_TRUE(second.contains("FCU_1") && !second.contains("AHU_1")) << second.constData();
}

// Needs no project and no fixture, as the answer depends on the type number alone.
TEST(ProjectReportTypes, DocumentationSectionsByType)
{
    for (int type : {ctype::DEZAD, ctype::VAVII, ctype::VN36A, ctype::Keypane, ctype::Tidewire, ctype::VN36B, ctype::RUDE})
        EXPECT_TRUE(HasDocumentationSection(type)) << type;
    // FCU1 is among these, in line with the plain line that OLD_FCU1 gets in the plug-in test
    // above.
    for (int type : {ctype::VAV1, ctype::FCU1, ctype::KQRS1, ctype::KQRS2, ctype::Placeholder})
        EXPECT_FALSE(HasDocumentationSection(type)) << type;
}
