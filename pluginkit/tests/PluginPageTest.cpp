// The plug-ins' sheet page: Help opens its keyword in the call's help file, the user's changes mark it
// modified, showing it again keeps the Apply state and takes what it mirrors, and Apply clears its mark.
#include "CCallContext.h"
#include "CConfigSheet.h"
#include "CPluginPage.h"
#include "DataExchange.h"
#include "Help.h"
#include "ScreenHelpers.h"

#include <QLineEdit>
#include <QPushButton>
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

} // namespace
