// The plug-ins' sheet page: Help opens its keyword in the call's help file, the user's changes mark it
// modified (a grid's cells too, however their edit ends), showing it again keeps the Apply state and
// takes what it mirrors, and Apply clears its mark.
#include "CCallContext.h"
#include "CConfigSheet.h"
#include "CPluginPage.h"
#include "CSpreadSheet.h"
#include "DataExchange.h"
#include "GridInput.h"
#include "Help.h"
#include "ScreenHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

class MirrorPage : public pluginkit::CPluginPage {
public:
    MirrorPage(pluginkit::CConfigSheet& sheet, QString name, int& shared)
        : CPluginPage(sheet, 100, name, name + " keyword"), m_shared(shared)
    {
    }
    bool OnInitDialog() override
    {
        pluginkit::Named(new QLineEdit(Window()), 1001);
        return CPluginPage::OnInitDialog();
    }
    void DoDataExchange(pluginkit::DataExchange& dx) override { dx.Text(1001, value); }
    void EnterPage() override { value = m_shared; }

    int value = 0;

private:
    int& m_shared;
};

TEST(PluginPage, HelpChangesShowingAndApply)
{
    QStringList help;
    const platform::HelpHandler previous = platform::setHelpHandler(
        [&](const QString& file, const QString& keyword) { help << file + QLatin1Char('|') + keyword; });
    pluginkit::CCallContext context;
    context.m_strHelpFile = QStringLiteral("/opt/help/Lumetra.hlp");
    int shared = 4;
    pluginkit::CConfigSheet sheet(ControllerData{}, QStringLiteral("Sheet"));
    sheet.SetContext(&context);
    MirrorPage first(sheet, QStringLiteral("First"), shared), second(sheet, QStringLiteral("Second"), shared);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.CreateSheet();
    EXPECT_EQ(first.Control<QLineEdit>(1001)->text(), "4") << "shown from what it mirrors";
    EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing is no change";

    first.Control<QLineEdit>(1001)->setText("7");
    EXPECT_TRUE(first.ApplyEnabled());
    shared = 9;
    sheet.SetActivePage(1);
    EXPECT_EQ(second.Control<QLineEdit>(1001)->text(), "9");
    EXPECT_TRUE(sheet.IsApplyEnabled()) << "the first page's change still waits";
    sheet.Button(pluginkit::IDHELP_BUTTON)->click();
    EXPECT_EQ(help, QStringList{"/opt/help/Lumetra.hlp|Second keyword"});

    EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
    EXPECT_FALSE(first.IsModified());
    EXPECT_FALSE(sheet.IsApplyEnabled());
    EXPECT_FALSE(sheet.HasEnded());
    platform::setHelpHandler(previous);
}

// A page whose store takes the first cell of its grid; the second column holds check boxes.
class GridPage : public pluginkit::CPluginPage {
public:
    explicit GridPage(pluginkit::CConfigSheet& sheet) : CPluginPage(sheet, 101, "Grid", "Grid keyword") {}
    bool OnInitDialog() override
    {
        grid = pluginkit::Named(new pluginkit::CSpreadSheet(Window()), 1002);
        grid->SetColumnCount(2);
        grid->SetRowCount(3);
        grid->SetCol(2);
        grid->SetRow(-1);
        grid->SetCellType(pluginkit::SpreadCellType::CheckBox);
        grid->SetCol(1);
        grid->SetRow(1);
        grid->SetText("37.4");
        (new QVBoxLayout(Window()))->addWidget(grid);
        return CPluginPage::OnInitDialog();
    }
    bool StorePage() override
    {
        grid->SetCol(1);
        grid->SetRow(1);
        stored = grid->Text();
        return true;
    }

    pluginkit::CSpreadSheet* grid = nullptr;
    QString stored;
};

// A cell's edit changes the page as soon as the cell takes it, however the edit ends, so that OK
// stores it; an edit that changed nothing leaves the page as it was.
TEST(PluginPage, AGridCellTheUserChangedChangesThePage)
{
    using plugintest::EditCellByDoubleClick;
    const struct {
        const char* how;
        std::function<void(GridPage&, pluginkit::CConfigSheet&)> edit;
        bool changed;
        const char* stored; // by OK
    } cases[] = {
        {"Enter", [](GridPage& p, auto&) { EditCellByDoubleClick(*p.grid, 1, 1, "38.5"); }, true, "38.5"},
        {"Tab", [](GridPage& p, auto&) { EditCellByDoubleClick(*p.grid, 1, 1, "38.5", Qt::Key_Tab); }, true, "38.5"},
        {"a click on another cell",
         [](GridPage& p, auto&) {
             EditCellByDoubleClick(*p.grid, 1, 1, "38.5", Qt::Key_unknown);
             plugintest::ClickCell(*p.grid, 1, 3);
         },
         true, "38.5"},
        {"OK clicked while the editor is open",
         [](GridPage& p, auto&) { EditCellByDoubleClick(*p.grid, 1, 1, "38.5", Qt::Key_unknown); }, true, "38.5"},
        {"a check box", [](GridPage& p, auto&) { plugintest::ClickCell(*p.grid, 2, 2); }, true, "37.4"},
        {"Escape", [](GridPage& p, auto&) { EditCellByDoubleClick(*p.grid, 1, 1, "38.5", Qt::Key_Escape); }, false, ""},
        {"the same text", [](GridPage& p, auto&) { EditCellByDoubleClick(*p.grid, 1, 1, "37.4"); }, false, ""},
    };
    for (const auto& c : cases) {
        pluginkit::CConfigSheet sheet(ControllerData{}, QStringLiteral("Sheet"));
        GridPage page(sheet);
        sheet.AddPage(&page);
        sheet.CreateSheet();
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet)) << c.how;
        ASSERT_FALSE(sheet.IsApplyEnabled()) << c.how;
        c.edit(page, sheet);
        if (QString(c.how).startsWith("OK")) {
            ASSERT_NE(plugintest::OpenEditor<QLineEdit>(*page.grid), nullptr) << c.how;
        } else {
            EXPECT_EQ(page.IsModified(), c.changed) << c.how;
            EXPECT_EQ(sheet.IsApplyEnabled(), c.changed) << c.how;
        }
        QTest::mouseClick(sheet.Button(pluginkit::IDOK_BUTTON), Qt::LeftButton);
        EXPECT_TRUE(sheet.HasEnded()) << c.how;
        EXPECT_EQ(page.stored, c.stored) << c.how;
    }
}

} // namespace
