#include "CVAV2Controlpara.h"

#include "CSelectUnitDlg.h"
#include "CVAV2PropSheet.h"
#include "DataExchange.h"
#include "DatabaseUtility.h"
#include "ScreenHelpers.h"
#include "StoreUndo.h"
#include "VavControls.h"
#include "VavStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace flowbox {

namespace {

using pluginkit::Named;
using V = CControlParaValues;

constexpr int kSetPointEdits[V::kSetPoints] = {IDC_CP_OCC_COOL, IDC_CP_STBY_COOL, IDC_CP_UNOCC_COOL,
                                               IDC_CP_OCC_HEAT, IDC_CP_STBY_HEAT, IDC_CP_UNOCC_HEAT};

// The flows: whole numbers of up to six digits.
QLineEdit* FlowEdit(QWidget* parent, int id)
{
    return DigitsEdit(parent, id, 6);
}

QLabel* Unit(QWidget* parent, int id)
{
    auto* label = Named(new QLabel(parent), id);
    label->setMinimumWidth(40);
    return label;
}

void Row(QGridLayout* grid, int at, QWidget* label, QWidget* control, QWidget* unit)
{
    grid->addWidget(label, at, 0);
    grid->addWidget(control, at, 1);
    grid->addWidget(unit, at, 2);
}

void Float(pluginkit::DataExchange& dx, int id, float& value, float minimum, float maximum)
{
    dx.Text(id, value);
    dx.MinMaxFloat(value, minimum, maximum);
}

} // namespace

CVAV2Controlpara::CVAV2Controlpara(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, IDD_CONTROL_PARA, QStringLiteral("Control Parameters"),
                    LoadString(IDS_HELP_CONTROL)),
      m_values(sheet.Context())
{
}

bool CVAV2Controlpara::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    const auto setPoints = [&](const QString& caption, int first) {
        auto* group = new QGroupBox(caption, page);
        auto* rows = new QGridLayout(group);
        const char* labels[] = {"Occupied:", "Standby:", "Unoccupied:"};
        for (int i = 0; i < 3; ++i)
            Row(rows, i, new QLabel(QLatin1String(labels[i]), group), NumberEdit(group, kSetPointEdits[first + i], 2),
                Unit(group, IDC_CP_SETPOINT_UNIT + first + i));
        return group;
    };
    layout->addWidget(setPoints(QStringLiteral("Cooling Setpoints"), V::OccCool), 0, 0);
    layout->addWidget(setPoints(QStringLiteral("Heating Setpoints"), V::OccHeat), 0, 1);

    auto* knob = new QGroupBox(QStringLiteral("Wall Module Setpoint Limits"), page);
    auto* knobRows = new QGridLayout(knob);
    Row(knobRows, 0, new QLabel(QStringLiteral("Low Lim:"), knob), NumberEdit(knob, IDC_CP_KNOB_LOW, 2),
        Unit(knob, IDC_CP_KNOB_LOW_UNIT));
    Row(knobRows, 1, new QLabel(QStringLiteral("High Lim:"), knob), NumberEdit(knob, IDC_CP_KNOB_HIGH, 2),
        Unit(knob, IDC_CP_KNOB_HIGH_UNIT));
    knobRows->setRowStretch(2, 1);
    layout->addWidget(knob, 1, 0);

    auto* flows = new QGroupBox(QStringLiteral("Flow Setpoints"), page);
    auto* flowRows = new QGridLayout(flows);
    Row(flowRows, 0, new QLabel(QStringLiteral("Maximum:"), flows), FlowEdit(flows, IDC_CP_MAX_FLOW),
        Unit(flows, IDC_CP_FLOW_UNIT));
    Row(flowRows, 1, new QLabel(QStringLiteral("Minimum:"), flows), FlowEdit(flows, IDC_CP_MIN_FLOW),
        Unit(flows, IDC_CP_FLOW_UNIT + 1));
    // The offset of a Flow Tracking box takes the place of the maximum reheat flow.
    Row(flowRows, 2, Named(new QLabel(LoadString(IDS_MAX_REHEAT_LABEL), flows), IDC_CP_REHEAT_LABEL),
        FlowEdit(flows, IDC_CP_REHEAT_FLOW), Unit(flows, IDC_CP_FLOW_UNIT + 2));
    auto* offset = NumberEdit(flows, IDC_CP_FLOW_OFFSET, 0);
    offset->hide();
    flowRows->addWidget(offset, 2, 1);
    Row(flowRows, 3, new QLabel(QStringLiteral("Standby:"), flows), FlowEdit(flows, IDC_CP_STANDBY_FLOW),
        Unit(flows, IDC_CP_FLOW_UNIT + 3));
    layout->addWidget(flows, 1, 1, 2, 1);

    auto* duct = new QGroupBox(QStringLiteral("Duct Area"), page);
    auto* ductRows = new QGridLayout(duct);
    auto* sizes = Named(new QComboBox(duct), IDC_CP_DUCT_SIZE);
    sizes->setMinimumContentsLength(14);
    sizes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ductRows->addWidget(new QLabel(QStringLiteral("Dia:"), duct), 0, 0);
    ductRows->addWidget(sizes, 0, 1, 1, 2);
    Row(ductRows, 1, new QLabel(QStringLiteral("Area:"), duct), NumberEdit(duct, IDC_CP_AREA, 4),
        Unit(duct, IDC_CP_AREA_UNIT));
    layout->addWidget(duct, 2, 0);

    auto* si = new QGroupBox(QStringLiteral("Special SI Units"), page);
    auto* siRows = new QVBoxLayout(si);
    siRows->addWidget(Named(new QCheckBox(QStringLiteral("Asia Flow Units"), si), IDC_CP_ASIA_UNITS));
    layout->addWidget(si, 3, 1);
    auto* rules = new QLabel(QStringLiteral("SETPOINTS: Unocc Heat < Stdby Heat < Occ.Heat < Occ.Cool < Stdby Cool < "
                                            "Unocc Cool\nFLOW SETPOINTS: Minimum < Max. Reheat < Maximum"),
                             page);
    layout->addWidget(rules, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);

    m_values.ReadFromDatabase(Images());
    m_values.ToDisplay();
    m_values.RoundFlows();
    UpdateUnitLabels();
    if (!Context().Metric())
        SetEnabled(IDC_CP_ASIA_UNITS, false);
    m_nAsiaBox = m_values.m_nAsiaUnit;
    LoadDuctDiameterTable();
    ConfigSheet().AddStoreStep(
        [this] { return !pluginkit::TakeMark(m_recordWaits) || m_values.WriteKnobUnitRecord(); });
    return CPluginPage::OnInitDialog();
}

int CVAV2Controlpara::LoadDuctDiameterTable()
{
    const bool metric = Context().Metric();
    if (!m_ductSizes.Load(CDuctSizeTable::PathIn(GetModuleDirectory(), metric), metric, m_values.m_fAreaDefault,
                          m_values.m_fAreaMax, [this] { return AskDuctFileUnit(Window()); }))
        return 0;
    if (auto* sizes = Control<QComboBox>(IDC_CP_DUCT_SIZE)) {
        const QSignalBlocker quiet(sizes);
        sizes->clear();
        sizes->addItems(m_ductSizes.Names());
    }
    if (const std::optional<CDuctSizeTable::Selection> selection =
            m_ductSizes.Select(m_values.m_fDuctArea, m_values.m_strDuctName)) {
        m_nDuctIndex = selection->index;
        // What the list shows is the page's duct size from now on.
        m_values.m_strDuctName = m_ductSizes.Names().at(m_nDuctIndex);
        if (selection->byName)
            SetEnabled(IDC_CP_AREA, false);
    }
    return 1;
}

void CVAV2Controlpara::UpdateUnitLabels()
{
    const auto show = [this](int id, const QString& text) {
        if (auto* label = Control<QLabel>(id))
            label->setText(text);
    };
    for (int i = 0; i < V::kSetPoints; ++i)
        show(IDC_CP_SETPOINT_UNIT + i, m_values.TemperatureUnit());
    for (int i = 0; i < V::kFlows; ++i)
        show(IDC_CP_FLOW_UNIT + i, m_values.FlowUnit());
    show(IDC_CP_KNOB_LOW_UNIT, m_values.KnobUnit());
    show(IDC_CP_KNOB_HIGH_UNIT, m_values.KnobUnit());
    show(IDC_CP_AREA_UNIT, m_values.AreaUnit());
}

void CVAV2Controlpara::SetEnabled(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

void CVAV2Controlpara::EnterPage()
{
    m_values.UpdateFlowLimits();
    m_values.UpdateKnobLimits();
    m_values.ApplyLimits();
    m_nAsiaBox = m_values.m_nAsiaUnit;
    ShowControls();
}

void CVAV2Controlpara::ShowControls()
{
    const bool tracking = m_values.FlowTracking();
    if (auto* label = Control<QLabel>(IDC_CP_REHEAT_LABEL))
        label->setText(m_values.ReheatLabel());
    if (QWidget* reheat = GetDlgItem(IDC_CP_REHEAT_FLOW)) {
        reheat->setVisible(!tracking);
        reheat->setEnabled(!tracking);
    }
    if (QWidget* offset = GetDlgItem(IDC_CP_FLOW_OFFSET)) {
        offset->setVisible(tracking);
        offset->setEnabled(tracking);
    }
    for (int id : kSetPointEdits)
        SetEnabled(id, m_values.TemperatureSetpointsEnabled());
    for (int id : {IDC_CP_KNOB_LOW, IDC_CP_KNOB_HIGH})
        SetEnabled(id, m_values.KnobEditsEnabled());
    for (const auto& [id, enabled] : m_values.FlowControlsEnabled())
        SetEnabled(id, enabled);
    UpdateUnitLabels();
}

void CVAV2Controlpara::DoDataExchange(pluginkit::DataExchange& dx)
{
    V& v = m_values;
    auto& s = v.m_setPoints;
    auto& f = v.m_flows;
    const bool tracking = v.FlowTracking();
    const float limit = float(v.m_fFlowLimit);

    dx.Text(IDC_CP_FLOW_OFFSET, v.m_nFlowOffset);
    if (tracking)
        dx.MinMaxFloat(float(v.m_nFlowOffset), v.m_fOffsetMin, v.m_fOffsetMax);
    // Without a table the list is empty and the page keeps its duct size.
    if (!m_ductSizes.IsEmpty()) {
        dx.ComboIndex(IDC_CP_DUCT_SIZE, m_nDuctIndex);
        if (dx.SaveAndValidate() && !dx.Failed() && m_nDuctIndex >= 0 && m_nDuctIndex < m_ductSizes.Names().size())
            v.m_strDuctName = m_ductSizes.Names().at(m_nDuctIndex);
    }
    Float(dx, IDC_CP_AREA, v.m_fDuctArea, 0, v.m_fAreaMax);
    dx.Check(IDC_CP_ASIA_UNITS, m_nAsiaBox);

    dx.Text(IDC_CP_MAX_FLOW, f[V::Maximum]);
    dx.Text(IDC_CP_REHEAT_FLOW, f[V::MaxReheat]);
    dx.Text(IDC_CP_MIN_FLOW, f[V::Minimum]);
    const ConfigSummary& summary = Context().Summary;
    if (!(Is(summary.BoxTypeText, IDS_DUAL_DUCT) && Is(summary.PressureTypeText, IDS_PRESSURE_INDEPENDENT)))
        dx.MinMaxFloat(f[V::Minimum], 0, f[V::MaxReheat]);
    dx.MinMaxFloat(f[V::Minimum], 0, f[V::Maximum]);
    dx.MinMaxFloat(f[V::Minimum], 0, limit);
    if (!tracking && v.FlowControlEnabled(IDC_CP_REHEAT_FLOW)) {
        dx.Text(IDC_CP_REHEAT_FLOW, f[V::MaxReheat]);
        dx.MinMaxFloat(f[V::MaxReheat], f[V::Minimum], limit);
        dx.MinMaxFloat(f[V::MaxReheat], f[V::Minimum], f[V::Maximum]);
    }
    Float(dx, IDC_CP_MAX_FLOW, f[V::Maximum], tracking ? f[V::Minimum] : f[V::MaxReheat], limit);
    Float(dx, IDC_CP_STANDBY_FLOW, f[V::Standby], 0, limit);

    for (int i = 0; i < V::kSetPoints; ++i)
        Float(dx, kSetPointEdits[i], s[size_t(i)], v.m_fSetPointMin, v.m_fSetPointMax);
    // The ordering chain: each step takes its edit again, so that a failure puts the focus there.
    const float lo = v.m_fSetPointMin, hi = v.m_fSetPointMax;
    Float(dx, IDC_CP_UNOCC_HEAT, s[V::UnOccHeat], lo, s[V::StbyHeat]);
    Float(dx, IDC_CP_OCC_HEAT, s[V::OccHeat], s[V::UnOccHeat], hi);
    Float(dx, IDC_CP_STBY_HEAT, s[V::StbyHeat], s[V::UnOccHeat], s[V::OccHeat]);
    Float(dx, IDC_CP_OCC_COOL, s[V::OccCool], s[V::StbyHeat], hi);
    Float(dx, IDC_CP_OCC_HEAT, s[V::OccHeat], s[V::StbyHeat], s[V::OccCool]);
    Float(dx, IDC_CP_STBY_COOL, s[V::StbyCool], s[V::OccHeat], hi);
    Float(dx, IDC_CP_OCC_COOL, s[V::OccCool], s[V::OccHeat], s[V::StbyCool]);
    Float(dx, IDC_CP_UNOCC_COOL, s[V::UnOccCool], s[V::OccCool], hi);
    Float(dx, IDC_CP_STBY_COOL, s[V::StbyCool], s[V::OccCool], s[V::UnOccCool]);
    Float(dx, IDC_CP_UNOCC_COOL, s[V::UnOccCool], s[V::StbyCool], hi);

    Float(dx, IDC_CP_KNOB_LOW, v.m_fKnobLow, v.m_fKnobMin, v.m_fKnobMax);
    Float(dx, IDC_CP_KNOB_HIGH, v.m_fKnobHigh, v.m_fKnobMin, v.m_fKnobMax);
    Float(dx, IDC_CP_KNOB_HIGH, v.m_fKnobHigh, v.m_fKnobLow, v.m_fKnobMax);
    Float(dx, IDC_CP_KNOB_LOW, v.m_fKnobLow, v.m_fKnobMin, v.m_fKnobHigh);
}

bool CVAV2Controlpara::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (id == IDC_CP_DUCT_SIZE && code == pluginkit::SEL_CHANGE)
        OnSelchangeDuctDiameter();
    else if (id == IDC_CP_ASIA_UNITS && code == pluginkit::BN_CLICKED)
        OnAsiaFlowUnits();
    else
        return handled;
    return true;
}

void CVAV2Controlpara::OnSelchangeDuctDiameter()
{
    const int before = m_nDuctIndex;
    if (!UpdateData(true)) {
        // Nothing was taken: the list shows the duct size the page holds.
        m_nDuctIndex = before;
        if (auto* sizes = Control<QComboBox>(IDC_CP_DUCT_SIZE)) {
            const QSignalBlocker quiet(sizes);
            sizes->setCurrentIndex(before);
        }
        return;
    }
    const std::optional<float> area = m_ductSizes.AreaOf(m_values.m_strDuctName);
    if (area)
        m_values.m_fDuctArea = *area;
    UpdateData(false);
    SetEnabled(IDC_CP_AREA, !area);
}

void CVAV2Controlpara::OnAsiaFlowUnits()
{
    if (!Context().Metric())
        return;
    if (!UpdateData(true)) {
        // Nothing was converted: the box goes back to the unit the flows are shown in.
        m_nAsiaBox = m_values.m_nAsiaUnit;
        if (auto* box = Control<QCheckBox>(IDC_CP_ASIA_UNITS)) {
            const QSignalBlocker quiet(box);
            box->setChecked(m_nAsiaBox != 0);
        }
        return;
    }
    m_values.SetAsiaUnit(m_nAsiaBox);
    m_values.RoundFlows();
    UpdateUnitLabels();
    UpdateData(false);
}

bool CVAV2Controlpara::OnKillActive()
{
    const bool valid = CPluginPage::OnKillActive();
    Context().Summary.AsiaUnit = m_values.m_nAsiaUnit;
    return valid;
}

bool CVAV2Controlpara::StorePage()
{
    m_values.WriteToDatabase(Images());
    m_recordWaits = true;
    UpdateData(true);
    return true;
}

} // namespace flowbox
