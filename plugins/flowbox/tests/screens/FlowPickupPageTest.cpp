// The Flow Pickup Table page of the shipped module's sheet: the table typed and stored on OK, a
// sensor type chosen from the shared database (the table locked and loaded) or a custom one kept,
// a table that fails its check keeping the page, a new sensor type created and an existing one
// overwritten or deleted, a pressure-dependent box, and the page's look.
#include "CVAV2Flowpickup.h"
#include "ConfigurationRules.h"
#include "FlowPickup.h"
#include "FlowboxSheet.h"
#include "PidRules.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace flowbox;

// Positions of the pages in the sheet, as SetActivePage and On take them. They must follow the
// order in which the sheet holds its pages.
enum Page { kConfiguration = 0, kPickup = 3, kPid = 4 };

// The helpers reach the table's controls by point number. A test does its work in the callback
// given to Show and ends the sheet there with OK or Cancel; what was stored is then read from the
// controller.
class FlowPickupPage : public FlowboxSheetTest {
protected:
    // Points count from 1 to 10 as on the page, the id array from 0. The ids come from an array
    // and are not computed from the first one.
    static QLineEdit* Pressure(pluginkit::PropertySheet& sheet, int point)
    {
        return On<QLineEdit>(sheet, kPickup, kPressureEdits[point - 1]);
    }
    static QLineEdit* Velocity(pluginkit::PropertySheet& sheet, int point)
    {
        return On<QLineEdit>(sheet, kPickup, kVelocityEdits[point - 1]);
    }
    // One button with two jobs: its text, and what a click does, change between creating and
    // deleting with the chosen sensor type.
    static QPushButton* Button(pluginkit::PropertySheet& sheet) { return On<QPushButton>(sheet, kPickup, IDC_FP_SENSOR_BUTTON); }
    // Fills both columns point by point with literal text, in whatever units the sheet was opened
    // with. The edits must be free, that is, the type must be the custom one, for this to stand
    // for a user's typing.
    static void Type(pluginkit::PropertySheet& sheet, const std::array<const char*, 10>& pressures,
                     const std::array<const char*, 10>& velocities)
    {
        for (int n = 1; n <= 10; ++n) {
            Pressure(sheet, n)->setText(QLatin1String(pressures[size_t(n - 1)]));
            Velocity(sheet, n)->setText(QLatin1String(velocities[size_t(n - 1)]));
        }
    }
    // The name dialog answers name with Close.
    static std::function<int(QDialog&)> Named(const char* name)
    {
        // The lambda keeps only the pointer, so name has to outlive it; the string literals passed
        // here do.
        return [name](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Enter a Name for Pickup table");
            auto* edit = dialog.findChild<QLineEdit*>(QString::number(CPickupNameDlg::IDC_NAME));
            EXPECT_EQ(edit->maxLength(), 30);
            edit->setText(QLatin1String(name));
            dialog.findChild<QPushButton*>("1")->click();
            // Hands back the result that the click on button 1 gave the dialog, so the driver
            // answers as the dialog itself closed.
            return dialog.result();
        };
    }
};

// Pressures in inw, paired by index with the velocities in ft/min below. Both columns rise from
// point to point, and the tests that type them expect the page to accept them.
const std::array<const char*, 10> kPressures{"0", "0.05", "0.1", "0.2", "0.3", "0.5", "0.75", "1", "1.5", "2"};
const std::array<const char*, 10> kVelocities{"0", "400", "600", "800", "1000", "1300", "1600", "1900", "2300", "2700"};

TEST_F(FlowPickupPage, ATypedTableIsStoredOnOk)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kPickup));
        EXPECT_EQ(Combo(sheet, IDC_FP_SENSOR_TYPE)->currentText(), "Custom Sensor");
        EXPECT_EQ(Button(sheet)->text(), "&Create New Sensor Type");
        EXPECT_TRUE(Pressure(sheet, 7)->isEnabled());
        EXPECT_EQ(On<QLabel>(sheet, kPickup, IDC_FP_PRESSURE_UNIT)->text(), "inw");
        // The unit labels have consecutive ids, so + 9 is the label of point 10.
        EXPECT_EQ(On<QLabel>(sheet, kPickup, IDC_FP_VELOCITY_UNIT + 9)->text(), "ft/min");
        Type(sheet, kPressures, kVelocities);
        // Help comes before OK, because OK ends the sheet.
        Press(sheet, pluginkit::IDHELP_BUTTON);
        Press(sheet, pluginkit::IDOK_BUTTON);
        // A refused page leaves its reason in the messages, so they are printed when the sheet is
        // still open.
        EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Configuring Vireon 31 VAV II Flow Pickup"));
    const pluginkit::CConfigImage volts = pluginkit::CConfigImage::FV(Vav(), pickup::Volts);
    const pluginkit::CConfigImage velocity = pluginkit::CConfigImage::FV(Vav(), pickup::Velocity);
    EXPECT_FLOAT_EQ(volts.Float("Volts7"), 0.75f) << "row 7's edit is 1078";
    // Velocities are stored in eighths of ft/min: 1900 x 8 = 15200. Pressures are stored as floats
    // in inw, as typed.
    EXPECT_EQ(velocity.Word("Velocity8"), 1900 * 8) << "row 8's edit is 1087";
    EXPECT_EQ(velocity.Word("Velocity10"), 2700 * 8);
}

// A point typed back to what the page opened with is stored as typed, also after an Apply stored
// another value for it or another sensor type's table was shown: in both units.
TEST_F(FlowPickupPage, APointTypedBackToItsFirstValueIsStoredAsTyped)
{
    CFlowSensorDatabase sensors;
    const QString shipped = sensors.Names().at(0);
    // Builds a fresh image of the controller's variable on each call, so it sees what the latest
    // Apply stored.
    const auto Stored = [this] { return pluginkit::CConfigImage::FV(Vav(), pickup::Volts).Float("Volts4"); };
    // The second pass, in metric units, starts from what the first one stored, which is why first
    // is read again inside the loop.
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        const float first = Stored();
        const int changed = Show(
            [&](pluginkit::PropertySheet& sheet) {
                EXPECT_TRUE(sheet.SetActivePage(kPickup));
                std::array<QString, 10> pressures, velocities;
                for (int n = 1; n <= 10; ++n) {
                    // The shown text is kept, not a number, so that typing it back gives exactly
                    // the characters the page opened with.
                    pressures[size_t(n - 1)] = Pressure(sheet, n)->text();
                    velocities[size_t(n - 1)] = Velocity(sheet, n)->text();
                }
                // Half way to the point before, applied; then typed back and applied again.
                const double between = (pressures[3].toDouble() + pressures[2].toDouble()) / 2;
                // A value half way between points 3 and 4 differs from the first one and still
                // leaves the pressures in order. With 0.1 and 0.2 it would be 0.15.
                Pressure(sheet, 4)->setText(QString::number(between));
                Press(sheet, pluginkit::ID_APPLY_NOW);
                // Without this check the next one would also pass if Apply stored nothing at all.
                EXPECT_NE(Stored(), first) << "the Apply stored another value";
                Pressure(sheet, 4)->setText(pressures[3]);
                Press(sheet, pluginkit::ID_APPLY_NOW);
                // A small tolerance, since the value goes through displayed text and, in metric,
                // through a unit conversion and back.
                EXPECT_NEAR(Stored(), first, 1e-5) << "after an Apply of another value";
                // Another type's table shown, then the table made the box's own again and typed back.
                Choose(sheet, IDC_FP_SENSOR_TYPE, shipped.toLatin1().constData());
                // Going back to the custom type frees the edits but leaves the other type's table
                // in them. That is why all ten points are typed again below and not just point 4.
                Choose(sheet, IDC_FP_SENSOR_TYPE, "Custom Sensor");
                for (int n = 1; n <= 10; ++n) {
                    Pressure(sheet, n)->setText(pressures[size_t(n - 1)]);
                    Velocity(sheet, n)->setText(velocities[size_t(n - 1)]);
                }
                Press(sheet, pluginkit::IDOK_BUTTON);
                EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
                return sheet.result();
            },
            units);
        EXPECT_EQ(changed, 1);
        EXPECT_NEAR(Stored(), first, 1e-5) << "after another type's table";
    }
}

// The controller's sensor type is the one the list shows, also when an earlier type's name begins with it.
TEST_F(FlowPickupPage, TheListShowsTheControllersOwnSensorTypeNotOneItsNameBegins)
{
    CFlowSensorDatabase sensors;
    SensorTable longer, own;
    for (int i = 0; i < 10; ++i) {
        // Both tables share their pressures and differ in velocity, so the velocities alone show
        // which one was loaded. At point 10 they are 300 x 9 = 2700 and 200 x 9 = 1800.
        longer.pressure[size_t(i)] = own.pressure[size_t(i)] = 0.2f * float(i);
        longer.velocity[size_t(i)] = 300.0f * float(i);
        own.velocity[size_t(i)] = 200.0f * float(i);
    }
    // Added first on purpose: a search by beginning that stops at the first hit would find "Duct
    // Probe 2" when asked for "Duct Probe".
    ASSERT_TRUE(sensors.Add("Duct Probe 2", longer));
    ASSERT_TRUE(sensors.Add("duct probe", own));
    // The controller's spelling differs from the database's in letter case. The name has to match
    // all the same, and the list shows the database's spelling.
    Edit(fv::Misc, [](pluginkit::CConfigImage& misc) { misc.SetText("FlowPickupName", "Duct Probe"); });
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kPickup));
        EXPECT_EQ(Combo(sheet, IDC_FP_SENSOR_TYPE)->currentText(), "duct probe");
        EXPECT_EQ(Velocity(sheet, 10)->text(), "1800") << "its own table";
        // Another page's change: every page stores what it shows.
        EXPECT_TRUE(sheet.SetActivePage(kPid));
        // Gives the sheet something to store without touching the pickup page, so a wrongly
        // selected type would be written to the controller here.
        On<QLineEdit>(sheet, kPid, IDC_PID_COOL_TR)->setText("6");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), fv::Misc).Text("FlowPickupName").compare("duct probe", Qt::CaseInsensitive), 0);
    // 14400 is the own table; the longer name's table would have left 2700 x 8 = 21600.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), pickup::Velocity).Word("Velocity10"), 1800 * 8);
}

TEST_F(FlowPickupPage, AChosenSensorTypeLocksItsTableAndCustomSensorFreesIt)
{
    CFlowSensorDatabase sensors;
    const QString shipped = sensors.Names().at(0);
    const std::optional<SensorTable> table = sensors.Find(shipped);
    // Ends the test before table is dereferenced in the callback.
    ASSERT_TRUE(table);
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kPickup));
            Choose(sheet, IDC_FP_SENSOR_TYPE, shipped.toLatin1().constData());
            EXPECT_FALSE(Velocity(sheet, 2)->isEnabled());
            EXPECT_EQ(Button(sheet)->text(), "&Delete Sensor");
            // In m/s: ft/min x 0.00508.
            EXPECT_NEAR(Velocity(sheet, 2)->text().toFloat(), table->velocity[1] * 0.00508f, 1e-4);
            EXPECT_EQ(On<QLabel>(sheet, kPickup, IDC_FP_VELOCITY_UNIT)->text(), "m/s");
            // Compared as text after the switch, so the custom type must keep the very same
            // display, not just a close value.
            const QString shown = Velocity(sheet, 2)->text();
            Choose(sheet, IDC_FP_SENSOR_TYPE, "Custom Sensor");
            EXPECT_TRUE(Velocity(sheet, 2)->isEnabled());
            EXPECT_EQ(Velocity(sheet, 2)->text(), shown) << "the type's table stays, free to change";
            EXPECT_EQ(Button(sheet)->text(), "&Create New Sensor Type");
            // A first velocity above 17.78 m/s keeps the page, on that edit.
            Velocity(sheet, 1)->setText("17.79");
            // Leaving the page runs its check. A refusal returns false and leaves this page
            // active.
            EXPECT_FALSE(sheet.SetActivePage(kPid));
            // The limit is 3500 ft/min x 0.00508 = 17.78 m/s. It prints as 17.780001 because the
            // nearest float lies slightly above 17.78.
            EXPECT_EQ(messages().texts(),
                      QStringList{"Please Enter the value of 'Velocity' for Pt1 between 0.000000 and 17.780001"});
            EXPECT_EQ(sheet.focusWidget(), Velocity(sheet, 1));
            // Cancelling with changes waiting asks first, so the answer is set before the press.
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
}

TEST_F(FlowPickupPage, ANewSensorTypeIsCreatedOverwrittenAndDeleted)
{
    CFlowSensorDatabase sensors;
    const QStringList before = sensors.Names();
    // Counts the name dialogs, so that the first creation and the later overwrite get the same
    // name in different letter case.
    int names = 0;
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kPickup));
            Type(sheet, kPressures, kVelocities);
            // The name dialog opens inside this click and is answered by the callback at the end
            // of the Show call; the new type is in place when click returns.
            Button(sheet)->click();
            QComboBox* types = Combo(sheet, IDC_FP_SENSOR_TYPE);
            EXPECT_EQ(Items(types), QStringList{"Custom Sensor"} + before + QStringList{"Duct 12 Probe"});
            EXPECT_EQ(types->currentText(), "Duct 12 Probe");
            EXPECT_FALSE(Pressure(sheet, 1)->isEnabled());
            const std::optional<SensorTable> stored = sensors.Find("Duct 12 Probe");
            EXPECT_TRUE(stored);
            // An ASSERT can't be used in a lambda that returns a value, as it expands to a plain
            // return. The if keeps an empty result from being dereferenced.
            if (stored) {
                EXPECT_EQ(stored->velocity[9], 2700);
            }
            // The same name again, with another letter case: asked, overwritten, its entry kept.
            Choose(sheet, IDC_FP_SENSOR_TYPE, "Custom Sensor");
            // The changed last point, 2800 after 2700, is what shows that the stored table was
            // really replaced.
            Velocity(sheet, 10)->setText("2800");
            messages().answer(platform::IDYES);
            Button(sheet)->click();
            EXPECT_EQ(messages().texts(), QStringList{"The entered name already exists. Do you want to over write?. "});
            // The custom entry and the new type make two more than before; a second entry under
            // the other spelling would make three.
            EXPECT_EQ(Items(types).size(), before.size() + 2);
            EXPECT_EQ(types->currentText(), "Duct 12 Probe");
            EXPECT_EQ(sensors.Find("Duct 12 Probe")->velocity[9], 2800);
            // Deleted, after the question: gone from the database and the list.
            messages().clear();
            messages().answer(platform::IDYES);
            Button(sheet)->click();
            // value(0) gives an empty string when nothing was asked, so the check fails instead of
            // reading past the list.
            EXPECT_TRUE(messages().texts().value(0).startsWith("Warning : The selected sensor will be deleted"));
            EXPECT_FALSE(sensors.Contains("Duct 12 Probe"));
            EXPECT_EQ(Items(types), QStringList{"Custom Sensor"} + before);
            EXPECT_EQ(types->currentText(), "Custom Sensor");
            EXPECT_TRUE(Pressure(sheet, 1)->isEnabled());
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        0,
        [&](QDialog& dialog) {
            // The callback is called once per dialog, and the counter moves on with each call.
            return Named(names++ == 0 ? "Duct 12 Probe" : "DUCT 12 probe")(dialog);
        });
}

TEST_F(FlowPickupPage, APressureDependentBoxShowsTheTableOnly)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        // Chosen on the configuration page, before the pickup page is shown, so that the pickup
        // page comes up already greyed.
        Choose(sheet, IDC_PRESSURE, "Pressure Dependent");
        EXPECT_TRUE(sheet.SetActivePage(kPickup));
        EXPECT_FALSE(Combo(sheet, IDC_FP_SENSOR_TYPE)->isEnabled());
        EXPECT_FALSE(Button(sheet)->isEnabled());
        EXPECT_FALSE(Pressure(sheet, 1)->isEnabled());
        // The greyed edits still hold the table: the last point reads 2540.
        EXPECT_EQ(Velocity(sheet, 10)->text(), "2540");
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
}

TEST_F(FlowPickupPage, Look)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kPickup));
        sheet.adjustSize();
        // Taken at the size that fits the pickup page. Nothing was changed, so Cancel below needs
        // no prepared answer.
        testsupport::screenshot(&sheet, "vav2-flow-pickup");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
}

} // namespace
