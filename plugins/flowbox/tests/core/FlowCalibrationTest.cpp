// The flow calibration without its page, against the simulated box in process on virtual time: the
// units, the actions the calibration flag allows, the start-up wait, the checks before a calibration,
// the Zero, Maximum and Minimum calibrations to their ends (the box always given back), Set and Reset.
#include "FlowCalibration.h"
#include "FlowboxDevice.h"
#include "VavFVs.h"
#include "VavStrings.h"

namespace {

using namespace flowbox;
using Calib = CFlowCalibrationModel;

TEST(FlowUnits, FlowsVelocitiesAndPointsAsShown)
{
    const FlowUnits english, metric{.metric = true}, litres{.metric = true, .litres = true};
    const struct {
        const FlowUnits* units;
        int litres, shown, typed, back;
    } flows[] = {{&english, 100, 212, 212, 100}, {&english, 566, 1199, 1200, 566}, {&english, 94, 199, 199, 94},
                 {&metric, 100, 360, 360, 100},    {&metric, 7, 25, 25, 7},          {&litres, 100, 100, 100, 100}};
    for (const auto& f : flows) {
        EXPECT_EQ(f.units->FlowShown(f.litres), f.shown) << f.litres;
        EXPECT_EQ(f.units->FlowToLitres(f.typed), f.back) << f.typed;
        EXPECT_EQ(f.units->FlowToLitres(f.units->FlowShown(f.litres)), f.litres) << "a flow shown goes back as it was";
    }
    // 1000 ft/min is 8000 raw: 5 m/s (5.08 truncated); 5 m/s back is 984 ft/min.
    EXPECT_EQ(english.PointShown(8000), 1000);
    EXPECT_EQ(metric.PointShown(8000), 5);
    EXPECT_EQ(metric.PointRaw(5), 7872);
    EXPECT_EQ(english.PointRaw(-3), -24);
    EXPECT_NEAR(english.VelocityOfFlow(2584, english.DuctArea(500)), 2400.5f, 0.1f);
    EXPECT_GT(english.VelocityOfFlow(100, 0), english.HighVelocityLimit()) << "no duct area: no check passes";
    EXPECT_EQ(english.FlowUnitText(), "CFM");
    EXPECT_EQ(metric.FlowUnitText(), "m\u00b3/h");
    EXPECT_EQ(ModeText(9), "in ManualPos");
    EXPECT_EQ(ModeText(14), "not in Manual_Pos");
}

TEST(FlowCalibrationRules, IsPointBelow)
{
    EXPECT_EQ(IsPointBelow(700, 680, 350, 340), 1);
    EXPECT_EQ(IsPointBelow(700, 680, 700, 340), 0);
    EXPECT_EQ(IsPointBelow(700, 680, 350, 0), 0);
}

class FlowCalibration : public FlowboxDeviceTest {
protected:
    void SetUp() override
    {
        FlowboxDeviceTest::SetUp();
        // A box in Cool at 40 % and 150 l/s, 90 s damper motor, a duct of 0.1 m2, limits 472 and 94 l/s,
        // no damper-drive flag, the field calibration at its factory points.
        Box().setByte("nvoData", "DamperPos", 80);
        Box().setWord("nvoData", "BoxFlow", 150);
        SetDeviceWord("nciConfig", "uiDamperMtrTimeS0", 90);
        SetDeviceWord("nciDuctArea", "DuctArea", 500);
        SetDeviceWord("nciMaxFlow", "MaxFlow", 472);
        SetDeviceWord("nciMinFlow", "MinFlow", 94);
        SetDeviceWord("nciAux2SetPt", "DamperDrive0", 0);
        SetPoint("Low", 0, 0);
        SetPoint("Mid", 6560, 6560);
        SetPoint("Hi", 28000, 28000);
    }
    void SetPoint(const char* point, int actual, int apparent)
    {
        SetDeviceWord("nciFld3PtCal", QStringLiteral("CalActual%1").arg(point).toLatin1().constData(), actual);
        SetDeviceWord("nciFld3PtCal", QStringLiteral("CalApparent%1").arg(point).toLatin1().constData(), apparent);
    }
    std::pair<int, int> Point(const char* point)
    {
        return {DeviceWord("nciFld3PtCal", QStringLiteral("CalActual%1").arg(point).toLatin1().constData()),
                DeviceWord("nciFld3PtCal", QStringLiteral("CalApparent%1").arg(point).toLatin1().constData())};
    }
    Calib& Open(bool metric = false)
    {
        m_model = std::make_unique<Calib>(Vav(), FlowUnits{.metric = metric});
        EXPECT_TRUE(m_model->Open());
        return *m_model;
    }
    int Flag() { return Project(fv::Misc).Byte("CalibrationFlag"); }
    void SetFlag(int flag)
    {
        pluginkit::CConfigImage misc = Project(fv::Misc);
        misc.SetByte("CalibrationFlag", std::uint8_t(flag));
        ASSERT_TRUE(misc.Store());
    }
    QStringList Status() { return m_model->panel.status.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    static QString Text(int id) { return LoadString(id); }
    // Ticks of the page's one-second timer.
    void Seconds(int n) { m_clock.advance(1000 * n); }
    // A Maximum or Minimum started and run until the values are asked for.
    void SeekStableFlow(Calib& m, int action)
    {
        if (action == Calib::Maximum)
            m.ShowMaximum();
        else
            m.ShowMinimum();
        m.Start();
        ASSERT_TRUE(m.Calibrating());
        for (int i = 0; i < 15 && !m.EntryStage(); ++i)
            Seconds(1);
        ASSERT_TRUE(m.EntryStage()) << m.panel.status.toStdString();
        EXPECT_EQ(Status().first(), Text(IDS_STABLE_REACHED));
        EXPECT_TRUE(m.panel.calibrateEnabled && m.panel.edits[Calib::RowMeasured]);
        EXPECT_EQ(m.panel.startText, "&Stop");
    }
    // The measured flow for a velocity of v ft/min in the 0.1 m2 duct (1.0764 ft2), with the box's
    // uncorrected velocity u.
    void Enter(Calib& m, int v, int u)
    {
        m.panel.measuredFlow = int(std::ceil(v * 1.0764262648));
        Box().setWord("nvoIO", "FlowUncorrected", u * 8);
    }

    std::unique_ptr<Calib> m_model;
};

// A duct area the device does not give is none (no velocity check passes), never an area of the
// catalogue's: a point worked out of a wrong area would reach the device.
TEST_F(FlowCalibration, ADuctAreaNotReadIsNone)
{
    for (bool metric : {false, true}) {
        CFlowDevice device(Vav(), FlowUnits{.metric = metric});
        EXPECT_NEAR(device.ReadDuctArea(), metric ? 0.1f : 1.0764f, 1e-4) << metric;
        Box().faults.noAnswer = true;
        EXPECT_EQ(device.ReadDuctArea(), 0.0f) << metric;
        Box().faults.noAnswer = false;
    }
}

TEST_F(FlowCalibration, TheCalibrationFlagDecidesTheActionsOffered)
{
    const struct {
        int flag;
        std::array<bool, Calib::kRadios> radios;
    } cases[] = {{0, {false, false, true, true, true}}, {1, {true, false, true, true, true}},
                 {2, {true, true, true, true, true}}};
    for (const auto& c : cases) {
        SetFlag(c.flag);
        Calib& m = Open();
        EXPECT_EQ(m.panel.radios, c.radios) << c.flag;
        EXPECT_EQ(m.panel.view, Calib::View::Setpoint);
        EXPECT_EQ(m.panel.startText, "&Set");
        EXPECT_EQ(m.panel.flowSetpoint, 1000) << "472 l/s in CFM";
        EXPECT_EQ(m.panel.displayedFlow, 199);
    }
}

TEST_F(FlowCalibration, WhileTheDeviceStartsUpNothingIsOfferedUntilItIsUp)
{
    Box().startUp(4000);
    Calib& m = Open();
    EXPECT_EQ(m.panel.radios, (std::array<bool, Calib::kRadios>{}));
    EXPECT_FALSE(m.panel.startEnabled);
    m_clock.advance(1500 * 2);
    EXPECT_EQ(Status(), QStringList{Text(IDS_REBOOTING)}) << "told once while it repeats";
    m_clock.advance(1500);
    EXPECT_EQ(Status().first(), Text(IDS_REBOOTED));
    EXPECT_TRUE(m.panel.startEnabled);
    EXPECT_EQ(m.panel.view, Calib::View::Setpoint);
    EXPECT_FALSE(m.TimerRunning(Calib::kStartUpTimer));
}

TEST_F(FlowCalibration, TheDevicesModeDecidesWhetherACalibrationStarts)
{
    for (int mode : {0, 6, 7, 12, 13, 15, 16}) {
        Box().automaticMode = std::uint8_t(mode);
        Calib& m = Open();
        m.ShowZero();
        m.Start();
        EXPECT_FALSE(m.Calibrating());
        EXPECT_EQ(Status().first(), QStringLiteral("Controller is %1 mode.Calibration terminated.").arg(ModeText(mode)));
        EXPECT_EQ(m.panel.startText, "&Start");
        EXPECT_EQ(Box().manualState(), 0) << mode;
    }
    // Already under manual control: the override is asked for; No aborts and clears the flag.
    SetFlag(2);
    Box().automaticMode = 2;
    Calib& m = Open();
    pluginkit::CDeviceAccess(Vav()).UpdateNV("nviManOverride", QByteArray::fromHex("0200000000"));
    messages().answer(platform::IDNO);
    m.ShowMaximum();
    m.Start();
    EXPECT_EQ(messages().lastText(), "Controller is in ManualFlow mode.Do you want to override?");
    EXPECT_EQ(Status().mid(0, 2), QStringList({Text(IDS_MAX_TERMINATED), Text(IDS_ZERO_ABORTED)}));
    EXPECT_EQ(Flag(), 0);
    // Starting up: the calibration waits for the device instead of starting.
    pluginkit::CDeviceAccess(Vav()).UpdateNV("nviManOverride", QByteArray::fromHex("0000000000"));
    Box().startUp(20000);
    m.ShowZero();
    m.Start();
    EXPECT_FALSE(m.Calibrating());
    EXPECT_TRUE(m.TimerRunning(Calib::kStartUpTimer));
    EXPECT_EQ(Box().manualState(), 0);
}

TEST_F(FlowCalibration, ZeroRunsTheDamperClosedAndEndsCompleteWithTheBoxGivenBack)
{
    const struct {
        bool unstable, metric;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("unstable %1 metric %2").arg(c.unstable).arg(c.metric).toStdString());
        Box().unstableZero = c.unstable;
        // A Mid point between two whole m/s: it goes back as the device held it, not as shown.
        SetPoint("Mid", 6561, 6555);
        SetFlag(0);
        Calib& m = Open(c.metric);
        m.ShowZero();
        EXPECT_EQ(m.panel.damper, 40);
        m.Start();
        EXPECT_EQ(Box().manualState(), 5);
        EXPECT_FALSE(m.Calibrating()) << "the device is given 2 s first";
        m_clock.advance(2000);
        ASSERT_TRUE(m.Calibrating());
        EXPECT_EQ(m.TotalTime(), 45) << "90 s x 40 % x 1.25";
        EXPECT_EQ(m.panel.timeRemaining, 53);
        EXPECT_FALSE(m.MayLeave());
        EXPECT_EQ(messages().lastText(), Text(IDS_CALIBRATION_IN_PROGRESS));
        Seconds(10);
        EXPECT_EQ(m.panel.timeRemaining, 43) << "one count a second, the refresh timer besides";
        Seconds(44);
        EXPECT_TRUE(m.Calibrating()) << "the re-zero waits run";
        m_clock.advance(8000);
        EXPECT_FALSE(m.Calibrating());
        EXPECT_EQ(Status().first(), Text(c.unstable ? IDS_UNSTABLE_AIR_FLOW : IDS_ZERO_COMPLETE));
        EXPECT_EQ(Flag(), c.unstable ? 0 : 1);
        EXPECT_EQ(m.panel.radios[Calib::RadioMaximum], !c.unstable);
        EXPECT_EQ(Point("Mid"), std::make_pair(6561, 6555));
        EXPECT_EQ(Box().reZeroes() % 2, 0) << "written twice, nudged and back";
        EXPECT_EQ(Box().manualState(), 0);
        EXPECT_FALSE(m.UnderOverride());
        EXPECT_EQ(m.panel.startText, "&Start");
    }
}

TEST_F(FlowCalibration, ZeroStoppedOrADamperThatStaysOpenAbortsAndGivesTheBoxBack)
{
    Calib& m = Open();
    m.ShowZero();
    m.Start();
    m_clock.advance(2000);
    Seconds(3);
    m.Start(); // Stop
    EXPECT_EQ(Status().first(), Text(IDS_ZERO_ABORTED));
    EXPECT_EQ(Box().manualState(), 0);

    Box().damperCloseMilliseconds = 600000;
    m.Start();
    m_clock.advance(2000);
    Seconds(54);
    EXPECT_FALSE(m.Calibrating());
    EXPECT_EQ(Status().first(), Text(IDS_ZERO_ABORTED));
    EXPECT_EQ(Box().manualState(), 0);
    EXPECT_EQ(Flag(), 0);
}

TEST_F(FlowCalibration, MaximumReplacesTheHiPointAndMovesAMidPointThatIsNotBelowIt)
{
    const struct {
        int v, u;
        std::pair<int, int> hi, mid;
        bool adjusted;
    } cases[] = {
        {2400, 2300, {2400 * 8, 2300 * 8}, {800 * 8, 780 * 8}, false},
        {700, 680, {700 * 8, 680 * 8}, {350 * 8, 340 * 8}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        messages().clear();
        SetPoint("Mid", 800 * 8, 780 * 8);
        SetFlag(1);
        Calib& m = Open();
        SeekStableFlow(m, Calib::Maximum);
        EXPECT_EQ(Box().manualState(), 2);
        EXPECT_EQ(Box().wordOf("nvoData", "BoxFlow"), 472) << "held at the maximum (1000 CFM back in l/s)";
        EXPECT_GE(m.TotalTime(), 25);
        Enter(m, c.v, c.u);
        m.Calibrate();
        EXPECT_FALSE(m.Calibrating());
        EXPECT_EQ(Point("Hi"), c.hi);
        EXPECT_EQ(Point("Mid"), c.mid);
        EXPECT_EQ(messages().contains(Text(IDS_MIN_ADJUSTED)), c.adjusted);
        EXPECT_EQ(Status().first(), Text(IDS_MAX_COMPLETED));
        EXPECT_EQ(Flag(), 2);
        EXPECT_EQ(m.panel.radios, (std::array<bool, Calib::kRadios>{true, true, true, true, true}));
        EXPECT_EQ(Box().manualState(), 0);
        EXPECT_EQ(m.panel.startText, "&Start");
    }
}

// The new Hi point and the Mid point moved under it go to the device in one write: a device that
// takes the write's first part and refuses the rest never holds a Mid point above its Hi point.
TEST_F(FlowCalibration, MaximumNeverLeavesTheMidPointAboveTheHiPoint)
{
    SetPoint("Mid", 800 * 8, 780 * 8);
    SetFlag(1);
    Calib& m = Open();
    SeekStableFlow(m, Calib::Maximum);
    Enter(m, 700, 680);
    Box().faults.refusals = {{lonproto::code::kWriteMemory, 2, std::nullopt}};
    m.Calibrate();
    Box().faults.refusals.clear();
    const auto [hiActual, hiApparent] = Point("Hi");
    const auto [midActual, midApparent] = Point("Mid");
    EXPECT_EQ(IsPointBelow(hiActual, hiApparent, midActual, midApparent), 1)
        << "Hi " << hiActual << "/" << hiApparent << ", Mid " << midActual << "/" << midApparent;
    EXPECT_EQ(Box().manualState(), 0);
}

TEST_F(FlowCalibration, AFinishThatCannotBeMadeGivesTheBoxBackHoweverItEnds)
{
    SetFlag(1);
    Calib& m = Open();
    // Too fast: Try Again keeps the values asked for; No ends it with the points unchanged.
    SeekStableFlow(m, Calib::Maximum);
    Enter(m, 3600, 2300);
    messages().answer(platform::IDYES);
    m.Calibrate();
    EXPECT_TRUE(m.EntryStage());
    EXPECT_EQ(Status().first(), Text(IDS_FLOW_ABOVE_MAX));
    EXPECT_EQ(Box().manualState(), 2);
    messages().answer(platform::IDNO);
    m.Calibrate();
    EXPECT_FALSE(m.Calibrating());
    EXPECT_EQ(Status().first(), Text(IDS_MAX_TERMINATED));
    EXPECT_EQ(Box().manualState(), 0) << "a declined Try Again releases the box";
    EXPECT_EQ(Point("Hi"), std::make_pair(28000, 28000));

    // A point the device cannot take: the Mid pair would not lie below the new Hi.
    SeekStableFlow(m, Calib::Maximum);
    Enter(m, 1, 0);
    m.Calibrate();
    EXPECT_EQ(messages().lastText(), Text(IDS_EEPROM_UPDATE_FAILED));
    EXPECT_EQ(Status().mid(0, 2), QStringList({Text(IDS_MAX_TERMINATED), Text(IDS_FIELD_CORRECTION_FAILED)}));
    EXPECT_EQ(Box().manualState(), 0) << "so does a failed finish";
    EXPECT_EQ(Flag(), 1);
}

TEST_F(FlowCalibration, MinimumReplacesTheMidPointMovedUnderTheLowLimit)
{
    const struct {
        int v, u;
        std::pair<int, int> mid;
    } cases[] = {
        // Entered as 1292 CFM, v is 1200.26 ft/min: the pair is (1000, 1000 - 1200.26 + 1100) truncated.
        {1200, 1100, {1000 * 8, 899 * 8}},
        {900, 950, {900 * 8, 950 * 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        SetPoint("Hi", 2400 * 8, 2300 * 8);
        SetFlag(2);
        Calib& m = Open();
        SeekStableFlow(m, Calib::Minimum);
        EXPECT_EQ(Box().wordOf("nvoData", "BoxFlow"), 94) << "held at the minimum";
        Enter(m, c.v, c.u);
        m.Calibrate();
        EXPECT_EQ(Point("Mid"), c.mid);
        EXPECT_EQ(Status().first(), Text(IDS_MIN_COMPLETED));
        EXPECT_EQ(Flag(), 2);
        EXPECT_EQ(Box().manualState(), 0);
    }
}

TEST_F(FlowCalibration, AFlowThatNeverSettlesAsksAndNoEndsWithTheValuesUnchanged)
{
    // The sensor's velocity stays far from what the box's flow gives in the duct, beyond a damper-drive
    // band of 0 (flag 0 set).
    SetDeviceWord("nciAux2SetPt", "DamperDrive0", 0x0100);
    Box().setWord("nvoIO", "FlowSensor", 3000 * 8);
    SetFlag(1);
    Calib& m = Open();
    m.ShowMaximum();
    m.Start();
    messages().answer(platform::IDNO);
    int seconds = 0;
    for (; m.Calibrating() && seconds < 200; ++seconds)
        Seconds(1);
    EXPECT_EQ(messages().lastText(), Text(IDS_STABLE_NOT_OBTAINED));
    // The first tick at which the seconds already gone exceed 1.5 x the allowance asks.
    EXPECT_EQ(m.TotalTime(), 67) << "90 s x 60 % to open x 1.25";
    EXPECT_EQ(seconds, 102);
    EXPECT_EQ(Status().first(), Text(IDS_COMPLETE_UNCHANGED));
    EXPECT_EQ(Box().manualState(), 0);
    EXPECT_FALSE(m.TimerRunning(Calib::kRefreshTimer));
    EXPECT_EQ(Point("Hi"), std::make_pair(28000, 28000));
}

TEST_F(FlowCalibration, SetChecksAndStoresTheTwoFlowsResetWritesTheFactoryPoints)
{
    Calib& m = Open();
    m.panel.flowSetpoint = 1000;
    m.panel.displayedFlow = 300;
    m.Start();
    EXPECT_EQ(Status().first(), Text(IDS_SETPOINT_CONFIGURED));
    EXPECT_EQ(Project("nciMaxFlow").Word("MaxFlow"), 472);
    EXPECT_EQ(Project("nciMinFlow").Word("MinFlow"), 142) << "300 CFM is 141.6 l/s";
    EXPECT_EQ(DeviceWord("nciMaxFlow", "MaxFlow"), 472);
    EXPECT_EQ(DeviceWord("nciMinFlow", "MinFlow"), 142);
    // A minimum above the maximum, or beyond what the device holds, is refused before anything goes.
    for (const auto& [maximum, minimum] : {std::pair{300, 1000}, std::pair{200000, 10}}) {
        messages().clear();
        m.panel.flowSetpoint = maximum;
        m.panel.displayedFlow = minimum;
        m.Start();
        EXPECT_EQ(messages().lastText(), "The flow set points should lie between 0 and 138840 CFM, the minimum not "
                                         "above the maximum.");
        EXPECT_EQ(DeviceWord("nciMaxFlow", "MaxFlow"), 472);
    }

    SetFlag(2);
    SetPoint("Mid", 100, 90);
    messages().answer({platform::IDYES, platform::IDNO});
    m.Reset();
    EXPECT_EQ(Point("Mid"), std::make_pair(100, 90)) << "a No skips it";
    messages().answer({platform::IDYES, platform::IDYES});
    m.Reset();
    EXPECT_EQ(Point("Low"), std::make_pair(0, 0));
    EXPECT_EQ(Point("Mid"), std::make_pair(6560, 6560));
    EXPECT_EQ(Point("Hi"), std::make_pair(28000, 28000));
    EXPECT_EQ(Status().first(), Text(IDS_RESET_DONE));
    EXPECT_EQ(Flag(), 0);
    EXPECT_FALSE(m.panel.radios[Calib::RadioMaximum]);

    // A device that does not take them: no success is told.
    Box().faults.noAnswer = true;
    m.panel.flowSetpoint = 900;
    m.Start();
    EXPECT_EQ(Status().first(), Text(IDS_SETPOINT_NOT_STORED));
    messages().answer({platform::IDYES, platform::IDYES});
    m.Reset();
    EXPECT_EQ(Status().first(), Text(IDS_RESET_FAILED));
}

TEST_F(FlowCalibration, ClosingThePageGivesBackABoxStillUnderTheOverride)
{
    Calib& m = Open();
    m.ShowZero();
    m.Start();
    EXPECT_EQ(Box().manualState(), 5);
    m_model.reset();
    EXPECT_EQ(Box().manualState(), 0);
}

// The override's update that the box does not take is sent again 4000 ms later; a selector it does not
// give and an update it refuses twice are told.
TEST_F(FlowCalibration, AnOverrideTheBoxDoesNotTakeIsSentAgainAfterAWhile)
{
    const std::uint16_t overrideNv = Box().nvByName("nviManOverride")->index;
    for (bool takesTheRetry : {true, false}) {
        SCOPED_TRACE(takesTheRetry ? "taken" : "refused");
        messages().clear();
        Calib& m = Open();
        m.ShowZero();
        Box().faults.refusals = {{lonsim::kNvUpdateCode, 1, overrideNv}};
        m.Start();
        EXPECT_EQ(Status().first(), Text(IDS_COMM_ERROR));
        EXPECT_EQ(Box().manualState(), 0);
        if (takesTheRetry)
            Box().faults.refusals.clear();
        m_clock.advance(3999);
        EXPECT_EQ(Box().manualState(), 0);
        m_clock.advance(1);
        EXPECT_EQ(Box().manualState(), takesTheRetry ? 5 : 0);
        EXPECT_EQ(messages().texts(), takesTheRetry ? QStringList() : QStringList{"Failed in Update NV"});
        Box().faults.refusals.clear();
        m_model.reset();
    }
    Box().faults.refusals = {{lonproto::code::kQueryNvConfig, 1, overrideNv}};
    Calib& m = Open();
    m.ShowZero();
    m.Start();
    EXPECT_EQ(messages().lastText(), "Failed in Fetch NV Selector");
    EXPECT_EQ(Box().manualState(), 0);
}

TEST_F(FlowCalibration, TheSameStatusTwiceInARowIsShownOnce)
{
    Calib& m = Open();
    for (int id : {IDS_SEEKING, IDS_SEEKING, IDS_ZEROING, IDS_SEEKING})
        m.AppendStatus(id);
    EXPECT_EQ(Status(), QStringList({Text(IDS_SEEKING), Text(IDS_ZEROING), Text(IDS_SEEKING)}));
}

} // namespace
