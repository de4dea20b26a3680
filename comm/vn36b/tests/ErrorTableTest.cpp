// Error texts, the process-wide last error and the driver log.
#include "Vireon36BErrorTable.h"

#include "Clock.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString logPath()
{
    return QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt");
}

QByteArray logText()
{
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void makeLogFolder()
{
    ASSERT_TRUE(QDir(platform::logDirectory()).mkpath("Log"));
}

} // namespace

TEST(ErrorTableTest, EveryCodeGivesItsTextExactly)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Success"},
        {3, "Command in Request header is Unknowm"},
        {9, "Needs to be logged into Vireon36B "},
        {10, "Failed to connect. Another Lumetra application already connected to Vireon36B."},
        {17, "An Unknown Error occured"},
        {23, "System Error ... "},
        {27, "Connection with the server has been reset / incompatible SSL protocol was encountered "},
        {29, "Server Name could not be resolved "},
        {30, "File Upload Failed "},
        {31, "File Download Failed "},
        {32, "Exceeds the Number of Maximum Configuration  "},
        {33, "Vireon36b connected "},
        {34, "Your account is currently locked. Please contact system administrator.  "},
    };
    char buffer[256];
    for (const auto& [code, text] : cases) {
        ASSERT_EQ(Vireon36BGetLastErrorString(code, buffer), buffer) << code;
        EXPECT_STREQ(buffer, text) << code;
    }
    for (int code = 0; code <= 34; ++code)
        EXPECT_NE(Vireon36BGetLastErrorString(code, buffer), nullptr) << code;
}

TEST(ErrorTableTest, CodesWithoutTextAndOutOfRangeAndNullBufferFailAsTheyShould)
{
    char buffer[256];
    SetLastDriverError(5);
    EXPECT_EQ(Vireon36BGetLastErrorString(35, buffer), nullptr);
    EXPECT_EQ(Vireon36BGetLastErrorString(50, buffer), nullptr);
    EXPECT_EQ(Vireon36BGetLastError(), 5) << "a valid code without text stores nothing";
    EXPECT_EQ(Vireon36BGetLastErrorString(51, buffer), nullptr);
    EXPECT_EQ(Vireon36BGetLastError(), 12);
    EXPECT_EQ(Vireon36BGetLastErrorString(-1, buffer), nullptr);
    EXPECT_EQ(Vireon36BGetLastError(), 12);
    EXPECT_EQ(Vireon36BGetLastErrorString(1, nullptr), nullptr);
    EXPECT_EQ(Vireon36BGetLastError(), 11);
}

TEST(ErrorTableTest, ASuccessNeverResetsTheLastError)
{
    SetLastDriverError(24);
    char buffer[256];
    EXPECT_TRUE(GetDriverErrorText(0, buffer)); // a routine that succeeds stores nothing
    EXPECT_EQ(Vireon36BGetLastError(), 24);
}

TEST(ErrorTableTest, ARecordIsItsHeadAndTextsWrittenAsTheyAre)
{
    platform::VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(8, 5, 9, 42)));
    makeLogFolder();
    EXPECT_EQ(WriteDriverLog("DAPI", "END"), 1);
    const QByteArray head = logText();
    const QRegularExpression shape("^\n\n03/07/2026  08:05:09:042\t : DAPI : \\d+$");
    EXPECT_TRUE(shape.match(QString::fromLatin1(head)).hasMatch()) << head.toStdString();

    EXPECT_EQ(WriteDriverLog("Tag", "%s%n", "second", "END", "after the end"), 1);
    const QByteArray second = logText().mid(head.size());
    EXPECT_TRUE(second.endsWith(" : %s%n : second")) << second.toStdString();
    EXPECT_FALSE(second.contains("after the end"));
}

TEST(ErrorTableTest, WithoutTheLogFolderNothingIsWrittenOrCreated)
{
    EXPECT_EQ(WriteDriverLog("DAPI", "text", "END"), 0);
    EXPECT_FALSE(QDir(platform::logDirectory()).exists("Log"));
    EXPECT_FALSE(QFile::exists(logPath()));
}

TEST(ErrorTableTest, HexTextBothWays)
{
    const std::uint8_t bytes[] = {0x0A, 0xFF};
    char text[5] = "....";
    ByteArrayToHexString(text, bytes, 2);
    EXPECT_STREQ(text, "0aff");

    std::uint8_t back[3] = {9, 9, 9};
    HexStringToByteArray("0AfFzz", back, 3);
    EXPECT_EQ(back[0], 0x0A);
    EXPECT_EQ(back[1], 0xFF);
    EXPECT_EQ(back[2], 0x00) << "non-hex characters count as 0";
    HexStringToByteArray("12", back, 3);
    EXPECT_EQ(back[0], 0x12);
    EXPECT_EQ(back[1], 0x00) << "a short text is never read past its end";
}
