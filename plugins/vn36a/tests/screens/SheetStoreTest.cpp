// What the dialogs of the building manager's pages leave (General Alarm, Alarm Mapping, the load
// shedding) goes into the project with the sheet's store and with nothing else: a Cancel after them
// and a store refused half way leave the project file and its journal as they were, and the next OK
// stores it all.
#include "CConfigImage.h"
#include "CHmrGeneral.h"
#include "CListBox.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using pluginkit::PropertySheet;

class SheetStoreTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
        context().m_byDomainBit = 0;
        // Output 5 a plain digital output, which the annunciator may take.
        EditStored(Hmr(), pluginkit::ImageKind::FV, "Digital_Output_Config",
                   [](pluginkit::CConfigImage& image) { image.SetBits("Kind5", 1); });
    }
    int Bindings() { return Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); }
    // Each dialog opened from its page and left with OK: the annunciator on digital output 5, VAV_1
    // mapped for alarms and shed at priority 1.
    static void WorkTheDialogs(PropertySheet& sheet)
    {
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
            const QString title = dialog.windowTitle();
            if (title == "General Alarm") {
                auto* output = dialog.findChild<QComboBox*>("1365");
                const int fifth = output->findText("Digital Output 5");
                EXPECT_GE(fifth, 0);
                output->setCurrentIndex(fifth);
                emit output->activated(fifth);
            } else if (title == "Alarm Mapping") {
                dialog.findChild<QListWidget*>("1235")->setCurrentRow(0);
                dialog.findChild<QPushButton*>("1236")->click();
            } else if (title == "Demand Limit Control") {
                auto* available = dialog.findChild<QListWidget*>("1013");
                const auto found = available->findItems("VAV_1", Qt::MatchExactly);
                EXPECT_EQ(found.size(), 1);
                if (!found.isEmpty())
                    available->setCurrentItem(found.front());
                dialog.findChild<QPushButton*>("1026")->click();
            }
            // The priority dialog the shedding opens takes the line preselected.
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        On<QAbstractButton>(sheet, vn36a::page::Alarms, 1248)->click();
        On<QAbstractButton>(sheet, vn36a::page::Alarms, 1251)->click();
        On<QAbstractButton>(sheet, vn36a::page::DLC, 1127)->click();
        pluginkit::SetModalDriver(before);
    }
};

TEST_F(SheetStoreTest, CancelAfterTheDialogsKeepsNothing)
{
    const int bindings = Bindings();
    Show([&](PropertySheet& sheet) {
        const QByteArray before = ProjectDigest();
        WorkTheDialogs(sheet);
        EXPECT_EQ(Bindings(), bindings) << "nothing bound before the sheet stores";
        EXPECT_EQ(ProjectDigest(), before) << "nothing written by a dialog's OK";
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        EXPECT_EQ(ProjectDigest(), before);
    });
}

TEST_F(SheetStoreTest, AStoreRefusedHalfWayKeepsNothingAndTheNextOkStoresItAll)
{
    const int bindings = Bindings();
    // The load assignment file goes in with the images, after every page and its dialogs' edits.
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = 'Load_Assignment_File'");
    const QByteArray before = ProjectDigest();
    Show([&](PropertySheet& sheet) {
        WorkTheDialogs(sheet);
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "the sheet stays open";
        EXPECT_EQ(messages().count(), 1) << "the database's reason";
        EXPECT_EQ(ProjectDigest(), before) << "alarm list, shed list, bindings and images as they were";

        AllowWrites();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    const pluginkit::CConfigImage application = context().FV("Alarm_Application");
    EXPECT_EQ(application.Byte("System_Alarm_Section"), 1);
    EXPECT_EQ(application.Byte("Node_C2"), 20) << "VAV_1 mapped";
    const pluginkit::CConfigImage loads = context().FV("Load_Assignment_File");
    EXPECT_EQ(loads.Byte("NodeID_15"), 20) << "VAV_1 shed";
    EXPECT_EQ(loads.Byte("LoadNumber_0"), 1);
    EXPECT_EQ(context().FV("Digital_Output_Config").Bits("Type5"), 1) << "the annunciator's output";
    EXPECT_GT(Bindings(), bindings + 1) << "the alarm and the shed bindings";
}

// Whichever row of the store the project refuses, the first or the last of the shared tables' and
// names', the sheet stays open with one box that says so and nothing of the OK is kept; the next OK
// stores what an OK that met no refusal stores.
TEST_F(SheetStoreTest, AStoreRefusedAtAnyRowKeepsNothingAndTellsItOnce)
{
    const int rows = RefuseEachRowInTurn(Hmr().Controller_Name, [&](const StoreTurn& turn) {
        Show([&](PropertySheet& sheet) {
            WorkTheDialogs(sheet);
            turn([&] { Press(sheet, pluginkit::IDOK_BUTTON); }, [&] { return sheet.HasEnded(); });
        });
    });
    EXPECT_GT(rows, 40) << "the pages, the dialogs' lists and bindings, the shared tables and the names";
    EXPECT_TRUE(NameRecord(models::vn36a::record::TrendNames).startsWith("TREND_1:")) << "the last OK stored it all";
}

// What the store sets up besides the images (a start/stop loop's bypass on another controller, the
// time master's bindings) is set up again by the OK after a refused one: no page takes it for stored
// while the store that stored it was refused.
TEST_F(SheetStoreTest, TheOkAfterARefusedOneSetsUpTheRemotePointsAndRolesAgain)
{
    ASSERT_NE(Add("FCU_1", ctype::FCU, 30), nullptr);
    ASSERT_NE(Add("RTU_1", ctype::K2410, 40), nullptr);
    constexpr int kLoops = vn36a::page::StartStopLoops;
    const int rows = RefuseEachRowInTurn(Hmr().Controller_Name, [&](const StoreTurn& turn) {
        Show([&](PropertySheet& sheet) {
            // The building manager made the time master, Yes to the question.
            messages().answer(platform::IDYES);
            On<QAbstractButton>(sheet, vn36a::page::General, vn36a::CHmrGeneral::IDC_TIME_MASTER)->click();
            // The first loop's bypass: FCU_1's override button, chosen in the Remote Point dialog.
            On<QAbstractButton>(sheet, kLoops, 1349)->click();
            const pluginkit::ModalDriver before =
                pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
                    EXPECT_EQ(dialog.windowTitle(), "Remote Point");
                    const auto choose = [&](int id, const QString& text) {
                        auto* list = dialog.findChild<pluginkit::CListBox*>(QString::number(id));
                        ASSERT_NE(list, nullptr) << id;
                        const int at = list->FindStringExact(-1, text);
                        ASSERT_GE(at, 0) << text.toStdString();
                        list->SetCurSel(at);
                        emit list->UserSelectionChanged();
                    };
                    choose(1360, "FCU_1");
                    choose(1007, "Override Button");
                    dialog.findChild<QPushButton*>("1")->click();
                    return dialog.result();
                });
            OnShown<QAbstractButton>(sheet, kLoops, 1353)->click();
            pluginkit::SetModalDriver(before);
            EXPECT_EQ(OnShown<QLineEdit>(sheet, kLoops, 1001)->text(), "FCU_1:Override Button");
            turn([&] { Press(sheet, pluginkit::IDOK_BUTTON); }, [&] { return sheet.HasEnded(); });
        });
    });
    EXPECT_GT(rows, 20) << "the images and the remote point's rows";
    EXPECT_EQ(Value("SELECT \"Remote_Controller_Name\" || ':' || \"Remote_NV_name\" FROM \"HMRRemotePoints\" WHERE "
                    "\"Remote_Point_name\" = 'SSLOOP_BYPASS1'")
                  .toString(),
              "FCU_1:Override Button")
        << "the last OK set it up";
    const ControllerData thermostat = Record("RTU_1");
    EXPECT_TRUE(Db().CheckNVBound(thermostat.Network_ID, thermostat.Subnet_ID, thermostat.Controller_ID, 0,
                                  models::Of(ctype::K2410).clock.inputIndex))
        << "the time master's binding";
}

} // namespace
