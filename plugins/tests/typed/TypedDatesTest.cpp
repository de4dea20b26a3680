// Every grid column of dates and times of the shipped sheets takes only a date or time it can store:
// an impossible one typed into its cell is refused at Enter with a tip saying what the cell takes,
// the editor left open; OK then tells it once, naming the cell, and stays open with nothing stored.
#include "TypedFixture.h"

#include "CSpreadSheet.h"
#include "GridInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

namespace {

using pluginkit::CSpreadSheet;
using pluginkit::PropertySheet;

struct Column {
    typedtest::Screen screen;
    const char* page;
    int grid; // the grid's id on the page; 0: the page's one grid (a schedule control's)
    int col, row;
    const char* typed;
    const char* takes; // what the cell says it takes
    const char* cell;  // the cell as the box names it
};

const Column kColumns[] = {
    {{"VN36A trend start date, no such day", "HMRDLL", ctype::VN36A}, "Trends", 1340, 1, 1, "02/30/27",
     "a date as mm/dd/yy", "Date of row Start"},
    {{"VN36A trend start date, no such month", "HMRDLL", ctype::VN36A}, "Trends", 1340, 1, 1, "13/01/27",
     "a date as mm/dd/yy", "Date of row Start"},
    {{"VN36A trend start date, a year the controller cannot hold", "HMRDLL", ctype::VN36A}, "Trends", 1340, 1, 1,
     "01/15/50", "a date as mm/dd/yy", "Date of row Start"},
    {{"VN36A trend start time", "HMRDLL", ctype::VN36A}, "Trends", 1340, 2, 1, "25:00", "a time as hh:mm",
     "Time of row Start"},
    {{"VN36A peak time schedule start", "HMRDLL", ctype::VN36A}, "DLC", 1227, 1, 1, "13:00 pm",
     "a time as hh:mm am or pm", "Start of row Mon - Fri"},
    {{"VN36A peak time schedule stop", "HMRDLL", ctype::VN36A}, "DLC", 1227, 2, 3, "9:75 am",
     "a time as hh:mm am or pm", "Stop of row Sun."},
    {{"VN36A schedule event time", "HMRDLL", ctype::VN36A}, "Schedules", 0, 2, 1, "25:00", "a time as hh:mm", nullptr},
    {{"M5100 schedule event time", "M5100dll", ctype::M5100}, "Schedules", 0, 2, 1, "25:00", "a time as hh:mm",
     nullptr},
    {{"K2410 schedule event time", "K2410CSdll", ctype::K2410}, "Scheduling", 0, 2, 1, "25:00", "a time as hh:mm",
     nullptr},
};

CSpreadSheet* GridOn(QWidget* page, int id)
{
    if (!page)
        return nullptr;
    return id ? page->findChild<CSpreadSheet*>(QString::number(id)) : page->findChild<CSpreadSheet*>();
}

QString CellText(CSpreadSheet& grid, int col, int row)
{
    grid.SetCol(col);
    grid.SetRow(row);
    return grid.Text();
}

class TypedDates : public typedtest::TypedTest {};

TEST_F(TypedDates, AnImpossibleDateOrTimeIsRefusedAtEnterAndTheStoreKeepsWhatThePageShowed)
{
    ForEachCase<Column>(kColumns, [&](const Column& c, int i) {
        const QString notTaken = QStringLiteral("\"%1\" is not %2; it was not taken.").arg(c.typed, c.takes);
        const QByteArray before = ProjectDigest();
        CSpreadSheet* grid = nullptr;
        ShowScreen(QLatin1String(c.screen.module), i, [&](QDialog& dialog) {
            grid = GridOn(ShowPage(dialog, QLatin1String(c.page)), c.grid);
            if (!grid)
                return;
            // The grid's editors open only in an active window.
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            const QString shown = CellText(*grid, c.col, c.row);
            EXPECT_TRUE(
                plugintest::EditCellByDoubleClick(*grid, c.col, c.row, QLatin1String(c.typed), Qt::Key_unknown));
            if (auto* typing = plugintest::OpenEditor<QLineEdit>(*grid)) {
                QToolTip::hideText();
                QTest::keyClick(typing, Qt::Key_Return);
                EXPECT_EQ(QToolTip::text(), notTaken);
                plugintest::Settle();
            }
            auto* editor = plugintest::OpenEditor<QLineEdit>(*grid);
            EXPECT_NE(editor, nullptr) << "Enter leaves the editor open";
            if (editor) {
                EXPECT_EQ(editor->text(), QLatin1String(c.typed));
            }
            EXPECT_EQ(CellText(*grid, c.col, c.row), shown);
            messages().clear();
            auto& sheet = static_cast<PropertySheet&>(dialog);
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            plugintest::Settle();
            EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
            if (c.cell) {
                EXPECT_EQ(messages().lastText(), QLatin1String(c.cell) + QStringLiteral(": ") + notTaken);
            } else {
                EXPECT_TRUE(messages().lastText().endsWith(notTaken)) << messages().lastText().toStdString();
            }
            EXPECT_FALSE(sheet.HasEnded());
        });
        EXPECT_NE(grid, nullptr);
        EXPECT_EQ(ProjectDigest(), before) << "nothing stored";
    });
}

} // namespace
