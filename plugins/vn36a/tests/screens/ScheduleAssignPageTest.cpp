// The Schedule Assign page through the shipped module: adding with the dialog's first line, the
// schedule input each kind of target is bound to, the node's domain bit, removing, reassigning, and
// the twenty-first item refused.
#include "CHmrSchedAssign.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::ScheduleAssign;

// Every test starts with three controllers beside the building manager: T1 at node 5, F1 at node 6
// and C1 at node 7. The table bytes and binding names expected below rest on these node numbers,
// so a changed number here must be changed there too.
class ScheduleAssignPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        ASSERT_NE(Add("T1", ctype::K2410, 5), nullptr);
        ASSERT_NE(Add("F1", ctype::FCU, 6), nullptr);
        ASSERT_NE(Add("C1", ctype::VN36C, 7), nullptr);
    }
    // Bindings as "output.index -> input.index group marker", node numbers as names.
    QStringList Bindings()
    {
        const ControllerData hmr = Hmr();
        std::vector<ExistingBindingRecord> rows;
        Db().ReadExistingBindings(hmr.Network_ID, rows);
        // The lookup takes network, subnet and node, and fills the same record, so the name is
        // read from the key itself. A node with no record is shown by its number, which keeps a
        // binding to a missing controller visible in the list.
        const auto name = [&](unsigned char subnet, unsigned char node) {
            ControllerData key;
            key.Network_ID = hmr.Network_ID;
            key.Subnet_ID = subnet;
            key.Controller_ID = node;
            return Db().Get_controller(key) ? key.Controller_Name : QString::number(node);
        };
        QStringList out;
        // Each arg() replaces the lowest place marker left, so the order of the calls is the order
        // of the text. Output 57 bound to input 50 of T1 in group 15 with marker -104 reads
        // "VN36A_1.57 -> T1.50 15 -104".
        for (const ExistingBindingRecord& b : rows)
            out << QString("%1.%2 -> %3.%4 %5 %6")
                       .arg(name(b.Output_Subnet_ID, b.Output_Controller_ID))
                       .arg(b.Output_NV_Index)
                       .arg(name(b.Input_Subnet_ID, b.Input_Controller_ID))
                       .arg(b.Input_NV_Index)
                       .arg(b.SN_or_Group)
                       .arg(b.Explicit_Binding);
        return out;
    }
    // The image is parsed from the hex text at the moment of the call. An image taken before a
    // store does not follow it, so the tests call this after the sheet has stored.
    pluginkit::CConfigImage Table()
    {
        return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, "Schedule_Assignment_Table",
                                                FV("Schedule_Assignment_Table"));
    }
    static QListWidget* List(PropertySheet& sheet, int id) { return On<QListWidget>(sheet, kPage, id); }
    static QStringList Items(PropertySheet& sheet, int id)
    {
        QStringList items;
        for (int i = 0; i < List(sheet, id)->count(); ++i)
            items << List(sheet, id)->item(i)->text();
        return items;
    }
    // "Add----->" for the item, the Select Schedule dialog answered on line (-1: OK at once).
    static void AddItem(PropertySheet& sheet, const QString& text, int line = -1)
    {
        QListWidget* list = List(sheet, 1013);
        const auto found = list->findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, not the test that called it. It stands before
        // the driver is set, so leaving here changes no driver.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.front());
        // The driver has to be in place before the click below, because the click opens a modal
        // dialog and comes back only when that has ended. The driver set before is kept and put
        // back, so a later dialog is not answered with this line.
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([line](QDialog& dialog) -> std::optional<int> {
            if (line >= 0)
                dialog.findChild<QListWidget*>("1260")->setCurrentRow(line);
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        On<QPushButton>(sheet, kPage, 1026)->click();
        pluginkit::SetModalDriver(before);
    }
};

TEST_F(ScheduleAssignPageTest, AddedTargetsAreStoredAndBoundToTheirScheduleInputs)
{
    // Set before the sheet opens: the marker -104 in the bindings expected below goes with a
    // domain bit of 0.
    context().m_byDomainBit = 0;
    QString line;
    QStringList unscheduled;
    Show([&](PropertySheet& sheet) {
        // Read before the first add, so that it shows what the page offers while nothing is
        // scheduled.
        unscheduled = Items(sheet, 1013);
        AddItem(sheet, "T1");
        line = On<QLabel>(sheet, kPage, 1258)->text();
        AddItem(sheet, "F1", 8); // Unconfigured
        AddItem(sheet, "C1:" + List(sheet, 1013)->findItems("C1:", Qt::MatchStartsWith).front()->text().mid(3), 2);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(unscheduled.contains("T1") && unscheduled.contains("F1")) << unscheduled.join(",").toStdString();
    // The building manager does not offer itself as a target.
    EXPECT_FALSE(unscheduled.contains("VN36A_1"));
    EXPECT_EQ(line, "T1's Selected Schedule :   ") << "schedule 1 has no name yet";
    const pluginkit::CConfigImage table = Table();
    EXPECT_EQ(table.Word("ScheduleID_15"), 15);
    EXPECT_EQ(table.Byte("SubnetID_15"), 1);
    EXPECT_EQ(table.Byte("NodeID_15"), 5);
    // The Unconfigured line stores 0 as the schedule, yet F1 has its row with its node, and its
    // binding is made like the others. The output index goes with the row: row 15 uses output 57,
    // row 16 output 58, row 17 output 59.
    EXPECT_EQ(table.Word("ScheduleID_16"), 0);
    EXPECT_EQ(table.Byte("NodeID_16"), 6);
    EXPECT_EQ(table.Word("ScheduleID_17"), 17);
    EXPECT_EQ(table.Byte("NodeID_17"), 7);
    EXPECT_EQ(table.Word("ObjectID_17"), 1);
    // K2410 "nviOccSchedule", the fan coil's "nviTodEvent", object 1's "nviTodEventIn_0".
    EXPECT_EQ(Bindings(), QStringList({"VN36A_1.57 -> T1.50 15 -104", "VN36A_1.58 -> F1.50 15 -104",
                                       "VN36A_1.59 -> C1.72 15 -104"}))
        << Bindings().join("\n").toStdString();
}

TEST_F(ScheduleAssignPageTest, RemovingUnbindsReassigningKeepsTheBindingAndTheTwentyFirstIsRefused)
{
    ASSERT_NE(Add("F2", ctype::FCU, 8), nullptr);
    Show([&](PropertySheet& sheet) {
        AddItem(sheet, "T1");
        AddItem(sheet, "F1");
        Press(sheet, 12321); // Apply
    });
    // The first sheet only applied. The sheet opened next must read T1 and F1 back from the
    // project, so going on without their two bindings would prove nothing.
    ASSERT_EQ(Bindings().size(), 2);
    QStringList refused;
    QString afterReassign;
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(Items(sheet, 1256), QStringList({"T1", "F1"}));
        // T1 out; F1 to schedule 3 by a double click.
        List(sheet, 1256)->setCurrentRow(0);
        On<QPushButton>(sheet, kPage, 1072)->click();
        EXPECT_EQ(List(sheet, 1256)->currentRow(), 0) << "the line that took its place";
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
            dialog.findChild<QListWidget*>("1260")->setCurrentRow(2);
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        emit List(sheet, 1256)->itemDoubleClicked(List(sheet, 1256)->item(0));
        pluginkit::SetModalDriver(before);
        afterReassign = On<QLabel>(sheet, kPage, 1258)->text();
        // Everything else in: nineteen fit beside F1, the twenty-first is refused.
        while (List(sheet, 1013)->count() > 0 && messages().count() == 0)
            AddItem(sheet, List(sheet, 1013)->item(0)->text());
        // Taken and cleared before OK, so that the texts compared below come from the adding
        // alone. The loop above also ends on a message because a refused item may stay in the
        // list, whose count would then never reach zero.
        refused = messages().texts();
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(afterReassign, "F1's Selected Schedule :   ");
    EXPECT_EQ(refused, QStringList{"Cannot Assign Schedule\nOnly 20 Objects/Controllers can be scheduled by this VN36A"});
    const pluginkit::CConfigImage table = Table();
    EXPECT_EQ(table.Byte("NodeID_16"), 6) << "F1 keeps its entry";
    EXPECT_EQ(table.Word("ScheduleID_16"), 17);
    const QStringList bindings = Bindings();
    // One binding for each of the twenty entries: F1 and the nineteen added beside it.
    EXPECT_EQ(bindings.size(), 20);
    EXPECT_FALSE(bindings.join("\n").contains("T1.")) << "the removed one is unbound";
    EXPECT_TRUE(bindings.contains("VN36A_1.58 -> F1.50 15 -104"));
}

TEST_F(ScheduleAssignPageTest, TheSelectDialogsLinesPreselectionAndResults)
{
    vn36a::EntryNames names;
    for (int k = 0; k < 8; ++k)
        names.m_strSchedName[k] = QStringLiteral("S%1").arg(k + 1);
    using Dlg = vn36a::CHmrSelectScheduleDlg;
    const struct {
        int kind, current;
        int preselected; // line, -1 none
        int choose;      // line chosen before OK, -1 as it stands
        int result;      // -1: stays open
    } cases[] = {
        {Dlg::Schedule, Dlg::kNone, 0, -1, 15},
        {Dlg::Schedule, 17, 2, 8, 0},  // the Unconfigured line
        {Dlg::Schedule, 0, 8, -1, 0},
        {Dlg::Schedule, 99, -1, -1, -1}, // a value of no line: nothing chosen, OK refused
        {Dlg::ShedPriority, Dlg::kNone, -1, -1, -1},
        {Dlg::ShedPriority, 34, 33, 0, 1},
    };
    for (const auto& c : cases) {
        messages().clear();
        Dlg dialog(names, c.current, c.kind, QString{});
        // -2 is neither a line nor the -1 of an empty selection, so a driver that never ran cannot
        // pass for a case that expects -1.
        int preselected = -2, lines = 0;
        QString caption;
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            auto* list = shown.findChild<QListWidget*>("1260");
            // Read before a line is chosen, since choosing one would overwrite the preselection
            // under test.
            preselected = list->currentRow();
            lines = list->count();
            caption = shown.windowTitle();
            if (c.choose >= 0)
                list->setCurrentRow(c.choose);
            shown.findChild<QPushButton*>("1")->click();
            return shown.result();
        });
        const int ended = dialog.DoModal();
        // The driver holds references to this round's variables, so it must be gone before they
        // are.
        pluginkit::SetModalDriver({});
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.current);
        EXPECT_EQ(caption, c.kind == Dlg::Schedule ? "Select Schedule Number" : "Select DLC Shed Priority") << what;
        EXPECT_EQ(lines, c.kind == Dlg::Schedule ? 9 : 35) << what;
        EXPECT_EQ(preselected, c.preselected) << what;
        // An OK without a selection does not accept the dialog. Its result stays at 0, which is
        // QDialog::Rejected, and the message tells this case from a Cancel. The text is the same
        // for both kinds of list.
        if (c.result < 0) {
            EXPECT_EQ(ended, QDialog::Rejected) << what;
            EXPECT_EQ(messages().texts(), QStringList{"Select Schedule Number"}) << what;
        } else {
            EXPECT_EQ(ended, QDialog::Accepted) << what;
            EXPECT_EQ(dialog.Result(), c.result) << what;
        }
    }
    // Cancel keeps the value given, and says so.
    messages().clear();
    Dlg dialog(names, 16, Dlg::Schedule, QString{});
    pluginkit::SetModalDriver([](QDialog& shown) -> std::optional<int> {
        shown.findChild<QPushButton*>("2")->click();
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    pluginkit::SetModalDriver({});
    EXPECT_EQ(messages().texts(), QStringList{"Retaining the Previously selected Schedule"});
    messages().clear();
}

TEST_F(ScheduleAssignPageTest, Looks)
{
    Show([&](PropertySheet& sheet) {
        AddItem(sheet, "T1");
        sheet.SetActivePage(kPage);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-schedule-assign"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        // Adding T1 left a pending change, so Cancel may put its question. It is dropped here, as
        // this test checks no message.
        messages().clear();
    });
}

} // namespace
