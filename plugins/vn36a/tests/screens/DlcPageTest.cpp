// The DLC page and its load-shedding dialog through the shipped module: the loads' shed methods as
// stored, the grid's time texts, the range checks, the staging spin, what the accepted sheet stores,
// and the dialog's additions, its full table and the bindings it makes.
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::DLC;

// SetUp writes known values into the two demand limit variables before a sheet is opened, and the
// tests rely on them. Reading goes two ways: Get, Cell, Text and Checked look at the open page,
// Stored at what has been saved.
class DlcPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        EditStored(Hmr(), ImageKind::FV, "Demand_Limit_Control_Runtime", [](CConfigImage& i) {
            // Times are stored as the minute of the day less one: 08:30 is minute 510 and is
            // stored as 509.
            i.SetWord("Start_Mf", 509);
            i.SetWord("Stop_Mf", 1439);
            // Midnight is minute 0, and one less wraps to 65535 in a 16-bit word.
            i.SetWord("Start_Sat", 65535);
            i.SetWord("Stop_Sat", 719);
            i.SetWord("Peak_Spt", 1500);
        });
        EditStored(Hmr(), ImageKind::FV, "Demand_Limit_Control_Config", [](CConfigImage& i) {
            // Pairs of maximum and minimum for loads 1 to 4. The maximum also carries the shed
            // method: 1 to 99 is a real maximum for Rotating, 100 and 101 each select another
            // method. The 0 and the 150 fit none of these and test how such values are shown.
            const int stored[][2] = {{0, 0}, {150, 5}, {100, 7}, {101, 2}};
            for (int n = 1; n <= 4; ++n) {
                i.SetByte(QString("Max_Sched_Time_%1").arg(n), std::uint8_t(stored[n - 1][0]));
                i.SetByte(QString("Min_Sched_Time_%1").arg(n), std::uint8_t(stored[n - 1][1]));
            }
        });
    }
    // Decodes the saved hex text afresh, so a value that only the page holds cannot pass for a
    // stored one.
    CConfigImage Stored(const QString& name)
    {
        return CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, name, FV(name));
    }
    template <class T> static T* Get(PropertySheet& sheet, int id) { return OnShown<T>(sheet, kPage, id); }
    // Loads count from 1, list lines from 0. A change of index by code does not emit activated, so
    // it is sent by hand. The page can refuse the change and set the list back, so callers that
    // expect a refusal read the list again.
    static void SelectLoad(PropertySheet& sheet, int n)
    {
        auto* combo = Get<QComboBox>(sheet, 1020);
        combo->setCurrentIndex(n - 1);
        emit combo->activated(n - 1);
    }
    // Moves the grid's current cell, as Text() gives the text of that cell. Column 1 is the start
    // and 2 the stop; rows 1 to 3 are Monday to Friday, Saturday and Sunday.
    static QString Cell(PropertySheet& sheet, int col, int row)
    {
        auto* grid = Get<pluginkit::CSpreadSheet>(sheet, 1227);
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    }
    static QString Text(PropertySheet& sheet, int id) { return Get<QLineEdit>(sheet, id)->text(); }
    static bool Checked(PropertySheet& sheet, int id) { return Get<QRadioButton>(sheet, id)->isChecked(); }
};

TEST_F(DlcPageTest, StoredLoadsShowTheirShedMethodAndTheGridItsTimes)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_EQ(Cell(sheet, 1, 1), "08:30 am");
        // Stored as 1439, the last minute of the day. The grid counts each half day from 00:00 to
        // 12:00, so "12:00 pm" is the end of the day and the "12:00 am" below, stored as 719, is
        // noon.
        EXPECT_EQ(Cell(sheet, 2, 1), "12:00 pm");
        EXPECT_EQ(Cell(sheet, 1, 2), "00:00 am");
        EXPECT_EQ(Cell(sheet, 2, 2), "12:00 am");
        // Sunday as a new manager has it: both times at midnight.
        EXPECT_EQ(Cell(sheet, 1, 3), "00:00 am");
        EXPECT_EQ(Cell(sheet, 2, 3), "00:00 am");
        EXPECT_EQ(Text(sheet, 1000), "1500");
        // Load 1 (0) and load 2 (150): Rotating with 99.
        EXPECT_TRUE(Checked(sheet, 1067));
        EXPECT_EQ(Text(sheet, 1280), "99");
        // The stored minimum of 0 is shown as 1, while load 2's minimum of 5 is kept.
        EXPECT_EQ(Text(sheet, 1281), "1");
        SelectLoad(sheet, 2);
        EXPECT_TRUE(Checked(sheet, 1067));
        EXPECT_EQ(Text(sheet, 1280), "99");
        EXPECT_EQ(Text(sheet, 1281), "5");
        SelectLoad(sheet, 3);
        EXPECT_TRUE(Checked(sheet, 1066));
        EXPECT_EQ(Text(sheet, 1280), "100");
        // With this method the 100 is the code of the method and not a limit to be set, so the
        // field is locked.
        EXPECT_FALSE(Get<QLineEdit>(sheet, 1280)->isEnabled());
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-dlc"));
        SelectLoad(sheet, 4);
        EXPECT_TRUE(Checked(sheet, 1070));
        EXPECT_EQ(Text(sheet, 1280), "101");
        // Out-of-range stored values are corrected for display without a message, and going from
        // load to load passes the checks.
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(DlcPageTest, RangeChecksKeepTheLoadAndTheStagingSpinStepsByTwenty)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        // Rotating after Off Continuous keeps 100, above 99: the switch is refused.
        SelectLoad(sheet, 3);
        Get<QRadioButton>(sheet, 1067)->click();
        // The click on the radio button alone is not refused. The check runs when the load is
        // left, and the list then goes back to 3.
        SelectLoad(sheet, 5);
        EXPECT_EQ(Get<QComboBox>(sheet, 1020)->currentText(), "3");
        EXPECT_EQ(messages().texts().size(), 1);
        EXPECT_TRUE(messages().texts().value(0).contains("99")) << messages().texts().value(0).toStdString();
        messages().clear();
        // A minimum above the maximum.
        Get<QLineEdit>(sheet, 1280)->setText("10");
        Get<QLineEdit>(sheet, 1281)->setText("11");
        SelectLoad(sheet, 5);
        EXPECT_EQ(Get<QComboBox>(sheet, 1020)->currentText(), "3");
        ASSERT_EQ(messages().texts().size(), 1);
        EXPECT_TRUE(messages().texts().front().contains("10")) << messages().texts().front().toStdString();
        messages().clear();
        // A minimum equal to the maximum is allowed, so 10 and 10 lets the load be left.
        Get<QLineEdit>(sheet, 1281)->setText("10");
        SelectLoad(sheet, 5);
        EXPECT_EQ(Get<QComboBox>(sheet, 1020)->currentText(), "5");

        // 20 is both the opening value and the lower end: a step down returns false and changes
        // nothing, a step up adds 20.
        auto* spin = Get<pluginkit::CSpinButtonCtrl>(sheet, 1029);
        EXPECT_EQ(Text(sheet, 1032), "20");
        EXPECT_FALSE(spin->Step(false));
        EXPECT_EQ(Text(sheet, 1032), "20");
        EXPECT_TRUE(spin->Step(true));
        EXPECT_EQ(Text(sheet, 1032), "40");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(DlcPageTest, AcceptingStoresTheGridTheRunTimeFieldsAndTheLoads)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        auto* grid = Get<pluginkit::CSpreadSheet>(sheet, 1227);
        // SetText writes to the current cell, so column and row come first. This is the start time
        // of Sunday.
        grid->SetCol(1);
        grid->SetRow(3);
        grid->SetText("07:15 pm");
        Get<QLineEdit>(sheet, 1030)->setText("10");
        Get<QLineEdit>(sheet, 1228)->setText("800");
        SelectLoad(sheet, 2);
        Get<QRadioButton>(sheet, 1070)->click();
        Get<QLineEdit>(sheet, 1226)->setText("12");
        // The fields were filled by code, so the page is marked as modified by hand and OK does
        // not depend on which of these edits would have marked it.
        sheet.GetPage(kPage)->SetModified(true);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage runtime = Stored("Demand_Limit_Control_Runtime");
    // 07:15 pm is 435 minutes into the second half of the day, and 435 + 719 gives 1154, one less
    // than minute 1155. For an afternoon time the 720 minutes of the morning and the usual less
    // one combine to 719.
    EXPECT_EQ(runtime.Word("Start_Sun"), 7 * 60 + 15 + 719);
    // A cell that was not touched must come back from its text unchanged: 509 to "08:30 am" and
    // again to 509.
    EXPECT_EQ(runtime.Word("Start_Mf"), 509);
    EXPECT_EQ(runtime.Byte("Demand_Window_Period"), 10);
    EXPECT_EQ(runtime.Word("Off_Peak_Spt"), 800);
    const CConfigImage config = Stored("Demand_Limit_Control_Config");
    // Comes from the radio button 1070 alone; no maximum was typed for load 2.
    EXPECT_EQ(config.Byte("Max_Sched_Time_2"), 101);
    EXPECT_EQ(config.Byte("Min_On_Time_2"), 12);
    EXPECT_EQ(config.Byte("Max_Sched_Time_1"), 99) << "shown as 99, stored as shown";
    EXPECT_EQ(config.Byte("Max_Sched_Time_3"), 100);
}

TEST_F(DlcPageTest, TheLimitsShowInTheOverridePointsUnitAndAPointOfAnotherKindResetsThem)
{
    EditStored(Hmr(), ImageKind::FV, "Demand_Limit_Control_Config", [](CConfigImage& i) {
        i.SetWord("IoType_In_Fetched_1", 0x0004); // the network's outdoor temperature
        i.SetFloat("Hi_Disable_1", 20.0f);        // Deg C
        i.SetFloat("Lo_Disable_1", 10.0f);
    });
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_EQ(Get<QComboBox>(sheet, 1358)->currentText(), "Network  OD Air Temp");
        // The limits are stored in Deg C and shown in Deg F: 20 * 9 / 5 + 32 = 68, and 10 gives
        // 50. Comparing as numbers leaves the count of decimals in the field open.
        EXPECT_EQ(Text(sheet, 1282).toDouble(), 68.0) << Text(sheet, 1282).toStdString();
        EXPECT_EQ(Text(sheet, 1283).toDouble(), 50.0);
        EXPECT_FALSE(Get<QLabel>(sheet, 1068)->text().isEmpty());
        auto* point = Get<QComboBox>(sheet, 1358);
        const int humidity = point->findText("Network OD Humidity");
        // findText gives -1 for a text that is not listed, and setting that index would clear the
        // selection instead of choosing a point.
        ASSERT_GE(humidity, 0);
        point->setCurrentIndex(humidity);
        emit point->activated(humidity);
        EXPECT_EQ(Text(sheet, 1282), "0");
        EXPECT_EQ(Text(sheet, 1283), "0");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// The dialog's result passes through two stages: its OK hands the assignments to the page, and
// only the sheet's OK writes the file and the bindings. The tests look at both stages.
class DlcShedDialogTest : public DlcPageTest {
protected:
    // Bindings as "output.index -> input.index".
    QStringList Bindings()
    {
        // Read from the database, so assignments still waiting in the page do not appear here.
        std::vector<ExistingBindingRecord> rows;
        Db().ReadExistingBindings(Hmr().Network_ID, rows);
        QStringList out;
        for (const ExistingBindingRecord& b : rows)
            out << QString("%1.%2 -> %3.%4").arg(b.Output_Controller_ID).arg(b.Output_NV_Index).arg(b.Input_Controller_ID).arg(b.Input_NV_Index);
        return out;
    }
    // "External Load Assignment" with the steps run on the dialog; the priority dialogs it opens take
    // the line given (-1: the one preselected).
    void RunShedDialog(PropertySheet& sheet, int priorityLine, const std::function<void(QDialog&)>& steps)
    {
        const pluginkit::ModalDriver before =
            pluginkit::SetModalDriver([&, priorityLine](QDialog& dialog) -> std::optional<int> {
                // One driver serves both dialogs and is entered again while steps is still
                // running, because adding an entry opens the priority dialog. The window title
                // tells the two apart.
                if (dialog.windowTitle() == "Select DLC Shed Priority") {
                    if (priorityLine >= 0)
                        dialog.findChild<QListWidget*>("1260")->setCurrentRow(priorityLine);
                    dialog.findChild<QPushButton*>("1")->click();
                } else {
                    steps(dialog);
                }
                return dialog.result();
            });
        // Blocks until the shed dialog has ended; the sheet's own driver is put back straight
        // afterwards.
        Get<QPushButton>(sheet, 1127)->click();
        pluginkit::SetModalDriver(before);
    }
    static void AddEntry(QDialog& dialog, const QString& text)
    {
        auto* available = dialog.findChild<QListWidget*>("1013");
        // The match has to be exact: a search by beginning for VAV_2 would also find VAV_20 and
        // VAV_21.
        const auto found = available->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        available->setCurrentItem(found.front());
        dialog.findChild<QPushButton*>("1026")->click();
    }
};

TEST_F(DlcShedDialogTest, AnAddedControllerIsBoundAndItsEntryWrittenAndTheTwentyFirstIsRefused)
{
    context().m_byDomainBit = 0;
    // One controller more than the table holds. VAV_1 gets node 20, so VAV_4 has node 23, the
    // number expected in the file and in the binding.
    for (int n = 0; n < 21; ++n)
        ASSERT_NE(Add(QString("VAV_%1").arg(n + 1), ctype::VAVII, 20 + n), nullptr);
    QString line;
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        RunShedDialog(sheet, 2, [&](QDialog& dialog) {
            AddEntry(dialog, "VAV_4");
            line = dialog.findChild<QLabel*>("1258")->text();
            dialog.findChild<QPushButton*>("1")->click();
        });
        EXPECT_TRUE(sheet.GetPage(kPage)->IsModified());
        EXPECT_TRUE(Bindings().isEmpty()) << "bound only when the sheet stores";
        RunShedDialog(sheet, -1, [&](QDialog& dialog) {
            // The table the first OK left, not yet stored.
            EXPECT_EQ(dialog.findChild<QListWidget*>("1256")->count(), 1);
            EXPECT_TRUE(dialog.findChild<QListWidget*>("1013")->findItems("VAV_4", Qt::MatchExactly).isEmpty());
            // VAV_4 is already assigned, so these 19 fill the table to exactly 20, still without a
            // message.
            for (int n = 1; n <= 20; ++n)
                if (n != 4)
                    AddEntry(dialog, QString("VAV_%1").arg(n));
            EXPECT_TRUE(messages().texts().isEmpty());
            AddEntry(dialog, "VAV_21");
            EXPECT_EQ(messages().texts(), QStringList{"Cannot add. 20 controllers are selected for Schedule Ordering"});
            // Cancel: nothing of it stays.
            dialog.findChild<QPushButton*>("2")->click();
        });
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(line, "VAV_4's Selected Shed Order  : 3  ");
    // The sheet's OK stored the file with the binding.
    const CConfigImage file = Stored("Load_Assignment_File");
    // The first added controller is entry 15 in the subnet and node fields but entry 0 in the load
    // numbers. NodeID_16 still being 0 shows that nothing from the cancelled second run was
    // stored.
    EXPECT_EQ(file.Byte("SubnetID_15"), 1);
    EXPECT_EQ(file.Byte("NodeID_15"), 23);
    EXPECT_EQ(file.Byte("LoadNumber_0"), 3);
    EXPECT_EQ(file.Byte("NodeID_16"), 0);
    // The whole list is compared, so this also proves that there is one binding and none for the
    // cancelled controllers.
    EXPECT_EQ(Bindings(), QStringList{"10.31 -> 23.25"}) << Bindings().join("\n").toStdString();
}

TEST_F(DlcShedDialogTest, RemovingTheLastItemSelectsTheNewLastAndTheOnlyOneLeavesTheLineEmpty)
{
    for (int n = 1; n <= 3; ++n)
        ASSERT_NE(Add(QString("VAV_%1").arg(n), ctype::VAVII, 20 + n), nullptr);
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        RunShedDialog(sheet, 7, [&](QDialog& dialog) {
            for (int n = 1; n <= 3; ++n)
                AddEntry(dialog, QString("VAV_%1").arg(n));
            testsupport::screenshot(&dialog, QStringLiteral("hmrdll-dlc-shed"));
            auto* assigned = dialog.findChild<QListWidget*>("1256");
            auto* remove = dialog.findChild<QPushButton*>("1072");
            auto* line = dialog.findChild<QLabel*>("1258");
            assigned->setCurrentRow(2);
            remove->click();
            EXPECT_EQ(assigned->currentRow(), 1);
            EXPECT_EQ(line->text(), "VAV_2's Selected Shed Order  : 8  ");
            // Two entries are left here. The second click works without choosing a line again,
            // because removing one selects the entry that remains.
            assigned->setCurrentRow(0);
            remove->click();
            remove->click();
            EXPECT_EQ(assigned->count(), 0);
            EXPECT_EQ(line->text(), "");
            // Removed controllers have to return to the list of available ones, or they could not
            // be assigned again.
            EXPECT_EQ(dialog.findChild<QListWidget*>("1013")->findItems("VAV_", Qt::MatchStartsWith).size(), 3);
            dialog.findChild<QPushButton*>("1")->click();
        });
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_TRUE(Bindings().isEmpty()) << "added and removed again before OK";
}

} // namespace
