// The Economizer, Equipment Control, H/C Stages, PID, Zone Options and Miscellaneous pages in the
// whole sheet, offscreen: what each page shows of the stored values and the other pages' choices, the
// values it refuses, the silent corrections, what its OK stores, and a picture of each.
#include "CUvOutput.h"
#include "CUvPropertySheet.h"
#include "Screenshot.h"
#include "SharedSettings.h"
#include "UvPages.h"
#include "VentrixFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using pluginkit::CProjectImages;

namespace {

using namespace ventrix;

// Opens the complete property sheet on the fixture's context, works its controls as a user would,
// and checks what the pages show, refuse and store. The values here are positions: they index
// Pages() and are passed to SetStartPage and SetActivePage, so this order and that of Pages() must
// stay the same. A page's choices reach the others when it is left, which is why the tests move
// between pages with Show(). OK() stores, and the results are read from new images of the record
// or as hex text.
enum Page { kOutput, kInput, kZone, kWiring, kPid, kEconomizer, kEquipment, kStages, kMisc };

class ConfigPages : public VentrixTest {
protected:
    // Call Close() before opening a second time in one test: assigning m_sheet destroys the old
    // sheet first, while the old pages built on it would still exist.
    void Open(Page start = kOutput)
    {
        m_sheet = std::make_unique<CUvPropertySheet>(context());
        m_output = std::make_unique<CUvOutput>(*m_sheet);
        m_input = std::make_unique<CInput>(*m_sheet);
        m_zone = std::make_unique<CZoneOptions>(*m_sheet);
        m_wiring = std::make_unique<CCustomWiring>(*m_sheet);
        m_pid = std::make_unique<CPid>(*m_sheet);
        m_economizer = std::make_unique<CEconomizer>(*m_sheet);
        m_equipment = std::make_unique<CEquipmentCtrl>(*m_sheet);
        m_stages = std::make_unique<CHeatCoolStages>(*m_sheet);
        m_misc = std::make_unique<CMiscllaneous>(*m_sheet);
        for (pluginkit::PropertyPage* page : Pages())
            m_sheet->AddPage(page);
        // The start page is chosen before CreateSheet(), so the sheet comes up on it without
        // another page having been shown and left.
        m_sheet->SetStartPage(int(start));
        m_sheet->CreateSheet();
    }
    // In the order of the Page enumeration. AddPage() runs through this list, so a page put in the
    // wrong place would make Item() and Show() address different pages.
    std::vector<pluginkit::PropertyPage*> Pages() const
    {
        return {m_output.get(), m_input.get(),     m_zone.get(),      m_wiring.get(), m_pid.get(),
                m_economizer.get(), m_equipment.get(), m_stages.get(), m_misc.get()};
    }
    // The sheet and pages go before the fixture's own TearDown, since they were built on its
    // context.
    void TearDown() override
    {
        Close();
        VentrixTest::TearDown();
    }
    // Pages first, the sheet last, because each page was constructed with a reference to the
    // sheet. Resetting an empty pointer does nothing, so TearDown may call this after a test has
    // closed already.
    void Close()
    {
        m_output.reset();
        m_input.reset();
        m_zone.reset();
        m_wiring.reset();
        m_pid.reset();
        m_economizer.reset();
        m_equipment.reset();
        m_stages.reset();
        m_misc.reset();
        m_sheet.reset();
    }
    // Fails when the current page refuses to be left. The ASSERT returns from this helper only;
    // the test itself goes on.
    void Show(Page page) { ASSERT_TRUE(m_sheet->SetActivePage(int(page))) << page; }
    QWidget* Item(Page page, int id) { return Pages()[size_t(page)]->GetDlgItem(id); }
    QLineEdit* Edit(Page page, int id) { return qobject_cast<QLineEdit*>(Item(page, id)); }
    // Tries edit field, combo box and label in turn. If the id is none of these, the returned text
    // names it, so the comparison fails with a readable message instead of a null pointer.
    QString Shown(Page page, int id)
    {
        if (auto* edit = Edit(page, id))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(Item(page, id)))
            return combo->currentText();
        auto* label = qobject_cast<QLabel*>(Item(page, id));
        return label ? label->text() : QStringLiteral("<no control %1>").arg(id);
    }
    // setText() also works on a disabled field and does not emit editingFinished, so a value typed
    // here is judged when the page is left or OK is pressed.
    void Type(Page page, int id, const QString& text)
    {
        QLineEdit* edit = Edit(page, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    void Choose(Page page, int id, const char* text)
    {
        auto* combo = qobject_cast<QComboBox*>(Item(page, id));
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so it is sent
        // by hand for the page to react as to a click.
        emit combo->activated(index);
    }
    // An id without a control counts as disabled.
    bool Enabled(Page page, int id) { return Item(page, id) && Item(page, id)->isEnabled(); }
    // Changes the stored record directly. Call it before Open(), so that the pages load the
    // changed values.
    void StoreFields(const std::function<void(CProjectImages&)>& change)
    {
        CProjectImages images(context().m_CurrentController);
        change(images);
        ASSERT_TRUE(images.Store());
    }
    void OK() { m_sheet->Button(pluginkit::IDOK_BUTTON)->click(); }

    // Declared before the pages: members are destroyed in reverse order, so the sheet outlives
    // them even without Close().
    std::unique_ptr<CUvPropertySheet> m_sheet;
    std::unique_ptr<CUvOutput> m_output;
    std::unique_ptr<CInput> m_input;
    std::unique_ptr<CZoneOptions> m_zone;
    std::unique_ptr<CCustomWiring> m_wiring;
    std::unique_ptr<CPid> m_pid;
    std::unique_ptr<CEconomizer> m_economizer;
    std::unique_ptr<CEquipmentCtrl> m_equipment;
    std::unique_ptr<CHeatCoolStages> m_stages;
    std::unique_ptr<CMiscllaneous> m_misc;
};

TEST_F(ConfigPages, EachEnableTypeKeepsItsSetPointWhileThePageIsOpen)
{
    Open();
    Show(kEconomizer);
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_CAPTION), "OaEconEnTemp");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "60");
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_HIGH_LIMIT));
    Type(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT, "72");
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "DiffTemp");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_CAPTION), "DiffEconEnTemp");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_UNIT), "DDF");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "0");
    Type(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT, "12");
    // The page keeps one set point for each type: 72 was typed for OdTemp and 12 for DiffTemp, and
    // each comes back with its type.
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "OdTemp");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "72");
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "SingleEnth");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_UNIT), "Btu/lb");
    EXPECT_TRUE(Enabled(kEconomizer, CEconomizer::IDC_HIGH_LIMIT));
    Type(kEconomizer, CEconomizer::IDC_HIGH_LIMIT, "68");
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "DigitalEn");
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT));
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_HIGH_LIMIT));
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "DiffTemp");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "12");
    // A value out of the type's range is refused when the type changes.
    Type(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT, "91");
    // Cleared so that the count below stands for this refusal alone.
    messages().clear();
    EXPECT_FALSE(m_sheet->SetActivePage(kMisc));
    EXPECT_EQ(messages().count(), 1);
    Type(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT, "12");
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "SingleEnth");
    Show(kMisc);
    EXPECT_EQ(context().g_EconEnableType, "SingleEnth");
    OK();
    CProjectImages stored(Record(kName));
    std::uint8_t byte = 0;
    // This byte serves two types. With SingleEnth chosen it takes the high limit 68, and the 72
    // typed for OdTemp is not stored.
    stored.Image("nciAux1SetPt").Read("ubOdEconEnableTempS0", byte);
    EXPECT_EQ(byte, 68) << "the high limit of the enthalpy type";
    // The set point of DiffTemp is stored although another type is selected.
    stored.Image("nciAux1SetPt").Read("ubDiffEconEnableTempS0", byte);
    EXPECT_EQ(byte, 12);
    EXPECT_EQ(stored.Image("nciConfig").BitsEnumName("EconEnable"), "SingleEnth");
}

TEST_F(ConfigPages, TheEconomizerFollowsTheCycleAndTheVoltageInputs)
{
    Open();
    Show(kEconomizer);
    EXPECT_TRUE(Enabled(kEconomizer, CEconomizer::IDC_MIXED_AIR));
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_MIN_POSITION));
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_IAQ_CO2)) << "neither voltage input measures CO2";
    Show(kEquipment);
    // The cycle decides which field is open: the default Cycle3 enables the mixed air set point,
    // Cycle2 the minimum position, and Cycle1 neither. The choice counts once the Equipment
    // Control page is left.
    Choose(kEquipment, CEquipmentCtrl::IDC_CYCLE, "Cycle2");
    Show(kInput);
    // The input page's combo boxes have consecutive ids from IDC_D1; the one at offset 6 is a
    // voltage input, the one at offset 4, used further down, a resistive one.
    Choose(kInput, CInput::IDC_D1 + 6, "SpaceCo2");
    Show(kEconomizer);
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_MIXED_AIR));
    EXPECT_TRUE(Enabled(kEconomizer, CEconomizer::IDC_MIN_POSITION));
    EXPECT_TRUE(Enabled(kEconomizer, CEconomizer::IDC_IAQ_CO2));
    Show(kEquipment);
    Choose(kEquipment, CEquipmentCtrl::IDC_CYCLE, "Cycle1");
    Show(kEconomizer);
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_MIXED_AIR));
    EXPECT_FALSE(Enabled(kEconomizer, CEconomizer::IDC_MIN_POSITION));
}

TEST_F(ConfigPages, StoredEconomizerValuesOutOfRangeAreOfferedForTheirDefaultsOnce)
{
    StoreFields([](CProjectImages& images) { images.Image("nciAux1SetPt").SetByte("ubEconIaqPosS0", 150); });
    // Yes replaces 150 with the default 80, a change that enables Apply. No keeps 150 and leaves
    // Apply disabled.
    for (const auto& [answer, shown, apply] : {std::tuple{platform::IDYES, "80", true}, {platform::IDNO, "150", false}}) {
        messages().clear();
        messages().answer(answer);
        Open();
        Show(kEconomizer);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Some of the values are exceeding the range. Do you want to put them to default value ?"});
        EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_IAQ_POSITION), shown);
        EXPECT_EQ(m_sheet->IsApplyEnabled(), apply);
        // Left unchanged after No, the value keeps the page open until it is corrected.
        EXPECT_EQ(m_sheet->SetActivePage(kPid), apply);
        Type(kEconomizer, CEconomizer::IDC_IAQ_POSITION, "20");
        Show(kPid);
        Show(kEconomizer);
        // After Yes the question is the only message. After No there are two: the question and the
        // refusal to leave with 150. Coming back to the page adds none in either case.
        EXPECT_EQ(messages().count(), apply ? 1 : 2) << "asked once";
        // Closed without OK, so the record still holds 150 for the second answer.
        Close();
    }
}

TEST_F(ConfigPages, MetricEconomizerShowsConvertedValuesAndStoresUnchangedOnesAsTheyWere)
{
    StoreFields([](CProjectImages& images) {
        images.Image("nciAux1SetPt").SetByte("ubMixedAirSetPtS1", 121);
        images.Image("nciAux1SetPt").SetByte("ubOdEnthalpyEnableS2", 100);
    });
    Begin(1);
    const QString before = FV("nciAux1SetPt");
    Open();
    Show(kEconomizer);
    // The byte 121 counts half degrees: 60.5 F, and (60.5 - 32) x 5/9 = 15.83, shown as 15.8.
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_MIXED_AIR), "15.8");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "15.6");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_MIXED_AIR_UNIT), "Deg C");
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "SingleEnth");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_SETPOINT), "10.8");
    EXPECT_EQ(Shown(kEconomizer, CEconomizer::IDC_ENABLE_UNIT), "KJ/Kg");
    // Back to the stored type, so that OK finds nothing changed by the user.
    Choose(kEconomizer, CEconomizer::IDC_ENABLE_TYPE, "OdTemp");
    OK();
    // Fields that still show what was loaded must keep their stored bytes. Writing back the
    // rounded Celsius text could shift a value: 15.8 C is 60.44 F, no longer 60.5.
    EXPECT_EQ(FV("nciAux1SetPt"), before);
}

TEST_F(ConfigPages, EquipmentControlsFollowTheInputAndOutputPages)
{
    StoreFields([](CProjectImages& images) { images.Image("nciConfig").SetByte("ubFanFailTimeS0",
                                                                                          15); });
    Open(kEquipment);
    for (int id : {1127, 1132, 1133})
        EXPECT_TRUE(Enabled(kEquipment, id)) << id << ": the other pages were not left yet";
    EXPECT_EQ(Shown(kEquipment, CEquipmentCtrl::IDC_FILTER), "0.5");
    Show(kInput);
    Choose(kInput, CInput::IDC_D1 + 4, "DischargeTempPt3000");
    Show(kEquipment);
    EXPECT_FALSE(Enabled(kEquipment, CEquipmentCtrl::IDC_FAN_FAIL_TIME)) << "no ProofAirFlow input";
    EXPECT_FALSE(Enabled(kEquipment, CEquipmentCtrl::IDC_FILTER));
    EXPECT_TRUE(Enabled(kEquipment, CEquipmentCtrl::IDC_CASCADE)) << "discharge sensor, outputs not left yet";
    // Showing the Outputs page and leaving it again is enough to hand on its terminals, even with
    // nothing chosen there. Until then the cascade control stays enabled.
    Show(kOutput);
    Show(kEquipment);
    EXPECT_FALSE(Enabled(kEquipment, CEquipmentCtrl::IDC_CASCADE)) << "no floating or PWM output";
    Show(kOutput);
    Choose(kOutput, CUvOutput::IDC_HEATING, "HeatPwmOut");
    Show(kEquipment);
    EXPECT_TRUE(Enabled(kEquipment, CEquipmentCtrl::IDC_CASCADE));
    // The filter field is disabled at this point, and its value is still taken and stored by OK.
    Type(kEquipment, CEquipmentCtrl::IDC_FILTER, "0.4");
    Choose(kEquipment, CEquipmentCtrl::IDC_SMOKE, "FanOffDamperClosed");
    OK();
    CProjectImages stored(Record(kName));
    std::uint8_t byte = 0;
    stored.Image("nciAux1SetPt").Read("ubFilterPressStPtS5", byte);
    EXPECT_EQ(byte, 13) << "0.4 in. wc is 12.8 steps of 1/32: the nearest";
    stored.Image("nciConfig").Read("ubFanFailTimeS0", byte);
    EXPECT_EQ(byte, 15) << "a disabled value is stored as well";
    EXPECT_EQ(stored.Image("nciConfig").BitsEnumName("SmokeControl"), "FanOffDamperClosed");
    Close();
    Open();
    Show(kEquipment);
    // The 13 steps stored are 13/32 = 0.40625, which shows as 0.4 again.
    EXPECT_EQ(Shown(kEquipment, CEquipmentCtrl::IDC_FILTER), "0.4");
}

// A value typed on a page: whether the page can be left.
struct Typed {
    // Passed to Begin(): 0 for British units, 1 for metric.
    int units;
    Page page;
    int id;
    const char* text;
    bool leaves;
};

TEST_F(ConfigPages, ValuesOutOfTheirRangesKeepThePageOpen)
{
    // A limit is accepted both exactly and as the page displays it, since a stored value on the
    // limit could otherwise not be left as shown. 0 F is -17.78 C and displays as -18, so -18
    // passes and -18.1 does not; 40 F is 4.44 C and displays as 4.4, so 4.4 passes and 4.39 does
    // not.
    const Typed cases[] = {
        {0, kStages, CHeatCoolStages::IDC_HEAT_CPH, "1", false},
        {0, kStages, CHeatCoolStages::IDC_COOL_CPH, "13", false},
        {0, kStages, CHeatCoolStages::IDC_COOL_CPH, "12", true},
        {0, kStages, CHeatCoolStages::IDC_HEAT_RUN_ON, "121", false},
        {0, kStages, CHeatCoolStages::IDC_HEAT_RAMP, "20.5", false},
        {1, kStages, CHeatCoolStages::IDC_COOL_RAMP, "11.2", false},
        {1, kStages, CHeatCoolStages::IDC_COOL_RAMP, "11.11", true},
        {1, kStages, CHeatCoolStages::IDC_HEAT_LOCKOUT, "-17.78", true},
        {1, kStages, CHeatCoolStages::IDC_HEAT_LOCKOUT, "-18", true}, // 0 F as shown
        {1, kStages, CHeatCoolStages::IDC_HEAT_LOCKOUT, "-18.1", false},
        {0, kPid, CPid::IDC_COOL_KP, "1", false},
        {1, kPid, CPid::IDC_HEAT_KP, "17", false},
        {0, kPid, CPid::IDC_HEAT_KI, "5001", false},
        {0, kPid, CPid::IDC_HEAT_KD, "9001", false},
        {0, kEquipment, CEquipmentCtrl::IDC_FAN_FAIL_TIME, "21", false},
        {0, kEquipment, CEquipmentCtrl::IDC_FILTER, "5.1", false},
        {1, kEquipment, CEquipmentCtrl::IDC_FILTER, "1245", true},
        {0, kEconomizer, CEconomizer::IDC_MIN_POSITION, "101", false},
        {0, kEconomizer, CEconomizer::IDC_OAQ, "2001", false},
        {1, kEconomizer, CEconomizer::IDC_MIXED_AIR, "4.4", true}, // 40 F as shown
        {1, kEconomizer, CEconomizer::IDC_MIXED_AIR, "4.39", false},
        {0, kMisc, CMiscllaneous::IDC_BYPASS_TIME, "241", false},
        {1, kMisc, CMiscllaneous::IDC_BUMP, "5.61", false},
        {0, kMisc, CMiscllaneous::IDC_MAX_DISCHARGE, "64", false},
        {1, kMisc, CMiscllaneous::IDC_MIN_DISCHARGE, "15.56", true},
        {0, kZone, CZoneOptions::IDC_HEAT_OCCUPIED, "75", false},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2 (units %3)").arg(c.text).arg(c.id).arg(c.units).toStdString());
        // Each case starts with a new sheet in its own units, so a value refused before cannot
        // hold up the next one.
        Begin(c.units);
        Open();
        Show(c.page);
        Type(c.page, c.id, QLatin1String(c.text));
        messages().clear();
        // No case types on the Outputs page, so this is a real change of page and runs the check.
        // A refusal must give exactly one message.
        EXPECT_EQ(m_sheet->SetActivePage(kOutput), c.leaves);
        EXPECT_EQ(messages().count(), c.leaves ? 0 : 1);
        EXPECT_EQ(m_sheet->PageValid(), c.leaves);
        Close();
    }
}

TEST_F(ConfigPages, HeatingBelowCoolingIsToldAndEqualValuesPass)
{
    // The gain is kept in quarters: 22 is 5.5, which the page shows as 6.
    StoreFields([](CProjectImages& images) { images.Image("nciAux2SetPt").SetByte("ubKpCoolS2",
                                                                                             22); });
    Open();
    Show(kPid);
    EXPECT_EQ(Shown(kPid, CPid::IDC_COOL_KP), "6");
    Type(kPid, CPid::IDC_COOL_KI, "3000");
    Type(kPid, CPid::IDC_COOL_KP, "5");
    EXPECT_FALSE(m_sheet->SetActivePage(kOutput));
    EXPECT_EQ(messages().texts(), QStringList{"Heating value must be greater than cooling value"});
    // Lowering the integral value alone lets the page go, so it was the 3000 that was refused and
    // not the gain of 5.
    Type(kPid, CPid::IDC_COOL_KI, "2050");
    EXPECT_TRUE(m_sheet->SetActivePage(kOutput));
    Show(kPid);
    // Typing the 6 that was shown at first brings back the stored 22, although 5 was accepted in
    // between. The heating gain had another value, so its 6 is stored as 6 x 4 = 24. The two show
    // equal, and the page passes.
    Type(kPid, CPid::IDC_COOL_KP, "6");
    Type(kPid, CPid::IDC_HEAT_KP, "6");
    OK();
    std::uint8_t cool = 0, heat = 0;
    CProjectImages stored(Record(kName));
    stored.Image("nciAux2SetPt").Read("ubKpCoolS2", cool);
    stored.Image("nciAux2SetPt").Read("ubKpHeatS2", heat);
    EXPECT_EQ(cool, 22) << "6 as shown: the stored 5.5 stays";
    EXPECT_EQ(heat, 24);
}

TEST_F(ConfigPages, MetricZoneOptionsMendTheSetPointsSilentlyOnActivation)
{
    StoreFields([](CProjectImages& images) {
        // Set points are in hundredths of a degree Celsius. Heating at 25.00 lies above cooling at
        // 23.00, and activating the page lowers heating to 23.
        images.Image("nciSetpoints").SetWord("occupied_heat", 2500);
        images.Image("nciSetpoints").SetWord("occupied_cool", 2300);
        images.Image("nciSetpoints").SetWord("standby_cool", 900);
        // A type other than 0 is stored first, so the check at the end shows that the save
        // overwrote it.
        images.Image("nciApplVer").SetByte("ApplicationType", 5);
    });
    Begin(1);
    Open();
    Show(kZone);
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_HEAT_OCCUPIED), "23");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_COOL_STANDBY), "25") << "9 C is below the bounds: its default";
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_COOL_OCCUPIED), "23");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_FIRST_UNIT), "Deg C");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MAX_LIMIT), "29.44") << "85 F from the sheet, in Celsius";
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MIN_LIMIT), "12.78");
    // 29 C is stored as 2900, hex 0b54, the third word of the set points.
    Type(kZone, CZoneOptions::IDC_COOL_UNOCCUPIED, "29");
    OK();
    // Cooling occupied 23.00, standby 25.00, unoccupied 29.00, heating occupied 23.00, the rest as stored.
    EXPECT_EQ(NV("nciSetpoints"), "08fc09c40b5408fc076c0640");
    EXPECT_EQ(NV("nciApplVer"), "000000000000") << "every save writes application type 0";
}

TEST_F(ConfigPages, TheZoneLimitsFollowTheMiscellaneousPage)
{
    Open();
    Show(kZone);
    EXPECT_TRUE(Enabled(kZone, CZoneOptions::IDC_MAX_LIMIT));
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MAX_LIMIT), "85");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MAX_LIMIT_UNIT), "Deg F");
    Show(kMisc);
    // The knob setting decides the kind of limit: Relative brings a range of -9 to 9 in DDF
    // instead of 55 to 85 Deg F. NoUse for the wall module then disables the fields.
    Choose(kMisc, CMiscllaneous::IDC_KNOB, "Relative");
    Choose(kMisc, CMiscllaneous::IDC_USE_WALL_MODULE, "NoUse");
    Show(kZone);
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MAX_LIMIT), "9");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MIN_LIMIT), "-9");
    EXPECT_EQ(Shown(kZone, CZoneOptions::IDC_MIN_LIMIT_UNIT), "DDF");
    EXPECT_FALSE(Enabled(kZone, CZoneOptions::IDC_MAX_LIMIT));
    // Disabled, still checked and given back.
    Edit(kZone, CZoneOptions::IDC_MAX_LIMIT)->setText("10");
    EXPECT_FALSE(m_sheet->SetActivePage(kOutput));
    Edit(kZone, CZoneOptions::IDC_MAX_LIMIT)->setText("7.5");
    ASSERT_TRUE(m_sheet->SetActivePage(kOutput));
    // The limit reaches the context as soon as the page is left, before OK.
    EXPECT_FLOAT_EQ(context().g_HighSetPtLimit, 7.5f);
    OK();
    CProjectImages stored(Record(kName));
    std::int16_t high = 0;
    stored.Image("nciAux2SetPt").Read("siHighStPtS7", high);
    // 7.5 x 128 = 960.
    EXPECT_EQ(high, 960);
    EXPECT_EQ(stored.Image("nciIoSelect").BitsEnumName("SetPntKnob"), "Relative");
    EXPECT_EQ(stored.Image("nciConfig").BitsEnumName("UseWallModStPt"), "NoUse");
}

TEST_F(ConfigPages, TheMiscellaneousPageEnablesByOverrideAndSensorAndStoresItsValues)
{
    Open();
    Show(kMisc);
    EXPECT_TRUE(Enabled(kMisc, CMiscllaneous::IDC_PRIORITY));
    Choose(kMisc, CMiscllaneous::IDC_OVERRIDE_TYPE, "None");
    EXPECT_FALSE(Enabled(kMisc, CMiscllaneous::IDC_PRIORITY));
    Choose(kMisc, CMiscllaneous::IDC_OVERRIDE_TYPE, "BypassOnly");
    EXPECT_TRUE(Enabled(kMisc, CMiscllaneous::IDC_PRIORITY));
    Choose(kMisc, CMiscllaneous::IDC_PRIORITY, "Last");
    // Passing through the Inputs page hands on its choice of sensors, which decides whether the
    // discharge limits are enabled.
    Show(kInput);
    Show(kMisc);
    EXPECT_FALSE(Enabled(kMisc, CMiscllaneous::IDC_MAX_DISCHARGE)) << "no discharge sensor";
    // The highest bypass time accepted; 241 is refused.
    Type(kMisc, CMiscllaneous::IDC_BYPASS_TIME, "240");
    Type(kMisc, CMiscllaneous::IDC_BUMP, "4.5");
    OK();
    CProjectImages stored(Record(kName));
    std::uint16_t minutes = 0;
    std::uint8_t bump = 0;
    stored.Image("nciBypassTime").Read("BypTime", minutes);
    stored.Image("nciAux1SetPt").Read("ubDlcBumpTempS1", bump);
    EXPECT_EQ(minutes, 240);
    // Half-degree steps: 4.5 x 2 = 9.
    EXPECT_EQ(bump, 9);
    EXPECT_EQ(stored.Image("nciConfig").BitsEnumName("OverridePriority"), "Last");
    EXPECT_EQ(stored.Image("nciConfig").BitsEnumName("OverrideType"), "BypassOnly");
}

TEST_F(ConfigPages, Look)
{
    const std::pair<Page, const char*> shots[] = {
        {kZone, "ventrix-zone-options"}, {kPid, "ventrix-pid"},       {kEconomizer, "ventrix-economizer"},
        {kEquipment, "ventrix-equipment-control"}, {kStages, "ventrix-hc-stages"}, {kMisc, "ventrix-misc"},
    };
    for (int units : {0, 1}) {
        // The units are set before the sheet is opened, so each round loads and shows its values
        // in one system.
        Begin(units);
        Open();
        for (const auto& [page, name] : shots) {
            Show(page);
            m_sheet->adjustSize();
            // The suffix keeps the metric pictures from replacing the British ones.
            testsupport::screenshot(m_sheet.get(), units ? QString(name) + "-metric" : QString(name));
        }
        Close();
    }
    // Each Show() also leaves the page before it, so the stored values have to pass every check in
    // both unit systems without a message.
    EXPECT_EQ(messages().count(), 0) << messages().texts().join(" / ").toStdString();
}

} // namespace
