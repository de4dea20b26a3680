#include "InputRules.h"

#include "CReportWriter.h"
#include "MessageBox.h"
#include "VavStrings.h"

#include <algorithm>

namespace flowbox {

namespace {

bool SensorWallModule(const QString& wall)
{
    return IsAny(wall, {IDS_NO_SENSOR, IDS_SENSOR, IDS_SENSOR_OVERRIDE, IDS_WALL_SHARE});
}

bool SetpointWallModule(const QString& wall)
{
    return IsAny(wall, {IDS_SENSOR_SETPOINT_OVERRIDE, IDS_SENSOR_SETPOINT, IDS_LCD_WALL_MODULE});
}

// The list's prefix search: an item that begins with the text, letter case ignored.
bool Offers(const ComboState& combo, const QString& text)
{
    return std::any_of(combo.items.begin(), combo.items.end(),
                       [&](const QString& item) { return item.startsWith(text, Qt::CaseInsensitive); });
}

} // namespace

CInputRules::CInputRules(CVavContext& context)
    : m_strAnalog1(LoadString(IDS_ABSOLUTE)), m_strAnalog2(LoadString(IDS_UNUSED_SP)),
      m_strDigital1(LoadString(IDS_UNUSED_DI)), m_strDigital2(LoadString(IDS_UNUSED_DI)),
      m_strDigital3(LoadString(IDS_UNUSED_DI)), m_context(context)
{
}

void CInputRules::Fill(int id, std::initializer_list<int> ids)
{
    QStringList& items = m_combos[id].items;
    items.clear();
    for (int stringId : ids)
        if (!items.contains(LoadString(stringId)))
            items << LoadString(stringId);
    items.sort(Qt::CaseInsensitive);
}

void CInputRules::FillDigitalInputLists()
{
    for (int id : {int(IDC_INPUT_DIGITAL1), int(IDC_INPUT_DIGITAL2), int(IDC_INPUT_DIGITAL3)})
        Fill(id, {IDS_UNUSED_DI, IDS_WINDOW_OPEN, IDS_HEATCOOL_CHANGEOVER, IDS_OCC_SENSOR, IDS_MONITOR_SWITCH});
}

void CInputRules::FillAnalogInputLists()
{
    const QString& wall = m_context.Summary.WallModuleTypeText;
    if (SensorWallModule(wall))
        Fill(IDC_INPUT_ANALOG1, {IDS_DISCHARGE_TEMP_NTC, IDS_UNUSED_AI, IDS_SUPPLY_TEMP_NTC});
    else if (SetpointWallModule(wall))
        Fill(IDC_INPUT_ANALOG1, {IDS_ABSOLUTE, IDS_RELATIVE});
    Fill(IDC_INPUT_ANALOG2, {IDS_DISCHARGE_TEMP_NTC, IDS_UNUSED_AI, IDS_SUPPLY_TEMP_NTC});
}

void CInputRules::EnableInputs()
{
    const bool full = !Is(m_context.Summary.ModelTypeText, IDS_SMART_ACTUATOR);
    for (int id : {int(IDC_INPUT_ANALOG2), int(IDC_INPUT_DIGITAL1), int(IDC_INPUT_DIGITAL2), int(IDC_INPUT_DIGITAL3)})
        m_combos[id].enabled = full;
    m_combos[IDC_INPUT_ANALOG1].enabled = true;
}

void CInputRules::CorrectInputs()
{
    const QString unusedAi = LoadString(IDS_UNUSED_AI), unusedDi = LoadString(IDS_UNUSED_DI);
    if (Is(m_context.Summary.ModelTypeText, IDS_SMART_ACTUATOR)) {
        m_strAnalog2 = unusedAi;
        m_strDigital1 = m_strDigital2 = m_strDigital3 = unusedDi;
    }
    const QString& wall = m_context.Summary.WallModuleTypeText;
    if (SensorWallModule(wall)) {
        m_strAnalog1Label = LoadString(IDS_ANALOG1_LABEL);
        if (!Offers(m_combos[IDC_INPUT_ANALOG1], m_strAnalog1))
            m_strAnalog1 = unusedAi;
    } else if (SetpointWallModule(wall)) {
        m_strAnalog1Label = LoadString(IDS_REMOTE_STPT_LABEL);
        if (!Offers(m_combos[IDC_INPUT_ANALOG1], m_strAnalog1))
            m_strAnalog1 = LoadString(IDS_ABSOLUTE);
    } else {
        m_strAnalog1Label.clear();
    }
    if (!Offers(m_combos[IDC_INPUT_ANALOG2], m_strAnalog2))
        m_strAnalog2 = unusedAi;
    if (m_strDigital1 == m_strDigital2)
        m_strDigital2 = unusedDi;
    if (m_strDigital1 == m_strDigital3)
        m_strDigital3 = unusedDi;
    if (m_strDigital2 == m_strDigital3)
        m_strDigital3 = unusedDi;
}

void CInputRules::OnSetActive()
{
    const ConfigSummary& s = m_context.Summary;
    m_strAnalog1 = s.ResistiveInputText[0];
    m_strAnalog2 = s.ResistiveInputText[1];
    m_strDigital1 = s.DigitalInputText[0];
    m_strDigital2 = s.DigitalInputText[1];
    m_strDigital3 = s.DigitalInputText[2];
    if (m_combos.find(IDC_INPUT_DIGITAL1) == m_combos.end())
        FillDigitalInputLists();
    FillAnalogInputLists();
    EnableInputs();
    CorrectInputs();
}

QString* CInputRules::Member(int id)
{
    switch (id) {
    case IDC_INPUT_ANALOG1:
        return &m_strAnalog1;
    case IDC_INPUT_ANALOG2:
        return &m_strAnalog2;
    case IDC_INPUT_DIGITAL1:
        return &m_strDigital1;
    case IDC_INPUT_DIGITAL2:
        return &m_strDigital2;
    case IDC_INPUT_DIGITAL3:
        return &m_strDigital3;
    default:
        return nullptr;
    }
}

std::optional<Notice> CInputRules::OnSelchange(int id, const QString& old)
{
    QString* member = Member(id);
    if (!member)
        return std::nullopt;
    QList<const QString*> others;
    int unused = IDS_UNUSED_DI;
    switch (id) {
    case IDC_INPUT_ANALOG1:
        others = {&m_strAnalog2};
        unused = IDS_UNUSED_AI;
        break;
    case IDC_INPUT_ANALOG2:
        others = {&m_strAnalog1};
        unused = IDS_UNUSED_AI;
        break;
    case IDC_INPUT_DIGITAL1:
        others = {&m_strDigital2, &m_strDigital3};
        break;
    case IDC_INPUT_DIGITAL2:
        others = {&m_strDigital1, &m_strDigital3};
        break;
    default:
        others = {&m_strDigital2, &m_strDigital1};
        break;
    }
    if (Is(*member, unused))
        return std::nullopt;
    for (const QString* other : others)
        if (*other == *member) {
            Notice duplicate{QLatin1Char('\'') + *member + QStringLiteral("' is Duplicate"), QStringLiteral("Error"),
                             platform::MB_OK | platform::MB_ICONERROR};
            *member = old;
            return duplicate;
        }
    return std::nullopt;
}

void CInputRules::GiveShared()
{
    ConfigSummary& s = m_context.Summary;
    s.ResistiveInputText = {m_strAnalog1, m_strAnalog2};
    s.DigitalInputText = {m_strDigital1, m_strDigital2, m_strDigital3};
}

int CInputRules::WriteReport(platform::CReportWriter& writer) const
{
    const ConfigSummary& s = m_context.Summary;
    writer.WriteTitle(LoadString(IDS_INPUT_TITLE), 70);
    writer.WriteHeading(LoadString(IDS_ANALOG_INPUT_CONFIGURATION), 0);
    writer.WriteLabelColonValue(LoadString(IDS_ANALOG_INPUT_1), s.ResistiveInputText[0], 1);
    writer.WriteLabelColonValue(LoadString(IDS_ANALOG_INPUT_2), s.ResistiveInputText[1], 1);
    writer.WriteHeading(LoadString(IDS_DIGITAL_INPUT_CONFIGURATION), 0);
    writer.WriteLabelColonValue(LoadString(IDS_DIGITAL_INPUT_1), s.DigitalInputText[0], 1);
    writer.WriteLabelColonValue(LoadString(IDS_DIGITAL_INPUT_2), s.DigitalInputText[1], 1);
    writer.WriteLabelColonValue(LoadString(IDS_DIGITAL_INPUT_3), s.DigitalInputText[2], 1);
    writer.WriteBanner(LoadString(IDS_INPUT_END), 70);
    return 1;
}

} // namespace flowbox
