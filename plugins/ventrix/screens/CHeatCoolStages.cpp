#include "CHeatCoolStages.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "PageControls.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ventrix {

using namespace controls;

namespace {

constexpr int kRowHeight = 30;
constexpr int kRows = 5;

// One column of the page: a group box whose rows line up with the other two.
QGridLayout* Column(QWidget* page, QHBoxLayout* columns, const QString& title)
{
    auto* group = new QGroupBox(title, page);
    auto* grid = new QGridLayout(group);
    for (int r = 0; r < kRows; ++r)
        grid->setRowMinimumHeight(r, kRowHeight);
    columns->addWidget(group);
    return grid;
}

} // namespace

CHeatCoolStages::CHeatCoolStages(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("H/C Stages"), LoadString(IDS_HELP_STAGES)),
      m_values(Context().Metric())
{
}

bool CHeatCoolStages::OnInitDialog()
{
    QWidget* page = Window();
    auto* outer = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    outer->addStretch(1);
    QGridLayout* heating = Column(page, columns, QStringLiteral("Heating"));
    QGridLayout* captions = Column(page, columns, QStringLiteral("Properties"));
    QGridLayout* cooling = Column(page, columns, QStringLiteral("Cooling"));
    QWidget* heat = heating->parentWidget();
    QWidget* cool = cooling->parentWidget();
    const QStringList rows{"Min. On/Off", "Cycles/Hour", "OAT Lockout", "Ramp", "Fan Run On Time"};
    for (int r = 0; r < kRows; ++r) {
        auto* caption = Text(captions->parentWidget(), rows[r]);
        caption->setAlignment(Qt::AlignCenter);
        captions->addWidget(caption, r, 0);
    }
    const auto put = [&](QGridLayout* grid, int r, QWidget* control, const QString& unit, int unitId) {
        // The captions stand in a column of their own: each field is named by its column and row.
        pluginkit::SetFieldName(control, pluginkit::TableFieldName(grid == heating ? QStringLiteral("Heating")
                                                                                   : QStringLiteral("Cooling"),
                                                                   rows[r]));
        grid->addWidget(control, r, 0);
        if (!unit.isEmpty())
            grid->addWidget(Text(control->parentWidget(), unit, unitId), r, 1);
    };
    put(heating, 0, List(heat, IDC_HEAT_MIN, {"MinHeatOff", "MinHeatOn"}), QString(), 0);
    put(cooling, 0, List(cool, IDC_COOL_MIN, {"MinCoolOff", "MinCoolOn"}), QString(), 0);
    put(heating, 1, Digits(heat, IDC_HEAT_CPH, 3), QString(), 0);
    put(cooling, 1, Digits(cool, IDC_COOL_CPH, 3), QString(), 0);
    put(heating, 2, Number(heat, IDC_HEAT_LOCKOUT, 2), QStringLiteral("Deg F"), IDC_HEAT_LOCKOUT_UNIT);
    put(cooling, 2, Number(cool, IDC_COOL_LOCKOUT, 2), QStringLiteral("Deg F"), IDC_COOL_LOCKOUT_UNIT);
    put(heating, 3, Number(heat, IDC_HEAT_RAMP, 2), QStringLiteral("DDF/h"), IDC_HEAT_RAMP_UNIT);
    put(cooling, 3, Number(cool, IDC_COOL_RAMP, 2), QStringLiteral("DDF/h"), IDC_COOL_RAMP_UNIT);
    put(heating, 4, Digits(heat, IDC_HEAT_RUN_ON, 3), QStringLiteral("Sec"), 1180);
    put(cooling, 4, Digits(cool, IDC_COOL_RUN_ON, 3), QStringLiteral("Sec"), 1186);

    m_values.Load(Images());
    if (Context().Metric()) {
        for (int id : {int(IDC_HEAT_LOCKOUT_UNIT), int(IDC_COOL_LOCKOUT_UNIT)})
            Control<QLabel>(id)->setText(LoadString(IDS_DEG_C));
        for (int id : {int(IDC_HEAT_RAMP_UNIT), int(IDC_COOL_RAMP_UNIT)})
            Control<QLabel>(id)->setText(LoadString(IDS_DDC_PER_HOUR));
    }
    return CPluginPage::OnInitDialog();
}

void CHeatCoolStages::DoDataExchange(pluginkit::DataExchange& dx)
{
    CStagesValues& v = m_values;
    Exchange(dx, IDC_COOL_CPH, v.coolCph, 2, 12);
    Exchange(dx, IDC_HEAT_CPH, v.heatCph, 2, 12);
    Exchange(dx, IDC_COOL_RAMP, v.coolRamp, v.ramp.minimum, v.ramp.maximum);
    Exchange(dx, IDC_HEAT_RAMP, v.heatRamp, v.ramp.minimum, v.ramp.maximum);
    Exchange(dx, IDC_COOL_LOCKOUT, v.coolLockout, v.lockout.minimum, v.lockout.maximum);
    Exchange(dx, IDC_HEAT_LOCKOUT, v.heatLockout, v.lockout.minimum, v.lockout.maximum);
    dx.ComboText(IDC_COOL_MIN, v.coolMin);
    dx.ComboText(IDC_HEAT_MIN, v.heatMin);
    Exchange(dx, IDC_COOL_RUN_ON, v.coolRunOn, 0, 120);
    Exchange(dx, IDC_HEAT_RUN_ON, v.heatRunOn, 0, 120);
}

bool CHeatCoolStages::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
