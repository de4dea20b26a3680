// The Setpoints page in its sheet offscreen: entries limited by another setpoint with their warning
// and highlighted edit for three seconds of virtual time (or until the next edit or spin step), the
// sensors' rules on the controls, the dehumidification and recovery handlers, and leaving the page.
#include "CSetpointsPage.h"
#include "CSpinButtonCtrl.h"
#include "K2410PageTest.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

using k2410::CSetpointsPage;

// occupied, standby, unoccupied cool; occupied, standby, unoccupied heat, in hundredths of a degree C.
constexpr const char* kBritish = "095409fb0b80083f079804fd"; // 75 78 85 / 70 67 55 F
constexpr const char* kMetric = "09600a280b540834076c0514";  // 24 26 29 / 21 19 13 C

class SetpointsPageTest : public K2410PageTest<CSetpointsPage> {
protected:
    // The thermostat's setpoints, a local humidity and a remote outdoor sensor, range stops 60 and
    // 90 F, cool ramp rates 3 and 6 F/h.
    void SetUp() override
    {
        K2410Test::SetUp();
        EditConfig([](pluginkit::CConfigImage& c) {
            c.SetBits("humiditySensor", 1);
            c.SetBits("oDAirSensor", 1);
        });
        EditImage(pluginkit::ImageKind::FV, "nciConfigPts", [](pluginkit::CConfigImage& p) {
            p.SetByte("setPtMinHeat", 60);
            p.SetByte("setPtMaxCool", 90);
            p.SetByte("clRateMin", 3);
            p.SetByte("clRateMax", 6);
        });
    }
    void Open(int units = 0)
    {
        EditImage(pluginkit::ImageKind::NV, "nciSetpoints",
                  [&](pluginkit::CConfigImage& i) { i.SetHex(units == 1 ? kMetric : kBritish); });
        CloseSheet();
        Begin(units);
        OpenSheet();
    }
    QLineEdit* Edit(int id) { return Find<QLineEdit>(id); }
    // Typed as the user types it, without leaving the edit.
    void Type(int id, const char* text)
    {
        QLineEdit* edit = Edit(id);
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(text));
    }
    void TypeAndLeave(int id, const char* text)
    {
        Type(id, text);
        m_page->OnCommand(id, pluginkit::EN_KILLFOCUS);
    }
    QLabel* Warning(int index) { return Find<QLabel>(k2410::SetpointWarningStatic(index)); }
    static bool Yellow(const QLineEdit* edit)
    {
        return edit->palette().color(QPalette::Base) == QColor(CSetpointsPage::kWarningBackground);
    }
    // The edits drawn highlighted.
    QList<int> Highlighted()
    {
        QList<int> ids;
        for (int i = 0; i < k2410::kSetpointCount; ++i)
            if (Yellow(Edit(k2410::SetpointEdit(i))))
                ids << k2410::SetpointEdit(i);
        return ids;
    }
};

TEST_F(SetpointsPageTest, ALimitedEntryIsWarnedForThreeSecondsWithTheLimitingEditHighlighted)
{
    const struct {
        int units, edit;
        const char* typed;
        const char* shown;
        int index;
        const char* message;
        int highlighted;
    } cases[] = {
        {0, 2049, "69", "72", k2410::CoolOccupied, "Limited to Heat Occ Stpt + 2", 2051},
        {1, 2049, "20", "22", k2410::CoolOccupied, "Limited to Heat Occ Stpt + 1", 2051},
        {0, 2047, "90", "85", k2410::CoolStandby, "Limited to Cool UnOcc Stpt", 2045},
        {0, 2051, "58", "60", k2410::HeatOccupied, "Limited to Min Heat Occ", 2071},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(c.units);
        TypeAndLeave(c.edit, c.typed);
        EXPECT_EQ(Edit(c.edit)->text(), c.shown);
        QLabel* warning = Warning(c.index);
        EXPECT_FALSE(warning->isHidden());
        EXPECT_EQ(warning->text(), c.message);
        EXPECT_EQ(warning->palette().color(QPalette::Window), QColor(255, 255, 0));
        EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(Highlighted(), QList<int>{c.highlighted});
        if (c.units == 0 && c.edit == 2049)
            testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_setpoints_page_limit_warning"));

        m_clock.advance(CSetpointsPage::kWarningMilliseconds - 1);
        EXPECT_FALSE(warning->isHidden());
        m_clock.advance(1);
        EXPECT_TRUE(warning->isHidden());
        EXPECT_TRUE(Highlighted().isEmpty());
        EXPECT_EQ(Edit(c.edit)->text(), c.shown);
    }
}

TEST_F(SetpointsPageTest, TheNextEditOrSpinStepEndsAWarning)
{
    Open();
    TypeAndLeave(2049, "69");
    ASSERT_FALSE(Warning(k2410::CoolOccupied)->isHidden());
    Type(2053, "6");
    EXPECT_TRUE(Warning(k2410::CoolOccupied)->isHidden()) << "typing into another occupancy setpoint";
    EXPECT_TRUE(Highlighted().isEmpty());
    m_page->OnCommand(2053, pluginkit::EN_KILLFOCUS);
    EXPECT_EQ(Edit(2053)->text(), "55") << "6 F raised to the heat range, then to heat unoccupied";
    ASSERT_FALSE(Warning(k2410::HeatStandby)->isHidden());
    EXPECT_EQ(Warning(k2410::HeatStandby)->text(), "Limited to Heat UnOcc Stpt");

    auto* coolUnoccupied = Find<pluginkit::CSpinButtonCtrl>(2046);
    coolUnoccupied->Step(false);
    EXPECT_TRUE(Warning(k2410::HeatStandby)->isHidden()) << "a spin step";
    EXPECT_EQ(Edit(2045)->text(), "84");
    TypeAndLeave(2045, "99");
    coolUnoccupied->Step(true);
    EXPECT_EQ(Edit(2045)->text(), "99") << "the top of the cool range, without a warning";
    EXPECT_TRUE(Warning(k2410::CoolUnoccupied)->isHidden());
    Type(2045, "80");
    coolUnoccupied->Step(false);
    EXPECT_EQ(Edit(2045)->text(), "79") << "the typed entry is where the step starts";
    Find<pluginkit::CSpinButtonCtrl>(2050)->Step(true);
    EXPECT_EQ(Edit(2049)->text(), "73");
    EXPECT_EQ(Find<QLabel>(CSetpointsPage::IDC_COOL_RECOVERY)->text(), "Cool Ramp starts 1.17 to 2.17 hours before OCC")
        << "79 - 73 at 6 and 3 F/h";
    m_clock.advance(CSetpointsPage::kWarningMilliseconds);
    EXPECT_FALSE(m_page->WarningTimerRunning());
}

TEST_F(SetpointsPageTest, DehumidificationRecoveryAndLeavingThePage)
{
    Open();
    EXPECT_EQ(Find<QLabel>(CSetpointsPage::IDC_COOL_RECOVERY)->text(), "Cool Ramp starts 1.84 to 3.50 hours before OCC");
    Find<QCheckBox>(CSetpointsPage::IDC_RESET)->click();
    EXPECT_FALSE(Find<QComboBox>(CSetpointsPage::IDC_RESET_TEMP)->isHidden());
    EXPECT_EQ(messages().count(), 0);
    Find<QCheckBox>(CSetpointsPage::IDC_REHEAT)->click();
    EXPECT_EQ(messages().texts(),
              QStringList{"WARNING!Selecting both Reheat and Reset Temp Stpt may cause frequent setpoint adjustments "
                          "under certain dehumidification load conditions.This selection  is not recommended."});
    EXPECT_TRUE(Find<QCheckBox>(CSetpointsPage::IDC_REHEAT)->isChecked()) << "nothing is changed";

    auto* reset = Find<QComboBox>(CSetpointsPage::IDC_RESET_TEMP);
    reset->setCurrentIndex(reset->findText("5"));
    m_page->OnCommand(CSetpointsPage::IDC_RESET_TEMP, pluginkit::SEL_CHANGE);
    EXPECT_EQ(reset->currentText(), "4") << "standby 78 - 67, occupied 75 - 70";

    TypeAndLeave(CSetpointsPage::IDC_COOL_OAT_MIN, "-30");
    EXPECT_EQ(Edit(CSetpointsPage::IDC_COOL_OAT_MIN)->text(), "-20");
    Type(CSetpointsPage::IDC_COOL_RATE_MAX, "30");
    Type(2051, "74");
    m_sheet->SetActivePage(m_general.get());
    EXPECT_TRUE(m_sheet->PageValid());
    EXPECT_EQ(m_page->Settings().coolRateMax, 20) << "the normalisation clamps a rate left typed";
    EXPECT_EQ(m_page->Settings().setpoints[k2410::HeatOccupied], 73) << "heat occupied below cool occupied - 2";
    EXPECT_EQ(context().m_shared.dehumidReset, 1);
    EXPECT_EQ(context().m_shared.ConfigImage->Bits("dehumidReheat"), 1);

    m_sheet->SetActivePage(m_page.get());
    Edit(2049)->clear();
    messages().clear();
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_EQ(messages().texts(), QStringList{"Please enter an integer."});
    EXPECT_FALSE(m_sheet->HasEnded()) << "a refused entry keeps the sheet open";
    EXPECT_FALSE(m_sheet->PageValid());
    EXPECT_EQ(NV("nciSetpoints"), kBritish) << "nothing stored";

    TypeAndLeave(2049, "76");
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(NV("nciSetpoints"), QString("098c" "09fb" "0b80" "08e5" "0798" "04fd")) << "76 and 73 F";
    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts");
    EXPECT_EQ(points.Byte("clRateMax"), 20);
    EXPECT_EQ(points.SignedByte("clMinODTemp"), -20);
    EXPECT_EQ(points.Byte("humTempReset"), 1) << "capped by the occupied gap of 75 - 73 when the typed 74 was ruled";
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfig").Bits("dehumidReset"), 1);
}

TEST_F(SetpointsPageTest, AnEntryStoredWithoutLeavingItsEditKeepsItsRule)
{
    Open();
    // Typed, then OK (Enter, or a click that leaves the focus where it is).
    Type(2071, "5");
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts").Byte("setPtMinHeat"), 40)
        << "held to the heat range, not 5 F";
}

TEST_F(SetpointsPageTest, TheSensorsAndTheModelRuleTheControls)
{
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("humiditySensor", 0);
        c.SetBits("oDAirSensor", 0);
    });
    EditImage(pluginkit::ImageKind::FV, "nciConfigPts", [](pluginkit::CConfigImage& p) {
        p.SetSignedByte("clMinODTemp", 50);
        p.SetByte("humidHighLimit", 40);
    });
    SetModel(4);
    Open();
    EXPECT_FALSE(Edit(CSetpointsPage::IDC_HIGH_LIMIT)->isEnabled());
    EXPECT_EQ(Edit(CSetpointsPage::IDC_HIGH_LIMIT)->text(), "65");
    EXPECT_FALSE(Find<QCheckBox>(CSetpointsPage::IDC_MIN_ON)->isEnabled());
    EXPECT_TRUE(Find<QComboBox>(CSetpointsPage::IDC_MIN_ON_TIME)->isHidden());
    EXPECT_TRUE(Find<QComboBox>(CSetpointsPage::IDC_RESET_TEMP)->isHidden());
    EXPECT_EQ(Find<QComboBox>(CSetpointsPage::IDC_MIN_ON_TIME)->currentText(), "5");
    for (int id : {CSetpointsPage::IDC_COOL_OAT_MIN, CSetpointsPage::IDC_HEAT_OAT_MIN, CSetpointsPage::IDC_COOL_OAT_MAX,
                   CSetpointsPage::IDC_HEAT_OAT_MAX, CSetpointsPage::IDC_COOL_RATE_MAX, CSetpointsPage::IDC_HEAT_RATE_MAX})
        EXPECT_FALSE(Edit(id)->isEnabled()) << id;
    EXPECT_TRUE(Edit(CSetpointsPage::IDC_COOL_RATE_MIN)->isEnabled());
    EXPECT_EQ(Edit(CSetpointsPage::IDC_COOL_OAT_MIN)->text(), "90");
    EXPECT_EQ(Find<QLabel>(CSetpointsPage::IDC_COOL_RECOVERY)->text(), "Cool Ramp starts 3.50 hours before OCC")
        << "one time without the outdoor sensor";
    EXPECT_TRUE(Find<QCheckBox>(CSetpointsPage::IDC_REHEAT)->isHidden()) << "an H1017";
    m_sheet->PressButton(pluginkit::SheetButton::Help);
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Configuring SetPointPage")) << HelpCalls().last().toStdString();

    CloseSheet();
    Open(1);
    EXPECT_EQ(Find<QLabel>(2058)->text(), "Deg C");
    EXPECT_EQ(Find<QLabel>(2112)->text(), "C/Hr");
    EXPECT_EQ(Edit(CSetpointsPage::IDC_COOL_OAT_MIN)->text(), "32");
    EXPECT_EQ(Find<QComboBox>(CSetpointsPage::IDC_BUMP)->count(), 7) << "0 to 6";
}

} // namespace
