// Trends set through the shipped sheet, then the building manager commissioned against the simulated
// device: the device's file 1 holds "Trend_Config" at its place byte for byte; over UDP an upload after
// the commission brings the image back unchanged; a device that goes silent mid-run leaves the
// project's image as the sheet stored it and the controller not commissioned.
#include "CController.h"
#include "CDeviceAccess.h"
#include "CSpreadSheet.h"
#include "HmrSheetFixture.h"
#include "PointTexts.h"
#include "PollingClock.h"
#include "SheetPages.h"
#include "TrendTable.h"
#include "TrendTimes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPage = vn36a::page::Trends;

// A test runs EditThroughTheSheet first, which checks what the OK stored, then commissions.
// DeviceImage reads the device's side and Image the project's.
class TrendsEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }

    // Trend 1 periodic every 5 minutes on the outdoor temperature from 15 January 2027 08:30 to the
    // next day; trend 2 a delta of 200 samples on the same point, running on.
    void EditThroughTheSheet()
    {
        Show([](pluginkit::PropertySheet& sheet) {
            const auto point = [&](const QString& text) {
                auto* combo = OnShown<QComboBox>(sheet, kPage, 1339);
                const int found = combo->findText(text);
                combo->setCurrentIndex(found);
                // Setting the index from code doesn't emit activated, which Qt keeps for a user's
                // choice, so the test emits it for the page to react.
                emit combo->activated(found);
            };
            const auto cell = [&](int row, int col, const char* text) {
                auto* grid = OnShown<pluginkit::CSpreadSheet>(sheet, kPage, 1340);
                // SetText takes no position, so the row and column must be set first.
                grid->SetRow(row);
                grid->SetCol(col);
                grid->SetText(QLatin1String(text));
            };
            point(vn36a::kNetworkOdAirTemp);
            OnShown<QAbstractButton>(sheet, kPage, 1040)->click();
            auto* units = OnShown<QComboBox>(sheet, kPage, 1010);
            units->setCurrentText("Min");
            emit units->activated(units->currentIndex());
            // Five minutes are 300 seconds; the check below expects 30 in sampleRate, so one unit
            // is ten seconds.
            OnShown<QLineEdit>(sheet, kPage, 1341)->setText("5");
            // A click toggles, so it is made only when the button is checked; either way it ends
            // unchecked before the start and end are typed.
            if (OnShown<QAbstractButton>(sheet, kPage, 1024)->isChecked())
                OnShown<QAbstractButton>(sheet, kPage, 1024)->click();
            // Row 1 is the start and row 2 the end, each with a date as month/day/year in column 1
            // and a time in column 2.
            cell(1, 1, "01/15/27");
            cell(1, 2, "08:30");
            cell(2, 1, "01/16/27");
            cell(2, 2, "08:30");

            auto* names = OnShown<QComboBox>(sheet, kPage, 1003);
            // Index 1 is trend 2. The point belongs to a single trend, so it is chosen again for
            // this one, and the one OK at the end stores both trends.
            names->setCurrentIndex(1);
            emit names->activated(1);
            point(vn36a::kNetworkOdAirTemp);
            OnShown<QAbstractButton>(sheet, kPage, 1041)->click();
            OnShown<QLineEdit>(sheet, kPage, 1342)->setText("200");
            OnShown<QLineEdit>(sheet, kPage, 1343)->setText("0.5");
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        vn36a::CTrendTable trends(context());
        trends.ReadTrendConfig(Image());
        ASSERT_EQ(trends[0].type, vn36a::trendtype::Periodic);
        ASSERT_EQ(trends[0].sampleRate, 30);
        ASSERT_EQ(trends[0].start, vn36a::TrendTimeOf(2027, 1, 15, 8, 30).value());
        ASSERT_EQ(trends[1].type, vn36a::trendtype::Delta);
        ASSERT_EQ(trends[1].maxSamples, 200);
    }
    pluginkit::CConfigImage Image()
    {
        return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, vn36a::kTrendConfigFV,
                                                FV(vn36a::kTrendConfigFV));
    }
    int Commission()
    {
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
    // "Trend_Config" as the device's file 1 holds it at the catalogue's place.
    QByteArray DeviceImage()
    {
        pluginkit::CDeviceAccess access(Hmr());
        // The place is looked up without a version first, then with the version the device
        // reports. If neither finds it, the empty array makes the byte comparison fail.
        std::optional<pluginkit::CDeviceAccess::FilePlace> place = access.PlaceOf(vn36a::kTrendConfigFV);
        if (!place)
            place = access.PlaceOf(vn36a::kTrendConfigFV, access.DeviceVersion().value_or(QString()));
        if (!place)
            return {};
        QByteArray bytes;
        Devices().withDevices([&](auto&) {
            const lonproto::Bytes& file = Devices().device(kName)->files[1];
            // Offset and length come from the catalogue, not from the file, so the bounds are
            // checked before the read. QByteArray copies the bytes, which keeps them valid after
            // withDevices returns.
            if (file.size() >= std::size_t(place->offset + place->length))
                bytes = QByteArray(reinterpret_cast<const char*>(file.data()) + place->offset, place->length);
        });
        return bytes;
    }
};

class TrendsOverUdp : public plugintest::AtSite<TrendsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(TrendsEndToEnd, TheDevicesTrendConfigIsTheProjectsByteForByte)
{
    EditThroughTheSheet();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // Decoding the project's text and encoding it again gives lower case on both sides, so only
    // the bytes are compared.
    EXPECT_EQ(DeviceImage().toHex(), QByteArray::fromHex(FV(vn36a::kTrendConfigFV).toLatin1()).toHex());
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(TrendsEndToEnd, ADeviceThatGoesSilentMidRunLeavesTheProjectAsTheSheetStoredIt)
{
    EditThroughTheSheet();
    const QString stored = FV(vn36a::kTrendConfigFV);
    Devices().withDevices([&](auto&) {
        lonsim::Device& device = *Devices().device(kName);
        // The limit counts on from the log's present size, so earlier entries don't use it up:
        // with 40 entries logged, silentFrom is 52 and the silence falls within the commission.
        device.faults.silentFrom = int(device.log.size()) + 12;
    });
    EXPECT_NE(Commission(), 1);
    // A run cut short must leave some state other than 2, the commissioned one.
    EXPECT_NE(Hmr().Config_State, 2);
    EXPECT_EQ(FV(vn36a::kTrendConfigFV), stored);
}

TEST_F(TrendsOverUdp, AnUploadAfterTheCommissionLeavesTheTrendsAsTheSheetStoredThem)
{
    EditThroughTheSheet();
    // Kept from before the commission, so that the comparison after it shows the commission itself
    // left the trends alone before the upload is tried.
    const QString stored = FV(vn36a::kTrendConfigFV);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    EXPECT_EQ(FV(vn36a::kTrendConfigFV), stored) << "the commission leaves the trends";
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr, {vn36a::kTrendConfigFV});
}

} // namespace
