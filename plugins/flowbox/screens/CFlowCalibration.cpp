#include "CFlowCalibration.h"

#include "CConfigImage.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "Help.h"
#include "ScreenHelpers.h"
#include "VavFVs.h"
#include "VavStrings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace flowbox {

namespace {

using Model = CFlowCalibrationModel;

// Per row: label, edit and unit ids, the label's text in the resource and its unit.
struct RowIds {
    int label, edit, unit;
    const char* text;
    const char* unitText;
};
constexpr RowIds kRows[Model::kRows] = {
    {1077, CFlowCalibration::IDC_FLOW_SETPOINT, 1074, "Flow Setpoint :", "l/s"},
    {1078, CFlowCalibration::IDC_DISPLAYED_FLOW, 1075, "Displayed Flow :", "l/s"},
    {1079, CFlowCalibration::IDC_MEASURED_FLOW, 1076, "Measured Flow :", "l/s"},
    {1080, CFlowCalibration::IDC_DAMPER, 1082, "Damper Pos :", "%"},
    {1081, CFlowCalibration::IDC_TIME_REMAINING, 1083, "Time Remaining :", "s"},
};
constexpr int kRadioIds[Model::kRadios] = {CFlowCalibration::IDC_MAXIMUM, CFlowCalibration::IDC_MINIMUM,
                                           CFlowCalibration::IDC_ZERO, CFlowCalibration::IDC_SETPOINT,
                                           CFlowCalibration::IDC_RESET};
constexpr const char* kRadioTexts[Model::kRadios] = {"Maximum", "Minimum", "Zero", "Setpoint", "Reset"};

// What a view shows: the group's caption, the rows, the first two labels and the rows with a flow unit.
struct ViewLook {
    int caption;
    std::array<bool, Model::kRows> rows;
    int label0, label1;
    std::array<bool, Model::kRows> flowUnits;
};
ViewLook LookOf(Model::View view)
{
    switch (view) {
    case Model::View::Maximum:
        return {IDS_MAX_CALIBRATION, {true, true, true, true, true}, IDS_FLOW_SETPOINT, IDS_DISPLAYED_FLOW,
                {true, true, true, false, false}};
    case Model::View::Minimum:
        return {IDS_MIN_CALIBRATION, {true, true, true, true, true}, IDS_FLOW_SETPOINT, IDS_DISPLAYED_FLOW,
                {true, true, true, false, false}};
    case Model::View::Zero:
        return {IDS_ZERO_CALIBRATION, {false, true, false, true, true}, IDS_FLOW_SETPOINT, IDS_DISPLAYED_FLOW,
                {false, true, false, false, false}};
    case Model::View::Setpoint:
        return {IDS_VIEW_SETPOINT, {true, true, false, false, false}, IDS_MAX_FLOW_SETPOINT, IDS_MIN_FLOW_SETPOINT,
                {true, true, false, false, false}};
    case Model::View::None:
        break;
    }
    return {0, {true, true, false, false, false}, 0, 0, {}};
}

} // namespace

CFlowCalibration::CFlowCalibration(CVavContext& context)
    : PropertyPage(IDD_FLOW_CALIBRATION, QStringLiteral("Flow Calibration")), m_context(context)
{
    SetHasHelp(true);
}

CFlowCalibration::~CFlowCalibration() = default;

bool CFlowCalibration::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* w = Window();
    auto* actions = new QGroupBox(QStringLiteral("Action"), w);
    auto* actionLayout = new QVBoxLayout(actions);
    for (int i = 0; i < Model::kRadios; ++i) {
        m_radios[size_t(i)] = pluginkit::Named(new QRadioButton(QLatin1String(kRadioTexts[i]), actions), kRadioIds[i]);
        actionLayout->addWidget(m_radios[size_t(i)]);
    }
    actionLayout->addStretch(1);

    m_group = pluginkit::Named(new QGroupBox(w), IDC_VALUE_GROUP);
    auto* grid = new QGridLayout(m_group);
    for (int i = 0; i < Model::kRows; ++i) {
        const RowIds& r = kRows[i];
        m_labels[size_t(i)] = pluginkit::Named(new QLabel(QLatin1String(r.text), m_group), r.label);
        m_edits[size_t(i)] = pluginkit::Named(new QLineEdit(m_group), r.edit);
        pluginkit::ApplyTextRule(m_edits[size_t(i)], pluginkit::WholeNumberRule(7, true));
        m_units[size_t(i)] = pluginkit::Named(new QLabel(QString::fromUtf8(r.unitText), m_group), r.unit);
        m_units[size_t(i)]->setMinimumWidth(m_units[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("m³/h  ")));
        grid->addWidget(m_labels[size_t(i)], i, 0);
        grid->addWidget(m_edits[size_t(i)], i, 1);
        grid->addWidget(m_units[size_t(i)], i, 2);
    }
    grid->setRowStretch(Model::kRows, 1);

    m_status = pluginkit::Named(new QPlainTextEdit(w), IDC_STATUS);
    m_status->setReadOnly(true);
    m_status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_calibrate = pluginkit::AddCommandButton(w, buttons, QStringLiteral("C&alibrate"), IDC_CALIBRATE);
    m_start = pluginkit::AddCommandButton(w, buttons, QStringLiteral("&Start"), IDC_START);
    m_calibrate->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(actions);
    top->addWidget(m_group, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Status Window"), w));
    layout->addWidget(m_status, 1);
    layout->addLayout(buttons);

    // In the resource rows 2 to 4 are hidden.
    for (int i = Model::RowMeasured; i < Model::kRows; ++i) {
        m_labels[size_t(i)]->hide();
        m_edits[size_t(i)]->hide();
        m_units[size_t(i)]->hide();
    }

    const FlowUnits units{.metric = m_context.Metric(),
                          .litres = pluginkit::CConfigImage::FV(m_context.m_CurrentController, QLatin1String(fv::Misc))
                                        .Byte(QStringLiteral("AsiaUnit")) != 0};
    m_model = std::make_unique<CFlowCalibrationModel>(m_context.m_CurrentController, units, [this] { ToControls(); },
                                                      [this] { FromControls(); });
    const bool result = PropertyPage::OnInitDialog();
    m_model->Open();
    return result;
}

void CFlowCalibration::ShowView()
{
    const Model::Panel& p = m_model->panel;
    if (p.view == Model::View::None)
        return;
    const ViewLook look = LookOf(p.view);
    m_group->setTitle(LoadString(look.caption));
    m_labels[Model::RowSetpoint]->setText(LoadString(look.label0));
    m_labels[Model::RowDisplayed]->setText(LoadString(look.label1));
    const QString flowUnit = m_model->Units().FlowUnitText();
    for (int i = 0; i < Model::kRows; ++i) {
        const bool shown = look.rows[size_t(i)];
        m_labels[size_t(i)]->setVisible(shown);
        m_edits[size_t(i)]->setVisible(shown);
        m_units[size_t(i)]->setVisible(shown);
        if (look.flowUnits[size_t(i)])
            m_units[size_t(i)]->setText(flowUnit);
    }
}

void CFlowCalibration::ToControls()
{
    if (!m_model || !Window())
        return;
    const Model::Panel& p = m_model->panel;
    ShowView();
    const int values[Model::kRows] = {p.flowSetpoint, p.displayedFlow, p.measuredFlow, p.damper, p.timeRemaining};
    for (int i = 0; i < Model::kRows; ++i) {
        m_edits[size_t(i)]->setText(QString::number(values[i]));
        m_edits[size_t(i)]->setEnabled(p.edits[size_t(i)]);
    }
    for (int i = 0; i < Model::kRadios; ++i) {
        m_radios[size_t(i)]->setEnabled(p.radios[size_t(i)]);
        m_radios[size_t(i)]->setChecked(i == p.action);
    }
    QString status = p.status;
    status.remove(QLatin1Char('\r'));
    if (m_status->toPlainText() != status)
        m_status->setPlainText(status);
    m_start->setText(p.startText);
    m_start->setEnabled(p.startEnabled);
    m_calibrate->setEnabled(p.calibrateEnabled);
}

void CFlowCalibration::FromControls()
{
    if (!m_model || !Window())
        return;
    Model::Panel& p = m_model->panel;
    int* values[Model::kRows] = {&p.flowSetpoint, &p.displayedFlow, &p.measuredFlow, &p.damper, &p.timeRemaining};
    for (int i = 0; i < Model::kRows; ++i) {
        bool ok = false;
        const int value = m_edits[size_t(i)]->text().toInt(&ok);
        if (ok)
            *values[i] = value;
    }
}

bool CFlowCalibration::OnCommand(int id, int code)
{
    if (!m_model || code != pluginkit::BN_CLICKED)
        return PropertyPage::OnCommand(id, code);
    switch (id) {
    case IDC_MAXIMUM: m_model->ShowMaximum(); return true;
    case IDC_MINIMUM: m_model->ShowMinimum(); return true;
    case IDC_ZERO: m_model->ShowZero(); return true;
    case IDC_SETPOINT: m_model->ShowSetpoint(); return true;
    case IDC_RESET: {
        const bool checked = m_radios[Model::RadioReset]->isChecked();
        pluginkit::CWaitCursor wait;
        m_model->Reset(checked);
        // The radio of the kept action gets the focus.
        if (m_model->panel.action >= 0 && m_model->panel.action < Model::kRadios)
            m_radios[size_t(m_model->panel.action)]->setFocus();
        return true;
    }
    case IDC_START: {
        pluginkit::CWaitCursor wait;
        m_model->Start();
        return true;
    }
    case IDC_CALIBRATE: {
        pluginkit::CWaitCursor wait;
        m_model->Calibrate();
        return true;
    }
    default:
        return PropertyPage::OnCommand(id, code);
    }
}

bool CFlowCalibration::OnKillActive()
{
    return !m_model || m_model->MayLeave();
}

bool CFlowCalibration::OnQueryCancel()
{
    return !m_model || m_model->MayLeave();
}

void CFlowCalibration::OnCancel()
{
    // The sheet closes: a device still under the override gets it back.
    m_model.reset();
}

void CFlowCalibration::OnOK()
{
    m_model.reset();
}

int CFlowCalibration::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_FLOW_CALIBRATION));
    return PropertyPage::OnNotify(code);
}

} // namespace flowbox
