#include "CMiscllaneous.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "PageControls.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ventrix {

using namespace controls;

CMiscllaneous::CMiscllaneous(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Misc"), LoadString(IDS_HELP_MISC)),
      m_values(Context().Metric())
{
}

bool CMiscllaneous::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    int row = 0;
    Row(grid, row++, Text(page, QStringLiteral("DLC Setpoint Bump")), Number(page, IDC_BUMP, 2),
        QStringLiteral("DDF"), IDC_BUMP_UNIT);
    auto* wall = new QGroupBox(QStringLiteral("Wall Module Settings"), page);
    auto* wallRows = new QGridLayout(wall);
    Row(wallRows, 0, Text(wall, QStringLiteral("Use Wall Module")), List(wall, IDC_USE_WALL_MODULE, {"NoUse", "YesUse"}));
    Row(wallRows, 1, Text(wall, QStringLiteral("Override Type")),
        List(wall, IDC_OVERRIDE_TYPE, {"None", "Normal", "BypassOnly"}));
    Row(wallRows, 2, Text(wall, QStringLiteral("Override Priority")), List(wall, IDC_PRIORITY, {"Last", "Net"}));
    grid->addWidget(wall, row++, 0, 1, 3);
    Row(grid, row++, Text(page, QStringLiteral("Bypass Time")), Digits(page, IDC_BYPASS_TIME, 3), QStringLiteral("Min"));
    Row(grid, row++, Text(page, QStringLiteral("Max. DaTemp Setpoint:")), Number(page, IDC_MAX_DISCHARGE, 2),
        QStringLiteral("Deg F"), IDC_MAX_DISCHARGE_UNIT);
    Row(grid, row++, Text(page, QStringLiteral("Min DaTemp Setpoint :")), Number(page, IDC_MIN_DISCHARGE, 2),
        QStringLiteral("Deg F"), IDC_MIN_DISCHARGE_UNIT);
    Row(grid, row++, Text(page, QStringLiteral("SetPoint Knob Type")),
        List(page, IDC_KNOB, {"Relative", "AbsoluteMiddle"}));
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);

    m_values.Load(Images());
    if (Context().Metric()) {
        Control<QLabel>(IDC_BUMP_UNIT)->setText(LoadString(IDS_DDC));
        Control<QLabel>(IDC_MAX_DISCHARGE_UNIT)->setText(LoadString(IDS_DEG_C));
        Control<QLabel>(IDC_MIN_DISCHARGE_UNIT)->setText(LoadString(IDS_DEG_C));
    }
    return CPluginPage::OnInitDialog();
}

void CMiscllaneous::UpdateControlStates()
{
    const CMiscStates states = EnableMiscControls(Context(), m_values.overrideType);
    GetDlgItem(IDC_MAX_DISCHARGE)->setEnabled(states.discharge);
    GetDlgItem(IDC_MIN_DISCHARGE)->setEnabled(states.discharge);
    GetDlgItem(IDC_PRIORITY)->setEnabled(states.priority);
}

void CMiscllaneous::EnterPage()
{
    m_values.TakeShared(Context());
    UpdateControlStates();
}

bool CMiscllaneous::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (id != IDC_OVERRIDE_TYPE || code != pluginkit::SEL_CHANGE)
        return handled;
    UpdateData(true);
    GetDlgItem(IDC_PRIORITY)->setEnabled(EnableMiscControls(Context(), m_values.overrideType).priority);
    return true;
}

void CMiscllaneous::DoDataExchange(pluginkit::DataExchange& dx)
{
    CMiscValues& v = m_values;
    dx.ComboText(IDC_OVERRIDE_TYPE, v.overrideType);
    dx.ComboText(IDC_PRIORITY, v.priority);
    dx.ComboText(IDC_USE_WALL_MODULE, v.useWallModule);
    Exchange(dx, IDC_BUMP, v.bump, v.bumpRange.minimum, v.bumpRange.maximum);
    Exchange(dx, IDC_BYPASS_TIME, v.bypassTime, 0, 240);
    Exchange(dx, IDC_MAX_DISCHARGE, v.maximumDischarge, v.maximumRange.minimum, v.maximumRange.maximum);
    Exchange(dx, IDC_MIN_DISCHARGE, v.minimumDischarge, v.minimumRange.minimum, v.minimumRange.maximum);
    dx.ComboText(IDC_KNOB, v.knob);
}

bool CMiscllaneous::OnKillActive()
{
    CUvContext& context = Context();
    CPluginPage::OnKillActive();
    m_values.GiveShared(context);
    return PageValid();
}

bool CMiscllaneous::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
