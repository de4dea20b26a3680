// A fan-coil, a chilled-ceiling and a hydronic controller configured through the family's page
// objects (what the pages' OK stores), commissioned by the program with the shipped modules against
// simulated devices: the devices hold the project's images, and a second run has nothing to send.
#include "DeviceProofs.h"
#include "EqCtrlPage.h"
#include "FamilyFixture.h"
#include "FanPage.h"
#include "InputPage.h"
#include "MiscPage.h"
#include "OutputPage.h"
#include "PidPage.h"
#include "SwitchingPage.h"
#include "ZonePage.h"

using fancoil::Model;
using fancoil::S;

namespace {

// Every NV comes from the shipped catalogues; the devices say only who they are (and the FCU has
// room for the file variable its catalogue still lists).
const char* const kSite = R"(
device FCU type=10 neuron=000000000010
  file 0 8
device CHC type=22 neuron=000000000011
device HYD type=11 neuron=000000000012
)";

const char* DeviceOf(Model model)
{
    return model == Model::Fcu ? "FCU" : model == Model::Chc ? "CHC" : "HYD";
}

class CommissionTest : public fancoiltest::FamilyTest {
protected:
    void SetUp() override
    {
        site = plugintest::Site::InProcess;
        siteText = kSite;
        FamilyTest::SetUp();
    }

    lonsim::Device& Device(Model model) { return *Devices().device(DeviceOf(model)); }
    CController& Controller(Model model) { return *m_network->FindController(fancoiltest::NameOf(model)); }

    // The project's model byte: the device's own code, or another.
    void SetModel(Model model, int offset = 0)
    {
        StoreModel(Device(model).nvByName("nvoSensor")->value.at(1) + offset);
    }
    void StoreModel(int byte)
    {
        const ControllerData& r = context->Controller();
        ASSERT_TRUE(Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID,
                                                           std::uint8_t(byte)));
    }

    // Every page of the module set to values of its own and stored as its OK stores them.
    void Configure(Model model)
    {
        fancoil::FamilyContext& c = Use(model);
        c.m_nRefreshTime = 55;
        c.m_nFailureDetectTime = 300;
        pluginkit::CProjectImages& images = Fresh();

        fancoil::OutputPage output(c);
        output.Load(images);
        output.FromShared();
        output.output1Type = c.Text(S::Pwm);
        output.ToShared();
        fancoil::SaveSharedSelections(c, images);
        output.Save(images);
        output.SaveNodeSettings(images);

        fancoil::InputPage inputs(c);
        inputs.Load(images);
        inputs.knob = c.Text(S::AbsoluteMiddle);
        inputs.lowLimit = 15.0f;
        inputs.highLimit = 25.5f;
        inputs.Store(images);

        fancoil::EqCtrlPage equipment(c);
        equipment.Load(images);
        equipment.cycleTime[0] = 200;
        equipment.pwmFull = 90.0f;
        equipment.Store(images);

        if (c.variant().hasFan) {
            fancoil::FanPage fan(c);
            fan.Load(images);
            fan.minOn = 120;
            fan.Store(images);
        }

        fancoil::SwitchingPage switching(c);
        switching.Load(images);
        switching.cool[1] = 60;
        switching.Store(images);

        fancoil::ZonePage zone(c);
        zone.Load(images);
        zone.ConvertUnits(true);
        zone.heatOccupied = 20.5f;
        zone.Store(images);

        fancoil::MiscPage misc(c);
        misc.Open(images);
        misc.bypassTime = 120;
        misc.Store(images);

        fancoil::PidPage pid(c);
        pid.Open(images);
        pid.resetTime[0] = 300;
        pid.Store(images);

        ASSERT_TRUE(images.Store());
    }
    // The NVs the device's log shows updated, by name.
    QStringList NvUpdates(Model model)
    {
        QStringList names;
        lonsim::Device& device = Device(model);
        for (const auto& entry : device.log) {
            if (entry.apdu.size() < 2 || (entry.apdu[0] & 0x80) == 0)
                continue;
            const auto selector = std::uint16_t(((entry.apdu[0] & 0x3F) << 8) | entry.apdu[1]);
            const lonproto::NvEntry* nv = device.nvBySelector(selector, false);
            names << (nv ? QString::fromStdString(nv->name) : QStringLiteral("?"));
        }
        return names;
    }
};

TEST_F(CommissionTest, TheDevicesHoldWhatThePagesStored)
{
    for (Model model : fancoiltest::kModels) {
        SCOPED_TRACE(fancoiltest::NameOf(model));
        Configure(model);
        SetModel(model);
        CController& controller = Controller(model);
        ASSERT_EQ(controller.Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
        ExpectDeviceHoldsTheProject(Record(fancoiltest::NameOf(model)));
        EXPECT_EQ(ExtensionText(), "TempName~Temperature~-1~-1~62~12~30:");
        EXPECT_EQ(lonproto::hex(Device(model).nvByName("nciSndHrtBt")->value), "0226");

        // Nothing is left marked changed: a second, not full, run sends only what every run sends (the
        // in-use lock, the device name, the application version and the project's time settings).
        Device(model).log.clear();
        ASSERT_EQ(controller.Commission(0, 0), 1);
        QStringList sent = NvUpdates(model);
        sent.removeAll(QStringLiteral("nviInUse"));
        sent.removeDuplicates();
        EXPECT_EQ(sent, QStringList({"nciDeviceName", "nciApplVer", "nciSndHrtBt", "nciMinOutTm", "nciRcvHrtBt"}));
    }
}

TEST_F(CommissionTest, ADeviceOfAnotherModelEndsTheRunWithNothingDownloaded)
{
    const struct {
        Model model;
        const char* message;
    } cases[] = {
        {Model::Fcu, "Mismatch in Model Type of FCU_1. Please select the model type as P2632D_F in configuration "
                     "screen."},
        {Model::Chc, "Mismatch in Model Type of CHC_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fancoiltest::NameOf(c.model));
        Configure(c.model);
        SetModel(c.model, 1);
        messages().clear();
        Device(c.model).log.clear();
        EXPECT_NE(Controller(c.model).Commission(1, 0), 1);
        EXPECT_TRUE(messages().contains(QLatin1String(c.message))) << messages().texts().join("; ").toStdString();
        // The run took the lock (and may have named the device) before the check; no configuration NV went.
        QStringList sent = NvUpdates(c.model);
        sent.removeAll(QStringLiteral("nviInUse"));
        sent.removeAll(QStringLiteral("nciDeviceName"));
        EXPECT_EQ(sent, QStringList());
    }
}

// The same over the kit's UDP link against the lonsim program.
class CommissionOverUdpTest : public CommissionTest {
protected:
    void SetUp() override
    {
        site = plugintest::Site::Udp;
        siteText = kSite;
        FamilyTest::SetUp();
    }
};

TEST_F(CommissionOverUdpTest, TheFanCoilDeviceHoldsWhatThePagesStored)
{
    Configure(Model::Fcu);
    StoreModel(4); // the catalogue's hardware code of the fan-coil device
    CController& controller = Controller(Model::Fcu);
    ASSERT_EQ(controller.Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
    ExpectDeviceHoldsTheProject(Record(fancoiltest::NameOf(Model::Fcu)));
    EXPECT_EQ(ExtensionText(), "TempName~Temperature~-1~-1~62~12~30:");
}

} // namespace
