// The fields that dropped keys without a word, each reached as the user reaches it through the
// shipped module: what they keep of the keys typed, and the tip that says what they left out.
#include "TypedFixture.h"

#include "CSpreadSheet.h"
#include "GridInput.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

struct Field {
    typedtest::Screen screen;
    // The field as the user reaches it on the module's screen; null when it cannot be reached.
    std::function<QLineEdit*(QDialog&)> reach;
    const char* typed;
    const char* kept;
    const char* tip;
};

class TypedFields : public typedtest::TypedTest {};

TEST_F(TypedFields, AFieldThatLeavesAKeyOutSaysWhy)
{
    const Field fields[] = {
        {{"Keypane2 group name past its 28 characters", "Keypane2", ctype::Keypane2},
         [](QDialog& d) { return On<QLineEdit>(ShowPage(d, QStringLiteral("Groups")), 1038); },
         "Supply air handling unit east", "Supply air handling unit eas",
         "This field holds at most 28 characters; \"t\" was left out."},
        {{"M5100 Max. Heat Setpoint", "M5100dll", ctype::M5100},
         [](QDialog& d) { return On<QLineEdit>(ShowPage(d, QStringLiteral("Set points")), 1009); }, "7x9", "79",
         "This field takes a number only; \"x\" was left out."},
        {{"M5100 Min. On Time", "M5100dll", ctype::M5100},
         [](QDialog& d) { return On<QLineEdit>(ShowPage(d, QStringLiteral("Set points")), 1015); }, "7x9", "79",
         "This field takes a whole number only; \"x\" was left out."},
        {{"wireless receiver Sensor ID", "Wavercv", ctype::M5170},
         [](QDialog& d) -> QLineEdit* {
             // One sensor added as the user adds it, then its ID cell opened.
             auto* add = d.findChild<QPushButton*>(QStringLiteral("1002"));
             if (!add)
                 return nullptr;
             add->click();
             auto* grid = d.findChild<pluginkit::CSpreadSheet*>(QStringLiteral("1001"));
             if (!grid || grid->RowCount() < 1)
                 return nullptr;
             grid->SetCol(2);
             grid->SetRow(1);
             return grid->EditCell() ? plugintest::OpenEditor<QLineEdit>(*grid) : nullptr;
         },
         "9-99-zz", "9-99-  ", "This field takes a hexadecimal digit (0-9, A-F) here only; \"z\" was left out."},
    };
    ForEachCase<Field>(fields, [&](const Field& f, int i) {
        bool reached = false;
        // A dialog opened on the way (Add Sensors) takes its defaults.
        const auto defaults = [](QDialog& dialog) {
            if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("1")))
                ok->click();
            return dialog.result();
        };
        ShowScreen(QLatin1String(f.screen.module), i, [&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            QLineEdit* edit = f.reach(dialog);
            reached = edit != nullptr;
            if (!edit)
                return;
            edit->setFocus();
            if (!edit->hasSelectedText())
                edit->setText(QString());
            edit->selectAll();
            QStringList tips;
            for (QChar c : QString(QLatin1String(f.typed))) {
                QToolTip::hideText();
                QTest::keyClick(edit, c.toLatin1());
                if (QToolTip::isVisible() && !tips.contains(QToolTip::text()))
                    tips << QToolTip::text();
            }
            EXPECT_EQ(edit->displayText(), QLatin1String(f.kept));
            EXPECT_EQ(tips, QStringList{QLatin1String(f.tip)});
        }, defaults);
        EXPECT_TRUE(reached) << messages().texts().join(QLatin1Char('\n')).toStdString();
    });
}

} // namespace
