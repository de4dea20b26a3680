// The device checks against simulated devices: program ID, version, hardware model, the device name
// image, and the node-state changes with their polls.
#include "CommissioningFixture.h"

#include "CNVUtility.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "NetworkManagement.h"

using commissioningtest::CommissioningTest;

namespace {

// Program IDs end in the type the device reports.
const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000401 domain=123456 subnet=1 node=1
  nv 5 nroPgmVer 6 000000000203
device HYD type=10 neuron=04A5C1000402 program=900000000000000B domain=123456 subnet=1 node=2
device MUTE type=10 neuron=04A5C1000403 domain=123456 subnet=1 node=3
  fault fail 109
device HMR type=5 neuron=04A5C1000404 domain=123456 subnet=1 node=4
  nv 5 nroPgmVer 7 000000000A0200
device DEZAD type=1 neuron=04A5C1000405 domain=123456 subnet=1 node=5
device VAV type=3 neuron=04A5C1000406 domain=123456 subnet=1 node=6
)";

class ControllerChecksTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }

    // Sets the device's nvoIO from the catalogue's layout of its type.
    void ReportModel(const char* device, int type, const char* field, short value, int code = 0)
    {
        lonproto::NvEntry* io = Device(device).nvByName("nvoIO");
        ASSERT_NE(io, nullptr);
        CNVUtility utility;
        QString nv = "nvoIO", name = field, hex;
        ASSERT_EQ(utility.Init(std::uint8_t(type), nv, QByteArray(2 * io->size, '0').constData()), 1);
        ASSERT_EQ(utility.SetBitfield(name, value), 1);
        ASSERT_EQ(utility.GetResult(hex), 1);
        std::vector<unsigned char> bytes(io->size);
        CNVUtility::convert_hex_to_byte(hex.toLatin1().constData(), bytes.data(), int(bytes.size()));
        if (io->size > 27)
            bytes[27] = std::uint8_t(code);
        io->value.assign(bytes.begin(), bytes.end());
    }
    // The node-mode pairs the device was sent, in order.
    static std::vector<std::pair<int, int>> Modes(const lonsim::Device& device)
    {
        std::vector<std::pair<int, int>> modes;
        for (const auto& entry : device.log)
            if (entry.apdu[0] == lonproto::code::kSetNodeMode)
                modes.emplace_back(entry.apdu[1], entry.apdu.size() > 2 ? entry.apdu[2] : 0);
        return modes;
    }
    QString Stored(const CController& controller, const char* nv, int* changed = nullptr)
    {
        const QVariantList key{controller.GetNetworkID(), controller.GetSubnetID(), controller.GetNodeID(), nv};
        const char* where = " FROM \"Config_NV\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? "
                            "AND \"NVName\" = ?";
        if (changed)
            *changed = Value(QStringLiteral("SELECT \"ChangedOrNot\"") + where, key).toInt();
        return Value(QStringLiteral("SELECT \"NVValue\"") + where, key).toString();
    }
};

} // namespace

TEST_F(ControllerChecksTest, TheProgramIdMustNameTheControllersType)
{
    struct Case {
        const char* device;
        const char* neuron;
        int result;
    } cases[] = {
        {"FCU", "04A5C1000401", 1},
        {"HYD", "04A5C1000402", 0},  // a HYD's program ID under an FCU of the project
        {"MUTE", "04A5C1000403", 0}, // no memory read: the byte counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        testsupport::messages().clear();
        CController* controller = AddController(c.device, ctype::FCU, c.neuron);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->CheckControllerNodeTypeNumber(), c.result);
        EXPECT_EQ(testsupport::messages().texts(),
                  c.result ? QStringList() : QStringList{QString::fromLatin1(commstr::TYPE_MISMATCH)});
    }
}

TEST_F(ControllerChecksTest, VersionsComeFromBytesFourAndFive)
{
    CController* hmr = AddController("HMR", ctype::VN36A, "04A5C1000404");
    ASSERT_NE(hmr, nullptr);
    ASSERT_EQ(hmr->CheckControllerNodeTypeNumber(), 1);
    EXPECT_EQ(hmr->m_strVersion, "10.2");

    CController* fcu = AddController("FCU", ctype::FCU, "04A5C1000401");
    ASSERT_NE(fcu, nullptr);
    ASSERT_EQ(fcu->ReadApplicationVersion(), 1);
    EXPECT_EQ(fcu->m_strVersion, "2.3");
    Device("FCU").faults.noAnswer = true;
    fcu->m_strVersion.clear();
    EXPECT_EQ(fcu->ReadApplicationVersion(), 0);
    EXPECT_EQ(fcu->m_strVersion, "");
}

TEST_F(ControllerChecksTest, TheHardwareModelMustMatchTheProjects)
{
    struct Case {
        const char* device;
        int type;
        std::uint8_t projectModel;
        const char* field;
        short reported;
        int code;
        const char* shownModel; // nullptr: a match
    } cases[] = {
        {"DEZAD", ctype::DEZAD, 0, "ExtendedModelSw", 0, 0, nullptr},
        {"DEZAD", ctype::DEZAD, 1, "ExtendedModelSw", 1, 0, nullptr},
        {"DEZAD", ctype::DEZAD, 2, "ExtendedModelSw", 1, 4, nullptr},
        {"DEZAD", ctype::DEZAD, 3, "ExtendedModelSw", 1, 4, "P2630B Enhanced"},
        {"DEZAD", ctype::DEZAD, 1, "ExtendedModelSw", 0, 0, "P2630A"},
        {"DEZAD", ctype::DEZAD, 3, "ExtendedModelSw", 1, 6, ""},
        {"VAV", ctype::VAVII, 1, "Model", 1, 0, nullptr},
        {"VAV", ctype::VAVII, 1, "Model", 3, 0, "Standard/OEM"},
        // A model without a name is named by its number, never left out of the box.
        {"VAV", ctype::VAVII, 1, "Model", 2, 0, "model 2"},
        {"VAV", ctype::VAVII, 3, "Model", 0, 0, "model 0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " project " << int(c.projectModel) << " reports "
                                        << c.reported << "/" << c.code);
        testsupport::messages().clear();
        const QString neuron = c.type == ctype::DEZAD ? "04A5C1000405" : "04A5C1000406";
        CController* controller = AddController(QStringLiteral("%1_%2").arg(c.device).arg(++n), c.type, neuron,
                                                c.projectModel);
        ASSERT_NE(controller, nullptr);
        ReportModel(c.device, c.type, c.field, c.reported, c.code);
        EXPECT_EQ(controller->CheckControllerModel("nvoIO", c.field), c.shownModel ? 0 : 1);
        EXPECT_EQ(testsupport::messages().texts(),
                  c.shownModel ? QStringList{QString::fromLatin1(commstr::MODEL_MISMATCH).arg(c.shownModel)}
                               : QStringList());
    }
}

TEST_F(ControllerChecksTest, TheDeviceNameImageIsEighteenBytesWithAZeroOnlyWhenShorter)
{
    struct Case {
        const char* name;
        const char* image;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQR", "4142434445464748494a4b4c4d4e4f505152"},
        {"FCU1", "46435531002020202020202020202020202020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CController* controller = AddController(c.name, ctype::FCU, "04A5C1000401");
        ASSERT_NE(controller, nullptr);
        Current()->ProjectDatabase()->SetConfigNVState(controller->GetNetworkID(), controller->GetSubnetID(),
                                                       controller->GetNodeID(), "nciDeviceName", 0);
        ASSERT_EQ(controller->WriteDeviceName(), 1);
        int changed = 0;
        EXPECT_EQ(Stored(*controller, "nciDeviceName", &changed), QString::fromLatin1(c.image).left(36));
        EXPECT_EQ(changed, 1);
    }
}

TEST_F(ControllerChecksTest, NodeStatesGoThroughTheirStepsAndWaits)
{
    CController* controller = AddController("FCU", ctype::FCU, "04A5C1000401");
    ASSERT_NE(controller, nullptr);
    lonsim::Device& device = Device("FCU");
    CEchelonBusAddress address;
    address.Make_LonBus_Address("04A5C1000401");

    ASSERT_EQ(device.state, lonproto::kConfiguredOnline);
    ASSERT_EQ(CController::SetControllerState(address, 1, ctype::FCU), 1);
    EXPECT_EQ(device.state, lonproto::kUnconfigured);
    // Application off line first: the node passed through 0x0C on its way.
    EXPECT_EQ(Modes(device), (std::vector<std::pair<int, int>>{{0, 0}, {3, 2}}));

    device.log.clear();
    ASSERT_EQ(CController::SetControllerState(address, 2, ctype::FCU), 1);
    EXPECT_EQ(device.state, lonproto::kConfiguredOnline);

    // On line already: nothing is sent. At 0x0C: a reset before configured and on line.
    device.log.clear();
    ASSERT_EQ(controller->SetDeviceToOnline(), 1);
    EXPECT_EQ(Codes(device), std::vector<int>{lonproto::code::kQueryStatus});
    device.state = lonproto::kSoftOffline;
    device.log.clear();
    ASSERT_EQ(controller->SetDeviceToOnline(), 1);
    EXPECT_EQ(Modes(device), (std::vector<std::pair<int, int>>{{2, 0}, {3, 4}, {1, 0}}));
    EXPECT_EQ(device.state, lonproto::kConfiguredOnline);
}

TEST_F(ControllerChecksTest, AStateCommandTheNodeRefusesFailsTheChange)
{
    CController* controller = AddController("FCU", ctype::FCU, "04A5C1000401");
    ASSERT_NE(controller, nullptr);
    CEchelonBusAddress address;
    address.Make_LonBus_Address("04A5C1000401");
    // Node-mode commands go acknowledged: a node that does not acknowledge them refuses them.
    Device("FCU").faults.noAnswer = true;
    EXPECT_EQ(CController::SetControllerState(address, 1, ctype::FCU), 0);
    EXPECT_EQ(CController::SetControllerState(address, 2, ctype::FCU), 0);
    EXPECT_EQ(ChangeControllerStateToOnline(address, 0), 0);
    EXPECT_EQ(ChangeControllerStateToOnline(address, 1), 0);
    EXPECT_EQ(controller->SetDeviceToOnline(), 0);
    EXPECT_EQ(testsupport::messages().count(), 0) << "a refused command says nothing";
    Device("FCU").faults.noAnswer = false;
    Device("FCU").state = lonproto::kSoftOffline;
    EXPECT_EQ(ChangeControllerStateToOnline(address, 0), 1);
    EXPECT_EQ(Device("FCU").state, lonproto::kConfiguredOnline);
}

TEST_F(ControllerChecksTest, AStateTheDatabaseRefusesLeavesTheObjectAsItWas)
{
    CController* controller = AddController("FCU", ctype::FCU, "04A5C1000401");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->SetConfigState(2), 1);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'FCU'").toInt(), 2);
    // The row goes: the object keeps the state the project had.
    Current()->ProjectDatabase()->ExecuteSQL("DELETE FROM \"Controllers\" WHERE \"Controller_Name\" = 'FCU'");
    EXPECT_EQ(controller->SetConfigState(1), 0);
    EXPECT_EQ(controller->GetConfigState(), 2);
}
