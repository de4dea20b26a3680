// The building manager's grid pages through the shipped module: a cell edited as the user usually
// edits one (a double click, typing, Enter) changes its page, OK stores it, and the sheet opened again
// shows it.
#include "CSpreadSheet.h"
#include "GridInput.h"
#include "HmrSheetFixture.h"
#include "PointTexts.h"
#include "SheetPages.h"
#include "TrendTable.h"
#include "TrendTimes.h"

#include <QApplication>
#include <QTest>

namespace {

using pluginkit::PropertySheet;

// SetUp stores a started trend, so the Trends page has a start row to edit. The tests then reach a
// grid by page and control id and read it cell by cell, both in the sheet where it was edited and
// in one opened afresh.
class GridPagesTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        // A periodic trend on the outdoor temperature, started: its start row takes a typed time.
        vn36a::CTrendTable trends(context());
        pluginkit::CConfigImage image = context().FV(vn36a::kTrendConfigFV);
        // The stored table is loaded first, so that changing the first entry and writing the table
        // back works on what was there.
        trends.ReadTrendConfig(image);
        vn36a::TrendEntry& trend = trends[0];
        trend.type = vn36a::trendtype::Periodic;
        vn36a::FillLogPointRecord(context(), vn36a::kNetworkOdAirTemp, 1, kNode, trend.point);
        trend.headerSubnet = 1;
        trend.headerNode = kNode;
        // The seeded start, 5 January 2026 at 08:00, differs from the date and time typed later,
        // so the cells cannot pass with their old text.
        trend.start = vn36a::TrendTimeOf(2026, 1, 5, 8, 0).value();
        trend.sampleRate = 30;
        ASSERT_TRUE(trends.WriteTrendConfig(image));
        // WriteTrendConfig fills the image in memory; this call puts its bytes into the project,
        // where the sheet will read them.
        ASSERT_TRUE(StoreFV(vn36a::kTrendConfigFV, image.Hex()));
    }
    // Activates the page before it looks in the page's window. Controls carry their id as a
    // decimal object name, and a missing grid gives null, which the callers check.
    static pluginkit::CSpreadSheet* Grid(PropertySheet& sheet, int page, int id)
    {
        sheet.SetActivePage(page);
        return sheet.GetPage(page)->Window()->findChild<pluginkit::CSpreadSheet*>(QString::number(id));
    }
    // Moves the grid's current cell to the one asked for and leaves it there.
    static QString Cell(pluginkit::CSpreadSheet& grid, int col, int row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Text();
    }
};

// SetUp runs once for the whole test, so the four edits add up in the same project: the second DLC
// case opens a page that already holds the first one's time.
TEST_F(GridPagesTest, ACellEditedInItsEditorIsStoredByOk)
{
    const struct {
        const char* what;
        int page, grid, col, row;
        const char* typed;
    } cases[] = {
        {"DLC: Monday to Friday's start", vn36a::page::DLC, 1227, 1, 1, "09:15 am"},
        {"DLC: Sunday's stop", vn36a::page::DLC, 1227, 2, 3, "05:30 pm"},
        {"Trends: the start date", vn36a::page::Trends, 1340, 1, 1, "02/03/26"},
        {"Trends: the start time", vn36a::page::Trends, 1340, 2, 1, "10:45"},
    };
    for (const auto& c : cases) {
        // A failed ASSERT in here leaves the lambda, not the test, so the checks after Show and
        // the next cases still run.
        Show([&](PropertySheet& sheet) {
            pluginkit::CSpreadSheet* grid = Grid(sheet, c.page, c.grid);
            ASSERT_NE(grid, nullptr) << c.what;
            // The grid's editors open only in an active window.
            sheet.show();
            QApplication::setActiveWindow(&sheet);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet)) << c.what;
            ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, c.col, c.row, QLatin1String(c.typed))) << c.what;
            EXPECT_EQ(Cell(*grid, c.col, c.row), c.typed) << c.what;
            // The edit must also have marked the page as changed, not just altered the grid's
            // text.
            EXPECT_TRUE(sheet.IsApplyEnabled()) << c.what;
            QTest::mouseClick(sheet.Button(pluginkit::IDOK_BUTTON), Qt::LeftButton);
            EXPECT_TRUE(sheet.HasEnded()) << c.what;
        });
        // The edits must be accepted without a message; if there was one, its text is printed with
        // the failure.
        EXPECT_TRUE(messages().texts().isEmpty()) << c.what << messages().texts().join('\n').toStdString();
        // This is a new sheet, so the text it shows comes from the stored configuration and not
        // from the edited grid.
        Show([&](PropertySheet& sheet) {
            pluginkit::CSpreadSheet* grid = Grid(sheet, c.page, c.grid);
            ASSERT_NE(grid, nullptr) << c.what;
            EXPECT_EQ(Cell(*grid, c.col, c.row), c.typed) << c.what;
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
    }
}

} // namespace
