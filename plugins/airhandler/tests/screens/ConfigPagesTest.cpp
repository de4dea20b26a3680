// The Economizer, Equipment Control, H/C Stages, Miscellaneous, Zone Options and PID pages on an open
// nine-page sheet: the range question of opening, the checks that keep the user on a page, what one
// page changes on another, an Apply that changes nothing the user did not touch, and each page as a
// user sees it.
#include "AhPages.h"
#include "AirhandlerFixture.h"
#include "CCVAHUCW.h"
#include "CCVAHUInput.h"
#include "CCVAHUOutput.h"
#include "CCVAHUPropSheet.h"
#include "Screenshot.h"
#include "SheetIds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace airhandler;

enum Page { Outputs = 0, Inputs, Stages, Economizer, Equipment, Zone, Misc, Wiring, Pid };

class ConfigPages : public AirhandlerTest {
protected:
    void Open(int units = 0)
    {
        Begin(units);
        m_sheet = std::make_unique<CCVAHUPropSheet>(context());
        m_pages.push_back(std::make_unique<CCVAHUOutput>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUInput>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUHeatCool>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUEconomizer>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUEqCtrl>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUZoneOption>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUMisc>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUCW>(*m_sheet));
        m_pages.push_back(std::make_unique<CCVAHUPid>(*m_sheet));
        for (auto& page : m_pages)
            m_sheet->AddPage(page.get());
        m_sheet->CreateSheet();
    }
    void TearDown() override
    {
        m_pages.clear();
        m_sheet.reset();
        AirhandlerTest::TearDown();
    }
    bool Show(Page page) { return m_sheet->SetActivePage(int(page)); }
    int Active() const { return m_sheet->GetActiveIndex(); }
    QWidget* Control(int id) { return m_sheet->GetActivePage()->GetDlgItem(id); }
    QString Text(int id)
    {
        QWidget* w = Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        return qobject_cast<QLabel*>(w)->text();
    }
    void Type(int id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    void Choose(int id, const char* text)
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    bool Enabled(int id) { return Control(id)->isEnabled(); }
    bool Visible(int id) { return !Control(id)->isHidden(); }
    void Store(const char* nv, const char* field, int value, bool wide = false)
    {
        pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(Ahu(), QLatin1String(nv));
        ASSERT_TRUE(wide ? image.SetWord(QLatin1String(field), std::uint16_t(value))
                         : image.SetByte(QLatin1String(field), std::uint8_t(value)));
        ASSERT_TRUE(image.Store());
    }
    void Look(Page page, const char* name)
    {
        ASSERT_TRUE(Show(page));
        m_sheet->adjustSize();
        testsupport::screenshot(m_sheet.get(), QLatin1String(name));
    }

    std::unique_ptr<CCVAHUPropSheet> m_sheet;
    std::vector<std::unique_ptr<pluginkit::PropertyPage>> m_pages;
};

const QString kOutOfRange = "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?";

TEST_F(ConfigPages, OpeningOutOfRangeAsksAndAnUncorrectedValueKeepsTheUserOnThePage)
{
    Store("nciConfig", "HeatCyclesPerHour", 1);
    Store("nciAux2SetPt", "DschCoolCntrlBand", 3);
    Open();
    messages().answer(platform::IDYES);
    ASSERT_TRUE(Show(Stages));
    EXPECT_EQ(messages().texts(), QStringList{kOutOfRange});
    EXPECT_EQ(Text(CCVAHUHeatCool::IDC_HEAT_CYCLES), "6");

    m_pages.clear();
    m_sheet.reset();
    messages().clear();
    Open();
    messages().answer(platform::IDNO);
    ASSERT_TRUE(Show(Stages));
    EXPECT_EQ(Text(CCVAHUHeatCool::IDC_HEAT_CYCLES), "1");
    EXPECT_FALSE(Show(Economizer)) << "the page refuses to be left";
    EXPECT_EQ(Active(), int(Stages));
    EXPECT_EQ(messages().count(), 2) << messages().texts().join('\n').toStdString();

    // A band of 3 on the PID page; an integral time of 6000 typed there.
    Type(CCVAHUHeatCool::IDC_HEAT_CYCLES, "4");
    messages().clear();
    messages().answer(platform::IDYES);
    ASSERT_TRUE(Show(Pid));
    EXPECT_EQ(messages().texts(), QStringList{kOutOfRange});
    EXPECT_EQ(Text(CCVAHUPid::IDC_COOL_BAND), "20.0");
    EXPECT_EQ(Text(1194), "DDF");
    Type(CCVAHUPid::IDC_COOL_KI, "6000");
    EXPECT_FALSE(Show(Zone));
    EXPECT_EQ(Active(), int(Pid));
}

TEST_F(ConfigPages, EconomizerShowsTheSetPointOfItsTypeAndWarnsOnLeaving)
{
    SetModel(3);
    Store("nciConfig", "EconEnable", 6); // DiffTemp
    Open(1);
    ASSERT_TRUE(Show(Economizer));
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_TYPE), "DiffTemp");
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_DIFF), "2.00") << "4 DDF at the figures whole DDF tell apart";
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_ENABLE_UNIT), "DDC");
    EXPECT_TRUE(Visible(CCVAHUEconomizer::IDC_DIFF));
    EXPECT_FALSE(Visible(CCVAHUEconomizer::IDC_OUTDOOR));
    EXPECT_FALSE(Visible(CCVAHUEconomizer::IDC_HIGH_LIMIT));
    Choose(CCVAHUEconomizer::IDC_TYPE, "SingleEnthalpy");
    EXPECT_TRUE(Visible(CCVAHUEconomizer::IDC_ENTHALPY) && Visible(CCVAHUEconomizer::IDC_HIGH_LIMIT));
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_ENTHALPY), "10.80");
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_ENTHALPY_UNIT), "KJ/Kg");
    Choose(CCVAHUEconomizer::IDC_TYPE, "DiffEnthalpy");
    messages().clear();
    ASSERT_TRUE(Show(Equipment)) << "warnings never keep the user";
    EXPECT_EQ(messages().texts(),
              QStringList{"Warning: Missing economizer digital output"
                          "\nWarning:None of the Voltage analog input is configured as outdoor enthalpy."
                          "\nWarning:None of the Voltage analog input is configured as Return Enthalpy"});
    EXPECT_EQ(context().Shared.EconEnableText, "DiffEnthalpy");
}

TEST_F(ConfigPages, AP2630AShowsItsThreeTypesAndNoLocalSensorForAnother)
{
    Store("nciConfig", "EconEnable", 6);
    Open();
    ASSERT_TRUE(Show(Economizer));
    EXPECT_EQ(Text(CCVAHUEconomizer::IDC_TYPE), "NoLocalEconSensor");
    EXPECT_EQ(qobject_cast<QComboBox*>(Control(CCVAHUEconomizer::IDC_TYPE))->count(), 3);
    messages().clear();
    ASSERT_TRUE(Show(Equipment));
    EXPECT_EQ(messages().count(), 0) << "NoLocalEconSensor never warns";
}

TEST_F(ConfigPages, TheMiscellaneousKnobDefaultResetsTheZoneLimits)
{
    Store("nciConfig", "FanFailTime", 10);
    Open(1);
    ASSERT_TRUE(Show(Zone));
    EXPECT_EQ(Text(1140), "-5.0");
    EXPECT_EQ(Text(1199), "DDC");
    EXPECT_FALSE(Enabled(1140)) << "the wall module's set point is not used";
    ASSERT_TRUE(Show(Misc));
    EXPECT_FALSE(Enabled(CCVAHUMisc::IDC_SETPOINT_DEFAULT));
    Choose(CCVAHUMisc::IDC_USE_WALL, "Yes");
    EXPECT_TRUE(Enabled(CCVAHUMisc::IDC_SETPOINT_DEFAULT));
    Choose(CCVAHUMisc::IDC_SETPOINT_DEFAULT, "Absolute Middle");
    Choose(CCVAHUMisc::IDC_OVERRIDE_TYPE, "None");
    EXPECT_FALSE(Enabled(CCVAHUMisc::IDC_OVERRIDE_PRIORITY));
    EXPECT_TRUE(Enabled(CCVAHUMisc::IDC_BYPASS)) << "the bypass time follows at the next activation";
    ASSERT_TRUE(Show(Zone));
    EXPECT_EQ(Text(1140), "10.0");
    EXPECT_EQ(Text(1141), "32.2");
    EXPECT_EQ(Text(1199), "Deg C");
    EXPECT_TRUE(Enabled(1140));
    ASSERT_TRUE(Show(Misc));
    EXPECT_FALSE(Enabled(CCVAHUMisc::IDC_BYPASS));

    // Heating standby above heating occupied refuses leaving with that edit's range message.
    ASSERT_TRUE(Show(Zone));
    Type(1137, "21.5");
    messages().clear();
    EXPECT_FALSE(Show(Pid));
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().lastText().contains("16")) << messages().lastText().toStdString();
}

TEST_F(ConfigPages, AMetricApplyChangesNothingTheUserDidNotTouch)
{
    SetModel(3);
    Open(1);
    const QStringList before = {NV("nciConfig"), NV("nciAux2SetPt"), NV("nciTempSetPts")};
    for (Page page : {Stages, Economizer, Zone, Misc, Pid, Outputs, Equipment})
        ASSERT_TRUE(Show(page)) << page;
    ASSERT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Text(CCVAHUEqCtrl::IDC_FILTER), "0.1") << "16/32 in H2O";
    m_sheet->GetActivePage()->SetModified(true);
    ASSERT_TRUE(m_sheet->PressButton(pluginkit::SheetButton::Apply));
    EXPECT_EQ((QStringList{NV("nciConfig"), NV("nciAux2SetPt"), NV("nciTempSetPts")}), before);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Ahu(), "nciAux2SetPt").Byte("FilterPressStPt"), 16);
    // Without an outdoor-temperature or single-enthalpy type the enable temperature is stored as 0.
    EXPECT_EQ(NV("nciAux1SetPt"), "019900010198005000046446320302005a080628460000000032001680");
}

TEST_F(ConfigPages, Look)
{
    SetModel(3);
    // AI 1 discharge, AI 3 CO2, AI 4 filter: every control of the pages in use.
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a01020cff1e1d19" "04ffffff" "03ff0504" "01" "00"));
    Store("nciConfig", "EconEnable", 7); // SingleEnthalpy
    Open();
    Look(Stages, "airhandler-stages");
    Look(Economizer, "airhandler-economizer");
    messages().clear();
    Look(Equipment, "airhandler-equipment");
    Look(Zone, "airhandler-zone");
    Look(Misc, "airhandler-misc");
    Look(Pid, "airhandler-pid");
    EXPECT_EQ(Text(CCVAHUPid::IDC_COOL_KP), "5.0");
}

} // namespace
