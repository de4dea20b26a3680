// What the name fields of the object dialogs take as the user types or pastes, and what they say
// about what they left out.
#include "CEditProjectDlg.h"
#include "CNewControllerDlg.h"
#include "CNewNetworkDlg.h"
#include "CRestoreNameClashDlg.h"
#include "ObjectDialogFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <functional>

using objdlg::Control;

namespace {

// Sends one key at a time, so each refused character is an event of its own and replaces the tip
// of the one before: "test%net';" ends with a tip for ";" alone.
void typeInto(QLineEdit* edit, const QString& text)
{
    QTest::keyClicks(edit, text);
}

// The text arrives as one insertion, so a single tip can name everything left out of it. The
// clipboard's earlier content is overwritten.
void pasteInto(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// With LUMETRA_SCREENSHOT_DIR set, the screen around the dialog, the tip below the field included.
void screenshotWithTip(QWidget* dialog, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !dialog->screen())
        return;
    // Lets the dialog and its tip be painted before the screen is grabbed.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // The tip is a window of its own and can reach past the dialog, so the area grows to the right
    // and downwards.
    const QRect area = dialog->frameGeometry().adjusted(0, 0, 420, 60);
    dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(dir + "/" + name + ".png");
}

const QString nameChars = QStringLiteral("This field takes letters, digits, blanks and underscores only; \"%1\" was left out.");
const QString holds = QStringLiteral("This field holds at most %1 characters; \"%2\" was left out.");

} // namespace

class TypedNamesTest : public ObjectDialogTest {};

TEST_F(TypedNamesTest, ANameTakesWhatItsRuleAllowsAsItComesInAndSaysWhatItLeftOut)
{
    // The controller dialog is built on a network, which therefore has to exist with a subnet
    // before the cases run.
    AddAndOpen("NORTH");
    AddSubnet(Current()->CurrentNetwork(), 1, "FLOOR_1");
    using Put = void (*)(QLineEdit*, const QString&);
    struct Case {
        const char* label;
        std::function<QDialog*()> dialog;
        int field;
        Put put;
        QString start; // the field's text before, the caret at its end
        QString text;
        QString shown;
        QString tip; // empty: nothing was left out, no tip
    };
    // These make a new dialog for every case; the loop's unique_ptr owns it.
    const auto network = [this] { return new CNewNetworkDlg(Project()); };
    const auto controller = [this] { return new CNewControllerDlg(Network(), Database()); };
    const auto project = [this] { return new CEditProjectDlg(Project()); };
    const auto clash = [] { return new CRestoreNameClashDlg; };
    // In the case with both faults, "AHU_" uses 4 of 18 places. The pasted text loses "-", "." and
    // "-", each sign named once in the tip, which leaves EASTWINGFLOORONE with 16 letters. 14 fit,
    // so "NE" is reported as too long.
    const Case cases[] = {
        // Each key refused says so; the tip shows the last.
        {"typed network name", network, 1000, typeInto, "", "test%net';", "TESTNET", nameChars.arg(";")},
        {"pasted network name", network, 1000, pasteInto, "", "plant_2 (east)", "PLANT_2 EAST", nameChars.arg("()")},
        {"typed name", network, 1000, typeInto, "", "north 2", "NORTH 2", ""},
        {"pasted long controller name", controller, 1000, pasteInto, "", "VeryLongNameWith Spaces",
         "VERYLONGNAMEWITH S", holds.arg(18).arg("PACES")},
        {"typed into a full controller name", controller, 1000, typeInto, "ABCDEFGHIJKLMNOPQR", "s",
         "ABCDEFGHIJKLMNOPQR", holds.arg(18).arg("S")},
        {"pasted, both at once", controller, 1000, pasteInto, "AHU_", "east-wing.floor-one", "AHU_EASTWINGFLOORO",
         nameChars.arg("-.") + "\n" + holds.arg(18).arg("NE")},
        {"pasted project name", project, 1000, pasteInto, "", "Plant/2", "PLANT2", nameChars.arg("/")},
        {"restored project's new name", clash, 1071, pasteInto, "", "old.plant", "OLDPLANT", nameChars.arg(".")},
        {"pasted refresh time", project, 1035, pasteInto, "", "30 sec", "30",
         "This field takes digits only; \" sec\" was left out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A tip still up from the case before would otherwise be read as this one's.
        QToolTip::hideText();
        std::unique_ptr<QDialog> dialog(c.dialog());
        dialog->show();
        auto* edit = Control<QLineEdit>(dialog.get(), c.field);
        ASSERT_NE(edit, nullptr);
        edit->setText(c.start);
        edit->setFocus();
        c.put(edit, c.text);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip);
        // Holds for one case, the paste behind "AHU_", whose tip has two lines.
        if (c.put == pasteInto && c.field == 1000 && !c.start.isEmpty())
            screenshotWithTip(dialog.get(), QStringLiteral("name-left-out-tip"));
    }
}

// Text set by the program keeps its small letters; capitals are made from what the user types or
// pastes.
TEST_F(TypedNamesTest, AStoredNameIsShownAsItStands)
{
    CNewNetworkDlg dialog(Project());
    auto* edit = Control<QLineEdit>(&dialog, 1000);
    edit->setText("site_1");
    EXPECT_EQ(edit->text(), "site_1");
}
