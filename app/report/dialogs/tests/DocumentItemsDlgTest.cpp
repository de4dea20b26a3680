// The documentation item selection: whole networks and single controllers moved into the selection
// and back, by clicks and double-clicks on the lists and by the four buttons.
#include "CDocumentItemsDlg.h"
#include "CItemTipListBox.h"
#include "ModelTestSupport.h"
#include "Screenshot.h"

#include <QPushButton>
#include <QTest>

using pluginkit::CItemTipListBox;

// Every test starts with the dialog shown on project Plant1: N1 has the controllers C1 to C3, N2
// has a single one, and nothing is selected yet.
class DocumentItemsDlgTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant1"), nullptr);
        CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
        const int n1 = modeltest::StoreNetworkWithSubnet(*Current(), "N1", 1, "SUB", 0);
        for (int node : {1, 2, 3})
            modeltest::AddControllerRow(db, n1, 1, node, QStringLiteral("C%1").arg(node), 10, 1);
        const int n2 = modeltest::StoreNetworkWithSubnet(*Current(), "N2", 1, "SUB", 0);
        modeltest::AddControllerRow(db, n2, 1, 1, "AHU_LONG_NAME_OF_THE_NORTH_WING_ROOF", 1, 1);
        m_dialog = std::make_unique<CDocumentItemsDlg>(db);
        // Initialised and shown by hand, because exec would block the test until the dialog is
        // closed.
        m_dialog->OnInitDialog();
        m_dialog->show();
        m_dialog->activateWindow();
        // A widget reports the focus only in an active window, and one test checks the focus on
        // OK.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    void TearDown() override
    {
        // The dialog holds a reference to the project's database, so it goes before the base class
        // tears down.
        m_dialog.reset();
        ModelTest::TearDown();
    }

    CItemTipListBox* List(int id) { return m_dialog->findChild<CItemTipListBox*>(QString::number(id)); }
    QPushButton* Button(int id) { return m_dialog->findChild<QPushButton*>(QString::number(id)); }
    // Returns the texts in row order, so the comparisons check the order of the entries too.
    QStringList Texts(int id)
    {
        QStringList texts;
        for (int i = 0; i < List(id)->count(); ++i)
            texts << List(id)->item(i)->text();
        return texts;
    }
    // The user's click (or double-click) on the entry of that text.
    void Click(int id, const QString& text, bool twice = false)
    {
        CItemTipListBox* list = List(id);
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        // Fails for a missing entry as well as for a doubled one. The assertion leaves only Click,
        // not the calling test.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QPoint at = list->visualItemRect(found.front()).center();
        // The item's rectangle is in viewport coordinates, so the events go to the viewport. The
        // single click comes first in a double-click too, so that the entry is selected when the
        // handler reads the selection.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Add, Remove, Add All, Remove All enabled.
    QString Buttons()
    {
        // One digit a button in the order of the ids: "1011" means that only Remove is disabled.
        QString states;
        for (int id : {1026, 1072, 1027, 1078})
            states += Button(id)->isEnabled() ? '1' : '0';
        return states;
    }

    std::unique_ptr<CDocumentItemsDlg> m_dialog;
};

TEST_F(DocumentItemsDlgTest, StartsWithTheNetworksAndNothingSelected)
{
    EXPECT_EQ(m_dialog->objectName(), QString("344"));
    EXPECT_EQ(m_dialog->windowTitle(), QString("Select Items to document"));
    EXPECT_EQ(Texts(1002), QStringList({"N1", "N2"}));
    EXPECT_TRUE(Texts(1059).isEmpty());
    EXPECT_EQ(Buttons(), "0000");
    EXPECT_TRUE(Button(1)->isDefault());
    EXPECT_EQ(m_dialog->AvailableMap().at("N1"), QStringList({"C1", "C2", "C3"}));
    // Without sorting, an entry that is put back stays at the end, which the other tests rely on.
    for (int id : {1002, 1059, 1071})
        EXPECT_FALSE(List(id)->isSortingEnabled());

    Click(1002, "N2");
    EXPECT_EQ(Texts(1059), QStringList{"AHU_LONG_NAME_OF_THE_NORTH_WING_ROOF"});
    // The selected network enables Add and its one controller Add All; there is nothing to remove
    // yet.
    EXPECT_EQ(Buttons(), "1010");
    Click(1002, "N1");
    EXPECT_EQ(Texts(1059), QStringList({"C1", "C2", "C3"}));
    Click(1059, "C2");
    Button(1026)->click();
    testsupport::screenshot(m_dialog.get(), "document-items");
    EXPECT_EQ(Texts(1071), QStringList{"N1::C2"});
    EXPECT_EQ(Buttons(), "1011") << "the network stays selected; nothing in the selection list is";
}

TEST_F(DocumentItemsDlgTest, ADoubleClickOnTheNetworkReplacesItsControllerEntries)
{
    Click(1002, "N1");
    Click(1059, "C1", true);
    // C1 went over by double-click, C3 goes by the button; both ways end in AddSelectedController.
    Click(1059, "C3");
    Button(1026)->click();
    EXPECT_EQ(Texts(1071), QStringList({"N1::C1", "N1::C3"}));
    EXPECT_EQ(Texts(1059), QStringList{"C2"});
    EXPECT_EQ(m_dialog->AvailableMap().at("N1"), QStringList{"C2"});

    // Only C2 is left available, yet the network moves as a whole and its two single entries
    // disappear.
    Click(1002, "N1", true);
    EXPECT_EQ(Texts(1071), QStringList{"N1"});
    EXPECT_EQ(Texts(1002), QStringList{"N2"});
    EXPECT_TRUE(Texts(1059).isEmpty());
    EXPECT_EQ(m_dialog->SelectedMap(), DocumentSelection({{"N1", std::nullopt}}));

    // Removing the whole network puts it back at the end with all its controllers.
    Click(1071, "N1");
    Button(1072)->click();
    EXPECT_EQ(Texts(1002), QStringList({"N2", "N1"}));
    EXPECT_TRUE(m_dialog->SelectedMap().empty());
    // All three controllers in the database's order: the list is read anew and not put together
    // from the remaining C2.
    EXPECT_EQ(m_dialog->AvailableMap().at("N1"), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(Buttons(), "0000");
    EXPECT_TRUE(Button(1)->hasFocus()) << "Remove went off: the focus is on OK";
}

TEST_F(DocumentItemsDlgTest, RemovingTheLastControllerEntryDropsTheNetwork)
{
    Click(1002, "N1");
    Click(1059, "C2", true);
    ASSERT_EQ(m_dialog->SelectedMap(), DocumentSelection({{"N1", QStringList{"C2"}}}));
    // A double-click in the selection list does the same as the Remove button.
    Click(1071, "N1::C2", true);
    EXPECT_TRUE(m_dialog->SelectedMap().empty());
    EXPECT_TRUE(Texts(1071).isEmpty());
    EXPECT_EQ(Texts(1059), QStringList({"C1", "C3", "C2"})) << "back at the end of the shown network's list";
    EXPECT_EQ(m_dialog->AvailableMap().at("N1"), QStringList({"C1", "C3", "C2"}));

    // A network not shown gets its controller back only in the map.
    Click(1059, "C1", true);
    // With N2 shown, C1 has to return to N1 without appearing in the visible list. N1 had C3 and
    // C2 left, so C1 comes last.
    Click(1002, "N2");
    Click(1071, "N1::C1");
    Button(1072)->click();
    EXPECT_EQ(Texts(1059), QStringList{"AHU_LONG_NAME_OF_THE_NORTH_WING_ROOF"});
    EXPECT_EQ(m_dialog->AvailableMap().at("N1"), QStringList({"C3", "C2", "C1"}));
}

TEST_F(DocumentItemsDlgTest, AddAllKeepsTheNetworkListedAndRemoveAllStartsAgain)
{
    Click(1002, "N1");
    Button(1027)->click();
    EXPECT_EQ(Texts(1071), QStringList({"N1::C1", "N1::C2", "N1::C3"}));
    // Add All leaves the network in its list, unlike adding it as a whole.
    EXPECT_EQ(Texts(1002), QStringList({"N1", "N2"}));
    EXPECT_TRUE(Texts(1059).isEmpty());
    // N1 is still selected, so Add stays on, while its empty controller list switches Add All off.
    EXPECT_EQ(Buttons(), "1001");
    Click(1002, "N2", true);
    EXPECT_EQ(Texts(1071), QStringList({"N1::C1", "N1::C2", "N1::C3", "N2"}));

    // Remove All keeps the network that was selected and shows its controllers again.
    Click(1002, "N1");
    // N2 had left the network list when it was added whole; Remove All brings it back in name
    // order, not at the end.
    Button(1078)->click();
    EXPECT_TRUE(Texts(1071).isEmpty());
    EXPECT_EQ(Texts(1002), QStringList({"N1", "N2"}));
    EXPECT_EQ(Texts(1059), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(Buttons(), "1010");
    Button(1)->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // OK is accepted with nothing selected and hands out an empty map.
    EXPECT_TRUE(m_dialog->TakeSelection().empty());
}
