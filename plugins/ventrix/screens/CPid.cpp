#include "CPid.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "PageControls.h"
#include "UvStrings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ventrix {

using namespace controls;

CPid::CPid(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("PID"), LoadString(IDS_HELP_PID)),
      m_values(Context().Metric())
{
}

bool CPid::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const QString unit = LoadString(Context().Metric() ? IDS_DDC : IDS_DDF);
    int row = 0;
    for (const char* loop : {"Cooling", "Heating"}) {
        const bool cooling = row == 0;
        const QString name = QLatin1String(loop);
        Row(grid, row++, Text(page, name + QStringLiteral(" Throttling Range")),
            Number(page, cooling ? IDC_COOL_KP : IDC_HEAT_KP, 0), unit, cooling ? IDC_COOL_KP_UNIT : IDC_HEAT_KP_UNIT);
        Row(grid, row++, Text(page, name + QStringLiteral(" Integral Time")),
            Digits(page, cooling ? IDC_COOL_KI : IDC_HEAT_KI, 4), QStringLiteral("Sec"));
        Row(grid, row++, Text(page, name + QStringLiteral(" Derivative Time")),
            Digits(page, cooling ? IDC_COOL_KD : IDC_HEAT_KD, 4), QStringLiteral("Sec"));
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    m_values.Load(Images());
    return CPluginPage::OnInitDialog();
}

void CPid::DoDataExchange(pluginkit::DataExchange& dx)
{
    CPidValues& v = m_values;
    Exchange(dx, IDC_COOL_KP, v.coolKp, v.throttlingRange.minimum, v.throttlingRange.maximum);
    Exchange(dx, IDC_COOL_KI, v.coolKi, 0, 5000);
    Exchange(dx, IDC_COOL_KD, v.coolKd, 0, 9000);
    Exchange(dx, IDC_HEAT_KP, v.heatKp, v.throttlingRange.minimum, v.throttlingRange.maximum);
    Exchange(dx, IDC_HEAT_KI, v.heatKi, 0, 5000);
    Exchange(dx, IDC_HEAT_KD, v.heatKd, 0, 9000);
}

bool CPid::OnKillActive()
{
    CPluginPage::OnKillActive();
    if (PageValid() && !m_values.HeatingAboveCooling()) {
        platform::MessageBox(LoadString(IDS_HEATING_BELOW_COOLING), platform::MB_OK);
        SetPageValid(false);
    }
    return PageValid();
}

bool CPid::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
