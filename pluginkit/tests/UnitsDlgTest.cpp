// The "Units" dialog over the shipped units catalogue and a project's default units: the list of a
// measure with the project system's default marked, the unit given selected only as listed, OK,
// Cancel and Help, and a measure the catalogue has no units for.
#include "../core/tests/KitFixture.h"
#include "CComboBox.h"
#include "CUnitsDlg.h"
#include "Help.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "Screenshot.h"

#include <QLabel>
#include <QPushButton>

namespace {

using pluginkit::CUnitsDlg;

class UnitsDlgTest : public kittest::KitProject {
protected:
    QStringList Items(const CUnitsDlg& dialog) const
    {
        QStringList items;
        for (int i = 0; i < dialog.UnitList()->count(); ++i)
            items << dialog.UnitList()->itemText(i);
        return items;
    }
    // Runs the dialog; the steps work it while it is open and give its result.
    int Run(CUnitsDlg& dialog, const std::function<int(CUnitsDlg&)>& steps)
    {
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            return steps(static_cast<CUnitsDlg&>(shown));
        });
        const int result = dialog.DoModal();
        pluginkit::SetModalDriver({});
        return result;
    }
    void Press(CUnitsDlg& dialog, int id)
    {
        dialog.findChild<QPushButton*>(QString::number(id))->click();
    }
    platform::MessageRecorder messages;
};

TEST_F(UnitsDlgTest, ListsTheMeasuresUnitsWithTheProjectSystemsDefaultMarked)
{
    const struct {
        int unitsIndex;
        const char* given;
        QStringList items;
        int selected;
    } cases[] = {
        {0, "[default] Deg F", {"Deg C", "K", "[default] Deg F"}, 2},
        {1, "[default] deg c", {"[default] Deg C", "K", "Deg F"}, 0}, // letter case aside
        {0, "Deg F", {"Deg C", "K", "[default] Deg F"}, -1},           // the default without its mark
        {1, "K", {"[default] Deg C", "K", "Deg F"}, 1},
        {2, "Deg F", {"Deg C", "K", "Deg F"}, 2},                       // another system marks none
    };
    for (const auto& c : cases) {
        CUnitsDlg dialog({.helpKeyword = "Advanced Engineering Unit Settings"}, c.unitsIndex);
        dialog.m_strMeasure = "Temperature";
        dialog.m_strUnit = c.given;
        const int result = Run(dialog, [&](CUnitsDlg& shown) {
            EXPECT_EQ(shown.findChild<QLabel*>("1073")->text(), "Temperature");
            EXPECT_EQ(Items(shown), c.items) << c.given;
            EXPECT_EQ(shown.UnitList()->currentIndex(), c.selected) << c.given;
            if (c.unitsIndex == 0 && c.selected == 2)
                testsupport::screenshot(&shown, QStringLiteral("kit-units"));
            return 2;
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(dialog.m_strUnit, c.given) << "a dialog left as it came changes nothing";
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(UnitsDlgTest, OkTakesTheChosenEntryCancelKeepsTheUnitAndHelpOpensTheCallersTopic)
{
    QStringList help;
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { help << keyword; });
    const struct {
        bool emptiesUnit, sorted;
        const char* given;
        int choose; // -1: nothing
        int button;
        const char* unit;
    } cases[] = {
        {false, false, "K", 2, 1, "[default] Deg F"}, // the mark comes back with it
        {false, false, "K", 0, 2, "K"},
        {false, false, "Deg F", -1, 1, "Deg F"},      // nothing chosen: as given
        {true, false, "Deg F", -1, 1, ""},            // or empty where the form says so
        {true, true, "Deg C", 0, 1, "[default] Deg F"}, // a sorted list puts the mark first
    };
    for (const auto& c : cases) {
        CUnitsDlg dialog({.helpId = c.sorted ? 246 : 9, .helpKeyword = "Units Topic", .sorted = c.sorted,
                          .noChoiceEmptiesUnit = c.emptiesUnit},
                         0);
        dialog.m_strMeasure = "Temperature";
        dialog.m_strUnit = c.given;
        const int result = Run(dialog, [&](CUnitsDlg& shown) {
            Press(shown, c.sorted ? 246 : 9);
            shown.UnitList()->setCurrentIndex(c.choose);
            Press(shown, c.button);
            return shown.result();
        });
        EXPECT_EQ(result, c.button == 1 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.m_strUnit, c.unit) << c.given << " " << c.choose;
    }
    EXPECT_EQ(help, QStringList(5, "Units Topic"));
    platform::setHelpHandler(previous);
}

TEST_F(UnitsDlgTest, AMeasureWithoutUnitsTellsSoAndOpensWithAnEmptyList)
{
    CUnitsDlg dialog({}, 0);
    dialog.m_strMeasure = "Luminous Flux";
    dialog.m_strUnit = "lm";
    Run(dialog, [&](CUnitsDlg& shown) {
        EXPECT_EQ(shown.UnitList()->count(), 0);
        EXPECT_EQ(shown.findChild<QLabel*>("1073")->text(), "Luminous Flux");
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(messages.texts(), QStringList{"Engineering Units not defined in the database for this Measure"});
    EXPECT_EQ(messages.messages().front().type & 0xF, unsigned(platform::MB_OK));
    EXPECT_EQ(dialog.m_strUnit, "lm");
}

} // namespace
