// The Equipment Control page (211): main sensor, cascade, relay, fan, smoke, fan fail and filter.
#include "AhPageControls.h"
#include "AhPages.h"
#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "DataExchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace airhandler {

using namespace controls;

CCVAHUEqCtrl::CCVAHUEqCtrl(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Equipment Control"), LoadString(IDS_HELP_EQUIPMENT)),
      m_values(Context().Metric())
{
}

bool CCVAHUEqCtrl::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const std::array<QStringList, 6> lists = EquipmentLists();
    const char* captions[] = {"Main Sensor :", "Cascade Control :", "C. O. R Mode  :", "Fan Control :",
                              "Fan - Heating :", "Smoke Control :"};
    for (int i = 0; i < 6; ++i)
        Row(grid, i, QLatin1String(captions[i]), List(page, IDC_MAIN_SENSOR + i, lists[size_t(i)]));
    Row(grid, 6, QStringLiteral("Fan Fail Time :"), Digits(page, IDC_FAN_FAIL, 3), QStringLiteral("Sec"),
        IDC_FAN_FAIL_UNIT);
    Row(grid, 7, QStringLiteral("Filter Pressure Stpt :"), Number(page, IDC_FILTER, 1),
        LoadString(m_values.metric ? IDS_UNIT_KPA : IDS_UNIT_IN_H2O), IDC_FILTER_UNIT);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);

    m_values.Load(Context(), Images());
    if (m_values.OutOfRange() && AskDefaults())
        m_values.ResetOutOfRange();
    m_values.RoundValues();
    return CPluginPage::OnInitDialog();
}

void CCVAHUEqCtrl::EnterPage()
{
    const SharedConfig& s = Context().Shared;
    m_values.mainSensor = s.MainSensorText;
    const EquipmentEnables e = UpdateControlStates(s, m_values);
    Enable(IDC_CASCADE, e.cascade);
    Enable(IDC_COR_MODE, e.corMode);
    Enable(IDC_FAN_FAIL, e.fanFail);
    Enable(IDC_FILTER, e.filter);
    Enable(IDC_MAIN_SENSOR, e.mainSensor);
}

void CCVAHUEqCtrl::DoDataExchange(pluginkit::DataExchange& dx)
{
    EquipmentValues& v = m_values;
    dx.ComboText(IDC_MAIN_SENSOR, v.mainSensor);
    dx.ComboText(IDC_CASCADE, v.cascade);
    dx.ComboText(IDC_COR_MODE, v.corMode);
    dx.ComboText(IDC_FAN_CONTROL, v.fanControl);
    dx.ComboText(IDC_FAN_HEATING, v.fanHeating);
    dx.ComboText(IDC_SMOKE, v.smoke);
    Exchange(dx, IDC_FAN_FAIL, v.fanFailTime, v.fanFailRange);
    Exchange(dx, IDC_FILTER, v.filter, 1, v.filterRange);
}

void CCVAHUEqCtrl::LeavePage()
{
    Context().Shared.MainSensorText = m_values.mainSensor;
}

bool CCVAHUEqCtrl::StorePage()
{
    m_values.Save(Context(), Images());
    return true;
}

} // namespace airhandler
