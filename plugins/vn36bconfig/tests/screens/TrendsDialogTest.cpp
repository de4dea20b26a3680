// The trends dialog: a trend's form, its checks, its points through the point selection, and what
// reaches the project.
#include "CItemTipListBox.h"
#include "CSelectPointDlg.h"
#include "CSpreadSheet.h"
#include "CTrendsDlg.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "VN36BPluginFixture.h"
#include "VN36BStrings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using vn36b::LoadString;

// Runs the trends dialog against stored trends and checks the form, the messages and what reaches
// the project. Run loads the data, installs one driver for the dialog and for the point selections
// it opens, and carries out the test's steps inside it. The static helpers act on controls by id
// and emit the signals that a change made in code would not send. Stored reads the project anew,
// so tests can tell the form, the loaded record and the saved record apart.
class TrendsDialogTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        k2410 = Add("T1", ctype::K2410, 5, 1, 3);  // on another subnet than the VN36B
    }
    // Runs the trends dialog on the stored trends; steps act in it, point steps in each point
    // selection it opens, in turn.
    void Run(std::function<void(vn36b::CTrendsDlg&)> steps,
             std::vector<std::function<void(vn36b::CSelectPointDlg&)>> pointSteps = {})
    {
        // Held in a member so that tests can look at it after Run, and also from within their
        // steps. Each Run loads anew, so a second one sees what was stored, not what the first
        // left in memory.
        data = std::make_unique<vn36b::CVN36BConfigData>(context);
        ASSERT_TRUE(data->LoadTrends());
        vn36b::CTrendsDlg dialog(*data, context);
        // Counts the point selections opened so far; the first one gets pointSteps[0], the next
        // pointSteps[1].
        size_t next = 0;
        // The driver is entered again while steps is still running, because a row's button opens a
        // point selection from inside the trends dialog. The cast tells the two dialogs apart.
        Drive([&](QDialog& shown) {
            if (auto* select = qobject_cast<vn36b::CSelectPointDlg*>(&shown)) {
                if (next < pointSteps.size())
                    pointSteps[next++](*select);
                else
                    select->reject();
                return select->result();
            }
            steps(dialog);
            shown.done(0);
            return 0;
        });
        dialog.DoModal();
        // The driver refers to locals of this function and must not stay installed after it
        // returns.
        pluginkit::SetModalDriver({});
    }
    template <class T> static T* Control(QWidget& dialog, const char* id) { return dialog.findChild<T*>(id); }
    static void Press(QWidget& dialog, const char* id) { Control<QPushButton>(dialog, id)->click(); }
    // QLineEdit::setText does not emit textEdited, so the signal is sent by hand; without it the
    // dialog would not see the change as typing.
    static void TypeName(QWidget& dialog, const QString& name)
    {
        auto* edit = Control<QLineEdit>(dialog, "1002");
        edit->setText(name);
        emit edit->textEdited(name);
    }
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so it is sent here
    // as well.
    static void ChooseInterval(QWidget& dialog, int position)
    {
        auto* list = Control<QComboBox>(dialog, "232");
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    // A point selection that takes the first NV and field of the controller.
    static std::function<void(vn36b::CSelectPointDlg&)> PickFirst(const QString& object)
    {
        return [object](vn36b::CSelectPointDlg& select) {
            // The name is looked up without regard to case: "t1" finds T1, which a test below uses
            // to pick the same point twice.
            select.ObjectList()->SetCurSel(select.ObjectList()->FindStringExact(-1, object));
            select.FillNvList();
            select.NvList()->SetCurSel(0);
            select.FillFieldList();
            select.FieldList()->SetCurSel(0);
            select.OnFieldSelected();
            select.OnOK();
        };
    }
    // Acts as a click on the button in column 6, which opens the point selection for that row.
    // Grid row 2 belongs to TrendPoints[0], row 3 to TrendPoints[1].
    static void EditRow(QWidget& dialog, int row)
    {
        auto* grid = Control<pluginkit::CSpreadSheet>(dialog, "227");
        emit grid->ButtonClicked(6, row, 0);
    }
    // Reading a cell moves the grid's current column and row to it, so code that writes to the
    // grid afterwards has to set its own position.
    static QString Cell(QWidget& dialog, int col, int row)
    {
        auto* grid = Control<pluginkit::CSpreadSheet>(dialog, "227");
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    }
    // Sends a real mouse click to the middle of the item, so the tree changes its selection itself
    // before the dialog reacts. Tests about keeping or restoring the selection need this instead
    // of an emitted signal. A failed check here leaves the helper, not the calling test.
    static void ClickTree(QWidget& dialog, const QString& text)
    {
        auto* tree = Control<pluginkit::CTreeCtrl>(dialog, "1001");
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    }
    // Gives an empty string when nothing is selected.
    static QString Selected(QWidget& dialog)
    {
        const QTreeWidgetItem* item = Control<pluginkit::CTreeCtrl>(dialog, "1001")->GetSelectedItem();
        return item ? item->text(0) : QString();
    }
    // Returns a copy, since the map is local. A name that is not found gives a default record,
    // which tests recognise by its empty szTrendName.
    CTrendInfo Stored(const QString& name)
    {
        CTrendInfoMap map;
        int flag = 0;
        Db().GetVN36BTrendsInfo(context.m_lControllerIndex, &map, QString(), flag);
        const auto found = map.find(name);
        return found == map.end() ? CTrendInfo() : *found->second;
    }

    ControllerData k2410;
    std::unique_ptr<vn36b::CVN36BConfigData> data;
};

TEST_F(TrendsDialogTest, CreatedTrendAndItsChecks)
{
    Run([&](vn36b::CTrendsDlg& dialog) {
        // The button reads "Save" until the trend has been stored once and "Update" from then on.
        // After a save it stays disabled until something is edited.
        EXPECT_EQ(Control<QPushButton>(dialog, "226")->text(), "Save");
        EXPECT_FALSE(Control<QLineEdit>(dialog, "1002")->isEnabled()) << "no trend yet";
        Press(dialog, "228");
        TypeName(dialog, "T1");
        Press(dialog, "226");
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
        EXPECT_EQ(Control<QPushButton>(dialog, "226")->text(), "Update");
        EXPECT_FALSE(Control<QPushButton>(dialog, "226")->isEnabled());

        // Accepted are 100 to 10000 samples and the years 1970 to 2037. Each refused row breaks a
        // single rule, such as 100 samples with the year 2038, so the message shows which check
        // fired; message 0 marks a row that must be saved.
        const struct {
            const char* samples;
            int year;
            int message;
        } cases[] = {{"99", 2026, vn36b::IDS_TREND_SAMPLES_RANGE},  {"10001", 2026, vn36b::IDS_TREND_SAMPLES_RANGE},
                     {"100", 2038, vn36b::IDS_TREND_YEAR_RANGE},     {"10000", 1969, vn36b::IDS_TREND_YEAR_RANGE},
                     {"x", 2026, vn36b::IDS_SAMPLES_NOT_NUMBER},     {"10000", 2037, 0},
                     {"100", 1970, 0}};
        for (const auto& c : cases) {
            messages().clear();
            Control<QLineEdit>(dialog, "1004")->setText(c.samples);
            Control<QDateEdit>(dialog, "1007")->setDate(QDate(c.year, 6, 1));
            // Filling the fields in code does not count as an edit, and a click on a disabled
            // button does nothing, so the button is enabled by hand.
            Control<QPushButton>(dialog, "226")->setEnabled(true);
            Press(dialog, "226");
            EXPECT_EQ(messages().texts(), c.message ? QStringList{LoadString(c.message)} : QStringList{})
                << c.samples << " " << c.year;
        }
        // Intervals under 15 minutes warn and are taken.
        for (int position = 0; position < 7; ++position) {
            messages().clear();
            ChooseInterval(dialog, position);
            EXPECT_EQ(messages().texts(), position <= 2 ? QStringList{LoadString(vn36b::IDS_TREND_SHORT_INTERVAL)}
                                                        : QStringList{})
                << position;
        }
    });
    const CTrendInfo stored = Stored("T1");
    EXPECT_EQ(stored.szTrendName, "T1");
    // From the last accepted row of the table, 100 samples in 1970. The intervals chosen after it
    // were never saved, so the stored one is still 900.
    EXPECT_EQ(stored.nSamples, 100);
    EXPECT_EQ(stored.TrendType, 1);
    EXPECT_EQ(stored.nDisabled, 0);
    EXPECT_EQ(stored.lInterval, 900) << "the first save";
    for (const CTrendPointConfig& point : stored.TrendPoints)
        EXPECT_NE(point.nIsConfigured, 1);
    EXPECT_EQ(data->m_bTrendsChanged, 1);
}

TEST_F(TrendsDialogTest, PointsAreChosenOnceAndDeletedOnUpdate)
{
    Add("T2", ctype::K2410, 6);
    Run(
        [&](vn36b::CTrendsDlg& dialog) {
            Press(dialog, "228");
            TypeName(dialog, "Hall");
            // Three selections are opened in turn: row 2 takes T1, row 3 tries the same point as
            // "t1" and is refused, then row 3 takes T2. A refused choice leaves the row empty.
            EditRow(dialog, 2);
            EXPECT_EQ(Cell(dialog, 2, 2), "T1");
            EditRow(dialog, 3);
            EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_TREND_POINT_EXISTS)});
            EXPECT_EQ(Cell(dialog, 2, 3), "");
            messages().clear();
            EditRow(dialog, 3);  // the same NV and field of another controller
            EXPECT_TRUE(messages().texts().isEmpty());
            EXPECT_EQ(Cell(dialog, 2, 3), "T2");
            Press(dialog, "226");
            EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
        },
        {PickFirst("T1"), PickFirst("t1"), PickFirst("T2")});
    CTrendInfo stored = Stored("Hall");
    ASSERT_EQ(stored.TrendPoints[0].nIsConfigured, 1);
    // T1 was added on subnet 3, so the point must carry that subnet and not the one of the VN36B.
    EXPECT_EQ(stored.TrendPoints[0].ushSubnetID, 3) << "the point controller's own subnet";
    EXPECT_EQ(stored.TrendPoints[0].ushNodeID, 5);
    EXPECT_EQ(stored.TrendPoints[1].ushNodeID, 6);

    // Deleted points go from the form only; closing without Update keeps them.
    Run([&](vn36b::CTrendsDlg& dialog) {
        auto* tree = Control<pluginkit::CTreeCtrl>(dialog, "1001");
        // Selecting the item and emitting the signal are both done, so that the tree's selection
        // and the dialog's form agree.
        tree->SelectItem(tree->topLevelItem(0));
        emit tree->SelChanged(tree->topLevelItem(0), nullptr, pluginkit::CTreeCtrl::ByMouse);
        EXPECT_EQ(Cell(dialog, 2, 2), "T1") << "names resolved again";
        EXPECT_FALSE(Cell(dialog, 3, 2).isEmpty());
        auto* grid = Control<pluginkit::CSpreadSheet>(dialog, "227");
        // A "1" in column 1 marks row 2, and button 3 then deletes the marked rows after a
        // question. The answer is set beforehand because the question comes up while the button is
        // being pressed.
        grid->SetCol(1);
        grid->SetRow(2);
        grid->SetText("1");
        messages().answer(platform::IDYES);
        Press(dialog, "3");
        EXPECT_EQ(Cell(dialog, 2, 2), "");
        // Three states are kept apart: the form has lost the point, the loaded record still has
        // it, and so does the project, which is checked after the dialog has closed.
        EXPECT_EQ(data->m_mapTrends.at("Hall")->TrendPoints[0].nIsConfigured, 1) << "the record waits for Update";
        // This answer is for the question about unsaved changes that closing the dialog raises.
        messages().answer(platform::IDYES);
        dialog.reject();
    });
    EXPECT_EQ(Stored("Hall").TrendPoints[0].nIsConfigured, 1);
}

TEST_F(TrendsDialogTest, NamesLimitAndAnUnlistedInterval)
{
    // Creates T000 to T099, which is exactly the limit of 100. T000 gets 120 seconds, an interval
    // the list does not offer.
    for (int i = 0; i < 100; ++i) {
        CTrendInfo trend;
        trend.szTrendName = QString("T%1").arg(i, 3, 10, QChar('0'));
        trend.nSamples = 100;
        trend.lInterval = i == 0 ? 120 : 900;
        trend.lStartDate = 46000;
        ASSERT_EQ(Db().AddVN36BTrendsInfo(kNetwork, context.m_lControllerIndex, &trend, 0), 1);
    }
    Run([&](vn36b::CTrendsDlg& dialog) {
        Press(dialog, "228");
        // Both rules are broken here, a name in use and a full collection, and the name is the one
        // reported. With the free name "New" the limit is reported instead.
        TypeName(dialog, "T001");
        Press(dialog, "226");
        EXPECT_EQ(messages().lastText(), LoadString(vn36b::IDS_TREND_NAME_EXISTS));
        TypeName(dialog, "New");
        Press(dialog, "226");
        EXPECT_EQ(messages().lastText(), LoadString(vn36b::IDS_TREND_LIMIT));

        // T000 logs every 120 s: the list shows none, an update keeps it.
        auto* tree = Control<pluginkit::CTreeCtrl>(dialog, "1001");
        // The first item is T000, as the stored names prove at the end.
        emit tree->SelChanged(tree->topLevelItem(0), nullptr, pluginkit::CTreeCtrl::ByMouse);
        EXPECT_EQ(Control<QComboBox>(dialog, "232")->currentIndex(), -1);
        // An update checks the name against the other trends too, so T000 cannot become T002.
        TypeName(dialog, "T002");
        messages().clear();
        Press(dialog, "226");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_TREND_NAME_EXISTS)});
        // Renaming works with 100 trends stored because it adds none.
        TypeName(dialog, "First");
        messages().clear();
        Press(dialog, "226");
        EXPECT_TRUE(messages().texts().isEmpty());
    });
    // With no interval selected in the list, the update must keep the 120 already in the record
    // and not write a value taken from index -1.
    EXPECT_EQ(Stored("First").lInterval, 120);
    EXPECT_EQ(Stored("T000").szTrendName, "") << "renamed";
}

TEST_F(TrendsDialogTest, AnotherTrendChosenInTheTreeAsksBeforeUnsavedEditsGo)
{
    for (const char* name : {"Hall", "Lobby"}) {
        CTrendInfo trend;
        trend.szTrendName = name;
        trend.nSamples = 100;
        trend.lInterval = 900;
        trend.lStartDate = 46000;
        ASSERT_EQ(Db().AddVN36BTrendsInfo(kNetwork, context.m_lControllerIndex, &trend, 0), 1);
    }
    Run([&](vn36b::CTrendsDlg& dialog) {
        auto* name = Control<QLineEdit>(dialog, "1002");
        auto* update = Control<QPushButton>(dialog, "226");
        // Nothing has been edited yet, so this first change of trend must go through without a
        // question.
        ClickTree(dialog, "Hall");
        ASSERT_EQ(name->text(), "Hall");
        EXPECT_TRUE(messages().texts().isEmpty()) << "nothing to lose yet";
        // Makes the form differ from the record, which is the state the question protects.
        TypeName(dialog, "Hall2");
        ASSERT_TRUE(update->isEnabled());

        // The click has already moved the tree's selection to Lobby when "No" is given, so the
        // dialog has to put it back on Hall as well as keep the edited name.
        messages().answer(platform::IDNO);
        ClickTree(dialog, "Lobby");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_DISCARD_CHANGES)});
        EXPECT_EQ(name->text(), "Hall2") << "No keeps the edits";
        EXPECT_TRUE(update->isEnabled());
        EXPECT_EQ(Selected(dialog), "Hall");

        // The list is emptied first, otherwise the earlier question would still be in it and the
        // comparison below would see two.
        messages().clear();
        messages().answer(platform::IDYES);
        ClickTree(dialog, "Lobby");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_DISCARD_CHANGES)});
        EXPECT_EQ(name->text(), "Lobby");
        // The newly loaded trend starts without edits, so Update is disabled again.
        EXPECT_FALSE(update->isEnabled());
        EXPECT_EQ(Selected(dialog), "Lobby");
    });
    // Discarding wrote nothing: the record is still found under "Hall", not "Hall2".
    EXPECT_EQ(Stored("Hall").szTrendName, "Hall");
}

} // namespace
