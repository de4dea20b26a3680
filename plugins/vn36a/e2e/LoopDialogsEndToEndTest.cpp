// The loop dialogs edited through the shipped sheet (loop 1 a slow PID loop: its parameters, set
// points, recovery and demand limit; loop 2 made a standard thermostat: its set points, recovery,
// parameters and demand limit confirmed), then the building manager commissioned against the
// simulated device: the device's "Flex_ThermSt_Runtime" (file 1 at its place) and set-point NVs hold
// the project's; over UDP an upload after the commission leaves them as they were; a device falling
// silent mid-run leaves the project as the sheet stored it.
#include "CController.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
constexpr int kPage = vn36a::page::ControlLoops;

class LoopDialogsEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }

    // The dialog a page button opens: the edits typed (id, text), the list choices (id, index), OK.
    static void Dialog(pluginkit::PropertySheet& sheet, int button, const std::vector<std::pair<int, const char*>>& typed,
                       const std::vector<std::pair<int, int>>& chosen = {})
    {
        int runs = 0;
        const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& d) -> std::optional<int> {
            ++runs;
            for (const auto& [id, text] : typed)
                d.findChild<QLineEdit*>(QString::number(id))->setText(QLatin1String(text));
            for (const auto& [id, index] : chosen)
                d.findChild<QComboBox*>(QString::number(id))->setCurrentIndex(index);
            d.findChild<QPushButton*>("1")->click();
            return d.result();
        });
        On<QPushButton>(sheet, kPage, button)->click();
        pluginkit::SetModalDriver(previous);
        EXPECT_EQ(runs, 1) << button;
    }
    void SetLoopsThroughTheDialogs()
    {
        Show([](pluginkit::PropertySheet& sheet) {
            auto* loop = On<QComboBox>(sheet, kPage, 1003);
            const auto select = [loop](int index) {
                loop->setCurrentIndex(index);
                emit loop->activated(index);
            };
            select(0);
            On<QAbstractButton>(sheet, kPage, 1139)->click();
            Dialog(sheet, 1173, {{1253, "3.5"}, {1254, "240"}, {1255, "1.5"}, {1256, "4"}, {1257, "6"}});
            Dialog(sheet, 1026, {{1235, "72"}, {1236, "70"}, {1237, "60"}, {1238, "45"}});
            Dialog(sheet, 1036, {{1076, "2"}, {1078, "6"}, {1079, "4"}});
            Dialog(sheet, 1037, {{1300, "2.5"}}, {{1020, 11}});
            select(1);
            On<QAbstractButton>(sheet, kPage, 1140)->click();
            Dialog(sheet, 1026, {{1243, "68"}});
            Dialog(sheet, 1036, {});
            Dialog(sheet, 1173, {}, {{1006, 3}});
            Dialog(sheet, 1037, {}, {{1020, 4}});
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        const CConfigImage runtime = CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, "Flex_ThermSt_Runtime",
                                                           FV("Flex_ThermSt_Runtime"));
        ASSERT_FLOAT_EQ(runtime.Float("FlexThrng_1"), 3.5f);
        ASSERT_EQ(runtime.Word("BypassTime_1"), 45);
        ASSERT_FLOAT_EQ(runtime.Float("ThermHeatSetBckRamp_2"), 10.0f / 1.8f);
        ASSERT_EQ(CConfigImage::FromHex(ctype::VN36A, ImageKind::NV, "nciTempSetPts_1", StoredNV(Hmr(), "nciTempSetPts_1"))
                      .SignedWord("OccHeatStPt"),
                  2000);
        ASSERT_EQ(CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, "Load_Assignment_File", FV("Load_Assignment_File"))
                      .Byte("FTLoop_1"),
                  5);
    }
    int Commission()
    {
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
    // The images the dialogs write; the set-point NVs as long as the catalogue makes them.
    QStringList Loops()
    {
        QStringList images;
        for (const char* fv : {"Flex_ThermSt_Runtime", "Flex_ThermSt_Config1", "Flex_ThermSt_Config2",
                               "Load_Assignment_File"})
            images << FV(QLatin1String(fv));
        for (int i = 0; i < 2; ++i)
            for (const char* nv : {"nciFlexSetPt_", "nciTempSetPts_"})
                images << StoredNV(Hmr(), QLatin1String(nv) + QString::number(i)).left(24).toLower();
        return images;
    }
};

class LoopDialogsOverUdp : public plugintest::AtSite<LoopDialogsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopDialogsEndToEnd, TheDeviceHoldsWhatTheDialogsSet)
{
    SetLoopsThroughTheDialogs();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(LoopDialogsEndToEnd, ADeviceFallingSilentMidRunLeavesTheProjectAsTheSheetStoredIt)
{
    SetLoopsThroughTheDialogs();
    const QStringList loops = Loops();
    Devices().withDevices([&](auto&) {
        lonsim::Device& device = *Devices().device(kName);
        device.faults.silentFrom = int(device.log.size()) + 40;
    });
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(Loops(), loops);
    EXPECT_NE(Record(kName).Config_State, 2);
}

TEST_F(LoopDialogsOverUdp, AnUploadAfterTheCommissionLeavesTheDialogsValues)
{
    SetLoopsThroughTheDialogs();
    const QStringList loops = Loops();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    EXPECT_EQ(Loops(), loops);
}

} // namespace
