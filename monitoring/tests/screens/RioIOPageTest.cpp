// The remote I/O module's input and output page against its simulated device: names from the
// project, analog inputs in the project's units (5 and 6 by their sensor kinds), digital input states,
// outputs as the commands of their channels; unused ones never asked for; a device that falls silent
// keeps what was shown; once over UDP.
#include "CConfigImage.h"
#include "CRioIOPage.h"
#include "MonitorFixture.h"
#include "RemoteIO.h"
#include "Screenshot.h"

#include <QTabWidget>

#include <cstring>
#include <limits>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CRioIOPage;

// Puts one remote I/O module on the site and gives the tests its selections, values and names.
// Selections and AnalogValues are the single source for both kinds of site: Configure sets them as
// outputs in process, and SiteValues writes them into the site's text for the device over UDP.
class RioIOPage : public MonitorTest {
protected:
    static constexpr const char* kRio = "RIO_1";
    QByteArray SiteText() const override
    {
        return Site() + "device RIO_1 type=6 neuron=04A5C1000514 state=4 domain=123456 subnet=1 node=20\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kRio), ctype::RIO, 20, 2, 1, QStringLiteral("04A5C1000514")), nullptr);
    }
    lonsim::Device& Rio() { return *Devices().device(kRio); }

    static lonproto::Bytes Bytes(const QByteArray& bytes) { return lonproto::Bytes(bytes.begin(), bytes.end()); }
    static lonproto::Bytes Float(float value)
    {
        // Copies the float's bits into an integer, and the shifts then give the highest byte first
        // on any host: 20.0f is 0x41A00000 and becomes 41 a0 00 00.
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
    }
    // Highest byte first as well: 8000 is 0x1F40 and becomes 1f 40. The casts keep the low eight
    // bits.
    static lonproto::Bytes Word(int value) { return {std::uint8_t(value >> 8), std::uint8_t(value)}; }
    int Fetches(const QString& nvName, size_t from = 0)
    {
        return int(plugintest::WireWords(Rio(), from).count(QStringLiteral("fetch ") + nvName));
    }
    // The index is written only when a page is found, so callers start it at -1.
    static CRioIOPage* Find(CMonitorPropSheet& sheet, int* index)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CRioIOPage*>(sheet.GetPage(i))) {
                *index = i;
                return page;
            }
        return nullptr;
    }

    // The module's selections: analog input 5 a CO2 sensor, 6 none; digital inputs 1-3 used, 4 not.
    // Output 1 modulates channel 2, output 2 switches channel 1, output 3 float-closes channel 2,
    // output 4 names no channel, output 5 is unused, output 6 switches channel 3.
    static QByteArray Selections()
    {
        // Starts from 29 zero bytes, the length that SiteValues states for nciIoSelect, so a
        // selection not set below is 0.
        pluginkit::CConfigImage select = pluginkit::CConfigImage::FromBytes(
            ctype::RIO, pluginkit::ImageKind::NV, QStringLiteral("nciIoSelect"), QByteArray(29, '\0'));
        select.SetByte(QStringLiteral("Ai5VoltageInput"), 6); // SPACE_CO2_AI
        select.SetByte(QStringLiteral("Ai6VoltageInput"), 255);
        for (int j = 1; j <= 3; ++j)
            select.SetByte(QStringLiteral("DigitalIn%1Sel1").arg(j), 1);
        select.SetByte(QStringLiteral("DigitalIn4Sel1"), 255);
        // Listed for outputs 1 to 8. Outputs 1 and 3 name channel 2 on purpose: the float close
        // shows the remainder of the command that output 1 modulates. The 0 and the 255 are two
        // different ways to be without a command.
        const int selections[] = {19, 2, 27, 0, 255, 4, 255, 255};
        for (int j = 0; j < 8; ++j)
            select.SetByte(QStringLiteral("DigitalOut%1Select").arg(j + 1), std::uint8_t(selections[j]));
        return select.Bytes();
    }
    static lonproto::Bytes AnalogValues()
    {
        lonproto::Bytes ai;
        // One float for each of the six analog inputs, 24 bytes in all. The NaN makes input 2
        // invalid, and input 6 has a value although no sensor kind is selected for it.
        for (float v : {20.0f, std::numeric_limits<float>::quiet_NaN(), 21.0f, 22.0f, 800.0f, 1.0f}) {
            const lonproto::Bytes f = Float(v);
            ai.insert(ai.end(), f.begin(), f.end());
        }
        return ai;
    }
    // The same values as the site's lines, for the module behind lonsim.
    static QByteArray SiteValues()
    {
        // These lines must stay equal to the outputs set in Configure, or the two kinds of site
        // would show different values: c801 is the pair 200 and 1, 1f40 is 8000 and 7fff is 32767.
        const lonproto::Bytes ai = AnalogValues();
        const QByteArray aiHex = QByteArray(reinterpret_cast<const char*>(ai.data()), int(ai.size())).toHex();
        return "  nv 39 nciIoSelect 29 " + Selections().toHex() + "\n  nv 26 nvoRioAi 24 " + aiHex +
               "\n  nv 11 nvoRemoteDigIn[0] 2 c801\n  nv 12 nvoRemoteDigIn[1] 2 0000\n"
               "  nv 4 nviRemoteCmd[1] 2 0000\n  nv 5 nviRemoteCmd[2] 2 1f40\n  nv 6 nviRemoteCmd[3] 2 7fff\n";
    }

    // Must run before the sheet is opened. Its ASSERTs leave this method alone; the test that
    // called it goes on.
    void Configure()
    {
        // Over UDP these values are already in the site's text, so only the names below are left
        // to do.
        if (SiteKind() == plugintest::Site::InProcess) {
            ASSERT_TRUE(Rio().setOutput("nciIoSelect", Bytes(Selections())));
            ASSERT_TRUE(Rio().setOutput("nvoRioAi", AnalogValues()));
            ASSERT_TRUE(Rio().setOutput("nvoRemoteDigIn[0]", {200, 1}));
            ASSERT_TRUE(Rio().setOutput("nvoRemoteDigIn[1]", {0, 0}));
            ASSERT_TRUE(Rio().setOutput("nviRemoteCmd[1]", Word(0)));
            ASSERT_TRUE(Rio().setOutput("nviRemoteCmd[2]", Word(8000)));
            ASSERT_TRUE(Rio().setOutput("nviRemoteCmd[3]", Word(32767)));
        }
        const ControllerData rio = Record(QLatin1String(kRio));
        // The names live in the project and not in the module, so they are stored for both kinds
        // of site. Inputs and outputs without a name here keep the page's own labels.
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(rio, QStringLiteral("InputNameInfo"));
        names.SetText(QStringLiteral("Ai1Name"), QStringLiteral("Return air"));
        names.SetText(QStringLiteral("Di1Name"), QStringLiteral("Fan proof"));
        names.SetText(QStringLiteral("Do1Name"), QStringLiteral("Valve A"));
        ASSERT_EQ(Db().SetFVDataInProjDbs(rio.Network_ID, rio.Subnet_ID, rio.Controller_ID, "InputNameInfo", names.Hex()), 1);
    }
};

TEST_F(RioIOPage, ShowsInputsAndTheCommandsOfTheOutputsUnderTheProjectsNames)
{
    Configure();
    Monitor(kRio, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CRioIOPage* page = Find(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // After the template pages of the two tabs.
        EXPECT_EQ(index, 2);
        EXPECT_EQ(sheet.TabControl()->tabText(index), QStringLiteral("Input/Output"));
        // Marks the log before the page is activated, so that the checks for zero fetches cover
        // its first reading.
        const size_t before = Rio().log.size();
        EXPECT_TRUE(sheet.SetActivePage(index));

        EXPECT_EQ(page->AnalogLabel(0)->text(), QStringLiteral("Return air"));
        EXPECT_EQ(page->AnalogLabel(1)->text(), QStringLiteral("AI Sensor 2")); // no name: the label stays
        EXPECT_EQ(page->AnalogUnit(0)->text(), QStringLiteral("Deg F"));
        // The module gives 20.0 in Deg C and the project shows Deg F: 20.0 * 1.8 + 32 = 68.0.
        EXPECT_EQ(page->AnalogValue(0)->text(), QStringLiteral("68.0"));
        EXPECT_EQ(page->AnalogValue(1)->text(), QStringLiteral("Invalid"));
        // An invalid value stands without a unit, even though input 1 beside it has one.
        EXPECT_TRUE(page->AnalogUnit(1)->text().isEmpty());
        // 96 is the unit that belongs to SPACE_CO2_AI, the kind selected for input 5. The expected
        // text is worked out from the project's display unit, so it follows the project's
        // settings.
        EXPECT_EQ(page->AnalogUnit(4)->text(), pluginkit::UnitName(pluginkit::ProjectDisplayUnit(96, false)));
        EXPECT_TRUE(page->AnalogUnit(5)->text().isEmpty()); // no sensor kind

        EXPECT_EQ(page->DigitalLabel(0)->text(), QStringLiteral("Fan proof"));
        EXPECT_EQ(page->DigitalValue(0)->text(), QStringLiteral("ON"));
        EXPECT_EQ(page->DigitalValue(1)->text(), QStringLiteral("OFF"));
        // Input 4 is selected as 255, so its state is not asked for and the text comes from the
        // selection alone.
        EXPECT_EQ(page->DigitalValue(3)->text(), QStringLiteral("UNUSED"));
        EXPECT_EQ(Fetches(QStringLiteral("nvoRemoteDigIn[3]"), before), 0);

        EXPECT_EQ(page->OutputLabel(0)->text(), QStringLiteral("Valve A"));
        // The raw command counts 200 to the percent: 8000 / 200 = 40.000.
        EXPECT_EQ(page->OutputValue(0)->text(), QStringLiteral("40.000"));
        EXPECT_EQ(page->OutputUnit(0)->text(), QStringLiteral("%"));
        EXPECT_EQ(page->OutputValue(1)->text(), QStringLiteral("OFF"));
        // Output 3 reads the same channel as output 1 and shows what is left to 100: 100 - 40 =
        // 60. The name in the text is that of the modulating output on that channel.
        const QString closing = QStringLiteral("60.000% (Float Close for \"Valve A\")");
        EXPECT_EQ(page->OutputValue(2)->text(), closing);
        EXPECT_EQ(page->OutputValue(2)->toolTip(), closing);
        // The percent sign is already part of the text, so the unit beside it stays empty.
        EXPECT_TRUE(page->OutputUnit(2)->text().isEmpty());
        EXPECT_EQ(page->OutputValue(3)->text(), QStringLiteral("UNUSED"));
        EXPECT_EQ(page->OutputValue(4)->text(), QStringLiteral("UNUSED"));
        // Selection 4 switches channel 3, which holds 32767. That is no command, so it reads
        // Invalid and not ON, although it is not zero.
        EXPECT_EQ(page->OutputValue(5)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(Fetches(QStringLiteral("nviRemoteCmd[0]"), before), 0);
        // Selection 0 works out to channel -1, and a page that did not check this would ask for a
        // variable of this name.
        EXPECT_EQ(Fetches(QStringLiteral("nviRemoteCmd[-1]"), before), 0);
        EXPECT_TRUE(page->Notice()->isHidden());
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-rio"));

        // A switched output turned on, seen at the next poll.
        EXPECT_TRUE(Rio().setOutput("nviRemoteCmd[1]", Word(1)));
        m_clock.advance(31000);
        EXPECT_EQ(page->OutputValue(1)->text(), QStringLiteral("ON"));
        return 2;
    });
    // A page that is read and polled without trouble must not raise a message box.
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// Silent once the analog inputs are read: they show the new values, the outputs keep theirs.
TEST_F(RioIOPage, ADeviceSilentMidRefreshKeepsWhatWasShown)
{
    Configure();
    Monitor(kRio, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CRioIOPage* page = Find(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(index));
        // 4000 would read 20.000, so the old 40.000 below can only come from the earlier reading.
        EXPECT_TRUE(Rio().setOutput("nviRemoteCmd[2]", Word(4000)));
        // nciIoSelect and nvoRioAi answer, nothing after them.
        Rio().faults.silentFrom = int(Rio().log.size()) + 3;
        // The selections are read first, then the analog inputs, then the rest. The silence begins
        // after the second of these, so the refresh ends with 0 before any output is touched.
        EXPECT_EQ(page->Refresh(), 0);
        EXPECT_EQ(page->OutputValue(0)->text(), QStringLiteral("40.000"));
        EXPECT_EQ(page->AnalogValue(0)->text(), QStringLiteral("68.0"));
        // A refresh that breaks off leaves the notice hidden, so the kept values stand without a
        // remark.
        EXPECT_TRUE(page->Notice()->isHidden());
        return 2;
    });
}

class RioIOPageOverUdp : public RioIOPage {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    // The variable lines describe the device named above them, so they have to follow the device
    // line that the base text ends with.
    QByteArray SiteText() const override { return RioIOPage::SiteText() + SiteValues(); }
};

TEST_F(RioIOPageOverUdp, TheOutputsReadTheirChannelsFromTheDevice)
{
    // Stores the names alone here; the values reached the device with the site.
    Configure();
    Monitor(kRio, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CRioIOPage* page = Find(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(index));
        EXPECT_EQ(page->OutputValue(0)->text(), QStringLiteral("40.000"));
        // Needs both the channel's command from the device and the name from the project, so it
        // shows that the two come together over UDP too.
        EXPECT_EQ(page->OutputValue(2)->text(), QStringLiteral("60.000% (Float Close for \"Valve A\")"));
        EXPECT_EQ(page->DigitalValue(0)->text(), QStringLiteral("ON"));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// Checks the rules behind the output column directly, without a sheet or a device, including
// selections that the module in the tests above does not use.
TEST(RioOutputRules, ChannelsAndTexts)
{
    const std::array<int, 8> selections{19, 2, 27, 0, 255, 4, 255, 255};
    // Only output 1 has a name; the other seven are empty strings.
    const std::array<QString, 8> names{QStringLiteral("Valve A")};
    // Modulating selections give a percentage, from 0 to 20000 / 200 = 100. Switching ones give ON
    // for anything but zero, even -200. Selection 28 float-closes channel 3, which no output
    // modulates, so the quoted name is empty. 32767 is invalid.
    const struct {
        int selection, raw;
        const char* value;
        const char* unit;
    } cases[] = {
        {19, 8000, "40.000", "%"},  {9, 0, "0.000", "%"},    {24, 20000, "100.000", "%"}, {2, 0, "OFF", ""},
        {2, 1, "ON", ""},           {8, -200, "ON", ""},     {27, 8000, "60.000% (Float Close for \"Valve A\")", ""},
        {28, 0, "100.000% (Float Close for \"\")", ""},      {19, 32767, "Invalid", ""},
    };
    for (const auto& c : cases) {
        const monitoring::RioOutputShown shown = monitoring::RioOutputText(c.selection, c.raw, selections, names);
        EXPECT_EQ(shown.value, QLatin1String(c.value)) << c.selection << " " << c.raw;
        EXPECT_EQ(shown.unit, QLatin1String(c.unit)) << c.selection << " " << c.raw;
    }
    // Selection 255 works out to channel 6, a number that looks usable, so the channel alone
    // cannot decide whether to ask; RioOutputFetched must rule it out. Selections 1 and 9 both
    // lead to channel 0, one switching and one modulating.
    const struct {
        int selection, channel;
        bool fetched;
    } channels[] = {{1, 0, true}, {8, 7, true}, {9, 0, true}, {27, 2, true}, {0, -1, false}, {255, 6, false}};
    for (const auto& c : channels) {
        EXPECT_EQ(monitoring::RioCommandChannel(c.selection), c.channel) << c.selection;
        EXPECT_EQ(monitoring::RioOutputFetched(c.selection), c.fetched) << c.selection;
    }
    // The sensor kind decides the unit of analog inputs 5 and 6. An unused kind and an empty name
    // both give 95.
    const struct {
        const char* kind;
        int unit;
    } kinds[] = {{"SPACE_CO2_AI", 96}, {"RTN_HUM_S4420B_AI", 98}, {"OUTDOOR_ENTHALPY_AI", 2}, {"MONITOR_SENSOR1_AI", 5},
                 {"FIL_ST_PRESS_DIFF_AI", 53}, {"UNUSED_AI", 95}, {"", 95}};
    for (const auto& k : kinds)
        EXPECT_EQ(monitoring::RioSensorUnit(QLatin1String(k.kind)), k.unit) << k.kind;
}

} // namespace
