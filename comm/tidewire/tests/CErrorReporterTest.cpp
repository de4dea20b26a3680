/*
 * Checks the error reporter through its return values, its last error and the text of its trace
 * file. The reporter is a singleton, so a test that needs a fresh one destroys it first and asks
 * for the instance again. Tests that compare time stamps switch to the virtual clock, which makes
 * the stamps fixed text.
 */
#include "TidewireFixture.h"

#include <QDir>

namespace {

class ErrorReporterTest : public TidewireTest {};

TEST_F(ErrorReporterTest, TextsOfCodesAndRefusals)
{
    CErrorReporter& reporter = *CErrorReporter::Instance();
    char buffer[CErrorReporter::kTextSize];
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {0, "No error\n"},
        {12, "The specified port name is in use by another application\n"},
        {17, "Too many messages pending on this Connection\n"},
        {23, "Client with the given window handle has not been registered to get incoming messages\n"},
        {30, "An Unknown error occured...\n"},
    };
    // ASSERT guards the comparison: after a refusal the buffer need not hold a text.
    for (const Case& c : cases) {
        ASSERT_TRUE(reporter.GetErrorText(c.code, buffer)) << c.code;
        EXPECT_STREQ(buffer, c.text);
    }

    // Two kinds of refusal: 31 and 100 have no text, while 101 counts as an invalid parameter and
    // becomes the last error.
    EXPECT_FALSE(reporter.GetErrorText(31, buffer));
    EXPECT_TRUE(traceText().contains("Invalid Error code\n"));
    EXPECT_FALSE(reporter.GetErrorText(100, buffer));

    EXPECT_FALSE(reporter.GetErrorText(101, buffer));
    EXPECT_EQ(reporter.GetLastError(), TWIRE_INVALID_PARAMETERS);
    EXPECT_FALSE(reporter.GetErrorText(0, nullptr));
    EXPECT_EQ(reporter.GetLastError(), TWIRE_INVALID_POINTER);

    // 150 is not accepted as an error, so the last one stays.
    reporter.SetLastError(150);
    EXPECT_EQ(reporter.GetLastError(), TWIRE_INVALID_POINTER);
}

TEST_F(ErrorReporterTest, ReportWritesTheTextThenALineBreak)
{
    useVirtualClock();
    CErrorReporter& reporter = *CErrorReporter::Instance();
    reporter.ReportError(TWIRE_TIMED_OUT);
    EXPECT_EQ(reporter.GetLastError(), TWIRE_TIMED_OUT);
    EXPECT_STREQ(reporter.ReportedText(), "The Driver timed out while waiting for the response\n");
    // Two stamped lines: the text brings its own line break, and the break written after it gets a
    // stamp of its own.
    EXPECT_TRUE(traceText().endsWith("01 / 05 / 2026  09:00:00:000\t\tThe Driver timed out while waiting for the "
                                     "response\n01 / 05 / 2026  09:00:00:000\t\t\n"))
        << traceText().toStdString();
}

TEST_F(ErrorReporterTest, MaskSelectsLevels)
{
    CErrorReporter& reporter = *CErrorReporter::Instance();
    // Mask 48 lets connection and error lines through and stops serial input. A stopped line
    // returns 0, a written one more than 0.
    reporter.SetTraceLevel(48);
    EXPECT_EQ(reporter.Trace(TWIRE_TRACE_SERIAL_IN, "Serial In - %s\n", "0102"), 0);
    EXPECT_EQ(reporter.Trace(3, "%s", "not a level\n"), 0);
    EXPECT_GT(reporter.Trace(TWIRE_TRACE_CONNECTION, "%s", "Creating new connection\n"), 0);
    EXPECT_GT(reporter.Trace(TWIRE_TRACE_ERROR, "code %d\n", 17), 0);
    QString text = traceText();
    EXPECT_FALSE(text.contains("Serial In"));
    EXPECT_FALSE(text.contains("not a level"));
    EXPECT_TRUE(text.contains("Creating new connection\n"));
    EXPECT_TRUE(text.contains("code 17\n"));
}

TEST_F(ErrorReporterTest, OutsideTextIsNeverAFormat)
{
    // The percent signs must come out unchanged; read as a format, %s and %n would make
    // printf-style code use arguments that were not passed.
    EXPECT_GT(TWireTrace(TWIRE_TRACE_ERROR, "%s", "100%s %d %n\n"), 0);
    EXPECT_TRUE(traceText().contains("100%s %d %n\n"));
}

TEST_F(ErrorReporterTest, TraceFileIsKeptForTheSamePathAndMadeAnewForAnother)
{
    useVirtualClock();
    CErrorReporter& reporter = *CErrorReporter::Instance();
    const QString dir = platform::logDirectory();
    reporter.SetTraceFile(dir, kAllLevels);
    reporter.Trace(TWIRE_TRACE_CONNECTION, "%s", "first line\n");

    // The same folder in capitals counts as the same path: the mask changes, the first line
    // survives and no second file appears.
    reporter.SetTraceFile(dir.toUpper(), 48);
    EXPECT_EQ(reporter.TraceMask(), 48);
    EXPECT_TRUE(traceText().contains("first line\n"));
    EXPECT_FALSE(QFile::exists(QDir(dir.toUpper()).filePath("TWireTrace.txt")));

    testsupport::TempDir other;
    reporter.SetTraceFile(other.path(), kAllLevels);
    QFile file(other.file("TWireTrace.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A new file holds only its heading, whose milliseconds are a bare 0 rather than the 000 of
    // trace lines.
    EXPECT_EQ(QString::fromLatin1(file.readAll()), "TIDEWIRE TRACE FILE\n01 / 05 / 2026  09:00:00:0\n\n");
}

TEST_F(ErrorReporterTest, LevelWithoutFileUsesTheLogFolder)
{
    // Starts without a trace file, so setting a level alone has to choose one.
    CErrorReporter::Destroy();
    CErrorReporter& reporter = *CErrorReporter::Instance();
    QFile::remove(platform::logFilePath("TWireTrace.txt"));
    reporter.SetTraceLevel(TWIRE_TRACE_CONNECTION);
    EXPECT_EQ(reporter.TraceFilePath(), platform::logFilePath("TWireTrace.txt"));
    EXPECT_TRUE(traceText().startsWith("TIDEWIRE TRACE FILE\n"));
}

TEST_F(ErrorReporterTest, NothingIsTracedWithoutAReporter)
{
    // With no instance the call returns 0 instead of creating one.
    CErrorReporter::Destroy();
    EXPECT_EQ(TWireTrace(TWIRE_TRACE_ERROR, "%s", "lost\n"), 0);
}

} // namespace
