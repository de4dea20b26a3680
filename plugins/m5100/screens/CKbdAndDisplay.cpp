#include "CKbdAndDisplay.h"

#include "DataExchange.h"
#include "M5100Strings.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace m5100 {

using pluginkit::Named;

namespace {

QGroupBox* Group(QWidget* page, const QString& title, std::initializer_list<std::pair<int, const char*>> buttons,
                 int groupId = 0)
{
    auto* group = new QGroupBox(title, page);
    if (groupId)
        Named(group, groupId);
    auto* column = new QVBoxLayout(group);
    for (const auto& [id, text] : buttons)
        column->addWidget(Named(new QRadioButton(QLatin1String(text), group), id));
    column->addStretch(1);
    return group;
}

} // namespace

CKbdAndDisplay::CKbdAndDisplay(CM5100PropertySheet& sheet)
    : CPluginPageOf(sheet, IDD, QStringLiteral("Keyboard and Display"), LoadString(IDS_HELP_KEYBOARD))
{
}

bool CKbdAndDisplay::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    auto* checks = new QVBoxLayout;
    checks->addWidget(Named(new QCheckBox(QStringLiteral("Display temperature"), page), IDC_DISPLAY_TEMPERATURE));
    checks->addWidget(Named(new QCheckBox(QStringLiteral("Suppress Heat on and Cool on"), page), IDC_SUPPRESS_HEAT_COOL));
    checks->addWidget(Named(new QCheckBox(QStringLiteral("Lockout installer"), page), IDC_LOCKOUT_INSTALLER));
    checks->addStretch(1);
    grid->addLayout(checks, 0, 0);
    grid->addWidget(Group(page, QStringLiteral("Display units"),
                          {{IDC_FAHRENHEIT, "Fahrenheit"}, {IDC_CENTIGRADE, "Centigrade"}}, IDC_DISPLAY_UNITS_GROUP),
                    0, 1);
    grid->addWidget(Group(page, QStringLiteral("Fan Key"), {{IDC_FAN_KEY_ENABLE, "Enable"}, {IDC_FAN_KEY_DISABLE, "Disable"}}),
                    1, 0);
    grid->addWidget(Group(page, QStringLiteral("Time display"), {{IDC_TIME_12, "12 hrs."}, {IDC_TIME_24, "24 hrs."}}), 1, 1);
    grid->addWidget(Group(page, QStringLiteral("System switch"),
                          {{IDC_AUTO_MANUAL, "Auto Manual"}, {IDC_MANUAL_ONLY, "Manual only"}, {IDC_AUTO_ONLY, "Auto only"}}),
                    2, 0);
    grid->addWidget(Group(page, QStringLiteral("Keyboard"),
                          {{IDC_KEYS_ENABLED, "Enabled"},
                           {IDC_PARTIAL_LOCKOUT, "Partial lockout"},
                           {IDC_LOCK_PROGRAM_KEYS, "Lock program keys"}}),
                    2, 1);
    grid->setRowStretch(3, 1);
    const bool result = CPluginPage::OnInitDialog();
    ApplyEnableRule();
    return result;
}

void CKbdAndDisplay::ReadImages()
{
    m_values.Read(Images().Image(QStringLiteral("nciConfig")));
}

bool CKbdAndDisplay::StorePage()
{
    return UpdateData(true) && m_values.Write(Images().Image(QStringLiteral("nciConfig")));
}

void CKbdAndDisplay::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Check(IDC_DISPLAY_TEMPERATURE, m_values.displayTemperature);
    dx.Check(IDC_SUPPRESS_HEAT_COOL, m_values.suppressHeatCool);
    dx.Check(IDC_LOCKOUT_INSTALLER, m_values.lockoutInstaller);
    dx.Radio({IDC_FAN_KEY_ENABLE, IDC_FAN_KEY_DISABLE}, m_values.fanKey);
    dx.Radio({IDC_TIME_12, IDC_TIME_24}, m_values.timeDisplay);
    dx.Radio({IDC_FAHRENHEIT, IDC_CENTIGRADE}, m_values.displayUnits);
    dx.Radio({IDC_AUTO_MANUAL, IDC_MANUAL_ONLY, IDC_AUTO_ONLY}, m_values.systemSwitch);
    dx.Radio({IDC_KEYS_ENABLED, IDC_PARTIAL_LOCKOUT, IDC_LOCK_PROGRAM_KEYS}, m_values.keyboard);
}

bool CKbdAndDisplay::IsChange(int, int code) const
{
    return code == pluginkit::BN_CLICKED;
}

bool CKbdAndDisplay::OnCommand(int id, int code)
{
    if (id == IDC_DISPLAY_TEMPERATURE && code == pluginkit::BN_CLICKED) {
        UpdateData(true);
        ApplyEnableRule();
    }
    return CPluginPage::OnCommand(id, code);
}

void CKbdAndDisplay::ApplyEnableRule()
{
    const bool enabled = m_values.displayTemperature != 0;
    for (int id : {int(IDC_DISPLAY_UNITS_GROUP), int(IDC_FAHRENHEIT), int(IDC_CENTIGRADE)})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enabled);
}

} // namespace m5100
