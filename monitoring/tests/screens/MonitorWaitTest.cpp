// Monitor of a building manager whose configuration must come from the device (it is not
// commissioned): the reads ask the device for the transfer's status as the commission's reads do, a
// wait of over a second shows the program's progress box, and a device that does not give its
// configuration is told by controller and by what failed, once; in process and over UDP.
#include "CProgressBox.h"
#include "MonitorFixture.h"
#include "MonitorStrings.h"
#include "PollingClock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

using monitoring::CMonitorPropSheet;

// The progress boxes shown while it lives, by their texts.
class ShownBoxes : public QObject {
public:
    ShownBoxes() { qApp->installEventFilter(this); }
    ~ShownBoxes() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String(pluginkit::CProgressBox::kObjectName))
            if (auto* label = watched->findChild<QLabel*>())
                texts << label->text();
        return false;
    }
};

// Every progress box still there.
int OpenBoxes()
{
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(pluginkit::CProgressBox::kObjectName))
            ++open;
    return open;
}

class MonitorWait : public MonitorTest {
protected:
    static constexpr const char* kHmr = "VN36A_1";
    static QByteArray Device(const QByteArray& faults = {})
    {
        return "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
               "  file 1 7935 defaults\n  file 8 3303 defaults\n" + faults;
    }
    QByteArray SiteText() const override { return Site() + Device(m_faults); }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kHmr), ctype::VN36A, 19, 2, 1, QStringLiteral("04A5C1000513")), nullptr);
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'VN36A_1'");
    }
    lonsim::Device& Hmr() { return *Devices().device(kHmr); }
    QByteArray m_faults;
};

// A device that sends the transfer's status only when asked: the monitor's read asks, as the
// commission's reads do, and waits for nothing sent unasked (each such wait lasts 2.4 s).
class MonitorOfQuietDevice : public MonitorWait {
protected:
    MonitorOfQuietDevice() { m_faults = "  fault quiet-file-status\n"; }
};

TEST_F(MonitorOfQuietDevice, TheConfigurationIsReadAskingForTheTransfersStatus)
{
    ShownBoxes boxes;
    const std::uint64_t start = m_clock.tickCount();
    std::uint64_t opened = 0;
    const int result = Monitor(kHmr, [&](CMonitorPropSheet&) {
        opened = m_clock.tickCount();
        return 2;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_shown, 1) << messages().texts().join('|').toStdString();
    EXPECT_LT(opened - start, 2400u) << "no wait for a status sent unasked";
    EXPECT_EQ(boxes.texts, QStringList()) << "a prompt read shows no box";
    EXPECT_EQ(messages().count(), 0);
}

// The device answers its status query and then does not give its configuration: while the monitor
// waits past a second the box says for what; then one message names the controller and what failed,
// and no sheet opens.
TEST_F(MonitorWait, AConfigurationTheDeviceDoesNotGiveIsToldByControllerAndWhatFailed)
{
    const struct {
        const char* what;
        std::function<void(lonsim::Device&)> fault;
        QString message;
        bool waited;
        int result; // InitMonitor's: 0 only when the device does not answer its status query
    } cases[] = {
        {"file positions refused", [](lonsim::Device& d) { d.faults.refuseFilePositions = 100; },
         "Unable to fetch the FV User_Attribute_Name_Table of VN36A_1: the device did not complete the file "
         "transfer.",
         true, 1},
        {"silent after the status query", [](lonsim::Device& d) { d.faults.silentFrom = int(d.log.size()) + 2; },
         "Unable to fetch the FV User_Attribute_Name_Table of VN36A_1: the device did not give its program version.",
         false, 1},
        {"silent from the start", [](lonsim::Device& d) { d.faults.noAnswer = true; },
         "VN36A_1: Unable to monitor the Device.Device may be either offline or not responding.", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hmr().faults = {};
        c.fault(Hmr());
        messages().clear();
        ShownBoxes boxes;
        EXPECT_EQ(Monitor(kHmr, [&](CMonitorPropSheet&) { return 2; }), c.result);
        EXPECT_EQ(m_shown, 0);
        EXPECT_EQ(messages().texts(), QStringList{c.message});
        if (c.waited) {
            EXPECT_EQ(boxes.texts, QStringList{"Reading the configuration of VN36A_1 from the device ..."});
        }
        EXPECT_EQ(OpenBoxes(), 0) << "the box goes with the wait";
    }
}

class MonitorWaitOverUdp : public MonitorWait {
protected:
    MonitorWaitOverUdp() { m_faults = "  fault refuse-file-position 100\n"; }
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(MonitorWaitOverUdp, AConfigurationTheDeviceDoesNotGiveIsToldByControllerAndWhatFailed)
{
    ShownBoxes boxes;
    EXPECT_EQ(Monitor(kHmr, [&](CMonitorPropSheet&) { return 2; }), 1);
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(messages().texts(), QStringList{"Unable to fetch the FV User_Attribute_Name_Table of VN36A_1: the device "
                                              "did not complete the file transfer."});
    EXPECT_EQ(boxes.texts, QStringList{"Reading the configuration of VN36A_1 from the device ..."});
    EXPECT_EQ(OpenBoxes(), 0);
}

} // namespace
