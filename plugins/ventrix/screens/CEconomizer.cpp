#include "CEconomizer.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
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

CEconomizer::CEconomizer(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Economizer"), LoadString(IDS_HELP_ECONOMIZER)),
      m_values(Context().Metric())
{
}

bool CEconomizer::OnInitDialog()
{
    QWidget* page = Window();
    auto* outer = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Economiser Settings"), page);
    outer->addWidget(group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(group);
    // A caption with its note in small print under it.
    const auto noted = [group](const QString& caption, const QString& note, int captionId, int noteId) {
        auto* box = new QWidget(group);
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        lines->addWidget(Text(box, caption, captionId));
        lines->addWidget(Text(box, note, noteId));
        return box;
    };
    int row = 0;
    Row(grid, row++, Text(group, QStringLiteral("IAQ CO2 Setpoint :")), Digits(group, IDC_IAQ_CO2, 4),
        QStringLiteral("ppm"));
    Row(grid, row++, Text(group, QStringLiteral("OAQ Sensor SetPt :")), Digits(group, IDC_OAQ, 4),
        QStringLiteral("ppm"));
    Row(grid, row++, Text(group, QStringLiteral("Enable Type :")),
        List(group, IDC_ENABLE_TYPE,
             {"OdTemp", "DiffTemp", "SingleEnth", "DigitalEn", "OdEnthDType", "EconNul", "OdEnthBType", "OdEnthAType",
              "OdEnthCType", "DiffEnth"}));
    grid->addWidget(noted(QStringLiteral("OA Damper Min Pos :"), QStringLiteral("(ASHRAE Cycle 2 only)"), 0,
                          IDC_MIN_POSITION_NOTE),
                    row, 0);
    grid->addWidget(Digits(group, IDC_MIN_POSITION, 3), row, 1);
    grid->addWidget(Text(group, QStringLiteral("%")), row++, 2);
    Row(grid, row++, Text(group, QStringLiteral("IAQ Position :")), Digits(group, IDC_IAQ_POSITION, 3),
        QStringLiteral("%"));
    Row(grid, row++, Text(group, QStringLiteral("Use Heat for IAQ :")), List(group, IDC_USE_HEAT, {"Yes", "No"}));
    Row(grid, row++, Text(group, QStringLiteral("Enable Setpoint :"), IDC_ENABLE_CAPTION),
        Number(group, IDC_ENABLE_SETPOINT, 2), QStringLiteral("DDF"), IDC_ENABLE_UNIT);
    Row(grid, row++, Text(group, QStringLiteral("OaTemp High Limit :"), IDC_HIGH_LIMIT_CAPTION),
        Number(group, IDC_HIGH_LIMIT, 2), QStringLiteral("Deg F"), IDC_HIGH_LIMIT_UNIT);
    grid->addWidget(noted(QStringLiteral("Mixed Air Temp Setpoint :"), QStringLiteral("(ASHRAE Cycle 3 only)"),
                          IDC_MIXED_AIR_CAPTION, IDC_MIXED_AIR_NOTE),
                    row, 0);
    QLineEdit* mixedAir = Number(group, IDC_MIXED_AIR, 2);
    grid->addWidget(mixedAir, row, 1);
    // The caption stands with its note: it names the field in the messages about its value.
    if (auto* caption = group->findChild<QLabel*>(QString::number(IDC_MIXED_AIR_CAPTION)))
        caption->setBuddy(mixedAir);
    grid->addWidget(Text(group, QStringLiteral("Deg F"), IDC_MIXED_AIR_UNIT), row++, 2);
    grid->setColumnStretch(3, 1);

    m_values.Load(Images());
    if (Context().Metric())
        for (int id : {int(IDC_ENABLE_UNIT), int(IDC_HIGH_LIMIT_UNIT), int(IDC_MIXED_AIR_UNIT)})
            Control<QLabel>(id)->setText(LoadString(IDS_DEG_C));
    if (!m_values.InRange() &&
        platform::MessageBox(LoadString(IDS_VALUES_OUT_OF_RANGE), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
            platform::IDYES) {
        SetModified(true);
        m_values.SetDefaults();
    }
    return CPluginPage::OnInitDialog();
}

void CEconomizer::Enable(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

void CEconomizer::EnterPage()
{
    const CUvContext& context = Context();
    m_values.enableType = context.g_EconEnableType;
    m_values.edit1001 = m_values.SetPointOf(m_values.enableType);
    Enable(IDC_MIXED_AIR, context.g_UvCycleSelect == QLatin1String(keys::Cycle3));
    Enable(IDC_MIN_POSITION, context.g_UvCycleSelect == QLatin1String(keys::Cycle2));
    ApplyEnableType(m_values.enableType);
}

void CEconomizer::ApplyEnableType(const QString& before)
{
    const CUvContext& context = Context();
    const CEnableTypeView view = m_values.ApplyEnableType(before, context.g_Voltage1Kind, context.g_Voltage2Kind);
    if (!view.withSetPoint) {
        Enable(IDC_ENABLE_SETPOINT, false);
        Enable(IDC_HIGH_LIMIT, false);
        return;
    }
    Enable(IDC_ENABLE_SETPOINT, true);
    Control<QLabel>(IDC_ENABLE_CAPTION)->setText(view.caption);
    Control<QLabel>(IDC_ENABLE_UNIT)->setText(view.unit);
    Enable(IDC_HIGH_LIMIT, view.highLimitEnabled);
    Enable(IDC_IAQ_CO2, view.co2Enabled);
}

void CEconomizer::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_ENABLE_TYPE, m_values.enableType);
    Exchange(dx, IDC_IAQ_POSITION, m_values.iaqPosition, 0, 100);
    Exchange(dx, IDC_ENABLE_SETPOINT, m_values.edit1001, m_values.edit1001Range.minimum,
             m_values.edit1001Range.maximum);
    dx.ComboText(IDC_USE_HEAT, m_values.useHeat);
    Exchange(dx, IDC_IAQ_CO2, m_values.iaqCo2, 0, 2000);
    Exchange(dx, IDC_OAQ, m_values.oaq, 0, 2000);
    Exchange(dx, IDC_MIXED_AIR, m_values.mixedAir, m_values.ranges.mixedAir.minimum, m_values.ranges.mixedAir.maximum);
    Exchange(dx, IDC_HIGH_LIMIT, m_values.highLimit, m_values.ranges.outdoorTemperature.minimum,
             m_values.ranges.outdoorTemperature.maximum);
    Exchange(dx, IDC_MIN_POSITION, m_values.minPosition, 0, 100);
}

bool CEconomizer::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (id != IDC_ENABLE_TYPE || code != pluginkit::SEL_CHANGE)
        return handled;
    const QString before = m_values.enableType;
    UpdateData(true);
    ApplyEnableType(before);
    UpdateData(false);
    return true;
}

bool CEconomizer::OnKillActive()
{
    CUvContext& context = Context();
    CPluginPage::OnKillActive();
    context.g_EconEnableType = m_values.enableType;
    m_values.KeepEdit(m_values.enableType);
    return PageValid();
}

bool CEconomizer::StorePage()
{
    m_values.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
