// The input lists of the logic block dialogs show a text too wide for them in a tip, cut to 80
// characters, and no tip for a text that fits.
#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CVN36CLogicBlockDialogs.h"
#include "LogicLoops.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>

using namespace vn36c;

namespace {

class LogicBlockTips : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
        CIndexData digital = Table(table::DigitalPoints);
        CIndexData analog = Table(table::AnalogPoints);
        for (int k = 0; k < 2; ++k) {
            digital.SetPoint(category::DigitalInputs, k, &m_names[k], 1, nullptr, nullptr);
            analog.SetPoint(category::AnalogInputs, k, &m_names[k], 1, &m_unit, &m_unit);
        }
    }
    std::uint16_t Index(short table, int offset)
    {
        return Table(table).GetPointIndex(table == table::DigitalPoints ? category::DigitalInputs : category::AnalogInputs,
                                          offset);
    }
    // The tip hovering over the list shows, or empty for none.
    static QString TipOf(QDialog& dialog, int id)
    {
        auto* list = dialog.findChild<QComboBox*>(QString::number(id));
        EXPECT_NE(list, nullptr) << id;
        if (!list)
            return {};
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &hover);
        return list->toolTip();
    }

    Owners m_owners;
    QString m_names[2] = {QString(100, QLatin1Char('W')), "Fan"};
    std::uint8_t m_unit = 62;
};

TEST_F(LogicBlockTips, AWideTextShowsCutToEightyCharacters)
{
    LogicLoops loops(context());
    AndBlock& gate = loops.m_loops[0].gates[0];
    gate.inputs = {Index(table::DigitalPoints, 0), Index(table::DigitalPoints, 1), 0};
    CVN36CANDDlg dialog(context());
    dialog.SetBlock(1, &gate);
    Drive([&](QDialog& shown) {
        shown.show();
        EXPECT_EQ(TipOf(shown, CVN36CANDDlg::IDC_INPUT1), QString(80, QLatin1Char('W')));
        EXPECT_EQ(TipOf(shown, CVN36CANDDlg::IDC_INPUT2), "") << "\"Fan\" fits";
        return int(CLogicBlockDialog::IDC_CANCEL);
    });
    dialog.DoModal();
    pluginkit::SetModalDriver({});

    // The ACDO comparison list names both inputs once both are set; made narrower than that, it tips.
    AcdoBlock& acdo = loops.m_loops[0].acdo[0];
    acdo.inputs = {Index(table::AnalogPoints, 0), Index(table::AnalogPoints, 1)};
    CVN36CACDODlg compare(context());
    compare.SetBlock(1, &acdo);
    Drive([&](QDialog& shown) {
        shown.show();
        EXPECT_EQ(TipOf(shown, CVN36CACDODlg::IDC_COMPARE), "") << "the list as wide as its text";
        shown.findChild<QComboBox*>(QString::number(CVN36CACDODlg::IDC_COMPARE))->setFixedWidth(120);
        EXPECT_TRUE(TipOf(shown, CVN36CACDODlg::IDC_COMPARE).startsWith("WWWW"));
        EXPECT_EQ(TipOf(shown, CVN36CACDODlg::IDC_COMPARE).size(), 80);
        return int(CLogicBlockDialog::IDC_CANCEL);
    });
    compare.DoModal();
    pluginkit::SetModalDriver({});
}

} // namespace
