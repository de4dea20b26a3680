// The model check before commissioning against simulated devices: the device's hardware code from
// its nvoSensor against the project's model byte, the messages, and record 212 from the project's knob.
#include "FamilyDocuments.h"
#include "FamilyFixture.h"

#include "CCorvexProjectDatabase.h"

using fancoil::Model;

namespace {

// The CHC line has no nvoSensor while the other two have one. The tests rely on these neuron
// numbers too: the silent device below is made by asking for one that is not listed here.
const char* const kSite = R"(
device FCU type=10 neuron=000000000010
  nv 12 nvoSensor 12 000400000000000000000834
device CHC type=22 neuron=000000000011
device HYD type=11 neuron=000000000012
  nv 12 nvoSensor 12 000200000000000000000834
)";

class PreCommissionTest : public fancoiltest::FamilyTest {
protected:
    void SetUp() override
    {
        // The site and its text are set before the base class sets up, as that is the call that
        // builds the simulated devices from them.
        site = plugintest::Site::InProcess;
        siteText = kSite;
        FamilyTest::SetUp();
    }
    // Writes to the controller of the current context, so Use has to be called first.
    void SetModel(std::uint8_t byte)
    {
        const ControllerData& r = context->Controller();
        ASSERT_TRUE(Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, byte));
    }
    // Counts over the device's whole log, which nothing here clears, so a second run would add to
    // the number. The empty check comes first because a log entry may hold no bytes to index.
    int Fetches(const char* device)
    {
        int n = 0;
        for (const auto& entry : Devices().device(device)->log)
            n += !entry.apdu.empty() && entry.apdu[0] == 0x73;
        return n;
    }
};

// A result of 1 lets the commissioning go on and 0 stops it. Byte 4 is the one that agrees with
// the simulated FCU; the tests below use other bytes to provoke the mismatch.
TEST_F(PreCommissionTest, AMatchingDeviceGoesOnWithTheProjectsKnob)
{
    Use(Model::Fcu);
    SetModel(4);
    Change("nciWallMod", [](pluginkit::CConfigImage& wall) { wall.SetBits("set_pnt_knob", 2); });
    EXPECT_EQ(fancoil::PreCommission(*context), 1);
    EXPECT_EQ(ExtensionText(), "TempName~Temperature~-1~-1~62~12~30:");
    EXPECT_EQ(Fetches("FCU"), 1);
    EXPECT_TRUE(messages().texts().isEmpty());

    Change("nciWallMod", [](pluginkit::CConfigImage& wall) { wall.SetBits("set_pnt_knob", 1); });
    EXPECT_EQ(fancoil::PreCommission(*context), 1);
    EXPECT_EQ(ExtensionText(), "<none>") << "use 1 with knob 1 has no knob";
}

// The record is the project's alone: a project that refuses it says so once, naming the controller,
// keeps the record it had, and the commissioning goes on.
TEST_F(PreCommissionTest, ARefusedRecordIsToldOnceAndTheRunGoesOn)
{
    Use(Model::Fcu);
    SetModel(4);
    Change("nciWallMod", [](pluginkit::CConfigImage& wall) { wall.SetBits("set_pnt_knob", 2); });
    // Taken after the knob is changed but before the run, so it is the record the refused write
    // would have replaced.
    const QString before = ExtensionText();
    RefuseWrites("ExtenRec_Data", "1");
    EXPECT_EQ(fancoil::PreCommission(*context), 1);
    // Lifted before the checks, because a failing ASSERT leaves the test at once and would skip
    // it.
    AllowWrites();
    ASSERT_EQ(messages().count(), 1) << messages().texts().join("; ").toStdString();
    EXPECT_TRUE(messages().lastText().startsWith("FCU_1: ")) << messages().lastText().toStdString();
    EXPECT_EQ(ExtensionText(), before);
}

// The check compares bytes, not shown names: 6 opens as P2632D_F on the Output page and still
// differs from the device's code. The FCU and the HYD messages name the model to select, the CHC
// message names just the controller.
TEST_F(PreCommissionTest, ADifferentCodeNamesTheDevicesModel)
{
    const struct {
        Model model;
        std::uint8_t projectByte;
        const char* message;
    } cases[] = {
        {Model::Fcu, 6, "Mismatch in Model Type of FCU_1. Please select the model type as P2632D_F in configuration "
                        "screen."},
        {Model::Hyd, 1, "Mismatch in Model Type of HYD_1. Please select the model type as P2640B in configuration "
                        "screen."},
        {Model::Chc, 4, "Mismatch in Model Type of CHC_1"},
    };
    for (const auto& c : cases) {
        Use(c.model);
        SetModel(c.projectByte);
        messages().clear();
        EXPECT_EQ(fancoil::PreCommission(*context), 0);
        // Fatal on purpose: front() on an empty list would be undefined.
        ASSERT_EQ(messages().texts().size(), 1);
        EXPECT_EQ(messages().texts().front(), c.message);
    }
}

TEST_F(PreCommissionTest, ASilentDeviceStopsTheRun)
{
    for (Model model : fancoiltest::kModels) {
        Use(model);
        // Changed in the context alone, so the project's own controller record stays as it was.
        context->m_CurrentController.Neuron_ID = "000000000099";
        messages().clear();
        EXPECT_EQ(fancoil::PreCommission(*context), 0);
        // The CHC stops without a word, so the 0 it returns is the sole sign; the other two
        // modules say why.
        if (model == Model::Chc)
            EXPECT_TRUE(messages().texts().isEmpty());
        else
            EXPECT_EQ(messages().texts(),
                      QStringList{"Failed to Fetch NV from device and unable to check the model type of device"});
    }
}

} // namespace
