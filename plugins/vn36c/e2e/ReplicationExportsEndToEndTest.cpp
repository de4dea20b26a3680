// The plant controller's replication and restore exports of the shipped module as the host calls them,
// on a project made as the program makes it: the point usage walk on the project database it is
// handed, the network math functions' inputs with the process's project database given back, and the
// remote I/O entries of slots no module is associated with any more blanked after a restore.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "CReplicateDlg.h"
#include "NameTables.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ReplicateStrings.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <QTemporaryDir>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

class ReplicationExports : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_TRUE(module.Load());
        unconfigure = module.Resolve<UnConfigureVN36CRemotePointsFn>(pluginexports::UnConfigureVN36CRemotePoints);
        mathSources = module.Resolve<GetNetworkSpecialMathFnCnfgFn>(pluginexports::GetNetworkSpecialMathFnCnfg);
        blankOut = module.Resolve<BlankOutRioEntriesInUATifNotAssociatedFn>(
            pluginexports::BlankOutRioEntriesInUATifNotAssociated);
        ASSERT_TRUE(unconfigure && mathSources && blankOut);
    }
    static QStringList Lines(const UnconfiguredPointLists& lists)
    {
        QStringList lines;
        for (qsizetype k = 0; k < lists.objectNames.size(); ++k)
            lines << lists.objectNames[k] + " | " + lists.userNames.value(k) + " | " + lists.pointNames.value(k);
        return lines;
    }

    pluginkit::PluginCall module{QStringLiteral("VN36CController")};
    UnConfigureVN36CRemotePointsFn unconfigure = nullptr;
    GetNetworkSpecialMathFnCnfgFn mathSources = nullptr;
    BlankOutRioEntriesInUATifNotAssociatedFn blankOut = nullptr;
};

// The walk's mode is the host's "same network": 1 keeps a remote input, 0 clears it too.
TEST_F(ReplicationExports, TheWalkClearsWhatTheModeSaysInTheDatabaseItIsHanded)
{
    const ControllerData plant = VN36C();
    EditStored(plant, ImageKind::FV, QStringLiteral("Object_Name_Table"),
               [](CConfigImage& i) { ASSERT_TRUE(i.SetText(QStringLiteral("SSControlLoopName_1"), QStringLiteral("Fan"))); });
    EditStored(plant, ImageKind::FV, QStringLiteral("Start_Stop_Config1"), [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord(QStringLiteral("BypassSS"), 20));
        ASSERT_TRUE(i.SetByte(QStringLiteral("DigitalOutSS"), 10));
    });
    const struct {
        int sameNetwork;
        QStringList lines;
        int bypass;
    } cases[] = {{1, {"StartStopLoop 1 | Fan | StartStopLoop Digital Output"}, 20},
                 {0, {"StartStopLoop 1 | Fan | Bypass Input"}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sameNetwork);
        UnconfiguredPointLists lists;
        EXPECT_EQ(unconfigure(&Db(), plant.Network_ID, plant.Subnet_ID, plant.Controller_ID, &lists, c.sameNetwork), 1);
        EXPECT_EQ(Lines(lists), c.lines);
        const CConfigImage loop = CConfigImage::FV(plant, QStringLiteral("Start_Stop_Config1"));
        EXPECT_EQ(loop.Word(QStringLiteral("BypassSS")), c.bypass);
        EXPECT_EQ(loop.Byte(QStringLiteral("DigitalOutSS")), 255);
    }
    EXPECT_EQ(unconfigure(nullptr, plant.Network_ID, plant.Subnet_ID, plant.Controller_ID, nullptr, 0), 0);
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(ReplicationExports, TheMathSourcesAreReadFromTheDatabaseHandedAndThePointerIsGivenBack)
{
    CCorvexProjectDatabase* before = m_pDLLProjDbsPtr;
    const ControllerData plant = VN36C();
    EXPECT_EQ(mathSources(&Db(), plant.Network_ID, plant.Subnet_ID, plant.Controller_ID, nullptr), 0);
    UnconfiguredPointLists lists;
    EXPECT_EQ(mathSources(&Db(), plant.Network_ID, plant.Subnet_ID, plant.Controller_ID, &lists), 1);
    EXPECT_TRUE(lists.objectNames.isEmpty()) << "no network function has a source";
    EXPECT_EQ(mathSources(nullptr, plant.Network_ID, plant.Subnet_ID, plant.Controller_ID, &lists), 1);
    EXPECT_EQ(m_pDLLProjDbsPtr, before);
}

// Slot 0's module is associated and named: its entries stay; slots 1 and 2 are blanked.
TEST_F(ReplicationExports, AfterARestoreTheEntriesOfUnassociatedSlotsAreBlanked)
{
    const ControllerData plant = VN36C();
    CController* rio = Add(QStringLiteral("RIO_1"), ctype::RIO, 20);
    ASSERT_NE(rio, nullptr);
    ASSERT_EQ(Db().Add_Association_entry(plant.Network_ID, plant.Subnet_ID, 1, plant.Controller_ID, 20,
                                         QStringLiteral("nviRioAi_0"), QStringLiteral("nvoRioAi"), 0),
              1);
    namespace vn = models::vn36c;
    const int entries[] = {vn::RioAnalogInputEntry(0, 0), vn::RioAnalogInputEntry(1, 3), vn::RioDigitalInputEntry(2, 1),
                           vn::RioOutputEntry(1, 7)};
    {
        nametables::UserAttributeTable table(Db(), plant);
        ASSERT_TRUE(table.Loaded());
        for (int entry : entries) {
            ASSERT_TRUE(table.SetName(entry, QStringLiteral("P%1").arg(entry)));
            ASSERT_TRUE(table.SetByte(QStringLiteral("EUI_"), entry, 62));
        }
        ASSERT_TRUE(table.Store());
    }
    EXPECT_EQ(blankOut(plant), 1);
    nametables::UserAttributeTable table(Db(), plant);
    for (int entry : entries) {
        const std::optional<AttributeEntry> e = table.Entry(entry);
        ASSERT_TRUE(e) << entry;
        const bool kept = entry == vn::RioAnalogInputEntry(0, 0);
        EXPECT_EQ(e->name.trimmed(), kept ? QStringLiteral("P%1").arg(entry) : QString()) << entry;
        EXPECT_EQ(e->unit, kept ? 62 : 95) << entry;
    }

    // A controller whose table the project does not hold.
    ControllerData missing = plant;
    missing.Controller_ID = 99;
    EXPECT_EQ(blankOut(missing), 0);
}

} // namespace

namespace {

// The host's replication clean-up with the shipped module: the walk runs on the copy in the project's
// database and the network math functions' inputs come from the source's.
class HostReplication : public ReplicationExports {
protected:
    // A VN36C whose start/stop loop 1 "Fan" has the bypass input 20 and the output 10, both points of
    // other controllers.
    ControllerData AddPlant(const QString& name, int node)
    {
        EXPECT_NE(Add(name, ctype::VN36C, node, 0, 1, QStringLiteral("04A5C1000C%1").arg(node, 2, 10, QLatin1Char('0'))),
                  nullptr);
        const ControllerData plant = Record(name);
        EditStored(plant, ImageKind::FV, QStringLiteral("Object_Name_Table"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetText(QStringLiteral("SSControlLoopName_1"), QStringLiteral("Fan")));
        });
        EditStored(plant, ImageKind::FV, QStringLiteral("Start_Stop_Config1"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetWord(QStringLiteral("BypassSS"), 20));
            ASSERT_TRUE(i.SetByte(QStringLiteral("DigitalOutSS"), 10));
        });
        return plant;
    }
    // A thermostat's space temperature into the VN36C's first network math function.
    void BindMathSource(const ControllerData& plant)
    {
        ASSERT_NE(Add(QStringLiteral("TSTAT1"), ctype::K2410, 31, 0, 1, QStringLiteral("04A5C1000731")), nullptr);
        ASSERT_EQ(pluginkit::CNVBindHelper(short(plant.Network_ID))
                      .BindNVs(Record(QStringLiteral("TSTAT1")), plant, QStringLiteral("nvoSpaceTemp"),
                               QStringLiteral("nviTemp_0"), 0, 2, 0),
                  1);
    }
    static QStringList Loop(const ControllerData& c)
    {
        const CConfigImage loop = CConfigImage::FV(c, QStringLiteral("Start_Stop_Config1"));
        return {QString::number(loop.Word(QStringLiteral("BypassSS"))),
                QString::number(loop.Byte(QStringLiteral("DigitalOutSS")))};
    }
};

// Within the network: the copy keeps its remote input and loses its remote output; the source's
// network math function input is listed after the walk's line.
TEST_F(HostReplication, WithinTheNetworkTheCopyIsWalkedAndTheSourcesMathInputsListed)
{
    const ControllerData source = VN36C();
    BindMathSource(source);
    const ControllerData copy = AddPlant(QStringLiteral("VN36C_2"), 13);
    CReplicateDlg replicate;
    replicate.m_strCurrentProject = QStringLiteral("Plant");
    ASSERT_TRUE(replicate.OnInitDialog()) << "the source project opened as a run opens it";
    replicate.SetSameNetwork(true);
    replicate.CreateUnconfiguredPointLists();
    ASSERT_TRUE(replicate.UnconfigureVN36CPoints(copy.Network_ID, copy.Subnet_ID, copy.Controller_ID,
                                                 source.Network_ID, source.Subnet_ID, source.Controller_ID));
    EXPECT_EQ(Loop(Record(QStringLiteral("VN36C_2"))), (QStringList{"20", "255"}));
    EXPECT_EQ(Loop(Record(QLatin1String(kName))), (QStringList{"0", "0"})) << "the source is not walked";
    EXPECT_EQ(Lines(*replicate.UnconfiguredPoints()),
              (QStringList{"StartStopLoop 1 | Fan | StartStopLoop Digital Output",
                           "SNVT_temp_p Math Function 1 | SNVT_temp_p Math Function 1 | Analog Input1"}));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();

    // A plug-in that cannot be loaded is named to the user.
    QTemporaryDir empty;
    pluginkit::SetPluginBaseDirectory(empty.path());
    EXPECT_FALSE(replicate.UnconfigureVN36CPoints(copy.Network_ID, copy.Subnet_ID, copy.Controller_ID,
                                                  source.Network_ID, source.Subnet_ID, source.Controller_ID));
    pluginkit::SetPluginBaseDirectory(QString());
    EXPECT_TRUE(messages().lastText().startsWith("Unable to load the specified controller's DLL."));
}

// Three copies into another network: the first copy is walked (the remote input goes too), the later
// ones are made from it; each points at itself, has no remote I/O entry, and one report lists the
// walk's line once.
TEST_F(HostReplication, IntoAnotherNetworkTheFirstCopyIsWalkedOnceAndTheLaterCopiesAreMadeFromIt)
{
    const ControllerData source = AddPlant(QStringLiteral("PC_1"), 9);
    namespace vn = models::vn36c;
    const int rio = vn::RioAnalogInputEntry(0, 0);
    {
        // Entry 5 a point of another controller, and a remote I/O point.
        nametables::UserAttributeTable table(Db(), source);
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetByte(QStringLiteral("Subnet_"), 5, 3));
        ASSERT_TRUE(table.SetByte(QStringLiteral("Node_"), 5, 44));
        ASSERT_TRUE(table.SetByte(QStringLiteral("Subnet_"), rio, 3));
        ASSERT_TRUE(table.SetByte(QStringLiteral("Node_"), rio, 4));
        ASSERT_TRUE(table.SetName(rio, QStringLiteral("RIO POINT")));
        ASSERT_TRUE(table.Store());
    }
    CNetwork* south = plugintest::AddCurrentNetwork(*Current(), QStringLiteral("South"), 0x654321, 3);
    ASSERT_NE(south, nullptr);
    ASSERT_NE(plugintest::AddSubnet(*south, 1, QStringLiteral("HALL")), nullptr);
    std::vector<ReplicateReport> reports;
    std::vector<UnconfiguredPointLists> lists;
    CReplicateDlg::ReportPresenter previous = CReplicateDlg::SetReportPresenter([&](const ReplicateReport& report) {
        reports.push_back(report);
        lists.push_back(*report.lists);
    });

    CReplicateDlg dialog;
    dialog.m_strCurrentProject = QStringLiteral("Plant");
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.m_nNumberOfCopies = 3;
    dialog.m_strSourceProject = dialog.m_strTargetProject = QStringLiteral("Plant");
    dialog.m_strSourceNetwork = QStringLiteral("North");
    dialog.m_strSourceController = QStringLiteral("PC_1");
    dialog.m_strTargetNetwork = QStringLiteral("South");
    dialog.m_strTargetController = QStringLiteral("PC ?");
    dialog.OnReplicate();
    CReplicateDlg::SetReportPresenter(std::move(previous));
    ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    for (const char* name : {"PC 1", "PC 2", "PC 3"}) {
        SCOPED_TRACE(name);
        ControllerData copy;
        ASSERT_EQ(Db().GetControllerDetailsFromName(south->GetNetworkID(), QLatin1String(name), copy), 1);
        EXPECT_EQ(Loop(copy), (QStringList{"0", "255"}));
        nametables::UserAttributeTable table(Db(), copy);
        ASSERT_TRUE(table.Loaded());
        std::uint8_t subnet = 0xFF, node = 0xFF, rioSubnet = 0xFF;
        QString rioName = QStringLiteral("stale");
        ASSERT_TRUE(table.Byte(QStringLiteral("Subnet_"), 5, subnet));
        ASSERT_TRUE(table.Byte(QStringLiteral("Node_"), 5, node));
        ASSERT_TRUE(table.Byte(QStringLiteral("Subnet_"), rio, rioSubnet));
        ASSERT_TRUE(table.Name(rio, rioName));
        EXPECT_EQ(subnet, 1);
        EXPECT_EQ(node & 0x7F, copy.Controller_ID);
        EXPECT_EQ(rioSubnet, 0);
        EXPECT_TRUE(rioName.trimmed().isEmpty());
    }
    EXPECT_EQ(Loop(Record(QStringLiteral("PC_1"))), (QStringList{"20", "10"})) << "the source is not walked";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().note, replstr::NOTE_MATH_FUNCTIONS);
    EXPECT_EQ(Lines(lists.front()), (QStringList{"StartStopLoop 1 | Fan | Bypass Input",
                                                 "StartStopLoop 1 | Fan | StartStopLoop Digital Output"}));
}

} // namespace
