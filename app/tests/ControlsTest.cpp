// The small controls: the name and hexadecimal filter of CFilterEdit, the splash screen's taking of
// a first key press, the status bar's panes and areas, the file-dialog filter text.
#include "CCorvexFileDialog.h"
#include "CFilterEdit.h"
#include "CProgressStatusBar.h"
#include "CSplashScreen.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(FilterEditTest, CharactersPassByMode)
{
    CFilterEdit edit;
    struct Case {
        int mode;
        QChar c;
        bool valid;
    } cases[] = {
        {0, 'G', true},  {0, 'g', true},  {0, '7', true},  {0, '_', true},  {0, ' ', true}, {0, '-', false},
        {0, '.', false}, {1, 'g', false}, {1, 'G', false}, {1, 'f', true},  {1, 'A', true}, {1, '9', true},
        {1, ' ', false}, {2, 'A', false}, {2, '5', true},  {0, QChar(8), true},
    };
    for (const Case& c : cases) {
        edit.SetMode(c.mode);
        EXPECT_EQ(edit.IsValidChar(c.c) != 0, c.valid) << "mode " << c.mode << " char " << int(c.c.unicode());
    }
    // Ctrl+C and Ctrl+V pass in every mode.
    edit.SetMode(1);
    EXPECT_TRUE(edit.AcceptsTyped(QChar(22)));
    EXPECT_TRUE(edit.AcceptsTyped(QChar(3)));
}

namespace {
void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

TEST(FilterEditTest, TypedCharactersAreFiltered)
{
    CFilterEdit edit;
    edit.SetMode(CFilterEdit::HexDigits);
    typeText(&edit, "1g2F-");
    EXPECT_EQ(edit.text(), "12F");
    edit.clear();
    edit.SetMode(CFilterEdit::Names);
    typeText(&edit, "Ab_1 .x");
    EXPECT_EQ(edit.text(), "Ab_1 x");
}

TEST(FilterEditTest, EnterAndEscapeReachTheDialog)
{
    for (const int mode : {int(CFilterEdit::Names), int(CFilterEdit::HexDigits)}) {
        QDialog dialog;
        auto* edit = new CFilterEdit(&dialog);
        edit->SetMode(mode);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        int clicks = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
        dialog.show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(clicks, 1) << mode;
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << mode;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << mode;
        EXPECT_EQ(edit->text(), "") << mode;
    }
}

TEST(SplashScreenTest, FirstKeyPressClosesItAndIsTaken)
{
    QLineEdit target;
    target.show();
    CSplashScreen::Enable(1);
    CSplashScreen::Show(nullptr);
    ASSERT_NE(CSplashScreen::Instance(), nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&target, &press);
    EXPECT_EQ(target.text(), "");
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CSplashScreen::Instance(), nullptr);
    // Without the splash screen the key reaches the field.
    QApplication::sendEvent(&target, &press);
    EXPECT_EQ(target.text(), "a");

    CSplashScreen::Enable(0);
    CSplashScreen::Show(nullptr);
    EXPECT_EQ(CSplashScreen::Instance(), nullptr);
}

TEST(StatusBarTest, PanesAndTextAreas)
{
    CProgressStatusBar bar;
    EXPECT_EQ(bar.PaneText(1), "OFFLINE");
    bar.SetPaneText(1, "ONLINE");
    bar.SetPaneText(0, "Ready");
    EXPECT_EQ(bar.PaneText(1), "ONLINE");
    EXPECT_EQ(bar.PaneText(0), "Ready");
    bar.ShowOperationText("Commissioning a long controller name", 0);
    bar.ShowOperationText("Short", 0);
    EXPECT_EQ(bar.OperationText(), "Short");
    bar.CreateProgress();
    ASSERT_NE(bar.Progress(), nullptr);
    EXPECT_TRUE(bar.Progress()->isVisibleTo(&bar)) << "a wait shows its progress";
    bar.RemoveProgress();
    EXPECT_EQ(bar.Progress(), nullptr);
}

TEST(StatusBarTest, DrawnTextsCoverPaneZeroUntilTheBarIsRepainted)
{
    CProgressStatusBar bar;
    bar.resize(900, 24);
    bar.SetPaneText(0, "WWWWWWWWWWWW");
    // An operation text of blanks: its grey area hides the pane's text under it.
    const QString blanks(8, QLatin1Char(' '));
    bar.ShowOperationText(blanks, 0);
    const QImage shown = bar.grab().toImage();
    const int width = bar.fontMetrics().horizontalAdvance(blanks);
    for (int x = 3; x < width; ++x)
        for (int y = 3; y < bar.fontMetrics().height(); ++y)
            ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(192, 192, 192)) << x << "," << y;

    // Writing pane 0 and taking the progress control away wipe both areas.
    bar.ShowStepText("50 % Completed", 0);
    bar.SetPaneText(0, "Ready");
    EXPECT_EQ(bar.OperationText(), "");
    EXPECT_EQ(bar.StepText(), "");
    bar.ShowOperationText("Backing up", 0);
    bar.ShowStepText("99 % Completed", 0);
    bar.SetPaneText(1, "ONLINE");
    EXPECT_EQ(bar.OperationText(), "Backing up");
    bar.CreateProgress();
    bar.RemoveProgress();
    EXPECT_EQ(bar.OperationText(), "");
    EXPECT_EQ(bar.StepText(), "");
    EXPECT_EQ(bar.PaneText(0), "Ready");
}

// A drawn text shorter than pane 0's leaves none of that text showing beside or under it, and a long
// one stops short of the progress control and the connection pane.
TEST(StatusBarTest, ADrawnTextHidesAllOfPaneZerosTextAndEndsBeforeTheRightPanes)
{
    CProgressStatusBar bar;
    bar.resize(700, 30);
    bar.show();
    bar.SetPaneText(0, "Ready and waiting for you");
    bar.ShowOperationText("Go", 0);
    QImage shown = bar.grab().toImage();
    const int goRight = 2 + bar.fontMetrics().horizontalAdvance("Go") + 6;
    const int readyRight = bar.fontMetrics().horizontalAdvance("Ready and waiting for you");
    for (int x = goRight; x < readyRight; ++x)
        for (int y = 2; y < bar.height() - 2; ++y)
            ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(192, 192, 192)) << x << "," << y;

    bar.CreateProgress();
    QCoreApplication::processEvents(); // the bar lays its panes out
    ASSERT_TRUE(bar.Progress()->isVisible());
    EXPECT_LT(bar.Progress()->geometry().right(), bar.findChild<QLabel*>("Pane1")->geometry().left());
    bar.ShowOperationText(QString(300, QLatin1Char('W')), 0);
    shown = bar.grab().toImage();
    const int afterProgress = bar.Progress()->geometry().left() - 2;
    for (int y = 2; y < bar.height() - 2; ++y)
        EXPECT_NE(QColor(shown.pixel(afterProgress, y)), QColor(192, 192, 192)) << "the grey area ends before the control";
    bar.RemoveProgress();
}

TEST(FileDialogTest, TheFileListShowsItsDatesWhole)
{
    testsupport::TempDir dir;
    QFile file(dir.file("Plant.ntb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget owner;
    owner.resize(1100, 720);
    CCorvexFileDialog chooser(false, "*.ntb", QString(), 0, "Corvex Backup Files (*.ntb)|*.ntb||", &owner);
    chooser.SetInitialDirectory(dir.path());
    testsupport::whenModal([](QWidget* modal) {
        auto* list = modal->findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 200 && list->model()->rowCount(list->rootIndex()) == 0; ++i)
            QTest::qWait(10);
        ASSERT_GT(list->model()->rowCount(list->rootIndex()), 0);
        // Size, type and date of each file in the columns as they stand.
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            for (int column = 1; column < list->header()->count(); ++column) {
                const QString text = list->model()->index(row, column, root).data().toString();
                EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(text) + 6)
                    << text.toStdString();
            }
        modal->close();
    });
    EXPECT_EQ(chooser.DoModal(), platform::IDCANCEL);
}

TEST(FileDialogTest, FilterTextBecomesQtFilters)
{
    EXPECT_EQ(CCorvexFileDialog::QtFilter("Backup Files (*.ntb)|*.ntb|All Files (*.*)|*.*||"),
              "Backup Files (*.ntb);;All Files (*.*)");
    EXPECT_EQ(CCorvexFileDialog::QtFilter("Text|*.txt;*.log||"), "Text (*.txt *.log)");
}

// A step text too long for its area is shortened in its middle, never cut at its end; the controller's
// name that it shares with the operation text stays whole, and what follows the name (what becomes
// of it) is shortened last, once the step before it shows what it does and a few letters of each end
// of the file it works on.
TEST(StatusBarTest, ALongStepTextIsShortenedInItsMiddleKeepingTheControllersName)
{
    const QFontMetrics metrics(QApplication::font());
    const QString step = "Sending FV Logic_Configuration28: PLANT ROOM 2 does not answer, waiting (attempt 1 of 3)";
    const QString operation = "Commissioning PLANT ROOM 2";
    const int whole = metrics.horizontalAdvance(step);
    const int name = metrics.horizontalAdvance("PLANT ROOM 2");
    const int after = metrics.horizontalAdvance(" does not answer, waiting (attempt 1 of 3)");
    const struct Case {
        const char* what;
        int width;
        QString operation;
        QStringList holds; // what the shown text holds; the first also begins it
    } cases[] = {
        {"room for all", whole, operation, {step}},
        {"the step before the name shortened", whole - 40, operation,
         {"Sending", "PLANT ROOM 2 does not answer, waiting (attempt 1 of 3)", QString(QChar(0x2026))}},
        // Not "Sending…ion28: ": what the step does stays, and it is cut inside the file's name.
        {"the step keeps what it does", metrics.horizontalAdvance("Sending FV Logi\u202628: ") + name + after - 20,
         operation,
         {"Sending FV Logi", QString(QChar(0x2026)) + "28: PLANT ROOM 2 does not answer", "(attempt 1 of 3)"}},
        {"both sides shortened", name + after / 2, operation, {"S", "PLANT ROOM 2", QString(QChar(0x2026))}},
        {"no name to keep: the middle goes", whole - 40, "Backing up", {"Sending FV", "(attempt 1 of 3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = CProgressStatusBar::Fitted(step, c.operation, metrics, c.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(c.holds.front().left(1))) << shown.toStdString();
        for (const QString& part : c.holds)
            EXPECT_TRUE(shown.contains(part)) << shown.toStdString() << " holds " << part.toStdString();
    }

    // On the bar, at its width.
    CProgressStatusBar bar;
    bar.resize(1100, 24);
    bar.CreateProgress();
    QCoreApplication::processEvents();
    bar.ShowOperationText(operation, 0);
    bar.ShowStepText(step, 0);
    const QString shown = bar.ShownStepText();
    EXPECT_TRUE(shown.contains("PLANT ROOM 2 does not answer") && shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("(attempt 1 of 3)")) << shown.toStdString();
}
