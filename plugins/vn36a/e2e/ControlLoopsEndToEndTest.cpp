// Control loops set through the shipped sheet (loop 2 a fast PID loop on schedule 1, loop 3 a standard
// thermostat), then the building manager commissioned against the simulated device: the device's file
// 1 and set-point NVs hold the project's, an upload after the commission (over UDP) leaves them as they
// were, and the test screen drives a loop into manual mode on the device.
#include "CController.h"
#include "CDeviceAccess.h"
#include "HmrSheetFixture.h"
#include "PluginExports.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPage = vn36a::page::ControlLoops;

class LoopsEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    // Sets controls by their numeric ids, stores everything with one OK, then reads the stored
    // images back, so a test starts from values known to have reached the project. It returns void
    // because gtest's ASSERT macros leave a function with a bare return.
    void SetLoopsThroughTheSheet()
    {
        Show([](pluginkit::PropertySheet& sheet) {
            auto* loop = On<QComboBox>(sheet, kPage, 1003);
            // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
            // signal is emitted by hand to make the page switch loops.
            const auto select = [loop](int index) {
                loop->setCurrentIndex(index);
                emit loop->activated(index);
            };
            // The index counts from 0, so 1 is loop 2. The clicks that follow apply to the loop
            // selected at that moment, so each selection must come before its edits.
            select(1);
            On<QAbstractButton>(sheet, kPage, 1139)->click();
            On<QAbstractButton>(sheet, kPage, 1121)->click();
            On<QComboBox>(sheet, kPage, 1004)->setCurrentIndex(0);
            select(2);
            On<QAbstractButton>(sheet, kPage, 1140)->click();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        const auto stored = [this](pluginkit::ImageKind kind, const char* name) {
            return pluginkit::CConfigImage::FromHex(ctype::VN36A, kind, QLatin1String(name),
                                                    kind == pluginkit::ImageKind::FV ? FV(name) : StoredNV(Hmr(), name));
        };
        // File variables number the loops from 1 and set-point NVs from 0: combo index 2 is loop
        // 3, held in "Flex_ThermSt_Config3" and "nciTempSetPts_2". Loop 2's type is checked after
        // loop 3 was edited, so it also shows that switching loops kept the first edit.
        ASSERT_EQ(stored(pluginkit::ImageKind::FV, "Flex_ThermSt_Config2").Bits("Type"), 1);
        ASSERT_EQ(stored(pluginkit::ImageKind::FV, "Flex_ThermSt_Config3").Bits("Type"), 5);
        ASSERT_EQ(stored(pluginkit::ImageKind::NV, "nciTempSetPts_2").SignedWord("OccHeatStPt"), 2100);
    }
    int Commission()
    {
        // Cleared first, so that the texts a failed assertion prints come from this run alone.
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
    // The loops' images as stored; the set-point NVs as long as the catalogue makes them (an upload keeps
    // the whole reply buffer).
    QStringList Loops()
    {
        // The list has a fixed order of 21 entries (6 loop configurations, 3 shared file
        // variables, 6 times 2 set-point NVs), so two calls can be compared directly.
        QStringList images;
        for (int n = 1; n <= 6; ++n)
            images << FV(QStringLiteral("Flex_ThermSt_Config%1").arg(n));
        for (const char* fv : {"Flex_ThermSt_Runtime", "Schedule_Assignment_Table", "Load_Assignment_File"})
            images << FV(QLatin1String(fv));
        // 24 hex digits are 12 bytes; the cut drops what an upload adds behind them, and lower
        // case keeps the spelling of the hex digits out of the comparison.
        for (int i = 0; i < 6; ++i)
            for (const char* nv : {"nciFlexSetPt_", "nciTempSetPts_"})
                images << StoredNV(Hmr(), QLatin1String(nv) + QString::number(i)).left(24).toLower();
        return images;
    }
};

class LoopsOverUdp : public plugintest::AtSite<LoopsEndToEnd, plugintest::Site::Udp> {
protected:
    // Over UDP the simulator answers from a process of its own, so the program's polls have to
    // take real time while an answer is awaited.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopsEndToEnd, TheDeviceHoldsTheLoopsAndSetPointsTheSheetStored)
{
    SetLoopsThroughTheSheet();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(LoopsOverUdp, AnUploadAfterTheCommissionLeavesTheLoopsAsTheSheetStoredThem)
{
    SetLoopsThroughTheSheet();
    // Taken before the commission, so the comparison at the end covers the commission as well as
    // the upload.
    const QStringList loops = Loops();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    EXPECT_EQ(Loops(), loops);
}

TEST_F(LoopsOverUdp, TheTestScreenPutsALoopIntoManualModeOnTheDevice)
{
    SetLoopsThroughTheSheet();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    messages().clear();
    // The checks on the screen mean nothing if the callback never runs; this flag is asserted
    // afterwards to prove that it did.
    bool shown = false;
    ShowScreenThroughModule(*m_module, pluginexports::ShowTestScreen, Hmr(), 0, [&](QDialog& d) {
        shown = true;
        auto* loop = d.findChild<QComboBox*>("4476");
        // Index 1 is loop 2, whose network variables end in "_1" in the checks below.
        loop->setCurrentIndex(1);
        emit loop->activated(1);
        d.findChild<QAbstractButton*>("1031")->click();
        d.findChild<QLineEdit*>("4522")->setText("55");
        d.findChild<QAbstractButton*>("12321")->click();
        // The answer has to be in place before the click, because the question comes up while the
        // click is being handled.
        messages().answer(platform::IDNO);
        d.findChild<QAbstractButton*>("2")->click();
        return d.result();
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(messages().count(), 1) << "the question alone: " << messages().texts().join('\n').toStdString();
    // Answered No: the loop stays in manual mode with the value sent.
    pluginkit::CDeviceAccess device(Hmr());
    const std::optional<QByteArray> mode = device.FetchNV(QStringLiteral("nviManualMode_1"));
    ASSERT_TRUE(mode && !mode->isEmpty());
    EXPECT_EQ(int(mode->at(0)), 2);
    const std::optional<QByteArray> status = device.FetchNV(QStringLiteral("nvoFTStatusP_1"));
    // Byte 14 is read next, so at least 15 bytes are needed. Only its two low bits are compared:
    // 0x06, for instance, would pass as 2 too.
    ASSERT_TRUE(status && status->size() > 14);
    EXPECT_EQ(status->at(14) & 0x03, 2);
    const std::optional<pluginkit::CConfigImage> values = device.FetchImage(QStringLiteral("nviFTManVal_1"));
    ASSERT_TRUE(values);
    EXPECT_FLOAT_EQ(values->Float("FTManDataCmd2"), 55.0f);
}

} // namespace
