// The three configuration pages through the shipped module: what they show of stored values, what
// OK stores of entered ones, the range and order checks that keep the sheet open with nothing
// stored, the stage rule, the factory-defaults question and the network sensor's warning.
#include "CNVBindHelper.h"
#include "M5100SheetFixture.h"
#include "Screenshot.h"

#include <QLabel>

namespace {

constexpr int kKeyboard = 0, kSetpoints = 1, kSystem = 2;

class Pages : public M5100Sheet {
protected:
    static QString Text(pluginkit::PropertySheet& sheet, int page, int id)
    {
        if (auto* edit = On<QLineEdit>(sheet, page, id))
            return edit->text();
        if (auto* combo = On<QComboBox>(sheet, page, id))
            return combo->currentText();
        return QStringLiteral("<none>");
    }
};

TEST_F(Pages, MetricSetPointsAreStoredInHundredths)
{
    const int changed = Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_EQ(On<QLabel>(sheet, kSetpoints, 1018)->text(), "Deg C");
            const std::pair<int, const char*> entries[] = {{1006, "21.0"}, {1007, "15.0"}, {1005, "24.0"},
                                                            {1008, "28.0"}, {1009, "30"},   {1011, "18"}};
            for (const auto& [id, text] : entries)
                Type(sheet, kSetpoints, id, text);
            Choose(sheet, kSetpoints, 1036, "-1.67");
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
            return sheet.result();
        },
        1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Field("nciSetpoints", "occupied_heat"), 2100);
    EXPECT_EQ(Field("nciSetpoints", "unoccupied_heat"), 1500);
    EXPECT_EQ(Field("nciSetpoints", "occupied_cool"), 2400);
    EXPECT_EQ(Field("nciSetpoints", "unoccupied_cool"), 2800);
    EXPECT_EQ(Field("nciUpSPHeat", "nciUpSPHeat"), 3000);
    EXPECT_EQ(Field("nciLrSPCool", "nciLrSPCool"), 1800);
    EXPECT_EQ(Field("nciConfig", "SensorOffsetCal"), 6);

    Show(
        [&](pluginkit::PropertySheet& sheet) {
            Choose(sheet, kSetpoints, 1036, "0.56");
            Press(sheet, pluginkit::IDOK_BUTTON);
            return sheet.result();
        },
        1);
    EXPECT_EQ(Field("nciConfig", "SensorOffsetCal"), 1);
}

TEST_F(Pages, StoredValuesShowInBritishUnits)
{
    Edit([](pluginkit::CProjectImages& images) {
        images.Image("nciSetpoints").SetWord("occupied_heat", 2111);
        images.Image("nciConfig").SetBits("DeadBand", 11);
    });
    const QString config = FV("nciConfig"), setpoints = NV("nciSetpoints");
    Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(Text(sheet, kSetpoints, 1006), "70.0");
        EXPECT_EQ(Text(sheet, kSetpoints, 1034), "");
        EXPECT_EQ(Text(sheet, kSetpoints, 1035), "3.6");
        EXPECT_EQ(On<QLabel>(sheet, kSetpoints, 1028)->text(), "Deg F");
        EXPECT_FALSE(On<QComboBox>(sheet, kSetpoints, 1032)->isVisibleTo(sheet.GetPage(kSetpoints)->Window()));
        EXPECT_FALSE(sheet.IsApplyEnabled()); // showing values is no change
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(FV("nciConfig"), config);
    EXPECT_EQ(NV("nciSetpoints"), setpoints);
}

TEST_F(Pages, RangeAndOrderErrorsKeepTheSheetOnThePageWithNothingStored)
{
    const QString setpoints = NV("nciSetpoints"), config = FV("nciConfig");
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {1007, "70.0", "Heating unoccupied setpoint is not less than Heating occupied point"},
        {1006, "76.0", "Heating occupied setpoint is not less than Cooling occupied point"},
        {1005, "90.0", "Cooling occupied setpoint is not less than Cooling unoccupied point"},
        {1009, "96.0", "Max. Heat Setpoint: Please enter a number between 50 and 95."},
        {1015, "3", "Min. On Time: Please enter an integer between 0 and 2."},
        {1006, "87.0", "Heating Occ. Setpoint: Please enter a number between 50 and 86."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        messages().clear();
        const int changed = Show([&](pluginkit::PropertySheet& sheet) {
            Type(sheet, kSetpoints, 1006, "70.0");
            Type(sheet, kSetpoints, c.id, c.text);
            On<QAbstractButton>(sheet, kKeyboard, 1043)->click(); // a change on another page waits too
            EXPECT_EQ(sheet.GetActiveIndex(), kSetpoints); // leaving is refused
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_FALSE(sheet.HasEnded());
            EXPECT_EQ(sheet.GetActiveIndex(), kSetpoints);
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        });
        EXPECT_EQ(changed, -5);
        ASSERT_GE(messages().count(), 1);
        EXPECT_EQ(messages().texts().front(), c.message);
        EXPECT_EQ(NV("nciSetpoints"), setpoints);
        EXPECT_EQ(FV("nciConfig"), config);
    }
}

TEST_F(Pages, KeyboardChoicesAndTheDisplayUnitsRule)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        auto* display = On<QAbstractButton>(sheet, kKeyboard, 1036);
        EXPECT_TRUE(display->isChecked());
        EXPECT_TRUE(On<QWidget>(sheet, kKeyboard, 1061)->isEnabled());
        display->click();
        EXPECT_FALSE(On<QWidget>(sheet, kKeyboard, 1061)->isEnabled());
        EXPECT_FALSE(On<QWidget>(sheet, kKeyboard, 1003)->isEnabled());
        On<QAbstractButton>(sheet, kKeyboard, 1026)->click(); // auto only
        On<QAbstractButton>(sheet, kKeyboard, 1005)->click(); // program keys locked
        On<QAbstractButton>(sheet, kKeyboard, 1002)->click(); // 24 hours
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(M5100(), "nciConfig");
    EXPECT_EQ(config.Bits("NoTempDisplay"), 1);
    EXPECT_EQ(config.BitsEnumName("SystemSw"), "SYS_AUTO");
    EXPECT_EQ(config.Bits("KeyBdLockOut"), 2);
    EXPECT_EQ(config.Bits("Format24Hr"), 1);
    EXPECT_EQ(config.Bits("DegCTemp"), 0);
    EXPECT_EQ(config.Bits("NrHeatStages"), 2); // the other pages' fields as they were
    EXPECT_EQ(config.Bits("DeadBand"), 3);
}

TEST_F(Pages, OneHeatingStageDisablesTheOthersAndStoresFourCycles)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(On<QWidget>(sheet, kSystem, 1034)->isEnabled());
        EXPECT_FALSE(On<QWidget>(sheet, kSystem, 1035)->isEnabled()); // two stages stored
        EXPECT_FALSE(On<QWidget>(sheet, kSystem, 1048)->isEnabled());
        EXPECT_FALSE(On<QWidget>(sheet, kSystem, 1054)->isEnabled());
        Choose(sheet, kSystem, 1016, "ONE STAGE");
        for (int id : {1034, 1035, 1047, 1048, 1053, 1054})
            EXPECT_FALSE(On<QWidget>(sheet, kSystem, id)->isEnabled()) << id;
        EXPECT_TRUE(On<QWidget>(sheet, kSystem, 1033)->isEnabled());
        EXPECT_EQ(Text(sheet, kSystem, 1034), "4");
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(Field("nciConfig", "NrHeatStages"), 1);
    EXPECT_EQ(Field("nciConfig", "HeatCph1"), 6);
    EXPECT_EQ(Field("nciConfig", "HeatCph2"), 4);
    EXPECT_EQ(Field("nciConfig", "HeatCph3"), 4);
}

TEST_F(Pages, FactoryDefaultsAreAskedForAndTheNetworkSensorWarnsWhileUnbound)
{
    const QString warning =
        "Warning : Controller is configured to use network space temperature, but nviSpaceTemp is not bound";
    Show([&](pluginkit::PropertySheet& sheet) {
        messages().answer(platform::IDNO);
        On<QAbstractButton>(sheet, kSystem, 1039)->click();
        EXPECT_FALSE(On<QAbstractButton>(sheet, kSystem, 1039)->isChecked());
        messages().answer(platform::IDYES);
        On<QAbstractButton>(sheet, kSystem, 1039)->click();
        EXPECT_TRUE(On<QAbstractButton>(sheet, kSystem, 1039)->isChecked());
        Choose(sheet, kSystem, 1000, "NETWORK SENSOR");
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(messages().texts(),
              QStringList({"Are you sure you want to overwrite the controller's configuration parameters with the "
                           "factory default values?",
                           "Are you sure you want to overwrite the controller's configuration parameters with the "
                           "factory default values?",
                           warning}));
    EXPECT_EQ(Field("nciConfig", "SetFactDefault"), 1);
    EXPECT_EQ(pluginkit::CConfigImage::FV(M5100(), "nciConfig").BitsEnumName("TempSensor"), "SEN_UNUSED");

    CController* thermostat = Add("RTU_1", ctype::K2410, 21);
    ASSERT_NE(thermostat, nullptr);
    const ControllerData source = Record("RTU_1"), self = M5100();
    ASSERT_EQ(pluginkit::CNVBindHelper(short(self.Network_ID))
                  .BindNVsMarkingControllers(&source, &self, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 0),
              1);
    messages().clear();
    Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, kSystem, 1000, "LOCAL SENSOR");
        Choose(sheet, kSystem, 1000, "NETWORK SENSOR");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    EXPECT_FALSE(messages().contains(warning));
}

} // namespace

namespace {

// make screenshots: each of the three pages, metric units on the set points.
TEST_F(Pages, Look)
{
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            const std::pair<int, const char*> shots[] = {
                {kKeyboard, "m5100-keyboard"}, {kSetpoints, "m5100-setpoints"}, {kSystem, "m5100-system"}};
            for (const auto& [page, name] : shots) {
                EXPECT_TRUE(sheet.SetActivePage(page));
                testsupport::screenshot(&sheet, QLatin1String(name));
            }
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
}

} // namespace
