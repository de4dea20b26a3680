// The PID page (1537): the two loops' tuning and the three discharge control bands.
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

CCVAHUPid::CCVAHUPid(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("PID"), LoadString(IDS_HELP_PID)),
      m_values(Context().Metric())
{
}

bool CCVAHUPid::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const QString unit = LoadString(m_values.metric ? IDS_DDC : IDS_DDF);
    const QString seconds = QStringLiteral("Sec");
    auto* loops = new QGroupBox(QStringLiteral("Control Loops"), page);
    auto* rows = new QGridLayout(loops);
    Row(rows, 0, QStringLiteral("Cooling Throttling Range"), Number(loops, IDC_COOL_KP, 1), unit, 1191);
    Row(rows, 1, QStringLiteral("Cooling Integral Time"), Digits(loops, IDC_COOL_KI, 4), seconds);
    Row(rows, 2, QStringLiteral("Cooling Derivative Time"), Digits(loops, IDC_COOL_KD, 4), seconds);
    Row(rows, 3, QStringLiteral("Heating Throttling Range"), Number(loops, IDC_HEAT_KP, 1), unit, 1192);
    Row(rows, 4, QStringLiteral("Heating Integral Time"), Digits(loops, IDC_HEAT_KI, 4), seconds);
    Row(rows, 5, QStringLiteral("Heating Derivative Time"), Digits(loops, IDC_HEAT_KD, 4), seconds);
    auto* bands = new QGroupBox(QStringLiteral("Discharge Air Control"), page);
    auto* bandRows = new QGridLayout(bands);
    const struct {
        const char* caption;
        int id, label, unitId;
    } kBands[] = {{"Heating Control Band", IDC_HEAT_BAND, 1369, 1193},
                  {"Cooling Control Band", IDC_COOL_BAND, 1370, 1194},
                  {"Econ Control Band", IDC_ECON_BAND, 1371, 1195}};
    int r = 0;
    for (const auto& b : kBands) {
        bandRows->addWidget(Text(bands, QLatin1String(b.caption), b.label), r, 0);
        bandRows->addWidget(Number(bands, b.id, 1), r, 1);
        bandRows->addWidget(Text(bands, unit, b.unitId), r++, 2);
    }
    grid->addWidget(loops, 0, 0);
    grid->addWidget(bands, 1, 0);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    m_values.Load(Images());
    const bool result = CPluginPage::OnInitDialog();
    if (m_values.OutOfRange() && AskDefaults()) {
        m_values.ResetOutOfRange();
        UpdateData(false);
    }
    return result;
}

void CCVAHUPid::EnterPage()
{
    m_values.Enter(Context().Shared);
}

void CCVAHUPid::DoDataExchange(pluginkit::DataExchange& dx)
{
    PidValues& v = m_values;
    Exchange(dx, IDC_COOL_KP, v.coolKp, 1, v.throttlingRange);
    Exchange(dx, IDC_COOL_KI, v.coolKi, v.integralRange);
    Exchange(dx, IDC_COOL_KD, v.coolKd, v.derivativeRange);
    Exchange(dx, IDC_HEAT_KP, v.heatKp, 1, v.throttlingRange);
    Exchange(dx, IDC_HEAT_KI, v.heatKi, v.integralRange);
    Exchange(dx, IDC_HEAT_KD, v.heatKd, v.derivativeRange);
    Exchange(dx, IDC_HEAT_BAND, v.heatBand, 1, v.bandRange);
    Exchange(dx, IDC_COOL_BAND, v.coolBand, 1, v.bandRange);
    Exchange(dx, IDC_ECON_BAND, v.econBand, 1, v.bandRange);
}

void CCVAHUPid::LeavePage()
{
    m_values.Leave(Context().Shared);
}

bool CCVAHUPid::StorePage()
{
    m_values.Save(Images());
    return true;
}

} // namespace airhandler
