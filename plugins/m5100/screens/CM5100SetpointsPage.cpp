#include "CM5100SetpointsPage.h"

#include "CM5100NumericEdit.h"
#include "ComboUtilities.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "M5100Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace m5100 {

using pluginkit::Named;

namespace {

void Fill(QWidget* page, int id, const std::vector<int>& entries)
{
    auto* combo = qobject_cast<QComboBox*>(page->findChild<QWidget*>(QString::number(id)));
    if (!combo)
        return;
    combo->clear();
    for (int entry : entries)
        if (combo->findText(LoadString(entry), Qt::MatchFixedString) < 0)
            combo->addItem(LoadString(entry));
}

// A set point: shown with one decimal, read back with the range checks, the second pair of limits
// checked only when the first passed.
void SetpointExchange(pluginkit::DataExchange& dx, int id, float& value, SetpointRange range, float low, float high)
{
    if (!dx.SaveAndValidate()) {
        if (auto* edit = qobject_cast<QLineEdit*>(dx.Control(id)))
            edit->setText(QString::asprintf("%.1f", double(value)));
        return;
    }
    float number = value;
    dx.Text(id, number);
    dx.MinMaxFloat(number, range.minimum, range.maximum);
    dx.MinMaxFloat(number, low, high);
    if (!dx.Failed())
        value = number;
}

// A list shows exactly the entry of its text, or none.
void ListExchange(pluginkit::DataExchange& dx, int id, QString& value)
{
    auto* combo = qobject_cast<QComboBox*>(dx.Control(id));
    if (dx.SaveAndValidate() || !combo)
        return dx.ComboText(id, value);
    combo->setCurrentIndex(value.isEmpty() ? -1 : combo->findText(value, Qt::MatchExactly));
}

void MinutesExchange(pluginkit::DataExchange& dx, int id, int& value, int maximum)
{
    int number = value;
    dx.Text(id, number);
    dx.MinMaxInt(number, 0, maximum);
    if (!dx.SaveAndValidate() || !dx.Failed())
        value = number;
}

} // namespace

CM5100SetpointsPage::CM5100SetpointsPage(CM5100PropertySheet& sheet)
    : CPluginPageOf(sheet, IDD, QStringLiteral("Set points"), LoadString(IDS_HELP_SETPOINTS))
{
}

bool CM5100SetpointsPage::OnInitDialog()
{
    QWidget* page = Window();
    const QString unit = LoadString(Context().Metric() ? IDS_DEG_C : IDS_DEG_F);
    auto* columns = new QHBoxLayout(page);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    columns->addLayout(left);
    columns->addSpacing(16);
    columns->addLayout(right);
    int unitId = IDC_FIRST_UNIT_LABEL;
    const auto row = [&](QGridLayout* grid, const char* caption, QWidget* control, const QString& unitText,
                         bool temperature) {
        const int r = grid->rowCount();
        // The caption is the field's buddy: a value the page refuses is told by its name.
        auto* name = new QLabel(QLatin1String(caption), page);
        name->setBuddy(control);
        grid->addWidget(name, r, 0);
        grid->addWidget(control, r, 1);
        auto* label = new QLabel(unitText, page);
        if (temperature)
            Named(label, unitId++);
        grid->addWidget(label, r, 2);
        return label;
    };
    const auto number = [&](int id) {
        auto* edit = Named(new CM5100NumericEdit(1, page), id);
        edit->SetPrecision(1);
        edit->setMinimumWidth(70);
        edit->setMaximumWidth(90);
        return edit;
    };
    const auto digits = [&](int id) {
        auto* edit = Named(new QLineEdit(page), id);
        pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
        edit->setMinimumWidth(70);
        edit->setMaximumWidth(90);
        return edit;
    };
    const auto list = [&](int id) {
        auto* combo = Named(new QComboBox(page), id);
        combo->setMinimumWidth(80);
        return combo;
    };
    row(left, "Heating Occ. Setpoint", number(IDC_HEAT_OCC), unit, true);
    row(left, "Heating Unocc. Setpoint", number(IDC_HEAT_UNOCC), unit, true);
    row(left, "Cooling Occ. Setpoint", number(IDC_COOL_OCC), unit, true);
    row(left, "Cooling Unocc. Setpoint", number(IDC_COOL_UNOCC), unit, true);
    row(left, "Max. Heat Setpoint", number(IDC_MAX_HEAT), unit, true);
    row(left, "Min. Cool Setpoint", number(IDC_MIN_COOL), unit, true);
    row(left, "Min. On Time", digits(IDC_MIN_ON_TIME), QStringLiteral("Min"), false);
    row(left, "Min Heating Off Time", digits(IDC_MIN_HEAT_OFF_TIME), QStringLiteral("Min"), false);
    row(left, "Min. Compressor Off Time", digits(IDC_MIN_COMP_OFF_TIME), QStringLiteral("Min"), false);
    row(right, "DLC  Bump Temp.", list(IDC_DLC_BUMP), unit, true);
    row(right, "Clg/Htg DeadBand", list(IDC_DEAD_BAND), unit, true);
    row(right, "Local Space Temp Offset", list(IDC_SENSOR_OFFSET), unit, true);
    row(right, "Inter stage Dead band", list(IDC_INTER_STAGE), unit, true);
    row(right, "Bypass Time", list(IDC_BYPASS_TIME), QStringLiteral("Min"), false);
    // The TOD offset is kept but not shown.
    {
        const int r = right->rowCount();
        auto* caption = Named(new QLabel(QStringLiteral("TOD Offset"), page), IDC_TOD_LABEL);
        QComboBox* tod = list(IDC_TOD_OFFSET);
        auto* label = Named(new QLabel(unit, page), unitId++);
        right->addWidget(caption, r, 0);
        right->addWidget(tod, r, 1);
        right->addWidget(label, r, 2);
        for (QWidget* hidden : std::initializer_list<QWidget*>{caption, tod, label})
            hidden->setVisible(false);
    }
    left->setRowStretch(left->rowCount(), 1);
    right->setRowStretch(right->rowCount(), 1);

    const bool metric = Context().Metric();
    m_range = SetpointLimits(metric);
    Fill(page, IDC_BYPASS_TIME, ListEntries(SetpointList::Bypass, metric));
    Fill(page, IDC_DEAD_BAND, ListEntries(SetpointList::DeadBand, metric));
    Fill(page, IDC_TOD_OFFSET, ListEntries(SetpointList::TodOffset, metric));
    Fill(page, IDC_INTER_STAGE, ListEntries(SetpointList::InterStage, metric));
    Fill(page, IDC_SENSOR_OFFSET, ListEntries(SetpointList::SensorOffset, metric));
    Fill(page, IDC_DLC_BUMP, ListEntries(SetpointList::DlcBump, metric));
    return CPluginPage::OnInitDialog();
}

void CM5100SetpointsPage::ReadImages()
{
    m_values.Read(Images(), Context().Metric());
}

void CM5100SetpointsPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    Setpoints& v = m_values;
    const SetpointRange r = m_range;
    SetpointExchange(dx, IDC_MAX_HEAT, v.maxHeat, r, r.minimum, r.maximum);
    SetpointExchange(dx, IDC_MIN_COOL, v.minCool, r, r.minimum, r.maximum);
    MinutesExchange(dx, IDC_MIN_ON_TIME, v.minOnTime, 2);
    MinutesExchange(dx, IDC_MIN_HEAT_OFF_TIME, v.minHeatOffTime, 4);
    MinutesExchange(dx, IDC_MIN_COMP_OFF_TIME, v.minCompOffTime, 5);
    SetpointExchange(dx, IDC_HEAT_OCC, v.heatOcc, r, r.minimum, v.maxHeat);
    SetpointExchange(dx, IDC_COOL_UNOCC, v.coolUnocc, r, v.minCool, r.maximum);
    SetpointExchange(dx, IDC_COOL_OCC, v.coolOcc, r, v.minCool, r.maximum);
    ListExchange(dx, IDC_DLC_BUMP, v.dlcBump);
    ListExchange(dx, IDC_DEAD_BAND, v.deadBand);
    ListExchange(dx, IDC_SENSOR_OFFSET, v.sensorOffset);
    ListExchange(dx, IDC_INTER_STAGE, v.interStage);
    ListExchange(dx, IDC_TOD_OFFSET, v.todOffset);
    ListExchange(dx, IDC_BYPASS_TIME, v.bypassTime);
    SetpointExchange(dx, IDC_HEAT_UNOCC, v.heatUnocc, r, r.minimum, v.maxHeat);
}

bool CM5100SetpointsPage::OnKillActive()
{
    M5100CallContext& context = Context();
    if (!UpdateData(true)) {
        context.g_SetpointsAccepted = false;
        return false;
    }
    if (const std::optional<OrderFault> fault = CheckOrder(m_values)) {
        platform::MessageBox(LoadString(fault->stringId), platform::MB_OK | platform::MB_ICONWARNING);
        const int ids[] = {IDC_HEAT_OCC, IDC_HEAT_UNOCC, IDC_COOL_OCC, IDC_COOL_UNOCC};
        if (auto* edit = Control<QLineEdit>(ids[int(fault->field)])) {
            edit->setFocus();
            edit->selectAll();
        }
        context.g_SetpointsAccepted = false;
        return false;
    }
    context.g_SetpointsAccepted = true;
    return true;
}

bool CM5100SetpointsPage::StorePage()
{
    if (!Context().g_SetpointsAccepted)
        return true;
    return UpdateData(true) && m_values.Write(Images(), Context().Metric());
}

bool CM5100SetpointsPage::IsChange(int, int code) const
{
    return code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE;
}

} // namespace m5100
