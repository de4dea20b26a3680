// The Economizer page (152): the enable type and the set point that belongs to it.
#include "AhPageControls.h"
#include "AhPages.h"
#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "DataExchange.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace airhandler {

using namespace controls;

CCVAHUEconomizer::CCVAHUEconomizer(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Economizer"), LoadString(IDS_HELP_ECONOMIZER)),
      m_values(Context().Metric())
{
}

bool CCVAHUEconomizer::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    CAhContext& context = Context();
    Row(grid, 0, QStringLiteral("Enable Type :"),
        List(page, IDC_TYPE, EconomizerTypesFor(context.Shared.ModelTypeText)));
    Row(grid, 1, QStringLiteral("Min. Position :"), Digits(page, IDC_MIN_POSITION, 3), QStringLiteral("%"));
    Row(grid, 2, QStringLiteral("IAQ Position :"), Digits(page, IDC_IAQ_POSITION, 3), QStringLiteral("%"));
    Row(grid, 3, QStringLiteral("Use Heat for IAQ :"), List(page, IDC_IAQ_HEAT, {LoadString(IDS_NO), LoadString(IDS_YES)}));
    // 1001, 1004 and 1005 share one place; the type shows one of them.
    grid->addWidget(Text(page, QStringLiteral("Enable Setpoint :"), IDC_ENABLE_LABEL), 4, 0);
    for (int id : {int(IDC_OUTDOOR), int(IDC_DIFF), int(IDC_ENTHALPY)})
        grid->addWidget(Number(page, id, 2), 4, 1);
    grid->addWidget(Text(page, QString(), IDC_ENABLE_UNIT), 4, 2);
    grid->addWidget(Text(page, QString(), IDC_ENTHALPY_UNIT), 4, 2);
    grid->addWidget(Text(page, QStringLiteral("OaTemp High Limit :"), IDC_HIGH_LIMIT_LABEL), 5, 0);
    grid->addWidget(Number(page, IDC_HIGH_LIMIT, 2), 5, 1);
    grid->addWidget(Text(page, QString(), IDC_HIGH_LIMIT_UNIT), 5, 2);
    for (int id : {int(IDC_ENABLE_UNIT), int(IDC_ENTHALPY_UNIT), int(IDC_HIGH_LIMIT_UNIT)})
        if (QWidget* label = GetDlgItem(id))
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Btu/Lb  ")));
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(3, 1);

    m_values.type = context.Shared.EconEnableText;
    m_values.Load(context, Images());
    const bool result = CPluginPage::OnInitDialog();
    if (m_values.OutOfRange() && AskDefaults()) {
        m_values.ResetOutOfRange();
        UpdateData(false);
    }
    ShowSetpointFields();
    return result;
}

void CCVAHUEconomizer::ShowSetpointFields()
{
    const SetpointFields f = airhandler::ShowSetpointFields(m_values.type, m_values.metric);
    const auto show = [&](int id, bool visible) {
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(visible);
    };
    show(IDC_ENABLE_LABEL, f.enableLabel);
    show(IDC_OUTDOOR, f.outdoor);
    show(IDC_DIFF, f.diff);
    show(IDC_ENTHALPY, f.enthalpy);
    show(IDC_ENABLE_UNIT, f.outdoor || f.diff);
    show(IDC_ENTHALPY_UNIT, f.enthalpy);
    show(IDC_HIGH_LIMIT_LABEL, f.highLimit);
    show(IDC_HIGH_LIMIT, f.highLimit);
    show(IDC_HIGH_LIMIT_UNIT, f.highLimit);
    const auto label = [&](int id, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(id)))
            l->setText(text);
    };
    label(IDC_ENABLE_UNIT, f.enableUnit);
    label(IDC_HIGH_LIMIT_UNIT, f.highLimitUnit);
    label(IDC_ENTHALPY_UNIT, f.enthalpyUnit);
}

void CCVAHUEconomizer::EnterPage()
{
    const SharedConfig& s = Context().Shared;
    Refill(qobject_cast<QComboBox*>(GetDlgItem(IDC_TYPE)), EconomizerTypesFor(s.ModelTypeText));
    m_values.type = EconomizerTypeFor(s.ModelTypeText, s.EconEnableText);
    // The fields follow the type the page shows, also when the model forced it.
    ShowSetpointFields();
}

void CCVAHUEconomizer::DoDataExchange(pluginkit::DataExchange& dx)
{
    EconomizerValues& v = m_values;
    dx.ComboText(IDC_TYPE, v.type);
    Exchange(dx, IDC_MIN_POSITION, v.minPosition, v.positionRange);
    Exchange(dx, IDC_IAQ_POSITION, v.iaqPosition, v.positionRange);
    dx.ComboText(IDC_IAQ_HEAT, v.useHeatForIaq);
    Exchange(dx, IDC_OUTDOOR, v.outdoorEnable, 2, v.outdoorRange);
    Exchange(dx, IDC_DIFF, v.diffEnable, 2, v.diffRange);
    Exchange(dx, IDC_ENTHALPY, v.enthalpyEnable, 2, v.enthalpyRange);
    Exchange(dx, IDC_HIGH_LIMIT, v.highLimit, 2, v.outdoorRange);
}

bool CCVAHUEconomizer::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (id != IDC_TYPE || code != pluginkit::SEL_CHANGE)
        return handled;
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(IDC_TYPE)))
        m_values.type = combo->currentText();
    UpdateData(true);
    ShowSetpointFields();
    return true;
}

void CCVAHUEconomizer::LeavePage()
{
    SharedConfig& s = Context().Shared;
    const QString warnings = EconomizerLeaveWarnings(s, m_values.type);
    if (!warnings.isEmpty())
        platform::MessageBox(warnings, platform::MB_OK);
    s.EconEnableText = m_values.type;
}

bool CCVAHUEconomizer::StorePage()
{
    m_values.Save(Context(), Images());
    return true;
}

} // namespace airhandler
