#include "CVN36CSetpointDialogs.h"

#include "CEngineeringUnit.h"
#include "CRangeNumericEdit.h"
#include "LoopUnits.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace vn36c {

namespace {

constexpr int kNoUnit = 95;

QLabel* MakeUnitLabel(QWidget* parent, int id = -1)
{
    auto* label = new QLabel(parent);
    if (id >= 0)
        pluginkit::Named(label, id);
    label->setMinimumWidth(90);
    return label;
}

// The label of a field, its buddy, so that the field's messages name it.
QLabel* FieldLabel(const QString& text, QWidget* parent, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QString UnitName(int unit)
{
    return unit == kNoUnit ? QString() : CEngineeringUnit().GetUnitName(unit);
}

// The text shown for a stored float with the decimals of a unit.
float ReadBack(pluginkit::CRangeNumericEdit* edit, int precision)
{
    return precision != 0 ? pluginkit::GetEditFloat(edit) : float(pluginkit::GetEditInt(edit));
}

} // namespace

// --- 1554 ---

CVN36CLoopSetpointsDlg::CVN36CLoopSetpointsDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Setpoints"))
{
    setWindowTitle(QStringLiteral("Control Loop Setpoints"));
    const auto shown = [this](float FlexLoopSetpoints::*field) {
        return [this, field] { return LoopValueText(LoopShown(Setpoints().*field, m_unit, false), m_precision); };
    };
    m_occupied = AddEdit(IDC_OCCUPIED, shown(&FlexLoopSetpoints::Occupied));
    m_standby = AddEdit(IDC_STANDBY, shown(&FlexLoopSetpoints::Standby));
    m_unoccupied = AddEdit(IDC_UNOCCUPIED, shown(&FlexLoopSetpoints::Unoccupied));
    m_bypass = AddEdit(IDC_BYPASS, [this] { return QString::number(Params().BypassTime); });
    m_disable = pluginkit::Named(new QCheckBox(QStringLiteral("Disable In Unoccupied"), Body()), IDC_DISABLE_UNOCCUPIED);
    auto* grid = new QGridLayout(Body());
    const char* const labels[] = {"Occupied Setpoint", "Standby Setpoint", "Unoccupied Setpoint"};
    pluginkit::CRangeNumericEdit* edits[] = {m_occupied, m_standby, m_unoccupied};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(FieldLabel(QLatin1String(labels[i]), Body(), edits[i]), i, 0);
        grid->addWidget(edits[i], i, 1);
        grid->addWidget(m_units[std::size_t(i)] = MakeUnitLabel(Body()), i, 2);
        connect(edits[i], &QLineEdit::textEdited, this, [this] {
            if (m_flags)
                (*m_flags)[std::size_t(Loop())] = 1;
        });
    }
    grid->addWidget(FieldLabel(QStringLiteral("Bypass Time"), Body(), m_bypass), 3, 0);
    grid->addWidget(m_bypass, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Minutes"), Body()), 3, 2);
    grid->addWidget(m_disable, 4, 0, 1, 3);
}

bool CVN36CLoopSetpointsDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    m_opened = Setpoints();
    m_unit = Config().EUIndexControlAI;
    m_precision = LoopUnitPrecision(m_unit);
    for (pluginkit::CRangeNumericEdit* edit : {m_occupied, m_standby, m_unoccupied}) {
        edit->SetPrecision(short(m_precision));
        edit->SetRange(-999999, 9999999);
    }
    m_bypass->SetPrecision(0);
    m_bypass->SetRange(0, 1080);
    ShowStored();
    m_disable->setChecked(Params().FlexOffUnocc == 1);
    for (QLabel* label : m_units)
        label->setText(Config().SensorIndex == 0 ? QString() : UnitName(m_unit));
    return true;
}

void CVN36CLoopSetpointsDlg::OnOK()
{
    FlexLoopSetpoints& s = Setpoints();
    const auto store = [this](pluginkit::CRangeNumericEdit* edit, float& field) {
        field = LoopNative(ReadBack(edit, m_precision), m_unit, false);
    };
    store(m_occupied, s.Occupied);
    store(m_standby, s.Standby);
    store(m_unoccupied, s.Unoccupied);
    Params().BypassTime = std::uint16_t(pluginkit::GetEditInt(m_bypass));
    Params().FlexOffUnocc = m_disable->isChecked() ? 1 : 0;
    done(IDC_OK);
}

void CVN36CLoopSetpointsDlg::OnCancel()
{
    Setpoints() = m_opened;
    CVN36CLoopDialog::OnCancel();
}

// --- 143 ---

CVN36CResetRecoveryDlg::CVN36CResetRecoveryDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Reset Recovery Setpoints"))
{
    setWindowTitle(QStringLiteral("Reset And Recovery Setpoints"));
    m_rows = {
        {IDC_RESET_ZERO, &FlexLoopParams::ResetZeroSensorValue, 0, -999999},
        {IDC_RESET_MAX, &FlexLoopParams::ResetMaxSensorValue, 0, -999999},
        {IDC_RESET_AMOUNT, &FlexLoopParams::ResetMaxAmount, 2, -999999},
        {IDC_RECOVERY_MIN, &FlexLoopParams::RecMinSensorValue, 1, -999999},
        {IDC_RECOVERY_MAX, &FlexLoopParams::RecMaxSensorValue, 1, -999999},
        {IDC_RECOVERY_MIN_RATE, &FlexLoopParams::RecMinRampRate, 3, 0},
        {IDC_RECOVERY_MAX_RATE, &FlexLoopParams::RecMaxRampRate, 3, 0},
        {IDC_SETBACK_RATE, &FlexLoopParams::RecSetBckRampRate, 3, 0},
    };
    const char* const labels[] = {"Zero Reset  Sensor Value:",   "Max Reset Sensor Value:",  "Max Reset Amount:",
                                  "Min Recovery  Sensor Value:", "Max Recovery Sensor Value:", "Min Recovery Ramp Rate:",
                                  "Max Recovery Ramp Rate:",     "Ramp Rate:"};
    auto* reset = new QGroupBox(QStringLiteral("Reset"), Body());
    auto* recovery = new QGroupBox(QStringLiteral("Recovery"), Body());
    auto* setback = new QGroupBox(QStringLiteral("Intelligent Setback"), Body());
    auto* type = new QGroupBox(QStringLiteral("Recovery Type"), Body());
    auto* resetGrid = new QGridLayout(reset);
    auto* recoveryGrid = new QGridLayout(recovery);
    auto* setbackGrid = new QGridLayout(setback);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        QGroupBox* box = i < 3 ? reset : i < 7 ? recovery : setback;
        QGridLayout* grid = i < 3 ? resetGrid : i < 7 ? recoveryGrid : setbackGrid;
        const int line = i < 3 ? int(i) : i < 7 ? int(i) - 3 : 0;
        row.edit = AddEdit(row.id, [this, &row] {
            return LoopValueText(LoopShown(Params().*row.field, UnitOf(row), Difference(row)),
                                 LoopUnitPrecision(UnitOf(row)));
        });
        row.edit->setParent(box);
        grid->addWidget(FieldLabel(QLatin1String(labels[i]), box, row.edit), line, 0);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(row.unit = MakeUnitLabel(box), line, 2);
    }
    auto* typeLayout = new QVBoxLayout(type);
    m_type = new QButtonGroup(type);
    auto* ramp = pluginkit::Named(new QRadioButton(QStringLiteral("Ramp Setpoint"), type), IDC_RAMP);
    auto* step = pluginkit::Named(new QRadioButton(QStringLiteral("Step Setpoint"), type), IDC_STEP);
    m_type->addButton(ramp, 0);
    m_type->addButton(step, 1);
    typeLayout->addWidget(ramp);
    typeLayout->addWidget(step);
    auto* grid = new QGridLayout(Body());
    grid->addWidget(reset, 0, 0, 1, 2);
    grid->addWidget(recovery, 1, 0, 1, 2);
    grid->addWidget(setback, 2, 0);
    grid->addWidget(type, 2, 1);
}

int CVN36CResetRecoveryDlg::UnitOf(const Row& row) const
{
    auto& self = const_cast<CVN36CResetRecoveryDlg&>(*this);
    const FlexLoopConfig& c = self.Config();
    return row.input == 0 ? c.EUIndexResetAI : row.input == 1 ? c.EUIndexRecoveryAI : c.EUIndexControlAI;
}

QLabel* CVN36CResetRecoveryDlg::UnitLabel(int editId) const
{
    for (const Row& row : m_rows)
        if (row.id == editId)
            return row.unit;
    return nullptr;
}

bool CVN36CResetRecoveryDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    const FlexLoopConfig& c = Config();
    for (Row& row : m_rows) {
        const int unit = UnitOf(row);
        row.edit->SetPrecision(short(LoopUnitPrecision(unit)));
        row.edit->SetRange(row.low, 9999999);
        QString text;
        switch (row.input) {
        case 0: text = c.ResetIndex != 0 ? UnitName(unit) : QString(); break;
        case 1: text = c.RecoveryIndex != 0 ? UnitName(unit) : QString(); break;
        case 2: text = c.SensorIndex != 0 ? LoopDeltaUnitText(unit) : QString(); break;
        default: text = c.SensorIndex != 0 ? LoopPerHourUnitText(unit) : QString(); break;
        }
        row.unit->setText(text);
    }
    ShowStored();
    if (QAbstractButton* button = m_type->button(Params().RecStep ? 1 : 0))
        button->setChecked(true);
    return true;
}

void CVN36CResetRecoveryDlg::OnOK()
{
    for (const Row& row : m_rows) {
        const int unit = UnitOf(row);
        Params().*row.field = LoopNative(pluginkit::GetEditFloat(row.edit), unit, Difference(row));
    }
    Params().RecStep = std::uint8_t(std::max(0, m_type->checkedId()));
    done(IDC_OK);
}

// --- 144 ---

CVN36CSetpointAlarmDlg::CVN36CSetpointAlarmDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Setpoints Alarms"))
{
    setWindowTitle(QStringLiteral("Setpoint  Alarm"));
    m_pre = AddEdit(IDC_PRE_DELAY, [this] { return QString::number(Params().SetPtPreDelay); });
    m_post = AddEdit(IDC_POST_DELAY, [this] { return QString::number(Params().SetPtPostDelay); });
    m_high = AddEdit(IDC_DELTA_HIGH, [this] {
        return LoopValueText(LoopShown(Params().SetPtDeltaHi, m_unit, true), m_precision);
    });
    m_low = AddEdit(IDC_DELTA_LOW, [this] {
        return LoopValueText(LoopShown(Params().SetPtDeltaLo, m_unit, true), m_precision);
    });
    auto* grid = new QGridLayout(Body());
    grid->addWidget(FieldLabel(QStringLiteral("Alarm Pre Delay"), Body(), m_pre), 0, 0);
    grid->addWidget(m_pre, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("seconds"), Body()), 0, 2);
    grid->addWidget(FieldLabel(QStringLiteral("Alarm Post Delay "), Body(), m_post), 1, 0);
    grid->addWidget(m_post, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("seconds"), Body()), 1, 2);
    grid->addWidget(FieldLabel(QStringLiteral("Alarm  Delta  Above  Setpoint"), Body(), m_high), 2, 0);
    grid->addWidget(m_high, 2, 1);
    grid->addWidget(m_highUnit = MakeUnitLabel(Body(), IDC_HIGH_UNIT), 2, 2);
    grid->addWidget(FieldLabel(QStringLiteral("Alarm  Delta  Below  Setpoint"), Body(), m_low), 3, 0);
    grid->addWidget(m_low, 3, 1);
    grid->addWidget(m_lowUnit = MakeUnitLabel(Body(), IDC_LOW_UNIT), 3, 2);
    connect(m_high, &QLineEdit::textEdited, this, [this] {
        if (m_flags)
            (*m_flags)[std::size_t(Loop())] = 1;
    });
}

bool CVN36CSetpointAlarmDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    m_unit = Config().EUIndexControlAI;
    m_precision = LoopUnitPrecision(m_unit);
    for (pluginkit::CRangeNumericEdit* edit : {m_pre, m_post}) {
        edit->SetPrecision(0);
        edit->SetRange(0, 65460);
    }
    for (pluginkit::CRangeNumericEdit* edit : {m_high, m_low}) {
        edit->SetPrecision(short(m_precision));
        edit->SetRange(0, 9999999);
    }
    ShowStored();
    const QString text = Config().SensorIndex != 0 && m_unit != kNoUnit ? LoopDeltaUnitText(m_unit) : QString();
    m_highUnit->setText(text);
    m_lowUnit->setText(text);
    return true;
}

void CVN36CSetpointAlarmDlg::OnOK()
{
    FlexLoopParams& p = Params();
    p.SetPtPreDelay = std::uint16_t(pluginkit::GetEditInt(m_pre));
    p.SetPtPostDelay = std::uint16_t(pluginkit::GetEditInt(m_post));
    p.SetPtDeltaHi = LoopNative(ReadBack(m_high, m_precision), m_unit, true);
    p.SetPtDeltaLo = LoopNative(ReadBack(m_low, m_precision), m_unit, true);
    done(IDC_OK);
}

} // namespace vn36c
