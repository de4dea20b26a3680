// The pages' shared checks on a dialog of their own: an empty remote point refused only when saving,
// and the unit code of a unit list's choice.
#include "CHmrUnitsDlg.h"
#include "DataExchange.h"
#include "Help.h"
#include "HmrPageUtilities.h"
#include "MessageRecorder.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each case gets its own recorder, dialog and exchange, so a failure or message from one row
// cannot count in the next. The text goes straight to the check, so the dialog needs no controls.
TEST(PageUtilities, AnEmptyRemotePointFailsOnlyASave)
{
    const struct {
        bool save;
        const char* point;
        bool fails;
    } cases[] = {
        {true, "", true},
        {false, "", false},
        {true, "VAV_1:Space Temp", false},
    };
    for (const auto& c : cases) {
        platform::MessageRecorder messages;
        QDialog dialog;
        pluginkit::DataExchange dx(&dialog, c.save);
        vn36a::DDV_RemotePointSelected(dx, c.point);
        EXPECT_EQ(dx.Failed(), c.fails) << c.save << " " << c.point;
        if (c.fails) {
            // An assertion, because front() below needs a message to exist.
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastText(), "Remote point not selected");
            EXPECT_EQ(messages.messages().front().type, unsigned(platform::MB_OK | platform::MB_ICONWARNING));
        } else {
            EXPECT_EQ(messages.count(), 0);
        }
    }
}

TEST(PageUtilities, TheSelectedUnitCodeOfAUnitList)
{
    QDialog dialog;
    auto* units = new QComboBox(&dialog);
    // The control is found by its number as object name, so 1180 matches this list and 1181
    // nothing.
    units->setObjectName("1180");
    for (int i = 0; i < 17; ++i)
        units->addItem(QString::number(i));
    units->setCurrentIndex(4);
    // The code follows the row, not the text: row 4 reads "4" but gives 62.
    EXPECT_EQ(vn36a::GetSelectedUnitCode(1180, &dialog), 62);
    // With no row chosen the result is 220, the same as for a missing control.
    units->setCurrentIndex(-1);
    EXPECT_EQ(vn36a::GetSelectedUnitCode(1180, &dialog), 220);
    EXPECT_EQ(vn36a::GetSelectedUnitCode(1181, &dialog), 220); // no such control
}

TEST(PageUtilities, TheUnitsDialogsHelpIsThePluginsTopic)
{
    QStringList keywords;
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { keywords << keyword; });
    vn36a::CHmrUnitsDlg dialog(vn36a::HmrUnitsForm(), 0);
    dialog.findChild<QPushButton*>("9")->click();
    // The handler holds a reference to the local keywords, so the previous one must be back before
    // this test returns.
    platform::setHelpHandler(previous);
    EXPECT_EQ(keywords, QStringList{"Advanced Engineering Unit Settings"});
}

} // namespace
