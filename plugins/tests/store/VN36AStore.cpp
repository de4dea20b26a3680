// The building manager's sheet, a change on each of its seventeen pages (the manager made the time
// master of a commissioned thermostat, whose new state the host hears of; its dialogs' lists and
// bindings; a bypass log on a fan coil), and its calibration screen against the simulated manager,
// whose Calibrate stores the offset and then writes it to the device.
#include "SheetControls.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CMsacal70.h"
#include "ControllerModels.h"
#include "ModalDriver.h"
#include "NameTables.h"
#include "PluginExports.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace {

using storetable::Choose;
using storetable::ChooseAt;
using storetable::Click;
using storetable::On;
using storetable::Type;

enum Page {
    General, AnalogInputs, AnalogOutputs, DigitalInputs, DigitalOutputs, Schedules, Exceptions, ScheduleAssign,
    ControlLoops, StartStopLoops, LogicFunctions, RunTimes, Trends, BypassLog, Alarms, DLC, Dialing
};

constexpr const char* kNeuron = "04A5C1000A36";

// The button clicked, each dialog it runs worked by the steps and left with OK.
void ClickWithDialogs(pluginkit::PropertySheet& sheet, int page, int id, const std::function<void(QDialog&)>& steps)
{
    const pluginkit::ModalDriver before = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        steps(dialog);
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    Click(sheet, page, id);
    pluginkit::SetModalDriver(before);
}

void SelectItem(QListWidget* list, const QString& text)
{
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.front());
}

void Edit(pluginkit::PropertySheet& sheet)
{
    // General: the time zone, and the manager made the time master (Yes to the question).
    Type(sheet, General, 1072, "-15");
    testsupport::messages().answer(platform::IDYES);
    Click(sheet, General, 1102);
    // The point pages: a kind each.
    Choose(sheet, AnalogInputs, 1094, "20KNTC");
    Choose(sheet, AnalogOutputs, 1118, "Modulated");
    Choose(sheet, DigitalInputs, 1116, "Maintained");
    Choose(sheet, DigitalOutputs, 1117, "Digital");
    // Schedules: the first one renamed.
    Type(sheet, Schedules, 1235, "Office hours");
    Click(sheet, Schedules, 1233);
    // Exceptions: the first a date exception over the new year.
    Click(sheet, Exceptions, 1242);
    ClickWithDialogs(sheet, Exceptions, 1241, [](QDialog& dates) {
        dates.findChild<pluginkit::CMsacal70*>("1109")->SetDate(31, 12, 2025);
        dates.findChild<pluginkit::CMsacal70*>("1111")->SetDate(2, 1, 2026);
    });
    // Schedule Assign: the fan coil follows the first schedule.
    SelectItem(On<QListWidget>(sheet, ScheduleAssign, 1013), "FCU_1");
    ClickWithDialogs(sheet, ScheduleAssign, 1026, [](QDialog&) {});
    // Control Loops: loop 6 a standard thermostat, renamed.
    ChooseAt(sheet, ControlLoops, 1003, 5);
    Click(sheet, ControlLoops, 1140);
    Click(sheet, ControlLoops, 1142);
    Type(sheet, ControlLoops, 1000, "AHU_2");
    Click(sheet, ControlLoops, 1233);
    // Start/Stop Loops: the first loop's load and bypass time.
    Choose(sheet, StartStopLoops, 1027, "34");
    Type(sheet, StartStopLoops, 1228, "1080");
    // Logic Functions: the first an analog average of the first point.
    Click(sheet, LogicFunctions, 1287);
    ChooseAt(sheet, LogicFunctions, 1292, 1);
    Click(sheet, LogicFunctions, 1291);
    // Run Times: the third on the manager's first point.
    ChooseAt(sheet, RunTimes, 1356, 2);
    ChooseAt(sheet, RunTimes, 1364, 1);
    // Trends: the first a periodic trend of the outdoor air.
    Choose(sheet, Trends, 1339, "Network  OD Air Temp");
    Click(sheet, Trends, 1040);
    Type(sheet, Trends, 1341, "5");
    // Bypass Log: the first on the fan coil.
    ChooseAt(sheet, BypassLog, 1025, 0);
    Choose(sheet, BypassLog, 1027, "FCU_1");
    // Alarms: a delay, the annunciator on digital output 5 and the fan coil mapped.
    Type(sheet, Alarms, 1246, "45");
    ClickWithDialogs(sheet, Alarms, 1248, [](QDialog& alarm) {
        auto* output = alarm.findChild<QComboBox*>("1365");
        ASSERT_NE(output, nullptr);
        output->setCurrentIndex(output->findText("Digital Output 5"));
        emit output->activated(output->currentIndex());
    });
    ClickWithDialogs(sheet, Alarms, 1251, [](QDialog& mapping) {
        mapping.findChild<QListWidget*>("1235")->setCurrentRow(0);
        mapping.findChild<QPushButton*>("1236")->click();
    });
    // DLC: the VAV shed, at the priority the dialog offers.
    ClickWithDialogs(sheet, DLC, 1127, [](QDialog& dialog) {
        if (dialog.windowTitle() != QLatin1String("Demand Limit Control"))
            return;
        SelectItem(dialog.findChild<QListWidget*>("1013"), "VAV_1");
        dialog.findChild<QPushButton*>("1026")->click();
    });
    // General Dialing Information: the local receptor.
    Click(sheet, Dialing, 1029);
    Click(sheet, Dialing, 1016);
}

QByteArray FloatHex(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QByteArray::number(bits, 16).rightJustified(8, '0');
}

// The offset of analog input 1 as the manager holds it; nothing when it does not answer.
std::optional<float> DeviceOffset(const ControllerData& hmr)
{
    const std::optional<pluginkit::CConfigImage> offset =
        pluginkit::CDeviceAccess(hmr).FetchImage("nciAiCalOffset_0");
    return offset ? std::optional<float>(offset->Float("AiCalOffset_0")) : std::nullopt;
}

const bool kRegistered = storetable::AddRows({
    {"VN36ASheet", ctype::VN36A,
     [](storetable::StoreTable& t) {
         t.Add("VN36A_1", ctype::VN36A, 10, 0, 1, kNeuron);
         t.Add("VAV_1", ctype::VAVII, 20);
         t.Add("FCU_1", ctype::FCU, 30);
         // Commissioned: made the manager's time follower, it is to be commissioned again.
         t.Add("RTU_1", ctype::K2410, 40, 2);
         // Output 5 a plain digital output, which the annunciator may take; input 1 configured, for
         // the logic function.
         const ControllerData hmr = t.Record("VN36A_1");
         pluginkit::CConfigImage outputs = pluginkit::CConfigImage::FV(hmr, "Digital_Output_Config");
         EXPECT_TRUE(outputs.SetBits("Kind5", 1));
         EXPECT_TRUE(outputs.Store());
         pluginkit::CConfigImage inputs = pluginkit::CConfigImage::FV(hmr, "Analog_Input_Config");
         EXPECT_TRUE(inputs.SetBits("Kind1", 3));
         EXPECT_TRUE(inputs.Store());
         return QStringLiteral("VN36A_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, "HMRDLL", "VN36A_1", turn, Edit);
     },
     40},
    {"VN36ACalibration", ctype::VN36A,
     [](storetable::StoreTable& t) {
         t.Add("VN36A_1", ctype::VN36A, 10, 0, 1, kNeuron);
         const ControllerData hmr = t.Record("VN36A_1");
         // Input 1 a voltage input in degrees C, as the project names it.
         pluginkit::CConfigImage inputs = pluginkit::CConfigImage::FV(hmr, "Analog_Input_Config");
         EXPECT_TRUE(inputs.SetBitsEnumName("Kind1", "Voltage"));
         EXPECT_TRUE(inputs.Store());
         nametables::UserAttributeTable table(t.Db(), hmr);
         EXPECT_TRUE(table.SetName(1, "Supply Air"));
         EXPECT_TRUE(table.SetByte("EUI_", 1, 62));
         EXPECT_TRUE(table.Store());
         return QStringLiteral("VN36A_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         const ControllerData hmr = t.Record("VN36A_1");
         // Each session starts from the manager's offset of 1.0, as the site holds it.
         ASSERT_TRUE(pluginkit::CDeviceAccess(hmr).UpdateNV("nciAiCalOffset_0", QByteArray::fromHex(FloatHex(1.0f))));
         t.ShowScreenThroughModule("HMRDLL", pluginexports::ShowCalibrationScreen, hmr, 1, [&](QDialog& shown) {
             // The manager reads 20 with an offset of 1: a reference of 22.5 makes it 3.5.
             turn(
                 [&] {
                     shown.findChild<QLineEdit*>("1079")->setText("22.5");
                     shown.findChild<QPushButton*>("1074")->click();
                 },
                 [&] { return DeviceOffset(hmr) == 3.5f; });
             return shown.result();
         });
     },
     1, plugintest::Site::InProcess,
     QByteArray("device VN36A_1 type=5 state=4 neuron=") + kNeuron + "\n  nv 240 nvoAISensor_0 4 " + FloatHex(20.0f) +
         " out\n  nv 273 nciAiCalOffset_0 4 " + FloatHex(1.0f) + "\n"},
});

} // namespace
