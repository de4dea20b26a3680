// The VN36A's error log page against its simulated device: the error bits the device sets are the
// rows, in the tab's point order; none set says so; a device that stops answering leaves the last
// rows and the status line until it answers again.
#include "CErrorLog.h"
#include "CSpreadSheet.h"
#include "MonitorFixture.h"
#include "MonitorStrings.h"
#include "Screenshot.h"

namespace {

using monitoring::CErrorLog;
using monitoring::CMonitorPropSheet;

class ErrorLogPage : public MonitorTest {
protected:
    static constexpr const char* kHmr = "VN36A_1";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n  file 8 3303 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kHmr), ctype::VN36A, 19, 2, 1, QStringLiteral("04A5C1000513")), nullptr);
    }
    lonsim::Device& Hmr() { return *Devices().device(kHmr); }
    void SetErrors(std::uint8_t low, std::uint8_t high) { ASSERT_TRUE(Hmr().setOutput("nvoErrorLog", {low, high})); }

    static CErrorLog* ErrorPage(CMonitorPropSheet& sheet, int* index = nullptr)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CErrorLog*>(sheet.GetPage(i))) {
                if (index)
                    *index = i;
                return page;
            }
        return nullptr;
    }
    // The grid's rows below its header, each "label|state".
    static QStringList Rows(CErrorLog& page)
    {
        pluginkit::CSpreadSheet& grid = *page.Grid();
        QStringList rows;
        for (int r = 1; r <= grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= 2; ++c) {
                grid.SetCol(c);
                grid.SetRow(r);
                cells << grid.Text();
            }
            rows << cells.join('|');
        }
        return rows;
    }
};

TEST_F(ErrorLogPage, FollowsTheTemplatePageOfItsTabAndListsTheSetBitsInPointOrder)
{
    // Errors 1 and 4 in the first byte, error 10 in the second.
    SetErrors(0x09, 0x02);
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CErrorLog* page = ErrorPage(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_EQ(page->TabNumber(), 1);
        EXPECT_EQ(index, 2); // template page of tab 0, the tab's own first page, then this
        EXPECT_EQ(sheet.GetPageCount(), 4);
        EXPECT_TRUE(sheet.SetActivePage(index));
        EXPECT_EQ(Rows(*page), (QStringList{"Error 1|ERROR", "Error 4|ERROR", "Error 10|ERROR"}));
        EXPECT_TRUE(page->NoErrorText()->isHidden());
        EXPECT_TRUE(page->StatusLine()->isHidden());
        pluginkit::CSpreadSheet& grid = *page->Grid();
        grid.SetCol(1);
        grid.SetRow(0);
        EXPECT_EQ(grid.Text(), QStringLiteral("Point name"));
        grid.SetCol(2);
        grid.SetRow(3);
        EXPECT_EQ(grid.BackColor(), QColor(255, 248, 220));
        EXPECT_EQ(grid.RowHeight(3), grid.RowHeight(0));
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-error-log"));

        // Cleared on the device: the next poll empties the grid and says so.
        SetErrors(0, 0);
        m_clock.advance(31000);
        EXPECT_TRUE(Rows(*page).isEmpty());
        EXPECT_FALSE(page->NoErrorText()->isHidden());
        EXPECT_EQ(page->NoErrorText()->text(), QStringLiteral("No error in the device."));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(ErrorLogPage, ASilentDeviceLeavesTheLastRowsAndTheStatusLine)
{
    SetErrors(0x00, 0x80); // error 16
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CErrorLog* page = ErrorPage(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(index));
        EXPECT_EQ(Rows(*page), QStringList{"Error 16|ERROR"});
        Hmr().faults.noAnswer = true;
        SetErrors(0, 0);
        EXPECT_FALSE(page->RefreshErrors());
        EXPECT_EQ(Rows(*page), QStringList{"Error 16|ERROR"});
        EXPECT_FALSE(page->StatusLine()->isHidden());
        EXPECT_EQ(page->StatusLine()->text(), QStringLiteral(" Refreshing the Data in the Tab Please Wait"));
        Hmr().faults.noAnswer = false;
        EXPECT_TRUE(page->RefreshErrors());
        EXPECT_TRUE(page->StatusLine()->isHidden());
        EXPECT_FALSE(page->NoErrorText()->isHidden());
        // Exit stops the poll; the page wrote nothing.
        sheet.Button(2)->click();
        EXPECT_FALSE(sheet.PollTimerRunning());
        return sheet.result();
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

} // namespace
