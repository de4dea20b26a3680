// Analog inputs configured on the shipped module's page (a PT3000 outdoor temperature, a digital input,
// a renamed custom voltage input), commissioned by the program against the simulated VN36C in process
// and over UDP through lonsim: the device's "Analog_Input_Config" and "User_Attribute_Name_Table" are
// the project's images byte for byte and an upload brings them back unchanged. A device that goes
// silent mid-run leaves the images as stored and marked for the next run.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"

namespace {

const QString kConfig = QStringLiteral("Analog_Input_Config");
const QString kAttributes = QStringLiteral("User_Attribute_Name_Table");

class AnalogInputsEndToEnd : public PlantEndToEnd {
protected:
    void ExpectTheDeviceHoldsTheImages()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        // Each read back alone by file transfer at its own place.
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : {kConfig, kAttributes}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kConfig, kAttributes});
    }
};

using AnalogInputsInProcess = plugintest::AtSite<AnalogInputsEndToEnd, plugintest::Site::InProcess>;
class AnalogInputsOverUdp : public plugintest::AtSite<AnalogInputsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(AnalogInputsInProcess, TheDeviceHoldsTheInputsAndAnUploadBringsThemBack)
{
    ConfigureAnalogInputs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device.files[1].data()), 136), Project(kConfig));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device.files[3].data()), qsizetype(device.files[3].size())),
              Project(kAttributes));
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(AnalogInputsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    // A whole run first, to know how long one is; then the inputs again and silence half way.
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    ConfigureAnalogInputs();
    const QString config = FV(kConfig), attributes = FV(kAttributes);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kConfig), config);
    EXPECT_EQ(FV(kAttributes), attributes);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(AnalogInputsOverUdp, TheDeviceHoldsTheInputsAndAnUploadBringsThemBack)
{
    ConfigureAnalogInputs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

} // namespace
