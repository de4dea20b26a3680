// The duct-size files of the Control Parameters page: the header's unit and the conversions, the
// question for a file without one, the entries of odd lines, the range of the page, the entry the page
// opens on, and a file that is missing.
#include "DuctSizeTable.h"
#include "FlowboxFixture.h"

#include <QFile>

namespace {

using namespace flowbox;

class DuctSizes : public FlowboxTest {
protected:
    QString Write(const QByteArray& text)
    {
        const QString path = m_dir.file("sizes.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    // A metric page (0.0506 m2 default, 0.372 at most) unless told; the question answers answer.
    CDuctSizeTable Read(const QByteArray& text, bool metric = true, int answer = 1)
    {
        CDuctSizeTable table;
        m_asked = 0;
        EXPECT_EQ(table.Load(Write(text), metric, metric ? 0.0506f : 0.5446f, metric ? 0.372f : 4.0f,
                             [&] { return ++m_asked, answer; }),
                  1);
        return table;
    }
    int m_asked = 0;
};

TEST_F(DuctSizes, TheHeaderSaysTheUnitOfTheAreas)
{
    struct Case {
        const char* file;
        bool metric;
        int answer;
        QStringList names, areas;
        int asked;
    } cases[] = {
        {"[ENGLISH]\nRound 12 in,0.785\n", true, 1, {"CustomArea", "Round 12 in"}, {"0.050600", "0.072928"}, 0},
        {"[METRIC]\r\nA,0.05\r\nB,0.3\r\nC,0.5\r\n", false, 1, {"CustomArea", "A", "B", "C"},
         {"0.544600", "0.538200", "3.229200", "0.544600"}, 0},
        // Without a header the first line is an entry and the user says the unit, once.
        {"Round 8 in,0.349\nRound 10 in,0.545\n", true, 0,
         {"CustomArea", "Round 8 in", "Round 10 in"}, {"0.050600", "0.032423", "0.050632"}, 1},
        // A header word in small letters is no header.
        {"[metric]\nA,0.1\n", true, 1, {"CustomArea", "[metric]", "A"}, {"0.050600", "0.0", "0.100000"}, 1},
        // No comma: the line is the name and "0.0" the area; out of range or negative: the default;
        // leading blanks and trailing text around the number.
        {"[METRIC]\nNamed only\nBig,0.5\nNegative,-0.1\nPadded,  0.25 m2\n", true, 1,
         {"CustomArea", "Named only", "Big", "Negative", "Padded"},
         {"0.050600", "0.0", "0.050600", "0.050600", "0.250000"}, 0},
    };
    for (const Case& c : cases) {
        const CDuctSizeTable table = Read(c.file, c.metric, c.answer);
        EXPECT_EQ(table.Names(), c.names) << c.file;
        EXPECT_EQ(table.Areas(), c.areas) << c.file;
        EXPECT_EQ(m_asked, c.asked) << c.file;
    }
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(DuctSizes, ALongLineGoesOnAsTheNextLine)
{
    const QByteArray name(98, 'x');
    const CDuctSizeTable table = Read("[METRIC]\n" + name + "A,0.1\n");
    EXPECT_EQ(table.Names(), QStringList({"CustomArea", QString::fromLatin1(name), "A"}));
    EXPECT_EQ(table.Areas().at(2), "0.100000");
}

TEST_F(DuctSizes, ThePageOpensOnTheLastEqualAreaElseTheNameElseCustomArea)
{
    const CDuctSizeTable table = Read("[METRIC]\nRound 250 mm,0.049\nSquare 250 mm,0.049\nRect 300x200 mm,0.06\n"
                                      "Fine,0.04912\n");
    struct Case {
        float area;
        const char* name;
        int index;
        bool byName;
    } cases[] = {
        {0.049f, "CustomArea", 2, false},      // two of that area: the later one
        {0.0506f, "Round 250 mm", 0, false},   // the default area is CustomArea's
        {0.0512f, "rect", 3, true},            // no area: the first name beginning so, any case
        {0.0491f, "Fine", 4, true},            // more decimals than the page keeps never match
        {0.0512f, "Oval", 0, false},           // neither
    };
    for (const Case& c : cases) {
        const std::optional<CDuctSizeTable::Selection> selection = table.Select(c.area, QLatin1String(c.name));
        ASSERT_TRUE(selection) << c.name;
        EXPECT_EQ(selection->index, c.index) << c.name;
        EXPECT_EQ(selection->byName, c.byName) << c.name;
    }
    EXPECT_FLOAT_EQ(table.AreaOf("Rect 300x200 mm").value_or(-1), 0.06f);
    EXPECT_FALSE(table.AreaOf("CustomArea"));
    EXPECT_FALSE(table.AreaOf("rect 300x200 mm")) << "a chosen name is compared exactly";
}

TEST_F(DuctSizes, AMissingFileIsToldWithItsPathAndLeavesTheTableEmpty)
{
    CDuctSizeTable table;
    const QString path = CDuctSizeTable::PathIn(m_dir.path(), true);
    EXPECT_TRUE(path.endsWith("/Metric_DuctDiameter.txt"));
    EXPECT_TRUE(CDuctSizeTable::PathIn(m_dir.path(), false).endsWith("/DuctDiameter.txt"));
    EXPECT_EQ(table.Load(path, true, 0.0506f, 0.372f, [] { return 1; }), 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"File for \"Dual Duct Area\" does not exist in current directory. \nPlease check for the file '" +
                          path + "'."});
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_FALSE(table.Select(0.0506f, "CustomArea"));
}

TEST_F(DuctSizes, TheShippedFilesSayTheirUnitAndFitTheirPages)
{
    for (bool metric : {true, false}) {
        CDuctSizeTable table;
        ASSERT_EQ(table.Load(CDuctSizeTable::PathIn(testsupport::binDirectory(), metric), metric, 0.0506f,
                             metric ? 0.372f : 4.0f, [] { return ADD_FAILURE() << "asked", 1; }),
                  1);
        EXPECT_GT(table.Names().size(), 5) << metric;
        for (int i = 1; i < table.Areas().size(); ++i)
            EXPECT_NE(table.Areas().at(i), "0.050600") << table.Names().at(i).toStdString() << " is in range";
    }
}

} // namespace
