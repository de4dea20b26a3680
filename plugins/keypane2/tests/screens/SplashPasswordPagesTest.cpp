// The Splash Screen and Password Settings pages through the shipped module: rows and codes set on
// the pages, stored by OK and shown the same when the sheet opens again; the Change Password
// dialog's refusals; a point row left without its point keeps the page and stores nothing.
#include "core/KeypaneFixture.h"

#include "CComboBox.h"
#include "CKevSplash.h"
#include "CPassword.h"
#include "GroupRules.h"
#include "KeypaneReport.h"
#include "Passwords.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"
#include "ShownTip.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

using namespace keypane2;

namespace {

// Each test opens the sheet through the module with one callback for the sheet and, where needed,
// another for the Change Password dialog, which runs while the click that opened it is still
// waiting. SetUp first saves a Keypane with one group and one object that shows two of its points,
// and the pages work on that. Controls are found by their number as object name, and a choice in a
// list is passed on to the page as a command. What OK stored is read back by opening the sheet
// again, from the bytes in the project, or by loading the configuration anew.
constexpr int kSplash = 2;
constexpr int kPasswords = 3;
const QString kNoPoint = QStringLiteral("Point to be displayed for this row has not been selected");

class SplashPasswordPages : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
        QString message;
        // The first group added, so the object below goes into group 0.
        ASSERT_TRUE(AddGroup(kp(), "Lobby", message));
        LogicalObject* object = AddObjectToGroup(kp(), 0, "M5100_1", "M5100_1", kind::M5100Object, message);
        ASSERT_NE(object, nullptr) << message.toStdString();
        const PointList& points = kp().CataloguePoints(ctype::M5100, kind::M5100Object);
        // Three are needed: the first is left out, so that a page offering the whole catalogue
        // would differ from one offering the chosen points.
        ASSERT_GE(points.names.size(), 3);
        // Only the second and third catalogue points are shown of the object.
        object->NVSelection = {};
        object->SetSelected(points.indexes[1], true);
        object->SetSelected(points.indexes[2], true);
        // Kept in step by hand with the two points selected above.
        object->NVCount = 2;
        m_second = points.names[1];
        m_third = points.names[2];
        m_thirdIndex = points.indexes[2];
        // The sheet works from what the project stores, so the group and its object must be saved
        // before any test opens it.
        ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    }
    int Show(const std::function<void(pluginkit::PropertySheet&)>& steps,
             const std::function<void(QDialog&)>& other = {})
    {
        return ShowConfigurationThroughModule(QStringLiteral("Keypane2"), plugintest::HostEntry(Keypane()),
                                              [&](QDialog& shown) {
                                                  // Both the sheet and a dialog opened from it arrive
                                                  // here; the type tells them apart, and each gives
                                                  // back its own result.
                                                  if (auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown)) {
                                                      steps(*sheet);
                                                      return sheet->result();
                                                  }
                                                  // Without a second callback a further dialog is not
                                                  // worked at all and ends with the result it has.
                                                  if (other)
                                                      other(shown);
                                                  return shown.result();
                                              });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    template <class T> static T* On(QWidget* window, int id)
    {
        // The type counts as well as the number: a control of another class under the same number
        // is not found, and the number is reported.
        T* control = window->findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    template <class T> static T* On(pluginkit::PropertySheet& sheet, int page, int id)
    {
        return On<T>(sheet.GetPage(page)->Window(), id);
    }
    static void Choose(pluginkit::PropertySheet& sheet, int id, const QString& text)
    {
        auto* combo = On<pluginkit::CComboBox>(sheet, kSplash, id);
        // A text that is not in the list gives index -1, which clears the choice and fails the
        // check below. That check leaves this function only; the calling test goes on.
        combo->setCurrentIndex(combo->findText(text));
        ASSERT_GE(combo->currentIndex(), 0) << text.toStdString();
        // Sent after the check, because the page may answer the command by putting the former
        // choice back, as it does for a row without its point.
        sheet.GetPage(kSplash)->OnCommand(id, pluginkit::SEL_CHANGE);
    }
    // A click and not setChecked, which would change the button without the clicked signal a
    // user's press gives.
    static void Kind(pluginkit::PropertySheet& sheet, int id) { On<QRadioButton>(sheet, kSplash, id)->click(); }
    static QStringList Items(pluginkit::CComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // The tip the mouse resting on the list shows; empty for none.
    static QString Hover(QWidget* list)
    {
        // The event is delivered at once, without waiting for a real mouse, and the tip is read
        // from the list's own property, not from a popup.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &hover);
        return list->toolTip();
    }
    // The Change Password dialog, given two texts and OK.
    static std::function<void(QDialog&)> Enter(const QString& code, const QString& confirmation)
    {
        // The texts are captured by copy, since the function runs later, when the button that
        // opens the dialog is clicked.
        return [=](QDialog& dialog) {
            On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_NEW)->setText(code);
            On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_CONFIRM)->setText(confirmation);
            On<QPushButton>(&dialog, CChangePasswordDlg::IDC_OK)->click();
            // A refused OK leaves the dialog open; without Cancel it would have no end and the
            // click that opened it would not return.
            if (dialog.result() != QDialog::Accepted)
                On<QPushButton>(&dialog, CChangePasswordDlg::IDC_CANCEL)->click();
        };
    }
    QByteArray StoredPasswordBytes()
    {
        const ControllerData k = Keypane();
        QString hex;
        // The project keeps the value as hex text; the bytes are what the tests compare.
        Db().GetFVDataFromProjDbs(k.Network_ID, k.Subnet_ID, k.Controller_ID, "NciPassword", hex);
        return QByteArray::fromHex(hex.toLatin1());
    }
    QString StoredSplash()
    {
        return Stored("_nciSplashScreenInfo").Hex();
    }

    QString m_second, m_third;
    // The point's index from the catalogue, which a stored row holds. It is not the place in the
    // offered list, where this point comes second.
    unsigned short m_thirdIndex = 0;
};

TEST_F(SplashPasswordPages, RowsAndCodesSetOnThePagesAreShownAgainAfterOK)
{
    // Captured by reference and set anew before each Change button is clicked, so one callback
    // serves several dialogs.
    std::function<void(QDialog&)> dialog;
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(kSplash));
            // Row 1: a centred text.
            On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->setText("Welcome");
            Choose(sheet, CKevSplash::IDC_JUSTIFY, "Center");
            // A row is 30 characters wide: 7 for the text leave 23, split 11 before and 12 after,
            // the odd blank going to the right.
            EXPECT_EQ(On<QLabel>(sheet, kSplash, CKevSplash::IDC_PREVIEW1)->text(),
                      QString(11, QLatin1Char(' ')) + "Welcome" + QString(12, QLatin1Char(' ')));
            // Row 2: a point of the object, only its chosen points offered.
            Choose(sheet, CKevSplash::IDC_ROW, "Row 2");
            Kind(sheet, CKevSplash::IDC_POINT_KIND);
            EXPECT_EQ(On<QLabel>(sheet, kSplash, CKevSplash::IDC_EDIT_LABEL)->text(), "Point Label");
            // Asked relative to the page, because isVisible is false for every control while the
            // sheet itself is not shown.
            EXPECT_FALSE(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_JUSTIFY)->isVisibleTo(sheet.GetPage(kSplash)->Window()));
            Choose(sheet, CKevSplash::IDC_OBJECTS, "M5100_1:M5100_1");
            EXPECT_EQ(Items(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_POINTS)),
                      (QStringList{m_second, m_third}));
            Choose(sheet, CKevSplash::IDC_POINTS, m_third);
            On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->setText("Lobby temp");
            // Row 3: the date.
            Choose(sheet, CKevSplash::IDC_ROW, "Row 3");
            Kind(sheet, CKevSplash::IDC_DATE_KIND);
            // The previews are numbered on from the first, one a row, so row 3 is the first plus
            // 2. The Change buttons and the code fields below count the same way.
            EXPECT_EQ(On<QLabel>(sheet, kSplash, CKevSplash::IDC_PREVIEW1 + 2)->text(), "Current Date");

            ASSERT_TRUE(sheet.SetActivePage(kPasswords));
            dialog = Enter("0123", "0123");
            On<QPushButton>(sheet, kPasswords, CPassword::IDC_CHANGE1)->click();
            dialog = Enter("9876", "9876");
            // The third code; the second is left alone on purpose, to see what an unset one is
            // stored as.
            On<QPushButton>(sheet, kPasswords, CPassword::IDC_CHANGE1 + 2)->click();
            auto* level1 = On<QLineEdit>(sheet, kPasswords, CPassword::IDC_LEVEL1);
            // The field hides its characters on the screen only; text() still gives the code
            // itself. Being disabled, it changes through the dialog alone.
            EXPECT_EQ(level1->text(), "0123");
            EXPECT_EQ(level1->echoMode(), QLineEdit::Password);
            EXPECT_FALSE(level1->isEnabled());
            EXPECT_TRUE(sheet.IsApplyEnabled());
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
        },
        [&](QDialog& shown) { dialog(shown); });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('|').toStdString();
    const QByteArray bytes = StoredPasswordBytes();
    // Four bytes a code, one digit in each: 0123 is 00 01 02 03, the untouched second code four
    // zero bytes, 9876 is 09 08 07 06. A leading zero is kept.
    EXPECT_EQ(bytes.left(12).toHex(), "000102030000000009080706");

    Show([&](pluginkit::PropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(kSplash));
        // Read without choosing a row: the page opens on row 1.
        EXPECT_EQ(On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->text(), "Welcome");
        EXPECT_EQ(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_JUSTIFY)->currentText(), "Center");
        Choose(sheet, CKevSplash::IDC_ROW, "Row 2");
        EXPECT_TRUE(On<QRadioButton>(sheet, kSplash, CKevSplash::IDC_POINT_KIND)->isChecked());
        EXPECT_EQ(On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->text(), "Lobby temp");
        EXPECT_EQ(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_OBJECTS)->currentText(), "M5100_1:M5100_1");
        EXPECT_EQ(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_POINTS)->currentText(), m_third);
        // The row shows its label and not the point's name: 10 characters and 20 blanks make up
        // the 30.
        EXPECT_EQ(On<QLabel>(sheet, kSplash, CKevSplash::IDC_PREVIEW1 + 1)->text(),
                  "Lobby temp" + QString(20, QLatin1Char(' ')));
        ASSERT_TRUE(sheet.SetActivePage(kPasswords));
        EXPECT_EQ(On<QLineEdit>(sheet, kPasswords, CPassword::IDC_LEVEL1)->text(), "0123");
        EXPECT_EQ(On<QLineEdit>(sheet, kPasswords, CPassword::IDC_LEVEL1 + 1)->text(), "0000") << "an empty code is stored as zero bytes";
        EXPECT_EQ(On<QLineEdit>(sheet, kPasswords, CPassword::IDC_LEVEL1 + 2)->text(), "9876");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    // Loaded again, so that the rows checked are the ones the module stored and not those kp()
    // held from SetUp.
    Begin();
    ASSERT_EQ(kp().LoadKeypaneConfiguration(), 1);
    // Rows count from 0 here and from 1 on the page: this is Row 2.
    const SplashRow& row = kp().SplashRows()[1];
    EXPECT_EQ(row.DataType, SplashRow::Point);
    EXPECT_EQ(row.NVIndex, m_thirdIndex);
    // Columns count from 1: 11 blanks stand before the centred text, so it starts in 12.
    EXPECT_EQ(kp().SplashRows()[0].ColumnNo, 12);
    EXPECT_EQ(kp().SplashRows()[2].DataType, SplashRow::DateTime);
}

// A text of 29 or 30 characters starts in column 1 whether left-justified or centred (30: right-justified
// too): the column alone cannot tell the engineer's choice, which the page, the next opening and the
// report still show.
TEST_F(SplashPasswordPages, TheJustificationChosenIsKeptWhereTheColumnCannotTellIt)
{
    // The column follows from the blanks left of 30. Centred takes half of them, rounded down,
    // plus 1: 29 characters leave 1, half is 0, column 1; 7 leave 23, half is 11, column 12. Right
    // takes them all plus 1: 29 characters give column 2, 30 give 1.
    const struct {
        int length;
        const char* justification;
        int column;
    } rows[] = {{30, "Center", 1}, {29, "Center", 1}, {30, "Right", 1}, {29, "Right", 2}, {7, "Center", 12}};
    Show([&](pluginkit::PropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(kSplash));
        // Case r is entered in row r + 1, so the page must have at least as many rows as there are
        // cases.
        for (int r = 0; r < int(std::size(rows)); ++r) {
            Choose(sheet, CKevSplash::IDC_ROW, QStringLiteral("Row %1").arg(r + 1));
            Kind(sheet, CKevSplash::IDC_TEXT_KIND);
            // Another letter for each row, A for the first and B for the second, so that rows
            // mixed up can be told apart.
            On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->setText(QString(rows[r].length, QLatin1Char('A' + r)));
            Choose(sheet, CKevSplash::IDC_JUSTIFY, QLatin1String(rows[r].justification));
        }
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('|').toStdString();
    for (int r = 0; r < int(std::size(rows)); ++r)
        EXPECT_EQ(StoredByte("_nciSplashScreenInfo", QStringLiteral("ColumnNo_%1").arg(r + 1)), rows[r].column) << r;

    Show([&](pluginkit::PropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(kSplash));
        for (int r = 0; r < int(std::size(rows)); ++r) {
            Choose(sheet, CKevSplash::IDC_ROW, QStringLiteral("Row %1").arg(r + 1));
            // Rows 1 and 3 have the same length and column but a different answer, so the choice
            // has to come from something other than the column.
            EXPECT_EQ(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_JUSTIFY)->currentText(),
                      rows[r].justification)
                << r;
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    Begin();
    const QByteArray report =
        testsupport::written([&](std::FILE* file) { WriteConfigurationSummary(kp(), file); });
    for (int r = 0; r < int(std::size(rows)); ++r) {
        const QByteArray row = "\tRow No." + QByteArray::number(r + 1) + ":\n";
        const qsizetype at = report.indexOf(row);
        ASSERT_GE(at, 0) << r;
        // Searched from the row's own heading onwards, or the first row's line would be found for
        // all. The label is 20 characters long, blanks included, and what follows it up to the
        // line's end is the value.
        const qsizetype line = report.indexOf("Justification     = ", at);
        EXPECT_EQ(report.mid(line + 20, report.indexOf('\n', line) - line - 20), rows[r].justification) << r;
    }
}

// What an edit does not take is said as the engineer types: the splash text past its 30 characters
// (a label past 18), a letter in a pass code, a fifth digit.
TEST_F(SplashPasswordPages, TheEditsSayWhatTheyLeaveOutAsTheEngineerTypes)
{
    // Key by key: the tip names the last key left out.
    const auto tipAfter = [](QLineEdit* edit, const QString& typed) {
        // A tip left from an earlier step would otherwise be read as the answer to these keys.
        QToolTip::hideText();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        return plugintest::ShownTip();
    };
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            sheet.show();
            ASSERT_TRUE(sheet.SetActivePage(kSplash));
            Kind(sheet, CKevSplash::IDC_TEXT_KIND);
            auto* edit = On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT);
            edit->clear();
            // 28 characters fit, so nothing may be said yet.
            EXPECT_EQ(tipAfter(edit, QString(28, QLatin1Char('x'))), "");
            // The y and z fill the 30 places; w and ! are both refused, and the tip of the later
            // one stands.
            EXPECT_EQ(tipAfter(edit, QStringLiteral("yzw!")),
                      "This field holds at most 30 characters; \"!\" was left out.");
            EXPECT_EQ(edit->text(), QString(28, QLatin1Char('x')) + "yz");
            // A longer text pasted: the rest named.
            edit->clear();
            QGuiApplication::clipboard()->setText(QStringLiteral("Welcome to the boiler house, level 2"));
            QToolTip::hideText();
            QTest::keySequence(edit, QKeySequence::Paste);
            // The text has 36 characters. Unlike typed keys a paste arrives as one piece, so the
            // tip names all 6 that were cut off.
            EXPECT_EQ(edit->text(), "Welcome to the boiler house, l");
            EXPECT_EQ(plugintest::ShownTip(),
                      "This field holds at most 30 characters; \"evel 2\" was left out.");
            // A point row's label holds 18.
            Choose(sheet, CKevSplash::IDC_ROW, "Row 2");
            Kind(sheet, CKevSplash::IDC_POINT_KIND);
            edit->clear();
            // The limit follows the kind of the row, though the edit is the same control. 18 of
            // the 20 fit; the last two are refused one at a time, so a single L is named.
            EXPECT_EQ(tipAfter(edit, QString(20, QLatin1Char('L'))),
                      "This field holds at most 18 characters; \"L\" was left out.");
            // The typed texts count as changes, so Cancel asks before it drops them.
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        },
        {});
    // Drops that question, so the count at the end speaks for the password part alone.
    messages().clear();
    // The expectations on the dialog stand in a callback; this shows that it ran, since a dialog
    // that never opened would pass unnoticed.
    bool shown = false;
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(kPasswords));
            On<QPushButton>(sheet, kPasswords, CPassword::IDC_CHANGE1)->click();
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        },
        [&](QDialog& dialog) {
            shown = true;
            dialog.show();
            for (int id : {CChangePasswordDlg::IDC_NEW, CChangePasswordDlg::IDC_CONFIRM}) {
                auto* edit = On<QLineEdit>(&dialog, id);
                // The a is refused and 12 stays. Of the 345 that follows, 3 and 4 fill the four
                // places and 5 is refused, which leaves 1234.
                EXPECT_EQ(tipAfter(edit, QStringLiteral("12a")),
                          "This field takes digits only; \"a\" was left out.") << id;
                EXPECT_EQ(tipAfter(edit, QStringLiteral("345")),
                          "This field holds at most 4 characters; \"5\" was left out.") << id;
                EXPECT_EQ(edit->text(), "1234") << id;
            }
            On<QPushButton>(&dialog, CChangePasswordDlg::IDC_CANCEL)->click();
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('|').toStdString();
}

TEST_F(SplashPasswordPages, TheDialogsRefusalsKeepItOpenAndChangeNoCode)
{
    // Three different codes, so that one changed or put in another's place shows in the bytes.
    ASSERT_TRUE(WritePasswordCodes(Keypane(), {"1111", "2222", "3333"}));
    const QByteArray before = StoredPasswordBytes();
    // Each case breaks one rule alone: 12a4 has the right length and is confirmed alike, 123 has
    // digits only and is confirmed alike, and the last pair is valid but for the difference. The
    // message therefore names the check that refused it.
    const struct {
        const char* code;
        const char* confirmation;
        QString message;
    } cases[] = {
        {"12a4", "12a4", "Please enter password with numeric characters only."},
        {"123", "123", "Please enter a password of length 4."},
        {"1234", "4321", "Mismatch in new password and confirm password"},
    };
    for (const auto& each : cases) {
        messages().clear();
        // Starts as false, so a dialog that never opens fails the test.
        bool stayed = false;
        Show(
            [&](pluginkit::PropertySheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(kPasswords));
                On<QPushButton>(sheet, kPasswords, CPassword::IDC_CHANGE1 + 1)->click();
                // The click above returns when the dialog has closed, so this is the field after
                // the refusal.
                EXPECT_EQ(On<QLineEdit>(sheet, kPasswords, CPassword::IDC_LEVEL1 + 1)->text(), "2222");
                // OK and not Cancel: the sheet gets its chance to store, and the bytes must still
                // be the same.
                Press(sheet, pluginkit::IDOK_BUTTON);
            },
            [&](QDialog& dialog) {
                auto* edit = On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_NEW);
                // The edit itself takes digits only; the check stands behind it for what gets past.
                edit->setValidator(nullptr);
                edit->setText(QLatin1String(each.code));
                On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_CONFIRM)->setValidator(nullptr);
                On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_CONFIRM)->setText(QLatin1String(each.confirmation));
                On<QPushButton>(&dialog, CChangePasswordDlg::IDC_OK)->click();
                // Read before Cancel is clicked, which leaves a rejected result whatever OK did.
                stayed = dialog.result() != QDialog::Accepted;
                On<QPushButton>(&dialog, CChangePasswordDlg::IDC_CANCEL)->click();
            });
        EXPECT_TRUE(stayed) << each.code;
        EXPECT_EQ(messages().texts(), QStringList{each.message}) << each.code;
        EXPECT_EQ(StoredPasswordBytes(), before) << each.code;
    }
}

TEST_F(SplashPasswordPages, APointRowWithoutItsPointKeepsThePageAndOKStoresNothing)
{
    // Both records are taken whole, as hex, so a change anywhere in them is seen.
    const QString splashBefore = StoredSplash();
    const QString devicesBefore = Stored("_nciPDL_1").Hex();
    Show([&](pluginkit::PropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(kSplash));
        Choose(sheet, CKevSplash::IDC_ROW, "Row 4");
        Kind(sheet, CKevSplash::IDC_POINT_KIND);
        // The object is chosen but no point of it, which leaves the row incomplete.
        Choose(sheet, CKevSplash::IDC_OBJECTS, "M5100_1:M5100_1");
        // Another row: refused, row 4 stays chosen.
        Choose(sheet, CKevSplash::IDC_ROW, "Row 5");
        EXPECT_EQ(On<pluginkit::CComboBox>(sheet, kSplash, CKevSplash::IDC_ROW)->currentText(), "Row 4");
        // Another page: refused.
        EXPECT_FALSE(sheet.SetActivePage(0));
        EXPECT_EQ(sheet.GetActiveIndex(), kSplash);
        // OK: refused, nothing stored.
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        // Cancel is not held back by the incomplete row, but the edits make it ask first.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    // One refusal each for the other row, the other page and OK, in that order. What Cancel asks
    // comes after them and is left out of the comparison.
    EXPECT_EQ(messages().texts().mid(0, 3), QStringList(3, kNoPoint));
    EXPECT_EQ(StoredSplash(), splashBefore);
    EXPECT_EQ(Stored("_nciPDL_1").Hex(), devicesBefore);
}

TEST_F(SplashPasswordPages, TheObjectAndPointListsTipTheirTextOnlyWhenTooNarrowForIt)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        // Shown, so that the lists have their real widths when the tip is decided.
        sheet.show();
        ASSERT_TRUE(sheet.SetActivePage(kSplash));
        Choose(sheet, CKevSplash::IDC_ROW, "Row 2");
        Kind(sheet, CKevSplash::IDC_POINT_KIND);
        Choose(sheet, CKevSplash::IDC_OBJECTS, "M5100_1:M5100_1");
        Choose(sheet, CKevSplash::IDC_POINTS, m_third);
        for (int id : {CKevSplash::IDC_OBJECTS, CKevSplash::IDC_POINTS}) {
            auto* list = On<pluginkit::CComboBox>(sheet, kSplash, id);
            EXPECT_EQ(Hover(list), "") << id << " fits";
            // Narrowed only after the first hover, as the same list must first be seen to fit and
            // give no tip.
            list->setFixedWidth(30);
            EXPECT_EQ(Hover(list), list->currentText()) << id;
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(SplashPasswordPages, Looks)
{
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            sheet.show();
            ASSERT_TRUE(sheet.SetActivePage(kSplash));
            On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->setText("Welcome to the plant room");
            // Row 1 a centred text and row 2 a point, so that the picture has both kinds of row.
            Choose(sheet, CKevSplash::IDC_JUSTIFY, "Center");
            Choose(sheet, CKevSplash::IDC_ROW, "Row 2");
            Kind(sheet, CKevSplash::IDC_POINT_KIND);
            Choose(sheet, CKevSplash::IDC_OBJECTS, "M5100_1:M5100_1");
            Choose(sheet, CKevSplash::IDC_POINTS, m_third);
            On<QLineEdit>(sheet, kSplash, CKevSplash::IDC_EDIT)->setText("Lobby temp");
            testsupport::screenshot(&sheet, QStringLiteral("keypane-splash"));
            ASSERT_TRUE(sheet.SetActivePage(kPasswords));
            testsupport::screenshot(&sheet, QStringLiteral("keypane-passwords"));
            // The dialog's callback takes its own picture and cancels the dialog before this click
            // returns.
            On<QPushButton>(sheet, kPasswords, CPassword::IDC_CHANGE1)->click();
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        },
        [&](QDialog& dialog) {
            dialog.show();
            On<QLineEdit>(&dialog, CChangePasswordDlg::IDC_NEW)->setText("1234");
            testsupport::screenshot(&dialog, QStringLiteral("keypane-change-password"));
            On<QPushButton>(&dialog, CChangePasswordDlg::IDC_CANCEL)->click();
        });
}

} // namespace
