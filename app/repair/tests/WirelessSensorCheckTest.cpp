// The wireless receiver's sensor bindings after a restore: older backups lose the bindings that
// contradict the receiver's configuration, every backup is reported on for missing ones.
#include "RepairFixture.h"

using repairtest::Image;

namespace {

const QString kLog = QStringLiteral("sensors.log");
constexpr int kPluginBinding = -106;

// SetUp builds a receiver "RF1", two VAVII controllers that can use its sensors and a VN36A,
// "HMR". Configure stores which controller each sensor belongs to, and BindSensors makes bindings
// that partly contradict it. CheckWirelessSensorBindings then gets the backup's version: with 3 it
// deletes and reports, with 4 it just reports.
class WirelessSensors : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        std::vector<repairtest::CatalogueNV> outputs{{QStringLiteral("NvoSensorNode"), 59, true}};
        // Each of the 14 sensors has three outputs in a row: sensor 1 (k = 0) has indices 3, 4 and
        // 5, and sensor 14 (k = 13) has 42, 43 and 44, which stays clear of NvoSensorNode at 59.
        for (int k = 0; k < 14; ++k) {
            outputs.push_back({QStringLiteral("nvoOccManCmd%1").arg(k), 3 + 3 * k, true});
            outputs.push_back({QStringLiteral("nvoSpaceTemp%1").arg(k), 4 + 3 * k, true});
            outputs.push_back({QStringLiteral("nvoSetPoint%1").arg(k), 5 + 3 * k, true});
        }
        repairtest::AddCatalogueNVs(ctype::M5170, outputs);
        repairtest::AddCatalogueNVs(ctype::VN36A, {{QStringLiteral("nviSensorNode"), 13, false}});
        std::vector<repairtest::CatalogueNV> vav{{QStringLiteral("nvoSensorNode"), 210, true}};
        // These inputs get indices 200 to 207, so nviRemote_2 is the 202 in the expected rows.
        repairtest::AddNumberedNVs(vav, QStringLiteral("nviRemote_"), 200, 8, false);
        repairtest::AddCatalogueNVs(ctype::VAVII, vav);

        receiver = AddBindableController(30, QStringLiteral("RF1"), ctype::M5170);
        a = AddBindableController(5, QStringLiteral("A"), ctype::VAVII);
        b = AddBindableController(7, QStringLiteral("B"), ctype::VAVII);
        hmr = AddBindableController(10, QStringLiteral("HMR"), ctype::VN36A);
    }
    // Sensors 1 to 3 use A, an id without a controller, and B.
    void Configure()
    {
        // The configuration counts sensors from 1 and the output names from 0: Node1 belongs to
        // nvoSpaceTemp0, nvoSetPoint0 and nvoOccManCmd0.
        StoreFV(receiver,
                Image(ctype::M5170, QStringLiteral("NciRFNode")).Byte("Node1", 5).Byte("Node2", 9).Byte("Node3", 7));
    }
    // Sensor 3 gets all three of its bindings to B. Sensor 1 lacks nvoOccManCmd0 to A, which is
    // the one gap the report has to name.
    void BindSensors()
    {
        Bind("RF1", "nvoSpaceTemp0", "A", "nviRemote_0", 0);
        Bind("RF1", "nvoSpaceTemp0", "B", "nviRemote_0", 0); // not the configured controller
        Bind("RF1", "nvoSetPoint0", "A", "nviRemote_1", 1);  // the user's binding counts
        Bind("RF1", "nvoSpaceTemp1", "A", "nviRemote_2", 0); // sensor 2 is not assigned
        // Sensor 2 is not assigned either way, but this is a user's binding (1) and so survives
        // the deletion.
        Bind("RF1", "nvoSetPoint1", "B", "nviRemote_3", 1);
        Bind("RF1", "nvoSpaceTemp2", "B", "nviRemote_4", 0);
        Bind("RF1", "nvoSetPoint2", "B", "nviRemote_5", 0);
        Bind("RF1", "nvoOccManCmd2", "B", "nviRemote_6", 0);
        Bind("RF1", "NvoSensorNode", "HMR", "nviSensorNode", 0);
    }
    QStringList AllBindings()
    {
        // A row reads "output index|input controller|input index|explicit": "4|7|200|0" is
        // nvoSpaceTemp0 bound to nviRemote_0 of controller 7, B.
        return Rows("SELECT \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_NV_Index\", "
                    "\"Explicit_Binding\" FROM "
                    "\"Controller_Binding\" ORDER BY \"ID\"");
    }

    ControllerData receiver, a, b, hmr;
};

// Sensor 2 gets no line, because no controller has its id 9, and sensor 3 gets none because its
// bindings are complete.
const QStringList kReport{"", "Checking configuration of 'RF1' in network Net:",
                          "Although 'A' is configured to use Sensor No. 1 from 'RF1', no valid binding "
                          "exists between nvoOccManCmd0 of RF1 "
                          "and A.Please re-check and save the RF configuration.",
                          ""};

TEST_F(WirelessSensors, BeforeVersion4OnlyTheBindingsTheConfigurationNamesStay)
{
    Configure();
    BindSensors();
    const QStringList before = AllBindings();

    ASSERT_EQ(m_project->CheckWirelessSensorBindings(3, kLog), 1);

    // Starting from the rows before the step and taking three away also checks that every other
    // binding is still there, in the same order.
    QStringList expected = before;
    expected.removeOne("4|7|200|0");  // sensor 1's space temperature to B
    expected.removeOne("7|5|202|0");  // sensor 2's space temperature
    expected.removeOne("59|10|13|0"); // no sensor controller feeds the VN36A itself
    EXPECT_EQ(AllBindings(), expected);
    EXPECT_EQ(LogLines(kLog), kReport);
}

TEST_F(WirelessSensors, FromVersion4ItOnlyReports)
{
    Configure();
    BindSensors();
    const QStringList before = AllBindings();

    ASSERT_EQ(m_project->CheckWirelessSensorBindings(4, kLog), 1);

    EXPECT_EQ(AllBindings(), before);
    // The report is the same as for version 3, since the bindings deleted there are not ones that
    // a configured sensor needs.
    EXPECT_EQ(LogLines(kLog), kReport);
}

TEST_F(WirelessSensors, TheVN36AsSensorBindingStaysWhileAConfiguredControllerFeedsIt)
{
    Configure();
    Bind("RF1", "NvoSensorNode", "HMR", "nviSensorNode", 0);
    // A is the controller of sensor 1 and feeds the VN36A itself. This binding is what keeps the
    // receiver's own one to the VN36A; without it the version 3 test sees that one deleted.
    Bind("A", "nvoSensorNode", "HMR", "nviSensorNode", kPluginBinding);

    ASSERT_EQ(m_project->CheckWirelessSensorBindings(3, kLog), 1);

    EXPECT_EQ(BindingsFrom(receiver, 59), QStringList{"10|13|0"});
}

TEST_F(WirelessSensors, TheSensorNodeSearchTakesTheIdsUpToTheFirstUnassignedOne)
{
    Bind("B", "nvoSensorNode", "HMR", "nviSensorNode", kPluginBinding);
    // B (7) is the one with a binding, but the 0 before it ends the search, so the result is 0.
    // With {7, 5} it comes first and is found.
    std::array<int, 14> ids{5, 0, 7};
    EXPECT_EQ(m_project->HasSensorNodeBinding(receiver, hmr, ids), 0);
    ids = {7, 5};
    EXPECT_EQ(m_project->HasSensorNodeBinding(receiver, hmr, ids), 1);
    // With all ids 0 the search ends at the first entry, although B's binding exists.
    ids = {};
    EXPECT_EQ(m_project->HasSensorNodeBinding(receiver, hmr, ids), 0);
}

TEST_F(WirelessSensors, ABindingThatCannotBeDeletedIsLoggedAndEndsTheStep)
{
    Configure();
    // Output 4 is nvoSpaceTemp0, and sensor 1 is configured for A, so this binding to B has to go;
    // its deletion is made to fail.
    AddUnremovableBinding(receiver, 4, b, 200, 0);

    EXPECT_EQ(m_project->CheckWirelessSensorBindings(3, kLog), 0);
    // The log ends with the failure: the check for missing bindings is not reached.
    EXPECT_EQ(LogLines(kLog), (QStringList{"", "Checking configuration of 'RF1' in network Net:",
                                           "Failed in deleting duplicate bindings associated with nvoSpaceTemp0."}));
}

TEST_F(WirelessSensors, AReceiverWhoseConfigurationCannotBeReadKeepsItsBindings)
{
    BindSensors(); // no "NciRFNode" stored
    const QStringList before = AllBindings();

    // Version 3 is used because it is the one that deletes. A configuration that cannot be read
    // must not pass for one without sensors, which would cost the receiver its bindings.
    ASSERT_EQ(m_project->CheckWirelessSensorBindings(3, kLog), 1);

    EXPECT_EQ(AllBindings(), before);
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"", "Checking configuration of 'RF1' in network Net:",
                           "    The sensor configuration (NciRFNode) of 'RF1' cannot be read. Its bindings are left as "
                           "they are; please re-check and save the RF configuration.",
                           ""}));
}

TEST_F(WirelessSensors, ASensorOfAControllerOnAnotherSubnetIsLookedForOnItsOwnSubnet)
{
    // C on subnet 2 has the id of A on the receiver's subnet; the sensor's entry names subnet 2.
    Db().ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", "
                    "\"No_Of_Controllers\") VALUES (?, 2, 'Floor 2', 0)",
                    {m_networkId});
    modeltest::AddControllerRow(Db(), m_networkId, 2, 5, QStringLiteral("C"), ctype::VAVII, 1);
    ASSERT_EQ(Db().Add_Default_AddrTable_Entries(m_networkId, 2, 5), 1);
    StoreFV(receiver, Image(ctype::M5170, QStringLiteral("NciRFNode")).Byte("Node1", 5).Byte("Subnet1", 2));
    Bind("RF1", "nvoSpaceTemp0", "C", "nviRemote_0", 0);
    Bind("RF1", "nvoSetPoint0", "C", "nviRemote_1", 0);
    Bind("RF1", "nvoOccManCmd0", "C", "nviRemote_2", 0);

    // Version 4 leaves the bindings alone, so the second half of the test can go on with them.
    ASSERT_EQ(m_project->CheckWirelessSensorBindings(4, kLog), 1);
    EXPECT_EQ(LogLines(kLog), (QStringList{"", "Checking configuration of 'RF1' in network Net:", ""}))
        << "C's bindings are the sensor's, A has none";

    // Index 3 is nvoOccManCmd0 (3 + 3 * 0), one of the three bindings sensor 1 needs.
    Db().ExecuteSQL("DELETE FROM \"Controller_Binding\" WHERE \"Output_NV_Index\" = 3");
    QFile::remove(platform::logFilePath(kLog));
    ASSERT_EQ(m_project->CheckWirelessSensorBindings(4, kLog), 1);
    // Entry 2 is the line after the blank one and the heading. value() gives an empty text if the
    // log is shorter, so the test fails instead of reading past the end.
    EXPECT_EQ(LogLines(kLog).value(2), "Although 'C' is configured to use Sensor No. 1 from 'RF1', no valid binding "
                                       "exists between nvoOccManCmd0 of RF1 and C.Please re-check and save the RF "
                                       "configuration.");
}

} // namespace
