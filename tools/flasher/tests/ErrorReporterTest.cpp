/*
 * Checks the reporter that keeps the flasher's last error number, looks up its text and writes the
 * trace file. All tests work on the one shared reporter, which is deleted after each of them.
 * Trace output is judged by reading the file back, so a test first has to call EnableTrace with a
 * path.
 */
#include "FlasherFixture.h"

using namespace flasher;
using namespace flashertest;

namespace {

class FlasherErrorReporterTest : public ::testing::Test {
protected:
    // Deleting the shared reporter keeps one test's last error and trace path out of the next; the
    // test without a trace path depends on this.
    void TearDown() override { DeleteErrorReporter(); }
    CErrorReporter& reporter() { return *GetErrorReporter(); }
};

TEST_F(FlasherErrorReporterTest, TextsOfTheTableAndNumbersOutsideIt)
{
    // Numbers 0 to 29 are in the table. Some of them, such as 1, 25 and 29, have an empty text and
    // still count as found, so only the return value tells a missing entry.
    const struct {
        std::uint32_t number;
        bool found;
        const char* text;
    } cases[] = {
        {0, true, "Operation success...\n"},
        {1, true, ""},
        {6, true, "Errors occured while doing operations on the serial port...\n"},
        {13, true, "Unable to open the firmare binary file...\n"},
        {17, true, "No response...\n"},
        {25, true, ""},
        {29, true, ""},
        {30, false, ""},
        {31, false, ""},
    };
    for (const auto& c : cases) {
        reporter().SetLastErrorNumber(0);
        std::string text = "untouched";
        EXPECT_EQ(reporter().TWGetLastErrorString(c.number, &text), c.found) << c.number;
        if (c.found)
            EXPECT_EQ(text, c.text) << c.number;
        else
            EXPECT_EQ(reporter().GetLastErrorNumber(), std::uint32_t(FL_INVALID_PARAMETER)) << c.number;
    }
    EXPECT_FALSE(reporter().TWGetLastErrorString(17, nullptr));
    EXPECT_EQ(reporter().GetLastErrorNumber(), std::uint32_t(FL_NULL_POINTER));
}

TEST_F(FlasherErrorReporterTest, NumbersOutsideTheTableLeaveTheLastErrorAlone)
{
    reporter().SetLastErrorNumber(17);
    reporter().SetLastErrorNumber(30);
    reporter().SetLastErrorNumber(31);
    EXPECT_EQ(reporter().GetLastErrorNumber(), 17u);
    reporter().SetLastErrorNumber(29);
    EXPECT_EQ(reporter().GetLastErrorNumber(), 29u);
}

TEST_F(FlasherErrorReporterTest, TraceLinesCarryTheTimeOfTheClock)
{
    platform::VirtualClock clock(QDateTime(QDate(2010, 3, 3), QTime(14, 5, 9, 42)));
    reporter().EnableTrace(tracePath(), 255);
    // The result counts the formatted message alone, without the time in front: "Port /dev/ttyS0
    // failed 5" and its line end make 25.
    EXPECT_EQ(reporter().WriteTrace(TRACE_ERROR, "Port %s failed %d\n", "/dev/ttyS0", 5), 25);
    clock.advance(1000);
    // A percent sign that comes in through an argument must reach the file as it is, not be
    // formatted a second time.
    reporter().WriteTrace(TRACE_DETAIL, "%s\n", "100% of it");
    EXPECT_EQ(traceText(), "TIDEWIRE TRACE FILE\n\n\n"
                           "03 / 03 / 2010  14:05:09:42\t\tPort /dev/ttyS0 failed 5\n"
                           "03 / 03 / 2010  14:05:10:42\t\t100% of it\n");
}

TEST_F(FlasherErrorReporterTest, OnlyTheFourLevelsInTheMaskAreWritten)
{
    reporter().EnableTrace(tracePath(), TRACE_ERROR | TRACE_SERIAL_IN);
    // Level 3 shares a bit with the mask and is still dropped: a level has to be one of the four
    // single ones, not a mix of them.
    for (std::uint32_t level : {1u, 2u, 3u, 4u, 8u, 16u, 255u})
        reporter().WriteTrace(level, "level %u\n", level);
    const QString text = traceText();
    EXPECT_TRUE(text.contains("level 1\n"));
    EXPECT_TRUE(text.contains("level 4\n"));
    EXPECT_EQ(text.count("level"), 2) << text.toStdString();

    reporter().EnableTrace(tracePath(), 255);
    EXPECT_EQ(reporter().WriteTrace(255, "all\n"), 0);
    EXPECT_FALSE(traceText().contains("all"));
}

TEST_F(FlasherErrorReporterTest, TheSamePathInAnotherCaseKeepsTheFileAnotherPathStartsOne)
{
    reporter().EnableTrace(tracePath(), 255);
    reporter().WriteTrace(TRACE_ERROR, "first\n");
    // Takes whichever spelling differs from the real path. Both lines must then be in the file
    // under the first spelling, even where the file system tells case apart.
    reporter().EnableTrace(tracePath().toUpper() == tracePath() ? tracePath().toLower() : tracePath().toUpper(), 255);
    reporter().WriteTrace(TRACE_ERROR, "second\n");
    EXPECT_TRUE(traceText().contains("first\n"));
    EXPECT_TRUE(traceText().contains("second\n"));

    const QString other = platform::logFilePath("Other.txt");
    reporter().EnableTrace(other, 255);
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "TIDEWIRE TRACE FILE\n\n\n");
}

TEST_F(FlasherErrorReporterTest, WithoutATracePathNothingIsWritten)
{
    EXPECT_EQ(reporter().WriteTrace(TRACE_ERROR, "lost\n"), 0);
    reporter().SetLastErrorNumber(5);
    // Fail hands back the code it was given and stores it over the 5, with or without a trace.
    EXPECT_EQ(Fail(FL_NO_RESPONSE, "no trace\n"), std::uint32_t(FL_NO_RESPONSE));
    EXPECT_EQ(reporter().GetLastErrorNumber(), std::uint32_t(FL_NO_RESPONSE));
}

} // namespace
