// The Miscellaneous page (154): IAQ, DLC bump, wall module, override, bypass and discharge limits.
#include "AhPageControls.h"
#include "AhPages.h"
#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "DataExchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace airhandler {

using namespace controls;

CCVAHUMisc::CCVAHUMisc(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Miscellaneous"), LoadString(IDS_HELP_MISC)),
      m_values(Context().Metric())
{
}

bool CCVAHUMisc::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const bool metric = m_values.metric;
    const QString degrees = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    Row(grid, 0, QStringLiteral("IAQ CO2  Setpoint :"), Digits(page, IDC_CO2, 4), QStringLiteral("PPM"));
    Row(grid, 1, QStringLiteral("DLC Setpoint Bump"), Number(page, IDC_BUMP, 1), LoadString(metric ? IDS_DDC : IDS_DDF),
        IDC_BUMP_UNIT);
    auto* wall = new QGroupBox(QStringLiteral("Wall Module"), page);
    auto* wallRows = new QGridLayout(wall);
    Row(wallRows, 0, QStringLiteral("Use Wall Module"), List(wall, IDC_USE_WALL, {LoadString(IDS_NO), LoadString(IDS_YES)}));
    Row(wallRows, 1, QStringLiteral("SetPoint Default"),
        List(wall, IDC_SETPOINT_DEFAULT, {LoadString(IDS_RELATIVE), LoadString(IDS_ABSOLUTE_MIDDLE)}));
    Row(wallRows, 2, QStringLiteral("Override Type"),
        List(wall, IDC_OVERRIDE_TYPE,
             {LoadString(IDS_OVERRIDE_NONE), LoadString(IDS_OVERRIDE_NORMAL), LoadString(IDS_OVERRIDE_BYPASS)}));
    Row(wallRows, 3, QStringLiteral("Override Priority"),
        List(wall, IDC_OVERRIDE_PRIORITY, {LoadString(IDS_LAST_WINS), LoadString(IDS_NET_MAN_OCC_WINS)}));
    Row(wallRows, 4, QStringLiteral("Bypass Time"), Digits(wall, IDC_BYPASS, 4), QStringLiteral("MIN"));
    grid->addWidget(wall, 2, 0, 1, 3);
    Row(grid, 3, QStringLiteral("Max. DaTemp Setpoint:"), Number(page, IDC_MAX_DA, 1), degrees, IDC_MAX_DA_UNIT);
    Row(grid, 4, QStringLiteral("Min DaTemp Setpoint :"), Number(page, IDC_MIN_DA, 1), degrees, IDC_MIN_DA_UNIT);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);

    m_values.Load(Context(), Images());
    const bool result = CPluginPage::OnInitDialog();
    if (m_values.OutOfRange() && AskDefaults()) {
        m_values.ResetOutOfRange();
        UpdateData(false);
    }
    return result;
}

void CCVAHUMisc::EnterPage()
{
    const SharedConfig& s = Context().Shared;
    m_values.Enter(s);
    const MiscEnables e = MiscControlStates(s, m_values);
    Enable(IDC_OVERRIDE_PRIORITY, e.priority);
    Enable(IDC_BYPASS, e.bypass);
    Enable(IDC_MAX_DA, e.discharge);
    Enable(IDC_MIN_DA, e.discharge);
    Enable(IDC_CO2, e.co2);
    Enable(IDC_SETPOINT_DEFAULT, e.setpointDefault);
}

void CCVAHUMisc::DoDataExchange(pluginkit::DataExchange& dx)
{
    MiscValues& v = m_values;
    Exchange(dx, IDC_CO2, v.co2, v.co2Range);
    Exchange(dx, IDC_BUMP, v.bump, 1, v.bumpRange);
    dx.ComboText(IDC_USE_WALL, v.useWallModule);
    dx.ComboText(IDC_OVERRIDE_TYPE, v.overrideType);
    dx.ComboText(IDC_OVERRIDE_PRIORITY, v.overridePriority);
    Exchange(dx, IDC_BYPASS, v.bypass, v.bypassRange);
    Exchange(dx, IDC_MAX_DA, v.maxDa, 1, v.maxDaRange);
    Exchange(dx, IDC_MIN_DA, v.minDa, 1, v.minDaRange);
    dx.ComboText(IDC_SETPOINT_DEFAULT, v.setpointDefault);
}

bool CCVAHUMisc::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE || (id != IDC_OVERRIDE_TYPE && id != IDC_USE_WALL))
        return handled;
    UpdateData(true);
    // The choice counts even when another control holds a value the exchange refused.
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
        (id == IDC_OVERRIDE_TYPE ? m_values.overrideType : m_values.useWallModule) = combo->currentText();
    const MiscEnables e = MiscControlStates(Context().Shared, m_values);
    // The bypass time follows the override type at the next activation.
    if (id == IDC_OVERRIDE_TYPE)
        Enable(IDC_OVERRIDE_PRIORITY, e.priority);
    else
        Enable(IDC_SETPOINT_DEFAULT, e.setpointDefault);
    return true;
}

void CCVAHUMisc::LeavePage()
{
    m_values.Leave(Context().Shared);
}

bool CCVAHUMisc::StorePage()
{
    m_values.Save(Context(), Images());
    return true;
}

} // namespace airhandler
