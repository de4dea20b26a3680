/*
 * Checks the string-id matching, the date and time text, the log file writing and the install
 * folder lookup of the common utilities. The matching tests share one small string table, the time
 * test sets its own virtual clock for each case, and the log test reads back what was written.
 */
#include "Clock.h"
#include "CommonUtilities.h"
#include "Paths.h"
#include "StringTable.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Ids 10 and 11 differ only in case, which lets the cases tell an exact match from a case-blind
// one.
const platform::StringTable strings{{10, "Analog"}, {11, "analog"}, {12, "Digital"}};
}

TEST(CommonUtilities, StringIdMatching)
{
    // With {11, 10, 0}, id 11 fails on case and id 10 matches, so any is 1 and all is 0. An empty
    // list, or one that starts with 0, has nothing to fail, so all is 1.
    const struct {
        const char* text;
        std::initializer_list<int> ids;
        int any, all;
    } cases[] = {
        {"Analog", {10, 0}, 1, 1},
        {"Analog", {11, 10, 0}, 1, 0},   // case counts
        {"Analog", {}, 0, 1},            // empty list
        {"Analog", {0, 10}, 0, 1},       // the list ends at 0
        {"Digital", {10, 11, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::MatchesAnyStringId(strings, c.text, c.ids), c.any) << c.text;
        EXPECT_EQ(platform::MatchesAllStringIds(strings, c.text, c.ids), c.all) << c.text;
    }
    EXPECT_EQ(platform::MatchesStringId(strings, "Analog", 10), 1);
    EXPECT_EQ(platform::MatchesStringId(strings, "Analog ", 10), 0);
}

TEST(CommonUtilities, DateTimeTextOnTheTwelveHourClock)
{
    const struct {
        QTime time;
        const char* text;
    } cases[] = {
        {QTime(0, 30, 0), "Date: 03/07/24 Time: 12:30:00 am"},
        {QTime(12, 0, 0), "Date: 03/07/24 Time: 12:00:00 pm"},
        {QTime(13, 5, 9), "Date: 03/07/24 Time: 01:05:09 pm"},
        {QTime(11, 59, 59), "Date: 03/07/24 Time: 11:59:59 am"},
    };
    for (const auto& c : cases) {
        // While it lives, this clock is the platform clock, so the formatted text depends on the
        // case's time and not on the machine's.
        platform::VirtualClock clock(QDateTime(QDate(2024, 3, 7), c.time));
        QString text;
        platform::FormatCurrentDateTime(text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(CommonUtilities, LogLinesStayInTheLogFolder)
{
    // The %s must reach the file as it stands, which shows that the line is not used as a format
    // string.
    platform::AppendLineToLogFile("first %s", 1, "restore.log");
    platform::AppendLineToLogFile("second", 1, "restore.log");
    platform::AppendLineToLogFile("skipped", 0, "restore.log");
    for (const char* name : {"../escape.log", "/tmp/abs.log", "", ".."})
        platform::AppendLineToLogFile("refused", 1, name);
    QFile file(platform::logFilePath("restore.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact comparison also proves that the line with flag 0 was left out; it needs a log
    // folder with no restore.log from before.
    EXPECT_EQ(file.readAll(), "first %s\nsecond\n");
    EXPECT_FALSE(QFile::exists(platform::logDirectory() + "/../escape.log"));
}

TEST(CommonUtilities, InstallFolderIsNeverTheCurrentDirectory)
{
    // This test program does not load the database library.
    char buffer[16] = "garbage";
    // The buffer starts filled, so the empty string checked next must come from the call.
    EXPECT_EQ(platform::GetInstallDirectory(sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(platform::GetInstallDirectory().isEmpty());
    EXPECT_EQ(platform::GetInstallDirectory(0, buffer), 0);
}
