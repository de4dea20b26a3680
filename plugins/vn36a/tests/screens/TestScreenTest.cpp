// The test screen through the shipped module against the simulated building manager (in process, on
// the virtual clock): loop 1 a fast PID loop driving a modulating output and an auxiliary output, loop
// 2 a standard thermostat with its first two stages assigned; the device's loops report the modes they
// are given.
#include "HmrFixture.h"
#include "PluginExports.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstring>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

constexpr const char* kLoopsLeftManual = "One or more than one control loops are in Manual/Disable mode.Do you want to "
                                         "put all controll Loops into Auto Mode ?";
constexpr const char* kStartStopLeftManual = "One or more than one Start Stop loops are in Manual/Disable mode. Do "
                                             "you want to put all start stop Loops into Auto Mode ?";

float FloatAt(const lonproto::Bytes& bytes, std::size_t at)
{
    if (bytes.size() < at + 4)
        return -999.0f;
    const std::uint32_t bits = std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
                               std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class TestScreen : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36A_1 type=5 state=4 neuron=") + kNeuron + "\n" + m_extraSite;
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Config1"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits(QStringLiteral("Type"), 1));
            ASSERT_TRUE(i.SetWord(QStringLiteral("ModStage1"), 0x0014));
            ASSERT_TRUE(i.SetWord(QStringLiteral("AuxControl"), 0x0315));
        });
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Config2"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits(QStringLiteral("Type"), 5));
            ASSERT_TRUE(i.SetWord(QStringLiteral("ModStage1"), 0x0015));
            ASSERT_TRUE(i.SetWord(QStringLiteral("Stage2"), 0x0115));
        });
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Object_Name_Table"), [](CConfigImage& i) {
            for (int n = 0; n < 6; ++n)
                ASSERT_TRUE(i.SetText(QStringLiteral("FTLoopName_%1").arg(n), QStringLiteral("LOOP_%1").arg(n + 1)));
            for (int n = 0; n < 8; ++n)
                ASSERT_TRUE(i.SetText(QStringLiteral("SSLoopName_%1").arg(n), QStringLiteral("FAN_%1").arg(n + 1)));
        });
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    lonproto::Bytes& Value(const char* nv) { return Device().nvByName(nv)->value; }
    std::uint8_t Mode(int k) { return Value(QStringLiteral("nviManualMode_%1").arg(k).toLatin1().constData()).at(0); }
    bool Show(const std::function<void(QDialog&)>& steps)
    {
        bool shown = false;
        ShowScreenThroughModule("HMRDLL", pluginexports::ShowTestScreen, Hmr(), 0, [&](QDialog& d) {
            shown = true;
            steps(d);
            return d.result();
        });
        return shown;
    }
    template <class T> static T* Control(QDialog& d, int id) { return d.findChild<T*>(QString::number(id)); }
    static void Click(QDialog& d, int id) { Control<QAbstractButton>(d, id)->click(); }
    static void Choose(QDialog& d, int id, int index)
    {
        auto* combo = Control<QComboBox>(d, id);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static QTabWidget* Tabs(QDialog& d) { return Control<QTabWidget>(d, 12320); }
    static constexpr int kSet = 12321;
    static constexpr int kClose = 2;

    QByteArray m_extraSite;
};

TEST_F(TestScreen, TheLoopsOutputsFollowItsModeTypeAndAssignedOutputs)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Test Screen of VN36A_1");
        EXPECT_FALSE(Control<QPushButton>(d, 1)) << "no OK";
        EXPECT_EQ(Control<QPushButton>(d, kClose)->text(), "Close");
        EXPECT_EQ(Tabs(d)->tabText(0), "Test Mode Control Loops");
        EXPECT_EQ(Tabs(d)->tabText(1), "Test Mode SSLoops");
        auto* loops = Control<QComboBox>(d, 4476);
        ASSERT_EQ(loops->count(), 6);
        EXPECT_EQ(loops->itemText(1), "LOOP_2");
        EXPECT_TRUE(Control<QRadioButton>(d, 1052)->isChecked()) << "loop 1 read in automatic mode";
        const auto enabled = [&] {
            QString text;
            for (int id : {4522, 4467, 4466, 4465, 4464, 4475})
                text += d.findChild<QWidget*>(QString::number(id))->isEnabled() ? '1' : '0';
            return text;
        };
        EXPECT_EQ(enabled(), "000000");
        Click(d, 1031);
        EXPECT_EQ(enabled(), "100001") << "a modulating loop: its percent and its auxiliary output";
        EXPECT_EQ(Control<QLabel>(d, 4471)->text(), "Stage 1");

        Choose(d, 4476, 1);
        EXPECT_EQ(Control<QLabel>(d, 4471)->text(), "Heat1");
        EXPECT_EQ(Control<QLabel>(d, 4470)->text(), "Fan");
        EXPECT_EQ(enabled(), "000000");
        Click(d, 1031);
        EXPECT_EQ(enabled(), "011000") << "a staged loop: the stages it drives";

        Choose(d, 4476, 4);
        Click(d, 1031);
        EXPECT_EQ(enabled(), "000000") << "no loop, nothing to drive";
        Click(d, kClose);
    }));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
}

TEST_F(TestScreen, SetSendsTheModeUntilTheLoopShowsItAndInManualModeTheValues)
{
    std::size_t from = 0;
    ASSERT_TRUE(Show([&](QDialog& d) {
        // Out of range: nothing sent.
        Click(d, 1031);
        Control<QLineEdit>(d, 4522)->setText("200");
        from = Device().log.size();
        Click(d, kSet);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Manual  Percent : Value should be withing -163.84 to 163.83"});
        EXPECT_EQ(plugintest::WireWords(Device(), from), QStringList{});

        // Automatic: the mode alone, sent three times as the device's status shows no mode.
        Click(d, 1052);
        Control<QLineEdit>(d, 4522)->setText("40");
        Click(d, kSet);
        QStringList three;
        for (int k = 0; k < 3; ++k)
            three << "selector nviManualMode_0" << "update nviManualMode_0" << "fetch nvoFTStatusP_0";
        EXPECT_EQ(plugintest::WireWords(Device(), from), three);

        // Manual: once, as the status shows it, then the manual values.
        Click(d, 1031);
        Control<QComboBox>(d, 4475)->setCurrentText("SW_ON");
        from = Device().log.size();
        Click(d, kSet);
        EXPECT_EQ(plugintest::WireWords(Device(), from),
                  QStringList({"selector nviManualMode_0", "update nviManualMode_0", "fetch nvoFTStatusP_0",
                               "selector nviFTManVal_0", "update nviFTManVal_0"}));
        testsupport::screenshot(&d, QStringLiteral("hmrdll-test-screen"));
        messages().clear();
        messages().answer(platform::IDYES);
        from = Device().log.size();
        Click(d, kClose);
    }));
    EXPECT_EQ(messages().texts(), QStringList{kLoopsLeftManual});
    EXPECT_FLOAT_EQ(FloatAt(Value("nviFTManVal_0"), 0), 40.0f);
    EXPECT_EQ(Value("nviFTManVal_0").at(8), 1) << "the auxiliary output on";
    // Yes: the six control loops' modes, the start/stop loops' untouched (their page was never shown).
    QStringList expected;
    for (int n = 0; n < 6; ++n)
        expected << QStringLiteral("fetch nviManualMode_%1").arg(n);
    for (int n = 0; n < 6; ++n)
        expected << QStringLiteral("selector nviManualMode_%1").arg(n) << QStringLiteral("update nviManualMode_%1").arg(n);
    EXPECT_EQ(plugintest::WireWords(Device(), from), expected);
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(Mode(k), 0) << k;
}

TEST_F(TestScreen, StartStopLoopsShowTheirOutputsAndKeepTheirModesUntilClosing)
{
    // Loop 3 in manual mode with its manual value on; loop 5's output on.
    Value("nviManualMode_8")[0] = 2;
    Value("nvoSSStatusP_2")[2] = 2;
    Value("nviStStpManVal_2")[0] = 1;
    Value("nvoSSStatusP_4")[4] = 1;
    std::size_t from = 0;
    ASSERT_TRUE(Show([&](QDialog& d) {
        Tabs(d)->setCurrentIndex(1);
        auto* third = Control<QComboBox>(d, 4502);
        EXPECT_TRUE(Control<QRadioButton>(d, 4515)->isChecked());
        EXPECT_TRUE(third->isEnabled());
        EXPECT_EQ(third->currentText(), "ON");
        EXPECT_FALSE(Control<QComboBox>(d, 4500)->isEnabled());
        EXPECT_EQ(Control<QComboBox>(d, 4500)->currentText(), "ON") << "loop 5's status output";
        EXPECT_EQ(Control<QComboBox>(d, 4504)->currentText(), "OFF");
        EXPECT_EQ(d.findChild<QWidget*>("4510")->property("title").toString(), "Start Stop Loop: FAN_3");

        // Set writes the manual loop alone; loop 1 switched to disabled is written only on closing.
        Click(d, 4488);
        third->setCurrentText("OFF");
        from = Device().log.size();
        Click(d, kSet);
        EXPECT_EQ(plugintest::WireWords(Device(), from),
                  QStringList({"selector nviManualMode_8", "update nviManualMode_8", "fetch nvoSSStatus_2",
                               "fetch nviStStpManVal_2", "selector nviStStpManVal_2", "update nviStStpManVal_2"}));
        EXPECT_EQ(Value("nviStStpManVal_2").at(0), 0);
        EXPECT_EQ(Mode(6), 0);
        testsupport::screenshot(&d, QStringLiteral("hmrdll-test-screen-startstop"));
        messages().answer(platform::IDNO);
        Click(d, kClose);
    }));
    EXPECT_EQ(messages().texts(), QStringList{kStartStopLeftManual});
    EXPECT_EQ(Mode(6), 1) << "loop 1 disabled as chosen";
    EXPECT_EQ(Mode(8), 2) << "the manual loop keeps what Set wrote";
    for (int k : {7, 9, 10, 11, 12, 13})
        EXPECT_EQ(Mode(k), 0) << k;
}

TEST_F(TestScreen, ADeviceThatStopsAnsweringIsToldAndTheScreenStays)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        Click(d, 1031);
        Device().faults.noAnswer = true;
        Click(d, kSet);
        EXPECT_EQ(messages().texts(), QStringList{"Failed in Fetch NV Selector"});
        EXPECT_EQ(d.result(), 0) << "still open";
        messages().clear();
        Choose(d, 4476, 1);
        EXPECT_EQ(messages().texts(), QStringList{"Failed in Fetch NV"});
        messages().clear();
        Click(d, kClose);
        EXPECT_EQ(messages().texts(), QStringList{"Failed in Fetch NV"}) << "no question without the modes";
    }));
}

class SilentTestScreen : public TestScreen {
protected:
    QByteArray SiteText() const override { return TestScreen::SiteText() + "  fault no-answer\n"; }
};

TEST_F(SilentTestScreen, ADeviceThatDoesNotAnswerOpensNothing)
{
    EXPECT_FALSE(Show([](QDialog&) {}));
    EXPECT_EQ(messages().texts(), QStringList{"Node may be either offline or not responding, Aborting the operation."});
}

TEST_F(TestScreen, YesOnTheStartStopPagePutsAllEightLoopsBackToAutomatic)
{
    Value("nviManualMode_8")[0] = 2;
    Value("nvoSSStatusP_2")[2] = 2;
    ASSERT_TRUE(Show([&](QDialog& d) {
        Tabs(d)->setCurrentIndex(1);
        messages().answer(platform::IDYES);
        Click(d, kClose);
    }));
    EXPECT_EQ(messages().texts(), QStringList{kStartStopLeftManual}) << "the control loops were all automatic";
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(Mode(k), 0) << k;
    QStringList written;
    for (const QString& word : plugintest::WireWords(Device()))
        if (word.startsWith("update "))
            written << word.mid(7);
    QStringList eight;
    for (int k = 6; k < 14; ++k)
        eight << QStringLiteral("nviManualMode_%1").arg(k);
    EXPECT_EQ(written, eight);
}

} // namespace
