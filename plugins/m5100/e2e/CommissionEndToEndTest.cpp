// An M5100 configured through the plug-in's core as its three pages store it, commissioned by the
// program's own commissioning with the shipped module against the simulated device (in process and
// over UDP through lonsim): the device's files hold the project's file variables byte for byte and
// its nciSetpoints the project's image. A device that goes silent or refuses a file mid-run leaves
// the controller uncommissioned with its images still marked for the next run.
#include "CatalogueFields.h"
#include "Heartbeats.h"
#include "KeyboardDisplay.h"
#include "M5100Fixture.h"
#include "Setpoints.h"
#include "SystemConfig.h"
#include "WireLog.h"

namespace {


class EndToEnd : public M5100Test {
protected:
    // What the three pages' OK stores, in metric units, and the sheet's heartbeats.
    void Configure()
    {
        Begin(1);
        pluginkit::CProjectImages images(M5100());
        m5100::KeyboardDisplay keys;
        keys.Read(images.Image("nciConfig"));
        keys.displayUnits = 1;
        keys.timeDisplay = 1;
        keys.systemSwitch = 1;
        keys.keyboard = 1;
        ASSERT_TRUE(keys.Write(images.Image("nciConfig")));
        m5100::Setpoints setpoints;
        setpoints.Read(images, true);
        setpoints.heatOcc = 21.5f;
        setpoints.heatUnocc = 16;
        setpoints.coolOcc = 24.5f;
        setpoints.coolUnocc = 29;
        setpoints.maxHeat = 28;
        setpoints.minCool = 20;
        setpoints.deadBand = "2.2";
        setpoints.sensorOffset = "-1.11";
        setpoints.bypassTime = "720";
        setpoints.dlcBump = "3";
        ASSERT_TRUE(setpoints.Write(images, true));
        m5100::SystemConfig system;
        system.Read(images.Image("nciConfig"));
        system.heatStages = 3;
        system.heatCph = {"9", "8", "6"};
        system.coolStages = 1;
        system.ApplyStageRule(false);
        system.sensorMode = "REMOTE SENSOR";
        system.fanMode = 2;
        ASSERT_TRUE(system.Write(images.Image("nciConfig")));
        // Sunday occupied from 06:00, unoccupied from 18:00.
        images.Image("SchedFile").SetHex(QStringLiteral("060000") + QString(6, QLatin1Char('0')) + "120001" +
                                         QString(6 + 6 * 24, QLatin1Char('0')));
        QString error;
        ASSERT_TRUE(m5100::SetHeartbeats(images, 60, 120));
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
        ASSERT_EQ(NV("nciSetpoints"), "0866099206400b54");
        ASSERT_EQ(FV("nciBypassTime"), "02d0");
    }
    int Commission()
    {
        messages().clear();
        return m_m5100->Commission(1, 0);
    }
    // The shared proofs: the device's tables and NVs, and its four files.
    void ExpectDeviceHoldsTheConfiguration()
    {
        ExpectDeviceHoldsTheProject(M5100());
        for (int file = 0; file < 4; ++file)
            ExpectDeviceFileHoldsTheProject(M5100(), file);
    }
    int ChangedItems()
    {
        const ControllerData r = M5100();
        QStringList names, images;
        Db().GetChangedConfigNVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        int count = int(names.size());
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return count + int(names.size());
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    EXPECT_TRUE(FV("SchedFile").startsWith("060000000000120001"));
    // Commissioning sends the project's times whatever the images held.
    EXPECT_EQ(FV("nciRcvHrtBt"), "0bb8");
    EXPECT_EQ(M5100().Config_State, 2);
    EXPECT_EQ(ChangedItems(), 0);
    // The files went by file transfer under the in-use lock at 8.
    const QStringList words = plugintest::WireWords(*Devices().device(kName));
    EXPECT_TRUE(words.contains("update nviInUse")) << words.join(", ").toStdString();
    EXPECT_TRUE(words.contains("update nviFileReq")) << words.join(", ").toStdString();
    EXPECT_EQ(Devices().device(kName)->nvByIndex(8)->name, "nviInUse");
}

TEST_F(InProcess, ADeviceThatGoesSilentOrRefusesAFileLeavesTheRunToBeDoneAgain)
{
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const std::optional<NetworkVariableDetails> request = pluginkit::CatalogueNV(ctype::M5100, "nviFileReq");
    ASSERT_TRUE(request);
    lonsim::Device& device = *Devices().device(kName);
    const struct {
        const char* what;
        std::function<void()> fault;
    } cases[] = {
        {"silent after the first requests", [&] { device.faults.silentFrom = int(device.log.size()) + 12; }},
        {"file request refused", [&] { device.faults.refusals = {{lonsim::kNvUpdateCode, 1, std::uint16_t(request->NV_Index)}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Configure();
        const QString config = FV("nciConfig");
        c.fault();
        EXPECT_NE(Commission(), 1);
        EXPECT_NE(M5100().Config_State, 2);
        EXPECT_GT(ChangedItems(), 0) << "the changed marks stay";
        EXPECT_EQ(FV("nciConfig"), config);
        device.faults = {};
        // The lock the broken run took has timed out on the device.
        device.nvByName("nviInUse")->value = {0, 0};
        ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheConfiguration();
        EXPECT_EQ(ChangedItems(), 0);
        // The next case changes the images again.
        StoreFV("nciBypassTime", "003c");
    }
}

TEST_F(OverUdp, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(M5100().Config_State, 2);
    ExpectDeviceHoldsTheConfiguration();
}

} // namespace
