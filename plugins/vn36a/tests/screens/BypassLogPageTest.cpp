// The Bypass Log page through the shipped module: a VN31 and a VN36C loop tied to bypass logs through
// general-poll entries, released again, the same object kept on its entry and another one taking a
// fresh entry only after the old one is given back; set-ups that name nothing shown as unconfigured;
// a full poll table told; the report of the configured logs; and how the page looks.
#include "BypassLogSetup.h"
#include "CCorvexProjectDatabase.h"
#include "CReportWriter.h"
#include "CatalogueFields.h"
#include "GeneralPollSlots.h"
#include "HmrSheetFixture.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::BypassLog;
// The two nodes differ, so a poll entry's node shows which controller it points to.
constexpr int kFcuNode = 7;
constexpr int kAhuNode = 8;

// Fixture with one FCU and one VN36C to watch. A log's set-up word keeps its general-poll entry in
// the high byte and its mark in the low byte, so 0x0508 means entry 5 with mark 8; 0 is an
// unconfigured log. Tests change logs through the sheet, then compare the word with the poll entry
// it names. Setup and Poll read the project anew on each call, so they show what the last OK
// stored.
class BypassLogPageTest : public HmrSheetTest {
protected:
    // The base set-up has to come first because it prepares the project the controllers are added
    // to. Clearing the messages lets tests expect an empty list later.
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        ASSERT_NE(Add("FCU_1", ctype::FCU, kFcuNode), nullptr);
        ASSERT_NE(Add("AHU_1", ctype::VN36C, kAhuNode), nullptr);
        messages().clear();
    }
    pluginkit::CConfigImage Stored()
    {
        return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, vn36a::kBypassSetupFV,
                                                FV(vn36a::kBypassSetupFV));
    }
    // "TODBypass_<14 + j>" of bypass log j (1 to 20).
    std::uint16_t Setup(int j)
    {
        // Starts as a value no test expects, so a read that fails and leaves it alone cannot pass
        // for an unconfigured log, which is 0.
        std::uint16_t value = 0xFFFF;
        Stored().Read(QStringLiteral("TODBypass_%1").arg(14 + j), value);
        return value;
    }
    // Plants a set-up word without the page, for states the page itself would not produce. The
    // rest of the image is written back as it was read.
    void StoreSetup(int j, std::uint16_t value)
    {
        pluginkit::CConfigImage image = Stored();
        ASSERT_TRUE(image.SetWord(QStringLiteral("TODBypass_%1").arg(14 + j), value));
        ASSERT_TRUE(StoreFV(vn36a::kBypassSetupFV, image.Hex()));
    }
    // A new reading of the table each time. Changes made to one of these objects reach the project
    // only through its Store.
    pluginkit::GeneralPollSlots Poll() { return pluginkit::GeneralPollSlots::Of(Db(), Hmr()); }
    // Bypass log j on view, then the object picked as the user picks it.
    static void Tie(PropertySheet& sheet, int j, const QString& object)
    {
        auto* names = OnShown<QComboBox>(sheet, kPage, 1025);
        names->setCurrentIndex(j - 1);
        emit names->activated(j - 1);
        Choose(sheet, kPage, 1027, object);
    }
    void TieAndSave(int j, const QString& object)
    {
        Show([&](PropertySheet& sheet) {
            Tie(sheet, j, object);
            Press(sheet, pluginkit::IDOK_BUTTON);
        });
    }
    // Opens the sheet afresh to see what a stored log shows, and cancels so that looking changes
    // nothing. The starting text survives if the steps never reach the box, which makes such a
    // failure easy to tell from a wrong object.
    QString Shown(int j)
    {
        QString text = "<not shown>";
        Show([&](PropertySheet& sheet) {
            auto* names = OnShown<QComboBox>(sheet, kPage, 1025);
            names->setCurrentIndex(j - 1);
            emit names->activated(j - 1);
            text = OnShown<QComboBox>(sheet, kPage, 1027)->currentText();
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
        return text;
    }
};

TEST_F(BypassLogPageTest, TheObjectsAreTheVn31sAndTheNetworksObjects)
{
    // A VAV II's catalogue names no bypass point: choosing it could not be stored.
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 40), nullptr);
    QStringList objects;
    Show([&](PropertySheet& sheet) {
        auto* combo = OnShown<QComboBox>(sheet, kPage, 1027);
        for (int i = 0; i < combo->count(); ++i)
            objects << combo->itemText(i);
        EXPECT_EQ(combo->currentText(), "UNCONFIGURED");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    // Two entries are UNCONFIGURED and FCU_1; the 18 are the loops of AHU_1, ten control loops and
    // eight start/stop loops.
    ASSERT_GE(objects.size(), 2 + 18);
    EXPECT_EQ(objects.mid(0, 2), (QStringList{"UNCONFIGURED", "FCU_1"}));
    EXPECT_FALSE(objects.contains("AHU_1")) << "a VN36C is offered by its loops";
    EXPECT_FALSE(objects.contains("VAV_1"));
    EXPECT_TRUE(objects.contains("AHU_1:ControlLoop_1"));
    EXPECT_TRUE(objects.contains("AHU_1:StartStopLoop_8"));
}

// Loop numbers count from 1 but the status points from 0, so ControlLoop_10 gives nvoFTStatus_9.
// The field suffix follows the point for control loops and the loop for start/stop loops, as in
// SSStatEffOcc8 of nvoStStpStatus_7. An unknown loop, the building manager itself and an unknown
// name give no point.
TEST_F(BypassLogPageTest, EachObjectNamesThePointItsLogWatches)
{
    struct Case {
        const char* object;
        std::optional<QString> point;
    };
    for (const Case& c : {Case{"FCU_1", "nvoFcuStatusP:eff_occupancy"},
                          Case{"AHU_1:ControlLoop_1", "nvoFTStatus_0:FlexStatEffOcc_0"},
                          Case{"AHU_1:ControlLoop_10", "nvoFTStatus_9:FlexStatEffOcc_9"},
                          Case{"AHU_1:StartStopLoop_1", "nvoStStpStatus_0:SSStatEffOcc1"},
                          Case{"AHU_1:StartStopLoop_8", "nvoStStpStatus_7:SSStatEffOcc8"},
                          Case{"AHU_1:NoSuchLoop", std::nullopt}, Case{"VN36A_1", std::nullopt},
                          Case{"Nobody", std::nullopt}})
        EXPECT_EQ(vn36a::BypassPointOf(context(), c.object), c.point) << c.object;
    // The VN36C's status points are where the device has them.
    for (const auto& [nv, index] : {std::pair{"nvoFTStatus_0", 236}, std::pair{"nvoFTStatus_9", 245},
                                    std::pair{"nvoStStpStatus_0", 246}, std::pair{"nvoStStpStatus_7", 253}})
        EXPECT_EQ(pluginkit::CatalogueNV(ctype::VN36C, nv)->NV_Index, index) << nv;
}

// Follows one poll entry through its life: taken by the save, counted as used once, then given
// back and emptied when the log is released.
TEST_F(BypassLogPageTest, AVn31IsWatchedThroughAPollEntryAndReleasedAgain)
{
    TieAndSave(1, "FCU_1");
    ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const std::uint16_t value = Setup(1);
    EXPECT_EQ(value & 0xFF, vn36a::kBypassConfigured);
    // The high byte names the poll entry. It is taken from the stored word and not assumed, so the
    // test does not depend on which entry was free.
    const int slot = value >> 8;
    const std::optional<pointrecords::PointRecord> entry = Poll().Entry(slot);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->subnet, 1);
    EXPECT_EQ(entry->node, kFcuNode);
    EXPECT_EQ(entry->nvIndex, pluginkit::CatalogueNV(ctype::FCU, "nvoFcuStatusP")->NV_Index);
    EXPECT_EQ(Poll().Uses(slot), 1);
    // The neighbouring log keeps its 0, so only the log on view was written.
    EXPECT_EQ(Setup(2), 0);
    EXPECT_EQ(Shown(1), "FCU_1");

    TieAndSave(1, "UNCONFIGURED");
    EXPECT_EQ(Setup(1), 0);
    // Both halves have to be undone: the log's word is cleared and the poll entry no longer counts
    // as used, otherwise the table would fill up with entries nobody reads.
    EXPECT_EQ(Poll().Uses(slot), 0);
    EXPECT_EQ(Poll().Entry(slot)->subnet, 0) << "the freed entry is cleared";
}

TEST_F(BypassLogPageTest, TheSameObjectKeepsItsEntryAndAnotherTakesOneAfterTheOldIsGivenBack)
{
    TieAndSave(3, "AHU_1:ControlLoop_2");
    const std::uint16_t first = Setup(3);
    ASSERT_EQ(first & 0xFF, vn36a::kBypassConfigured);
    const std::optional<pointrecords::PointRecord> entry = Poll().Entry(first >> 8);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->node, kAhuNode);
    // Loop 2 is the second point of the run that starts at 236, hence 237.
    EXPECT_EQ(entry->nvIndex, 237) << "nvoFTStatus_1";
    EXPECT_EQ(entry->objectId, 2);
    // The effective occupancy's byte as the device has always polled it (the monitor's names for its
    // states change nothing here).
    EXPECT_EQ(entry->byteOffset, 15);
    EXPECT_EQ(entry->dataType, 0);

    TieAndSave(3, "AHU_1:ControlLoop_2");
    EXPECT_EQ(Setup(3), first);
    // Saving the same object again must not count a second use, or a later release would leave the
    // entry taken.
    EXPECT_EQ(Poll().Uses(first >> 8), 1);

    // Given back first, so the new point takes the same, freed entry.
    TieAndSave(3, "AHU_1:StartStopLoop_3");
    EXPECT_EQ(Setup(3), first);
    // Start/stop loop 3 is the third point from 246, hence 248.
    EXPECT_EQ(Poll().Entry(first >> 8)->nvIndex, 248) << "nvoStStpStatus_2";
    // Object ids carry on after the ten control loops, so start/stop loop 3 is 10 + 3 = 13.
    EXPECT_EQ(Poll().Entry(first >> 8)->objectId, 13);
    EXPECT_EQ(Shown(3), "AHU_1:StartStopLoop_3");
}

// Starts from stored states a user could not pick on the page, then saves and checks what is
// released, what is kept and which names survive.
TEST_F(BypassLogPageTest, SetUpsThatNameNothingShowUnconfiguredAndAStrangeMarkIsKept)
{
    // Poll entry 5 names the building manager itself; log 2 holds mark 3.
    pluginkit::GeneralPollSlots poll = Poll();
    pointrecords::PointRecord own;
    own.subnet = 1;
    own.node = kNode;
    own.nvIndex = 30;
    ASSERT_TRUE(poll.Write(5, own));
    ASSERT_TRUE(poll.Store());
    // Points log 1 at poll entry 5, which was just filled with the building manager's own node and
    // so matches no object on offer.
    StoreSetup(1, 0x0508);
    StoreSetup(2, 0x0403);
    // Blanks the names held in memory, so the names checked at the end cannot be leftovers from
    // there.
    context().m_names.m_strBypassName.fill({});
    // The names are in log order: "Hall" belongs to log 2, which has the strange mark, and "Lobby"
    // to log 4, which is unconfigured.
    StoreNameRecord(models::vn36a::record::BypassLogNames,
                    Joined({"TODBypass_1", "Hall", "TODBypass_3", "Lobby", "TODBypass_5", "TODBypass_6",
                            "TODBypass_7", "TODBypass_8", "TODBypass_9", "TODBypass_10", "TODBypass_11",
                            "TODBypass_12", "TODBypass_13", "TODBypass_14", "TODBypass_15", "TODBypass_16",
                            "TODBypass_17", "TODBypass_18", "TODBypass_19", "TODBypass_20"}));
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(OnShown<QComboBox>(sheet, kPage, 1027)->currentText(), "UNCONFIGURED");
        // Log 2 already shows UNCONFIGURED, so choosing it again is no change and must not wipe
        // the mark underneath.
        Tie(sheet, 2, "UNCONFIGURED");
        // Log 5 is tied and released within one session and so ends as it began.
        Tie(sheet, 5, "FCU_1");
        Tie(sheet, 5, "UNCONFIGURED");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(Setup(1), 0) << "the entry that named nothing is released";
    EXPECT_EQ(Setup(2), 0x0403) << "written back as it was";
    const QString names = NameRecord(models::vn36a::record::BypassLogNames);
    EXPECT_TRUE(names.contains("Hall")) << "its name is kept";
    EXPECT_TRUE(names.contains("TODBypass_4")) << "an unconfigured log gets its default name back";
    EXPECT_FALSE(names.contains("Lobby")) << names.toStdString();
}

// Two logs ask for an entry when none is free. The OK still goes through, but both logs have to
// stay at 0 and be reported by name.
TEST_F(BypassLogPageTest, AFullPollTableIsToldAndTheLogStaysUnconfigured)
{
    // Marks the table's entries as used by a point neither log wants. The index added to the field
    // name makes them differ from one another, so none is a duplicate of the next.
    Db().ExecuteSQL(QStringLiteral("UPDATE \"HMRGeneralPoll\" SET \"UsedOrNot\" = 1, \"ControllerName\" = 'VAV_9', "
                                   "\"NVName\" = 'nvoFlow', \"FieldName\" = 'Flow' || \"General_Poll_Index\""));
    Show([&](PropertySheet& sheet) {
        Tie(sheet, 1, "FCU_1");
        Tie(sheet, 2, "AHU_1:ControlLoop_1");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(Setup(1), 0);
    EXPECT_EQ(Setup(2), 0);
    // The count is asserted before the list is indexed. Only the last two messages are compared
    // word for word, one for each log in log order.
    ASSERT_EQ(messages().count(), 4) << messages().texts().join('\n').toStdString();
    // Told once the store that keeps them unconfigured is kept.
    EXPECT_EQ(messages().texts()[2], "Bypass Log configuration of \"TODBypass_1\" not written to database");
    EXPECT_EQ(messages().texts()[3], "Bypass Log configuration of \"TODBypass_2\" not written to database");
}

// A building manager without its general poll table cannot give a bypass log its entry: the OK is
// refused, saying so, the sheet stays open and nothing is stored.
TEST_F(BypassLogPageTest, WithoutAPollTableTheOkIsRefusedAndSaysWhy)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'General_Poll_Config'");
    // A digest of the project before the OK, so the comparison below shows that the refused save
    // left nothing half written.
    const QByteArray before = ProjectDigest();
    Show([&](PropertySheet& sheet) {
        Tie(sheet, 1, "FCU_1");
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        // The sheet has to stay open after the refusal, so the user keeps the choice and can
        // change it.
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().texts(), QStringList{"VN36A_1: the bypass log \"TODBypass_1\" could not be stored (VN36A_1 "
                                                  "holds no general poll table). Nothing of this OK was stored."});
        EXPECT_EQ(ProjectDigest(), before);
        // The answer is set before Cancel, so a question about leaving the changed sheet does not
        // stall the test.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// Only configured logs may appear, and the ones used are not adjacent, so each row must carry its
// own log number and not a running count.
TEST_F(BypassLogPageTest, TheReportListsTheConfiguredLogs)
{
    TieAndSave(2, "FCU_1");
    TieAndSave(11, "AHU_1:StartStopLoop_1");
    FILE* file = std::tmpfile();
    {
        // The writer lives in its own block so that it is finished with the file before the text
        // is read back.
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
        vn36a::PrintBypassLogConfiguration(context(), writer);
    }
    // The same stream was just written, so it must be repositioned before reading; this also
    // starts the reading at the top.
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, qsizetype(n));
    std::fclose(file);
    const QString report = QString::fromLatin1(text);
    EXPECT_TRUE(report.contains("VN36A Controller - Bypass Logs"));
    QStringList rows;
    // Only rows with a log name are compared. simplified() reduces the column padding to single
    // blanks, so the widths of the columns do not matter.
    for (const QString& line : report.split('\n'))
        if (line.contains("TODBypass_"))
            rows << line.simplified();
    EXPECT_EQ(rows, (QStringList{"2 TODBypass_2 FCU_1", "11 TODBypass_11 AHU_1:StartStopLoop_1"}));
    EXPECT_TRUE(report.contains("End of Bypass Logs"));
}

// Ties a loop first so that the picture shows a configured log, then cancels so nothing is stored.
TEST_F(BypassLogPageTest, Looks)
{
    Show([&](PropertySheet& sheet) {
        Tie(sheet, 1, "AHU_1:ControlLoop_1");
        EXPECT_TRUE(OnShown<QPlainTextEdit>(sheet, kPage, 1028)->toPlainText().startsWith("The 'Select Bypass Log'"));
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-bypass-log"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
