#include "CM5100SystemConfigPage.h"

#include "DataExchange.h"
#include "M5100Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace m5100 {

using pluginkit::Named;

namespace {

QGroupBox* Radios(QWidget* page, const QString& title, std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* group = new QGroupBox(title, page);
    auto* column = new QVBoxLayout(group);
    for (const auto& [id, text] : buttons)
        column->addWidget(Named(new QRadioButton(QLatin1String(text), group), id));
    return group;
}

void Fill(QComboBox* combo, const std::vector<int>& entries)
{
    combo->clear();
    for (int entry : entries)
        if (combo->findText(LoadString(entry), Qt::MatchFixedString) < 0)
            combo->addItem(LoadString(entry));
}

void ListExchange(pluginkit::DataExchange& dx, int id, QString& value)
{
    auto* combo = qobject_cast<QComboBox*>(dx.Control(id));
    if (dx.SaveAndValidate() || !combo)
        return dx.ComboText(id, value);
    combo->setCurrentIndex(value.isEmpty() ? -1 : combo->findText(value, Qt::MatchExactly));
}

// One side's group: the stage count, then a row per stage of label, cycles list and unit label.
QGroupBox* Stages(QWidget* page, const QString& title, int countId, const char* countCaption, int cphId, int labelId,
                  int unitId, const std::vector<int>& counts, const std::vector<int>& cycles)
{
    auto* group = new QGroupBox(title, page);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QLatin1String(countCaption), group), 0, 0);
    auto* count = Named(new QComboBox(group), countId);
    Fill(count, counts);
    grid->addWidget(count, 0, 1, 1, 2);
    for (int stage = 0; stage < 3; ++stage) {
        grid->addWidget(Named(new QLabel(QStringLiteral("Stage %1").arg(stage + 1), group), labelId + stage), stage + 1, 0);
        auto* cph = Named(new QComboBox(group), cphId + stage);
        Fill(cph, cycles);
        grid->addWidget(cph, stage + 1, 1);
        grid->addWidget(Named(new QLabel(QStringLiteral("Cycles/h"), group), unitId + stage), stage + 1, 2);
    }
    return group;
}

} // namespace

CM5100SystemConfigPage::CM5100SystemConfigPage(CM5100PropertySheet& sheet)
    : CPluginPageOf(sheet, IDD, QStringLiteral("System Configuration"), LoadString(IDS_HELP_SYSTEM))
{
}

bool CM5100SystemConfigPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);

    auto* sensorRow = new QHBoxLayout;
    sensorRow->addWidget(new QLabel(QStringLiteral("Space Temp Sensor Mode"), page));
    auto* sensor = Named(new QComboBox(page), IDC_SENSOR_MODE);
    Fill(sensor, SensorEntries());
    sensorRow->addWidget(sensor, 1);
    grid->addLayout(sensorRow, 0, 0, 1, 2);

    grid->addWidget(Radios(page, QStringLiteral("OB mode"),
                           {{IDC_OB_COOL, "O On in Cool B On in Heat"}, {IDC_OB_HEAT, "B On in Cool O On in Heat"}}),
                    1, 0);
    auto* checks = new QVBoxLayout;
    checks->addWidget(Named(new QCheckBox(QStringLiteral("Restore Factory Defaults"), page), IDC_FACTORY_DEFAULTS));
    checks->addWidget(Named(new QCheckBox(QStringLiteral("Duct Temp Enable"), page), IDC_DUCT_TEMP));
    checks->addStretch(1);
    grid->addLayout(checks, 1, 1);

    auto* fan = new QGroupBox(QStringLiteral("Fan"), page);
    auto* fanColumn = new QVBoxLayout(fan);
    fanColumn->addWidget(Named(new QCheckBox(QStringLiteral("Fan on Heat"), fan), IDC_FAN_ON_HEAT));
    fanColumn->addWidget(Named(new QCheckBox(QStringLiteral("Htg - Fan RunOn"), fan), IDC_FAN_RUN_ON_HEAT));
    fanColumn->addWidget(Named(new QCheckBox(QStringLiteral("Clg - Fan RunOn"), fan), IDC_FAN_RUN_ON_COOL));
    grid->addWidget(fan, 2, 0);
    grid->addWidget(Radios(page, QStringLiteral("Intelligent Fan Mode"),
                           {{IDC_AUTO_FAN, "Auto fan"},
                            {IDC_CONTINUOUS_FAN_OCC, "Continuous Fan Occ"},
                            {IDC_CONTINUOUS_FAN_RECOVERY, "Continuous Fan Occ + Recovery"}}),
                    2, 1);
    grid->addWidget(Radios(page, QStringLiteral("Aux Contactor"),
                           {{IDC_AUX_TIME_OF_DAY, "Time of Day"}, {IDC_AUX_ECONOMIZER, "Economizer"}}),
                    3, 0);
    QGroupBox* priority = Radios(page, QStringLiteral("OCC Override priority"),
                                 {{IDC_LAST_WINS, "Last Wins"}, {IDC_NETWORK_WINS, "Network wins"}});
    Named(priority, IDC_OVERRIDE_GROUP);
    priority->setVisible(false);
    priority->setEnabled(false);
    grid->addWidget(priority, 3, 1);

    grid->addWidget(Stages(page, QStringLiteral("Heat"), IDC_HEAT_STAGES, "Heat stages", IDC_HEAT_CPH1,
                           IDC_HEAT_STAGE_LABEL1, IDC_HEAT_UNIT_LABEL1, HeatStageEntries(), HeatCycleEntries()),
                    4, 0);
    grid->addWidget(Stages(page, QStringLiteral("Cool"), IDC_COOL_STAGES, "Cool stages", IDC_COOL_CPH1,
                           IDC_COOL_STAGE_LABEL1, IDC_COOL_UNIT_LABEL1, CoolStageEntries(), CoolCycleEntries()),
                    4, 1);
    grid->setRowStretch(5, 1);

    const bool result = CPluginPage::OnInitDialog();
    ApplyStageRule(true);
    ApplyStageRule(false);
    return result;
}

void CM5100SystemConfigPage::ReadImages()
{
    m_values.Read(Images().Image(QStringLiteral("nciConfig")));
    const std::vector<int> heat = HeatStageEntries(), cool = CoolStageEntries();
    m_heatStagesText = m_values.heatStages >= 0 && m_values.heatStages < 4 ? LoadString(heat[std::size_t(m_values.heatStages)])
                                                                          : QString();
    m_coolStagesText = m_values.coolStages >= 0 && m_values.coolStages < 4 ? LoadString(cool[std::size_t(m_values.coolStages)])
                                                                          : QString();
}

bool CM5100SystemConfigPage::StorePage()
{
    return UpdateData(true) && m_values.Write(Images().Image(QStringLiteral("nciConfig")));
}

void CM5100SystemConfigPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    SystemConfig& v = m_values;
    ListExchange(dx, IDC_SENSOR_MODE, v.sensorMode);
    dx.Radio({IDC_OB_COOL, IDC_OB_HEAT}, v.obMode);
    dx.Check(IDC_FACTORY_DEFAULTS, v.factoryDefaults);
    dx.Check(IDC_DUCT_TEMP, v.ductTemp);
    dx.Radio({IDC_LAST_WINS, IDC_NETWORK_WINS}, v.overridePriority);
    dx.Check(IDC_FAN_ON_HEAT, v.fanOnHeat);
    dx.Check(IDC_FAN_RUN_ON_HEAT, v.fanRunOnHeat);
    dx.Check(IDC_FAN_RUN_ON_COOL, v.fanRunOnCool);
    dx.Radio({IDC_AUX_TIME_OF_DAY, IDC_AUX_ECONOMIZER}, v.auxContactor);
    dx.Radio({IDC_AUTO_FAN, IDC_CONTINUOUS_FAN_OCC, IDC_CONTINUOUS_FAN_RECOVERY}, v.fanMode);
    ListExchange(dx, IDC_HEAT_STAGES, m_heatStagesText);
    ListExchange(dx, IDC_COOL_STAGES, m_coolStagesText);
    for (int stage = 0; stage < 3; ++stage) {
        ListExchange(dx, IDC_HEAT_CPH1 + stage, v.heatCph[std::size_t(stage)]);
        ListExchange(dx, IDC_COOL_CPH1 + stage, v.coolCph[std::size_t(stage)]);
    }
}

void CM5100SystemConfigPage::ApplyStageRule(bool heat)
{
    m_values.ApplyStageRule(heat);
    const int stages = heat ? m_values.heatStages : m_values.coolStages;
    const int cph = heat ? IDC_HEAT_CPH1 : IDC_COOL_CPH1;
    const int label = heat ? IDC_HEAT_STAGE_LABEL1 : IDC_COOL_STAGE_LABEL1;
    const int unit = heat ? IDC_HEAT_UNIT_LABEL1 : IDC_COOL_UNIT_LABEL1;
    for (int stage = 0; stage < 3; ++stage)
        for (int id : {cph + stage, label + stage, unit + stage})
            if (QWidget* control = GetDlgItem(id))
                control->setEnabled(SystemConfig::StageEnabled(stages, stage));
    UpdateData(false);
}

bool CM5100SystemConfigPage::IsChange(int, int code) const
{
    return code == pluginkit::SEL_CHANGE || code == pluginkit::BN_CLICKED;
}

bool CM5100SystemConfigPage::OnCommand(int id, int code)
{
    if ((id == IDC_HEAT_STAGES || id == IDC_COOL_STAGES) && code == pluginkit::SEL_CHANGE) {
        const bool heat = id == IDC_HEAT_STAGES;
        UpdateData(true);
        const int count = StageCount(heat ? m_heatStagesText : m_coolStagesText, heat);
        if (count >= 0)
            (heat ? m_values.heatStages : m_values.coolStages) = count;
        ApplyStageRule(heat);
    } else if (id == IDC_FACTORY_DEFAULTS && code == pluginkit::BN_CLICKED) {
        UpdateData(true);
        if (m_values.factoryDefaults &&
            platform::MessageBox(LoadString(IDS_FACTORY_DEFAULTS), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                platform::IDYES)
            m_values.factoryDefaults = 0;
        UpdateData(false);
    } else if (id == IDC_SENSOR_MODE && code == pluginkit::SEL_CHANGE) {
        UpdateData(true);
        if (IsNetworkSensor(m_values.sensorMode) && !IsSpaceTempBound(Context().m_CurrentController))
            platform::MessageBox(LoadString(IDS_SPACE_TEMP_UNBOUND), platform::MB_OK | platform::MB_ICONWARNING);
    }
    return CPluginPage::OnCommand(id, code);
}

} // namespace m5100
