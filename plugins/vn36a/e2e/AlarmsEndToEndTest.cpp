// Alarms and their mapping set through the shipped sheet, then the building manager and a VAV II
// commissioned by the program against the simulated site: the device's file 1 holds
// "Alarm_Application" and "Alarm_File" as the project does, the VAV II's alarm output reaches the
// building manager's alarm input, and over UDP an upload leaves the images as they were, and the alarm
// list, the program's Alarms dialog and the logs viewer's alarm window name the mapped controller of
// its device alarm.
#include "CAlarmListBuilder.h"
#include "CAlarmMessageDlg.h"
#include "CAlarmsDlg.h"
#include "CLogFieldBuffer.h"
#include "CReadAlarmsLogsDlg.h"
#include "CController.h"
#include "CEchelonBusAddress.h"
#include "CommissioningStrings.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr const char* kVav = "VAV_1";
constexpr const char* kVavNeuron = "04A5C100070B";
constexpr int kVavNode = 20;
constexpr int kPage = vn36a::page::Alarms;

class AlarmsEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        // A standard box (model byte 3 in nvoIO) with its memory file.
        return DeviceSiteText() + "device VAV_1 type=3 neuron=" + kVavNeuron + "\n  nv 44 nvoIO 31 03" +
               QByteArray(60, '0') + "\n  memfile 0 271 defaults\n";
    }
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        m_vav = Add(kVav, ctype::VAVII, kVavNode, 0, 1, kVavNeuron);
        ASSERT_NE(m_vav, nullptr);
    }
    // Analog alarm 1 on the outdoor humidity, 20 to 80 with warnings at 30 and 70, routed to the log;
    // the VAV II mapped with routing "LOCAL ALARM & LOG", priority 3.
    void EditThroughTheSheet()
    {
        Show([](pluginkit::PropertySheet& sheet) {
            On<QRadioButton>(sheet, kPage, 1234)->click();
            auto* point = On<QComboBox>(sheet, kPage, 1249);
            const int humidity = point->findText("Network OD Humidity");
            ASSERT_GE(humidity, 0);
            point->setCurrentIndex(humidity);
            emit point->activated(humidity);
            const std::pair<int, const char*> limits[] = {{1240, "80"}, {1242, "70"}, {1244, "30"}, {1243, "20"}};
            for (const auto& [id, text] : limits)
                On<QLineEdit>(sheet, kPage, id)->setText(QLatin1String(text));
            On<QComboBox>(sheet, kPage, 1252)->setCurrentIndex(3);

            const pluginkit::ModalDriver before = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
                auto* unallocated = dialog.findChild<QListWidget*>("1235");
                unallocated->setCurrentItem(unallocated->findItems(kVav, Qt::MatchExactly).front());
                dialog.findChild<QComboBox*>("1010")->setCurrentIndex(2);
                dialog.findChild<QLineEdit*>("1250")->setText("3");
                dialog.findChild<QPushButton*>("1236")->click();
                dialog.findChild<QPushButton*>("1")->click();
                return dialog.result();
            });
            On<QRadioButton>(sheet, kPage, 1251)->click();
            pluginkit::SetModalDriver(before);
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    }
    int CommissionBoth()
    {
        messages().clear();
        const int vav = m_vav->Commission(1, 1);
        const int hmr = m_hmr->Commission(1, 1);
        return vav == 1 && hmr == 1 ? 1 : 0;
    }
    QStringList Images(const QString& name)
    {
        QStringList names, images, all;
        const ControllerData r = Record(name);
        Db().GetConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        for (qsizetype i = 0; i < names.size(); ++i)
            all << names[i] + "=" + images[i];
        return all;
    }
    // The alarm list's text of a failure alarm of the building manager's device n.
    QString DeviceFailureText(int n)
    {
        qenlogs::AlarmLogRecord record;
        record.Subnet = 1;
        record.Node = kNode;
        record.AlarmNumber = 1;
        record.AlarmCode = std::uint8_t(126 - n);
        record.TimeStamp = 1104537600; // 1 January 2005
        qenlogs::CAlarmListBuilder builder;
        builder.ShowAlarms(1, &record, Hmr().Network_ID);
        const platform::CVariantArray& texts = builder.AlarmStrings();
        return texts.GetCount() == 1 ? texts.GetAt(0, 1).toString() : QString();
    }

    CController* m_vav = nullptr;
};

class AlarmsOverUdp : public plugintest::AtSite<AlarmsEndToEnd, plugintest::Site::Udp> {
protected:
    // The device's alarm history holds one entry: the failure of its first mapped device.
    QByteArray SiteText() const override
    {
        std::vector<std::uint8_t> bytes(AlarmHistoryBytes, 0);
        qenlogs::CLogFieldBuffer history;
        history.SetData(bytes.data(), std::uint32_t(bytes.size()));
        history.SetWord(0, 1);
        history.SetByte(2, 1);
        history.SetByte(3, kNode);
        history.SetByte(2 + 42, 1);
        history.SetByte(2 + 43, 126 - 1);
        history.SetDword(2 + 49, 1104537600); // 1 January 2005
        history.GetData(bytes.data());
        return AlarmsEndToEnd::SiteText().replace(
            "file 2 2952", "file 2 2952 " + qenlogs::BytesToHex(bytes.data(), int(bytes.size())).toLatin1());
    }

    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(AlarmsEndToEnd, TheDeviceHoldsTheAlarmsAndTheVav2sAlarmReachesIt)
{
    EditThroughTheSheet();
    const pluginkit::CConfigImage application = context().FV("Alarm_Application");
    ASSERT_EQ(application.Byte("Node_C2"), kVavNode | context().m_byDomainBit);
    ASSERT_EQ(CommissionBoth(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);

    CEchelonBusAddress address;
    address.Make_LonBus_Address(kVavNeuron);
    const lonproto::Bytes alarm{0x12, 0x34};
    lonproto::Bytes received;
    Devices().withDevices([&](auto&) {
        ASSERT_TRUE(Devices().device(kVav)->setOutput("nvoAlarm", alarm));
        received = Devices().device(kName)->nvByIndex(25)->value;
    });
    EXPECT_EQ(received, alarm);
}

TEST_F(AlarmsEndToEnd, ABuildingManagerGoingSilentLeavesItsAlarmsToBeCommissionedAgain)
{
    EditThroughTheSheet();
    ASSERT_EQ(m_vav->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    const QStringList images = Images(kName);
    lonsim::Device& device = *Devices().device(kName);
    device.faults.silentFrom = int(device.log.size()) + 20;
    messages().clear();
    EXPECT_NE(m_hmr->Commission(1, 1), 1);
    EXPECT_NE(Hmr().Config_State, 2);
    EXPECT_EQ(Images(kName), images);
    device.faults = {};
    // The lock the broken run took has timed out on the device.
    device.nvByName("nviInUse")->value = {0, 0};
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(AlarmsOverUdp, AnUploadLeavesTheAlarmsAndTheListNamesTheMappedController)
{
    EditThroughTheSheet();
    const QStringList images = Images(kName);
    ASSERT_EQ(CommissionBoth(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    // Read Alarms & Logs lists the commissioned building manager and reads its history through the
    // shipped module, not the sheet's stand-in.
    m_plugins.reset();
    qenlogs::CReadAlarmsLogsDlg logs;
    logs.m_nNetworkId = Hmr().Network_ID;
    logs.m_strController = kName;
    logs.OnInitDialog();
    logs.findChild<QPushButton*>(QString::number(qenlogs::IDC_DISPLAY_POINTS))->click();
    ASSERT_NE(logs.AlarmWindow(), nullptr) << messages().texts().join('\n').toStdString();
    const platform::CVariantArray& alarms = logs.AlarmWindow()->ListBuilder()->AlarmStrings();
    ASSERT_EQ(alarms.GetCount(), 1);
    EXPECT_TRUE(alarms.GetAt(0, 1).toString().endsWith("$$\"VAV_1\" device failed ALARM$$"))
        << alarms.GetAt(0, 1).toString().toStdString();
    // The lock the history's read took has timed out on the device.
    ASSERT_TRUE(LonsimSetOutput(kName, "nviInUse", "0000"));
    EXPECT_EQ(Images(kName), images) << "the commission and the history's read leave the images";
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    EXPECT_TRUE(DeviceFailureText(1).endsWith("$$\"VAV_1\" device failed ALARM$$")) << DeviceFailureText(1).toStdString();

    // The device raises alarm 1, its first mapped controller failing; the Alarms dialog reads it.
    ASSERT_TRUE(LonsimSetOutput(kName, "nvoAlarmStatus", "01" + QString(30, '0')));
    // The dialog lists the controllers of the network the window connected, as the Alarms command does.
    Current()->SetConnectedNetwork(m_network);
    CAlarmsDlg dialog;
    auto* controllers = dialog.findChild<QComboBox*>("1090");
    ASSERT_NE(controllers, nullptr);
    const int hmr = controllers->findText(kName);
    ASSERT_GE(hmr, 0) << controllers->count();
    controllers->setCurrentIndex(hmr);
    ASSERT_EQ(dialog.m_strController, kName);
    QStringList current;
    for (const QListWidgetItem* item : dialog.findChild<QListWidget*>("1028")->findItems("*", Qt::MatchWildcard))
        current << item->text();
    EXPECT_EQ(current, QStringList{QStringLiteral("\"VAV_1\"") + commstr::DEVICE_FAILURE});
}

} // namespace
