// The Trends page through the shipped module: intervals shown and taken back, the start and stop grid,
// the sample-rate floor, the memory budget on leaving, refused names and types, and how it looks.
#include "CListBox.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "ModalRun.h"
#include "HmrSheetFixture.h"
#include "HmrStrings.h"
#include "PointTexts.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "TrendTable.h"
#include "TrendTimes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using pluginkit::PropertySheet;
using vn36a::TrendEntry;
namespace trendtype = vn36a::trendtype;
constexpr int kPage = vn36a::page::Trends;

std::uint32_t At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return vn36a::TrendTimeOf(year, month, day, hour, minute).value();
}

class TrendsPageTest : public HmrSheetTest {
protected:
    // Trends stored as the page would find them (the own point: the outdoor temperature).
    void StoreTrends(const std::map<int, TrendEntry>& entries)
    {
        vn36a::CTrendTable trends(context());
        pluginkit::CConfigImage image = context().FV(vn36a::kTrendConfigFV);
        trends.ReadTrendConfig(image);
        for (const auto& [i, e] : entries)
            trends[i] = e;
        ASSERT_TRUE(trends.WriteTrendConfig(image));
        ASSERT_TRUE(StoreFV(vn36a::kTrendConfigFV, image.Hex()));
    }
    TrendEntry Own(std::uint8_t type)
    {
        TrendEntry e;
        e.type = type;
        vn36a::FillLogPointRecord(context(), vn36a::kNetworkOdAirTemp, 1, kNode, e.point);
        e.headerSubnet = 1;
        e.headerNode = kNode;
        e.start = At(2026, 1, 5, 8);
        e.sampleRate = 30;
        return e;
    }
    vn36a::CTrendTable Stored()
    {
        vn36a::CTrendTable trends(context());
        trends.ReadTrendConfig(pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV,
                                                                vn36a::kTrendConfigFV, FV(vn36a::kTrendConfigFV)));
        return trends;
    }
    static void Pick(PropertySheet& sheet, int trend)
    {
        auto* combo = OnShown<QComboBox>(sheet, kPage, 1003);
        combo->setCurrentIndex(trend);
        emit combo->activated(trend);
    }
    static void Click(PropertySheet& sheet, int id) { OnShown<QAbstractButton>(sheet, kPage, id)->click(); }
    static QString Text(PropertySheet& sheet, int id)
    {
        if (auto* edit = OnShown<QLineEdit>(sheet, kPage, id))
            return edit->text();
        if (auto* combo = OnShown<QComboBox>(sheet, kPage, id))
            return combo->currentText();
        return OnShown<QLabel>(sheet, kPage, id)->text();
    }
    static void SetInterval(PropertySheet& sheet, const QString& number, const QString& unit)
    {
        auto* units = OnShown<QComboBox>(sheet, kPage, 1010);
        if (units->currentText() != unit) {
            units->setCurrentText(unit);
            emit units->activated(units->currentIndex());
        }
        OnShown<QLineEdit>(sheet, kPage, 1341)->setText(number);
    }
    static void ChoosePoint(PropertySheet& sheet, const QString& text)
    {
        auto* combo = OnShown<QComboBox>(sheet, kPage, 1339);
        const int found = combo->findText(text);
        ASSERT_GE(found, 0) << text.toStdString();
        combo->setCurrentIndex(found);
        emit combo->activated(found);
    }
    static void SetCell(PropertySheet& sheet, int row, int col, const QString& text)
    {
        auto* grid = OnShown<pluginkit::CSpreadSheet>(sheet, kPage, 1340);
        grid->SetRow(row);
        grid->SetCol(col);
        grid->SetText(text);
    }
    static QString Cell(PropertySheet& sheet, int row, int col)
    {
        auto* grid = OnShown<pluginkit::CSpreadSheet>(sheet, kPage, 1340);
        grid->SetRow(row);
        grid->SetCol(col);
        return grid->Text();
    }
    static void Ok(PropertySheet& sheet) { sheet.Button(pluginkit::IDOK_BUTTON)->click(); }
};

TEST_F(TrendsPageTest, IntervalsAreShownInTheirUnitAndTakenBackInTensOfSeconds)
{
    TrendEntry minutes = Own(trendtype::Periodic), seconds = minutes, hours = minutes;
    minutes.sampleRate = 36;
    seconds.sampleRate = 25;
    hours.type = trendtype::Delta;
    hours.sampleRate = 0;
    StoreTrends({{0, minutes}, {1, seconds}, {2, hours}});
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(Text(sheet, 1341), "6");
        EXPECT_EQ(Text(sheet, 1010), "Min");
        EXPECT_EQ(Text(sheet, 1031), "Input 1 of 16");
        SetInterval(sheet, "7", "Min");
        Pick(sheet, 1);
        EXPECT_EQ(Text(sheet, 1341), "250");
        EXPECT_EQ(Text(sheet, 1010), "Sec");
        EXPECT_EQ(Text(sheet, 1031), "Input 2 of 16");
        // An arrow moves seconds by the device's 10 s, minutes by one.
        auto* spin = OnShown<pluginkit::CSpinButtonCtrl>(sheet, kPage, 1344);
        spin->Step(true);
        EXPECT_EQ(Text(sheet, 1341), "260");
        SetInterval(sheet, "15", "Sec");
        Pick(sheet, 2);
        EXPECT_EQ(Text(sheet, 1341), "0");
        EXPECT_EQ(Text(sheet, 1010), "Hour");
        // Switching to seconds starts at 10.
        SetInterval(sheet, "", "Min");
        SetInterval(sheet, "3", "Min");
        auto* units = OnShown<QComboBox>(sheet, kPage, 1010);
        units->setCurrentText("Sec");
        emit units->activated(units->currentIndex());
        EXPECT_EQ(Text(sheet, 1341), "10");
        Ok(sheet);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].sampleRate, 42);
    EXPECT_EQ(stored[1].sampleRate, 1);
    EXPECT_EQ(stored[2].sampleRate, 1);
}

// The interval and the sample count are typed as well as stepped: letters are refused as they are
// typed, Backspace edits, and a number beyond what the device keeps for the unit is told, never
// put back to what it was.
TEST_F(TrendsPageTest, TypedNumbersAreTakenAndOneOutOfRangeIsTold)
{
    TrendEntry periodic = Own(trendtype::Periodic);
    StoreTrends({{0, periodic}, {1, periodic}});
    QString refusal;
    Show([&](PropertySheet& sheet) {
        auto* rate = OnShown<QLineEdit>(sheet, kPage, 1341);
        SetInterval(sheet, "5", "Min");
        rate->setFocus();
        rate->selectAll();
        QTest::keyClicks(rate, "12a");
        EXPECT_EQ(rate->text(), "12");
        QTest::keyClick(rate, Qt::Key_Backspace);
        QTest::keyClicks(rate, "5");
        EXPECT_EQ(rate->text(), "15");
        Pick(sheet, 1);
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

        SetInterval(sheet, "1", "Hour");
        rate->selectAll();
        QTest::keyClicks(rate, "200");
        Ok(sheet);
        ASSERT_EQ(messages().count(), 1) << "told, and the sheet stays";
        refusal = messages().lastText();
        EXPECT_EQ(rate->text(), "200") << "what was typed stays";
        messages().clear();
        rate->selectAll();
        QTest::keyClicks(rate, "100");
        Ok(sheet);
    });
    EXPECT_EQ(refusal, "Sample Rate: Please enter an integer between 0 and 182.");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].sampleRate, 90);
    EXPECT_EQ(stored[1].sampleRate, 36000);
}

TEST_F(TrendsPageTest, APeriodicIntervalBelowTenSecondsIsRaisedOnSwitchingAndOnLeaving)
{
    TrendEntry periodic = Own(trendtype::Periodic);
    periodic.sampleRate = 1;
    StoreTrends({{0, periodic}, {1, periodic}});
    Show([&](PropertySheet& sheet) {
        SetInterval(sheet, "0", "Sec");
        Pick(sheet, 1);
        EXPECT_EQ(messages().texts(), QStringList{vn36a::LoadString(vn36a::IDS_TREND_RATE_TOO_LOW)});
        messages().clear();
        SetInterval(sheet, "0", "Sec"); // and OK at once
        Ok(sheet);
    });
    EXPECT_EQ(messages().texts(), QStringList{vn36a::LoadString(vn36a::IDS_TREND_RATE_TOO_LOW)});
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].sampleRate, 1);
    EXPECT_EQ(stored[1].sampleRate, 1);
}

TEST_F(TrendsPageTest, TheGridsDatesAndTimesAreStoredAsTheControllersSeconds)
{
    StoreTrends({{0, Own(trendtype::Periodic)}, {1, Own(trendtype::Periodic)}});
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(Cell(sheet, 1, 1), "01/05/26");
        EXPECT_EQ(Cell(sheet, 1, 2), "08:00");
        EXPECT_TRUE(OnShown<QAbstractButton>(sheet, kPage, 1024)->isChecked()) << "no stop: continuous";
        EXPECT_EQ(Cell(sheet, 2, 1), "");
        Click(sheet, 1024); // a stop after all
        SetCell(sheet, 1, 1, "01/15/05");
        SetCell(sheet, 1, 2, "08:30");
        SetCell(sheet, 2, 1, "01/15/05");
        SetCell(sheet, 2, 2, "09:30");
        Pick(sheet, 1);
        SetCell(sheet, 1, 1, "01/15/50");
        Ok(sheet);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].start, At(2005, 1, 15, 8, 30));
    EXPECT_EQ(stored[0].stop, At(2005, 1, 15, 9, 30));
    EXPECT_EQ(stored[1].start, 0u);
    EXPECT_EQ(stored[1].stop, 0u);
}

TEST_F(TrendsPageTest, ATrendTheMemoryCannotHoldKeepsThePage)
{
    Show([&](PropertySheet& sheet) {
        ChoosePoint(sheet, vn36a::kNetworkOdAirTemp);
        Click(sheet, 1041);
        OnShown<QLineEdit>(sheet, kPage, 1342)->setText("500");
        sheet.SetActivePage(vn36a::page::General);
        EXPECT_EQ(sheet.GetActiveIndex(), kPage);
        EXPECT_EQ(messages().texts(), QStringList{"Exceeded memory limit"});
        EXPECT_EQ(Text(sheet, 1027), "Total Memory Used    :   0 Bytes");
        OnShown<QLineEdit>(sheet, kPage, 1342)->setText("300");
        messages().clear();
        Click(sheet, 1037);
        EXPECT_EQ(Text(sheet, 1026), "2426");
        EXPECT_EQ(Text(sheet, 1028), "Total Memory Left       :   646 Bytes");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].type, trendtype::Delta);
    EXPECT_EQ(stored[0].maxSamples, 300);
    EXPECT_EQ(stored[0].point.node, kNode);
}

TEST_F(TrendsPageTest, APointWithoutATypeAndANameInUseAreRefused)
{
    Show([&](PropertySheet& sheet) {
        ChoosePoint(sheet, vn36a::kNetworkOdAirTemp);
        Pick(sheet, 3);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Trend type of the currently selected trend is invalid. Select a valid trend type"});
        EXPECT_EQ(Text(sheet, 1031), "Input 1 of 16");
        auto* names = OnShown<QComboBox>(sheet, kPage, 1003);
        EXPECT_EQ(names->currentIndex(), 0);
        ChoosePoint(sheet, vn36a::kUnconfiguredPoint);

        // A name in use keeps the user on the page; the trend on view keeps its own.
        messages().clear();
        names->lineEdit()->clear();
        QTest::keyClicks(names->lineEdit(), "TREND_2");
        sheet.SetActivePage(vn36a::page::General);
        EXPECT_EQ(sheet.GetActiveIndex(), kPage);
        EXPECT_EQ(messages().texts(), QStringList{"Duplicate object name, Setting back to old name !"});
        EXPECT_EQ(names->itemText(0), "TREND_1");
        EXPECT_EQ(names->itemText(3), "TREND_4");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(TrendsPageTest, ARemotePointOfAnotherUnitClearsTheDeltaAndIsStoredByItsController)
{
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    TrendEntry delta = Own(trendtype::Delta);
    delta.delta = 0.5f;
    delta.maxSamples = 100;
    StoreTrends({{0, delta}});
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(Text(sheet, 1343), "0.9"); // Deg C kept, Deg F shown
        EXPECT_FALSE(OnShown<QWidget>(sheet, kPage, 1231)->isEnabled());
        Click(sheet, 1357);
        EXPECT_TRUE(OnShown<QWidget>(sheet, kPage, 1231)->isEnabled());
        EXPECT_TRUE(OnShown<QWidget>(sheet, kPage, 1339)->isHidden());
        const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& shown) -> std::optional<int> {
            for (const auto& [id, text] : {std::pair{"1360", "VAV_1"}, {"1007", "Damper Position"}}) {
                auto* list = shown.findChild<pluginkit::CListBox*>(id);
                list->SetCurSel(list->FindStringExact(-1, text));
                emit list->UserSelectionChanged();
            }
            shown.findChild<QPushButton*>("1")->click();
            return shown.result();
        });
        Click(sheet, 1231);
        pluginkit::SetModalDriver(sheetDriver);
        EXPECT_EQ(Text(sheet, 1366), "VAV_1:Damper Position");
        EXPECT_EQ(Text(sheet, 1343), "0");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].type, trendtype::Delta);
    EXPECT_EQ(stored[0].point.node, 20);
    EXPECT_EQ(stored[0].headerNode, kNode);
    EXPECT_EQ(stored[0].delta, 0.0f);
}

TEST_F(TrendsPageTest, AContinuousTrendLocksItsStopAndAStopBeforeTheStartIsOnlyAWarning)
{
    TrendEntry periodic = Own(trendtype::Periodic);
    periodic.stop = At(2026, 1, 6);
    StoreTrends({{0, periodic}});
    Show([&](PropertySheet& sheet) {
        auto* grid = OnShown<pluginkit::CSpreadSheet>(sheet, kPage, 1340);
        const auto stopLocked = [&] {
            grid->SetRow(2);
            grid->SetCol(1);
            return grid->Lock();
        };
        EXPECT_FALSE(stopLocked());
        EXPECT_EQ(Cell(sheet, 2, 1), "01/06/26");
        Click(sheet, 1024);
        EXPECT_TRUE(stopLocked());
        EXPECT_EQ(Cell(sheet, 2, 1), "");
        EXPECT_FALSE(OnShown<QWidget>(sheet, kPage, 1342)->isHidden()) << "samples of a continuous trend";
        Click(sheet, 1024);
        EXPECT_FALSE(stopLocked());
        SetCell(sheet, 2, 1, "01/04/26");
        SetCell(sheet, 2, 2, "08:00");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // A warning as the times are taken; working out the memory then sets both to now.
    EXPECT_EQ(messages().texts(), (QStringList{vn36a::LoadString(vn36a::IDS_TREND_INVALID_DATES),
                                               vn36a::LoadString(vn36a::IDS_TREND_STOP_BEFORE_START)}));
    const vn36a::CTrendTable stored = Stored();
    EXPECT_EQ(stored[0].type, trendtype::Periodic);
    EXPECT_NE(stored[0].start, 0u);
    EXPECT_EQ(stored[0].start, stored[0].stop);
}

TEST_F(TrendsPageTest, ADeltaKeptInTheUnitOfAnotherMeasureIsNotCarriedOver)
{
    TrendEntry kept = Own(trendtype::Delta), foreign = kept;
    kept.delta = 0.5f;
    foreign.delta = 0.5f;
    foreign.point.unit = 98; // percent, on a temperature
    StoreTrends({{0, kept}, {1, foreign}});
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(Text(sheet, 1343), "0.9");
        EXPECT_EQ(Text(sheet, 1054), "DDF");
        Pick(sheet, 1);
        EXPECT_EQ(Text(sheet, 1343), "0");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(TrendsPageTest, Looks)
{
    TrendEntry delta = Own(trendtype::Delta);
    delta.maxSamples = 200;
    delta.delta = 0.5f;
    delta.stop = At(2026, 1, 6, 18);
    StoreTrends({{0, delta}});
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-trends"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
