// A DEZAD configured through the plug-in's core as its Outputs and Inputs pages and the sheet store it,
// commissioned by the program with the shipped module against the simulated device (in process and
// over UDP through lonsim): the host's hardware-model check passes on the device's I/O status, and the
// device holds the project's configuration NVs byte for byte. The module's pre-commission check sends a
// changed setting of the analog outputs' currents first.
#include "AirhandlerFixture.h"
#include "CDeviceAccess.h"
#include "CustomWiring.h"
#include "PreCommission.h"
#include "InputRules.h"
#include "OutputRules.h"
#include "SharedConfigStore.h"

namespace {

class EndToEnd : public AirhandlerTest {
protected:
    // A P2630C (the device says so: extended model, code 3) commissioned before, at firmware 2.1.103.
    QByteArray SiteText() const override { return Site(1, 3, true) + "  nv 5 nroPgmVer 6 000000020167\n"; }

    // What the sheet's OK stores after the Outputs and Inputs pages were left.
    void Configure()
    {
        SetModel(3);
        Begin();
        pluginkit::CProjectImages images(Ahu());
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
        ASSERT_TRUE(airhandler::WriteSharedConfig(context(), images));
        airhandler::SaveSpaceSensor(context(), images, "LCD Wall Module");
        ASSERT_TRUE(images.Store());
        // HeatOpen, Fan (where it stood), HeatClose, EconPwmRev, OccStatus on 1 to 5; CoolAO and Free2AO
        // on 6 and 7.
        ASSERT_EQ(NV("nciIoSelect").left(16), "110a123d0c1f1aff");
        // The Custom Wiring page's OK after AO 1 was set to 0 mA and AO 2 to 22 mA.
        airhandler::AdvancedOutputSettings currents = airhandler::PeekAdvancedOutputSettings(context());
        currents.choices = {1, 0, 0, 1, 0, 0};
        ASSERT_TRUE(airhandler::SaveAdvancedOutputSettings(context(), currents));
        ASSERT_EQ(ExtensionRecord(Ahu(), 100), "01000001000001");
    }
    // The output-setup and mode NVs the device's log shows fetched, queried or updated, repeats collapsed.
    QList<int> OutputDownload()
    {
        lonsim::Device& device = *Devices().device(kName);
        QList<int> indexes;
        for (const lonsim::LogEntry& entry : device.log) {
            if (entry.apdu.size() < 2)
                continue;
            int index = -1;
            if ((entry.apdu[0] & 0xC0) == 0x80) {
                const auto selector = std::uint16_t(((entry.apdu[0] & 0x3F) << 8) | entry.apdu[1]);
                if (const lonproto::NvEntry* nv = device.nvBySelector(selector, false))
                    index = nv->index;
            } else if (entry.apdu[0] == 0x73 || entry.apdu[0] == 0x68) {
                index = entry.apdu[1];
            }
            if ((index == airhandler::kOutputSetupNv || index == airhandler::kModeNv) &&
                (indexes.isEmpty() || indexes.last() != index))
                indexes << index;
        }
        return indexes;
    }
    int Commission()
    {
        messages().clear();
        return m_ahu->Commission(1, 0);
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    Devices().device(kName)->nvByIndex(airhandler::kOutputSetupNv)->value = {0, 0, 0, 0, 0x80, 0, 0, 0};
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(OutputDownload(), (QList<int>{33, 21, 33}));
    EXPECT_EQ(Devices().device(kName)->nvByIndex(airhandler::kOutputSetupNv)->value[4], 0x89)
        << "F0 and F3 beside the bit of another setting";
    EXPECT_EQ(ExtensionRecord(Ahu(), 100), "01000001000000") << "the pending mark cleared";
    ExpectDeviceHoldsTheProject(Ahu());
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
    ExpectDeviceHoldsTheProject(Ahu());
    EXPECT_EQ(ExtensionRecord(Ahu(), 100), "01000001000000");
    const std::optional<QByteArray> setup = pluginkit::CDeviceAccess(Ahu()).FetchNV(airhandler::kOutputSetupNv);
    ASSERT_TRUE(setup);
    EXPECT_EQ(std::uint8_t(setup->at(4)), 0x09);
}

} // namespace
