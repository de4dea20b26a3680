// The upload end to end: simulated devices' configuration into the project, the hardware models,
// the VN36A's loops and name records, the K2410's plug-in, and the project left as it was by every
// upload that does not finish.
#include "UploadFixture.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "NetworkManagement.h"
#include "TestPlugins.h"

#include <QJsonArray>
#include <functional>

using commissioningtest::CommissioningTest;
using uploadtest::Hex;

namespace {

QString Text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// Runs an action the first time a step text starting with the trigger is shown, and keeps the steps.
struct UploadSteps : IProgressObserver {
    QString trigger;
    std::function<void()> action;
    std::function<void(const QString&)> onEveryStep;
    QStringList steps;
    void StepText(const QString& step) override
    {
        steps << step;
        if (onEveryStep)
            onEveryStep(step);
        if (!trigger.isEmpty() && step.startsWith(trigger) && action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class UploadEngineTest : public CommissioningTest {
protected:
    const char* Site() const override { return uploadtest::kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        uploadtest::ListVN36ALoopsAndNames();
        m_plugins = std::make_unique<TestPlugins>(m_dir);
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_steps));
        m_fcu = AddController("FCU_1", ctype::FCU, "04A5C1000901", 4);
        m_hmr = AddController("HMR_1", ctype::VN36A, "04A5C1000902");
        m_thermo = AddController("K2410_1", ctype::K2410, "04A5C1000903", 3);
        ASSERT_TRUE(m_fcu && m_hmr && m_thermo);
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        lonkit::pullNetworkInterface(false);
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_steps));
        m_plugins.reset();
        CommissioningTest::TearDown();
    }

    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    QString Messages() const { return testsupport::messages().texts().join('\n'); }
    QString NvImage(const CController& c, const QString& nv)
    {
        QString image;
        Db().GetNVDataFromProjDbs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), nv, image);
        return image;
    }
    QString FvImage(const CController& c, const QString& fv)
    {
        QString image;
        Db().GetFVDataFromProjDbs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), fv, image);
        return image;
    }
    int StoredModel(const CController& c)
    {
        std::uint8_t model = 0;
        Db().ReadControllerModelTypeFromProjDbs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), model);
        return model;
    }
    int StoredState(const CController& c)
    {
        return Db().GetControllerConfigState(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID());
    }
    // Every FV of the controller but the changed ones as its device holds it at the catalogue's place.
    void ExpectFilesInTheProject(const CController& c, lonsim::Device& device, const QStringList& changed = {})
    {
        QStringList names, images;
        Db().GetConfigFVs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), names, images);
        EXPECT_FALSE(names.isEmpty());
        for (qsizetype i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            QString name = names[i];
            if (changed.contains(name))
                continue;
            int file = 0, offset = 0, length = 0;
            unsigned char fvClass = 0;
            auto type = std::uint8_t(c.GetControllerType());
            ASSERT_EQ(m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, file, offset, length, fvClass, c.m_strVersion),
                      1);
            const lonproto::Bytes held =
                fvClass == 2 ? device.memoryFile(std::uint16_t(file)) : device.files[std::uint16_t(file)];
            ASSERT_GE(held.size(), std::size_t(offset + length));
            EXPECT_EQ(images[i], Hex(lonproto::Bytes(held.begin() + offset, held.begin() + offset + length)));
        }
    }
    static lonproto::Bytes Zeros(std::size_t count) { return lonproto::Bytes(count, 0); }
    // Where a building manager's file variable of version 2.4 starts in its file.
    static int Place(const char* fv)
    {
        unsigned char type = 5, fvClass = 0;
        QString name = QLatin1String(fv);
        int file = 0, offset = 0, length = 0;
        m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, file, offset, length, fvClass, QStringLiteral("2.4"));
        return offset;
    }

    std::unique_ptr<TestPlugins> m_plugins;
    UploadSteps m_steps;
    CController* m_fcu = nullptr;
    CController* m_hmr = nullptr;
    CController* m_thermo = nullptr;
};

} // namespace

TEST_F(UploadEngineTest, AnFcuUploadStoresWhatTheDeviceHoldsItsModelAndNotCommissioned)
{
    lonsim::Device& device = Device("FCU");
    const auto mark = [&](const QString& nv) {
        return Db().Scalar("SELECT \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"NVName\" = ?",
                           {m_fcu->GetNodeID(), nv})
            .toInt();
    };
    QStringList names, before;
    Db().GetConfigNVs(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID(), names, before);
    QList<int> marksBefore;
    for (const QString& name : names)
        marksBefore << mark(name);
    ASSERT_EQ(m_fcu->Upload(), 1) << Messages().toStdString();
    EXPECT_EQ(Messages(), QString());

    // Each NV the device gave another value as 64 digits: the device's bytes and zeros up to 32, marked
    // changed. One that holds the project's image stays as stored, its mark as it was.
    QStringList images;
    names.clear();
    Db().GetConfigNVs(m_fcu->GetNetworkID(), m_fcu->GetSubnetID(), m_fcu->GetNodeID(), names, images);
    // Every configuration NV of the FCU's catalogue: the heartbeats, name and version, the pages' seven.
    ASSERT_EQ(names.size(), 13);
    int kept = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const lonproto::NvEntry* nv = device.nvByName(names[i].toStdString());
        ASSERT_NE(nv, nullptr);
        lonproto::Bytes padded = nv->value;
        padded.resize(32, 0);
        const bool same = Hex(padded).startsWith(before[i]) && Hex(padded).mid(before[i].size()).count('0') ==
                                                                      Hex(padded).size() - before[i].size();
        EXPECT_EQ(images[i], same ? before[i] : Hex(padded));
        EXPECT_EQ(mark(names[i]), same ? marksBefore[i] : 1);
        kept += same ? 1 : 0;
    }
    EXPECT_GT(kept, 0) << "the device holds some of the project's images";
    EXPECT_LT(kept, names.size()) << "and others of its own";
    EXPECT_EQ(NvImage(*m_fcu, "nciSetpoints"), "0a0b0c0d0e0f101112131415" + QString(40, '0'));
    EXPECT_EQ(FvImage(*m_fcu, "FCU_Parameters"), "8877665544332211");
    ExpectFilesInTheProject(*m_fcu, device);

    EXPECT_EQ(StoredModel(*m_fcu), 6) << "from ub_hard_config";
    EXPECT_EQ(m_fcu->GetModelType(), 6);
    EXPECT_EQ(m_fcu->GetConfigState(), 1);
    EXPECT_EQ(StoredState(*m_fcu), 1);
    EXPECT_EQ(Value16(device, "nviInUse"), 0) << "the lock is released";
    EXPECT_TRUE(m_steps.steps.contains("Receiving NV nciSetpoints"));
    EXPECT_TRUE(m_steps.steps.contains("Receiving FV FCU_Parameters"));
}

TEST_F(UploadEngineTest, AVN36AReadsEachFileVariableItsOwnWayRenewingTheLockBeforeEach)
{
    lonsim::Device& device = Device("HMR");
    // Loop 1's digital output is point 1 of kind 20, thermostat loop 2's third stage point 3 of kind
    // 21; a point of kind 21 beyond the flags and one of another kind mark nothing.
    // The loops' outputs ("DigitalOutSS" of start/stop loops 1 and 2 at bytes 6-7 of their records,
    // "Stage3" and "AuxControl" of control loop 2 at bytes 19 and 23 of its) where file 1 holds them.
    device.files[1] = Zeros(221 + 7714);
    const int startStop1 = Place("Start_Stop_Config1"), startStop2 = Place("Start_Stop_Config2");
    const int loop2 = Place("Flex_ThermSt_Config2");
    device.files[1][startStop1 + 6] = 0x01, device.files[1][startStop1 + 7] = 20;
    device.files[1][startStop2 + 6] = 0x02, device.files[1][startStop2 + 7] = 7;
    device.files[1][loop2 + 19] = 0x03, device.files[1][loop2 + 20] = 21;
    device.files[1][loop2 + 23] = 0x09, device.files[1][loop2 + 24] = 21;
    // The shipped module reads what the upload brought: a name table (all of file 8) with its header,
    // table type 1 and 100 entries, and no names.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    device.files[8] = Zeros(3303);
    device.files[8][0] = 1, device.files[8][2] = 100;
    // A flag set before stays set.
    unsigned char flags[22] = {};
    flags[0] = 1;
    ASSERT_EQ(Db().WriteLocalInputToDatabase(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), flags), 1);

    // At each file variable's step the device holds this run's token, though it held another's since.
    QStringList renewedBefore;
    m_steps.onEveryStep = [&](const QString& step) {
        if (!step.startsWith(Text(commstr::STEP_RECEIVING_FV)))
            return;
        if (Value16(device, "nviInUse") == m_hmr->m_wInUseToken)
            renewedBefore << step.mid(int(qstrlen(commstr::STEP_RECEIVING_FV)));
        device.nvByName("nviInUse")->value = {0x0A, 0x0B};
    };
    // Domain entry 1 as the project has it: no warning; entry 1 empty: the warning, and the upload goes on.
    for (const bool matching : {true, false}) {
        SCOPED_TRACE(matching);
        testsupport::messages().clear();
        renewedBefore.clear();
        device.domains[1] = lonproto::DomainEntry{};
        if (matching) {
            device.domains[1].subnet = m_hmr->GetSubnetID();
            device.domains[1].nodeByte = m_hmr->GetNodeID();
        }
        ASSERT_EQ(m_hmr->Upload(), 1) << Messages().toStdString();
        EXPECT_EQ(testsupport::messages().texts(),
                  matching ? QStringList{} : QStringList{Text(commstr::UPLOAD_DOMAIN_MISMATCH)});
        QStringList names, images;
        Db().GetConfigFVs(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), names, images);
        EXPECT_EQ(renewedBefore, names);
    }
    EXPECT_EQ(m_hmr->m_strVersion, "2.4");
    ExpectFilesInTheProject(*m_hmr, device);
    EXPECT_EQ(FvImage(*m_hmr, "Start_Stop_Config1"), "0000000000000114") << "from its place in file 1";

    ASSERT_EQ(Db().ReadLocalInputFromDatabase(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), flags), 1);
    std::vector<int> marked;
    for (int i = 0; i < 22; ++i)
        if (flags[i])
            marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int>{0, 9, 17}));

    // The name lists follow the uploaded name table.
    for (short kind : {101, 108, 109, 110}) {
        QString list;
        EXPECT_EQ(Db().GetExtensionRecord(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), kind, list,
                                          0, 0),
                  1)
            << kind;
    }
    EXPECT_EQ(StoredState(*m_hmr), 1);
    EXPECT_EQ(Value16(device, "nviInUse"), 0);
}

TEST_F(UploadEngineTest, AK2410sPlugInCorrectsItsConfigurationAndOnlyTheSystemModeIsKept)
{
    // The shipped module, not a stand-in, takes the uploaded configuration.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    lonsim::Device& device = Device("THERMO");
    ASSERT_EQ(m_thermo->Upload(), 1) << Messages().toStdString();
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"Some invalid configuration has been detected and hence been corrected. You need to "
                          "commission the device for the changes to take effect."});

    QString image;
    EXPECT_EQ(Db().GetNVDataFromProjDbs(m_thermo->GetNetworkID(), m_thermo->GetSubnetID(), m_thermo->GetNodeID(),
                                        "nvoData1", image),
              0)
        << "the project holds no nvoData1 image";
    EXPECT_EQ(NvImage(*m_thermo, "nviApplicMode"), "02") << "the device's system mode";
    EXPECT_EQ(FvImage(*m_thermo, "nciConfig"), "840001000100100200") << "the H1017's two heat stages go";
    EXPECT_EQ(Hex(device.files[2]), "840201000100100200") << "the device keeps its own until commissioned";
    ExpectFilesInTheProject(*m_thermo, device, {"nciConfig"});
    EXPECT_EQ(StoredModel(*m_thermo), 4) << "from subBaseType";
    EXPECT_EQ(Value16(device, "nviInUse"), 0);
}

// Whatever stops an upload, the project holds what it held before, and the state stays.
TEST_F(UploadEngineTest, AnUploadThatDoesNotFinishLeavesTheProjectAsItWas)
{
    lonsim::Device& fcu = Device("FCU");
    lonsim::Device& thermo = Device("THERMO");
    const auto silent = [](lonsim::Device& device) {
        return [&device] { device.faults.silentFrom = int(device.log.size()) + 1; };
    };
    const QString notAnswering = Text(commstr::NOT_ANSWERING).arg("FCU_1");
    const struct Case {
        const char* what;
        CController* controller;
        const char* step; // the fault strikes when this step text shows; null: before the upload
        std::function<void()> fault;
        int result;
        QStringList messages;
    } cases[] = {
        {"no interface", m_fcu, nullptr, [] { lonkit::pullNetworkInterface(true); }, -3,
         {Text(commstr::INTERFACE_NOT_AVAILABLE)}},
        {"silent before", m_fcu, nullptr, silent(fcu), -2, {Text(commstr::NODE_NOT_RESPONDING)}},
        // After its status, program ID and the selector of nviInUse: no other tool is there.
        {"silent at the in-use check", m_fcu, nullptr, [&] { fcu.faults.silentFrom = int(fcu.log.size()) + 4; }, -2,
         {Text(commstr::IN_USE_UNREAD) + notAnswering}},
        {"held by another tool", m_fcu, nullptr, [&] { fcu.nvByName("nviInUse")->value = {0x12, 0x34}; }, -1,
         {Text(commstr::NODE_IN_USE)}},
        // Each failed step says which it was and why.
        {"silent in the NV pass", m_fcu, "Receiving NV nciSetpoints", silent(fcu), 0,
         {Text(commstr::UNABLE_TO_READ_NV) + "nciSetpoints" + notAnswering}},
        {"interface pulled in the NV pass", m_fcu, "Receiving NV nciFanConfig",
         [] { lonkit::pullNetworkInterface(true); }, 0, {Text(commstr::UNABLE_TO_READ_NV) + "nciFanConfig" + notAnswering}},
        {"silent in the FV pass", m_fcu, "Receiving FV FCU_Parameters", silent(fcu), 0,
         {Text(commstr::UNABLE_TO_FETCH_FV) + "FCU_Parameters" + notAnswering}},
        {"unknown hardware model", m_fcu, nullptr, [&] { fcu.nvByName("nvoSensor")->value = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }, 0,
         {Text(commstr::UNRECOGNISED_MODEL).arg("FCU_1")}},
        {"another tool takes the K2410's logon", m_thermo, "Receiving FV nciConfig",
         [&] { thermo.nvByName("nviInUse")->value = {0xFA, 0x81}; }, 0, {Text(commstr::FV_LOST_LOGON)}},
        // The plug-in's own stores go with the rest.
        {"K2410 plug-in refuses", m_thermo, nullptr,
         [&] {
             TestPlugins::Answer(ctype::K2410, "standin_recorder_e");
             m_plugins->Script({{"answers", QJsonObject{{"PostUpload", 0}}},
                                {"sql", QJsonArray{"UPDATE \"Controllers\" SET \"ModelType\" = 4"}}});
         },
         0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lonsim::Device& device = c.controller == m_fcu ? fcu : thermo;
        testsupport::messages().clear();
        const QStringList before = uploadtest::ProjectDump(Db());
        const int stateBefore = c.controller->GetConfigState();
        m_steps.trigger = c.step ? Text(c.step) : QString();
        m_steps.action = c.step ? c.fault : nullptr;
        if (!c.step)
            c.fault();

        EXPECT_EQ(c.controller->Upload(), c.result);
        EXPECT_EQ(testsupport::messages().texts(), c.messages);
        EXPECT_EQ(uploadtest::ProjectDump(Db()), before);
        EXPECT_EQ(c.controller->GetConfigState(), stateBefore);
        if (c.result == -1) {
            EXPECT_EQ(Value16(device, "nviInUse"), 0x1234) << "another tool's token stays";
        }

        // With the fault gone and the device's lock timed out the upload goes through.
        m_steps.action = nullptr;
        device.faults = lonsim::Faults{};
        lonkit::pullNetworkInterface(false);
        fcu.nvByName("nvoSensor")->value = {0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        device.nvByName("nviInUse")->value = {0, 0};
        m_plugins->Script({});
        testsupport::messages().clear();
        ASSERT_EQ(c.controller->Upload(), 1) << Messages().toStdString();
        EXPECT_NE(uploadtest::ProjectDump(Db()), before);
        // The next case starts from a project that differs from the device again.
        ASSERT_EQ(c.controller->SetConfigState(2), 1);
        Db().ExecuteSQL("UPDATE \"Config_NV\" SET \"NVValue\" = '00'");
        Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = substr(?, 1, "
                        "length(\"FileVarData\"))",
                        {QString(64, '0')});
    }
}

TEST_F(UploadEngineTest, EachModelIsReadFromItsOwnField)
{
    CController* dezad = AddController("DEZAD_1", ctype::DEZAD, "04A5C1000904");
    CController* vav = AddController("VAV_1", ctype::VAVII, "04A5C1000905");
    CController* hyd = AddController("HYD_1", ctype::HYD, "04A5C1000906");
    ASSERT_TRUE(dezad && vav && hyd) << Messages().toStdString();
    const auto with = [](std::size_t size, std::initializer_list<std::pair<int, int>> bytes) {
        lonproto::Bytes value(size, 0);
        for (const auto& [at, byte] : bytes)
            value[std::size_t(at)] = std::uint8_t(byte);
        return value;
    };
    const struct Case {
        const char* what;
        CController* controller;
        const char* device;
        const char* nv;
        const char* field;
        lonproto::Bytes value;
        int result;
        int model; // stored; -1 unchanged
    } cases[] = {
        {"DEZAD switch off", dezad, "DEZAD", "nvoIO", "ExtendedModelSw", with(28, {{27, 3}}), 1, 0},
        {"DEZAD code 3", dezad, "DEZAD", "nvoIO", "ExtendedModelSw", with(28, {{0, 1}, {27, 0xF3}}), 1, 3},
        {"DEZAD code 4", dezad, "DEZAD", "nvoIO", "ExtendedModelSw", with(28, {{0, 1}, {27, 4}}), 1, 2},
        {"DEZAD code 0", dezad, "DEZAD", "nvoIO", "ExtendedModelSw", with(28, {{0, 1}, {27, 0}}), 1, 1},
        {"VAV II as reported", vav, "VAV", "nvoIO", "Model", with(31, {{0, 3}}), 1, 3},
        {"FCU 8", m_fcu, "FCU", "nvoSensor", "ub_hard_config", with(12, {{1, 8}}), 1, 8},
        {"FCU 3", m_fcu, "FCU", "nvoSensor", "ub_hard_config", with(12, {{1, 3}}), 0, -1},
        {"HYD 2", hyd, "HYD", "nvoSensor", "ub_hard_config", with(12, {{1, 2}}), 1, 2},
        {"HYD 3", hyd, "HYD", "nvoSensor", "ub_hard_config", with(12, {{1, 3}}), 0, -1},
        {"K2410 3", m_thermo, "THERMO", "nvoData1", "subBaseType", with(6, {{1, 3}}), 1, 3},
        {"K2410 5", m_thermo, "THERMO", "nvoData1", "subBaseType", with(6, {{1, 5}}), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        lonsim::Device* device = m_devices.Simulator().device(c.device);
        ASSERT_NE(device, nullptr);
        device->nvByName(c.nv)->value = c.value;
        const int before = StoredModel(*c.controller);
        EXPECT_EQ(c.controller->WriteControllerModelToDB(c.nv, c.field), c.result);
        EXPECT_EQ(StoredModel(*c.controller), c.model < 0 ? before : c.model);
        EXPECT_EQ(testsupport::messages().texts(),
                  c.result ? QStringList{} : QStringList{Text(commstr::UNRECOGNISED_MODEL).arg(c.controller->GetName())});
    }
}

// The same upload over the kit's UDP link against the lonsim program: the project holds what the
// program's device holds.
TEST_F(ModelTest, AnUploadOverUdpBringsTheLonsimDevicesConfigurationIntoTheProject)
{
    // The lonsim program knows the shipped catalogue: the generic points the project's catalogue adds
    // are the site's.
    ASSERT_TRUE(StartLonsimPlant("device FCU type=10 neuron=04A5C1000911 state=4 domain=123456 subnet=1 node=1\n"
                                 "  nv 6 nvoSpaceTemp 2 0bb8\n"
                                 "  nv 7 nviSpaceTemp 2 7fff\n"
                                 "  nv 8 nciSetpoints 12 0a0b0c0d0e0f101112131415\n"
                                 "  nv 9 nvoUnitStatus 10 00000000000000000000\n"
                                 "  nv 10 nciFanConfig 1 10\n"
                                 "  nv 12 nvoSensor 12 000700000000000000000000\n"
                                 "  file 0 8 8877665544332211\n"));
    CNetwork* network = m_lonsimNetwork;
    CSubnet* subnet = m_lonsimSubnet;
    auto* fcu = new CController;
    fcu->SetName("FCU_1");
    fcu->SetControllerType(ctype::FCU);
    fcu->SetNeuronID("04A5C1000911");
    ASSERT_EQ(subnet->AddController(fcu, 1, 0), 1);
    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    {
        TestPlugins plugins(m_dir);
        EXPECT_EQ(fcu->Upload(), 1) << testsupport::messages().texts().join('\n').toStdString();
    }

    CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
    QString image;
    db.GetNVDataFromProjDbs(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), "nciSetpoints", image);
    EXPECT_EQ(image, "0a0b0c0d0e0f101112131415" + QString(40, '0'));
    db.GetFVDataFromProjDbs(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), "FCU_Parameters", image);
    EXPECT_EQ(image, "8877665544332211");
    std::uint8_t model = 0;
    db.ReadControllerModelTypeFromProjDbs(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID(), model);
    EXPECT_EQ(model, 7);
    EXPECT_EQ(db.GetControllerConfigState(fcu->GetNetworkID(), fcu->GetSubnetID(), fcu->GetNodeID()), 1);
    QString inUse;
    for (const QString& line : QString::fromLatin1(LonsimDump()).split('\n'))
        if (line.contains(" nviInUse "))
            inUse = line.trimmed();
    EXPECT_TRUE(inUse.endsWith("value=0000")) << inUse.toStdString() << ": the lock is released";

    StopLonsimPlant();
}

// Over UDP: an upload whose device cannot take the in-use lock, or whose site stops answering (lonsim
// killed, or stopped past the channel's limit) at a step, ends within the limit and says why, naming
// the controller: never "logged in with another tool" when no other tool is there, never nothing.
TEST_F(ModelTest, AnUploadOverUdpThatCannotGoOnSaysWhichStepStoppedItAndWhy)
{
    // The second was never commissioned (or a restart of the site reset it): an unconfigured node takes
    // no NV, the in-use lock included.
    const QByteArray site = "device FCU type=10 neuron=04A5C1000911 state=4 domain=123456 subnet=1 node=1\n"
                            "  nv 6 nvoSpaceTemp 2 0bb8\n  nv 8 nciSetpoints 12 0a0b0c0d0e0f101112131415\n"
                            "  nv 10 nciFanConfig 1 10\n  nv 12 nvoSensor 12 000700000000000000000000\n"
                            "  file 0 8 8877665544332211\n"
                            "device FRESH type=10 neuron=04A5C1000912\n";
    ASSERT_TRUE(StartLonsimPlant(site));
    for (const auto& [name, neuron] : {std::pair{"FCU_1", "04A5C1000911"}, std::pair{"FCU_2", "04A5C1000912"}})
        ASSERT_NE(plugintest::AddController(*m_lonsimSubnet, name, ctype::FCU, neuron), nullptr);
    const QString notAnswering = Text(commstr::NOT_ANSWERING).arg("FCU_1");
    const struct Case {
        const char* what;
        const char* controller;
        const char* step; // the site stops answering when this step shows; null: it answers throughout
        bool killed;      // SIGKILL, else SIGSTOP until the upload has ended
        QString message;
    } cases[] = {
        {"never commissioned", "FCU_2", nullptr, false,
         Text(commstr::IN_USE_NOT_KEPT).arg("FCU_2") + Text(commstr::NOT_CONFIGURED)},
        {"killed in the NV pass", "FCU_1", "Receiving NV nciFanConfig", true,
         Text(commstr::UNABLE_TO_READ_NV) + "nciFanConfig" + notAnswering},
        {"stopped in the NV pass", "FCU_1", "Receiving NV nciSetpoints", false,
         Text(commstr::UNABLE_TO_READ_NV) + "nciSetpoints" + notAnswering},
        {"killed in the FV pass", "FCU_1", "Receiving FV FCU_Parameters", true,
         Text(commstr::UNABLE_TO_FETCH_FV) + "FCU_Parameters" + notAnswering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!m_lonsim->Running()) {
            m_lonsim->Stop();
            ASSERT_TRUE(m_lonsim->Start(m_dir.path(), site));
        }
        ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
        testsupport::messages().clear();
        UploadSteps steps;
        std::uint64_t stoppedAt = 0;
        if (c.step) {
            steps.trigger = Text(c.step);
            steps.action = [&] {
                stoppedAt = m_clock.tickCount();
                if (c.killed)
                    m_lonsim->Kill();
                else
                    ASSERT_TRUE(m_lonsim->Pause());
            };
        }
        Workspace().AddObserver(static_cast<IProgressObserver*>(&steps));
        {
            TestPlugins plugins(m_dir);
            EXPECT_EQ(m_lonsimNetwork->FindController(c.controller)->Upload(), 0);
        }
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&steps));
        if (c.step) {
            ASSERT_GT(stoppedAt, 0u) << "the step came";
            EXPECT_LT(m_clock.tickCount() - stoppedAt, 30000u) << "within 30 s of the last answer";
        }
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        m_lonsimNetwork->Disconnect();
        if (c.step) {
            m_lonsim->Resume();
            m_lonsim->Stop();
        }
    }
    StopLonsimPlant();
}

// Over UDP: a device slow to come back on line after its commission, past the channel's limit while
// the site's other device still answers, is commissioned and then uploaded as any other; a site
// killed while an FV is read and started again at once, its device blank, ends the upload with that
// cause, never without one.
TEST_F(ModelTest, AnUploadOverUdpFollowsASlowDeviceAndTellsOneThatCameBackFromARestart)
{
    const QByteArray fanCoil = "  nv 6 nvoSpaceTemp 2 0bb8\n  nv 8 nciSetpoints 12 0a0b0c0d0e0f101112131415\n"
                               "  nv 10 nciFanConfig 1 10\n  nv 12 nvoSensor 12 000700000000000000000000\n"
                               "  file 0 8 8877665544332211\n";
    // Blank in the site file: the test commissions them, and a restart of the site blanks them again.
    const QByteArray site = "device SLOW type=10 neuron=04A5C1000911\n" + fanCoil +
                            "device BLANK type=10 neuron=04A5C1000912\n" + fanCoil;
    ASSERT_TRUE(StartLonsimPlant(site));
    for (const auto& [name, neuron] : {std::pair{"FCU_1", "04A5C1000911"}, std::pair{"FCU_2", "04A5C1000912"}})
        ASSERT_NE(plugintest::AddController(*m_lonsimSubnet, name, ctype::FCU, neuron), nullptr);
    ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    const struct Case {
        const char* what;
        const char* controller;
        const char* step; // the fault strikes when this step shows
        std::function<void()> fault;
        int result;
        QStringList messages;
    } cases[] = {
        // It acknowledges the application-online command, then leaves the next 12 requests unanswered.
        {"slow to come on line", "FCU_1", "Set State app online", [&] { ASSERT_TRUE(LonsimSilence("SLOW", 12, 1)); },
         1, {}},
        {"killed and started again", "FCU_2", "Receiving FV FCU_Parameters",
         [&] {
             m_lonsim->Kill();
             ASSERT_TRUE(m_lonsim->Restart());
         },
         0, {Text(commstr::UNABLE_TO_FETCH_FV) + "FCU_Parameters" + Text(commstr::NOT_CONFIGURED)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CController* fcu = m_lonsimNetwork->FindController(c.controller);
        UploadSteps steps;
        bool struck = false;
        steps.trigger = Text(c.step);
        steps.action = [&] {
            struck = true;
            c.fault();
        };
        Workspace().AddObserver(static_cast<IProgressObserver*>(&steps));
        {
            TestPlugins plugins(m_dir);
            testsupport::messages().clear();
            EXPECT_EQ(fcu->Commission(1, 0), 1) << testsupport::messages().texts().join('\n').toStdString();
            testsupport::messages().clear();
            EXPECT_EQ(fcu->Upload(), c.result);
        }
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&steps));
        EXPECT_TRUE(struck) << c.step;
        EXPECT_EQ(testsupport::messages().texts(), c.messages);
    }
    StopLonsimPlant();
}
