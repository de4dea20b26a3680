// The plant controller's test screen through the shipped module against the simulated VN36C, in
// process and over UDP through lonsim: control loop 1 "AHU1" with an analog EPID output and a staged
// sequencer 1, start/stop loop 1 "Fan" with an output, logic loop 1 with a digital output. The
// simulated device's loops take the modes the requests give them.
#include "CDeviceAccess.h"
#include "PluginExports.h"
#include "Screenshot.h"
#include "VN36CFixture.h"
#include "Vn36cDevice.h"
#include "WireLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <optional>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

// Drives the sheet by the object names of its controls and judges it by what reached the device,
// by the loop modes the device then has and by the messages told. SetUp stores a project with one
// configured loop of each kind, and Show runs a test's steps while the sheet is open. Positions in
// the device's log, taken between clicks, separate the traffic of one click from that of the next.
// FloatAt reads the manual values, high byte first; for too few bytes it gives -999, which no
// expected percentage equals.
float FloatAt(const QByteArray& bytes, int at)
{
    if (bytes.size() < at + 4)
        return -999.0f;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 8) | std::uint8_t(bytes[at + i]);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class TestScreenEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36C_1 type=30 state=4 neuron=") + kNeuron + "\n";
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The digital output indexes run in groups of four, EPID first and then the sequencers:
        // index 5 gives (5 - 1) / 4 = 1 and (5 - 1) % 4 = 0, so stage 1 of sequencer 1.
        EditStored(VN36C(), ImageKind::FV, QStringLiteral("Flexible_Loop_Config1"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits(QStringLiteral("Type"), 1));
            ASSERT_TRUE(i.SetByte(QStringLiteral("AO_Index1"), 1));
            ASSERT_TRUE(i.SetByte(QStringLiteral("DO_Index5"), 1));
        });
        EditStored(VN36C(), ImageKind::FV, QStringLiteral("Start_Stop_Config1"),
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetByte(QStringLiteral("DigitalOutSS"), 1)); });
        EditStored(VN36C(), ImageKind::FV, QStringLiteral("Logic_Configuration1"),
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetByte(QStringLiteral("OR_DO"), 1)); });
        // Logic loop 1 gets no name here, so its page is expected to list it as "Logic_Loop_1".
        EditStored(VN36C(), ImageKind::FV, QStringLiteral("Object_Name_Table"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetText(QStringLiteral("FlexibleControlLoopName_1"), QStringLiteral("AHU1")));
            ASSERT_TRUE(i.SetText(QStringLiteral("SSControlLoopName_1"), QStringLiteral("Fan")));
        });
    }
    // The module's sheet; false when it did not open.
    bool Show(const std::function<void(QDialog&)>& steps)
    {
        // Set only when the module really hands over a dialog. An ASSERT that fails within the
        // steps returns from the steps alone, so the result still says whether the sheet opened.
        bool shown = false;
        ShowScreenThroughModule("VN36CController", pluginexports::ShowTestScreen, VN36C(), 1, [&](QDialog& d) {
            shown = true;
            steps(d);
            return d.result();
        });
        return shown;
    }
    // A control of the page shown (the pages number their controls each on its own), or of the sheet.
    template <class Control = QAbstractButton> static Control* Find(QDialog& d, const char* id)
    {
        // The page in front is searched first because an id may occur on several pages; a search
        // of the whole sheet could return a control of a hidden page. Buttons of the sheet itself,
        // such as "2", are found by the second search.
        auto* tabs = d.findChild<QTabWidget*>("12320");
        Control* found = tabs && tabs->currentWidget() ? tabs->currentWidget()->findChild<Control*>(id) : nullptr;
        return found ? found : d.findChild<Control*>(id);
    }
    static void Click(QDialog& d, const char* id)
    {
        auto* button = Find(d, id);
        ASSERT_NE(button, nullptr) << id;
        // Qt ignores click() on a disabled button, so a test can also press one to prove that
        // nothing is sent.
        button->click();
    }
    static void Page(QDialog& d, int index) { d.findChild<QTabWidget*>("12320")->setCurrentIndex(index); }
    // What went to the device since: each word, an update followed by its bytes.
    QStringList Sent(std::size_t from)
    {
        QStringList sent;
        lonsim::Device& device = *Devices().device(kName);
        const QStringList words = plugintest::WireWords(device, from);
        // Selector queries are left out. The bytes are those the variable holds now, not those of
        // each update, so after several updates of one variable every entry shows the last value.
        // The name starts after the seven characters of "update ".
        for (const QString& word : words)
            if (word.startsWith("update "))
                sent << word + " " + QString::fromStdString(lonproto::hex(device.nvByName(word.mid(7).toStdString())->value));
        return sent;
    }
    // Only for the in-process device; the cast throws std::bad_cast if the device is of another
    // type.
    lonsim::Vn36cDevice& Plant() { return dynamic_cast<lonsim::Vn36cDevice&>(*Devices().device(kName)); }
};

using TestScreenInProcess = plugintest::AtSite<TestScreenEndToEnd, plugintest::Site::InProcess>;
using TestScreenOverUdp = plugintest::AtSite<TestScreenEndToEnd, plugintest::Site::Udp>;

TEST_F(TestScreenInProcess, ManualOnAControlLoopSendsTheModeOnceAndTheManualValuesEachTime)
{
    lonsim::Device& device = *Devices().device(kName);
    std::size_t first = 0, second = 0, end = 0;
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Test Screen of VN36C_1");
        auto* list = Find<QComboBox>(d, "4468");
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->itemText(0), "AHU1");
        EXPECT_TRUE(Find<QRadioButton>(d, "1052")->isChecked()) << "read as automatic";
        Click(d, "1031");
        EXPECT_TRUE(Find<QLineEdit>(d, "210")->isEnabled()) << "the EPID output is analog";
        EXPECT_FALSE(Find<QLineEdit>(d, "211")->isEnabled()) << "sequencer 1 is staged";
        EXPECT_TRUE(Find<QRadioButton>(d, "221")->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(d, "223")->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(d, "245")->isEnabled()) << "no auxiliary output";
        Find<QLineEdit>(d, "210")->setText("42.5");
        Click(d, "221");
        testsupport::screenshot(&d, QStringLiteral("vn36c-test-screen"));
        // The log is measured around each Set: first to second is the first Set, second to end the
        // repeated one. Whatever the Auto Set and the closing add comes after end.
        first = device.log.size();
        Click(d, "4523");
        second = device.log.size();
        Click(d, "4523");
        end = device.log.size();
        Click(d, "1052");
        Click(d, "4523");
        Click(d, "2");
    }));
    EXPECT_EQ(plugintest::WireWords(device, first).mid(0, int(second - first)),
              QStringList({"selector nviRequest", "update nviRequest", "selector nviFTManVal_0", "update nviFTManVal_0"}));
    // Two leading bytes and three of value: 0x0001 is the object, control loop 1, and 0D the
    // request for manual.
    EXPECT_EQ(device.log[first + 1].apdu.size(), 5u);
    EXPECT_EQ(lonproto::hex(lonproto::Bytes(device.log[first + 1].apdu.begin() + 2, device.log[first + 1].apdu.end())),
              "00010D");
    EXPECT_GE(device.log[first + 2].at - device.log[first + 1].at, 2000u) << "the loop is given 2 s";
    // The repeated Set still asks for the selector of nviRequest but no longer updates it, since
    // the loop is already in manual; the values go out again.
    const QStringList again = plugintest::WireWords(device, second);
    EXPECT_EQ(again.mid(0, int(end - second)),
              QStringList({"selector nviRequest", "selector nviFTManVal_0", "update nviFTManVal_0"}));
    // Read after the Auto Set and the closing, so it also shows that neither of them overwrote the
    // manual values.
    const QByteArray manual = QByteArray::fromHex(QByteArray::fromStdString(lonproto::hex(device.nvByName("nviFTManVal_0")->value)));
    EXPECT_FLOAT_EQ(FloatAt(manual, 0), 42.5f);
    EXPECT_EQ(std::uint8_t(manual[16]), 0x10) << "stage 1 of sequencer 1";
    EXPECT_EQ(Plant().loopMode(1), 0) << "Auto was sent last, so Close asked nothing";
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
}

// What a Set in manual mode makes of the EPID percent box: sent only from within 0 to 100, an empty
// box read as 0 after its message, Escape in the box putting 0 in it and leaving the sheet open.
TEST_F(TestScreenInProcess, APercentIsSentOnlyFromWithinItsRange)
{
    struct Case {
        const char* typed;
        bool escape;
        std::optional<float> sent;
        QString message;
    };
    const Case cases[] = {
        {"100", false, 100.0f, {}},
        {"0", false, 0.0f, {}},
        {"100.01", false, std::nullopt, "Please enter a number between 0.00 and 100.00"},
        {"", false, 0.0f, "Edit box is empty"},
        {"55", true, 0.0f, {}},
    };
    lonsim::Device& device = *Devices().device(kName);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + (c.escape ? "\" then Escape" : "\""));
        // Closing with No leaves the loop in manual after a case that sent, so each case starts by
        // putting it back to automatic.
        ASSERT_TRUE(Plant().setLoopMode(1, 0));
        // A value no case sends: four bytes of 0x7f read as about 3.4e38, so a 0 that was sent
        // differs from a variable that was never written.
        Plant().nvByName("nviFTManVal_0")->value.assign(Plant().nvByName("nviFTManVal_0")->value.size(), 0x7f);
        messages().clear();
        std::size_t from = 0;
        QStringList told;
        ASSERT_TRUE(Show([&](QDialog& d) {
            Click(d, "1031");
            auto* box = Find<QLineEdit>(d, "210");
            box->setText(c.typed);
            if (c.escape) {
                QTest::keyClick(box, Qt::Key_Escape);
                EXPECT_EQ(box->text(), "0");
                EXPECT_EQ(d.result(), 0) << "Escape in the box does not close the sheet";
            }
            from = device.log.size();
            Click(d, "4523");
            // Copied before the closing, whose question about loops left in manual would otherwise
            // be among the messages.
            told = messages().texts();
            messages().answer(platform::IDNO);
            Click(d, "2");
        }));
        EXPECT_EQ(told.join("; ").contains(c.message), true) << told.join("; ").toStdString();
        // A case without a message passes the check above whatever was told, so it has to be
        // compared with an empty list as well.
        if (c.message.isEmpty()) {
            EXPECT_EQ(told, QStringList());
        }
        if (!c.sent) {
            // The words run from just before the Set to after the closing, so the closing must
            // have sent nothing either.
            EXPECT_EQ(plugintest::WireWords(device, from).mid(0, 1), QStringList()) << "nothing, not even the mode";
            EXPECT_EQ(Plant().loopMode(1), 0);
            continue;
        }
        const QByteArray manual =
            QByteArray::fromHex(QByteArray::fromStdString(lonproto::hex(device.nvByName("nviFTManVal_0")->value)));
        EXPECT_FLOAT_EQ(FloatAt(manual, 0), *c.sent);
    }
}

// Closing with a box left out of its range says nothing about the range as the box loses the focus
// with the sheet.
TEST_F(TestScreenInProcess, ClosingWithAPercentOutOfRangeGivesNoRangeMessage)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        Click(d, "1031");
        auto* box = Find<QLineEdit>(d, "210");
        box->setText("150");
        QTest::keyClick(Find<QPushButton>(d, "2"), Qt::Key_Escape);
        // An open sheet has the result 0, and so does one rejected in Qt's usual way; 1 therefore
        // shows that the sheet closed along its own path.
        EXPECT_EQ(d.result(), 1) << "Escape outside the boxes closes the sheet";
        // The focus loss is delivered by hand once the sheet has closed, with 150 still in the
        // box. sendEvent returns after the box has handled it, so a message would already be in
        // the list checked below.
        QFocusEvent leaving(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(box, &leaving);
    }));
    EXPECT_EQ(messages().texts(), QStringList()) << "nothing was sent, nothing to ask";
}

TEST_F(TestScreenInProcess, EachKindOfLoopIsAddressedByItsObject)
{
    // The loops of all kinds share one numbering on the device: start/stop loop 1 is object 11 and
    // logic loop 1 is object 19.
    ASSERT_TRUE(Show([&](QDialog& d) {
        Page(d, 1);
        EXPECT_EQ(Find<QWidget>(d, "4512")->property("title").toString(), "Fan");
        EXPECT_FALSE(Find<QRadioButton>(d, "4485")->isEnabled()) << "loop 2 has no output";
        Click(d, "4488");
        Click(d, "4521");
        EXPECT_EQ(Plant().loopMode(11), 1);
        Page(d, 2);
        EXPECT_EQ(Find<QComboBox>(d, "239")->itemText(0), "Logic_Loop_1");
        Click(d, "243");
        Click(d, "251");
        EXPECT_EQ(Plant().loopMode(19), 1);
        // 0x0013 is object 19, and the last byte is the request, 1.
        EXPECT_EQ(lonproto::hex(Plant().nvByName("nviRequest")->value), "001301");
        messages().answer(platform::IDNO);
        Click(d, "2");
    }));
    EXPECT_EQ(messages().texts().filter("Mode").join(""),
              "Some Loops are in Manual / Disable Mode.Do you want to set them to Auto Mode?");
    EXPECT_EQ(Plant().loopMode(11), 1) << "No sends nothing";
}

TEST_F(TestScreenInProcess, ClosingWithALoopLeftDisabledPutsEveryLoopBackToAutomatic)
{
    ASSERT_TRUE(Plant().setLoopMode(1, 1));
    // Object 30 is none of the loops configured in SetUp; it is here to show that the closing
    // reaches loops the pages do not offer.
    ASSERT_TRUE(Plant().setLoopMode(30, 2));
    lonsim::Device& device = *Devices().device(kName);
    std::size_t from = 0;
    messages().answer(platform::IDYES);
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_TRUE(Find<QRadioButton>(d, "1053")->isChecked());
        from = device.log.size();
        Click(d, "2");
    }));
    EXPECT_EQ(messages().texts(),
              QStringList{"Some Loops are in Manual / Disable Mode.Do you want to set them to Auto Mode?"});
    // Object 0 with request 0 speaks to all loops at once, so one update brings back both 1 and
    // 30.
    EXPECT_EQ(Sent(from).mid(0, 1), QStringList{"update nviRequest 000000"});
    EXPECT_EQ(Plant().loopMode(1), 0);
    EXPECT_EQ(Plant().loopMode(30), 0);
}

// A loop the device keeps out of automatic: three tries, then the loop is named.
TEST_F(TestScreenInProcess, ALoopThatStaysOutOfAutomaticIsNamedAfterThreeTries)
{
    ASSERT_TRUE(Plant().setLoopMode(1, 2));
    ASSERT_TRUE(Plant().setLoopMode(11, 1));
    // The simulated device keeps object 11 in its mode whatever is requested, while loop 1 follows
    // the first request and must not be named at the end.
    Plant().heldObjects = {11};
    lonsim::Device& device = *Devices().device(kName);
    std::size_t from = 0;
    messages().answer(platform::IDYES);
    ASSERT_TRUE(Show([&](QDialog& d) {
        from = device.log.size();
        Click(d, "2");
    }));
    EXPECT_EQ(Sent(from).count("update nviRequest 000000"), 3);
    EXPECT_EQ(messages().texts(),
              QStringList({"Some Loops are in Manual / Disable Mode.Do you want to set them to Auto Mode?",
                           "These loops are still not in Auto Mode: Fan"}));
    EXPECT_EQ(Plant().loopMode(1), 0);
}

TEST_F(TestScreenInProcess, WithoutConfiguredLoopsThePagesOfferNothing)
{
    // Zeros of the same length as the stored text clear the output indexes, and a loop without
    // outputs is not offered.
    for (const char* fv : {"Flexible_Loop_Config1", "Start_Stop_Config1", "Logic_Configuration1"})
        ASSERT_TRUE(StoreFV(VN36C(), QLatin1String(fv), QString(FV(QLatin1String(fv)).size(), '0')));
    lonsim::Device& device = *Devices().device(kName);
    std::size_t from = 0;
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_FALSE(Find<QComboBox>(d, "4468")->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(d, "1031")->isEnabled());
        Page(d, 1);
        EXPECT_FALSE(Find<QPushButton>(d, "4521")->isEnabled());
        Page(d, 2);
        EXPECT_FALSE(Find<QPushButton>(d, "251")->isEnabled());
        // Taken after the pages were shown, so the Set, the help and the closing must together
        // send nothing.
        from = device.log.size();
        Click(d, "4523");
        Click(d, "9");
        Click(d, "2");
    }));
    EXPECT_EQ(plugintest::WireWords(device, from), QStringList());
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(HelpKeywords(), QStringList{"Vireon 36C Plant Controller Diagnostics"});
}

TEST_F(TestScreenInProcess, AnOffLineNodeOpensNothing)
{
    Devices().device(kName)->faults.noAnswer = true;
    // The steps should never run; reject() is there to close a sheet that opens after all, so that
    // the test fails instead of waiting.
    EXPECT_FALSE(Show([](QDialog& d) { d.reject(); }));
    EXPECT_EQ(messages().texts(), QStringList{"Node may be either offline or not responding, Aborting the operation."});
}

// Silent after the sheet opened: the Set stops at its first step, told, and the sheet stays usable.
TEST_F(TestScreenInProcess, ADeviceThatFallsSilentStopsTheSetAtItsFirstStep)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        Click(d, "1031");
        // Silenced only now, after the sheet has read the loops. The first thing a Set sends is
        // the query for the selector of nviRequest, and that is the step the message names.
        Devices().device(kName)->faults.noAnswer = true;
        Click(d, "4523");
        EXPECT_TRUE(Find<QPushButton>(d, "4523")->isEnabled());
        Click(d, "2");
    }));
    EXPECT_EQ(messages().texts(), QStringList{"Failed in  Fetch NV Selector"}) << "nothing was sent, nothing to ask";
    EXPECT_EQ(Plant().loopMode(1), 0);
}

TEST_F(TestScreenOverUdp, ManualOnAControlLoopReachesTheDevice)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        Click(d, "1031");
        Find<QLineEdit>(d, "210")->setText("42.5");
        Click(d, "4523");
        messages().answer(platform::IDYES);
        Click(d, "2");
    }));
    EXPECT_EQ(messages().texts(),
              QStringList{"Some Loops are in Manual / Disable Mode.Do you want to set them to Auto Mode?"});
    // The device lives in lonsim here, so its variables are read back over the link instead of
    // from an object in the test.
    pluginkit::CDeviceAccess device(VN36C());
    const QByteArray manual = device.FetchNV(QStringLiteral("nviFTManVal_0")).value_or(QByteArray());
    EXPECT_FLOAT_EQ(FloatAt(manual, 0), 42.5f);
    EXPECT_EQ(device.FetchNV(QStringLiteral("nviRequest")).value_or(QByteArray()).toHex(), "000000")
        << "closing put the loops back";
    // A failed read yields fifteen bytes of 0x7f, so byte 14 would be 127 and the check fails
    // instead of passing on missing data.
    EXPECT_EQ(device.FetchNV(QStringLiteral("nvoFTStatus_0")).value_or(QByteArray(15, '\x7f')).at(14), 0);
}

} // namespace
