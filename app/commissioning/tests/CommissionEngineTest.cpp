// The commissioning run end to end: a project's controllers onto simulated devices, the faults of a
// run that stops half-way, un-assigning, and the plug-ins' say in it.
#include "CommissioningFixture.h"

#include "CAddressTableEntry.h"
#include "CBinderDLL.h"
#include "CLogFile.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "CommissioningPrompts.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "NetworkManagement.h"
#include "TestPlugins.h"

#include <QJsonArray>
#include <functional>

using commissioningtest::CommissioningTest;

namespace {

// An FCU with its parameter file and a VN36A of version 2.4.60 with its configuration files (file 1
// from byte 221, file 8), all unconfigured.
const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000701
  file 0 8
device HMR type=5 neuron=04A5C1000702
  nv 5 nroPgmVer 7 0000000002043c
  file 1 7935
  file 8 3303
device KP type=35 neuron=04A5C1000703
  memfile 0 18
  memfile 1 612
  memfile 2 8100
  memfile 3 1890
  memfile 4 432
  memfile 5 3200
  memfile 6 3848
  memfile 7 1400
  memfile 8 4660
device VFD type=66 neuron=04A5C1000704
device HYD type=11 neuron=04A5C1000705
device DEZAD type=1 neuron=04A5C1000710
  file 0 4
device VAV type=3 neuron=04A5C1000711
  nv 44 nvoIO 31 03000000000000000000000000000000000000000000000000000000000000
  memfile 0 271
device RIO type=6 neuron=04A5C1000712
  memfile 0 8
  memfile 1 342
  memfile 2 16
device UV type=19 neuron=04A5C1000713
  memfile 0 103
device M5100 type=23 neuron=04A5C1000714
  file 0 12
  file 1 11
  file 2 24
  file 3 84
device TDX type=30 neuron=04A5C1000715
  file 1 7734
  file 3 5118
device RX type=34 neuron=04A5C1000716
  memfile 0 89
device THERMO type=46 neuron=04A5C1000717
  file 0 64
  file 1 30
  file 2 9
  file 3 27
  file 4 4
device CHC type=22 neuron=04A5C1000718
device TKVFD type=4 neuron=04A5C1000719
device KP1 type=8 neuron=04A5C100071A
)";

// Turns the narrow message texts into QString, so that they can be joined, filled in with arg and
// looked up in string lists.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// Answers the selector download error dialog as told.
struct ScriptedPrompts : ICommissioningPrompts {
    // What the dialog is answered unless a test sets something else.
    int answer = 2;
    int option = 0;
    QList<int> optionsAsked; // controller types
    int SelectorDownloadError(const QString&) override { return answer; }
    // Notes the controller type at each question, so a test can prove how often it was asked and
    // for which model.
    int CommissionOption(int controllerType) override
    {
        optionsAsked << controllerType;
        return option;
    }
};

// Runs an action the first time a step text starting with the trigger is shown: a fault that
// strikes in the middle of a run.
struct StepTrigger : IProgressObserver {
    // Matched as a prefix of the step text. An empty trigger would match every step, so StepText
    // tests for it separately.
    QString trigger;
    std::function<void()> action;
    QStringList steps;
    void StepText(const QString& step) override
    {
        // Every step is recorded, trigger or not; some tests read only this list and set no
        // action.
        steps << step;
        if (!trigger.isEmpty() && step.startsWith(trigger) && action) {
            // The action is moved out and cleared before it runs, so it strikes once even if the
            // same step text appears again, or appears while the action is still running.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class CommissionEngineTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        m_plugins = std::make_unique<TestPlugins>(m_dir);
        // The engine gets pointers to members of the fixture here and in the next line, so
        // TearDown has to take both back before the members are gone.
        SetCommissioningPrompts(&m_prompts);
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_steps));
        m_fcu = AddController("FCU_1", ctype::FCU, "04A5C1000701");
        m_hmr = AddController("HMR_1", ctype::VN36A, "04A5C1000702");
        ASSERT_NE(m_fcu, nullptr);
        ASSERT_NE(m_hmr, nullptr);
        // One binding from the VN36A's output to the FCU's input. It gives the project a bound
        // selector, which the selector table tests below count on.
        CBinderDLL binder(short(m_network->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls("HMR_1", "FCU_1", "nvoOutsideTemp", "nviSpaceTemp", 0);
        ASSERT_EQ(binder.AddaboundNV(), 1);
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        // Plugged in again here too, so a test that ends early with the interface pulled does not
        // spoil the next one.
        lonkit::pullNetworkInterface(false);
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_steps));
        SetCommissioningPrompts(nullptr);
        // The plug-ins were set up over the base fixture's directory, so they go before the base
        // class is torn down.
        m_plugins.reset();
        CommissioningTest::TearDown();
    }

    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    QString Messages() const { return testsupport::messages().texts().join('\n'); }
    int StoredState(const CController& c) { return commissioningtest::StoredState(Db(), c); }
    // Kind 1 is the address table's record and kind 2 the selector table's. Only whether the
    // record exists matters here; the image read along with it is dropped.
    bool HasExtensionRecord(const CController& c, short kind)
    {
        QString image;
        return Db().GetExtensionRecord(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), kind, image, 0, 0) != 0;
    }
    int ChangedItems(const CController& c) { return commissioningtest::ChangedItems(Db(), c); }
    void ExpectDeviceHoldsTheProject(const CController& c, lonsim::Device& device)
    {
        commissioningtest::ExpectDeviceHoldsTheProject(Db(), c, device);
    }
    // Every downloadable file variable of the controller at its place in its file or memory file.
    void ExpectFilesHoldTheProject(const CController& c, lonsim::Device& device)
    {
        SCOPED_TRACE(c.GetName().toStdString());
        // The two lists run in parallel: images[i] is the project's hex text for names[i].
        QStringList names, images;
        Db().GetConfigFVs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), names, images);
        // An empty list would let the loop pass without having compared anything.
        EXPECT_FALSE(names.isEmpty());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QString name = names[i];
            int file = 0, offset = 0, length = 0, downloadable = 0;
            unsigned char fvClass = 0;
            auto type = std::uint8_t(c.GetControllerType());
            // This form of the lookup tells only whether the variable is downloaded. The longer
            // one below gives its place, which depends on the controller's version as well.
            ASSERT_EQ(m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, downloadable), 1);
            if (!downloadable)
                continue;
            ASSERT_EQ(m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, file, offset,
                                                           length, fvClass, c.m_strVersion),
                      1);
            // Class 2 lives in a memory file of the device and every other class in a LON file,
            // both under the same kind of index.
            const lonproto::Bytes held = fvClass == 2 ? device.memoryFile(std::uint16_t(file))
                                                      : device.files[std::uint16_t(file)];
            // Fatal, because the comparison below reads through a raw pointer and a file that is
            // too short would be read past its end.
            ASSERT_GE(held.size(), std::size_t(offset + length)) << name.toStdString();
            // Two hex digits make one byte, so a variable of 4 bytes is compared over the first 8
            // digits of its image. The image is put in upper case, as the hex text of the device's
            // bytes is.
            EXPECT_EQ(lonproto::hex(held.data() + offset, std::size_t(length)),
                      images[i].left(2 * length).toUpper().toStdString())
                << name.toStdString();
        }
    }
    // A device whose lock was left held by a run that failed lets it go, as its lock time does.
    static void LockTimesOut(lonsim::Device& device) { device.nvByName("nviInUse")->value = {0, 0}; }

    // Held by pointer, so that SetUp can create it after the base fixture and TearDown can drop it
    // before.
    std::unique_ptr<TestPlugins> m_plugins;
    ScriptedPrompts m_prompts;
    StepTrigger m_steps;
    CController* m_fcu = nullptr;
    CController* m_hmr = nullptr;
};

} // namespace

// Both ends of the binding are commissioned, then compared with the project table by table and
// file by file. At the end a value is sent from one device to the other.
TEST_F(CommissionEngineTest, AFullCommissionLeavesEachDeviceHoldingWhatTheProjectHolds)
{
    // The FCU's lock answers at a selector of its own until the selector table gives it the default
    // one: the release must follow it there.
    lonproto::NvEntry* inUse = Device("FCU").nvByName("nviInUse");
    ASSERT_NE(inUse, nullptr);
    // The upper two bits are kept and the selector's lower 14 bits become 0x0123. A first byte of
    // 0xFF, for example, turns into 0xC1.
    inUse->config[0] = std::uint8_t((inUse->config[0] & 0xC0) | 0x01);
    inUse->config[1] = 0x23;
    ASSERT_EQ(m_fcu->Commission(1, 0), 1) << Messages().toStdString();
    // The VN36A's check is its shipped plug-in's: a new controller names no dial-out receptor.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    ASSERT_EQ(m_hmr->Commission(1, 0), 1) << Messages().toStdString();
    EXPECT_EQ(Messages(), QString());

    ExpectDeviceHoldsTheProject(*m_fcu, Device("FCU"));
    ExpectDeviceHoldsTheProject(*m_hmr, Device("HMR"));
    ExpectFilesHoldTheProject(*m_fcu, Device("FCU"));
    ExpectFilesHoldTheProject(*m_hmr, Device("HMR"));
    // 0x0BB8 is 3000 tenths of a second, which is 300 s.
    EXPECT_EQ(lonproto::hex(Device("FCU").nvByIndex(21)->value), "0BB8") << "the project's failure-detect time";

    // The FCU's plug-in saw the record and the project's settings in their order.
    QList<QJsonObject> preCommissions;
    for (const QJsonObject& call : m_plugins->Calls())
        if (call["export"] == "PreCommission")
            preCommissions << call;
    // Fatal, since the checks that follow index the first entry. It also proves that one run asks
    // the plug-in once.
    ASSERT_EQ(preCommissions.size(), 1);
    EXPECT_EQ(preCommissions[0]["module"], TestPlugins::StandInFor(ctype::FCU));
    const QJsonObject record = preCommissions[0]["record"].toObject();
    EXPECT_EQ(record["Controller_Name"], "FCU_1");
    EXPECT_EQ(record["Neuron_ID"], "04A5C1000701");
    EXPECT_EQ(record["TimeBase"], 0);
    const CProject& project = *Current();
    // The order in the array is part of the check: units, refresh time, failure-detect time, line
    // frequency.
    EXPECT_EQ(preCommissions[0]["settings"].toArray(),
              (QJsonArray{project.GetEngineeringUnits(), project.GetRefreshTime(), project.GetFailureDetectTime(),
                          project.GetLineFrequency()}));

    // The binding works on the wire: the VN36A's output reaches the FCU's input.
    ASSERT_TRUE(Device("HMR").setOutput("nvoOutsideTemp", {0x07, 0xD0}));
    EXPECT_EQ(lonproto::hex(Device("FCU").nvByName("nviSpaceTemp")->value), "07D0");
}

TEST_F(CommissionEngineTest, TheDomainsAuthenticationKeyReachesTheNodeButNoTraceStepOrMessage)
{
    // Six different bytes, so each run of three is a pattern of its own to search for.
    const std::array<std::uint8_t, 6> key{0x5E, 0xC2, 0xE7, 0xA1, 0xB0, 0xC9};
    DomainTableRecord record;
    record.Network_ID = m_fcu->GetNetworkID();
    record.Subnet_ID = m_fcu->GetSubnetID();
    record.Controller_ID = m_fcu->GetNodeID();
    CDomainTableEntry domain(record.Network_ID, record.Subnet_ID, record.Controller_ID);
    // The entry is read first and only its last six bytes, 9 to 14, are replaced. The rest of the
    // stored entry stays as the project made it.
    domain.Read(record.Domain_Bytes);
    std::copy(key.begin(), key.end(), record.Domain_Bytes + 9);
    ASSERT_EQ(domain.Store(record), 1);

    testsupport::TempDir logs;
    auto trace = std::make_unique<CLogFile>(logs.file("Corvex.log"), QIODevice::WriteOnly);
    SetTraceLog(trace.get());
    const int result = m_fcu->Commission(1, 0);
    // The log is detached before it is destroyed, and destroyed before the file is read, so that
    // everything written is on disk. The result is checked only afterwards, so a failed run cannot
    // leave the trace pointing at a dead object.
    SetTraceLog(nullptr);
    trace.reset();
    ASSERT_EQ(result, 1) << Messages().toStdString();
    EXPECT_EQ(Device("FCU").domains[0].key, key);

    QFile file(logs.file("Corvex.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString traced = QString::fromLatin1(file.readAll());
    // An empty trace would pass the search below without proving anything.
    EXPECT_FALSE(traced.isEmpty());
    // Any three bytes of the key, in either case, with or without blanks between them.
    QString shown = traced + m_steps.steps.join('\n') + Messages();
    // With blanks removed and letters in upper case, one search covers every spelling: "5e c2 e7"
    // and "5EC2E7" become the same text.
    shown = shown.remove(QLatin1Char(' ')).toUpper();
    // Four windows of three bytes, starting at 0 to 3, so a trace that shows only half of the key
    // is caught too.
    for (std::size_t at = 0; at + 3 <= key.size(); ++at) {
        const QString part = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(key.data() + at), 3).toHex()).toUpper();
        EXPECT_FALSE(shown.contains(part)) << part.toStdString();
    }
}

// One row for each model. A model either receives the times in NVs at fixed indexes or keeps them
// in file variables; rows with empty lists are checked for state, marks and files only.
TEST_F(CommissionEngineTest, EachModelGetsItsTimesHeartbeatsAndFilesAtTheIndexesOfItsCatalogue)
{
    // Times other than the catalogues' defaults: 60 s is 600 (02 58), 120 s is 1200 (04 B0).
    const int refresh = 60, failure = 120;
    // Set before any controller is added or commissioned, so that both the project's images and
    // the values sent can follow them.
    Current()->SetRefreshTime(&refresh);
    Current()->SetFailureDetectTime(&failure);
    const struct Case {
        const char* name;
        int type;
        const char* device;
        const char* neuron;
        // The model type handed to AddController; only the VAV needs one other than 0 here.
        std::uint8_t model;
        std::vector<int> refreshNVs, failureNVs; // written by index
        std::vector<std::pair<const char*, const char*>> heartbeats; // file variable and its image
    } cases[] = {
        {"DEZAD_1", ctype::DEZAD, "DEZAD", "04A5C1000710", 0, {2, 17}, {16}, {}},
        {"VAV_1", ctype::VAVII, "VAV", "04A5C1000711", 3, {}, {}, {}},
        {"RIO_1", ctype::RIO, "RIO", "04A5C1000712", 0, {2, 28}, {27}, {}},
        {"UV_1", ctype::UnitVent, "UV", "04A5C1000713", 0, {}, {},
         {{"nciRcvHrtBt", "04b0"}, {"nciSndHrtBt", "0258"}, {"nciNodeSendT", "0258"}}},
        {"M5100_1", ctype::M5100, "M5100", "04A5C1000714", 0, {}, {},
         {{"nciRcvHrtBt", "04b0"}, {"nciSndHrtBt", "0258"}, {"nciNodeSendT", "0258"}}},
        {"TDX_1", ctype::VN36C, "TDX", "04A5C1000715", 0, {2, 4}, {3}, {}},
        {"RX_1", ctype::M5170, "RX", "04A5C1000716", 0, {}, {}, {{"NciRFNodeTimeout", "04b0"}, {"NciSendHrtBt", "0258"}}},
        {"THERMO_1", ctype::K2410, "THERMO", "04A5C1000717", 0, {18}, {21}, {}},
        {"TKVFD_1", ctype::TKVFD, "TKVFD", "04A5C1000719", 0, {}, {}, {}},
        {"KP1_1", ctype::Keypane, "KP1", "04A5C100071A", 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        CController* controller = AddController(c.name, c.type, c.neuron, c.model);
        ASSERT_NE(controller, nullptr) << Messages().toStdString();
        // Files of models with file variables go one by one.
        ASSERT_EQ(controller->Commission(1, 0), 1) << Messages().toStdString();
        lonsim::Device& device = Device(c.device);
        EXPECT_EQ(device.state, 4);
        EXPECT_EQ(StoredState(*controller), 2);
        EXPECT_EQ(ChangedItems(*controller), 0);
        // Asked first, because the file check fails on a controller that has no file variables at
        // all.
        if (m_pDLLGenDbsPtr->HasDownLoadableFileVars(c.type))
            ExpectFilesHoldTheProject(*controller, device);
        // The times by index whatever the project's images of those NVs hold.
        for (int index : c.refreshNVs)
            EXPECT_EQ(lonproto::hex(device.nvByIndex(std::uint16_t(index))->value), "0258") << "NV " << index;
        // Read by index, since the index is what the run writes to: 120 s must arrive as 04B0.
        for (int index : c.failureNVs)
            EXPECT_EQ(lonproto::hex(device.nvByIndex(std::uint16_t(index))->value), "04B0") << "NV " << index;
        if (c.type == ctype::M5100) {
            EXPECT_EQ(lonproto::hex(device.nvByIndex(20)->value), "FFFF0000") << "the override cleared on line";
        }
        // These images are read from the project, not from the device. Together with the file
        // check above, which compares the device with those images, they show that the time
        // reached the node.
        for (const auto& [fv, image] : c.heartbeats) {
            QString name = fv, value;
            Db().GetFVDataFromProjDbs(controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID(),
                                      name, value);
            EXPECT_EQ(value, image) << fv;
        }
    }
}

// The FCU and the CHC run their shipped modules: the pre-commission check reads the model from the
// device's nvoSensor, so a device of another model ends the run before anything is downloaded.
TEST_F(CommissionEngineTest, TheFcuAndTheChcRunTheirShippedModulesAgainstTheirDevices)
{
    TestPlugins::UseInstallation(testsupport::binDirectory());
    const int refresh = 60, failure = 120;
    Current()->SetRefreshTime(&refresh);
    Current()->SetFailureDetectTime(&failure);
    // The model types set here, 4 for the FCU and 3 for the CHC, have to agree with what the
    // devices report, or the shipped check ends the run.
    m_fcu->SetModelType(4);
    CController* chc = AddController("CHC_1", ctype::CHC, "04A5C1000718", 3);
    ASSERT_NE(chc, nullptr);
    const struct Case {
        CController* controller;
        const char* device;
        std::vector<int> refreshNVs, failureNVs;
    } cases[] = {
        {m_fcu, "FCU", {2, 20}, {21}},
        {chc, "CHC", {2, 20}, {21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        testsupport::messages().clear();
        // A run that returns 1 has passed the module's own check, so the times are looked at only
        // after that.
        ASSERT_EQ(c.controller->Commission(1, 0), 1) << Messages().toStdString();
        lonsim::Device& device = Device(c.device);
        EXPECT_EQ(device.state, 4);
        EXPECT_EQ(StoredState(*c.controller), 2);
        EXPECT_EQ(ChangedItems(*c.controller), 0);
        for (int index : c.refreshNVs)
            EXPECT_EQ(lonproto::hex(device.nvByIndex(std::uint16_t(index))->value), "0258") << "NV " << index;
        for (int index : c.failureNVs)
            EXPECT_EQ(lonproto::hex(device.nvByIndex(std::uint16_t(index))->value), "04B0") << "NV " << index;
    }
    // The CHC's device says model 4 where the project holds 3.
    lonsim::Device& device = Device("CHC");
    // Byte 1 of nvoSensor carries the model. Changing it after a good run leaves the mismatch as
    // the one difference from the run before.
    device.nvByName("nvoSensor")->value[1] = 4;
    device.log.clear();
    testsupport::messages().clear();
    EXPECT_NE(chc->Commission(1, 0), 1);
    EXPECT_TRUE(testsupport::messages().contains(QStringLiteral("Mismatch in Model Type of CHC_1"))) << Messages().toStdString();
}

// Each round breaks a run at one point, checks what it left behind, then clears the fault and runs
// again. The repeat must bring the device back to what the project holds, which also gives the
// next round its starting point.
TEST_F(CommissionEngineTest, ARunThatStopsHalfWayIsNeverCommissionedAndTheNextOneCompletesIt)
{
    // The first round expects state 2 to survive, so a complete commissioning has to come before
    // it.
    ASSERT_EQ(m_fcu->Commission(1, 0), 1) << Messages().toStdString();
    lonsim::Device& device = Device("FCU");
    // The limit is taken from the log when the fault strikes, not when the table is built. With 40
    // requests logged the device answers none from the 41st on.
    const auto silent = [&] { device.faults.silentFrom = int(device.log.size()) + 1; };
    const auto pull = [] { lonkit::pullNetworkInterface(true); };
    const struct Case {
        const char* what;
        const char* step; // the fault strikes when this step text shows; null: before the run
        std::function<void()> fault;
        // -2 means the node did not answer at the start, before the run changed anything. 0 means
        // the run had begun and failed on the way.
        int result;
        QString message;
        // These follow from the order of the run: address table first, selector table second. A
        // fault at the selector table therefore leaves the address record alone.
        bool addressRecord, selectorRecord; // written by the run that failed
    } cases[] = {
        {"silent before the run", nullptr, silent, -2, text(commstr::NODE_NOT_RESPONDING), false, false},
        // The tables that follow go through, yet the run stays a failure.
        {"domain entry refused", "Updating Domain Table",
         [&] { device.faults.refusals = {{lonproto::code::kUpdateDomain, 1, std::uint16_t(1)}}; }, 0, QString(), true,
         true},
        {"silent in the NV pass", "Sending NV nciSetpoints", silent, 0,
         text(commstr::FETCH_SELECTOR_FAILED) + text(commstr::NOT_ANSWERING).arg("FCU_1"), false, false},
        {"file write refused", "Sending FV FCU_Parameters",
         [&] { device.faults.refusals = {{lonsim::kNvUpdateCode, 1, std::uint16_t(17)}}; }, 0,
         text(commstr::UNABLE_TO_WRITE) + "FCU_Parameters", false, false},
        {"interface pulled at the address table", "Updating Address Table", pull, 0,
         text(commstr::ADDRESS_TABLE_FAILED), false, false},
        {"bound selector refused", "Updating Selector Table",
         [&] { device.faults.refusals = {{lonproto::code::kUpdateNvConfig, 2, std::uint16_t(7)}}; }, 0,
         text(commstr::BIND_SELECTORS_FAILED), true, false},
        {"silent at the online step", "Set State config online", silent, 0,
         text(commstr::ONLINE_MODE_FAILED) + text(commstr::NOT_ANSWERING).arg("FCU_1"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        // With both records gone the tables count as changed and are sent again, and a record
        // found afterwards was written by this very run.
        for (short kind : {1, 2})
            Db().DeleteExtensionRecord(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID(), kind);
        m_steps.trigger = c.step ? text(c.step) : QString();
        // Armed just before the run; a fault without a step strikes directly instead.
        m_steps.action = c.step ? c.fault : nullptr;
        if (!c.step)
            c.fault();

        EXPECT_EQ(m_fcu->Commission(1, 0), c.result);
        // The refused domain entry is the silent case: the run returns 0 but shows no message at
        // all.
        if (c.message.isEmpty())
            EXPECT_EQ(testsupport::messages().count(), 0) << Messages().toStdString();
        else
            EXPECT_TRUE(testsupport::messages().texts().contains(c.message)) << Messages().toStdString();
        // A run that never got started leaves the controller commissioned, state 2. One that
        // failed on the way takes it down to 1, in memory and in the database alike.
        EXPECT_EQ(m_fcu->GetConfigState(), c.result == -2 ? 2 : 1);
        EXPECT_EQ(StoredState(*m_fcu), c.result == -2 ? 2 : 1);
        if (c.result == 0) {
            EXPECT_GT(ChangedItems(*m_fcu), 0) << "the changed marks stay";
        }
        EXPECT_EQ(HasExtensionRecord(*m_fcu, 1), c.addressRecord);
        EXPECT_EQ(HasExtensionRecord(*m_fcu, 2), c.selectorRecord);

        // The fault cleared, the next run completes what the failed one left.
        m_steps.action = nullptr;
        device.faults = lonsim::Faults{};
        lonkit::pullNetworkInterface(false);
        LockTimesOut(device);
        testsupport::messages().clear();
        ASSERT_EQ(m_fcu->Commission(1, 0), 1) << Messages().toStdString();
        // Comparing all of it proves that the repeat did not skip what the failed run had already
        // counted as done.
        ExpectDeviceHoldsTheProject(*m_fcu, device);
    }
}

// Two early ends with results of their own: -3 without an interface and -1 when another tool holds
// the node. Each shows exactly one message and leaves the stored state alone.
TEST_F(CommissionEngineTest, NoInterfaceAndAHeldNodeEndTheRunBeforeAnythingIsWritten)
{
    lonsim::Device& device = Device("FCU");
    const int stateBefore = StoredState(*m_fcu);
    lonkit::pullNetworkInterface(true);
    device.log.clear();
    EXPECT_EQ(m_fcu->Commission(1, 0), -3);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{text(commstr::INTERFACE_NOT_AVAILABLE)});
    EXPECT_TRUE(device.log.empty());
    lonkit::pullNetworkInterface(false);

    // Another tool's token stays: the lock is not released afterwards.
    testsupport::messages().clear();
    // Any token other than zero means the node is held. It must still read 0x1234 afterwards,
    // because a run may release only a lock it took itself.
    device.nvByName("nviInUse")->value = {0x12, 0x34};
    EXPECT_EQ(m_fcu->Commission(1, 0), -1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{text(commstr::NODE_IN_USE)});
    EXPECT_EQ(Value16(device, "nviInUse"), 0x1234);
    EXPECT_EQ(StoredState(*m_fcu), stateBefore);
}

// Un-assigning walks the node through its modes without writing a table, and then resets the
// project's side: no Neuron ID, state 0 and every configuration NV marked as changed.
TEST_F(CommissionEngineTest, UnAssignCyclesTheNodeWithoutTablesAndForgetsItsNeuronId)
{
    ASSERT_EQ(m_fcu->Commission(1, 0), 1) << Messages().toStdString();
    // Without the image of the last commissioning the selector image counts as changed.
    CController* fcu = m_fcu;
    // Done on purpose, so that the selector table is due for sending. Only then does its absence
    // from the log show that un-assigning leaves tables out.
    Db().DeleteExtensionRecord(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), 2);
    QString image;
    ASSERT_EQ(Db().CheckIfNVSelDataHasChangedAfterCommissioning(fcu->GetNetworkID(), fcu->GetSubnetID(),
                                                                fcu->GetNodeID(), image),
              1);
    lonsim::Device& device = Device("FCU");
    device.log.clear();
    testsupport::messages().clear();

    ASSERT_EQ(fcu->UnAssign(), 1) << Messages().toStdString();
    // Pairs of mode and state. A request without a state byte gets -1, which keeps it apart from a
    // real state.
    std::vector<std::pair<int, int>> modes;
    for (const auto& entry : device.log) {
        const int code = entry.apdu[0];
        EXPECT_NE(code, lonproto::code::kUpdateAddress);
        EXPECT_NE(code, lonproto::code::kUpdateNvConfig);
        EXPECT_NE(code, lonproto::code::kUpdateDomain);
        if (code == lonproto::code::kSetNodeMode && entry.apdu.size() >= 2)
            modes.emplace_back(entry.apdu[1], entry.apdu.size() >= 3 ? entry.apdu[2] : -1);
    }
    // Modes 0 and 1 carry no state, while mode 3 carries the new one: first 2, then 4.
    const std::vector<std::pair<int, int>> expected = {{0, -1}, {3, 2}, {3, 4}, {1, -1}};
    EXPECT_EQ(modes, expected) << "off line, unconfigured, configured, on line";
    // The node itself stays configured and on line; only the project has forgotten it.
    EXPECT_EQ(device.state, 4);

    EXPECT_EQ(fcu->GetNeuronID(), "000000000000");
    EXPECT_EQ(fcu->GetConfigState(), 0);
    EXPECT_EQ(StoredState(*fcu), 0);
    QStringList all, images, changed;
    Db().GetConfigNVs(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), all, images);
    Db().GetChangedConfigNVs(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), changed, images);
    // Both calls fill the same image list, so only the two lists of names are compared, by their
    // length.
    EXPECT_EQ(changed.size(), all.size());
}

// The records go into nine memory files, and the check finds each one at the place the catalogue
// gives it.
TEST_F(CommissionEngineTest, AKeypane2sConfigurationGoesIntoItsMemoryFiles)
{
    CController* keypane = AddController("KP_1", ctype::Keypane2, "04A5C1000703");
    ASSERT_NE(keypane, nullptr) << Messages().toStdString();
    // Each record of its own bytes, so that one written to another's place shows.
    QStringList names, images;
    Db().GetConfigFVs(keypane->GetNetworkID(), keypane->GetSubnetID(), keypane->GetNodeID(), names, images);
    ASSERT_EQ(names.size(), 31) << "counts and pass codes, 3 device and 3 object records, points, splash rows, "
                                   "groups, 4 point-alarm and 14 local-input records";
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Record 1 is filled with 01 and record 31 with 1f. An image of 8 digits becomes 1f1f1f1f
        // for the last one, so its length stays as it was.
        const QString fill = QStringLiteral("%1").arg(int(i + 1), 2, 16, QLatin1Char('0'));
        ASSERT_EQ(Db().SetFVDataInProjDbs(keypane->GetNetworkID(), keypane->GetSubnetID(), keypane->GetNodeID(),
                                          names[i], fill.repeated(images[i].size() / 2)),
                  1);
    }
    ASSERT_EQ(keypane->Commission(1, 0), 1) << Messages().toStdString();
    lonsim::Device& device = Device("KP");
    EXPECT_EQ(device.state, 4);
    EXPECT_EQ(StoredState(*keypane), 2);
    ExpectFilesHoldTheProject(*keypane, device);
}

// How far a missing export or a refusal carries depends on the model, so each row says what is
// returned, what is shown and whether the node was asked anything at all.
TEST_F(CommissionEngineTest, PlugInsVetoOrArePassedOverAsTheirModelSays)
{
    CController* keypane = AddController("KP_1", ctype::Keypane2, "04A5C1000703");
    CController* vfd = AddController("VFD_1", ctype::VFD, "04A5C1000704");
    CController* hyd = AddController("HYD_1", ctype::HYD, "04A5C1000705");
    ASSERT_TRUE(keypane && vfd && hyd) << Messages().toStdString();
    // A drive's module without any export in place of the drive's own.
    TestPlugins::Answer(ctype::VFD, "standin_no_exports");
    const QString exportMissing = QStringLiteral("Requested service is not supported from the controller DLL.");
    const struct Case {
        const char* what;
        CController* controller;
        const char* device;
        QJsonObject answers;
        int result;
        QStringList messages;
        // False only for the refusal that comes before the first request to the node.
        bool anyRequest;
    } cases[] = {
        // The display's plug-in refuses before the node is asked anything.
        {"Keypane refused", keypane, "KP", {{"CheckForCompatibleDeviceTypes", 0}}, 0, {}, false},
        {"Keypane accepted", keypane, "KP", {}, 1, {}, true},
        // The FCU's plug-in refuses with its own message: the engine adds none.
        {"FCU refused", m_fcu, "FCU", {{"PreCommission", 0}}, 0, {}, true},
        // A drive plug-in without the export ends the run; a HYD plug-in without it does not.
        {"VFD without the export", vfd, "VFD", {}, 0, {exportMissing}, true},
        {"HYD without the export", hyd, "HYD", {}, 1, {exportMissing}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        // Scripted anew in each round, so the refusal of one row does not reach the next. An empty
        // set of answers lets the run go ahead.
        m_plugins->Script({{"answers", c.answers}});
        lonsim::Device& device = Device(c.device);
        device.log.clear();
        EXPECT_EQ(c.controller->Commission(0, 0), c.result);
        EXPECT_EQ(testsupport::messages().texts(), c.messages);
        EXPECT_EQ(!device.log.empty(), c.anyRequest);
        bool domainWritten = false;
        for (const auto& entry : device.log)
            domainWritten |= entry.apdu[0] == lonproto::code::kUpdateDomain;
        // The domain table stands for the download here: it is written exactly in the rounds that
        // return 1. A run that ends at the plug-in check may have talked to the node but must not
        // have written it.
        EXPECT_EQ(domainWritten, c.result == 1) << "nothing downloaded after a veto";
    }
}

TEST_F(CommissionEngineTest, AKeypane2WhosePlugInIsMissingIsToldAndLeftAsItWas)
{
    CController* keypane = AddController("KP_1", ctype::Keypane2, "04A5C1000703");
    ASSERT_NE(keypane, nullptr) << Messages().toStdString();
    const auto state = keypane->GetConfigState();
    testsupport::TempDir empty;
    // An empty directory has no modules to load, and its path shows up in the expected message.
    platform::setInstallDirectory(empty.path());
    testsupport::messages().clear();
    lonsim::Device& device = Device("KP");
    device.log.clear();
    EXPECT_EQ(keypane->Commission(0, 0), 0);
    // Restored before the results are checked, so that later plug-in calls find their modules
    // again whatever those checks say.
    platform::setInstallDirectory(testsupport::testPluginBase());
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"Unable to load the specified controller's DLL. Please check that the DLL is in the correct "
                          "path (" + empty.path() + "/CONTROLLERDLLS)"});
    EXPECT_TRUE(device.log.empty()) << "nothing asked of the node";
    EXPECT_EQ(keypane->GetConfigState(), state);
    EXPECT_EQ(StoredState(*keypane), int(state));
}

// The first run passes 1 and only prepares the device. The two that follow pass 0 and must each
// ask once which kind of commissioning is wanted.
TEST_F(CommissionEngineTest, AVN36AWithoutFullyCommissionAsksQuickOrFullOnceAndQuickWritesOnlyBoundSelectors)
{
    ASSERT_EQ(m_hmr->Commission(1, 0), 1) << Messages().toStdString();
    lonsim::Device& device = Device("HMR");
    const struct {
        int option;
        // Option 0 is the quick run and writes the entry of the one bound NV. Option 1 is the full
        // run and writes the table as a whole.
        int selectorWrites; // 0: every NV's entry
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Without the image of the last commissioning the tables count as changed.
        Db().DeleteExtensionRecord(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), 2);
        m_prompts.optionsAsked.clear();
        m_prompts.option = c.option;
        device.log.clear();
        ASSERT_EQ(m_hmr->Commission(0, 0), 1) << Messages().toStdString();
        // Comparing the entire list proves two things at once: one question, and for this model.
        EXPECT_EQ(m_prompts.optionsAsked, QList<int>{ctype::VN36A});
        int writes = 0;
        for (const auto& entry : device.log)
            writes += entry.apdu[0] == lonproto::code::kUpdateNvConfig;
        QList<unsigned short> indexes;
        ASSERT_EQ(m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(ctype::VN36A, indexes), 1);
        // For the full run the number is taken from the catalogue, one more than the NV indexes it
        // lists, so the test follows when the catalogue grows.
        EXPECT_EQ(writes, c.selectorWrites ? c.selectorWrites : int(indexes.size()) + 1);
        // Also after the quick run, which must leave the entries it did not write as the first run
        // made them.
        ExpectDeviceHoldsTheProject(*m_hmr, device);
    }
}

// The catalogue places the building manager's file variables for 2.3 and 2.10 as for 2.4 (a version
// it has no layout of is refused).
class VersionedLayoutsTest : public CommissionEngineTest {
protected:
    // Pairs of a controller type and the SQL that changes its catalogue. The fixture's other
    // content comes from the base class unchanged.
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        // The cross join copies every row of version 2.4 twice, once as 2.3 and once as 2.10, with
        // the same file, offset and length.
        return {{ctype::VN36A,
                 "INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", \"Class\", "
                 "\"No_Of_Elements\", \"FileVarOffset\", \"FileVarLen\", \"Downloadable\", \"CopyOrNotCopy\", "
                 "\"Version\") SELECT \"Type_ID\", \"Name\", \"FileIndex\", \"Class\", \"No_Of_Elements\", "
                 "\"FileVarOffset\", \"FileVarLen\", 0, \"CopyOrNotCopy\", v.copy FROM "
                 "\"Controller_File_Variable_Info\" AS f, (SELECT '2.3' AS copy UNION ALL SELECT '2.10') AS v WHERE "
                 "f.\"Version\" = '2.4'"}};
    }
};

// The same sequential commission against three program versions. Up from 2.4 the files go as a
// whole; below it the variables go one at a time. Compared as text, 2.10 would come before 2.4 and
// take the wrong way.
TEST_F(VersionedLayoutsTest, AVN36AOfVersionTwoPointTenOrLaterGetsItsFilesWholeWhenSequential)
{
    // Versions compare as numbers: 2.10 is above 2.4, 2.3 below it.
    for (const auto& [version, whole] : {std::pair{"00000000020300", false}, std::pair{"00000000020A00", true},
                                         std::pair{"00000000020400", true}}) {
        SCOPED_TRACE(version);
        lonsim::Device& device = Device("HMR");
        lonproto::NvEntry* programVersion = device.nvByIndex(5);
        ASSERT_NE(programVersion, nullptr);
        // The device reports the version in the last three bytes: 02 0A 00 is 2.10, as 0A is ten.
        programVersion->value = *lonproto::parseHex(version);
        m_steps.steps.clear();
        // Both files are filled with 0xEE before each round. A byte the run does not write keeps
        // that value, and nothing left by the round before can pass for new data.
        device.files[8] = lonproto::Bytes(3303, 0xEE);
        device.files[1] = lonproto::Bytes(221 + 7714, 0xEE);
        EXPECT_EQ(m_hmr->Commission(1, 1), 1) << Messages().toStdString();
        // The device's lock is set free by hand between rounds, so the next version's run does not
        // find the node in use.
        LockTimesOut(device);
        EXPECT_EQ(m_steps.steps.contains(text(commstr::STEP_WRITE_FILE_INDEX_1)), whole);
        // The step texts tell the two ways apart: a whole file announces the file, the other way
        // announces each variable by name.
        EXPECT_EQ(m_steps.steps.contains(text(commstr::STEP_SENDING_FV) + "Object_Name_Table"), !whole);
        // File 8 as the project holds it, written whole or file variable by file variable; whole,
        // after file 1 from byte 221 on.
        std::vector<unsigned char> file8(3303, 0);
        // The project builds the image of file 8 at its full 3303 bytes, which is the size the
        // site gives the device.
        ASSERT_EQ(Db().GetDataFromProjDBSForFileIndexX(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(),
                                                       ctype::VN36A, 8, 3303, file8.data()),
                  1);
        EXPECT_TRUE(device.files[8] == lonproto::Bytes(file8.begin(), file8.end()));
        std::vector<unsigned char> file1(7714, 0);
        ASSERT_EQ(Db().GetDataFromProjDBSForFileIndexX(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(),
                                                       ctype::VN36A, 1, 7714, file1.data()),
                  1);
        const lonproto::Bytes& held = device.files[1];
        // 221 + 7714 is 7935, the size declared in the site. Fatal, because the ranges below would
        // run past the end of a shorter file.
        ASSERT_EQ(held.size(), std::size_t(221 + 7714));
        // The project's part of file 1 starts at byte 221. If the offset were lost, the first 221
        // bytes would no longer all be 0xEE.
        EXPECT_EQ(lonproto::Bytes(held.begin(), held.begin() + 221), lonproto::Bytes(221, 0xEE))
            << "the head of file 1 is the device's own";
        if (whole) {
            // Compared only when the file went as a whole. One variable at a time, bytes that
            // belong to no variable keep their 0xEE.
            EXPECT_EQ(lonproto::Bytes(held.begin() + 221, held.end()), lonproto::Bytes(file1.begin(), file1.end()));
        }
        EXPECT_TRUE(m_steps.steps.contains(text(commstr::STEP_WRITE_FILE_INDEX_8)) == whole);
    }
}


// The same commission over the kit's UDP link against the lonsim program: the device's state, as
// lonsim dumps it, is what the project holds.
TEST_F(ModelTest, ACommissionOverUdpLeavesTheLonsimDeviceHoldingTheProject)
{
    // The lonsim program knows the shipped catalogue: the generic points the project's catalogue adds
    // are the site's.
    ASSERT_TRUE(StartLonsimPlant("device FCU type=10 neuron=04A5C1000801\n"
                                 "  nv 6 nvoSpaceTemp 2 0bb8\n  nv 7 nviSpaceTemp 2 7fff\n"
                                 "  nv 8 nciSetpoints 12 0960096008fc07d007d00708\n"
                                 "  nv 9 nvoUnitStatus 10 00000000000000000000\n  nv 10 nciFanConfig 1 10\n"
                                 "  file 0 8\n"));
    // The network and subnet that belong to the lonsim program, so the controller added here is
    // reached over UDP and not through the in-process channel.
    CNetwork* network = m_lonsimNetwork;
    CSubnet* subnet = m_lonsimSubnet;
    auto* fcu = new CController;
    fcu->SetName("FCU_1");
    fcu->SetControllerType(ctype::FCU);
    fcu->SetNeuronID("04A5C1000801");
    ASSERT_EQ(subnet->AddController(fcu, 1, 0), 1);
    // The connection must stand before the run, and a failure here ends the test with the messages
    // shown.
    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    {
        TestPlugins plugins(m_dir);
        EXPECT_EQ(fcu->Commission(1, 0), 1) << testsupport::messages().texts().join('\n').toStdString();
    }

    // The device lives in another process and cannot be looked at directly. Its dump is read back
    // into a device object, which then goes through the same comparison as the in-process ones.
    const auto device = plugintest::DeviceFromDump(LonsimDump().toStdString(), "FCU");
    commissioningtest::ExpectDeviceHoldsTheProject(*Current()->ProjectDatabase(), *fcu, *device);

    // Last, since the dump can be taken only while the program is still running.
    StopLonsimPlant();
}
