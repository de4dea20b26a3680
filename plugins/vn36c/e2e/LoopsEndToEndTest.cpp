// Set points and start/stop loops configured on the shipped module's pages, commissioned by the
// program against the simulated VN36C in process and over UDP through lonsim: the device's
// "SetPoint_Config", "Start_Stop_Parameters", "Start_Stop_Config2" and user attribute table are the
// project's images byte for byte and an upload brings them back unchanged; a device that goes silent
// mid-run leaves them for the next run. Document Project writes the controller's section through the
// shipped module.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "ProjectReport.h"

#include <QFile>

namespace {

// Carries set points and a start/stop loop from the configuration pages into a simulated VN36C and
// back again. ConfigureSetpointsAndStartStopLoop fills the project and Commission sends it; one
// fixture helper then compares the device with the project, and the other checks that an upload
// restores the stored images. The order matters: the device is expected to match only after a
// commissioning that follows the configuring. The in-process and UDP fixtures share these helpers,
// while the report test commissions nothing and checks the text written from the project.
const QString kSetpoints = QStringLiteral("SetPoint_Config");
const QString kParameters = QStringLiteral("Start_Stop_Parameters");
const QString kLoop2 = QStringLiteral("Start_Stop_Config2");
const QString kAttributes = QStringLiteral("User_Attribute_Name_Table");

class LoopsEndToEnd : public PlantEndToEnd {
protected:
    // Checks files 1 and 3 as a whole, then reads the four images one by one by name. An ASSERT
    // ends this helper at the first image that cannot be read, but the calling test goes on.
    void ExpectTheDeviceHoldsTheImages()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : {kSetpoints, kParameters, kLoop2, kAttributes}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    // The attribute table is compared on the device above; the upload check covers the three
    // configuration images.
    void ExpectUploadBringsThemBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kSetpoints, kParameters, kLoop2});
    }
};

using LoopsInProcess = plugintest::AtSite<LoopsEndToEnd, plugintest::Site::InProcess>;
class LoopsOverUdp : public plugintest::AtSite<LoopsEndToEnd, plugintest::Site::Udp> {
protected:
    // lonsim answers from its own process, so waiting takes real time. The clock is a member, so
    // the captured fixture outlives it.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopsInProcess, TheDeviceHoldsTheSetpointsAndLoopsAndAnUploadBringsThemBack)
{
    ConfigureSetpointsAndStartStopLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(LoopsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    // The device's log measures a run: if commissioning adds 200 entries, silence starts 100
    // entries into the next run, after some of the download traffic and before its end.
    // Subtracting the start leaves out entries logged earlier.
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    ConfigureSetpointsAndStartStopLoop();
    // Taken after configuring and before the broken run, so a failed commissioning that altered
    // the project's images would show.
    const QString setpoints = FV(kSetpoints), loop = FV(kLoop2);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kSetpoints), setpoints);
    EXPECT_EQ(FV(kLoop2), loop);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(LoopsOverUdp, TheDeviceHoldsTheSetpointsAndLoopsAndAnUploadBringsThemBack)
{
    ConfigureSetpointsAndStartStopLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(LoopsInProcess, DocumentProjectWritesTheSectionThroughTheModule)
{
    ConfigureSetpointsAndStartStopLoop();
    const QString path = m_dir.file(QStringLiteral("report.txt"));
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(file, nullptr);
    DocumentSelection selection{{m_network->GetName(), std::nullopt}};
    EXPECT_EQ(Current()->WriteControllerSections(file, selection), 1);
    // Closing flushes the buffered text; the file is read back only after that.
    std::fclose(file);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    const ControllerData r = VN36C();
    // The IDs are padded to three digits, so a subnet of 1 prints as "001".
    const QByteArray header = "/" + QByteArray(50, '*') + "/\n" + "CONFIGURATION SUMMARY FOR  VN36C_1 \n\n" +
                              QString::asprintf("Network ID          %03d\n", r.Network_ID).toLatin1() +
                              QString::asprintf("Subnet ID           %03d\n", int(r.Subnet_ID)).toLatin1() +
                              "Controller ID       012\n" + "Controller Type     VN36C\n\n";
    EXPECT_TRUE(text.contains(header)) << text.toStdString();
    EXPECT_TRUE(text.contains("VN36C Digital Outputs"));
    EXPECT_TRUE(text.contains("VN36C Setpoints"));
    EXPECT_TRUE(text.contains("Supply SP"));
    EXPECT_TRUE(text.contains("-12.25"));
    EXPECT_TRUE(text.contains("START_STOP_LOOP_2"));
    EXPECT_TRUE(text.contains("90 Min"));
    EXPECT_FALSE(text.contains("VN36C Control Loops")) << "no control loop is configured";
    EXPECT_LT(text.indexOf("VN36C Digital Outputs"), text.indexOf("VN36C Setpoints"));
    // indexOf gives -1 for a missing heading, so this also fails when the start/stop section is
    // absent.
    EXPECT_LT(text.indexOf("VN36C Setpoints"), text.indexOf("VN36C Start Stop Loops"));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

} // namespace
