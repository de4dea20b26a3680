// A value a page refuses at OK is told once, in a box led by its field's name, and the sheet stays
// open: the limits of the shipped sheets as the user types them.
#include "TypedFixture.h"


#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

using pluginkit::PropertySheet;

struct Limit {
    typedtest::Screen screen;
    const char* page;
    int kind; // a radio of the page clicked first; 0 for none
    int field;
    const char* typed;
    const char* told;
};

const Limit kLimits[] = {
    {{"VN36A analog alarm high limit", "HMRDLL", ctype::VN36A}, "Alarms", 1234, 1240,
     "300000000000000000000000000000000", "High Limit: Please enter a number between -2.0e32 and 2.0e32."},
    {{"VN36A alarm pre-delay", "HMRDLL", ctype::VN36A}, "Alarms", 1234, 1246, "70000",
     "Pre Alarm: Please enter an integer between 0 and 65535."},
    {{"M5100 maximum heating set point", "M5100dll", ctype::M5100}, "Set points", 0, 1009, "200",
     "Max. Heat Setpoint: Please enter a number between 50 and 95."},
    {{"Fancoil cooling reset time", "Fancoil", ctype::FCU}, "PID", 0, 1297, "4000",
     "Cooling of row Reset Time: Please enter an integer between 0 and 3200."},
};

class TypedLimits : public typedtest::TypedTest {};

TEST_F(TypedLimits, ALimitRefusedAtOkIsToldOnceNamingItsField)
{
    ForEachCase<Limit>(kLimits, [&](const Limit& l, int i) {
        QLineEdit* edit = nullptr;
        ShowScreen(QLatin1String(l.screen.module), i, [&](QDialog& dialog) {
            QWidget* page = ShowPage(dialog, QLatin1String(l.page));
            if (l.kind && page)
                On<QAbstractButton>(page, l.kind)->click();
            edit = On<QLineEdit>(page, l.field);
            if (!edit)
                return;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(l.typed));
            messages().clear();
            auto& sheet = static_cast<PropertySheet&>(dialog);
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            EXPECT_EQ(messages().texts(), QStringList{QLatin1String(l.told)});
            EXPECT_FALSE(sheet.HasEnded());
        });
        EXPECT_NE(edit, nullptr);
    });
}

} // namespace
