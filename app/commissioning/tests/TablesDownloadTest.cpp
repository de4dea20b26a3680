// The domain, address and selector tables from the project onto a simulated node, entry by entry.
#include "CommissioningFixture.h"

#include "CAddressTableEntry.h"
#include "CBinderDLL.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "CommissioningPrompts.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "NetworkManagement.h"
#include "TidewireFixture.h"

using commissioningtest::CommissioningTest;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000501 domain=123456 subnet=1 node=1
device PEER type=10 neuron=04A5C1000502 domain=123456 subnet=1 node=2
)";

void Bind(CNetwork& network, const QString& source, const QString& sourceNV, const QString& target,
          const QString& targetNV)
{
    CBinderDLL binder(short(network.GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
    binder.InitContDtls(source, target, sourceNV, targetNV, 0);
    ASSERT_EQ(binder.AddaboundNV(), 1) << source.toStdString() << " to " << target.toStdString();
}

// The bound entries the project holds for the controller, by NV index.
std::map<int, std::array<std::uint8_t, 3>> BoundEntries(const CController& controller)
{
    QStringList entries, indexes;
    CurrentProject()->ProjectDatabase()->GetSelectorTableData(controller.GetNetworkID(), controller.GetSubnetID(),
                                                              controller.GetNodeID(), entries, indexes);
    std::map<int, std::array<std::uint8_t, 3>> bound;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        std::array<std::uint8_t, 3> entry{};
        CNVUtility::convert_hex_to_byte(entries[i].toLatin1().constData(), entry.data(), 3);
        bound[indexes[i].toInt()] = entry;
    }
    return bound;
}

// Answers the selector download error dialog as told and counts the questions.
struct ScriptedPrompts : ICommissioningPrompts {
    int answer = 1;
    QStringList asked;
    int SelectorDownloadError(const QString& text) override
    {
        asked << text;
        return answer;
    }
};

class TablesDownloadTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        SetCommissioningPrompts(&m_prompts);
        m_fcu = AddController("FCU_1", ctype::FCU, "04A5C1000501");
        m_peer = AddController("FCU_2", ctype::FCU, "04A5C1000502");
        ASSERT_NE(m_fcu, nullptr);
        ASSERT_NE(m_peer, nullptr);
        Bind("FCU_1", "nvoSpaceTemp", "FCU_2", "nviSpaceTemp");
        Bind("FCU_2", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp");
        m_address.Make_LonBus_Address("04A5C1000501");
    }
    void TearDown() override
    {
        SetCommissioningPrompts(nullptr);
        CommissioningTest::TearDown();
    }
    void Bind(const QString& source, const QString& sourceNV, const QString& target, const QString& targetNV)
    {
        ::Bind(*m_network, source, sourceNV, target, targetNV);
    }

    ScriptedPrompts m_prompts;
    CController* m_fcu = nullptr;
    CController* m_peer = nullptr;
    CEchelonBusAddress m_address;
};

} // namespace

TEST_F(TablesDownloadTest, TheNodeHoldsTheProjectsTablesByteForByte)
{
    lonsim::Device& device = Device("FCU");
    ASSERT_EQ(m_fcu->UpdateDomainTable(m_address), 1);
    ASSERT_EQ(m_fcu->UpdateAddressTable(m_address), 1);
    ASSERT_EQ(m_fcu->UpdateSelectorTable(m_address, 0), 1);

    CDomainTableEntry domain(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID());
    for (std::uint8_t i = 0; i < 2; ++i) {
        std::array<std::uint8_t, 15> stored{};
        domain.SetDomainIndex(i);
        domain.Read(stored.data());
        const lonproto::Bytes held = device.domains[i].bytes();
        EXPECT_EQ(lonproto::Bytes(stored.begin(), stored.end()), held) << "domain entry " << int(i);
    }
    CAddressTableEntry table(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID(), 15);
    int used = 0;
    for (std::uint8_t i = 0; i < 15; ++i) {
        std::array<std::uint8_t, 5> stored{};
        table.SelectEntry(i);
        table.ReadEntry(stored.data());
        EXPECT_EQ(stored, device.addressTable[i]) << "address entry " << int(i);
        used += stored[0] != 0;
    }
    EXPECT_GE(used, 1) << "the binding placed the peer in the table";

    const auto bound = BoundEntries(*m_fcu);
    ASSERT_EQ(bound.size(), 2u);
    QList<unsigned short> indexes;
    ASSERT_EQ(m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(ctype::FCU, indexes), 1);
    for (unsigned short index : indexes) {
        SCOPED_TRACE(index);
        const lonproto::NvEntry* nv = device.nvByIndex(index);
        ASSERT_NE(nv, nullptr);
        if (auto it = bound.find(index); it != bound.end()) {
            EXPECT_EQ(nv->config, it->second);
            continue;
        }
        NetworkVariableDetails details;
        details.Controller_TypeID = ctype::FCU;
        details.NV_Index = index;
        ASSERT_EQ(m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(details), 1);
        EXPECT_EQ(nv->selector(), 0x3FFF - index);
        EXPECT_EQ(nv->isOutput(), details.Direction == 1);
        EXPECT_EQ(nv->config[2] & 0x0F, 15) << "no address entry";
        EXPECT_EQ(nv->config[2] & 0x80, 0) << "no turnaround";
    }
    EXPECT_TRUE(m_prompts.asked.isEmpty());
}

TEST_F(TablesDownloadTest, TheQuickFlagWritesOnlyTheBoundSelectors)
{
    lonsim::Device& device = Device("FCU");
    device.log.clear();
    ASSERT_EQ(m_fcu->UpdateSelectorTable(m_address, 1), 1);
    int configs = 0;
    for (const auto& entry : device.log)
        configs += entry.apdu[0] == lonproto::code::kUpdateNvConfig;
    EXPECT_EQ(configs, 2);
}

TEST_F(TablesDownloadTest, ARefusedSelectorAsksAndTheAnswerDecides)
{
    const auto bound = BoundEntries(*m_fcu);
    ASSERT_FALSE(bound.empty());
    const int boundIndex = bound.begin()->first;
    struct Case {
        const char* what;
        std::optional<std::uint16_t> refusedIndex; // nullopt: the bound one
        int from;                                  // 1: every time; 4: after three unbound attempts
        int answer;
        int result;
        bool boundMessage;
    } cases[] = {
        // A bound entry refused once: No stops the bound loop.
        {"bound, No", std::nullopt, 2, 2, 0, true},
        // Yes goes on: still a failure.
        {"bound, Yes", std::nullopt, 2, 1, 0, true},
        // An unbound default refused three times: Yes goes on and gives 2, No gives 0 at once.
        {"unbound, Yes", std::uint16_t(10), 1, 1, 2, false},
        {"unbound, No", std::uint16_t(10), 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        m_prompts.asked.clear();
        m_prompts.answer = c.answer;
        lonsim::Device& device = Device("FCU");
        // The bound NV's entry goes twice with quick 0: once as the unbound default, once bound.
        const std::uint16_t index = c.refusedIndex ? *c.refusedIndex : std::uint16_t(boundIndex);
        device.faults.refusals = {{lonproto::code::kUpdateNvConfig, c.refusedIndex ? 1 : c.from, index}};
        EXPECT_EQ(m_fcu->UpdateSelectorTable(m_address, 0), c.result);
        ASSERT_EQ(m_prompts.asked.size(), 1);
        EXPECT_EQ(m_prompts.asked.front(), QString::fromLatin1(c.refusedIndex ? commstr::UNBOUND_SELECTOR_ERROR
                                                                                : commstr::BOUND_SELECTOR_ERROR));
        EXPECT_EQ(testsupport::messages().texts().contains(QString::fromLatin1(commstr::BIND_SELECTORS_FAILED)),
                  c.boundMessage);
        device.faults.refusals.clear();
    }
}

TEST_F(TablesDownloadTest, AFailedEntryStopsTheTableAtOnce)
{
    lonsim::Device& device = Device("FCU");
    device.faults.refusals = {{lonproto::code::kUpdateDomain, 1, 1}};
    EXPECT_EQ(m_fcu->UpdateDomainTable(m_address), 0);
    device.faults.refusals = {{lonproto::code::kUpdateAddress, 4, std::nullopt}};
    device.log.clear();
    EXPECT_EQ(m_fcu->UpdateAddressTable(m_address), 0);
    int sent = 0;
    for (const auto& entry : device.log)
        sent += entry.apdu[0] == lonproto::code::kUpdateAddress;
    EXPECT_EQ(sent, 4) << "nothing after the refused entry";
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(TablesDownloadTest, TheCommissionSendsTheDevicesOwnVersionStampedAndIncreased)
{
    lonsim::Device& device = Device("FCU");
    lonproto::NvEntry* applVer = device.nvByName("nciApplVer");
    ASSERT_NE(applVer, nullptr);
    applVer->value = {0x11, 0x22, 0x33, 0x44, 0x05, 0x07};
    g_nCommissionOperation = 2;
    ASSERT_EQ(m_fcu->UpdateNetworkVariables("nciApplVer", "000000000000", m_address), 1);
    g_nCommissionOperation = 0;

    const auto now = std::uint32_t(m_clock.now().toSecsSinceEpoch());
    const lonproto::Bytes expected = {std::uint8_t(now), std::uint8_t(now >> 8), std::uint8_t(now >> 16),
                                      std::uint8_t(now >> 24), 0x00, 0x08};
    EXPECT_EQ(applVer->value, expected);
    QString stored;
    Current()->ProjectDatabase()->GetNVDataFromProjDbs(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID(),
                                                       "nciApplVer", stored);
    char hex[13] = {};
    CNVUtility::convert_byte_to_hex(hex, expected.data(), 6);
    EXPECT_EQ(stored.left(12).toLower(), QString::fromLatin1(hex));
}

TEST_F(TablesDownloadTest, AnNvTheCatalogueDoesNotKnowIsNeverSent)
{
    lonsim::Device& device = Device("FCU");
    device.log.clear();
    EXPECT_EQ(m_fcu->UpdateNetworkVariables("nciNoSuchThing", "0102", m_address), 0);
    EXPECT_TRUE(device.log.empty());
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().texts().front().contains("nciNoSuchThing"));
}

namespace {

// The step texts shown while a table goes.
struct StepRecorder : IProgressObserver {
    QStringList steps;
    void StepText(const QString& step) override { steps << step; }
};

// Two FCUs bound to each other, reached through the simulated Tidewire interface.
class TidewireSelectorTest : public commissioningtest::TidewireNetworkTest {
protected:
    void SetUp() override
    {
        TidewireNetworkTest::SetUp();
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_steps));
        m_fcu = AddController("FCU_1", ctype::FCU, "04A5C1000501");
        ASSERT_NE(m_fcu, nullptr);
        ASSERT_NE(AddController("FCU_2", ctype::FCU, "04A5C1000502"), nullptr);
        Bind(*m_network, "FCU_1", "nvoSpaceTemp", "FCU_2", "nviSpaceTemp");
        Bind(*m_network, "FCU_2", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp");
        m_address.Make_LonBus_Address("04A5C1000501");
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_steps));
        TidewireNetworkTest::TearDown();
    }

    StepRecorder m_steps;
    CController* m_fcu = nullptr;
    CEchelonBusAddress m_address;
};

} // namespace

TEST_F(TidewireSelectorTest, OneCommandClearsTheUnboundSelectorsThenTheBoundOnesGoOneByOne)
{
    QList<unsigned short> indexes;
    ASSERT_EQ(m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(ctype::FCU, indexes), 1);
    const int last = int(indexes.size()) - 1;
    // The driver waits for the answer a millisecond at a time; on virtual time its timer would run out first.
    platform::SystemClock realTime;
    platform::setClock(&realTime);
    struct Restore {
        platform::Clock* clock;
        ~Restore() { platform::setClock(clock); }
    } restore{&m_clock};
    ASSERT_EQ(m_fcu->UpdateSelectorTable(m_address, 0), 1) << testsupport::messages().texts().join('\n').toStdString();

    // The catalogue's count of NV indices, from 0, in one command, with its step text; no NV of its own.
    EXPECT_EQ(m_sim.clearedSelectors(), (std::vector<std::pair<int, int>>{{0, last}}));
    EXPECT_TRUE(m_steps.steps.contains(QStringLiteral("Clearing selectors for NV indices 0 to %1.Please wait...").arg(last)));
    for (const QString& step : m_steps.steps)
        EXPECT_FALSE(step.startsWith(QStringLiteral("Selector Unbound"))) << step.toStdString();
    const auto bound = BoundEntries(*m_fcu);
    ASSERT_EQ(bound.size(), 2u);
    const tidewiresim::TidewireSimulator::Node node = m_sim.node();
    for (const auto& [index, entry] : bound) {
        EXPECT_TRUE(m_steps.steps.contains(QStringLiteral("Bind Selector %1").arg(index)));
        ASSERT_TRUE(node.nvConfigs.count(index)) << index;
        EXPECT_EQ(node.nvConfigs.at(index), QByteArray(reinterpret_cast<const char*>(entry.data()), 3)) << index;
    }
    EXPECT_EQ(testsupport::messages().count(), 0);

    // The quick flag leaves the unbound ones alone: no clear command.
    m_steps.steps.clear();
    ASSERT_EQ(m_fcu->UpdateSelectorTable(m_address, 1), 1);
    EXPECT_EQ(m_sim.clearedSelectors().size(), 1u);
}

TEST_F(TidewireSelectorTest, AnInterfaceThatDoesNotAnswerTheClearStopsTheTable)
{
    m_sim.setSilent(true);
    m_steps.steps.clear();
    EXPECT_EQ(m_fcu->UpdateSelectorTable(m_address, 0), 0);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{QStringLiteral("Error in clearing the network variable selector information.")});
    EXPECT_EQ(m_steps.steps.last(), QString()) << "the step text cleared";
    for (const QString& step : m_steps.steps)
        EXPECT_FALSE(step.startsWith(QStringLiteral("Bind Selector"))) << step.toStdString();
}

// A broadcast entry written by its parts over UDP reads back from the lonsim device as the binding
// engine's broadcast kind.
TEST_F(ModelTest, ABroadcastEntryWrittenByItsPartsReadsBackAsABroadcast)
{
    ASSERT_TRUE(StartLonsimPlant("device FCU type=10 neuron=04A5C1000921 state=4 domain=123456 subnet=1 node=1\n"));
    CController* fcu = modeltest::AddController(*m_lonsimSubnet, "FCU_1", ctype::FCU);
    ASSERT_NE(fcu, nullptr);
    fcu->SetNeuronID("04A5C1000921");
    ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    CEchelonBusAddress address;
    address.Make_LonBus_Address("04A5C1000921");
    CCommunication comm;
    ASSERT_EQ(comm.UpdateAddressTable(address, 2, 0, 7, 0, 0, 3, 0, 0, 0, AddrTypeBroadcast), 1);
    unsigned char entry[5] = {};
    ASSERT_EQ(comm.QueryAddressTable(address, 2, entry), 1);
    EXPECT_EQ(entry[0], 3);
    EXPECT_EQ(entry[1], 3) << "domain 0, backlog 3";
    EXPECT_EQ(entry[4], 7) << "the subnet";
    CAddressTableEntry stored(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), 2, 15);
    ASSERT_EQ(stored.StoreEntry(entry), 1);
    EXPECT_EQ(stored.GetEntryKind(), CAddressTableEntry::kBroadcast);
    StopLonsimPlant();
}
