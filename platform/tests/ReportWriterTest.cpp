/*
 * Pins down the text that CReportWriter produces and the rules CReportTable keeps. The writer
 * tests go through written(), which runs a set of calls on a new file and hands back its content,
 * so expected texts can be compared character by character. The small builders sp(), rule() and
 * table() spell out those texts and the input tables. In a table, row 0 holds the column headings
 * and column 0 the row headings, so data starts at row 1, column 1. The last two tests check the
 * table's own size rules and the widths the writer keeps after a table.
 */
#include "CReportWriter.h"
#include "StringTable.h"
#include "TestSupport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using platform::CReportTable;
using platform::CReportWriter;
using platform::ReportVariant;

namespace {

// Runs the writes on a fresh file and returns what they wrote.
QString written(ReportVariant variant, const std::function<void(CReportWriter&)>& writes)
{
    // The bytes are decoded as UTF-8, so counts and lengths in the tests are in QString
    // characters, not bytes.
    return QString::fromUtf8(testsupport::written([&](FILE* file) {
        static const platform::StringTable strings{{7, "Label %d"}};
        // Each level indents by 8 columns and tables are grouped for lines of 80. The tests'
        // expected gaps and group sizes depend on both numbers.
        CReportWriter writer(file, 8, 80, variant, &strings);
        writes(writer);
    }));
}

QString sp(int n)
{
    // A negative count gives an empty text, as for a gap that a long text has already used up.
    return QString(std::max(n, 0), ' ');
}

QString rule(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// Each entry of rows is a whole table row: the row heading first, then one text per column
// heading.
CReportTable table(const QStringList& headings, const QList<QStringList>& rows)
{
    CReportTable t;
    // The size must be set before the headings, because SetColumnHeadings ignores a list whose
    // length does not match the column count.
    t.SetSize(int(rows.size()), int(headings.size()));
    t.SetColumnHeadings(headings);
    for (int r = 0; r < rows.size(); ++r)
        t.GetRow(r + 1) = rows[r];
    return t;
}

} // namespace

// WriteLine puts its line end before the text, so the expected texts start with one and often end
// without. Titles and banners are centred by half the spare width, rounded down: "T" in 70 gets
// (70 - 1) / 2 = 34 spaces, "End" in 9 gets 3, and a title wider than its rule gets none.
TEST(ReportWriter, LinesOfBothVariantsAreByteExact)
{
    const QString label40 = rule('L', 40);
    // The gaps are column arithmetic. The label column is 45 wide and includes the indent: at
    // level 1, 8 + 4 for "Name" + 33 = 45, then " : ". Three-column rows start their texts at 0,
    // 35 and 57; four columns are 18 apart, five are 16 apart. A text that fills or overruns its
    // column gets no gap, so the next one follows directly.
    const struct {
        const char* what;
        ReportVariant variant;
        std::function<void(CReportWriter&)> writes;
        QString expected;
    } cases[] = {
        {"title of one character", ReportVariant::Program, [](CReportWriter& w) { w.WriteTitle("T", 70); },
         "\n\n" + rule('=', 70) + "\n" + sp(34) + "T\n" + rule('=', 70)},
        {"title longer than its width", ReportVariant::Plugin, [](CReportWriter& w) { w.WriteTitle(rule('x', 12), 10); },
         "\n\n" + rule('=', 10) + "\n" + rule('x', 12) + "\n" + rule('=', 10)},
        {"title keeps %% in the plug-ins' variant", ReportVariant::Plugin, [](CReportWriter& w) { w.WriteTitle("5%%", 0); },
         "\n\n\n5%%\n"},
        {"banner", ReportVariant::Program, [](CReportWriter& w) { w.WriteBanner("End", 9); },
         "\n*********\n   End\n*********\n\n"},
        {"heading counts tabs and indents by level", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteHeading("A\tB", 1); }, "\n" + sp(8) + "A\tB\n" + sp(8) + "---"},
        {"line at level 0 and below", ReportVariant::Program,
         [](CReportWriter& w) {
             w.WriteLine("x", 0);
             // A negative level gives no indent, the same as level 0.
             w.WriteLine("y", -2);
         },
         "\nx\ny"},
        {"label of 40 characters: value in column 45", ReportVariant::Program,
         [&](CReportWriter& w) { w.WriteLabelValue(label40, "v", 0); }, "\n" + label40 + sp(5) + "v"},
        {"label of 45 characters: value follows it", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteLabelValue(rule('L', 45), "v", 0); }, "\n" + rule('L', 45) + "v"},
        {"label, colon, value", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteLabelColonValue("Name", "Hall", 1); }, "\n" + sp(8) + "Name" + sp(33) + " : Hall"},
        {"label from the string table, no format", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteResLabelColonValue(7, "%s", 0); }, "\nLabel %d" + sp(37) + " : %s"},
        {"three columns with underlines", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteColumnHeadings3("Name", "Type", "Unit", 0); },
         "\nName" + sp(31) + "Type" + sp(18) + "Unit\n----" + sp(31) + "----" + sp(18) + "----"},
        {"three columns, a too long first text", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteRow3(rule('a', 40), "b", "c", 0); }, "\n" + rule('a', 40) + "b" + sp(21) + "c"},
        {"four columns at level 1", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteRow4("a", "b", "c", "d", 1); },
         "\n" + sp(8) + "a" + sp(17) + "b" + sp(17) + "c" + sp(17) + "d"},
        {"five columns", ReportVariant::Program, [](CReportWriter& w) { w.WriteRow5("a", "b", "c", "d", "e", 0); },
         "\na" + sp(15) + "b" + sp(15) + "c" + sp(15) + "d" + sp(15) + "e"},
        {"format characters are written as they stand", ReportVariant::Program,
         [](CReportWriter& w) { w.WriteLine("%s %d %%", 0); }, "\n%s %d %%"},
        {"plug-ins write %% as %, a lone % stays", ReportVariant::Plugin,
         [](CReportWriter& w) { w.WriteLine("50%% of %s at 5%", 0); }, "\n50% of %s at 5%"},
        {"rule line and repeated characters", ReportVariant::Program,
         [](CReportWriter& w) {
             w.WriteRuleLine('#', 3);
             // RepeatChar adds no line end, so the dashes continue the rule line, and a negative
             // count writes nothing.
             w.RepeatChar('-', 2);
             w.RepeatChar('-', -1);
         },
         "\n###--"},
    };
    // Each case gets its own file and writer, so no case can change the result of the next. The
    // name in the message tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(written(c.variant, c.writes), c.expected) << c.what;
}

TEST(ReportWriter, TableOfTheExample)
{
    CReportTable t = table({"Name"}, {{"AI 1", "Supply Temp"}, {"AI 10", "Return Temp"}});
    // The row heading column is the widest heading plus 2: "AI 10" gives 5 + 2 = 7. A data column
    // is the widest text plus 4: "Supply Temp" gives 11 + 4 = 15. With " | " between them a line
    // has 25 characters, and the rule is one longer, 26.
    const QString block = rule('-', 26) + "\n" + sp(7) + " | Name" + sp(11) + "\n" + rule('-', 26) + "\n" +
                          "AI 1" + sp(3) + " | Supply Temp" + sp(4) + "\n" + "AI 10" + sp(2) + " | Return Temp" +
                          sp(4) + "\n" + rule('-', 26) + "\n\n";
    EXPECT_EQ(written(ReportVariant::Plugin, [&](CReportWriter& w) { w.WriteTable(t, -1, 0); }), "\n\n" + block);
}

TEST(ReportWriter, TableGroupsFitTheLine)
{
    // 30 columns of 20 characters, row headings of 2: ten groups of three, lines of 79 characters.
    QStringList headings;
    QStringList cells{"R1"};
    for (int c = 0; c < 30; ++c) {
        headings << QString("C%1").arg(c + 1);
        cells << rule('v', 20);
    }
    // Row headings take 2 + 2 = 4, the separator 3 and each column 20 + 4 = 24. Three columns make
    // 4 + 3 + 72 = 79; a fourth would make 103 and pass the limit of 80.
    CReportTable wide = table(headings, {cells});
    const QString out = written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(wide, -1, 0); });
    const QStringList lines = out.split('\n');
    // The blank after C1 keeps C10 to C19 from matching. The separator stands once per line,
    // before the first column of a group, so this finds C1 at the start of one group.
    EXPECT_EQ(out.count(" | C1 "), 1);
    int groups = 0;
    for (const QString& line : lines)
        if (line.startsWith(sp(4) + " | C")) {
            ++groups;
            EXPECT_EQ(line.size(), 79) << line.toStdString();
        }
    EXPECT_EQ(groups, 10);
    // Nine groups of three cover C1 to C27, so the tenth must start with C28.
    EXPECT_TRUE(out.contains(" | C28 "));

    // Widest text 40: one column per group, each block repeats the row headings.
    CReportTable tooWide = table({"A", "B"}, {{"r", rule('w', 40), "x"}});
    // The widest text sets the width of both columns, even of the one holding "x": 3 + 3 + 2 * 44
    // = 94 does not fit in 80, while one column needs 50.
    const QString single = written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(tooWide, -1, 0); });
    EXPECT_EQ(single.count("\nr   | "), 2);

    // Three narrow columns fit in one group.
    CReportTable narrow = table({"a", "b", "c"}, {{"r", "abcd", "abcd", "abcd"}});
    // One separator in the heading line and one in the data line; a second group would add two
    // more.
    EXPECT_EQ(written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(narrow, -1, 0); }).count(" | "), 2);
}

TEST(ReportWriter, TableEdgeCases)
{
    // One data row and column, nothing but a heading: the heading row between rules, the last row and
    // its rule, an empty line.
    CReportTable small;
    small.SetSize(1, 1);
    small.SetColumnHeadings({"H"});
    // The empty row heading still takes 0 + 2 columns and "H" takes 1 + 4, so a line has 10
    // characters and the rule 11.
    const QString line0 = sp(2) + " | H" + sp(4) + "\n";
    const QString line1 = sp(2) + " | " + sp(5) + "\n";
    EXPECT_EQ(written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(small, -1, 0); }),
              "\n\n" + rule('-', 11) + "\n" + line0 + rule('-', 11) + "\n" + line1 + rule('-', 11) + "\n\n");
    // Indented: the rule starts with the indent and counts the line's own indent too.
    const QString indented = written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(small, -1, 1); });
    // The rule is 8 + 11 = 19 long and is itself indented by 8, so it runs past the end of the
    // table's lines.
    EXPECT_TRUE(indented.startsWith("\n\n" + sp(8) + rule('-', 19) + "\n" + sp(8) + line0)) << indented.toStdString();
    // No data column: only the two line ends.
    CReportTable empty;
    EXPECT_EQ(written(ReportVariant::Program, [&](CReportWriter& w) { w.WriteTable(empty, -1, 0); }), "\n\n");
    // "%%" in a cell prints as "%" and pads as two characters.
    CReportTable percent = table({"Unit"}, {{"a", "%%"}, {"b", "%s"}});
    const QString out = written(ReportVariant::Plugin, [&](CReportWriter& w) { w.WriteTable(percent, -1, 0); });
    // The column is 4 + 4 = 8 wide because of "Unit". The stored "%%" counts as 2 and gets 6
    // spaces, so the printed line is one character shorter than that of "%s".
    EXPECT_TRUE(out.contains("\na   | %" + sp(6) + "\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("\nb   | %s" + sp(6) + "\n"));
    EXPECT_TRUE(out.contains("\n" + rule('-', 15) + "\n")) << "rules counted on the stored text";
}

TEST(ReportTable, SizeAndHeadingsRefuseWhatDoesNotFit)
{
    CReportTable t;
    // The size counts data cells only; the heading row and column are added, which gives 3 by 4.
    t.SetSize(2, 3);
    EXPECT_EQ(t.GetRowCount(), 3);
    EXPECT_EQ(t.GetColumnCount(), 4);
    t.GetRow(1)[1] = "kept";
    // A size with no rows or a negative column count is refused as a whole, so the old size and
    // cells stay.
    t.SetSize(0, 5);
    t.SetSize(4, -1);
    EXPECT_EQ(t.GetRowCount(), 3);
    EXPECT_EQ(t.GetRow(1)[1], "kept");
    // Two and four headings are both refused, since three data columns need exactly three. Four
    // would match GetColumnCount(), but that number includes the row heading column.
    t.SetColumnHeadings({"a", "b"});
    t.SetColumnHeadings({"a", "b", "c", "d"});
    EXPECT_EQ(t.GetRow(0), QStringList({"", "", "", ""}));
    EXPECT_EQ(t.SetColumnHeadings({"a", "b", "c"}), 4);
    EXPECT_EQ(t.GetRow(0), QStringList({"", "a", "b", "c"}));
    t.SetRowHeadings({"r1"});
    EXPECT_EQ(t.GetRow(1)[0], "");
    t.SetRowHeadings({"r1", "r2"});
    EXPECT_EQ(t.GetRow(2)[0], "r2");
    // A copy is deep.
    CReportTable copy = t;
    copy.GetRow(1)[1] = "changed";
    EXPECT_EQ(t.GetRow(1)[1], "kept");
    // Assigning a table to itself must not lose its cells.
    copy = copy;
    EXPECT_EQ(copy.GetRow(1)[1], "changed");
}

TEST(ReportWriter, WidestCellsOfTheLastTable)
{
    CReportTable t = table({"Heading"}, {{"Row one", "x"}, {"R2", "a longer cell"}});
    FILE* file = std::tmpfile();
    CReportWriter writer(file, 8, 80);
    EXPECT_EQ(writer.GetMaxCellWidth(-1), 0);
    writer.WriteTable(t, -1, 0);
    EXPECT_EQ(writer.GetMaxCellWidth(0), 7);
    // Row 1 holds "Row one" and "x", so the 7 comes from the row heading: column 0 counts in a
    // row's width.
    EXPECT_EQ(writer.GetMaxCellWidth(1), 7);
    // The table has 3 rows with the heading row, so 3 is one past the last row index; 13 is the
    // length of "a longer cell".
    EXPECT_EQ(writer.GetMaxCellWidth(3), 13) << "a row equal to the row count measures the whole table";
    EXPECT_EQ(writer.GetMaxRowHeadingWidth(), 7);
    std::fclose(file);
}
