// The Configuration page without its window: the outputs the selections need placed on the pins,
// the lists, corrections and enabling the selections imply, the pin check of a selection, the
// wall-module type turned into the stored settings, and the page's own fields with their ranges.
#include "ConfigSummary.h"
#include "ConfigurationRules.h"
#include "FlowboxFixture.h"
#include "VavStrings.h"

namespace {

using namespace flowbox;

QStringList Texts(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts << LoadString(id);
    return texts;
}

class Rules : public FlowboxTest {
protected:
    void SetUp() override
    {
        FlowboxTest::SetUp();
        SetDefaultConfigTexts(context());
    }
    void Pins(std::initializer_list<int> ids)
    {
        size_t i = 0;
        for (int id : ids)
            context().Summary.DigitalOutputText[i++] = LoadString(id);
    }
    QStringList Pins() const
    {
        QStringList pins;
        for (const QString& pin : m_context->Summary.DigitalOutputText)
            pins << pin;
        return pins;
    }
    // The page as it is shown: the selections from the summary with the rules of an activation.
    CConfigurationRules& Shown()
    {
        m_rules = std::make_unique<CConfigurationRules>(context());
        m_rules->FillModelList();
        m_rules->FillPressureTypeList();
        m_rules->FillOptionalOutputLists();
        m_rules->OnSetActive();
        return *m_rules;
    }
    std::unique_ptr<CConfigurationRules> m_rules;
};

TEST_F(Rules, TheWorkedExamplePlacesTheValvePairAndAuxOnTheFreedPins)
{
    CConfigurationRules r(context());
    r.m_strFanType = LoadString(IDS_SERIAL_FAN);
    r.m_strReheatType = LoadString(IDS_FLOAT_REHEAT);
    r.m_strAuxOutput = LoadString(IDS_AUX_MAINTAIN);
    EXPECT_EQ(r.AssignOutputs(), 6);
    EXPECT_EQ(Pins(), Texts({IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE, IDS_AUXILLARY,
                             IDS_SERIES_FAN, IDS_UNUSED_DO, IDS_UNUSED_DO}));
    EXPECT_EQ(context().Summary.UsedDigitalOutputCount, 6);
}

TEST_F(Rules, OutputsOnThePinsOfEachModel)
{
    const struct Case {
        const char* name;
        int pins;
        std::initializer_list<int> before;
        int fan, reheat, flow;
        int count;
        std::initializer_list<int> after;
    } cases[] = {
        {"hand-placed beyond the four pins of a Smart Actuator: kept there and placed again on a free one", 4,
         {IDS_DAMPER_OPEN, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_DAMPER_CLOSE, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO},
         IDS_NO_FAN, IDS_NO_REHEAT, IDS_FLOW_NORMAL, 2,
         {IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_DAMPER_CLOSE, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO}},
        {"four pins, none free: the missing outputs stay unplaced, none lands beyond the model's pins", 4,
         {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO, IDS_REHEAT_STAGE_THREE, IDS_SERIES_FAN, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO},
         IDS_SERIAL_FAN, IDS_THREE_STAGE_REHEAT, IDS_FLOW_NORMAL, 6,
         {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO, IDS_REHEAT_STAGE_THREE, IDS_SERIES_FAN, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO}},
        {"eight pins, none free: nothing beyond the eighth", 8,
         {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO, IDS_REHEAT_STAGE_THREE, IDS_SERIES_FAN, IDS_AUX_PULSE_ON,
          IDS_AUX_PULSE_OFF, IDS_FREE_PULSE_ON, IDS_FREE_PULSE_OFF},
         IDS_SERIAL_FAN, IDS_THREE_STAGE_REHEAT, IDS_FLOW_NORMAL, 6,
         {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO, IDS_REHEAT_STAGE_THREE, IDS_SERIES_FAN, IDS_DAMPER_OPEN,
          IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO}},
        {"a pin twice: the later copy is freed first", 8,
         {IDS_DAMPER_OPEN, IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO},
         IDS_NO_FAN, IDS_NO_REHEAT, IDS_FLOW_NORMAL, 2,
         {IDS_DAMPER_OPEN, IDS_UNUSED_DO, IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO}},
        {"float reheat with a discharge sensor: the valve pair once", 8,
         {IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO,
          IDS_UNUSED_DO},
         IDS_NO_FAN, IDS_FLOAT_REHEAT, IDS_DD_DISCHARGE, 4,
         {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE, IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context().Summary.DigitalOutputCount = c.pins;
        Pins(c.before);
        CConfigurationRules r(context());
        r.m_strFanType = LoadString(c.fan);
        r.m_strReheatType = LoadString(c.reheat);
        r.m_strFlowType = LoadString(c.flow);
        EXPECT_EQ(r.AssignOutputs(), c.count);
        EXPECT_EQ(Pins(), Texts(c.after));
    }
}

TEST_F(Rules, APinCheckRefusesWhatTheModelHasNoPinsFor)
{
    context().Summary.ModelTypeText = LoadString(IDS_SMART_ACTUATOR);
    context().Summary.DigitalOutputCount = 4;
    context().Summary.FanTypeText = LoadString(IDS_SERIAL_FAN);
    context().Summary.ReheatTypeText = LoadString(IDS_NO_REHEAT);
    Pins({IDS_SERIES_FAN, IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_UNUSED_DO, IDS_UNUSED_DO, IDS_UNUSED_DO,
          IDS_UNUSED_DO, IDS_UNUSED_DO});
    context().Summary.UsedDigitalOutputCount = 3;
    CConfigurationRules& r = Shown();
    const QString old = r.m_strReheatType;
    r.m_strReheatType = LoadString(IDS_THREE_STAGE_REHEAT);
    const std::optional<Notice> refused = r.OnSelchangeReheatType(old);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, LoadString(IDS_NO_PINS));
    EXPECT_EQ(r.m_strReheatType, "No Reheat");
    EXPECT_EQ(context().Summary.UsedDigitalOutputCount, 3);
    r.m_strReheatType = LoadString(IDS_ONE_STAGE_REHEAT);
    EXPECT_FALSE(r.OnSelchangeReheatType(old));
    EXPECT_EQ(context().Summary.UsedDigitalOutputCount, 4);
}

TEST_F(Rules, TheSmartActuatorTakesAwayFreeThenAuxUntilTheOutputsFit)
{
    context().Summary.FanTypeText = LoadString(IDS_SERIAL_FAN);
    context().Summary.ReheatTypeText = LoadString(IDS_ONE_STAGE_REHEAT);
    context().Summary.AuxOutputTypeText = LoadString(IDS_AUX_PULSE);
    context().Summary.FreeOutputTypeText = LoadString(IDS_FREE_PULSE);
    CConfigurationRules& r = Shown();
    EXPECT_EQ(r.AssignOutputs(), 8);
    r.m_strModelType = LoadString(IDS_SMART_ACTUATOR);
    r.OnSelchangeModel();
    EXPECT_EQ(r.m_strFreeOutput, "Unassigned");
    EXPECT_EQ(r.m_strAuxOutput, "Unassigned");
    EXPECT_EQ(r.m_strFanType, "Serial Fan");
    EXPECT_EQ(r.m_strReheatType, "One Stage Reheat");
    EXPECT_EQ(context().Summary.UsedDigitalOutputCount, 4);
    EXPECT_EQ(Pins().mid(0, 4), Texts({IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE, IDS_REHEAT_STAGE_ONE, IDS_SERIES_FAN}));
}

TEST_F(Rules, ListsCorrectionsAndEnablingFollowTheSelections)
{
    // Pressure Dependent with a dual-duct box.
    context().Summary.PressureTypeText = LoadString(IDS_PRESSURE_DEPENDENT);
    CConfigurationRules& pd = Shown();
    pd.m_strBoxType = LoadString(IDS_DUAL_DUCT);
    pd.OnSelchangeBoxType();
    EXPECT_EQ(pd.m_combos[IDC_REHEAT].items, Texts({IDS_FLOAT_HOTDUCT_PD}));
    EXPECT_FALSE(pd.m_combos[IDC_REHEAT].enabled);
    EXPECT_EQ(pd.m_strReheatType, "Float Hotduct Pressure Dependent");
    EXPECT_EQ(pd.m_strFlowType, "Flow Normal");
    EXPECT_FALSE(pd.m_combos[IDC_FLOW].enabled);
    EXPECT_EQ(pd.m_strFanType, "No Fan");
    EXPECT_FALSE(pd.m_combos[IDC_FAN].enabled);
    EXPECT_EQ(pd.m_combos[IDC_BOX].items, Texts({IDS_SINGLE_DUCT, IDS_DUAL_DUCT}));

    // Pressure Independent, dual duct, a satellite flow type.
    SetDefaultConfigTexts(context());
    context().Summary.UseWallModuleSetpoint = 1;
    CConfigurationRules& pi = Shown();
    pi.m_nModulateReheat = 1;
    pi.m_strBoxType = LoadString(IDS_DUAL_DUCT);
    pi.OnSelchangeBoxType();
    EXPECT_EQ(pi.m_combos[IDC_FLOW].items.size(), 9);
    const QString old = pi.m_strFlowType;
    pi.m_strFlowType = LoadString(IDS_DD_SATEL_MIX);
    EXPECT_FALSE(pi.OnSelchangeFlowType(old));
    EXPECT_EQ(pi.m_strReheatType, "Dual Duct Reheat");
    EXPECT_FALSE(pi.m_combos[IDC_REHEAT].enabled);
    EXPECT_EQ(pi.m_strWallModuleType, "No Sensor");
    EXPECT_FALSE(pi.m_combos[IDC_WALL_MODULE].enabled);
    EXPECT_EQ(context().Summary.UseWallModuleSetpoint, 0);
    EXPECT_EQ(pi.m_nModulateReheat, 0);
    EXPECT_FALSE(pi.m_bModulateReheatEnabled);

    // Back to a normal flow: the dual-duct reheat becomes the hot-duct one, two choices, enabled.
    pi.m_strFlowType = LoadString(IDS_FLOW_NORMAL);
    EXPECT_FALSE(pi.OnSelchangeFlowType(LoadString(IDS_DD_SATEL_MIX)));
    EXPECT_EQ(pi.m_strReheatType, "Float Hotduct Pressure Dependent");
    EXPECT_EQ(pi.m_combos[IDC_REHEAT].items, Texts({IDS_FLOAT_HOTDUCT_PD, IDS_FLOAT_REHEAT}));
    EXPECT_TRUE(pi.m_combos[IDC_REHEAT].enabled);
    EXPECT_TRUE(pi.m_bReheatMotorEnabled);
    EXPECT_TRUE(pi.m_bModulateReheatEnabled);
    EXPECT_EQ(pi.m_combos[IDC_MORNING_WARMUP].items, Texts({IDS_FIXED_FLOW, IDS_CZS_TERMINAL_LOAD}));

    // A flow-tracking box: one flow type, no reheat, no fan.
    pi.m_strBoxType = LoadString(IDS_FLOW_TRACKING);
    pi.OnSelchangeBoxType();
    EXPECT_EQ(pi.m_strFlowType, "Flow Tracking");
    EXPECT_EQ(pi.m_strReheatType, "No Reheat");
    EXPECT_EQ(pi.m_combos[IDC_WALL_MODULE].items, Texts({IDS_NO_SENSOR}));
}

TEST_F(Rules, TheWallModuleTypeBecomesTheStoredSettings)
{
    const struct Case {
        int wall, overrideBefore;
        int space, overrideAfter;
        short setpoint;
        int analogBefore, analogAfter;
    } cases[] = {
        {IDS_NO_SENSOR, IDS_OVERRIDE_BYPASS, IDS_UNUSED_SP, IDS_OVERRIDE_NONE, 0, IDS_RELATIVE, IDS_UNUSED_AI},
        {IDS_SENSOR, IDS_OVERRIDE_NORMAL, IDS_WALL_MODULE, IDS_OVERRIDE_NONE, 0, IDS_SUPPLY_TEMP_NTC,
         IDS_SUPPLY_TEMP_NTC},
        {IDS_SENSOR_OVERRIDE, IDS_OVERRIDE_NONE, IDS_WALL_MODULE, IDS_OVERRIDE_NORMAL, 0, IDS_ABSOLUTE,
         IDS_UNUSED_AI},
        {IDS_SENSOR_SETPOINT, IDS_OVERRIDE_BYPASS, IDS_WALL_MODULE, IDS_OVERRIDE_NONE, 1, IDS_SUPPLY_TEMP_NTC,
         IDS_ABSOLUTE},
        {IDS_SENSOR_SETPOINT_OVERRIDE, IDS_OVERRIDE_BYPASS, IDS_WALL_MODULE, IDS_OVERRIDE_BYPASS, 1, IDS_RELATIVE,
         IDS_RELATIVE},
        {IDS_LCD_WALL_MODULE, IDS_OVERRIDE_NONE, IDS_LCD_SPACE_INPUT, IDS_OVERRIDE_NORMAL, 1, IDS_UNUSED_AI,
         IDS_ABSOLUTE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LoadString(c.wall).toStdString());
        ConfigSummary& s = context().Summary;
        s.OverrideTypeText = LoadString(c.overrideBefore);
        s.ResistiveInputText[0] = LoadString(c.analogBefore);
        CConfigurationRules r(context());
        r.m_strWallModuleType = LoadString(c.wall);
        r.ApplyWallModuleType();
        EXPECT_EQ(s.SpaceTempInputText, LoadString(c.space));
        EXPECT_EQ(s.OverrideTypeText, LoadString(c.overrideAfter));
        EXPECT_EQ(s.UseWallModuleSetpoint, c.setpoint);
        EXPECT_EQ(s.ResistiveInputText[0], LoadString(c.analogAfter));
    }
}

TEST_F(Rules, AuxAndFreeRefuseTheSameOutputAndLeavingChecksTheModel)
{
    CConfigurationRules& r = Shown();
    const QString unassigned = LoadString(IDS_UNASSIGNED);
    EXPECT_FALSE(r.OnSelchangeAux(unassigned, unassigned)) << "both Unassigned is allowed";
    r.m_strFreeOutput = LoadString(IDS_AUX_PULSE);
    r.m_strAuxOutput = LoadString(IDS_AUX_PULSE);
    const std::optional<Notice> duplicate = r.OnSelchangeFree(LoadString(IDS_AUX_PULSE), unassigned);
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->text, "'Auxillary_Pulse' is Duplicate");
    EXPECT_EQ(duplicate->caption, "Error");
    EXPECT_EQ(r.m_strFreeOutput, unassigned);

    // An LCD wall module on a Standard/OEM box keeps the page.
    r.m_strWallModuleType = LoadString(IDS_LCD_WALL_MODULE);
    std::optional<Notice> notice;
    EXPECT_FALSE(r.OnKillActive(notice));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "LCD Wall Module is supported only by devices of type Smart Actuator.");
    // A Smart Actuator has no second analog input and no digital inputs.
    context().Summary.ResistiveInputText[1] = LoadString(IDS_SUPPLY_TEMP_NTC);
    context().Summary.DigitalInputText[2] = LoadString(IDS_WINDOW_OPEN);
    r.m_strModelType = LoadString(IDS_SMART_ACTUATOR);
    notice.reset();
    EXPECT_TRUE(r.OnKillActive(notice));
    EXPECT_FALSE(notice);
    EXPECT_EQ(context().Summary.ResistiveInputText[1], "Unused AI");
    EXPECT_EQ(context().Summary.DigitalInputText[2], "Unused DI");
}

TEST_F(Rules, OwnFieldsAreReadInRangeAndSavedWithoutARoundTrip)
{
    const struct Case {
        const char* name;
        int damper, full, zero, period, mornWarm;
        unsigned shownDamper;
        float shownFull, shownZero, shownPeriod;
        const char* shownMornWarm;
    } cases[] = {
        {"zeros", 0, 0, 0, 0, 0, 90, 25.6f, 0.1f, 25.6f, "Fixed Flow"},
        {"401 sixteenths show as 25.1", 120, 401, 5, 409, 1, 120, 25.1f, 0.3f, 25.6f, "Modulating flow with Reheat"},
        {"a motor time above 600 and a warm-up type no list holds", 700, 408, 1, 409, 5, 90, 25.5f, 0.1f, 25.6f,
         "Fixed Flow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(fv::Config, [&](pluginkit::CConfigImage& config) {
            config.SetWord("uiDamperMtrTimeS0", std::uint16_t(c.damper));
            config.SetSignedWord("siPwm100pcntS4", std::int16_t(c.full));
            config.SetSignedWord("siPwm0pcntS4", std::int16_t(c.zero));
            config.SetSignedWord("siPwmPeriodS4", std::int16_t(c.period));
            config.SetByte("MornWarmType", std::uint8_t(c.mornWarm));
        });
        pluginkit::CProjectImages images(Vav());
        CConfigurationRules r(context());
        r.ReadFromDatabase(images);
        r.RoundPwmValues();
        r.ValidateRanges();
        r.KeepLoadedValues();
        EXPECT_EQ(r.m_nDamperMotorTime, c.shownDamper);
        EXPECT_FLOAT_EQ(r.m_fPwmFull, c.shownFull);
        EXPECT_FLOAT_EQ(r.m_fPwmZero, c.shownZero);
        EXPECT_FLOAT_EQ(r.m_fPwmPeriod, c.shownPeriod);
        EXPECT_EQ(r.m_strMornWarmType, c.shownMornWarm);
    }
    // The last case saved untouched: what the ranges replaced is written, the rest stays as stored.
    {
        pluginkit::CProjectImages images(Vav());
        CConfigurationRules r(context());
        r.ReadFromDatabase(images);
        r.RoundPwmValues();
        r.ValidateRanges();
        r.KeepLoadedValues();
        r.WriteToDatabase(images);
        ASSERT_TRUE(images.Store());
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
        EXPECT_EQ(config.Word("uiDamperMtrTimeS0"), 90);
        EXPECT_EQ(config.SignedWord("siPwm0pcntS4"), 1);
        EXPECT_EQ(config.Byte("MornWarmType"), 5);
    }
    // A stored 5 sixteenths (0.3125 s, shown 0.3) is kept while untouched; typed values are truncated.
    Edit(fv::Config, [](pluginkit::CConfigImage& config) { config.SetSignedWord("siPwm0pcntS4", 5); });
    pluginkit::CProjectImages images(Vav());
    CConfigurationRules r(context());
    r.ReadFromDatabase(images);
    r.RoundPwmValues();
    r.ValidateRanges();
    r.KeepLoadedValues();
    r.m_fPwmPeriod = 25.6f;
    r.m_fPwmFull = 12.0f;
    r.m_nReheatMotorTime = 600;
    r.m_strMornWarmType = LoadString(IDS_CZS_TERMINAL_LOAD);
    r.WriteToDatabase(images);
    ASSERT_TRUE(images.Store());
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(config.SignedWord("siPwm0pcntS4"), 5);
    EXPECT_EQ(config.SignedWord("siPwm100pcntS4"), 192);
    EXPECT_EQ(config.SignedWord("siPwmPeriodS4"), 409) << "25.6 s is 409.6 sixteenths, truncated";
    EXPECT_EQ(config.Word("uiHeatMtrTimeS0"), 600);
    EXPECT_EQ(config.Byte("MornWarmType"), 100);
}

} // namespace
