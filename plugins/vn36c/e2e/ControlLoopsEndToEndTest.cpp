// A control loop the project holds configured (main sensor, EPID output, a staged sequencer, the
// auxiliary output, setpoints), renamed and given its override priority on the
// shipped module's control-loops page, saved with OK and commissioned by the program against the
// simulated VN36C, in process and over UDP through lonsim: the device's "Flexible_Loop_Config3",
// "Flexible_Loop_Parameters" and "nciFlexSetPt_2" are the project's bytes, and an upload brings them
// back unchanged; the same for values typed into the loop's dialogs and for its outputs and staging
// chosen in the Outputs and Staging dialogs. A device that goes silent mid-run leaves the images as
// stored and marked.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace {

const QString kConfig = QStringLiteral("Flexible_Loop_Config3");
const QString kParameters = QStringLiteral("Flexible_Loop_Parameters");
const QString kSetpoints = QStringLiteral("nciFlexSetPt_2");

QByteArray Bytes(const lonproto::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

class ControlLoopsEndToEnd : public PlantEndToEnd {
protected:
    // The sheet on the control-loops page, loop n (from 0) picked in its list as the user picks it.
    static QComboBox* ShowLoop(pluginkit::PropertySheet& sheet, int loop)
    {
        sheet.SetActivePage(7);
        auto* loops = sheet.findChild<QComboBox*>("1016");
        loops->setCurrentIndex(loop);
        emit loops->activated(loop);
        return loops;
    }
    // Loop 3's throttling range, occupied setpoint, alarm delay and a sequence's end typed into the
    // element dialogs of the page (Gains, Setpoints, Setpoint Alarm, Sequencers), its bypass input
    // taken away (Inputs), each dialog ended with OK, then the sheet's OK.
    void EditThroughDialogs()
    {
        const std::map<QString, std::pair<QString, QString>> typed = {{"1021", {"1000", "7"}},
                                                                      {"1019", {"1060", "23"}},
                                                                      {"1023", {"1106", "45"}},
                                                                      {"1022", {"1043", "55"}},
                                                                      {"1017", {}}};
        int dialogs = 0;
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [&](QDialog& shown) {
                auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
                if (!sheet) {
                    ++dialogs;
                    for (const auto& [button, edit] : typed)
                        if (auto* box = edit.first.isEmpty() ? nullptr : shown.findChild<QLineEdit*>(edit.first)) {
                            box->setText(edit.second);
                            emit box->textEdited(box->text()); // as typed
                        }
                    if (auto* bypass = shown.findChild<QComboBox*>("1046")) {
                        const int at = bypass->findText("UNCONFIGURED");
                        bypass->setCurrentIndex(at);
                        emit bypass->activated(at);
                    }
                    shown.findChild<QPushButton*>("1")->click();
                    return shown.result();
                }
                ShowLoop(*sheet, 2);
                for (const auto& [button, edit] : typed)
                    QMetaObject::invokeMethod(shown.findChild<QWidget*>(button), "Click");
                sheet->Button(pluginkit::IDOK_BUTTON)->click();
                return sheet->result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(dialogs, int(typed.size()));
        ASSERT_EQ(pluginkit::CConfigImage::FV(VN36C(), kConfig).Word("BypassIndex"), 0);
        const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), kParameters);
        ASSERT_FLOAT_EQ(parameters.Float("Thrng_3"), 7);
        ASSERT_EQ(parameters.Word("SetPtPreDelay_3"), 45);
        ASSERT_FLOAT_EQ(parameters.Float("IGain_3"), 300) << "shown and kept";
        ASSERT_FLOAT_EQ(parameters.Float("Seq_X2_1_3"), 55);
        ASSERT_FLOAT_EQ(pluginkit::CConfigImage::NV(VN36C(), kSetpoints).Float("FlexSetPtOcc"), 23);
    }
    // A first run to learn its length; the project edited; the device silent half way through the
    // next run: the project's images stay as stored, and marked, and a third run brings them over.
    void SilentMidRunThenAgain(const std::function<void()>& edit)
    {
        lonsim::Device& device = *Devices().device(kName);
        const int start = int(device.log.size());
        ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
        const int run = int(device.log.size()) - start;
        edit();
        const QString config = FV(kConfig), parameters = FV(kParameters);
        device.faults.silentFrom = int(device.log.size()) + run / 2;
        EXPECT_NE(Commission(), 1);
        EXPECT_NE(VN36C().Config_State, 2);
        EXPECT_EQ(FV(kConfig), config);
        EXPECT_EQ(FV(kParameters), parameters);
        EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
        device.faults = {};
        if (auto* inUse = device.nvByName("nviInUse"))
            inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
        ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(ChangedImages(), 0);
        ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
    }
    // The controller's eight digital outputs in use; then on loop 3's Outputs dialog the EPID output
    // is staged on the first of them with its staging times and lead/lag rule, the auxiliary output
    // set to "UNCONFIGURED", each dialog ended with OK, then the sheet's OK.
    void EditOutputsThroughDialogs()
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Digital_Output_Config"),
                   [](pluginkit::CConfigImage& image) {
                       for (int n = 1; n <= 8; ++n)
                           image.SetBitsEnumName(pluginkit::CConfigImage::Indexed("Kind", n), "Boolean");
                   });
        const auto choose = [](QComboBox* box, const std::function<bool(const QString&)>& fits) {
            for (int i = 0; i < box->count(); ++i)
                if (fits(box->itemText(i))) {
                    box->setCurrentIndex(i);
                    emit box->activated(i);
                    return;
                }
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            ADD_FAILURE() << box->objectName().toStdString() << ": " << texts.join('|').toStdString();
        };
        const auto is = [](const char* text) { return [text](const QString& item) { return item == text; }; };
        QStringList shown;
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [&](QDialog& dialog) {
                shown << dialog.objectName();
                if (dialog.objectName() == "156") {
                    choose(dialog.findChild<QComboBox*>("1154"),
                           [](const QString& item) { return item.startsWith("Digital_Output"); });
                    for (const auto& [edit, text] : std::map<QString, QString>{
                             {"1146", "3"}, {"1147", "4"}, {"1148", "2"}, {"1149", "1"}}) {
                        auto* box = dialog.findChild<QLineEdit*>(edit);
                        box->setText(text);
                        emit box->textEdited(text);
                    }
                    dialog.findChild<QComboBox*>("1160")->setCurrentIndex(1);
                    dialog.findChild<QPushButton*>("1")->click();
                    return dialog.result();
                }
                if (dialog.objectName() == "145") {
                    choose(dialog.findChild<QComboBox*>("1123"), is("**Staged**"));
                    choose(dialog.findChild<QComboBox*>("1127"), is("UNCONFIGURED"));
                    dialog.findChild<QPushButton*>("1")->click();
                    return dialog.result();
                }
                auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&dialog);
                if (!sheet)
                    return dialog.result();
                ShowLoop(*sheet, 2);
                QMetaObject::invokeMethod(dialog.findChild<QWidget*>("1024"), "Click");
                sheet->Button(pluginkit::IDOK_BUTTON)->click();
                return sheet->result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(shown.count("145"), 1) << shown.join(' ').toStdString();
        ASSERT_EQ(shown.count("156"), 1) << shown.join(' ').toStdString();
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
        ASSERT_EQ(config.Byte("AO_Index1"), 0) << "staged";
        ASSERT_NE(config.Byte("DO_Index1"), 0);
        ASSERT_EQ(config.Byte("DO_Index6"), 4) << "the sequencer's stages stay";
        ASSERT_EQ(config.Byte("AuxIndex"), 0);
        const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), kParameters);
        ASSERT_EQ(parameters.Byte("MinOffTime1_3"), 3);
        ASSERT_EQ(parameters.Byte("MinOnTime1_3"), 4);
        ASSERT_EQ(parameters.Byte("MinISOffTime1_3"), 2);
        ASSERT_EQ(parameters.Byte("MinISOnTime1_3"), 1);
        ASSERT_EQ(parameters.Byte("LeadLag1_3"), 1);
        ASSERT_EQ(parameters.Byte("MinOnTime2_3"), 5) << "the sequencer's times stay";
    }
    // Loop 3 as an earlier save left it, its main sensor then lost outside the sheet (a restore, a
    // replication): the sheet's OK names what the save would give up. With goBack the engineer answers
    // No, is shown loop 3, chooses its main sensor again in the Inputs dialog and saves with OK, and
    // the outputs stay; else Yes saves the loop unconfigured, its outputs given up.
    void SaveALoopThatLostItsMainSensor(bool goBack)
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig,
                   [](pluginkit::CConfigImage& image) { image.SetWord("SensorIndex", 0); });
        QStringList asked;
        int inputs = 0;
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [&](QDialog& dialog) {
                if (dialog.objectName() == "139") {
                    ++inputs;
                    auto* sensor = dialog.findChild<QComboBox*>("1045");
                    const int at = sensor ? sensor->findText("Analog_Input_1") : -1;
                    EXPECT_GE(at, 0);
                    if (at >= 0) {
                        sensor->setCurrentIndex(at);
                        emit sensor->activated(at);
                    }
                    dialog.findChild<QPushButton*>("1")->click();
                    return dialog.result();
                }
                auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&dialog);
                if (!sheet)
                    return dialog.result();
                QComboBox* loops = ShowLoop(*sheet, 2);
                ShowLoop(*sheet, 0);
                sheet->GetActivePage()->SetModified(true);
                messages().clear();
                messages().answer(goBack ? platform::IDNO : platform::IDYES);
                sheet->Button(pluginkit::IDOK_BUTTON)->click();
                asked = messages().texts();
                if (goBack) {
                    EXPECT_FALSE(sheet->HasEnded());
                    EXPECT_EQ(loops->currentIndex(), 2) << "back on the loop";
                    QMetaObject::invokeMethod(dialog.findChild<QWidget*>("1017"), "Click");
                    messages().clear();
                    sheet->Button(pluginkit::IDOK_BUTTON)->click();
                    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
                }
                return sheet->result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains("BOILER LOOP (loop 3): Loop EPID Output: Analog_Output_2, Seq1 "
                                           "Output_Stage1: Digital_Output_3, Seq1 Output_Stage2: Digital_Output_4, "
                                           "Auxiliary Out: Digital_Output_7"))
            << asked.front().toStdString();
        ASSERT_EQ(inputs, goBack ? 1 : 0);
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
        ASSERT_EQ(config.Word("SensorIndex"), goBack ? 1 : 0);
        ASSERT_EQ(config.Byte("AO_Index1"), goBack ? 2 : 0);
        ASSERT_EQ(config.Byte("DO_Index6"), goBack ? 4 : 0);
        ASSERT_EQ(config.Byte("AuxIndex"), goBack ? 7 : 0);
    }
    // A configuration NV as long as the catalogue has it (an upload stores the 32 bytes it fetched).
    QByteArray ProjectNV(const QString& nv) { return pluginkit::CConfigImage::NV(VN36C(), nv).Bytes(); }
    void ExpectTheDeviceHoldsTheLoop(const std::function<QByteArray()>& setpoints)
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : {kConfig, kParameters}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
        EXPECT_EQ(setpoints().toHex(), ProjectNV(kSetpoints).toHex());
        EXPECT_EQ(ProjectNV(kSetpoints).size(), 12);
    }
    void ExpectUploadBringsThemBack()
    {
        const QByteArray setpoints = ProjectNV(kSetpoints);
        ASSERT_TRUE(StoreNV(VN36C(), kSetpoints, QString(2 * setpoints.size(), '0')));
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kConfig, kParameters});
        EXPECT_EQ(ProjectNV(kSetpoints).toHex(), setpoints.toHex());
    }
};

using ControlLoopsInProcess = plugintest::AtSite<ControlLoopsEndToEnd, plugintest::Site::InProcess>;
class ControlLoopsOverUdp : public plugintest::AtSite<ControlLoopsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(ControlLoopsInProcess, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    ConfigureControlLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsInProcess, ValuesTypedInTheLoopDialogsReachTheDevice)
{
    ConfigureControlLoop();
    EditThroughDialogs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsInProcess, OutputsAndStagingSetInTheirDialogsReachTheDevice)
{
    ConfigureControlLoop();
    EditOutputsThroughDialogs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsInProcess, OutputsSetInTheirDialogsWaitForTheNextRunWhenTheDeviceGoesSilent)
{
    lonsim::Device& device = *Devices().device(kName);
    ConfigureControlLoop();
    int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // The device falls silent half way through the run after the dialogs.
    const int whole = int(device.log.size()) - start;
    EditOutputsThroughDialogs();
    const QString config = FV(kConfig), parameters = FV(kParameters);
    start = int(device.log.size());
    device.faults.silentFrom = start + whole / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_EQ(FV(kConfig), config) << "the project keeps what the dialogs set";
    EXPECT_EQ(FV(kParameters), parameters);
    EXPECT_GT(ChangedImages(), 0) << "and stays marked for the next run";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
}

TEST_F(ControlLoopsInProcess, ALoopSavedWithoutMainSensorReachesTheDeviceUnconfigured)
{
    ConfigureControlLoop();
    SaveALoopThatLostItsMainSensor(false);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    ExpectTheDeviceHoldsTheLoop([&] { return Bytes(device.nvByName(kSetpoints.toStdString())->value); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsInProcess, ADeviceThatGoesSilentMidRunLeavesTheLoopForTheNextRun)
{
    SilentMidRunThenAgain([&] { ConfigureControlLoop(); });
}

TEST_F(ControlLoopsInProcess, ADeviceSilentMidRunAfterDialogEditsKeepsTheEditsForTheNextRun)
{
    SilentMidRunThenAgain([&] {
        ConfigureControlLoop();
        EditThroughDialogs();
    });
}

TEST_F(ControlLoopsOverUdp, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    ConfigureControlLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    pluginkit::CDeviceAccess device(VN36C());
    // "nciFlexSetPt_2": loop 3's set points at 170 + 2.
    ExpectTheDeviceHoldsTheLoop([&] { return device.FetchNV(172).value_or(QByteArray()); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsOverUdp, ALoopGivenItsMainSensorBackAfterTheQuestionKeepsItsOutputsOnTheDevice)
{
    ConfigureAnalogInputs(); // input 1, which the Inputs dialog offers as main sensor
    ConfigureControlLoop();
    SaveALoopThatLostItsMainSensor(true);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    pluginkit::CDeviceAccess device(VN36C());
    ExpectTheDeviceHoldsTheLoop([&] { return device.FetchNV(172).value_or(QByteArray()); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsOverUdp, ValuesTypedInTheLoopDialogsReachTheDevice)
{
    ConfigureControlLoop();
    EditThroughDialogs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    pluginkit::CDeviceAccess device(VN36C());
    ExpectTheDeviceHoldsTheLoop([&] { return device.FetchNV(172).value_or(QByteArray()); });
    ExpectUploadBringsThemBack();
}

TEST_F(ControlLoopsOverUdp, OutputsAndStagingSetInTheirDialogsReachTheDevice)
{
    ConfigureControlLoop();
    EditOutputsThroughDialogs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    pluginkit::CDeviceAccess device(VN36C());
    ExpectTheDeviceHoldsTheLoop([&] { return device.FetchNV(172).value_or(QByteArray()); });
    ExpectUploadBringsThemBack();
}

} // namespace
