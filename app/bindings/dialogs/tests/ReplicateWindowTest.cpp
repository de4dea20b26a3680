// The Replicate window opened from its menu entries, a run from its controls, and the report of a
// run with its Save and the question when it closes unsaved.
#include "CCorvexFileDialog.h"
#include "CItemTipListBox.h"
#include "CListCtrl.h"
#include "CReplicateReportDlg.h"
#include "CReplicateWindow.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "FrameFixture.h"
#include "ModalDialogs.h"
#include "ReplicateStrings.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using objdlg::Control;

namespace {

// Plant's networks SOUTH (FAN 1) and NORTH (AHU 12, BOX 3), NORTH open and current, made through the
// model so that copies can be added.
class ReplicateWindowTest : public FrameTest {
protected:
    // The loop runs once for each network and overwrites m_network and m_subnet as it goes, so
    // after SOUTH and then NORTH both members point at NORTH's objects. Swapping the two names
    // would change which network is current, as well as the list order that the tests compare.
    void SetUp() override
    {
        FrameTest::SetUp();
        for (const char* name : {"SOUTH", "NORTH"}) {
            // This local object only carries the values that AddNetwork stores. The network that
            // stays open is a second object, loaded by name from what was stored and handed to
            // SetCurrentNetwork.
            CNetwork added(Current());
            added.SetName(name);
            added.SetDomain0ID(0x123456);
            added.SetDomain0Length(3);
            ASSERT_EQ(Current()->AddNetwork(&added), 1);
            added.AddUniqueSubnetIDEntry();
            m_network = new CNetwork(Current());
            m_network->Load(name, 1);
            Current()->SetCurrentNetwork(m_network);
            // The subnet takes the network's name plus " 1", giving "NORTH 1", which is the third
            // step of the tree path the first test looks up.
            m_subnet = modeltest::AddSubnet(*m_network, 1, QStringLiteral("%1 1").arg(name));
            const QStringList controllers = QString(name) == "SOUTH" ? QStringList{"FAN 1"} : QStringList{"AHU 12", "BOX 3"};
            for (const QString& controller : controllers)
                ASSERT_NE(modeltest::AddController(*m_subnet, controller, ctype::FCU), nullptr);
        }
        Tree()->HighlightCurrentNetwork();
        Frame()->UpdateCommandStates();
        // Whatever the setup reported is dropped here, so a later check for an empty message list
        // speaks of the test's own actions.
        testsupport::messages().clear();
    }
    // Gives an empty string when the list has no current row, so a missing selection fails a
    // comparison by name and is not dereferenced.
    static QString Selected(QWidget* window, int id)
    {
        const QListWidgetItem* item = Control<pluginkit::CItemTipListBox>(window, id)->currentItem();
        return item ? item->text() : QString();
    }
    // The texts keep the order of the rows, so comparing them checks the order of the list as well
    // as its content.
    static QStringList Items(QWidget* window, int id)
    {
        QStringList texts;
        auto* list = Control<pluginkit::CItemTipListBox>(window, id);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The network's controllers as the project's file holds them.
    QStringList Names(const QString& network)
    {
        // The names are sorted before they are returned, so the expected lists are written
        // alphabetically and do not depend on the order in which the database yields its rows.
        QStringList names;
        Db()->GetControllersInNetworkFromProjectDatabase(network, names);
        names.sort();
        return names;
    }
    void Select(QTreeWidgetItem* item) { Frame()->TreeControl()->setCurrentItem(item); }

    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
};

} // namespace

TEST_F(ReplicateWindowTest, FromTheTreeTheControllerIsPreselectedAndARunMakesItsCopies)
{
    Select(Tree()->FindControllerItem("Plant", "NORTH", "NORTH 1", "AHU 12"));
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_TREE_CONTROLLER_REPLICATE));
    bool ran = false;
    // The handler has to be registered before ExecuteCommand, because the command does not return
    // while the window is open. The flag proves that the checks inside ran at all; without it a
    // command that opened nothing would pass them unnoticed.
    testsupport::whenModal([&](QWidget* window) {
        ran = true;
        EXPECT_EQ(window->windowTitle(), "Replicate");
        EXPECT_EQ(Control<QComboBox>(window, 1005)->currentText(), "Plant");
        EXPECT_EQ(Control<QComboBox>(window, 1004)->currentText(), "Plant");
        EXPECT_EQ(Items(window, 1007), (QStringList{"SOUTH", "NORTH"}));
        EXPECT_EQ(Selected(window, 1007), "NORTH");
        EXPECT_EQ(Items(window, 1362), (QStringList{"AHU 12", "BOX 3"}));
        EXPECT_EQ(Selected(window, 1362), "AHU 12");
        // The list of target networks starts on its first row, SOUTH, although the source is
        // NORTH. The run below therefore has to choose row 1 to copy within NORTH.
        EXPECT_EQ(Selected(window, 1393), "SOUTH");
        EXPECT_EQ(Control<QLineEdit>(window, 1000)->text(), "AHU??");
        for (int id : {1069, 1071, 1073})
            EXPECT_EQ(Control<QSpinBox>(window, id)->value(), 1) << id;
        EXPECT_EQ(Control<QSpinBox>(window, 1069)->maximum(), 120);
        EXPECT_EQ(Control<QSpinBox>(window, 1071)->minimum(), 0);
        EXPECT_EQ(Control<QSpinBox>(window, 1073)->maximum(), 100);
        EXPECT_TRUE(Control<QPushButton>(window, 1013)->isDefault());
        testsupport::screenshot(window, "replicate");

        // Another controller proposes its own name; the copies go into the chosen network.
        auto* controllers = Control<pluginkit::CItemTipListBox>(window, 1362);
        controllers->setCurrentRow(1);
        EXPECT_EQ(Control<QLineEdit>(window, 1000)->text(), "BOX??");
        Control<pluginkit::CItemTipListBox>(window, 1393)->setCurrentRow(1);
        Control<QSpinBox>(window, 1069)->setValue(2);
        Control<QSpinBox>(window, 1071)->setValue(4);
        Control<QPushButton>(window, 1013)->click();
        EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
        // The lists show the networks as they were first read.
        EXPECT_EQ(Items(window, 1362), (QStringList{"AHU 12", "BOX 3"}));
        // The run leaves the window open, so it has to be closed here for ExecuteCommand to
        // return.
        Control<QPushButton>(window, 2)->click();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_TREE_CONTROLLER_REPLICATE));
    EXPECT_TRUE(ran);
    EXPECT_EQ(Names("NORTH"), (QStringList{"AHU 12", "BOX 3", "BOX04", "BOX05"}));
    // SOUTH was the target preselected when the window opened. That it still holds only FAN 1
    // shows that the run used the row chosen later.
    EXPECT_EQ(Names("SOUTH"), QStringList{"FAN 1"});
    // The open network must still be the same object after the run, and the shared database
    // pointer must again be the project's own, since code that runs after the window relies on
    // both.
    EXPECT_EQ(Current()->CurrentNetwork(), m_network);
    EXPECT_EQ(m_pDLLProjDbsPtr, Current()->ProjectDatabase());
}

TEST_F(ReplicateWindowTest, FromTheMenuTheFirstNetworkAndControllerAreSelected)
{
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_CONTROLLER_REPLICATE));
    // Filled by the handler and compared after the command. They stay empty if no window opens, so
    // the comparisons fail in that case and no separate flag is needed.
    QString network, controller, name;
    testsupport::whenModal([&](QWidget* window) {
        network = Selected(window, 1007);
        controller = Selected(window, 1362);
        name = Control<QLineEdit>(window, 1000)->text();
        // Escape closes it as Close does.
        static_cast<QDialog*>(window)->reject();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_REPLICATE));
    // NORTH is the current network, yet the menu entry starts at the first network in the list;
    // only the tree entry takes its selection from the item that was clicked.
    EXPECT_EQ(network, "SOUTH");
    EXPECT_EQ(controller, "FAN 1");
    EXPECT_EQ(name, "FAN??");
}

TEST_F(ReplicateWindowTest, TheReportListsThePointsAndAsksBeforeClosingUnsaved)
{
    UnconfiguredPointLists lists{{"StartStop Loop1", "StartStop Loop1", "Extra"},
                                 {"MAIN FAN", "MAIN FAN"},
                                 {"Bypass Input", "Start/Stop Digital Output"}};
    // The report holds a pointer to the lists and does not own them, so lists must outlive the
    // three dialogs below that are given this report.
    ReplicateReport report{"Plant", "NORTH", "BM_1", "Plant", "SOUTH", &lists, ctype::VN36A,
                           QString::fromLatin1(replstr::NOTE_DIAL_OUT)};
    {
        CReplicateReportDlg dialog;
        dialog.m_report = report;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Replicate Report for BM_1");
        auto* list = Control<pluginkit::CListCtrl>(&dialog, 211);
        ASSERT_EQ(list->GetItemCount(), 2); // while all three lists have an entry
        // Row 1 takes the second entry of each list, one list per column. The first list has three
        // entries and the others two, so its "Extra" has no partner and gets no row.
        EXPECT_EQ(list->GetItemText(1, 0), "StartStop Loop1");
        EXPECT_EQ(list->GetItemText(1, 1), "MAIN FAN");
        EXPECT_EQ(list->GetItemText(1, 2), "Start/Stop Digital Output");
        EXPECT_EQ(list->headerItem()->text(2), "Unconfigured Point Names");
        EXPECT_EQ(Control<QLabel>(&dialog, 1396)->text(), replstr::NOTE_DIAL_OUT);
        testsupport::screenshot(&dialog, "replicate-report");

        // Closed unsaved: the question; No closes without a file.
        testsupport::messages().answer(platform::IDNO);
        // The answer is queued before the click because the question is asked and answered inside
        // the click.
        Control<QPushButton>(&dialog, 2)->click();
        EXPECT_EQ(testsupport::messages().lastText(), replstr::REPORT_NOT_SAVED);
        EXPECT_FALSE(dialog.isVisible());
    }

    // Yes, and the file dialog cancelled: closed all the same. Then Save writes and closes.
    QStringList paths{QString(), m_dir.file("report.txt")};
    QString filter;
    int purpose = -1;
    // Stands in for the file chooser. Each call takes the next path: the empty one counts as
    // Cancel, the second is chosen as the file. There are exactly two entries, so a further call
    // would find the list empty.
    const auto previous = CCorvexFileDialog::SetRunner([&](CCorvexFileDialog& chooser) {
        filter = chooser.Filter();
        purpose = chooser.Purpose();
        const QString path = paths.takeFirst();
        if (path.isEmpty())
            return int(platform::IDCANCEL);
        chooser.SetPathName(path);
        return int(platform::IDOK);
    });
    {
        CReplicateReportDlg dialog;
        dialog.m_report = report;
        dialog.show();
        testsupport::messages().answer(platform::IDYES);
        Control<QPushButton>(&dialog, 2)->click();
        EXPECT_FALSE(dialog.isVisible());
        // Closed and saved are separate results: after Yes and a cancelled chooser the dialog is
        // gone, but it does not claim to have been saved.
        EXPECT_FALSE(dialog.Saved());
        EXPECT_EQ(filter, "UnconfiguredPoints Report Files (*.txt)|*.txt|| ");
        EXPECT_EQ(purpose, CCorvexFileDialog::ReplicateReport);
    }
    {
        CReplicateReportDlg dialog;
        dialog.m_report = report;
        dialog.show();
        testsupport::messages().clear();
        // Save closes the dialog by itself. The messages were cleared just before, so the empty
        // list checked below shows that a saved report closes without the question.
        Control<QPushButton>(&dialog, 1006)->click();
        EXPECT_TRUE(dialog.Saved());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    }
    // The runner refers to local variables of this test, so the previous one has to be put back
    // before they go out of scope.
    CCorvexFileDialog::SetRunner(previous);
    QFile file(m_dir.file("report.txt"));
    // Opened without text mode, so the line ends are not translated and the comparisons see the
    // \r\n pairs as they stand in the file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.startsWith("          Source Project     : Plant\r\n          Source Network     : NORTH\r\n"));
    EXPECT_TRUE(saved.endsWith("\r\n\r\nNote:" + QByteArray(replstr::NOTE_DIAL_OUT) + "\r\n"));
}
