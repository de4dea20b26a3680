// The test screen of the unit ventilator on the live device.
#include "CUvTestDlg.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "UvDeviceScreens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ventrix {

namespace {
const QStringList kOnOff = {QStringLiteral("ON"), QStringLiteral("OFF")};
} // namespace

CUvTestDlg::CUvTestDlg(const ControllerData& controller, bool metric, QWidget* parent)
    : CTestScreenFrame(IDD_UV_TEST, parent), m_test(controller, metric)
{
    setWindowTitle(QStringLiteral("Test Screen of %1").arg(controller.Controller_Name));
    m_fan = Combo(IDC_FAN, {QStringLiteral("Off")});
    m_stage1 = Combo(IDC_STAGE1, kOnOff);
    m_stage2 = Combo(IDC_STAGE2, kOnOff);
    m_mode = Combo(IDC_MODE, {QStringLiteral("HEAT"), QStringLiteral("COOL")});
    m_auxEcon = Combo(IDC_AUX_ECON, kOnOff);
    m_occupancy = Combo(IDC_OCCUPANCY, kOnOff);
    m_free = Combo(IDC_FREE, kOnOff);
    auto percent = [this](int id) {
        auto* edit = pluginkit::Named(new QLineEdit(this), id);
        pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
        return edit;
    };
    m_position = percent(IDC_POSITION);
    m_econPosition = percent(IDC_ECON_POSITION);
    auto readOut = [this](int id) {
        auto* edit = pluginkit::Named(new QLineEdit(this), id);
        edit->setReadOnly(true);
        return edit;
    };
    m_space = readOut(IDC_SPACE);
    m_discharge = readOut(IDC_DISCHARGE);
    m_fanStatus = readOut(IDC_FAN_STATUS);
    m_spaceUnit = pluginkit::Named(new QLabel(QStringLiteral("Deg F"), this), IDC_SPACE_UNIT);
    m_dischargeUnit = pluginkit::Named(new QLabel(QStringLiteral("Deg F"), this), IDC_DISCHARGE_UNIT);

    auto* manual = new QGroupBox(QStringLiteral("Manual Values"), this);
    auto* mg = new QGridLayout(manual);
    int row = 0;
    auto add = [&](QGridLayout* grid, const char* caption, QWidget* control, const char* unit = nullptr) {
        grid->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        grid->addWidget(control, row, 1);
        if (unit)
            grid->addWidget(new QLabel(QLatin1String(unit), this), row, 2);
        ++row;
    };
    add(mg, "Fan", m_fan);
    add(mg, "Mode", m_mode);
    add(mg, "H/C Stage 1", m_stage1);
    add(mg, "H/C Stage 2", m_stage2);
    add(mg, "H/C Position", m_position, "%");
    add(mg, "Economizer Position", m_econPosition, "%");
    add(mg, "Aux Econ", m_auxEcon);
    add(mg, "Occupancy Status", m_occupancy);
    add(mg, "Free 1", m_free);

    auto* sensors = new QGroupBox(QStringLiteral("Current Sensor Value"), this);
    auto* sg = new QGridLayout(sensors);
    row = 0;
    sg->addWidget(new QLabel(QStringLiteral("Space Temp"), this), 0, 0);
    sg->addWidget(m_space, 0, 1);
    sg->addWidget(m_spaceUnit, 0, 2);
    sg->addWidget(new QLabel(QStringLiteral("DaTemp"), this), 1, 0);
    sg->addWidget(m_discharge, 1, 1);
    sg->addWidget(m_dischargeUnit, 1, 2);
    sg->addWidget(new QLabel(QStringLiteral("SaFanStatus"), this), 2, 0);
    sg->addWidget(m_fanStatus, 2, 1);
    for (QLabel* unit : {m_spaceUnit, m_dischargeUnit})
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("Deg C  ")));

    using pluginkit::TestCommand;
    QHBoxLayout* buttons = CommandRow({{TestCommand::Set, QStringLiteral("&Set"), IDC_SET},
                                       {TestCommand::Refresh, QStringLiteral("&Refresh"), IDC_REFRESH},
                                       {TestCommand::Help, QStringLiteral("&Help"), IDC_HELP},
                                       {TestCommand::Close, QStringLiteral("&Close"), IDC_CLOSE}});
    SetHelpTopic(pluginkit::HelpFilePath(), QLatin1String(kUvTestHelp));
    connect(m_mode, &QComboBox::activated, this, &CUvTestDlg::OnSelchangeMode);

    auto* columns = new QHBoxLayout;
    columns->addWidget(manual);
    auto* right = new QVBoxLayout;
    right->addWidget(sensors);
    right->addStretch();
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

QComboBox* CUvTestDlg::Combo(int id, const QStringList& items)
{
    auto* combo = pluginkit::Named(new QComboBox(this), id);
    combo->addItems(items);
    return combo;
}

bool CUvTestDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    m_test.Open();
    const TestControls& c = m_test.controls;
    m_mode->clear();
    m_mode->addItems(c.modes);
    m_fan->clear();
    m_fan->addItems(c.fans);
    ToControls();
    EnableControls();
    OnSelchangeMode();
    return true;
}

void CUvTestDlg::EnableControls()
{
    const TestControls& c = m_test.controls;
    m_auxEcon->setEnabled(c.auxEcon);
    m_mode->setEnabled(c.mode);
    m_position->setEnabled(c.position);
    m_stage1->setEnabled(c.stage1);
    m_stage2->setEnabled(c.stage2);
    m_econPosition->setEnabled(c.economizer);
    m_occupancy->setEnabled(c.occupancy);
    m_free->setEnabled(c.free);
    m_fan->setEnabled(c.fan);
}

void CUvTestDlg::ToControls()
{
    const UvTestValues& v = m_test.values;
    pluginkit::SelectText(m_fan, v.fan);
    pluginkit::SelectText(m_stage1, v.stage1);
    pluginkit::SelectText(m_stage2, v.stage2);
    pluginkit::SelectText(m_mode, v.mode);
    pluginkit::SelectText(m_auxEcon, v.auxEcon);
    pluginkit::SelectText(m_occupancy, v.occupancy);
    pluginkit::SelectText(m_free, v.free);
    m_position->setText(QString::number(v.heatCoolPosition));
    m_econPosition->setText(QString::number(v.econPosition));
    m_space->setText(v.spaceText);
    m_spaceUnit->setText(v.spaceUnit);
    m_discharge->setText(v.dischargeText);
    m_dischargeUnit->setText(v.dischargeUnit);
    m_fanStatus->setText(v.fanStatus);
}

bool CUvTestDlg::FromControls()
{
    UvTestValues& v = m_test.values;
    if (!pluginkit::HoldWholeNumbers({m_position, m_econPosition}, 0, 100))
        return false;
    v.heatCoolPosition = m_position->text().toInt();
    v.econPosition = m_econPosition->text().toInt();
    v.fan = m_fan->currentText();
    v.stage1 = m_stage1->currentText();
    v.stage2 = m_stage2->currentText();
    v.mode = m_mode->currentText();
    v.auxEcon = m_auxEcon->currentText();
    v.occupancy = m_occupancy->currentText();
    v.free = m_free->currentText();
    return true;
}

void CUvTestDlg::OnSelchangeMode()
{
    m_test.values.mode = m_mode->currentText();
    TestControls& c = m_test.controls;
    EnableForMode(m_test.flags, m_test.values.mode, c);
    m_stage1->setEnabled(c.stage1);
    m_stage2->setEnabled(c.stage2);
    m_position->setEnabled(c.position);
}

void RunTestScreen(CUvContext& context)
{
    CUvTestDlg dialog(context.m_CurrentController, context.Metric());
    dialog.DoModal();
}

} // namespace ventrix
