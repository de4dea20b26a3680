// A VFD and a TK VFD configured through the drive core and commissioned by the program's own
// commissioning with the shipped modules against simulated drives, in process and over UDP to
// lonsim: the real PreCommission runs (a nominal speed of 299 ends the run before anything is
// downloaded) and the drives then hold the scaled values and heartbeats the project stores.
#include "CController.h"
#include "DriveConfig.h"
#include "DriveFixture.h"
#include "ScaledNV.h"

#include <QRegularExpression>

namespace {

class DriveEndToEndTest : public plugintest::PluginTest, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(GetParam(), drivetest::kSite));
        m_vfd = PluginTest::Add("VFD_1", ctype::VFD, 20, 1, 1, "04A5C1000801");
        m_tk = PluginTest::Add("TK_1", ctype::TKVFD, 21, 1, 1, "04A5C1000802");
        ASSERT_TRUE(m_vfd && m_tk);
    }
    // The device's NV values by name, as hex: from the devices in process, or from lonsim's dump.
    QMap<QString, QString> DeviceValues(const char* device)
    {
        QMap<QString, QString> values;
        if (GetParam() == plugintest::Site::InProcess) {
            for (const lonproto::NvEntry& nv : Devices().device(device)->nvs)
                values[QString::fromStdString(nv.name)] = QString::fromStdString(lonproto::hex(nv.value)).toLower();
            return values;
        }
        const QString dump = QString::fromLatin1(LonsimDump());
        const int start = dump.indexOf(QStringLiteral("device %1 ").arg(device));
        const int end = dump.indexOf(QStringLiteral("\ndevice "), start + 1);
        static const QRegularExpression line(QStringLiteral("^  nv \\d+ (\\S+) config=\\S+ value=(\\S*)$"),
                                             QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& m : line.globalMatch(dump.mid(start, end < 0 ? -1 : end - start)))
            values[m.captured(1)] = m.captured(2).toLower();
        return values;
    }
    CController* m_vfd = nullptr;
    CController* m_tk = nullptr;
};

TEST_P(DriveEndToEndTest, TheRealPreCommissionRunsAndTheDrivesHoldWhatTheProjectStores)
{
    const ControllerData vfd = Record("VFD_1");
    const ControllerData tk = Record("TK_1");
    drives::DriveValues advanced = drives::LoadValues(vfd, drives::VfdAdvanced());
    advanced["nciRampUpTm"] = 12.5;
    advanced["nciCurrDlta"] = 1.2;
    drives::SaveBits bits = drives::LoadSaveBits(vfd);
    bits["Bit6"] = 1;
    ASSERT_TRUE(drives::ApplyVfd(vfd, {{"nciMaxSpeed", 50}, {"nciMinSpeed", 10}, {"nciNmlSpeed", 1450}, {"nciNmlFreq", 50}},
                                  &advanced, &bits, 20, 40).stored);
    // A nominal speed the dialog would refuse, as a project of an older release may hold it.
    ASSERT_TRUE(drives::WriteScaledNV(vfd, "nciNmlSpeed", 299, 1, false));
    drives::TkValues tkValues = drives::LoadTk(tk);
    tkValues.values["nciDrvSpeedScale"] = 50;
    tkValues.reverse = true;
    tkValues.values["nciNmlSpeed"] = 1450;
    tkValues.values["nciMaxSpeed"] = 80;
    ASSERT_TRUE(drives::ApplyTk(tk, tkValues, 20, 40).stored);

    // 299: the plug-in's message, the run ends and the drive holds nothing of the project.
    const QMap<QString, QString> before = DeviceValues("VFD");
    messages().clear();
    EXPECT_EQ(m_vfd->Commission(1, 0), 0);
    ASSERT_GE(messages().count(), 1);
    EXPECT_TRUE(messages().texts().at(0).startsWith("Nominal Speed of VFD_1 is not in the valid range."));
    EXPECT_EQ(DeviceValues("VFD"), before);

    ASSERT_TRUE(drives::WriteScaledNV(vfd, "nciNmlSpeed", 1450, 1, false));
    messages().clear();
    ASSERT_EQ(m_vfd->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(m_tk->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record("VFD_1"));
    ExpectDeviceHoldsTheProject(Record("TK_1"));

    const QString send = QString::asprintf("%04x", Current()->GetRefreshTime() * 10);
    const QString receive = QString::asprintf("%04x", Current()->GetFailureDetectTime() * 10);
    for (const char* device : {"VFD", "TK"}) {
        SCOPED_TRACE(device);
        const QMap<QString, QString> values = DeviceValues(device);
        EXPECT_EQ(values.value("nciSndHrtBt"), send) << "the project's times, not the dialog's";
        EXPECT_EQ(values.value("nciRcvHrtBt"), receive);
    }
    EXPECT_EQ(DeviceValues("VFD").value("nciMaxSpeed"), "2710");
    EXPECT_EQ(DeviceValues("VFD").value("nciCurrDlta"), "000c");
    EXPECT_EQ(DeviceValues("VFD").value("nciRampUpTm"), "007d");
    EXPECT_EQ(DeviceValues("VFD").value("NciEeprSave"), "40");
    EXPECT_EQ(DeviceValues("TK").value("nciDrvSpeedScale"), "d8f0");
}

INSTANTIATE_TEST_SUITE_P(Sites, DriveEndToEndTest,
                         ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
