// The VN36C's engineering-unit dialogs over the shipped units catalogue and the project's default
// units: dialog 211's analog and digital layouts, what "&Close" answers, the measure's default unit
// in either unit system, "Advanced..." through the kit's Units dialog, and the help topics.
#include "CComboBox.h"
#include "CPointIndexTables.h"
#include "CSelectEnggUnitDlg.h"
#include "CUnitsDlg.h"
#include "Help.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "UnitNames.h"
#include "VN36CFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vn36c;

namespace {

// Runs the modal dialogs without a user. Run puts a driver in place of the modal loop, the steps
// work the controls by their ids, and the unit code is read once the dialog has closed. The
// message recorder lives as long as the test, so a test can also check that no message was shown.
class UnitDialogs : public VN36CTest {
protected:
    // Run clears the driver on a normal return. This second clearing covers a Run left by an
    // exception, whose driver would still hold references into a finished stack frame.
    void TearDown() override
    {
        pluginkit::SetModalDriver({});
        VN36CTest::TearDown();
    }
    // Runs dialog 211 for the table; the steps work it while it is open (and any dialog it opens).
    int Run(int pointTable, const std::function<void(QDialog&)>& steps)
    {
        CSelectEnggUnitDlg dialog(context(), pointTable);
        // The same driver serves a dialog opened from within the steps, so steps that open one
        // must tell the two apart by type. The result is read after the steps, when a pressed
        // button has already set it.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            steps(shown);
            return shown.result();
        });
        dialog.DoModal();
        pluginkit::SetModalDriver({});
        return dialog.m_nUnitCode;
    }
    // A control's object name is its decimal id. The button must exist, as the lookup's result is
    // used directly, and click() does nothing on a disabled button.
    static void Press(QDialog& dialog, int id) { dialog.findChild<QPushButton*>(QString::number(id))->click(); }
    static QWidget* Control(QDialog& dialog, int id) { return dialog.findChild<QWidget*>(QString::number(id)); }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    platform::MessageRecorder messages;
};

TEST_F(UnitDialogs, ADigitalPointClosedAtOnceIsOffOn)
{
    const int code = Run(table::DigitalPoints, [&](QDialog& shown) {
        auto& dialog = static_cast<CSelectEnggUnitDlg&>(shown);
        // isHidden() looks at the control's own state, so the answer does not depend on the dialog
        // being on screen.
        for (int id : {225, 226, 227, 228, 230})
            EXPECT_TRUE(Control(shown, id)->isHidden()) << id;
        EXPECT_FALSE(Control(shown, 213)->isHidden());
        EXPECT_FALSE(Control(shown, 214)->isHidden());
        const QStringList states = Items(dialog.StateUnits());
        EXPECT_EQ(states.size(), 17);
        QStringList sorted = states;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(states, sorted);
        EXPECT_EQ(dialog.StateUnits()->currentText(), "Off/On");
        testsupport::screenshot(&shown, QStringLiteral("vn36c-select-unit-digital"));
        Press(shown, 1);
    });
    // Nothing was chosen, so 251 comes from the preselected "Off/On" alone.
    EXPECT_EQ(code, 251);
}

TEST_F(UnitDialogs, AnAnalogPointClosedAtOnceHasNoUnit)
{
    const int code = Run(table::AnalogPoints, [&](QDialog& shown) {
        auto& dialog = static_cast<CSelectEnggUnitDlg&>(shown);
        for (int id : {213, 214})
            EXPECT_TRUE(Control(shown, id)->isHidden()) << id;
        EXPECT_EQ(dialog.Measures()->currentText(), "Not Assigned");
        EXPECT_TRUE(Items(dialog.Measures()).contains("Temperature"));
        // The catalogue calls this measure "Unassigned"; the list must show it only under its
        // display name.
        EXPECT_FALSE(Items(dialog.Measures()).contains("Unassigned"));
        // The default mark is stripped first, so the check holds with or without it.
        EXPECT_EQ(pluginkit::CUnitsDlg::WithoutDefaultMark(dialog.UnitEdit()->text()), "Not Assigned");
        EXPECT_FALSE(Control(shown, 228)->isEnabled());
        Press(shown, 1);
    });
    EXPECT_EQ(code, 95);
}

// A measure's default unit in the project's system, "Advanced..." only where there is a choice.
TEST_F(UnitDialogs, TheMeasureShowsItsDefaultUnit)
{
    const struct {
        int units;
        const char* measure;
        const char* shown;
        bool advanced;
        int code;
    } cases[] = {
        {0, "Temperature", "[default] Deg F", true, 64},
        {1, "Temperature", "[default] Deg C", true, 62},
        {1, "Concentration", "[default] ppm", false, 96}, // its one unit
        {0, "Not Assigned", "Not Assigned", false, 95},
    };
    for (const auto& c : cases) {
        // The unit system goes in through Begin, so each case ends the running context and starts
        // its own before Run builds the dialog from it.
        m_context.End();
        Begin(c.units);
        const int code = Run(table::AnalogPoints, [&](QDialog& shown) {
            auto& dialog = static_cast<CSelectEnggUnitDlg&>(shown);
            // Choosing Temperature first makes the next choice a real change. "Not Assigned" is
            // the entry the dialog opens with, and setting a combo box to its current index
            // signals nothing, so that case would only see the opening state.
            dialog.Measures()->setCurrentIndex(dialog.Measures()->FindStringExact(-1, "Temperature"));
            dialog.Measures()->setCurrentIndex(dialog.Measures()->FindStringExact(-1, c.measure));
            EXPECT_EQ(dialog.UnitEdit()->text(), c.shown) << c.measure << c.units;
            EXPECT_EQ(Control(shown, 228)->isEnabled(), c.advanced) << c.measure;
            // True for the first case alone, so the picture is taken once.
            if (c.units == 0 && c.advanced)
                testsupport::screenshot(&shown, QStringLiteral("vn36c-select-unit-analog"));
            Press(shown, 1);
        });
        EXPECT_EQ(code, c.code) << c.measure << c.units;
    }
}

TEST_F(UnitDialogs, AdvancedChoosesAnotherUnitOfTheMeasure)
{
    QStringList help;
    // The handler writes to a local list, so the previous one has to be back in place before the
    // test returns.
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { help << keyword; });
    const int code = Run(table::AnalogPoints, [&](QDialog& shown) {
        // Pressing 228 below enters this lambda again for the Units dialog. That inner call picks
        // K and closes, and only then does the outer call go on to find K in the unit field.
        if (auto* units = qobject_cast<pluginkit::CUnitsDlg*>(&shown)) {
            EXPECT_EQ(units->findChild<QLabel*>("1073")->text(), "Temperature");
            EXPECT_EQ(Items(units->UnitList()), QStringList({"[default] Deg F", "Deg C", "K"}));
            EXPECT_EQ(units->UnitList()->currentIndex(), 0);
            Press(shown, 246);
            units->UnitList()->setCurrentIndex(units->UnitList()->FindStringExact(-1, "K"));
            Press(shown, 1);
            return;
        }
        auto& dialog = static_cast<CSelectEnggUnitDlg&>(shown);
        dialog.Measures()->setCurrentIndex(dialog.Measures()->FindStringExact(-1, "Temperature"));
        Press(shown, 228);
        EXPECT_EQ(dialog.UnitEdit()->text(), "K");
        Press(shown, 248);
        Press(shown, 1);
    });
    // K is 63, between Deg C (62) and Deg F (64), so neither the default nor its neighbour can
    // pass here.
    EXPECT_EQ(code, 63);
    EXPECT_EQ(help, QStringList({"Advanced Engineering Unit Settings", "Selecting Engineering Unit"}));
    platform::setHelpHandler(previous);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(UnitDialogs, ShownUnitNames)
{
    const struct {
        const char* text;
        int code;
    } cases[] = {{"Not Assigned", 95}, {"[default] Not Assigned", 95}, {"Deg F", 64}, {"[default] Deg C", 62},
                 {"Furlongs", 95},     {"", 95}};
    // An unknown or empty name is no error: "Furlongs" and "" both give 95, the code of "Not
    // Assigned".
    for (const auto& c : cases)
        EXPECT_EQ(UnitCodeOfShownName(c.text), c.code) << c.text;
    EXPECT_EQ(ShownUnitName(95), "Not Assigned");
    EXPECT_EQ(ShownUnitName(64), "Deg F");
    EXPECT_EQ(CatalogueMeasure("Not Assigned"), "Unassigned");
}

} // namespace
