// A plant controller configured on the shipped module's pages (named analog and digital inputs, two
// counters, a pulse meter, start/stop loop 2, logic loop 4, control loop 3), commissioned by the
// program against the simulated VN36C, then monitored through the shell's Monitor and the shipped
// monitoring library, in process and over UDP through lonsim: tab 0 gives the local inputs and the
// error log, tab 1 its template page; Loops reads the loops from the project's copy (no file is asked
// of the device) and adds the start/stop, logic and control loop pages in that order, none for loops
// of type 3; the manual occupancies that Apply sends are what the device holds. A device that falls
// silent in the middle of a refresh leaves the page as it showed it.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "CController.h"
#include "CProject.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "ToolCommands.h"
#include "WireLog.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>
#include <functional>

namespace {

// The sheet's own controls.
constexpr const char* kTabs = "12320";
constexpr const char* kApply = "12321";
constexpr const char* kExit = "2";
constexpr const char* kUpdate = "102";
constexpr const char* kLoops = "101";
// The local inputs page (its window) and its values.
constexpr const char* kLocalInputs = "149";
constexpr int kAnalogValueIds[] = {1122, 1123, 1124};
constexpr int kAnalogUnitIds[] = {1153, 1138, 1139};
constexpr int kDigitalNameIds[] = {1114, 1115, 1116, 1117};
constexpr int kDigitalValueIds[] = {1130, 1131, 1132, 1133, 1134, 1135};
constexpr int kDigitalUnitIds[] = {1023, 1024, 1026, 1029};
// The start/stop page of loops 1 and 2, the right group's (loop 2's) values.
constexpr const char* kStartStop = "148";
constexpr const char* kLoop2Group = "1069";
constexpr const char* kLoop2Bypass = "1095";
constexpr const char* kLoop2SystemMode = "1100";
constexpr const char* kLoop2Output = "1102";
constexpr const char* kLoop2Occupancy = "1017";
// The logic page of loops 1 to 8: loop 4's box (position 3) and loop 1's.
constexpr const char* kLogicLoops = "150";
constexpr const char* kLoop4Box = "1170";
constexpr const char* kLoop1Box = "1167";
constexpr int kLoop4Values[] = {1161, 1163, 1165}; // mode, digital output, analog output
// The control loop page: set point, sensor and its unit, bypass, the four sequences' commands, the aux
// output; the stages.
constexpr const char* kControlLoop = "151";
constexpr int kEffectiveSetpoint = 1193, kControlSensor = 1194, kSensorUnit = 1206;
constexpr int kBypass = 1196, kCommands[] = {1203, 1204, 1116, 1117}, kAux = 1130;
constexpr int kPrimaryStages[] = {1122, 1118, 1119, 1120}, kSeq1Stages[] = {1123, 1121, 1126, 1133};
constexpr const char* kControlOccupancy = "1016";

QString Text(QWidget* page, int id)
{
    auto* label = page ? page->findChild<QLabel*>(QString::number(id)) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

QString Text(QWidget* page, const char* id) { return Text(page, QString::fromLatin1(id).toInt()); }

class MonitorEndToEnd : public PlantEndToEnd {
protected:
    bool OverUdp() const { return SiteKind() == plugintest::Site::Udp; }

    void Configure()
    {
        ConfigureAnalogInputs();
        ConfigureDigitalInputs();
        ConfigureSetpointsAndStartStopLoop();
        ConfigureLogicLoop();
        ConfigureControlLoop();
    }
    // An NV of the device set as its application sets it.
    void SetOnDevice(const QString& nv, const QByteArray& bytes)
    {
        if (OverUdp())
            ASSERT_TRUE(LonsimSetOutput(QLatin1String(kName), nv, QString::fromLatin1(bytes.toHex())));
        else
            ASSERT_TRUE(Devices().device(kName)->setOutput(nv.toStdString(), lonproto::Bytes(bytes.begin(), bytes.end())));
    }
    // The same with its bytes laid out by the catalogue's fields.
    void SetOnDevice(const QString& nv, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        const int size = pluginkit::CConfigImage::FromBytes(ctype::VN36C, pluginkit::ImageKind::NV, nv, {}).Size();
        ASSERT_GT(size, 0) << nv.toStdString();
        pluginkit::CConfigImage image =
            pluginkit::CConfigImage::FromBytes(ctype::VN36C, pluginkit::ImageKind::NV, nv, QByteArray(size, '\0'));
        change(image);
        SetOnDevice(nv, image.Bytes().left(size));
    }
    static void Float(pluginkit::CConfigImage& image, const char* field, float value)
    {
        ASSERT_TRUE(image.SetFloat(QLatin1String(field), value)) << field;
    }
    // What the device's application reports: the inputs, the cascade power, start/stop loop 2.
    void SetTheDevicesValues()
    {
        SetOnDevice("nvoAISensor_0", [](auto& s) { Float(s, "AISensor_0", 20.0f); });  // Deg C
        SetOnDevice("nvoAISensor_1", [](auto& s) { Float(s, "AISensor_1", 1.0f); });   // closed
        SetOnDevice("nvoAISensor_2", [](auto& s) { Float(s, "AISensor_2", 4.25f); });
        // A byte for each digital input, its state in the top bit: input 2 on, the others off.
        SetOnDevice("nvoDISensor", QByteArray::fromHex("0080000000000000"));
        SetOnDevice("nvoCounter_0", [](auto& s) { ASSERT_TRUE(s.SetWord("Counter_Out1", 4321)); });
        SetOnDevice("nvoCounter_1", [](auto& s) { ASSERT_TRUE(s.SetWord("Counter_Out2", 12)); });
        SetOnDevice("nvoCascadeOut", [](auto& s) { ASSERT_TRUE(s.SetWord("PowerOut", 1250)); });
        SetOnDevice("nviCascadeIn", [](auto& s) { ASSERT_TRUE(s.SetWord("PowerIn", 250)); });
        SetOnDevice("nvoStStpStatus_1", [](auto& s) {
            ASSERT_TRUE(s.SetWord("SSStatBypassRem2", 45));
            ASSERT_TRUE(s.SetByte("SSStatSysMode2", 3));
            ASSERT_TRUE(s.SetByte("SSStatOutStatus2", 1));
        });
        SetOnDevice("nvoLLStatus_3", [](auto& s) {
            ASSERT_TRUE(s.SetByte("LLStatManualMode3", 2));
            ASSERT_TRUE(s.SetByte("LLStatDigitalOut3", 1));
            Float(s, "LLStatAnalogOut3", 37.5f);
        });
        SetOnDevice("nvoFTStatus_2", [](auto& s) {
            ASSERT_TRUE(s.SetWord("FlexStatBPRem_2", 15));
            ASSERT_TRUE(s.SetByte("FlexStatCmdPri_2", 100));
            ASSERT_TRUE(s.SetByte("FlexStatCmdSeq1_2", 50));
            ASSERT_TRUE(s.SetBits("FlexStatSeq1StgOn1_2", 1));
            ASSERT_TRUE(s.SetByte("FlexStatAuxStatus_2", 1));
        });
    }

    // The shell's Monitor on the controller; the steps work the sheet it opens. How many sheets opened.
    int Monitor(const std::function<int(QDialog&)>& steps)
    {
        Current()->SetCurrentController(m_vn36c);
        int shown = 0;
        pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            ++shown;
            return steps(dialog);
        });
        ShowMonitor();
        pluginkit::SetModalDriver({});
        return shown;
    }
    static QTabWidget* Tabs(QDialog& sheet) { return sheet.findChild<QTabWidget*>(QLatin1String(kTabs)); }
    static QStringList TabTexts(QDialog& sheet)
    {
        QStringList texts;
        QTabWidget* tabs = Tabs(sheet);
        for (int i = 0; tabs && i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    // The page whose window has the dialog id, made the active one.
    static QWidget* Show(QDialog& sheet, const char* dialogId)
    {
        QTabWidget* tabs = Tabs(sheet);
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            if (auto* page = tabs->currentWidget()->findChild<QWidget*>(QLatin1String(dialogId)))
                return page;
        }
        ADD_FAILURE() << "no page " << dialogId;
        return nullptr;
    }
    static void Click(QDialog& sheet, const char* id)
    {
        auto* button = sheet.findChild<QPushButton*>(QLatin1String(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    void AddLoopPages(QDialog& sheet)
    {
        messages().answer(platform::IDYES);
        Click(sheet, kLoops);
    }

    void ExpectTheLocalInputs(QWidget* page)
    {
        ASSERT_NE(page, nullptr);
        // The outdoor temperature in the project's British unit; the voltage input without a unit, as a
        // number of none: two decimals.
        EXPECT_EQ(Text(page, kAnalogValueIds[0]), "68.0");
        EXPECT_EQ(Text(page, kAnalogUnitIds[0]), "Deg F");
        EXPECT_EQ(Text(page, kAnalogValueIds[2]), "4.25");
        EXPECT_EQ(Text(page, kAnalogUnitIds[2]), "");
        // The contacts in the two-state unit chosen for them ("Open/Closed"), which the project's
        // records keep: the attribute table holds 251 ("Off/On") for every two-state unit.
        EXPECT_EQ(Text(page, kAnalogValueIds[1]), "Closed");
        EXPECT_EQ(Text(page, kAnalogUnitIds[1]), "");
        EXPECT_EQ(Text(page, kDigitalNameIds[0]), "Boiler Pulses");
        EXPECT_EQ(Text(page, kDigitalValueIds[0]), "4321");
        EXPECT_EQ(Text(page, kDigitalValueIds[1]), "Closed");
        EXPECT_EQ(Text(page, kDigitalUnitIds[3]), "KW");
        EXPECT_EQ(Text(page, kDigitalValueIds[3]), "100.0"); // (1250 - 250) x 0.1 in a tenth of a kW
        EXPECT_EQ(Text(page, kDigitalValueIds[5]), "12");
    }
    void ExpectTheStartStopLoop(QWidget* page)
    {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(page, kLoop2Bypass), "45.00");
        EXPECT_EQ(Text(page, kLoop2SystemMode), "Cool");
        EXPECT_EQ(Text(page, kLoop2Output), "On");
    }
    void ExpectTheLogicLoop(QWidget* page)
    {
        ASSERT_NE(page, nullptr);
        auto* box = page->findChild<QGroupBox*>(QLatin1String(kLoop4Box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), "Boiler Logic");
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(Text(page, kLoop4Values[0]), "Manual");
        EXPECT_EQ(Text(page, kLoop4Values[1]), "On");
        // No output unit was chosen for the loop: a number without one, two decimals.
        EXPECT_EQ(Text(page, kLoop4Values[2]), "37.50");
        // Loop 1 drives nothing: greyed under its default name.
        auto* first = page->findChild<QGroupBox*>(QLatin1String(kLoop1Box));
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->title().endsWith("  Unconfigured")) << first->title().toStdString();
        EXPECT_FALSE(first->isEnabled());
    }
    // Loop 3: its primary output modulates, its first sequence drives stages 1 and 2, the others
    // and the first sequence's own command are not configured; it has its auxiliary output.
    void ExpectTheControlLoop(QWidget* page)
    {
        ASSERT_NE(page, nullptr);
        // The loop's set point for its occupancy (21.5 C) and its main sensor, input 1 (20 C), as the
        // device reports them, in the project's unit.
        EXPECT_EQ(Text(page, kEffectiveSetpoint), "70.7");
        EXPECT_EQ(Text(page, kControlSensor), "68.0");
        EXPECT_EQ(Text(page, kSensorUnit), "Deg F");
        EXPECT_EQ(Text(page, kBypass), "15.00");
        EXPECT_EQ(Text(page, kCommands[0]), "100.000");
        for (int j : {1, 2, 3}) {
            EXPECT_EQ(Text(page, kCommands[j]), "Unconfigured") << j;
            EXPECT_FALSE(page->findChild<QLabel*>(QString::number(kCommands[j]))->isEnabled()) << j;
        }
        for (int stage : kPrimaryStages)
            EXPECT_EQ(Text(page, stage), "Unconfigured") << stage;
        EXPECT_EQ(Text(page, kSeq1Stages[0]), "On");
        EXPECT_EQ(Text(page, kSeq1Stages[1]), "Off");
        EXPECT_EQ(Text(page, kSeq1Stages[2]), "Unconfigured");
        EXPECT_EQ(Text(page, kAux), "On");
        EXPECT_TRUE(page->findChild<QLabel*>(QString::number(kAux))->isEnabled());
    }
    static void ChooseOccupancy(QWidget* page, const QString& text, const char* id = kLoop2Occupancy)
    {
        auto* occupancy = page->findChild<QComboBox*>(QLatin1String(id));
        ASSERT_TRUE(occupancy && occupancy->isEnabled());
        const int item = occupancy->findText(text);
        ASSERT_GE(item, 0);
        occupancy->setCurrentIndex(item);
        emit occupancy->activated(item);
    }
    // A manual occupancy (start/stop loop 2's unless told) as the device answers a fetch of it.
    int DeviceManualOccupancy(const QString& nvName = QStringLiteral("nviManOcc_11"))
    {
        const auto nv = pluginkit::CatalogueNV(ctype::VN36C, nvName);
        EXPECT_TRUE(nv);
        const std::optional<QByteArray> value =
            nv ? pluginkit::CDeviceAccess(VN36C()).FetchNV(nv->NV_Index) : std::nullopt;
        return value && !value->isEmpty() ? std::uint8_t(value->at(0)) : -1;
    }
    // Configured, commissioned, the device's values set: the test's monitoring run.
    void Run(const std::function<void(QDialog&)>& steps)
    {
        Configure();
        ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(VN36C().Config_State, 2);
        SetTheDevicesValues();
        messages().clear();
        const int shown = Monitor([&](QDialog& sheet) {
            steps(sheet);
            Click(sheet, kExit);
            return sheet.result();
        });
        EXPECT_EQ(shown, 1) << messages().texts().join('\n').toStdString();
    }
};

using MonitorInProcess = plugintest::AtSite<MonitorEndToEnd, plugintest::Site::InProcess>;
class MonitorOverUdp : public plugintest::AtSite<MonitorEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(MonitorInProcess, TheCommissionedPlantShowsItsInputsAndLoopsAndApplyReachesTheDevice)
{
    lonsim::Device& device = *Devices().device(kName);
    size_t from = 0;
    Run([&](QDialog& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Monitoring   VN36C_1");
        EXPECT_EQ(TabTexts(sheet), QStringList({"Local Inputs", "Error Log", "Status"}));
        ExpectTheLocalInputs(Show(sheet, kLocalInputs));

        from = device.log.size();
        AddLoopPages(sheet);
        EXPECT_EQ(TabTexts(sheet).mid(3), QStringList({"SSLoops 1-2", "Logic Loops 1-8", "BOILER LOOP"}));
        ExpectTheLogicLoop(Show(sheet, kLogicLoops));
        QWidget* control = Show(sheet, kControlLoop);
        ExpectTheControlLoop(control);
        if (!control)
            return;
        ChooseOccupancy(control, QStringLiteral("Bypass"), kControlOccupancy);
        Click(sheet, kApply);
        QWidget* loops = Show(sheet, kStartStop);
        ExpectTheStartStopLoop(loops);
        if (!loops)
            return;
        auto* group = loops->findChild<QWidget*>(QLatin1String(kLoop2Group));
        EXPECT_TRUE(group && group->isEnabled());
        ChooseOccupancy(loops, QStringLiteral("Standby"));
        Click(sheet, kApply);
    });
    EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
    EXPECT_EQ(DeviceManualOccupancy(), 3) << "Standby";
    EXPECT_EQ(DeviceManualOccupancy(QStringLiteral("nviManOcc_2")), 2) << "Bypass, control loop 3's";
    const QStringList words = plugintest::WireWords(device, from);
    EXPECT_FALSE(words.contains(QStringLiteral("update nviFileReq"))) << "the loops come from the project";
    EXPECT_TRUE(words.contains(QStringLiteral("fetch nvoStStpStatus_1")));
    EXPECT_FALSE(words.contains(QStringLiteral("fetch nvoStStpStatus_0"))) << "loop 1 is not configured";
    const QStringList logic = words.filter(QStringLiteral("fetch nvoLLStatus_"));
    EXPECT_FALSE(logic.isEmpty());
    EXPECT_EQ(logic.count(QStringLiteral("fetch nvoLLStatus_3")), logic.size())
        << "only the logic loop that drives an output: " << logic.join(' ').toStdString();
    const QStringList control = words.filter(QStringLiteral("fetch nvoFTStatus_"));
    EXPECT_FALSE(control.isEmpty());
    EXPECT_EQ(control.count(QStringLiteral("fetch nvoFTStatus_2")), control.size()) << control.join(' ').toStdString();
}

// The device falls silent after the digital inputs of a refresh: the page keeps every text it
// showed, and the sheet goes on.
TEST_F(MonitorInProcess, ADeviceSilentMidRefreshLeavesThePageAsItWas)
{
    lonsim::Device& device = *Devices().device(kName);
    Run([&](QDialog& sheet) {
        QWidget* page = Show(sheet, kLocalInputs);
        ExpectTheLocalInputs(page);
        SetOnDevice("nvoAISensor_0", [](auto& s) { Float(s, "AISensor_0", 30.0f); });
        SetOnDevice("nvoCounter_0", [](auto& s) { ASSERT_TRUE(s.SetWord("Counter_Out1", 5000)); });
        const size_t from = device.log.size();
        device.faults.silentFrom = int(from) + 1; // nvoDISensor answers, nothing after it
        Click(sheet, kUpdate);
        ExpectTheLocalInputs(page);
        EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("1103"))->isHidden()) << "the notice goes";
        // Heard again, the next refresh shows the new values.
        device.faults = {};
        Click(sheet, kUpdate);
        EXPECT_EQ(Text(page, kAnalogValueIds[0]), "86.0");
        EXPECT_EQ(Text(page, kDigitalValueIds[0]), "5000");
        // Silent from the start of the loop page's refresh: it shows what it had.
        AddLoopPages(sheet);
        QWidget* loops = Show(sheet, kStartStop);
        ExpectTheStartStopLoop(loops);
        SetOnDevice("nvoStStpStatus_1", [](auto& s) { ASSERT_TRUE(s.SetWord("SSStatBypassRem2", 10)); });
        device.faults.silentFrom = int(device.log.size());
        Click(sheet, kUpdate);
        ExpectTheStartStopLoop(loops);
        device.faults = {};
        Click(sheet, kUpdate);
        EXPECT_EQ(Text(loops, kLoop2Bypass), "10.00");
    });
    // The sheet tells nothing of a refresh that failed.
    EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
}

// Every control loop of type 3, each with an analog output and a stage, stored after the module's
// save: a loop without a main sensor counts as unconfigured there, and the save clears its outputs,
// stages and auxiliary output. Loops adds the start/stop page and no control loop page.
TEST_F(MonitorInProcess, ControlLoopsOfTypeThreeGetNoPage)
{
    ConfigureSetpointsAndStartStopLoop();
    for (int n = 1; n <= 10; ++n)
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config%1").arg(n),
                   [](pluginkit::CConfigImage& image) {
                       image.SetBits("Type", 3);
                       image.SetByte("AO_Index1", 1);
                       image.SetByte("DO_Index1", 3);
                   });
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    messages().clear();
    Monitor([&](QDialog& sheet) {
        AddLoopPages(sheet);
        EXPECT_EQ(TabTexts(sheet).mid(3), QStringList({"SSLoops 1-2"}));
        Click(sheet, kExit);
        return sheet.result();
    });
    EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
}

TEST_F(MonitorOverUdp, TheCommissionedPlantShowsItsInputsAndLoopsAndApplyReachesTheDevice)
{
    Run([&](QDialog& sheet) {
        EXPECT_EQ(TabTexts(sheet), QStringList({"Local Inputs", "Error Log", "Status"}));
        ExpectTheLocalInputs(Show(sheet, kLocalInputs));
        AddLoopPages(sheet);
        EXPECT_EQ(TabTexts(sheet).mid(3), QStringList({"SSLoops 1-2", "Logic Loops 1-8", "BOILER LOOP"}));
        ExpectTheLogicLoop(Show(sheet, kLogicLoops));
        ExpectTheControlLoop(Show(sheet, kControlLoop));
        QWidget* loops = Show(sheet, kStartStop);
        ExpectTheStartStopLoop(loops);
        if (!loops)
            return;
        ChooseOccupancy(loops, QStringLiteral("Unoccupied"));
        Click(sheet, kApply);
    });
    EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
    EXPECT_EQ(DeviceManualOccupancy(), 1) << "Unoccupied";
}

} // namespace
