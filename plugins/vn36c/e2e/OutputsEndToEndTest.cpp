// Analog and digital outputs configured on the shipped module's pages (an analog and a digital analog
// output; a digital, a PWM and a floating motor's pair of digital outputs), commissioned by the program
// against the simulated VN36C in process and over UDP through lonsim: the device's
// "Analog_Output_Config", "Digital_Output_Config" and user attribute table are the project's images byte
// for byte and an upload brings them back unchanged. A device that goes silent mid-run leaves the images
// as stored and marked for the next run.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "NameTables.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kAnalog = QStringLiteral("Analog_Output_Config");
const QString kDigital = QStringLiteral("Digital_Output_Config");
const QString kAttributes = QStringLiteral("User_Attribute_Name_Table");

// A control of the sheet's active page (every page has its own 1003).
template <class T> T* On(pluginkit::PropertySheet& sheet, int id)
{
    return sheet.GetActivePage()->Window()->findChild<T*>(QString::number(id));
}

void Choose(pluginkit::PropertySheet& sheet, int id, const QString& text)
{
    auto* list = On<QComboBox>(sheet, id);
    ASSERT_NE(list, nullptr) << id;
    const int item = list->findText(text);
    ASSERT_GE(item, 0) << text.toStdString();
    list->setCurrentIndex(item);
    emit list->activated(item);
}

void Type(pluginkit::PropertySheet& sheet, int id, const QString& text)
{
    auto* edit = On<QLineEdit>(sheet, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

class OutputsEndToEnd : public PlantEndToEnd {
protected:
    void Configure()
    {
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
                auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                EXPECT_TRUE(sheet.SetActivePage(1));
                EXPECT_EQ(sheet.GetActivePage()->Caption(), "Analog Outputs");
                Choose(sheet, 1118, "Analog");
                Type(sheet, 1218, "4");
                Choose(sheet, 1003, "Analog_Output_2");
                Choose(sheet, 1118, "Digital");

                EXPECT_TRUE(sheet.SetActivePage(3));
                EXPECT_EQ(sheet.GetActivePage()->Caption(), "Digital Outputs");
                Choose(sheet, 1117, "Digital");
                On<QRadioButton>(sheet, 1223)->click();
                Choose(sheet, 1003, "Digital_Output_2");
                Choose(sheet, 1117, "Pulse_Width_Modulated");
                Type(sheet, 1220, "10");
                Type(sheet, 1107, "20");
                Type(sheet, 1221, "0.7");
                Choose(sheet, 1003, "Digital_Output_3");
                Choose(sheet, 1117, "Float1 Open");
                Type(sheet, 209, "45.5");
                Choose(sheet, 215, "SYNC_OPEN");
                Choose(sheet, 1003, "Digital_Output_4");
                Choose(sheet, 1117, "Float1 Close");
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                return sheet.result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        const pluginkit::CConfigImage analog = pluginkit::CConfigImage::FV(VN36C(), kAnalog);
        ASSERT_EQ(analog.Bits("Kind1"), 1);
        ASSERT_FLOAT_EQ(analog.Float("MA_At_Zero1"), 4);
        ASSERT_FLOAT_EQ(analog.Float("MA_At_Hund1"), 20);
        ASSERT_EQ(analog.Bits("Kind2"), 2);
        const pluginkit::CConfigImage digital = pluginkit::CConfigImage::FV(VN36C(), kDigital);
        ASSERT_EQ(digital.BitsEnumName("Kind1"), "Boolean");
        ASSERT_EQ(digital.BitsEnumName("State1"), "Energized_Off");
        ASSERT_EQ(digital.BitsEnumName("Kind2"), "Pulse_Width_Modulated");
        ASSERT_EQ(digital.Word("PW_At_Zero2"), 7);
        ASSERT_EQ(digital.Word("PW_Period2"), 200);
        ASSERT_EQ(digital.BitsEnumName("Kind3"), "Float1 Open");
        ASSERT_EQ(digital.BitsEnumName("Sync_Kind3"), "SYNC_OPEN");
        ASSERT_EQ(digital.Word("PW_At_Zero4"), 455) << "the close output runs with its open output";
        nametables::UserAttributeTable table(Db(), VN36C());
        QString name;
        ASSERT_TRUE(table.Name(17, name));
        ASSERT_EQ(name, "Analog_Output_1");
        ASSERT_TRUE(table.Name(25, name));
        ASSERT_EQ(name, "Digital_Output_3");
    }
    void ExpectTheDeviceHoldsTheImages()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        // Each read back alone by file transfer at its own place.
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : {kAnalog, kDigital, kAttributes}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kAnalog, kDigital, kAttributes});
    }
};

using OutputsInProcess = plugintest::AtSite<OutputsEndToEnd, plugintest::Site::InProcess>;
class OutputsOverUdp : public plugintest::AtSite<OutputsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(OutputsInProcess, TheDeviceHoldsTheOutputsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(OutputsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    const QString analog = FV(kAnalog), digital = FV(kDigital);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kAnalog), analog);
    EXPECT_EQ(FV(kDigital), digital);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(OutputsOverUdp, TheDeviceHoldsTheOutputsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

} // namespace
