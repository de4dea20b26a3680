// The plant controller's replication and restore exports of the shipped module as the host calls them,
// on a project made as the program makes it: the point usage walk on the project database it is
// handed, the network math functions' inputs with the process's project database given back, and the
// remote I/O entries of slots no module is associated with any more blanked after a restore.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "NameTables.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "VN36C.h"
#include "VN36CFixture.h"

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
