// The demand-limit data in the VN36B's two file variables.
#include "CDlcSheetData.h"
#include "VN36BPluginFixture.h"

namespace {

// Checks that demand-limit settings, loads and load objects survive the way through CDlcSheetData
// into the database and back. A test fills one sheet, saves the configuration and the load
// assignments with their two separate calls, and reads them with a second sheet on the same
// context. The context's m_nDlcDataMode, set before a save or load, decides whether override
// limits are converted between system and display unit. Further cases cover the object lists that
// loading derives from the table, and the defaults that remain when there is nothing to load.
constexpr int kDegC = 62;
constexpr int kDegF = 64;

TEST_F(VN36BTest, NeverConfiguredVN36BLoadsTheDefaults)
{
    vn36b::CDlcSheetData sheet(context);
    // Constructing a sheet makes it the context's current one; its destruction resets the pointer,
    // as SaveAndLoadKeepEveryField checks.
    EXPECT_EQ(context.m_pCurrentDlcSheet, &sheet);
    ASSERT_EQ(sheet.LoadDlcData(false, false), 1);
    const vn36b::CDlcConfigData& data = sheet.m_DlcData;
    EXPECT_EQ(data.m_nGlobalScheduleKey, 0xFFFFFFFFu);
    EXPECT_EQ(data.m_nPulseMeterNode, 0);
    EXPECT_EQ(std::vector<uint32_t>({data.m_nOccupiedPeakSetpoint, data.m_nUnOccupiedPeakSetpoint,
                                     data.m_nStandByPeakSetpoint, data.m_nOccupiedDeadBand, data.m_nUnOccupiedDeadBand,
                                     data.m_nStandByDeadBand, data.m_nDemandWindowPeriod, data.m_nStagingInterval}),
              std::vector<uint32_t>({1000, 100, 200, 100, 10, 20, 15, 20}));
    EXPECT_EQ(data.m_bServiceDisable, 0);
    for (const vn36b::CDlcLoadEntry& load : data.m_aLoads) {
        // An unused load is marked 0xFFFF because 0 is a real number, that of the first load.
        EXPECT_EQ(load.m_nLoadNumber, 0xFFFF);
        EXPECT_EQ(load.m_Override.m_nSysUnit, 95);
        EXPECT_TRUE(load.m_listObjects.isEmpty());
    }
    for (const vn36b::DlcLoadObjectEntry& entry : sheet.m_LoadObjects)
        EXPECT_EQ(entry.m_nLoadNumber, 0xFFFF);
    EXPECT_TRUE(sheet.m_listAssignedObjects.isEmpty());
}

TEST_F(VN36BTest, SaveAndLoadKeepEveryField)
{
    const ControllerData vav = Add("VAV_7", ctype::VAVII, 7);
    const ControllerData plant = Add("C1", ctype::VN36C, 8);
    // This mode passes limits unconverted, so -2.5 and 1000000 must come back as they are although
    // the system and display units of the point differ.
    context.m_nDlcDataMode = vn36b::DlcUploadedImage;
    {
        vn36b::CDlcSheetData sheet(context);
        vn36b::CDlcConfigData& data = sheet.m_DlcData;
        data.m_bServiceDisable = 1;
        data.m_nGlobalScheduleKey = 3;
        data.m_nPulseMeterSubnet = 2;
        data.m_nPulseMeterNode = 8;
        data.m_nOccupiedPeakSetpoint = 5999;
        data.m_nUnOccupiedPeakSetpoint = 1;
        data.m_nStandByPeakSetpoint = 2;
        data.m_nOccupiedDeadBand = 1000;
        data.m_nUnOccupiedDeadBand = 3;
        data.m_nStandByDeadBand = 4;
        data.m_nDemandWindowPeriod = 1;
        data.m_nStagingInterval = 120;
        // Position 49 is the last of the 50 loads, and a configured load carries its own
        // zero-based position as its number.
        vn36b::CDlcLoadEntry& load = data.m_aLoads[49];
        load.m_nLoadNumber = 49;
        // Thirty characters is the longest name the download image can carry in its 31-byte field
        // with the terminator, so storing must not shorten it.
        load.m_strLoadName = QString(30, 'L');
        load.m_nShedMethod = 2;
        load.m_nMinShedTime = 5;
        load.m_nMaxShedTime = 99;
        load.m_nMinOnTime = 60;
        load.m_Override = {1, 2, 7, 4, 6, 1, 7, -2.5f, 1000000.f, kDegC, kDegF, {}, {}, {}};
        sheet.m_LoadObjects[0] = {49, 2, 7, 0};
        // Slot 119 is the last of the table. Slots 1 to 118 stay free, so loading has to pass over
        // gaps and not stop at the first free entry.
        sheet.m_LoadObjects[119] = {49, 2, 8, 3};
        EXPECT_EQ(sheet.SaveDlcConfigFile(), 1);
        EXPECT_EQ(sheet.SaveLoadAssignmentFile(), 1);
    }
    EXPECT_EQ(context.m_pCurrentDlcSheet, nullptr);
    vn36b::CDlcSheetData read(context);
    ASSERT_EQ(read.LoadDlcData(false, false), 1);
    const vn36b::CDlcConfigData& data = read.m_DlcData;
    EXPECT_EQ(data.m_bServiceDisable, 1);
    EXPECT_EQ(data.m_nGlobalScheduleKey, 3u);
    EXPECT_EQ(data.m_nPulseMeterSubnet, 2);
    EXPECT_EQ(data.m_nPulseMeterNode, 8);
    EXPECT_EQ(std::vector<uint32_t>({data.m_nOccupiedPeakSetpoint, data.m_nUnOccupiedPeakSetpoint,
                                     data.m_nStandByPeakSetpoint, data.m_nOccupiedDeadBand, data.m_nUnOccupiedDeadBand,
                                     data.m_nStandByDeadBand, data.m_nDemandWindowPeriod, data.m_nStagingInterval}),
              std::vector<uint32_t>({5999, 1, 2, 1000, 3, 4, 1, 120}));
    const vn36b::CDlcLoadEntry& load = data.m_aLoads[49];
    EXPECT_EQ(load.m_nLoadNumber, 49);
    EXPECT_EQ(load.m_strLoadName, QString(30, 'L'));
    EXPECT_EQ(load.m_nShedMethod, 2);
    EXPECT_EQ(std::vector<int>({load.m_nMinShedTime, load.m_nMaxShedTime, load.m_nMinOnTime}),
              std::vector<int>({5, 99, 60}));
    const vn36b::CDlcOverridePoint& point = load.m_Override;
    EXPECT_EQ(std::vector<int>({point.m_bEnabled, point.m_nSubnet, point.m_nNode, point.m_nObjectId, point.m_nNvIndex,
                                point.m_nFieldIndex, point.m_nFieldDataType, point.m_nSysUnit, point.m_nDisplayUnit}),
              std::vector<int>({1, 2, 7, 4, 6, 1, 7, kDegC, kDegF}));
    EXPECT_FLOAT_EQ(point.m_fBelowLimit, -2.5f);
    EXPECT_FLOAT_EQ(point.m_fAboveLimit, 1000000.f);
    EXPECT_EQ(read.m_LoadObjects[119].m_nObjectId, 3);
    // Loading turns entries into texts: object 0 stands for the whole controller and gives its
    // bare name, object 3 adds ControlLoop_3. The order is that of the table, slot 0 before slot
    // 119.
    EXPECT_EQ(read.m_listAssignedObjects, QStringList({"VAV_7", "C1:ControlLoop_3"}));
    // With both load flags false, the edited and the committed list start out equal, so nothing
    // counts as changed yet.
    EXPECT_EQ(load.m_listObjects, read.m_listAssignedObjects);
    EXPECT_EQ(load.m_listCommittedObjects, read.m_listAssignedObjects);
    for (int n = 0; n < 49; ++n)
        EXPECT_TRUE(data.m_aLoads[n].m_listObjects.isEmpty()) << n;
    (void)vav;
    (void)plant;
}

TEST_F(VN36BTest, ObjectListsFollowTheLoadFlags)
{
    Add("VAV_7", ctype::VAVII, 7);
    {
        vn36b::CDlcSheetData sheet(context);
        sheet.m_LoadObjects[0] = {1, 2, 7, 0};
        sheet.m_LoadObjects[1] = {0xFFFF, 2, 7, 0};  // a free entry counts for nothing
        sheet.m_LoadObjects[2] = {60, 2, 7, 0};      // past the last load: assigned, in no load
        sheet.SaveLoadAssignmentFile();
    }
    // The first flag restricts loading to one list and the second then picks it: true with true
    // fills the committed list, true with false the edited one. With both false the two lists are
    // filled. The assigned list does not depend on these combinations.
    const struct {
        bool single, committed;
        int inCommitted, inEdited;
    } cases[] = {{false, false, 1, 1}, {true, true, 1, 0}, {true, false, 0, 1}};
    for (const auto& c : cases) {
        vn36b::CDlcSheetData sheet(context);
        ASSERT_EQ(sheet.LoadDlcData(c.single, c.committed), 1);
        // Slots 0 and 2 both name VAV_7, so its text appears twice: duplicates are kept, and the
        // entry for load 60 counts as assigned although no load lists it.
        EXPECT_EQ(sheet.m_listAssignedObjects, QStringList({"VAV_7", "VAV_7"}));
        EXPECT_EQ(sheet.m_DlcData.m_aLoads[1].m_listCommittedObjects.size(), c.inCommitted);
        EXPECT_EQ(sheet.m_DlcData.m_aLoads[1].m_listObjects.size(), c.inEdited);
    }
}

TEST_F(VN36BTest, OverrideLimitsAreShownInTheDisplayUnitOnlyWithWindows)
{
    {
        vn36b::CDlcSheetData sheet(context);
        // Saving in this mode stores 10 and 20 as they stand, as Celsius values, although the
        // display unit is Fahrenheit.
        context.m_nDlcDataMode = vn36b::DlcCommissionImage;
        sheet.m_DlcData.m_aLoads[0].m_Override = {1, 2, 7, 0, 6, 0, 0, 10.f, 20.f, kDegC, kDegF, {}, {}, {}};
        sheet.SaveDlcConfigFile();
    }
    // In the window mode the stored 10 is shown as 10 * 1.8 + 32 = 50 and 20 as 68. The two image
    // modes hand on the stored numbers.
    const struct {
        int mode;
        float below, above;
    } cases[] = {{vn36b::DlcWithWindows, 50.f, 68.f},
                 {vn36b::DlcCommissionImage, 10.f, 20.f},
                 {vn36b::DlcUploadedImage, 10.f, 20.f}};
    for (const auto& c : cases) {
        context.m_nDlcDataMode = c.mode;
        vn36b::CDlcSheetData sheet(context);
        ASSERT_EQ(sheet.LoadDlcData(false, false), 1);
        const vn36b::CDlcOverridePoint& point = sheet.m_DlcData.m_aLoads[0].m_Override;
        EXPECT_FLOAT_EQ(point.m_fBelowLimit, c.below) << c.mode;
        EXPECT_FLOAT_EQ(point.m_fAboveLimit, c.above) << c.mode;
        // Written back in the same mode, the stored values are the system unit's again.
        sheet.SaveDlcConfigFile();
        // Reading back in a mode without conversion shows the stored numbers themselves. For the
        // window case this proves that saving turned 50 and 68 into 10 and 20 again; reading in
        // the same mode could hide a save that did not convert.
        context.m_nDlcDataMode = vn36b::DlcUploadedImage;
        vn36b::CDlcSheetData stored(context);
        stored.LoadDlcData(false, false);
        EXPECT_FLOAT_EQ(stored.m_DlcData.m_aLoads[0].m_Override.m_fBelowLimit, 10.f) << c.mode;
        EXPECT_FLOAT_EQ(stored.m_DlcData.m_aLoads[0].m_Override.m_fAboveLimit, 20.f) << c.mode;
    }
}

// Override limits typed in the display unit read back as typed: stored in the point's unit as the
// exact inverse (1200 cfm once came back as 1199).
TEST_F(VN36BTest, OverrideLimitsTypedInTheDisplayUnitReadBackAsTyped)
{
    constexpr int kLitresPerSecond = 87, kCfm = 84, kPascal = 53, kInchesWc = 58;
    // The typed values have awkward inverses: 41.5 Fahrenheit is stored as 9.5 / 1.8, about 5.278
    // Celsius. Rounding or cutting that number on the way would show up when it is converted back.
    const struct {
        int system, display;
        float below, above;
    } cases[] = {{kLitresPerSecond, kCfm, 1200, 2500}, {kPascal, kInchesWc, 0.5f, 1.25f}, {kDegC, kDegF, 41.5f, 82.4f}};
    context.m_nDlcDataMode = vn36b::DlcWithWindows;
    for (const auto& c : cases) {
        {
            vn36b::CDlcSheetData sheet(context);
            sheet.m_DlcData.m_aLoads[0].m_Override = {1, 2, 7, 0, 6, 0, 0, c.below, c.above, c.system, c.display,
                                                      {}, {}, {}};
            sheet.SaveDlcConfigFile();
        }
        vn36b::CDlcSheetData sheet(context);
        ASSERT_EQ(sheet.LoadDlcData(false, false), 1);
        // EXPECT_FLOAT_EQ tolerates four units in the last place, which covers float rounding in
        // the round trip but not a loss such as 1200 to 1199.
        EXPECT_FLOAT_EQ(sheet.m_DlcData.m_aLoads[0].m_Override.m_fBelowLimit, c.below) << c.display;
        EXPECT_FLOAT_EQ(sheet.m_DlcData.m_aLoads[0].m_Override.m_fAboveLimit, c.above) << c.display;
    }
}

TEST_F(VN36BTest, MissingFileVariablesLeaveTheDefaults)
{
    // A VN36B that was never configured loads its defaults with result 1, so the 0 expected here
    // tells a missing variable apart. The sheet still holds the defaults and can be used.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Demand_Limit_Control_Config'");
    vn36b::CDlcSheetData sheet(context);
    EXPECT_EQ(sheet.LoadDlcData(false, false), 0);
    EXPECT_EQ(sheet.m_DlcData.m_nOccupiedPeakSetpoint, 1000u);
}

} // namespace
