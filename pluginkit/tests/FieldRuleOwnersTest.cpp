// Every kind of window that holds an edit with a field rule goes while the edit has the focus: the
// edit loses its focus while it is being destroyed, when it is a QLineEdit no more, and that notice
// passes through the rule's filter (the sanitizer build reports a filter that treats it as an edit).
#include "CDialog.h"
#include "CSpreadSheet.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

using namespace pluginkit;

namespace {

bool IsDigit(QChar c)
{
    return c.isDigit();
}

// A kit dialog whose name (1001) is exchanged with a length, as the plug-ins' dialogs exchange theirs.
class NameDialog : public CDialog {
public:
    NameDialog() : CDialog(100)
    {
        auto* edit = new QLineEdit(this);
        edit->setObjectName("1001");
        (new QVBoxLayout(this))->addWidget(edit);
        DataExchange dx(this, false);
        dx.Text(1001, m_name, 8);
    }

private:
    QString m_name = "AHU";
};

// A page whose name (1001) is exchanged with a length.
class NamePage : public PropertyPage {
public:
    NamePage() : PropertyPage(101, "Name") {}
    bool OnInitDialog() override
    {
        auto* edit = new QLineEdit(Window());
        edit->setObjectName("1001");
        return PropertyPage::OnInitDialog();
    }
    void DoDataExchange(DataExchange& dx) override { dx.Text(1001, m_name, 8); }

private:
    QString m_name = "AHU";
};

// A property sheet with its page: the sheet goes first, the page after it.
struct SheetWithPage {
    NamePage page;
    std::unique_ptr<PropertySheet> sheet = std::make_unique<PropertySheet>("Sheet");
};

// A dialog of the program's own holding the edit, given a rule of digits.
std::function<void()> RuledInDialog(QDialog* dialog, QLineEdit* ruled, QWidget*& window, QLineEdit*& edit)
{
    ApplyTextRule(ruled, {&IsDigit, false, 5, QStringLiteral("digits")});
    window = dialog;
    edit = ruled;
    return [dialog] { delete dialog; };
}

struct Owner {
    const char* kind;
    // The window, shown, and the edit with the rule in it; the window is deleted by the returned end.
    std::function<std::function<void()>(QWidget*& window, QLineEdit*& edit)> make;
};

} // namespace

TEST(FieldRuleOwners, EachKindOfWindowGoesWithItsRuledEditFocused)
{
    const Owner owners[] = {
        {"a dialog of the program",
         [](QWidget*& window, QLineEdit*& edit) {
             auto* dialog = new QDialog;
             return RuledInDialog(dialog, new QLineEdit(dialog), window, edit);
         }},
        {"a kit dialog with an exchanged text",
         [](QWidget*& window, QLineEdit*& edit) {
             auto* dialog = new NameDialog;
             edit = dialog->findChild<QLineEdit*>("1001");
             window = dialog;
             return std::function<void()>([dialog] { delete dialog; });
         }},
        {"a property sheet's page",
         [](QWidget*& window, QLineEdit*& edit) {
             auto* both = new SheetWithPage;
             both->sheet->AddPage(&both->page);
             both->sheet->CreateSheet();
             edit = both->page.Window()->findChild<QLineEdit*>("1001");
             window = both->sheet.get();
             return std::function<void()>([both] { delete both; });
         }},
        {"an editable combo box's edit",
         [](QWidget*& window, QLineEdit*& edit) {
             auto* dialog = new QDialog;
             auto* combo = new QComboBox(dialog);
             combo->setEditable(true);
             combo->addItems({"AHU", "VAV"});
             return RuledInDialog(dialog, combo->lineEdit(), window, edit);
         }},
        {"a grid's open cell editor",
         [](QWidget*& window, QLineEdit*& edit) {
             auto* grid = new CSpreadSheet;
             grid->SetColumnCount(2);
             grid->SetRowCount(2);
             grid->SetCol(1);
             grid->SetRow(-1);
             grid->SetTextRule({&IsDigit, false, 4, QStringLiteral("digits")});
             grid->show();
             QApplication::setActiveWindow(grid);
             grid->SetCol(1);
             grid->SetRow(1);
             edit = grid->EditCell() ? grid->Table()->viewport()->findChild<QLineEdit*>() : nullptr;
             window = grid;
             return std::function<void()>([grid] { delete grid; });
         }},
    };
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.kind);
        QWidget* window = nullptr;
        QLineEdit* edit = nullptr;
        const std::function<void()> destroy = owner.make(window, edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(HasTextRule(edit));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        edit->setFocus();
        // An editable combo box keeps the focus itself and hands its edit the notices.
        QWidget* focused = edit->focusProxy() ? edit->focusProxy() : edit;
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit)
            focused = combo;
        ASSERT_EQ(QApplication::focusWidget(), focused);
        destroy();
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    }
}

// What a rule leaves out is told beside the field as typed, a password field's as any other's.
TEST(FieldRule, WhatIsLeftOutIsToldAsItIsTyped)
{
    const std::tuple<TextRule, const char*, const char*, const char*> cases[] = {
        {LengthRule(4), "Lobby", "Lobb", "This field holds at most 4 characters; \"y\" was left out."},
        {WholeNumberRule(4), "12a", "12", "This field takes a whole number only; \"a\" was left out."},
    };
    for (const QLineEdit::EchoMode echo : {QLineEdit::Normal, QLineEdit::Password})
        for (const auto& [rule, typed, kept, tip] : cases) {
            SCOPED_TRACE(typed);
            QLineEdit edit;
            edit.setEchoMode(echo);
            ApplyTextRule(&edit, rule);
            QToolTip::hideText();
            QTest::keyClicks(&edit, typed);
            EXPECT_EQ(edit.text(), kept);
            EXPECT_EQ(QToolTip::text(), tip);
        }
}

// A message about a field is led by the field's name: the one set for it, its label's (the label
// whose buddy it is), else the caption laid out before it in its row, or in a table of fields its
// column's heading of its row's caption; none when nothing names it.
TEST(FieldLabel, AFieldIsNamedByItsBuddyItsCaptionOrItsColumnAndRow)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    const auto label = [&](const char* text, int row, int column) {
        auto* l = new QLabel(QLatin1String(text), &window);
        grid->addWidget(l, row, column);
        return l;
    };
    const auto edit = [&](int row, int column) {
        auto* e = new QLineEdit(&window);
        grid->addWidget(e, row, column);
        return e;
    };
    // A form's rows, one with its unit in a box of its own, and a table: cooling and its unit, the
    // row's caption, heating and its unit.
    label("&Bypass Time :", 0, 0);
    QLineEdit* bypass = edit(0, 1);
    QLabel* buddy = label("Window", 1, 0);
    QLineEdit* window1 = edit(1, 1);
    buddy->setBuddy(window1);
    label("Staging", 2, 0);
    auto* box = new QHBoxLayout;
    auto* staging = new QLineEdit(&window);
    box->addWidget(staging);
    box->addWidget(new QLabel(QStringLiteral("sec"), &window));
    grid->addLayout(box, 2, 1);
    label("--Cooling--", 3, 2);
    label("--Heating--", 3, 5);
    QLineEdit* cooling = edit(4, 2);
    label("Sec", 4, 3);
    label("Reset Time", 4, 4);
    QLineEdit* heating = edit(4, 5);
    label("Sec", 4, 6);
    QLineEdit* alone = edit(5, 1);
    QLineEdit* named = edit(6, 1);
    SetFieldName(named, QStringLiteral("Cooling of row Standby"));
    const struct {
        QWidget* field;
        const char* name;
    } cases[] = {
        {bypass, "Bypass Time"}, {window1, "Window"},        {staging, "Staging"}, {cooling, "Cooling of row Reset Time"},
        {heating, "Reset Time"}, {alone, ""}, {named, "Cooling of row Standby"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldLabel(c.field), QLatin1String(c.name)) << c.name;
    EXPECT_EQ(ForField(bypass, QStringLiteral("Please enter an integer between 0 and 1080.")),
              "Bypass Time: Please enter an integer between 0 and 1080.");
}
