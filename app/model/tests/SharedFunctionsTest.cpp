#include "CLogFile.h"
#include "Clock.h"
#include "Paths.h"
#include "SharedFunctions.h"
#include "TestSupport.h"
#include "strings.h"

#include <QFile>
#include <QSerialPort>
#include <gtest/gtest.h>

TEST(ControllerTypes, NamesAndTheirReverseLookup)
{
    const struct {
        int type;
        const char* name;
        bool foundAgain;
    } cases[] = {
        {0, "VAV1", false},           {1, "VN31 DEZAD", true},
        {2, "FCU1", false},           {3, "VN31 VAV II", true},
        {4, "TK Variable Frequency Converter", true},
        {5, "VN36A Building Manager", true},
        {6, "VN31 RIO", true},        {8, "VN36 Keypane", true},
        {10, "VN31 FCU2", true},      {11, "VN31 HYD", true},
        {18, "KQRS1", false},         {19, "VN31 UnitVent", true},
        {21, "KQRS2", false},         {22, "VN31 CHC1", true},
        {23, "M5100", true},          {30, "VN36C Plant Controller", true},
        {34, "Wireless Receiver", true}, {35, "VN36 Keypane2", true},
        {42, "Tidewire", true},       {43, "VN36B", true},
        {46, "K2410 thermostat", true}, {66, "Variable Frequency Drive", true},
        {201, "RUDE", true},          {7, "UNKNOWN", false},
        {255, "UNKNOWN", false},
    };
    for (const auto& c : cases) {
        QString name;
        GetControllerTypeName(c.type, name);
        EXPECT_EQ(name, QString(c.name)) << c.type;
        int type = -7;
        GetControllerTypeFromName(type, name);
        EXPECT_EQ(type, c.foundAgain ? c.type : -7) << c.name;
    }
    int type = -7;
    GetControllerTypeFromName(type, "vn36b"); // letter case counts
    EXPECT_EQ(type, -7);
}

TEST(ControllerTypes, ConfigurationStateTexts)
{
    const char* expected[] = {"Not Assigned", "Not Commissioned", "Commissioned"};
    for (std::uint8_t state = 0; state < 3; ++state) {
        QString text = "before";
        GetConfigStateText(state, text);
        EXPECT_EQ(text, QString(expected[state]));
    }
    QString text = "before";
    GetConfigStateText(3, text);
    EXPECT_EQ(text, "before");
}

TEST(NetworkTexts, PhoneNumbersAndHostNames)
{
    const struct {
        const char* input;
        int phone;
        int host;
        const char* trimmed;
    } cases[] = {
        {"  ", 0, 1, ""},
        {"", 0, 1, ""},
        {" 0049 (89) 1234 ", 0, 0, "0049 (89) 1234"},
        {"0,9#12.34 *5", 1, 0, "0,9#12.34 *5"},
        {"plant-1.site_a.example", 0, 1, "plant-1.site_a.example"},
        {"host name", 0, 0, "host name"},
        {"12345", 1, 1, "12345"},
    };
    for (const auto& c : cases) {
        QString phone = c.input;
        EXPECT_EQ(IsValidPhoneNumber(phone), c.phone) << c.input;
        EXPECT_EQ(phone, QString(c.trimmed));
        QString host = c.input;
        EXPECT_EQ(IsValidHostName(host), c.host) << c.input;
        EXPECT_EQ(host, QString(c.trimmed));
    }
}

TEST(SerialPort, OnlyConnectionsThatUseThePortProbeIt)
{
    const struct {
        int connectionType, networkInterface;
        bool probe;
    } cases[] = {{0, 0, true},  {0, 1, false}, {0, 3, false}, {1, 0, false}, {1, 3, false},
                 {2, 0, false}, {2, 1, false}, {2, 2, true},  {2, 3, true},  {5, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(SerialPortProbeNeeded(c.connectionType, c.networkInterface), c.probe)
            << c.connectionType << "/" << c.networkInterface;
}

TEST(SerialPort, MissingPortStopsADirectConnectionButNotAModem)
{
    EXPECT_EQ(CheckSerialPortAvailable(1, 0, 99), 1);
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(CheckSerialPortAvailable(0, 0, 99), 0);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"COM99 does not exist or is being used by another application, Failed to start "
                          "communication."});
}

// The test program's own COM1: free, then held by another user of the port.
TEST(SerialPort, APortInUseStopsADirectConnection)
{
    EXPECT_EQ(CheckSerialPortAvailable(0, 0, 1), 1) << SerialDeviceForPort(1).toStdString();
    EXPECT_EQ(testsupport::messages().count(), 0);
    QSerialPort other(SerialDeviceForPort(1));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    EXPECT_EQ(CheckSerialPortAvailable(0, 0, 1), 0);
    EXPECT_EQ(testsupport::messages().lastText(),
              "COM1 does not exist or is being used by another application, Failed to start communication.");
}

TEST(DateText, TwelveHourClockWithTwoDigitYear)
{
    platform::VirtualClock clock;
    const struct {
        QDateTime at;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(2005, 3, 7), QTime(9, 5, 1)), "Date: 03/07/05 Time: 09:05:01 am"},
        {QDateTime(QDate(2026, 12, 31), QTime(13, 0, 59)), "Date: 12/31/26 Time: 01:00:59 pm"},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 30, 0)), "Date: 01/01/00 Time: 12:30:00 am"},
        {QDateTime(QDate(2010, 6, 15), QTime(12, 0, 0)), "Date: 06/15/10 Time: 12:00:00 pm"},
    };
    for (const auto& c : cases) {
        clock.setNow(c.at);
        QString text;
        FormatCurrentDateTime(text);
        EXPECT_EQ(text, QString(c.text));
    }
}

TEST(StringIdTexts, MatchAgainstTheTable)
{
    EXPECT_EQ(MatchesStringId("Ready", IDS_READY), 1);
    EXPECT_EQ(MatchesStringId("ready", IDS_READY), 0);
    EXPECT_EQ(MatchesAnyStringId("Ready", {IDS_APP_TITLE, IDS_READY, 0}), 1);
    EXPECT_EQ(MatchesAnyStringId("Ready", {0}), 0);
    EXPECT_EQ(MatchesAllStringIds("Ready", {IDS_READY, IDS_APP_TITLE, 0}), 0);
    EXPECT_EQ(MatchesAllStringIds("Ready", {IDS_READY, 0}), 1);
    EXPECT_EQ(MatchesAllStringIds("Ready", {0}), 1);
}

TEST(LogFileLines, AppendsVerbatimOnlyWhenEnabledAndOnlyInTheLogFolder)
{
    AppendLineToLogFile("first %s line", 1, "Restore.log");
    AppendLineToLogFile("not written", 0, "Restore.log");
    AppendLineToLogFile("second", 1, "Restore.log");
    AppendLineToLogFile("escaped", 1, "../outside.log");
    QFile file(platform::logFilePath("Restore.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "first %s line\nsecond\n");
    EXPECT_FALSE(QFile::exists(platform::logDirectory() + "/../outside.log"));
}

TEST(TraceLog, StampsLinesAndStartsAgainEmptiedPastTheLimit)
{
    platform::VirtualClock clock(QDateTime(QDate(2026, 1, 5), QTime(14, 2, 3)));
    const QString path = platform::logFilePath("trace.log");
    CLogFile log(path, QIODevice::WriteOnly | QIODevice::Truncate);
    log.WriteLine("one %s");
    log.WriteLine("two\n");
    log.WriteLine("mid\nline");
    log.Write("raw", 3);
    const QByteArray stamp = "Date: 01/05/26 Time: 02:02:03 pm ";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stamp + "one %s\r\n" + stamp + "two\n" + stamp + "mid\nline" + "raw");
    file.close();
    EXPECT_EQ(log.LineCount(), 5u);

    for (unsigned i = 5; i <= CLogFile::LineLimit; ++i)
        log.WriteLine(QString::number(i));
    EXPECT_EQ(log.LineCount(), CLogFile::LineLimit + 1);
    log.WriteLine("again");
    EXPECT_EQ(log.LineCount(), 2u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stamp + "again\r\n") << "nothing of the previous pass is left behind";
    file.close();

    log.SetFilePath("elsewhere.log");
    EXPECT_EQ(log.GetFilePath(), QString("elsewhere.log"));
    log.WriteLine("still here");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("still here\r\n"));

    EXPECT_THROW(CLogFile(platform::logDirectory(), QIODevice::WriteOnly), CFileException);
}

TEST(TraceLog, AFullDiskRaises)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    CLogFile log("/dev/full", QIODevice::WriteOnly);
    EXPECT_THROW(log.WriteLine("lost"), CFileException);
    EXPECT_THROW(log.Write("lost", 4), CFileException);
}

TEST(TraceLog, DateAndTimeOnTheTwelveHourClock)
{
    const struct {
        QDateTime at;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(0, 30)), "Date: 01/05/26 Time: 12:30:00 am"},
        {QDateTime(QDate(2026, 1, 5), QTime(12, 5)), "Date: 01/05/26 Time: 12:05:00 pm"},
        {QDateTime(QDate(2026, 1, 5), QTime(13, 0)), "Date: 01/05/26 Time: 01:00:00 pm"},
        {QDateTime(QDate(2009, 11, 23), QTime(9, 8, 7)), "Date: 11/23/09 Time: 09:08:07 am"},
    };
    for (const auto& c : cases) {
        platform::VirtualClock clock(c.at);
        QString text;
        CLogFile::GetDateTimeText(text);
        EXPECT_EQ(text, QString(c.text));
    }
}
