// The H/C Stages page (153): heating and cooling side by side.
#include "AhPageControls.h"
#include "AhPages.h"
#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "DataExchange.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace airhandler {

using namespace controls;

bool AskDefaults()
{
    return platform::MessageBox(LoadString(IDS_VALUES_OUT_OF_RANGE), platform::MB_YESNO) == platform::IDYES;
}

namespace {

struct StageIds {
    int minOnOff, cycles, lockout, minRamp, odMin, maxRamp, odMax, fanRunOn;
    int lockoutUnit, minRampUnit, odMinUnit, maxRampUnit, odMaxUnit;
};
constexpr StageIds kIds[2] = {
    {1003, 1000, 1153, 1155, 1156, 1158, 1159, 1161, 1175, 1176, 1177, 1178, 1179},
    {1151, 1152, 1154, 1010, 1157, 1015, 1160, 1162, 1181, 1182, 1183, 1184, 1185},
};

} // namespace

CCVAHUHeatCool::CCVAHUHeatCool(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("H/C Stages"), LoadString(IDS_HELP_STAGES)),
      m_values(Context().Metric())
{
}

bool CCVAHUHeatCool::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    const bool metric = Context().Metric();
    const QString degrees = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    const QString ramp = LoadString(metric ? IDS_DEG_C_HR : IDS_DEG_F_HR);
    const char* rows[] = {"Min. On/Off", "Cycles/Hour", "OAT Lockout", "Min. Rec. Ramp", "Oa Temp at Min Rec Ramp",
                          "Max. Rec. Ramp", "Oa Temp at Max Rec Ramp", "Fan Run On Time"};
    grid->addWidget(Text(page, QStringLiteral("Heating")), 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(Text(page, QStringLiteral("Properties")), 0, 3);
    grid->addWidget(Text(page, QStringLiteral("Cooling")), 0, 4, 1, 2, Qt::AlignHCenter);
    for (int r = 0; r < 8; ++r)
        grid->addWidget(Text(page, QLatin1String(rows[r])), r + 1, 3);
    for (int n = 0; n < 2; ++n) {
        const StageIds& id = kIds[n];
        const int column = n == 0 ? 0 : 4;
        const auto place = [&](int row, QWidget* control, const QString& unit, int unitId) {
            grid->addWidget(control, row, column);
            if (!unit.isEmpty())
                grid->addWidget(Text(page, unit, unitId), row, column + 1);
        };
        place(1, List(page, id.minOnOff, MinOnOffTexts(n)), QString(), 0);
        place(2, Digits(page, id.cycles, 2), QString(), 0);
        place(3, Number(page, id.lockout, 2), degrees, id.lockoutUnit);
        place(4, Number(page, id.minRamp, 2), ramp, id.minRampUnit);
        place(5, Number(page, id.odMin, 2), degrees, id.odMinUnit);
        place(6, Number(page, id.maxRamp, 2), ramp, id.maxRampUnit);
        place(7, Number(page, id.odMax, 2), degrees, id.odMaxUnit);
        place(8, Digits(page, id.fanRunOn, 3), QStringLiteral("Sec"), 0);
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(6, 1);

    m_values.Load(Context(), Images());
    const bool result = CPluginPage::OnInitDialog();
    if (m_values.OutOfRange() && AskDefaults()) {
        m_values.ResetOutOfRange();
        UpdateData(false);
    }
    return result;
}

void CCVAHUHeatCool::DoDataExchange(pluginkit::DataExchange& dx)
{
    StagesValues& v = m_values;
    for (int n = 0; n < 2; ++n) {
        const StageIds& id = kIds[n];
        StageColumn& c = v.columns[size_t(n)];
        dx.ComboText(id.minOnOff, c.minOnOff);
        Exchange(dx, id.cycles, c.cycles, v.cyclesRange);
        Exchange(dx, id.lockout, c.lockout, 2, v.lockoutRange);
        Exchange(dx, id.minRamp, c.minRamp, 2, v.rampRange);
        Exchange(dx, id.odMin, c.odTempMinRamp, 2, v.odTempRange);
        Exchange(dx, id.maxRamp, c.maxRamp, 2, v.rampRange);
        Exchange(dx, id.odMax, c.odTempMaxRamp, 2, v.odTempRange);
        Exchange(dx, id.fanRunOn, c.fanRunOn, v.fanRunOnRange);
    }
}

bool CCVAHUHeatCool::StorePage()
{
    m_values.Save(Context(), Images());
    return true;
}

} // namespace airhandler
