// The shipped module loaded by name as the host loads it: the sheet's nine pages and their help, the
// changed flag, the question before changes are thrown away, a page check that keeps the sheet open
// and stores nothing, and the documentation export.
#include "AirhandlerFixture.h"
#include "CCVAHUOutput.h"
#include "PropertySheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using airhandler::CCVAHUOutput;

// Tests compare this text whole with what the sheet asked, so its wording must match to the
// letter, including the two blanks before "with".
const char* const kDiscard = "Closing the property sheet will cause all the changes to be discarded. Do you want to "
                             "proceed  with this action ?";

// Drives the sheet through the control ids a user's clicks would reach, then checks three results:
// the changed flag, the messages asked and the stored NVs.
class Exports : public AirhandlerTest {
protected:
    // The screen through the module; the driver works the sheet. *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps)
    {
        // The cast is unchecked: it holds because the screen this module opens is a property
        // sheet. The value returned here is the changed flag, not what the steps return, so a test
        // whose steps return sheet.result() can still see -5.
        return ShowConfigurationThroughModule("Airhandler", plugintest::HostEntry(Ahu()), [steps](QDialog& shown) {
            return steps(static_cast<pluginkit::PropertySheet&>(shown));
        });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // Picks an entry by its text as a user would. A failed ASSERT leaves this helper but not the
    // calling test, which goes on with the old choice.
    static void Choose(pluginkit::PropertySheet& sheet, int id, const char* text)
    {
        auto* combo = sheet.findChild<QComboBox*>(QString::number(id));
        ASSERT_NE(combo, nullptr) << id;
        // findText gives -1 for a text that is not offered, so the next check also proves that the
        // choice exists on the current model.
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user. Without this line, handlers connected to that signal would not run.
        emit combo->activated(index);
    }
    // setText emits textChanged but not textEdited, so a page that listened for the latter would
    // not notice this change.
    static void Type(pluginkit::PropertySheet& sheet, int id, const char* text)
    {
        auto* edit = sheet.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(QLatin1String(text));
    }
};

TEST_F(Exports, CancelWithApplyDisabledAsksNothingAndLeavesTheFlag)
{
    const QString io = NV("nciIoSelect");
    QStringList tabs;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Configuration Screen For AHU_001");
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        // Moving on also leaves the page before, so this loop shows that an untouched page lets
        // itself be left as well as shown.
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            EXPECT_TRUE(sheet.SetActivePage(i));
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing a page is no change";
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // The starting value survives, so a plain Cancel does not write the flag at all, not even a 0.
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(tabs, QStringList({"Outputs", "Inputs", "H/C Stages", "Economizer", "Equipment Control", "Zone Options",
                                 "Miscellaneous", "Custom Wiring", "PID"}));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(NV("nciIoSelect"), io);
}

TEST_F(Exports, OkWithTheActivePageInvalidStaysOpenAndStoresNothing)
{
    SetModel(1);
    const QString io = NV("nciIoSelect"), config = NV("nciConfig"), aux1 = NV("nciAux1SetPt");
    bool stayed = false;
    QStringList asked;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, CCVAHUOutput::IDC_HEATING, "HeatingFloating");
        // A value the page refuses. The time ends up in a single byte of nciConfig, where 300
        // would not fit; the 200 typed later does.
        Type(sheet, CCVAHUOutput::IDC_HEAT_MOTOR, "300");
        Press(sheet, pluginkit::IDOK_BUTTON);
        // Noted while the sheet is open, since the state after the refused OK is gone once the
        // second OK ends the sheet.
        stayed = !sheet.HasEnded() && sheet.GetActiveIndex() == 0;
        EXPECT_EQ(NV("nciIoSelect"), io);
        EXPECT_EQ(NV("nciConfig"), config);
        // Cancel now asks; No keeps the sheet.
        messages().clear();
        messages().answer(platform::IDNO);
        // The messages of the refused OK were cleared first, so the list copied next holds nothing
        // but the question raised by this Cancel.
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        asked = messages().texts();
        EXPECT_FALSE(sheet.HasEnded());
        Type(sheet, CCVAHUOutput::IDC_HEAT_MOTOR, "200");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, QStringList{kDiscard});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(NV("nciAux1SetPt"), aux1);
    // Characters 2 and 3 of the hex text are the second byte: 200 is 0xc8.
    EXPECT_EQ(NV("nciConfig").mid(2, 2), "c8") << "the heat motor time";
    // The floating pair where the heat stages were.
    EXPECT_EQ(NV("nciIoSelect").left(16), "190a02011112ffff");
}

// Cool1 is applied and Heat1 is then thrown away. The flag has to report the first although the
// sheet ends by Cancel.
TEST_F(Exports, AnApplyBeforeCancelIsStillReported)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, CCVAHUOutput::IDC_COOLING, "Cool1");
        Press(sheet, pluginkit::ID_APPLY_NOW);
        // Apply is disabled again once the changes are stored, so the question at Cancel can only
        // come from the Heat1 choice that follows.
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Choose(sheet, CCVAHUOutput::IDC_HEATING, "Heat1");
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // The Cancel must not reset what the Apply reported.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().texts(), QStringList{kDiscard});
    // Cool2 gave way; the rest stand as they stood.
    EXPECT_EQ(NV("nciIoSelect").left(16), "190aff010605ffff");
}

TEST_F(Exports, EachPageOpensItsHelpKeyword)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            EXPECT_TRUE(sheet.SetActivePage(i)) << i;
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // The keywords are expected in page order, which also proves that there was one help call for
    // each of the nine pages.
    EXPECT_EQ(HelpKeywords(), QStringList({"Configuring DEZAD Controller Outputs",
                                           "Configuring DEZAD Controller Inputs",
                                           "Configuring DEZAD Controller H/C Stages",
                                           "Configuring DEZAD Controller Economizer",
                                           "Configuring DEZAD Controller Equipment Control",
                                           "Configuring DEZAD Controller Zone Options",
                                           "Configuring DEZAD Controller Miscellaneous Settings",
                                           "Configuring DEZAD Controller Custom Wiring",
                                           "Configuring DEZAD Controller PID"}));
    // The text before the first '|' of a call is the help file's path. An empty list would pass
    // this loop, but the keyword comparison above rules that out.
    for (const QString& call : HelpCalls())
        EXPECT_TRUE(call.section('|', 0, 0).endsWith("/Lumetra.hlp")) << call.toStdString();
}

TEST_F(Exports, TheDocumentationExportWritesTheSections)
{
    // The checks look at the frame of the report and a few section ends: two line breaks and 70
    // equals signs first, the PID section and 70 asterisks last.
    const QByteArray text = DocumentThroughModule("Airhandler", Ahu());
    EXPECT_TRUE(text.startsWith("\n\n" + QByteArray(70, '=')));
    EXPECT_TRUE(text.contains("CONFIGURATION SUMMARY FOR AHU_001"));
    EXPECT_TRUE(text.contains("End of the Inputs Page Summary\n"));
    EXPECT_TRUE(text.contains("End of the Custom Wiring Page Summary\n"));
    EXPECT_TRUE(text.endsWith("End of the PID Page Summary\n" + QByteArray(70, '*') + "\n\n"));
}

} // namespace
