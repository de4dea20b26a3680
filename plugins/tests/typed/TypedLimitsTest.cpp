// A value a page refuses at OK is told once, in a box led by its field's name, and the sheet stays
// open: the limits of the shipped sheets as the user types them.
#include "TypedFixture.h"

#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using pluginkit::PropertySheet;

struct Limit {
    const char* what;
    const char* module;
    int type;
    const char* page;
    int kind; // a radio of the page clicked first; 0 for none
    int field;
    const char* typed;
    const char* told;
};

const Limit kLimits[] = {
    {"VN36A analog alarm high limit", "HMRDLL", ctype::VN36A, "Alarms", 1234, 1240,
     "300000000000000000000000000000000", "High Limit: Please enter a number between -2.0e32 and 2.0e32."},
    {"VN36A alarm pre-delay", "HMRDLL", ctype::VN36A, "Alarms", 1234, 1246, "70000",
     "Pre Alarm: Please enter an integer between 0 and 65535."},
    {"M5100 maximum heating set point", "M5100dll", ctype::M5100, "Set points", 0, 1009, "200",
     "Max. Heat Setpoint: Please enter a number between 50 and 95."},
    {"Fancoil cooling reset time", "Fancoil", ctype::FCU, "PID", 0, 1297, "4000",
     "Cooling of row Reset Time: Please enter an integer between 0 and 3200."},
};

class TypedLimits : public typedtest::TypedTest {};

TEST_F(TypedLimits, ALimitRefusedAtOkIsToldOnceNamingItsField)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, SiteText(std::size(kLimits), [](int i) { return kLimits[i].type; })));
    for (int i = 0; i < int(std::size(kLimits)); ++i) {
        const Limit& l = kLimits[i];
        SCOPED_TRACE(l.what);
        ASSERT_NE(AddDevice(i, l.type), nullptr);
        bool reached = false;
        int depth = 0;
        ShowConfigurationThroughModule(QLatin1String(l.module), plugintest::HostEntry(Record(DeviceName(i))),
                                       [&](QDialog& dialog) -> int {
            if (depth > 0)
                return int(QDialog::Rejected);
            ++depth;
            auto& sheet = static_cast<PropertySheet&>(dialog);
            int page = 0;
            while (page < sheet.GetPageCount() && sheet.GetPage(page)->Caption() != QLatin1String(l.page))
                ++page;
            QWidget* window = sheet.SetActivePage(page) ? sheet.GetPage(page)->Window() : nullptr;
            if (window && l.kind)
                window->findChild<QAbstractButton*>(QString::number(l.kind))->click();
            auto* edit = window ? window->findChild<QLineEdit*>(QString::number(l.field)) : nullptr;
            reached = edit != nullptr;
            if (edit) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QLatin1String(l.typed));
                messages().clear();
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                EXPECT_EQ(messages().texts(), QStringList{QLatin1String(l.told)});
                EXPECT_FALSE(sheet.HasEnded());
            }
            messages().answer({platform::IDYES, platform::IDYES});
            sheet.PressButton(pluginkit::SheetButton::Cancel);
            --depth;
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(reached);
    }
}

} // namespace
