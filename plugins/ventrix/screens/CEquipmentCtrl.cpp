#include "CEquipmentCtrl.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "PageControls.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ventrix {

using namespace controls;

CEquipmentCtrl::CEquipmentCtrl(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Equipment Control"), LoadString(IDS_HELP_EQUIPMENT)),
      m_values(Context().Metric())
{
}

bool CEquipmentCtrl::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    int row = 0;
    Row(grid, row++, Text(page, QStringLiteral("Cascade Control :")), List(page, IDC_CASCADE, {"Yes", "No"}));
    Row(grid, row++, Text(page, QStringLiteral("Fan Control :")),
        List(page, IDC_FAN_MODE, {"ContinuousFan", "AutoFan"}));
    Row(grid, row++, Text(page, QStringLiteral("Fan - Heating :")), List(page, IDC_FAN_ON_HEAT, {"On", "Off"}));
    Row(grid, row++, Text(page, QStringLiteral("Smoke Control :")),
        List(page, IDC_SMOKE, {"FanOnDamperClosed", "FanOnDamperOpen", "FanOffDamperClosed"}));
    Row(grid, row++, Text(page, QStringLiteral("Fan Fail Time :")), Digits(page, IDC_FAN_FAIL_TIME, 3),
        QStringLiteral("Sec"), IDC_FAN_FAIL_UNIT);
    Row(grid, row++, Text(page, QStringLiteral("Filter Pressure Stpt ")), Number(page, IDC_FILTER, 1),
        QStringLiteral("In WC"), IDC_FILTER_UNIT);
    Row(grid, row++, Text(page, QStringLiteral("ASHRAE Cycle:")), List(page, IDC_CYCLE, {"Cycle1", "Cycle2", "Cycle3"}));
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);

    EnableControls();
    m_values.Load(Images());
    if (Context().Metric())
        Control<QLabel>(IDC_FILTER_UNIT)->setText(QStringLiteral("Pa"));
    return CPluginPage::OnInitDialog();
}

void CEquipmentCtrl::EnableControls()
{
    const CEquipmentStates states = EnableEquipmentControls(Context());
    GetDlgItem(IDC_CASCADE)->setEnabled(states.cascade);
    GetDlgItem(IDC_FAN_FAIL_TIME)->setEnabled(states.fanFailTime);
    GetDlgItem(IDC_FILTER)->setEnabled(states.filter);
}

void CEquipmentCtrl::EnterPage()
{
    m_values.cycle = Context().g_UvCycleSelect;
    EnableControls();
}

void CEquipmentCtrl::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_CASCADE, m_values.cascade);
    dx.ComboText(IDC_FAN_MODE, m_values.fanMode);
    dx.ComboText(IDC_FAN_ON_HEAT, m_values.fanOnHeat);
    dx.ComboText(IDC_SMOKE, m_values.smoke);
    Exchange(dx, IDC_FAN_FAIL_TIME, m_values.fanFailTime, 0, 20);
    Exchange(dx, IDC_FILTER, m_values.filter, 0, m_values.filterMaximum);
    dx.ComboText(IDC_CYCLE, m_values.cycle);
}

bool CEquipmentCtrl::OnKillActive()
{
    CUvContext& context = Context();
    CPluginPage::OnKillActive();
    context.g_UvCycleSelect = m_values.cycle;
    return PageValid();
}

bool CEquipmentCtrl::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
