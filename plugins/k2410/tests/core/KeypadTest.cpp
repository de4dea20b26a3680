// The KeyPd/Display values: the fan switch read from and stored into "nviFanAuto", the three
// "nciConfig" fields, and the page's report section.
#include "EnumLists.h"
#include "K2410Fixture.h"
#include "K2410Report.h"
#include "KeypadSettings.h"
#include "SharedConfig.h"

#include <QFile>

namespace {

// Fixture for the keypad page. The tests put a fan value or configuration bits into the stored
// images, then check what KeypadSettings loads, what it stores back and what the report prints.
class KeypadTest : public K2410Test {
protected:
    // Replaces the whole stored image; the first byte is the value in half percents, the second
    // the state.
    void SetFan(const char* hex)
    {
        EditImage(pluginkit::ImageKind::NV, "nviFanAuto", [&](pluginkit::CConfigImage& i) { i.SetHex(hex); });
    }
};

TEST_F(KeypadTest, TheFanSwitchFromItsValueAndState)
{
    // AUTO needs state 1 and a value from 1 to 100 percent. 0xc8 is 200 halves, or 100 percent,
    // and passes; 0xca is 202 halves, or 101 percent, and reads as ON, as does any other state.
    const struct {
        const char* stored; // value (half percent), state
        int fan;
    } cases[] = {
        {"c801", 1}, // 100 percent, on: AUTO
        {"0201", 1}, // 1 percent
        {"0001", 0}, // 0 percent: ON
        {"6400", 0}, // state 0
        {"ca01", 0}, // 101 percent
        {"64ff", 0}, // state -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetFan(c.stored);
        EXPECT_EQ(k2410::KeypadSettings::Load(context()).fan, c.fan);
    }
}

TEST_F(KeypadTest, StoringTheFanAndTheConfigurationBits)
{
    // 0x32 is 50 halves, or 25 percent, with state 1, so the fan loads as AUTO.
    SetFan("3201");
    k2410::KeypadSettings s = k2410::KeypadSettings::Load(context());
    EXPECT_EQ(s.lockout, 0);
    s.fan = 0;
    s.lockout = 2;
    s.units = 1;
    s.clock = 1;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Store(images); }));
    // Storing ON clears only the state byte; the 25 percent stays.
    EXPECT_EQ(NV("nviFanAuto"), "3200") << "ON keeps the value";
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("keyPadLockout"), 2);
    EXPECT_EQ(config.Bits("displayC"), 1);
    EXPECT_EQ(config.Bits("clock24"), 1);
    s.fan = 1;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Store(images); }));
    // Storing AUTO writes 0x64, 100 halves, over the 0x32 that was there, and sets the state to 1.
    EXPECT_EQ(NV("nviFanAuto"), "6401") << "AUTO at 50 percent";
}

TEST_F(KeypadTest, TheReportSection)
{
    SetFan("c801");
    // The units are left alone, so the report must show Degrees F beside the two changed fields.
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("keyPadLockout", 1);
        c.SetBits("clock24", 1);
    });
    const QString text = ReportText();
    const int from = text.indexOf("KeyPd/Display Page");
    // Must stop here on failure, because the position is used below as the start of the compared
    // text.
    ASSERT_GE(from, 0) << text.toStdString();
    const QString rule(70, '=');
    const QString expected = QString(
        "KeyPd/Display Page\n" + rule + "\n"
        "        KeyPd Lockout Level                   : Enable Setpts & Override\n"
        "        Display Units                         : Degrees F\n"
        "        Clock Display                         : 24 hour\n"
        "        System Switch                         : Auto\n"
        "        Fan Switch                            : AUTO(Intermittent in Occupied)\n"
        + QString(70, '*') + "\n");
    // Compares exactly as many characters as expected, so an extra, missing or reordered line in
    // the page fails; the closing title is checked on its own.
    EXPECT_EQ(text.mid(from, expected.size()), expected) << text.mid(from).toStdString();
    EXPECT_TRUE(text.contains("End of KeyPd/Display Page"));
}

} // namespace
