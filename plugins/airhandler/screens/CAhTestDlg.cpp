// The DEZAD test screen on the live node.
#include "CAhTestDlg.h"

#include "AhDeviceScreens.h"
#include "AhStrings.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace airhandler {

CAhTestDlg::CAhTestDlg(CAhContext& context, QWidget* parent)
    : CTestScreenFrame(IDD_DEZAD_TEST, parent), m_test(context)
{
    setWindowTitle(QStringLiteral("Test Screen of %1").arg(context.m_CurrentController.Controller_Name));
    m_mode = pluginkit::Named(new QComboBox(this), IDC_MODE);
    m_mode->addItems({LoadString(IDS_MODE_HEAT), LoadString(IDS_MODE_COOL)});
    const int stageIds[4] = {IDC_STAGE1, IDC_STAGE2, IDC_STAGE3, IDC_STAGE4};
    const int auxIds[4] = {IDC_AUX_HEAT1, IDC_AUX_HEAT2, IDC_AUX_HEAT3, IDC_AUX_HEAT4};
    for (int i = 0; i < 4; ++i) {
        m_stage[size_t(i)] = Combo(stageIds[i]);
        m_auxHeat[size_t(i)] = Combo(auxIds[i]);
    }
    m_fan = Combo(IDC_FAN);
    m_auxEcon = Combo(IDC_AUX_ECON);
    m_occupancy = Combo(IDC_OCCUPANCY);
    m_free1 = Combo(IDC_FREE1);
    m_free2 = Combo(IDC_FREE2);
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
    m_spaceUnit = pluginkit::Named(new QLabel(m_test.UnitName(), this), IDC_SPACE_UNIT);
    m_dischargeUnit = pluginkit::Named(new QLabel(m_test.UnitName(), this), IDC_DISCHARGE_UNIT);
    for (QLabel* unit : {m_spaceUnit, m_dischargeUnit})
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("Deg C  ")));

    auto row = [this](QGridLayout* grid, int r, const QString& caption, QWidget* control, const char* unit = nullptr) {
        grid->addWidget(new QLabel(caption, this), r, 0);
        grid->addWidget(control, r, 1);
        if (unit)
            grid->addWidget(new QLabel(QLatin1String(unit), this), r, 2);
    };
    auto* manual = new QGroupBox(QStringLiteral("Manual Values"), this);
    auto* left = new QGridLayout(manual);
    row(left, 0, QStringLiteral("Mode"), m_mode);
    row(left, 1, QStringLiteral("H/C Position"), m_position, "%");
    row(left, 2, QStringLiteral("Economizer Position"), m_econPosition, "%");
    for (int i = 0; i < 4; ++i)
        row(left, 3 + i, QStringLiteral("H/C Stage %1").arg(i + 1), m_stage[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        row(left, 7 + i, QStringLiteral("Auxillary Heat %1").arg(i + 1), m_auxHeat[size_t(i)]);
    auto* others = new QGroupBox(QStringLiteral("Outputs"), this);
    auto* middle = new QGridLayout(others);
    row(middle, 0, QStringLiteral("Fan"), m_fan);
    row(middle, 1, QStringLiteral("Aux Econ"), m_auxEcon);
    row(middle, 2, QStringLiteral("Occupancy Status"), m_occupancy);
    row(middle, 3, QStringLiteral("Free 1"), m_free1);
    row(middle, 4, QStringLiteral("Free 2"), m_free2);
    middle->setRowStretch(5, 1);
    auto* sensors = new QGroupBox(QStringLiteral("Current Sensor Value"), this);
    auto* right = new QGridLayout(sensors);
    row(right, 0, QStringLiteral("SaFanStatus"), m_fanStatus);
    row(right, 1, QStringLiteral("RmTemp"), m_space);
    right->addWidget(m_spaceUnit, 1, 2);
    row(right, 2, QStringLiteral("DaTemp"), m_discharge);
    right->addWidget(m_dischargeUnit, 2, 2);
    right->setRowStretch(3, 1);

    using pluginkit::TestCommand;
    QHBoxLayout* buttons = CommandRow({{TestCommand::Set, QStringLiteral("Set"), IDC_SET},
                                       {TestCommand::Refresh, QStringLiteral("Refresh"), IDC_REFRESH},
                                       {TestCommand::Help, QStringLiteral("Help"), IDC_HELP},
                                       {TestCommand::Close, QStringLiteral("Close"), IDC_CLOSE}});
    SetHelpTopic(pluginkit::HelpFilePath(), LoadString(IDS_HELP_TEST));
    connect(m_mode, &QComboBox::activated, this, &CAhTestDlg::OnSelchangeMode);

    auto* columns = new QHBoxLayout;
    columns->addWidget(manual);
    columns->addWidget(others);
    columns->addWidget(sensors);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

QComboBox* CAhTestDlg::Combo(int id)
{
    auto* combo = pluginkit::Named(new QComboBox(this), id);
    combo->addItems({QStringLiteral("ON"), QStringLiteral("OFF")});
    combo->setCurrentIndex(1);
    return combo;
}

bool CAhTestDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    m_test.Open();
    m_mode->clear();
    m_mode->addItems(m_test.outputs.modes);
    ToControls();
    EnableControls();
    return true;
}

void CAhTestDlg::EnableControls()
{
    const TestOutputEnables& o = m_test.outputs;
    m_mode->setEnabled(!o.modes.isEmpty());
    m_econPosition->setEnabled(o.econPosition);
    m_auxEcon->setEnabled(o.auxEcon);
    m_occupancy->setEnabled(o.occupancy);
    m_free1->setEnabled(o.free1);
    m_free2->setEnabled(o.free2);
    const TestStageEnables& s = m_test.stages;
    for (size_t i = 0; i < 4; ++i) {
        m_stage[i]->setEnabled(s.stage[i]);
        m_auxHeat[i]->setEnabled(s.auxHeat[i]);
    }
    m_position->setEnabled(s.position);
}

void CAhTestDlg::ToControls()
{
    const TestValues& v = m_test.values;
    pluginkit::SelectText(m_mode, v.mode);
    for (size_t i = 0; i < 4; ++i) {
        pluginkit::SelectText(m_stage[i], v.stage[i]);
        pluginkit::SelectText(m_auxHeat[i], v.auxHeat[i]);
    }
    pluginkit::SelectText(m_fan, v.fan);
    pluginkit::SelectText(m_auxEcon, v.auxEcon);
    pluginkit::SelectText(m_occupancy, v.occupancy);
    pluginkit::SelectText(m_free1, v.free1);
    pluginkit::SelectText(m_free2, v.free2);
    m_position->setText(QString::number(v.heatCoolPosition));
    m_econPosition->setText(QString::number(v.econPosition));
    m_space->setText(v.spaceText);
    m_spaceUnit->setText(v.spaceUnit);
    m_discharge->setText(v.dischargeText);
    m_dischargeUnit->setText(v.dischargeUnit);
    m_fanStatus->setText(v.fanStatus);
}

bool CAhTestDlg::FromControls()
{
    if (!pluginkit::HoldWholeNumbers({m_position, m_econPosition}, 0, 100))
        return false;
    TestValues& v = m_test.values;
    v.heatCoolPosition = m_position->text().toInt();
    v.econPosition = m_econPosition->text().toInt();
    v.mode = m_mode->currentText();
    for (size_t i = 0; i < 4; ++i) {
        v.stage[i] = m_stage[i]->currentText();
        v.auxHeat[i] = m_auxHeat[i]->currentText();
    }
    v.fan = m_fan->currentText();
    v.auxEcon = m_auxEcon->currentText();
    v.occupancy = m_occupancy->currentText();
    v.free1 = m_free1->currentText();
    v.free2 = m_free2->currentText();
    return true;
}

void CAhTestDlg::OnSelchangeMode()
{
    if (m_mode->currentText() == m_test.values.mode)
        return;
    m_test.values.mode = m_mode->currentText();
    OnRefresh();
    m_test.UpdateStageEnables();
    EnableControls();
}

void RunTestScreen(CAhContext& context)
{
    CAhTestDlg dialog(context);
    dialog.DoModal();
}

} // namespace airhandler
