/*
 * Checks how the numbered texts are loaded, first from the shipped language file and then from
 * small files written for the purpose. ForeignLanguageFile points the program at a temporary
 * folder and selects the language "Test"; a test then writes FCLANG.INI there, or leaves it out,
 * and loads the texts.
 */
#include "ConfigFiles.h"
#include "DriveTestSupport.h"
#include "SUGLOBAL.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

TEST(LanguageTexts, TheShippedFileHasEveryText)
{
    test::useData();
    test::loadSettingsAndTexts();
    EXPECT_TRUE(test::testWindows().endings.empty());
    EXPECT_EQ(test::testWindows().languageApplied, 1) << "the texts go onto the windows";
    EXPECT_EQ(state().LanguageFileVersion, "3.0b");
    EXPECT_EQ(Text(0), " ") << "text 0 is not read from the file";
    // Number 167 is the last text; the numbers beyond it give a single blank, as text 0 does.
    for (int i = 1; i <= 167; ++i)
        EXPECT_FALSE(Text(i).trimmed().isEmpty()) << "text " << i;
    EXPECT_EQ(Text(168), " ");
    EXPECT_EQ(Text(300), " ");
    EXPECT_EQ(Text(70), "&File");
    EXPECT_EQ(Text(98), "OK");
}

class ForeignLanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramDirectory(dir.path());
        // The language name is also the section the texts are read from, so it must match the
        // [Test] that write() produces.
        SUGLOBAL::WriteIniString("RotavelLanguage", "Test", settingsFile(), "MAIN");
        SUGLOBAL::ReadProgramSettings();
    }
    void write(const QByteArray& version, int count)
    {
        QByteArray text = "[VERSION]\r\nVERSION=" + version + "\r\n[COUNT]\r\nCOUNT=" + QByteArray::number(count)
            + "\r\n[Test]\r\n";
        // Keys 1 to 200 are written whatever the count says, so a text beyond the count is blank
        // because of the count and not for lack of a key. Key 5 is left out on purpose.
        for (int i = 1; i <= 200; ++i)
            if (i != 5)
                text += "S" + QByteArray::number(i) + "=T" + QByteArray::number(i) + "\r\n";
        test::writeFile(dir.file("FCLANG.INI"), text);
    }
    testsupport::TempDir dir;
};

TEST_F(ForeignLanguageFile, CountAndMissingKeys)
{
    write("3.0B", 50);
    SUGLOBAL::LoadLanguageTexts();
    EXPECT_TRUE(test::testWindows().endings.empty()) << "the version compares without regard to case";
    EXPECT_EQ(Text(50), "T50");
    EXPECT_EQ(Text(60), " ") << "beyond the count";
    EXPECT_EQ(Text(5), "") << "a missing key gives an empty text";
}

TEST_F(ForeignLanguageFile, AnotherVersionShowsText129AndEnds)
{
    // The message and its caption come from the very file that is turned down, so its texts are
    // available although they are not put onto the windows.
    write("2.9", 200);
    testsupport::messages().clear();
    SUGLOBAL::LoadLanguageTexts();
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().messages()[0].text, "T129");
    EXPECT_EQ(testsupport::messages().messages()[0].caption, "T53");
    EXPECT_EQ(test::testWindows().endings.size(), 1u);
    EXPECT_EQ(test::testWindows().languageApplied, 0);
}

TEST_F(ForeignLanguageFile, AMissingFileEndsWithBlankTexts)
{
    // No file has been written into the folder, so there is no text to show and the message itself
    // is blank.
    SUGLOBAL::LoadLanguageTexts();
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().messages()[0].text, " ");
    EXPECT_EQ(test::testWindows().endings.size(), 1u);
}

} // namespace
} // namespace rotavel
