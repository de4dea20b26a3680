// Digital inputs configured on the shipped module's page (two counters, a contact with its state unit
// and occupancy, a pulse meter with its kWh per pulse) with an analog and a digital output in the same
// save, commissioned by the program against the simulated VN36C in process and over UDP through
// lonsim: the device's "Analog_Output_Config", "Digital_Input_Config" and "Digital_Output_Config" are
// the project's images byte for byte, an upload brings them back unchanged and the shell's Reset
// Counters & Runtimes dialog offers the two counters by the names the page gave them. A device that
// goes silent mid-run leaves the images as stored and marked for the next run.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CVN36CResetCountersRuntimesDlg.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kInputs = QStringLiteral("Digital_Input_Config");
const QStringList kConfigs = {QStringLiteral("Analog_Output_Config"), kInputs, QStringLiteral("Digital_Output_Config")};

class DigitalInputsEndToEnd : public PlantEndToEnd {
protected:
    QByteArray SiteText() const override
    {
        return FactoryDevice() + "  nv 184 nvoCounter_0 2 0010\n  nv 185 nvoCounter_1 2 0020\n";
    }
    void ExpectTheDeviceHoldsTheImages()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        // Each read back alone by file transfer at its own place.
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : kConfigs) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack() { plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, kConfigs); }
    void ExpectTheResetDialogOffersTheCounters()
    {
        CVN36CResetCountersRuntimesDlg dialog{QString::fromLatin1(kName)};
        ASSERT_EQ(dialog.OnInitDialog(), 1) << messages().texts().join('\n').toStdString();
        for (const auto& [c, name, value] : {std::tuple{1, "Boiler Pulses", "16"}, std::tuple{2, "Water Meter", "32"}}) {
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("CounterLabel%1").arg(c));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), name);
            EXPECT_TRUE(label->isEnabled()) << c;
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("CounterValue%1").arg(c))->text(), value);
        }
    }
};

using DigitalInputsInProcess = plugintest::AtSite<DigitalInputsEndToEnd, plugintest::Site::InProcess>;
class DigitalInputsOverUdp : public plugintest::AtSite<DigitalInputsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(DigitalInputsInProcess, TheDeviceHoldsTheInputsAndTheResetDialogOffersTheCounters)
{
    ConfigureDigitalInputs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
    ExpectTheResetDialogOffersTheCounters();
}

TEST_F(DigitalInputsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    ConfigureDigitalInputs();
    const QString inputs = FV(kInputs);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kInputs), inputs);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(DigitalInputsOverUdp, TheDeviceHoldsTheInputsAndTheResetDialogOffersTheCounters)
{
    ConfigureDigitalInputs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
    ExpectTheResetDialogOffersTheCounters();
}

} // namespace
