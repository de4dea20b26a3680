/*
 * Settings are written to and read from the user's ini files, partly through SUGLOBAL and partly
 * through IniFile directly, so that one side can check the other. The tests fix the text rules
 * (case, blanks, Latin-1, length), then the defaults ReadProgramSettings puts in place of missing
 * or odd values, and last the creation of the user's files from the shipped ones.
 */
#include "ConfigFiles.h"
#include "DriveTestSupport.h"
#include "IniFile.h"
#include "SUGLOBAL.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace rotavel {
namespace {

using test::readFile;
using test::writeFile;

TEST(Settings, IniFileCases)
{
    const QString file = settingsFile();
    struct Case {
        const char* name;
        QByteArray content;   // the file before; empty: no file
        QString section, key; // read
        QString expected;
    };
    // An absent key gives the default but a key with nothing after the equals sign gives an empty
    // string. In "K\xfchler" the escape ends at the h, which is no hex digit, so it is the single
    // byte 0xFC.
    const std::vector<Case> cases = {
        {"missing file gives the default", {}, "MAIN", "ProgramName", "dflt"},
        {"missing section", "[OTHER]\r\nProgramName=x\r\n", "MAIN", "ProgramName", "dflt"},
        {"missing key", "[MAIN]\r\nOther=1\r\n", "MAIN", "ProgramName", "dflt"},
        {"present but empty", "[MAIN]\r\nLangRequest=\r\n", "MAIN", "LangRequest", ""},
        {"names without regard to case", "[main]\r\nCOMMPORT=3\r\n", "MAIN", "CommPort", "3"},
        {"blanks around the value", "[MAIN]\r\n  Limit =  Off  \r\n", "MAIN", "limit", "Off"},
        {"the section ends at the next", "[MAIN]\r\n[PATHS]\r\nDRIVE=/d\r\n", "MAIN", "DRIVE", "dflt"},
        {"Latin-1 text", "[MAIN]\r\nName=K\xfchler\r\n", "MAIN", "Name", QString::fromLatin1("K\xfchler")},
    };
    for (const Case& c : cases) {
        // Removed before each case, so that "missing file" means just that and no case reads the
        // content of the one before.
        QFile::remove(file);
        if (!c.content.isEmpty())
            writeFile(file, c.content);
        EXPECT_EQ(SUGLOBAL::ReadIniString(c.key, "dflt", file, c.section), c.expected) << c.name;
    }
}

TEST(Settings, WritesCreateReplaceAndDelete)
{
    const QString file = settingsFile();
    ASSERT_TRUE(SUGLOBAL::WriteIniString("DefaultLanguage", "K", file, "MAIN"));
    EXPECT_EQ(IniFile::readString(file, "MAIN", "DefaultLanguage"), "K");
    // The key is found without regard to case and keeps its first spelling; only the value
    // changes.
    ASSERT_TRUE(SUGLOBAL::WriteIniString("defaultlanguage", "J", file, "main"));
    EXPECT_EQ(IniFile::keys(file, "MAIN"), QStringList{"DefaultLanguage"}) << "replaced in place, not added";
    EXPECT_EQ(IniFile::readString(file, "MAIN", "DefaultLanguage"), "J");

    // Writing an empty value takes the key out of the file. The default "none" proves it, since a
    // key left without a value would read as an empty string.
    ASSERT_TRUE(SUGLOBAL::WriteIniString("DefaultLanguage", "", file, "MAIN"));
    EXPECT_EQ(SUGLOBAL::ReadIniString("DefaultLanguage", "none", file, "MAIN"), "none");

    SUGLOBAL::WriteIniString("Name", QString::fromLatin1("K\xfchler"), file, "PATHS");
    // The raw bytes are checked because a read through the same code would also succeed if both
    // directions used another encoding.
    EXPECT_TRUE(readFile(file).contains("Name=K\xfchler\r\n")) << "written as 8-bit Latin-1 text";
}

TEST(Settings, ValuesAreCutAt2047Characters)
{
    const QString file = settingsFile();
    const QString value(3000, 'v');
    SUGLOBAL::WriteIniString("Long", value, file, "MAIN");
    // 3000 characters go in and 2047 come back, without an error.
    EXPECT_EQ(SUGLOBAL::ReadIniString("Long", {}, file, "MAIN"), value.left(2047));
}

TEST(Settings, ProgramSettingsAndTheirDefaults)
{
    SUGLOBAL::ReadProgramSettings();
    const auto& s = state().ProgramSettings;
    EXPECT_EQ(s.ProgramName, "");
    EXPECT_EQ(s.RotavelLanguage, "");
    EXPECT_EQ(s.LangRequest, " ");
    EXPECT_EQ(s.CommPort, 0);
    EXPECT_EQ(s.MInterval, 3) << "an interval the drive does not know is the shortest";
    EXPECT_EQ(s.DefaTabl, "");
    EXPECT_EQ(s.PowerUnit, "kW");

    struct Case {
        QByteArray commPort;
        int expected;
    };
    // CommPort takes the number at the start of the text and ignores the rest: "2x" is 2, "x" and
    // an empty value are 0. A leading blank is skipped and a minus sign is kept, so callers can
    // meet a negative port.
    for (const Case& c : std::vector<Case>{{"2x", 2}, {"x", 0}, {" 4", 4}, {"", 0}, {"-1", -1}}) {
        writeFile(settingsFile(), "[MAIN]\r\nCommPort=" + c.commPort + "\r\nLangRequest=\r\nMInterval=12\r\n");
        SUGLOBAL::ReadProgramSettings();
        EXPECT_EQ(state().ProgramSettings.CommPort, c.expected) << c.commPort.constData();
        EXPECT_EQ(state().ProgramSettings.LangRequest, " ") << "an empty value is a single blank";
        EXPECT_EQ(state().ProgramSettings.MInterval, 12);
    }
}

TEST(Settings, FirstRunMakesThePerUserFilesFromTheShippedModels)
{
    prepareUserFiles();
    EXPECT_EQ(SUGLOBAL::ReadIniString("ProgramName", {}, settingsFile(), "MAIN"), "Rotavel");
    EXPECT_EQ(SUGLOBAL::ReadIniString("DefLangID2", {}, languageRequestFile(), "LANGUAGES"), "J");
    EXPECT_EQ(SUGLOBAL::PathSetting("APPLICAT"), test::shippedDataDirectory() + "/APPLICAT");
    EXPECT_TRUE(QFileInfo(SUGLOBAL::PathSetting("DRIVE")).isDir());

    // A changed value tells a kept file from one that was copied again: the second
    // prepareUserFiles() must not bring "Rotavel" back.
    SUGLOBAL::WriteIniString("ProgramName", "Mine", settingsFile(), "MAIN");
    prepareUserFiles();
    EXPECT_EQ(SUGLOBAL::ReadIniString("ProgramName", {}, settingsFile(), "MAIN"), "Mine") << "existing files stay";
}

} // namespace
} // namespace rotavel
