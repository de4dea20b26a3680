// The Alarms page's two dialogs, General Alarm and Alarm Mapping: what their OK leaves stays on the
// page and goes into the project with the page's store.
#include "CHmrAlarmMappingDlg.h"
#include "CHmrAlarms.h"
#include "CHmrContext.h"
#include "CHmrGeneralAlarm.h"
#include "CWaitCursor.h"
#include "DatabaseUtility.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "PageUtilities.h"

#include <QLabel>
#include <QRadioButton>

#include <utility>

namespace vn36a {

// The dialog starts from the edit still waiting on the page, or from null when there is none, and
// an accepted one replaces that edit.
void CHmrAlarms::OnGeneralAlarm()
{
    pluginkit::CWaitCursor wait;
    m_deltaUnit->clear();
    // Copied before the dialog is built, because the dialog receives the context itself. A dialog
    // that is not accepted has the input types put back from this copy; an accepted one leaves
    // them as they then stand.
    const std::array<short, 4> inputTypes = Context().m_points.m_nDIType;
    CHmrGeneralAlarm dialog(Context(), Images(), HelpFile(), Window(), m_generalAlarm ? &m_generalAlarm->values : nullptr);
    if (dialog.DoModal() == QDialog::Accepted) {
        m_generalAlarm = GeneralAlarmEdit{dialog.Values(), dialog.Chosen()};
        SetModified(true);
    } else {
        Context().m_points.m_nDIType = inputTypes;
    }
    ShowKindAfterDialog();
}

void CHmrAlarms::OnAlarmMapping()
{
    pluginkit::CWaitCursor wait;
    m_deltaUnit->clear();
    CHmrAlarmMappingDlg dialog(Context(), Image(QLatin1String(kAlarmApplication)), HelpFile(), Window(),
                               m_mapping ? &*m_mapping : nullptr);
    if (dialog.DoModal() == QDialog::Accepted) {
        m_mapping.reset();
        m_mapping.emplace(dialog.Mapping());
        SetModified(true);
    }
    ShowKindAfterDialog();
}

void CHmrAlarms::ShowKindAfterDialog()
{
    // Button 0 stands for Ddc, 1 for Analog and 2 for whatever else m_kind holds.
    m_kinds[m_kind == Ddc ? 0 : m_kind == Analog ? 1 : 2]->setChecked(true);
    // Both handlers cleared the unit before their dialog opened, so for the other kinds the label
    // stays empty.
    if (m_kind == Ddc)
        m_deltaUnit->setText(LoopDeltaUnitOf(Context(), Current()).label);
}

// The general alarm goes first, and its refusal returns before the mapping is tried. With neither
// edit waiting the result is true.
bool CHmrAlarms::StoreDialogEdits()
{
    // On copies: a store refused later leaves the edits to store again. The sheet's store tells why.
    if (m_generalAlarm) {
        const StoringScope storing(LoadString(IDS_STORING_GENERAL_ALARM));
        GeneralAlarm values = m_generalAlarm->values;
        if (StoreGeneralAlarm(Context(), Images(), values, m_generalAlarm->chosen) != GeneralAlarmStore::Stored)
            return pluginkit::RefuseStore(LoadString(IDS_STORING_GENERAL_ALARM), QLatin1String(kAssignmentFailed));
    }
    // Emptied before Apply gathers new ones, so that a repeated store does not show the same
    // messages twice.
    m_mappingMessages.clear();
    if (m_mapping) {
        const StoringScope storing(LoadString(IDS_STORING_ALARM_MAPPING));
        CAlarmMapping mapping = *m_mapping;
        if (!mapping.Apply(Image(QLatin1String(kAlarmApplication)), m_mappingMessages))
            return pluginkit::RefuseStore(LoadString(IDS_STORING_ALARM_MAPPING),
                                          QStringLiteral("The alarm mapping could not be stored."));
    }
    return true;
}

void CHmrAlarms::OnStored()
{
    m_generalAlarm.reset();
    m_mapping.reset();
    // The exchange empties the member before the first box opens, so the loop runs over a list of
    // its own.
    for (const QString& message : std::exchange(m_mappingMessages, {}))
        platform::MessageBox(message);
}

} // namespace vn36a
