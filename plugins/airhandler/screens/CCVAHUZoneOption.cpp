// The Zone Options page (151): the six zone set points and the knob limits.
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

CCVAHUZoneOption::CCVAHUZoneOption(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Zone Options"), LoadString(IDS_HELP_ZONE)),
      m_values(Context().Metric())
{
}

bool CCVAHUZoneOption::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const char* captions[8] = {"Cooling Occupied Setpoint", "Cooling Standby Setpoint", "Cooling UnOccupied Setpoint",
                               "Heating Occupied Setpoint", "Heating Standby Setpoint", "Heating UnOccupied Setpoint",
                               "Min. Limit Setpoint",       "Max. Limit Setpoint"};
    auto* setpoints = new QGroupBox(QStringLiteral("Temperature Setpoints"), page);
    auto* rows = new QGridLayout(setpoints);
    for (int slot = 0; slot < 6; ++slot)
        Row(rows, slot, QLatin1String(captions[slot]), Number(setpoints, kIds[slot], 1), QString(), kUnitIds[slot]);
    auto* knob = new QGroupBox(QStringLiteral("Setpoint Knob"), page);
    auto* knobRows = new QGridLayout(knob);
    for (int slot = MinLimit; slot <= MaxLimit; ++slot)
        Row(knobRows, slot - MinLimit, QLatin1String(captions[slot]), Number(knob, kIds[slot], 1), QString(),
            kUnitIds[slot]);
    auto* legend = new QGroupBox(QStringLiteral("Legend"), page);
    auto* legendText = new QGridLayout(legend);
    legendText->addWidget(
        Text(legend, QStringLiteral("Heat Unocc. <= Heat Stdby. <= Heat Occ. <= Cool Occ. <= Cool Stdby. <= Cool Unocc.")),
        0, 0);
    grid->addWidget(setpoints, 0, 0);
    grid->addWidget(knob, 1, 0);
    grid->addWidget(legend, 2, 0);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    m_values.Load(Images());
    return CPluginPage::OnInitDialog();
}

void CCVAHUZoneOption::EnterPage()
{
    const SharedConfig& s = Context().Shared;
    m_values.Enter(s);
    const bool metric = m_values.metric;
    const QString degrees = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    const QString limits = m_values.relative ? LoadString(metric ? IDS_DDC : IDS_DDF) : degrees;
    for (int slot = 0; slot < 8; ++slot)
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kUnitIds[slot])))
            label->setText(slot < MinLimit ? degrees : limits);
    Enable(kIds[MinLimit], s.UseWallModeStPt != 0);
    Enable(kIds[MaxLimit], s.UseWallModeStPt != 0);
    if (!m_values.Passes() && AskDefaults())
        m_values.Fix();
}

void CCVAHUZoneOption::DoDataExchange(pluginkit::DataExchange& dx)
{
    std::array<float, 8>& v = m_values.values;
    if (!dx.SaveAndValidate()) {
        for (int slot = 0; slot < 8; ++slot)
            Exchange(dx, kIds[slot], v[size_t(slot)], 1, Range{-1e9f, 1e9f});
        return;
    }
    for (int slot = 0; slot < 8; ++slot)
        dx.Text(kIds[slot], v[size_t(slot)]);
    // The order checks, each on the control whose value it holds.
    for (const ZoneCheck& check : ZoneChecks(m_values)) {
        float value = v[size_t(check.slot)];
        dx.Text(kIds[check.slot], value);
        dx.MinMaxFloat(value, check.minimum, check.maximum);
        if (dx.Failed())
            return;
    }
}

void CCVAHUZoneOption::LeavePage()
{
    m_values.Leave(Context().Shared);
}

bool CCVAHUZoneOption::StorePage()
{
    m_values.Save(Images());
    return true;
}

} // namespace airhandler
