// The project name dialog in its restore and new-name modes.
#include "CFilterEdit.h"
#include "CProjectNameDlg.h"
#include "DialogSupport.h"
#include "ProjectFixture.h"
#include "Screenshot.h"
#include "strings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using objdlg::Control;

class ProjectNameDlgTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("SITE1"), nullptr);
        ASSERT_TRUE(Current()->Close());
        ASSERT_NE(Create("PLANT"), nullptr);
        testsupport::messages().clear();
    }
    // The name typed as pasted text, which the edit's upper-casing of typed letters does not touch.
    static void Enter(CProjectNameDlg& dialog, const QString& name) { Control<CFilterEdit>(&dialog, 1266)->setText(name); }
};

TEST_F(ProjectNameDlgTest, RestoreModeLeftAloneKeepsTheName)
{
    CProjectNameDlg dialog;
    dialog.m_strNewName = "SITE1";
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Corvex Project Restore - SITE1");
    EXPECT_FALSE(Control<QComboBox>(&dialog, 1005)->isVisible());
    EXPECT_FALSE(Control<QLabel>(&dialog, 1372)->isVisible());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 1029)->isChecked());
    EXPECT_FALSE(Control<CFilterEdit>(&dialog, 1266)->isEnabled());
    EXPECT_TRUE(Control<CFilterEdit>(&dialog, 1266)->text().isEmpty());
    EXPECT_TRUE(Control<QPushButton>(&dialog, 1)->isDefault());
    testsupport::screenshot(&dialog, "project-name-restore");

    m_clock.advance(CProjectNameDlg::TimeOut - 1);
    EXPECT_TRUE(dialog.isVisible());
    m_clock.advance(1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nChoice, 0);
    EXPECT_TRUE(dialog.m_strNewName.isEmpty());
}

TEST_F(ProjectNameDlgTest, ADifferentNameStopsTheTimeOutAndMustBeNew)
{
    CProjectNameDlg dialog;
    dialog.m_strNewName = "SITE1";
    dialog.show();
    Control<QRadioButton>(&dialog, 1030)->click();
    EXPECT_FALSE(dialog.TimerRunning());
    EXPECT_TRUE(Control<CFilterEdit>(&dialog, 1266)->isEnabled());
    m_clock.advance(2 * CProjectNameDlg::TimeOut);
    ASSERT_TRUE(dialog.isVisible());

    struct Case {
        QString typed;
        QString message; // empty: accepted
    };
    const Case cases[] = {{"   ", "Invalid Project Name"},
                          {"Site1", LoadString(IDS_PROJECT_NAME_TAKEN)},
                          {" plant ", LoadString(IDS_PROJECT_NAME_TAKEN)},
                          {"A/B", LoadString(IDS_PROJECT_NAME_INVALID)},
                          {"  SITE2 ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testsupport::messages().clear();
        Enter(dialog, c.typed);
        Control<QPushButton>(&dialog, 1)->click();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(testsupport::messages().lastText(), c.message);
            EXPECT_TRUE(dialog.isVisible());
        } else {
            EXPECT_EQ(testsupport::messages().count(), 0);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
    EXPECT_EQ(dialog.m_nChoice, 1);
    EXPECT_EQ(dialog.m_strNewName, "SITE2");

    // Going back to the same name disables the field; OK then keeps the name.
    CProjectNameDlg back;
    back.show();
    Control<QRadioButton>(&back, 1030)->click();
    Control<QRadioButton>(&back, 1029)->click();
    EXPECT_FALSE(Control<CFilterEdit>(&back, 1266)->isEnabled());
    EXPECT_FALSE(back.TimerRunning());
    Control<QPushButton>(&back, 1)->click();
    EXPECT_EQ(back.result(), QDialog::Accepted);
    EXPECT_EQ(back.m_nChoice, 0);
}

TEST_F(ProjectNameDlgTest, NewNameModeOffersTheProjectsAndNeverEndsByItself)
{
    CProjectNameDlg dialog;
    dialog.m_strNewName = "PLANT";
    dialog.m_nChoice = -1;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Corvex Project Replicate");
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 1029)->isVisible());
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 1030)->isVisible());
    auto* projects = Control<QComboBox>(&dialog, 1005);
    ASSERT_TRUE(projects->isVisible());
    ASSERT_EQ(projects->count(), 2);
    EXPECT_EQ(projects->itemText(0), "PLANT");
    EXPECT_EQ(projects->itemText(1), "SITE1");
    EXPECT_EQ(projects->currentText(), "PLANT"); // the open project
    EXPECT_TRUE(Control<CFilterEdit>(&dialog, 1266)->isEnabled());
    testsupport::screenshot(&dialog, "project-name-new-name");

    EXPECT_FALSE(dialog.TimerRunning());
    m_clock.advance(3 * CProjectNameDlg::TimeOut);
    ASSERT_TRUE(dialog.isVisible());

    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(testsupport::messages().lastText(), "Invalid Project Name");
    ASSERT_TRUE(dialog.isVisible());
    projects->setCurrentIndex(1);
    Enter(dialog, "SITE1 COPY");
    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nChoice, -1);
    EXPECT_EQ(dialog.m_strProjectName, "SITE1");
    EXPECT_EQ(dialog.m_strNewName, "SITE1 COPY");

    // Without an open project the first listed project is proposed; Cancel ends with Cancel.
    ASSERT_TRUE(Current()->Close());
    CProjectNameDlg closed;
    closed.m_nChoice = -1;
    closed.show();
    EXPECT_EQ(Control<QComboBox>(&closed, 1005)->currentText(), "PLANT");
    Control<QPushButton>(&closed, 2)->click();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
}
