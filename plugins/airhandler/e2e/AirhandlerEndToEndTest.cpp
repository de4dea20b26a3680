// A DEZAD configured through the plug-in's core as its Outputs and Inputs pages and the sheet store it,
// commissioned by the program with the shipped module against the simulated device (in process and
// over UDP through lonsim): the host's hardware-model check passes on the device's I/O status, and the
// device holds the project's configuration NVs byte for byte.
#include "AirhandlerFixture.h"
#include "CDeviceAccess.h"
#include "InputRules.h"
#include "OutputRules.h"
#include "SharedConfigStore.h"

namespace {

constexpr const char* kConfigurationNVs[] = {"nciIoSelect", "nciConfig", "nciAux1SetPt", "nciAux2SetPt"};

class EndToEnd : public AirhandlerTest {
protected:
    // A P2630C (the device says so: extended model, code 3).
    QByteArray SiteText() const override { return Site(1, 3); }

    // What the sheet's OK stores after the Outputs and Inputs pages were left.
    void Configure()
    {
        SetModel(3);
        Begin();
        airhandler::CAhImages images(Ahu());
        airhandler::InitSharedDefaults(context());
        airhandler::ReadSharedConfig(context(), images);
        airhandler::COutputChoices outputs;
        airhandler::StartOutputs(context(), images, outputs);
        outputs.heating = "HeatingFloating";
        outputs.cooling = "CoolAO";
        outputs.economizer = "EconPwmRev";
        outputs.optional = {"OccStatus", "Free2AO", "Unused Out"};
        outputs.heatMotor = 150;
        outputs.period = 12.5;
        outputs.fullScale = 12.0;
        context().Shared.EconEnableText = "OutdoorTemp";
        ASSERT_EQ(airhandler::LeaveOutputsPage(context(), outputs), QString());
        airhandler::InputTexts inputs = airhandler::InputsOf(context().Shared);
        inputs[airhandler::DI1] = "ProofAirFlow";
        inputs[airhandler::AI1] = "DschgTemp20KNTC";
        inputs[airhandler::AI3] = "RtnHumidityS4431/32";
        airhandler::SetInputs(context().Shared, inputs);
        ASSERT_EQ(airhandler::LeaveInputsPage(context()), QString());
        airhandler::SaveOutputs(images, outputs);
        airhandler::WriteSharedConfig(context(), images);
        airhandler::SaveSpaceSensor(context(), images, "LCD Wall Module");
        ASSERT_TRUE(images.Store());
        // HeatOpen, Fan (where it stood), HeatClose, EconPwmRev, OccStatus on 1 to 5; CoolAO and Free2AO
        // on 6 and 7.
        ASSERT_EQ(NV("nciIoSelect").left(16), "110a123d0c1f1aff");
    }
    int Commission()
    {
        messages().clear();
        return m_ahu->Commission(1, 0);
    }
    // Each configuration NV read back over the wire by the kit.
    void ExpectDeviceHoldsTheProject()
    {
        pluginkit::CDeviceAccess device(Ahu());
        for (const char* nv : kConfigurationNVs) {
            const std::optional<pluginkit::CConfigImage> held = device.FetchImage(nv);
            ASSERT_TRUE(held) << nv;
            EXPECT_EQ(held->Hex(), NV(nv)) << nv;
        }
    }
};

class InProcess : public EndToEnd {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
};

class OverUdp : public EndToEnd {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
};

TEST_F(InProcess, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    for (const char* nv : kConfigurationNVs) {
        const lonproto::NvEntry* held = Devices().device(kName)->nvByName(nv);
        ASSERT_NE(held, nullptr) << nv;
        EXPECT_EQ(QString::fromStdString(lonproto::hex(held->value)).toLower(), NV(nv)) << nv;
    }
    ExpectDeviceHoldsTheProject();
}

TEST_F(InProcess, ADeviceOfAnotherModelIsNotCommissioned)
{
    Configure();
    lonproto::NvEntry* io = Devices().device(kName)->nvByName("nvoIO");
    ASSERT_NE(io, nullptr);
    io->value[0] = 0; // a P2630A
    const lonproto::Bytes before = Devices().device(kName)->nvByName("nciIoSelect")->value;
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_TRUE(messages().lastText().contains("P2630A")) << messages().lastText().toStdString();
    EXPECT_EQ(Devices().device(kName)->nvByName("nciIoSelect")->value, before);
}

TEST_F(OverUdp, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject();
}

} // namespace
