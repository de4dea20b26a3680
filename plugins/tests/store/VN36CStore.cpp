// The plant controller's sheet, a change on each of its nine pages: the first input or output of each
// point page configured and named, a set point named and valued, and a math function, a start/stop
// loop, a control loop and a logic loop named.
#include "SheetControls.h"

#include "CSpreadSheet.h"
#include "ControllerModels.h"
#include "GridInput.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

namespace {

enum Page { AnalogInputs, AnalogOutputs, DigitalInputs, DigitalOutputs, Setpoints, Math, StartStop, Loops, Logic };

using storetable::On;

// The page's first item given a name, typed into its list as the user types it and left.
void Name(pluginkit::PropertySheet& sheet, int page, int list, const QString& name)
{
    storetable::ChooseAt(sheet, page, list, 0);
    auto* names = On<QComboBox>(sheet, page, list);
    QLineEdit* edit = names ? names->lineEdit() : nullptr;
    ASSERT_NE(edit, nullptr) << "page " << page;
    edit->setText(name);
    emit edit->textEdited(name);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

void Edit(pluginkit::PropertySheet& sheet)
{
    const struct {
        int page, names, kinds, kind;
        const char* name;
    } points[] = {
        {AnalogInputs, 1003, 1094, 1, "Supply Air"},
        {AnalogOutputs, 1003, 1118, 1, "Valve"},
        {DigitalInputs, 1000, 1001, 1, "Door"},
        {DigitalOutputs, 1003, 1117, 1, "Fan"},
    };
    for (const auto& p : points) {
        Name(sheet, p.page, p.names, QLatin1String(p.name));
        storetable::ChooseAt(sheet, p.page, p.kinds, p.kind);
    }
    Name(sheet, Math, 1004, "Mixed Air");
    Name(sheet, StartStop, 1003, "Pumps");
    Name(sheet, Loops, 1016, "BOILER");
    Name(sheet, Logic, 1014, "Interlock");
    // The set points' cells open their editors only in an active window.
    auto* grid = On<pluginkit::CSpreadSheet>(sheet, Setpoints, 206);
    ASSERT_NE(grid, nullptr);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, 1, 1, "Frost Limit"));
    ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, 2, 1, "38.5"));
}

const bool kRegistered = storetable::AddRows({
    {"VN36CSheet", ctype::VN36C,
     [](storetable::StoreTable& t) {
         t.Add("VN36C_1", ctype::VN36C, 30);
         return QStringLiteral("VN36C_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, "VN36CController", "VN36C_1", turn, Edit);
     },
     9},
});

} // namespace
