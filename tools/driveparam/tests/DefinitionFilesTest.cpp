#include "ConfigFiles.h"
#include "DriveTestSupport.h"
#include "SUGLOBAL.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace rotavel {
namespace {

using test::readFile;
using test::writeFile;

class DefinitionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = test::copyShippedData(dir.file("data"));
        test::useData(data);
        test::loadSettingsAndTexts();
        testsupport::messages().clear();
    }
    QString standard() const { return data + "/APPLICAT/Standard/STANDRD.AP2"; }
    QString pump() const { return data + "/APPLICAT/Pump/PUMPFAN.AP2"; }
    void load(const QString& path)
    {
        state().AppLoadFailed = false;
        state().App.AppFilePath = path;
        SUGLOBAL::LoadApplicationFile();
    }
    // A copy of the standard application with its header lines replaced.
    QString variant(const QByteArray& from, const QByteArray& to)
    {
        QByteArray content = readFile(standard());
        EXPECT_TRUE(content.contains(from));
        content.replace(from, to);
        const QString path = dir.file("variant.AP2");
        writeFile(path, content);
        return path;
    }
    testsupport::TempDir dir;
    QString data;
};

TEST_F(DefinitionFiles, TheFirmwareTableLoads)
{
    SUGLOBAL::LoadFirmwareTable();
    const FirmwareTable& fw = state().Firmware;
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(fw.FileName, "ROTFW30.as2");
    EXPECT_EQ(fw.Area3Size, 299);
    EXPECT_EQ(fw.Area3Defaults.size(), 300u);
    EXPECT_EQ(state().App.Area3Values, fw.Area3Defaults);
    EXPECT_EQ(fw.FirmwareNames.value(4), "Min frequency");
    EXPECT_EQ(fw.text(0, 4, 1), QString("Hz").leftJustified(16));
    EXPECT_EQ(fw.text(0, 13, 1), QString(16, ' ')) << "an apostrophe without a unit";
    EXPECT_EQ(fw.text(1, 4, 0), QString("Min Frequenz").leftJustified(16));
    EXPECT_EQ(fw.text(2, 4, 0), QString(16, QChar(0))) << "a language without texts";
    EXPECT_EQ(fw.FirmwareParameters.rows(), 14);
    EXPECT_EQ(fw.FirmwareParameterNumbers.front(), 101);
    EXPECT_EQ(fw.FirmwareValueInfo(10, 1), 0x5013);
    EXPECT_EQ(fw.FirmwareValueInfo(17, 3), 1);
    EXPECT_EQ(fw.FirmwarePairIndex.rows(), 36);
    EXPECT_EQ(fw.FirmwarePairIndex(0, 1), -1) << "an empty record";
    EXPECT_EQ(fw.FirmwarePairIndex(20, 1), 2);
    EXPECT_EQ(fw.Area3Last, 59) << "raised to the highest value index of a firmware parameter";
    // Value lists: count, values, texts.
    const List16 expected = {2, 0, 1, 0x5010, 0x5012, 2, 0, 1, 0x5011, 0x5010, 3, 0, 1, 2, 0x501A, 0x501B, 0x501C};
    EXPECT_EQ(fw.FirmwareValueLists, expected);
    EXPECT_EQ(fw.FirmwareValueListStart, (List16{0, 5, 10}));
}

TEST_F(DefinitionFiles, ADeletedTableFallsBackToTheFirstOfTheFolder)
{
    SUGLOBAL::WriteIniString("DefaTabl", "GONE.as2", settingsFile(), "MAIN");
    SUGLOBAL::ReadProgramSettings();
    SUGLOBAL::LoadFirmwareTable();
    EXPECT_EQ(state().Firmware.FileName, "ROTFW30.as2");
    EXPECT_EQ(SUGLOBAL::ReadIniString("DefaTabl", {}, settingsFile(), "MAIN"), "ROTFW30.as2");
}

TEST_F(DefinitionFiles, BothApplicationsLoad)
{
    SUGLOBAL::LoadFirmwareTable();
    load(standard());
    const auto& app = state().App;
    ASSERT_FALSE(state().AppLoadFailed) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(app.AppIdentity, "STANDRD1");
    EXPECT_EQ(app.AppCode, 1);
    EXPECT_EQ(app.AppName, QString("Standard").leftJustified(16));
    EXPECT_TRUE(app.OperatingAllowed);
    EXPECT_EQ(app.FirstGroup, 1);
    EXPECT_EQ(app.LastGroup, 3);
    EXPECT_EQ(app.GroupNames.value(2), "Speed control");
    EXPECT_EQ(app.GroupItems(2, 1), 8);
    EXPECT_EQ(app.AppParameters(6, 2), 162);
    EXPECT_EQ(app.Area1Last, 20);
    EXPECT_EQ(app.Area3Last, 60);
    EXPECT_EQ(app.Area1Values.size(), 21u);
    EXPECT_EQ(app.Area3Values.at(12), 50) << "the application's own entry";
    EXPECT_EQ(app.Area3Values.at(11), 5000) << "a firmware default";
    EXPECT_EQ(app.OperatingChoice, (List16{2, 1, 2}));
    EXPECT_EQ(app.TrendSignalDefs(1, 3), 0x301A);
    EXPECT_EQ(app.OperatingMonitorItems.size(), 16u);
    EXPECT_EQ(state().CurrentApplication, "STANDRD1");
    EXPECT_EQ(state().ProgramSettings.LangRequest, " ");

    load(pump());
    ASSERT_FALSE(state().AppLoadFailed) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(state().App.AppIdentity, "PUMPFAN1");
    EXPECT_FALSE(state().App.OperatingAllowed);
    EXPECT_FALSE(test::testWindows().operatingAllowed);
    EXPECT_EQ(state().App.LastGroup, 2) << "the group limit digit";
    EXPECT_EQ(state().App.Area1Last, 5) << "taken from the file, not left from the application before";
    EXPECT_EQ(state().App.Area3Values.at(12), 80);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(DefinitionFiles, AnotherIdentityClosesTheDriveWindows)
{
    SUGLOBAL::LoadFirmwareTable();
    load(standard());
    EXPECT_EQ(test::testWindows().closedDriveWindows, 1);
    load(standard());
    EXPECT_EQ(test::testWindows().closedDriveWindows, 1) << "the same application leaves them open";
    load(pump());
    EXPECT_EQ(test::testWindows().closedDriveWindows, 2);
}

TEST_F(DefinitionFiles, TheLanguageChoice)
{
    SUGLOBAL::LoadFirmwareTable();
    struct Case {
        QString request, defaultLanguage;
        int index;
        QString langRequest;
    };
    const std::vector<Case> cases = {
        {"J", "", 1, "J"},
        {"K", "J", 1, "J"},
        {"K", "", 0, " "},
        {" ", "K", 0, " "},
    };
    for (const Case& c : cases) {
        state().ProgramSettings.LangRequest = c.request;
        SUGLOBAL::WriteIniString("DefaultLanguage", c.defaultLanguage, settingsFile(), "MAIN");
        load(standard());
        EXPECT_EQ(state().App.AppLanguageIndex, c.index) << c.request.toStdString();
        EXPECT_EQ(state().ProgramSettings.LangRequest, c.langRequest) << c.request.toStdString();
    }
    state().ProgramSettings.LangRequest = "J";
    load(standard());
    EXPECT_EQ(state().App.AppName, QString("Standard DE").leftJustified(16));
    EXPECT_EQ(state().App.GroupNames.value(2), "Drehzahl");
    EXPECT_EQ(state().Firmware.FirmwareNames.value(4), "Min Frequenz");
    state().ProgramSettings.LangRequest = "J";
    load(pump());
    EXPECT_EQ(state().App.AppName.trimmed(), "Pump and fan") << "a name of 16 blanks falls back to language 0";
}

TEST_F(DefinitionFiles, HeaderRules)
{
    SUGLOBAL::LoadFirmwareTable();
    struct Case {
        QByteArray from, to;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"\"AP2VER\"\r\n\"1.0\"", "\"ap2ver\"\r\n\"1.00\"", true},
        {"\"AP2VER\"\r\n\"1.0\"", "\"AP2VER\"\r\n\"2\"", false},
        {"\"AP2VER\"\r\n\"1.0\"", "\"APVER\"\r\n\"1.0\"", false},
    };
    for (const Case& c : cases) {
        load(standard());
        ASSERT_FALSE(state().AppLoadFailed);
        testsupport::messages().clear();
        load(variant(c.from, c.to));
        EXPECT_EQ(!state().AppLoadFailed, c.loads) << c.to.constData();
        if (!c.loads) {
            ASSERT_EQ(testsupport::messages().count(), 1);
            EXPECT_EQ(testsupport::messages().messages()[0].text, SUGLOBAL::Text(149));
            EXPECT_EQ(testsupport::messages().messages()[0].caption, SUGLOBAL::Text(54));
            EXPECT_EQ(state().App.AppIdentity, "STANDRD1") << "the previous definition stays";
        }
    }
    writeFile(dir.file("empty.AP2"), {});
    load(dir.file("empty.AP2"));
    EXPECT_TRUE(state().AppLoadFailed);
}

TEST_F(DefinitionFiles, GroupLimitDigitIsBaseThirtySix)
{
    SUGLOBAL::LoadFirmwareTable();
    struct Case {
        QByteArray digit;
        int lastGroup;
    };
    for (const Case& c : std::vector<Case>{{"\"2\"", 2}, {"\"A\"", 10}, {"\"a\"", 10}, {"\"-\"", 3}}) {
        load(variant("\"x\"\r\n\"-\"\r\n", "\"x\"\r\n" + c.digit + "\r\n"));
        EXPECT_EQ(state().App.LastGroup, c.lastGroup) << c.digit.constData();
    }
}

TEST_F(DefinitionFiles, AnUnreadableFileLeavesThePreviousDefinitionWithOneMessage)
{
    SUGLOBAL::LoadFirmwareTable();
    load(pump());
    const ApplicationDefinition before = state().App;
    const QByteArray content = readFile(standard());
    struct Case {
        const char* name;
        QByteArray content;
    };
    QByteArray badNumber = content;
    badNumber.replace("20,60", "20,sixty");
    QByteArray tooBig = content;
    tooBig.replace("20,60", "20,40000");
    const std::vector<Case> cases = {
        {"truncated", content.left(content.size() / 2)},
        {"a number with text", badNumber},
        {"beyond 16 bits", tooBig},
    };
    for (const Case& c : cases) {
        writeFile(dir.file("bad.AP2"), c.content);
        testsupport::messages().clear();
        load(dir.file("bad.AP2"));
        EXPECT_TRUE(state().AppLoadFailed) << c.name;
        EXPECT_EQ(testsupport::messages().count(), 1) << c.name;
        EXPECT_EQ(state().App.AppIdentity, before.AppIdentity) << c.name;
        EXPECT_EQ(state().App.Area1Values, before.Area1Values) << c.name;
        EXPECT_EQ(state().App.Area1Last, before.Area1Last) << c.name;
    }
}

TEST_F(DefinitionFiles, SectionThirteenEnlargesButNeverShrinksTheTable)
{
    SUGLOBAL::LoadFirmwareTable();
    load(variant("\"AREA3\"\r\n299\r\n", "\"AREA3\"\r\n320\r\n"));
    ASSERT_FALSE(state().AppLoadFailed) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(state().App.Area3Size, 320);
    EXPECT_EQ(state().App.Area3Values.size(), 321u);
    load(pump()); // size 10
    EXPECT_EQ(state().App.Area3Size, 299) << "the firmware table's size, not the earlier application's";
    EXPECT_EQ(state().App.Area3Values.size(), 300u);
}

TEST_F(DefinitionFiles, AFirmwareTableThatCannotBeReadKeepsThePreviousOne)
{
    SUGLOBAL::LoadFirmwareTable();
    const QString table = data + "/FIRM/ROTFW30.as2";
    QByteArray content = readFile(table);
    struct Case {
        const char* name;
        QByteArray content;
    };
    QByteArray manyPairs = content;
    manyPairs.replace("\"POWERPAIRS\"\r\n35,3", "\"POWERPAIRS\"\r\n35,51");
    QByteArray valueRow = content;
    valueRow.replace("8208,", "8358,"); // row 166 of the value information
    const std::vector<Case> cases = {
        {"truncated", content.left(content.size() - 200)},
        {"more than 51 pairs", manyPairs},
        {"a value row beyond 149", valueRow},
    };
    for (const Case& c : cases) {
        writeFile(table, c.content);
        testsupport::messages().clear();
        SUGLOBAL::LoadFirmwareTable();
        EXPECT_EQ(testsupport::messages().count(), 1) << c.name;
        EXPECT_EQ(state().Firmware.FirmwarePairIndex.rows(), 36) << c.name;
        EXPECT_EQ(state().Firmware.FirmwareNames.value(4), "Min frequency") << c.name;
    }
}

} // namespace
} // namespace rotavel
