// The holiday and temporary selections of a global schedule.
#include "CListBox.h"
#include "CSelectScheduleDlg.h"
#include "VN36BPluginFixture.h"

#include <QPushButton>

namespace {

// Runs the holiday and temporary selection dialogs through their buttons and checks both lists,
// the result and the change flag. The caller gives the collection's names to the constructor and
// the current choice in m_lstAssigned, then reads that member back after DoModal. Texts turns a
// list box into a string list in display order, so one comparison covers both content and sorting.
QStringList Texts(pluginkit::CListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->GetCount(); ++i)
        texts << list->GetText(i);
    return texts;
}

TEST(SelectSchedule, NamesAreSortedAndCompareWithoutCase)
{
    vn36b::CSelectHolidayDlg dialog({"Summer", "easter", "XMAS", "Bank"});
    // "xmas" matches "XMAS" of the collection and so is not offered again, while "Gone" matches
    // nothing and is still listed as assigned.
    dialog.m_lstAssigned = {"xmas", "Gone"};
    int result = 0;
    pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
        EXPECT_EQ(Texts(dialog.Assigned()), QStringList({"Gone", "xmas"})) << "a name the collection lost stays";
        EXPECT_EQ(Texts(dialog.Available()), QStringList({"Bank", "easter", "Summer"}));
        // Index 1 of Bank, easter, Summer is "easter", which button 228 assigns. Button 229 goes
        // the other way and makes "Gone" available although the collection never had it.
        dialog.Available()->SetCurSel(1);
        shown.findChild<QPushButton*>("228")->click();
        dialog.Assigned()->SetCurSel(dialog.Assigned()->FindStringExact(-1, "gone"));
        shown.findChild<QPushButton*>("229")->click();
        EXPECT_EQ(Texts(dialog.Available()), QStringList({"Bank", "Gone", "Summer"}));
        shown.findChild<QPushButton*>("226")->click();
        return shown.result();
    });
    result = dialog.DoModal();
    pluginkit::SetModalDriver({});
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_bChanged, 1);
    EXPECT_EQ(dialog.m_lstAssigned, QStringList({"easter", "xmas"}));
}

TEST(SelectSchedule, OkWithoutMovesAndCancel)
{
    vn36b::CSelectTemporaryDlg dialog({"B", "A", "C"});
    dialog.m_lstAssigned = {"C", "A"};
    pluginkit::SetModalDriver([](QDialog& shown) -> std::optional<int> {
        shown.findChild<QPushButton*>("1")->click();
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_bChanged, 0);
    // The names come back sorted even though nothing was moved and m_bChanged stayed 0.
    EXPECT_EQ(dialog.m_lstAssigned, QStringList({"A", "C"}));

    vn36b::CSelectTemporaryDlg cancelled({"B", "A"});
    cancelled.m_lstAssigned = {"B"};
    pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
        cancelled.Available()->SetCurSel(0);
        shown.findChild<QPushButton*>("228")->click();
        shown.findChild<QPushButton*>("2")->click();
        return shown.result();
    });
    EXPECT_EQ(cancelled.DoModal(), QDialog::Rejected);
    pluginkit::SetModalDriver({});
    EXPECT_EQ(cancelled.m_lstAssigned, QStringList{"B"});
    // A move raises the flag at once and Cancel does not lower it, so a caller has to look at the
    // result of DoModal before the flag.
    EXPECT_EQ(cancelled.m_bChanged, 1);
}

} // namespace
