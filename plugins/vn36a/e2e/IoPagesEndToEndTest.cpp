// The four input and output pages set through the shipped sheet, then the building manager
// commissioned against the simulated device: the device's file 1 holds the pages' images at their
// places and file 8 the attribute table; over UDP an upload after the commission leaves every image
// as the sheet stored it.
#include "CController.h"
#include "CDeviceAccess.h"
#include "HmrSheetFixture.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using pluginkit::PropertySheet;
namespace page = vn36a::page;

// Sets the four input and output pages through the sheet, commissions the building manager and
// compares the device's files with the project's stored images. The in-process tests look straight
// into the simulated device, both after a full commission and after one cut short by a silent
// device. The UDP test goes on to upload and expects the images to come back. These names are the
// images compared byte by byte.
const char* const kPageImages[] = {"Analog_Input_Config", "Analog_Output_Config", "Digital_Input_Config",
                                   "Digital_Output_Config"};

// Runs in process by default, which lets the tests reach the device's files and faults directly;
// the derived fixture changes only the site.
class IoPagesEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    // An input of each kind of page and an output of each: a humidity sensor on AI1, a modulated AO1,
    // a fast counter on DI2 and a pulse-width modulated DO3.
    void SetThroughTheSheet()
    {
        Show([](PropertySheet& sheet) {
            Choose(sheet, page::AnalogInputs, 1094, "Voltage");
            Choose(sheet, page::AnalogInputs, 1363, "Hum_S4420C");
            OnShown<QRadioButton>(sheet, page::AnalogInputs, 1025)->click();
            Choose(sheet, page::AnalogOutputs, 1118, "Modulated");
            Type(sheet, page::AnalogOutputs, 1218, "5.5");
            auto* inputs = OnShown<QComboBox>(sheet, page::DigitalInputs, 1003);
            Choose(sheet, page::DigitalInputs, 1003, inputs->itemText(1));
            Choose(sheet, page::DigitalInputs, 1116, "Counter");
            OnShown<QRadioButton>(sheet, page::DigitalInputs, 1122)->click();
            auto* outputs = OnShown<QComboBox>(sheet, page::DigitalOutputs, 1003);
            // Index 2 is output 3, the output whose period is checked as PW_Period3 below.
            Choose(sheet, page::DigitalOutputs, 1003, outputs->itemText(2));
            Choose(sheet, page::DigitalOutputs, 1117, "Pulse_Width_Modulated");
            Type(sheet, page::DigitalOutputs, 1107, "25.6");
            Type(sheet, page::DigitalOutputs, 1221, "0.7");
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        // Any message box during the edits counts as a failure, as none of these settings should
        // raise a question.
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        // The period is stored in tenths: 25.6 typed on the page becomes 256. This check shows
        // that the edits reached the project before the device is involved.
        ASSERT_EQ(StoredNumber(Hmr(), pluginkit::ImageKind::FV, "Digital_Output_Config", "PW_Period3"), 256);
        ASSERT_EQ(StoredNumber(Hmr(), pluginkit::ImageKind::FV, "Analog_Input_Config", "atod_input_low1"), 2);
    }
    int Commission()
    {
        // Leaves only this commission's messages for the failure text.
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
};

class IoPagesOverUdp : public plugintest::AtSite<IoPagesEndToEnd, plugintest::Site::Udp> {
protected:
    // As a member it exists before SetUp runs and lasts until after TearDown, so it covers the
    // transfers in between.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(IoPagesEndToEnd, TheDeviceHoldsThePagesImagesAtTheirPlacesAndTheAttributeTable)
{
    SetThroughTheSheet();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const pluginkit::CDeviceAccess access(Hmr());
    Devices().withDevices([&](auto&) {
        const lonproto::Bytes& file1 = Devices().device(kName)->files[1];
        for (const char* fv : kPageImages) {
            const auto place = access.PlaceOf(QLatin1String(fv), QStringLiteral("2.4"));
            ASSERT_TRUE(place) << fv;
            // The bytes below are taken from file 1, so an image placed in another file would be
            // compared with the wrong data.
            ASSERT_EQ(place->fileIndex, 1);
            // Checked before the iterators are formed, since a range past the end of the file
            // would be undefined behaviour.
            ASSERT_LE(std::size_t(place->offset + place->length), file1.size());
            const lonproto::Bytes bytes(file1.begin() + place->offset, file1.begin() + place->offset + place->length);
            // Both sides are hex text and are lowered first, so only the bytes count and not the
            // case of the digits.
            EXPECT_EQ(QString::fromStdString(lonproto::hex(bytes)).toLower(), FV(QLatin1String(fv)).toLower()) << fv;
        }
    });
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
}

TEST_F(IoPagesEndToEnd, ADeviceFallingSilentMidRunLeavesTheImagesAndTheControllerUncommissioned)
{
    SetThroughTheSheet();
    const QStringList images = StoredImages();
    Devices().withDevices([&](auto&) {
        lonsim::Device& device = *Devices().device(kName);
        // The offset starts from what is already logged, so earlier traffic does not matter. With
        // 10 entries the device goes silent at request 50, after 39 more answers.
        device.faults.silentFrom = int(device.log.size()) + 40;
    });
    EXPECT_EQ(Commission(), 0);
    Devices().withDevices([&](auto&) {
        const lonsim::Device& device = *Devices().device(kName);
        // Proves that the run really reached the silent point; with 10 entries at the start the
        // log must end at 49. A commission failing earlier for another reason would not pass.
        EXPECT_EQ(int(device.log.size()), device.faults.silentFrom - 1) << "answered until it fell silent";
    });
    // A broken run must not alter the project's images, and the state checked next must not read
    // as commissioned.
    EXPECT_EQ(StoredImages(), images);
    EXPECT_NE(Record(kName).Config_State, 2);
}

TEST_F(IoPagesOverUdp, ACommissionThenAnUploadLeavesEveryImageAsTheSheetStoredIt)
{
    SetThroughTheSheet();
    // Taken before the commission, so the comparison shows that sending the images did not change
    // them. The upload is then tested from that known state.
    const QStringList images = StoredImages();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    EXPECT_EQ(StoredImages(), images) << "the commission leaves the images";
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
}

} // namespace
