#include "CZoneOptions.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "PageControls.h"
#include "UvKeys.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ventrix {

using namespace controls;

namespace {

// The set points' edits in the order of the page's values.
constexpr int kSetPointIds[CZoneValues::kCount] = {
    CZoneOptions::IDC_COOL_OCCUPIED, CZoneOptions::IDC_COOL_STANDBY,  CZoneOptions::IDC_COOL_UNOCCUPIED,
    CZoneOptions::IDC_HEAT_OCCUPIED, CZoneOptions::IDC_HEAT_STANDBY, CZoneOptions::IDC_HEAT_UNOCCUPIED};

} // namespace

CZoneOptions::CZoneOptions(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Zone Options"), LoadString(IDS_HELP_ZONE)),
      m_values(Context().Metric())
{
}

bool CZoneOptions::OnInitDialog()
{
    QWidget* page = Window();
    auto* outer = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Temperature Setpoints"), page);
    outer->addWidget(group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(group);
    const QStringList captions{"Cooling Occupied Setpoint", "Cooling Standby Setpoint", "Cooling UnOccupied Setpoint",
                               "Heating Occupied Setpoint", "Heating Standby Setpoint", "Heating UnOccupied Setpoint"};
    for (int i = 0; i < CZoneValues::kCount; ++i)
        Row(grid, i, Text(group, captions[i]), Number(group, kSetPointIds[i], 2), QStringLiteral("Deg F"),
            IDC_FIRST_UNIT + i);
    Row(grid, 6, Text(group, QStringLiteral("Min. Limit Setpoint")), Number(group, IDC_MIN_LIMIT, 2),
        QStringLiteral("Deg F"), IDC_MIN_LIMIT_UNIT);
    Row(grid, 7, Text(group, QStringLiteral("Max. Limit Setpoint")), Number(group, IDC_MAX_LIMIT, 2),
        QStringLiteral("Deg F"), IDC_MAX_LIMIT_UNIT);
    // Kept in the template but never shown or read: the Miscellaneous page holds this choice.
    List(group, IDC_USE_WALL_MODULE, {"NoUse", "YesUse"})->hide();
    grid->setColumnStretch(3, 1);

    m_values.Load(Images());
    const QString degrees = LoadString(Context().Metric() ? IDS_DEG_C : IDS_DEG_F);
    for (int i = 0; i < CZoneValues::kCount; ++i)
        Control<QLabel>(IDC_FIRST_UNIT + i)->setText(degrees);
    return CPluginPage::OnInitDialog();
}

void CZoneOptions::EnterPage()
{
    const CUvContext& context = Context();
    if (context.g_UseWallModStPt == QLatin1String(keys::YesUse) ||
        context.g_UseWallModStPt == QLatin1String(keys::NoUse)) {
        const bool used = context.g_UseWallModStPt == QLatin1String(keys::YesUse);
        GetDlgItem(IDC_MIN_LIMIT)->setEnabled(used);
        GetDlgItem(IDC_MAX_LIMIT)->setEnabled(used);
    }
    const QString unit = LimitUnit(context.g_SetPntKnob, context.Metric());
    Control<QLabel>(IDC_MIN_LIMIT_UNIT)->setText(unit);
    Control<QLabel>(IDC_MAX_LIMIT_UNIT)->setText(unit);
    m_values.Activate(context);
}

void CZoneOptions::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int i = 0; i < CZoneValues::kCount; ++i)
        dx.Text(kSetPointIds[i], m_values.setPoints[size_t(i)]);
    dx.Text(IDC_MIN_LIMIT, m_values.minimumLimit);
    dx.Text(IDC_MAX_LIMIT, m_values.maximumLimit);
    if (!dx.SaveAndValidate())
        return;
    for (const CZoneValues::Check& check : m_values.Checks()) {
        const int id = check.setPoint == CZoneValues::kCount       ? int(IDC_MIN_LIMIT)
                       : check.setPoint == CZoneValues::kCount + 1 ? int(IDC_MAX_LIMIT)
                                                                   : kSetPointIds[check.setPoint];
        // Read again so that the focus goes to the value told.
        float value = check.value;
        dx.Text(id, value);
        dx.MinMaxFloat(value, check.range.minimum, check.range.maximum);
    }
}

bool CZoneOptions::OnKillActive()
{
    CUvContext& context = Context();
    CPluginPage::OnKillActive();
    context.g_HighSetPtLimit = m_values.maximumLimit;
    context.g_LowSetPtLimit = m_values.minimumLimit;
    return PageValid();
}

bool CZoneOptions::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
