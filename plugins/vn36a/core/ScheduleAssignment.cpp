#include "ScheduleAssignment.h"

#include "AssignmentTargets.h"
#include "BindingRoles.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "PluginExports.h"
#include "StoreUndo.h"

namespace vn36a {

QString ScheduleNameOf(const EntryNames& names, int value)
{
    const int k = value - kFirstScheduleValue;
    if (k < 0 || k >= int(names.m_strSchedName.size()))
        return QStringLiteral("Unconfigured");
    return names.m_strSchedName[k];
}

CScheduleAssignment::CScheduleAssignment(CHmrContext& context)
    : CAssignmentTable(context.m_CurrentController.Network_ID, pluginkit::kVN36AScheduleAssignment), m_context(context),
      m_hmr(context.m_CurrentController)
{
}

void CScheduleAssignment::Read(const pluginkit::CConfigImage& image)
{
    m_repaired = CAssignmentTable::Read(image);
}

QStringList CScheduleAssignment::UnscheduledNames() const
{
    return pluginkit::UnscheduledTargets(m_hmr.Network_ID, m_hmr.Controller_Name);
}

void CScheduleAssignment::AddScheduledEntry(AssignmentItem& item)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, item.text);
    if (!target)
        return;
    if (!target->object && m_pDLLProjDbsPtr) {
        QString hmrName = m_hmr.Controller_Name;
        m_pDLLProjDbsPtr->Add_a_controller_to_HMR_schedules(hmrName, m_hmr.Network_ID, target->controller.Subnet_ID,
                                                             target->controller.Controller_ID,
                                                             target->controller.Controller_Name,
                                                             std::uint8_t(item.value));
    }
    Place(item, *target);
}

void CScheduleAssignment::RemoveScheduledEntry(const QString& text)
{
    const int e = FindEntry(text);
    if (!text.contains(QLatin1Char(':')) && m_pDLLProjDbsPtr) {
        QString name = text;
        m_pDLLProjDbsPtr->Remove_a_controller_from_HMR_schedules(m_hmr.Network_ID, m_hmr.Controller_Name, name);
    }
    if (e < 0 || subnet[e] == 0)
        return;
    Clear(e);
}

bool CScheduleAssignment::BindScheduleOutput(const QString& text, int entry, bool make)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target || entry < 0)
        return false;
    // "nviOccSchedule" of an M5100 or a K2410, "nviTodEvent" of the others, as their catalogues mark them.
    const std::optional<QString> input = pluginkit::ScheduleInputOf(*target);
    if (!input)
        return false;
    if (target->object)
        pluginkit::CountObjectSchedule(*target->object, make);
    const QString output = QStringLiteral("nvoTodEventCmd_%1").arg(entry);
    pluginkit::CNVBindHelper helper(short(m_hmr.Network_ID), m_context.m_pfnControllerChanged);
    if (make)
        return helper.BindNVsMarkingControllers(&m_hmr, &target->controller, output, *input,
                                                bindrole::ScheduleAssignment) != 0;
    return helper.UnbindNVsByNameMarkingControllers(&m_hmr, &target->controller, output, *input) != 0;
}

QStringList CScheduleAssignment::Store(pluginkit::CConfigImage& image)
{
    // The entries and what is taken for stored come back with a refused store: the next one adds,
    // binds and removes all again.
    pluginkit::RestoreIfRefused(static_cast<pluginkit::CAssignmentTable&>(*this));
    QStringList refused;
    for (const AssignmentItem& item : Removed()) {
        RemoveScheduledEntry(item.text);
        BindScheduleOutput(item.text, item.entry, false);
    }
    for (const AssignmentItem& item : Edited())
        if (!item.Empty() && item.entry >= 0)
            schedule[item.entry] = std::uint16_t(item.value);
    for (AssignmentItem* item : Added()) {
        AddScheduledEntry(*item);
        if (!BindScheduleOutput(item->text, item->entry, true))
            refused << item->text;
    }
    Write(image, m_context.m_byDomainBit);
    Applied();
    return refused;
}

void CScheduleAssignment::AssignmentsForReport(QStringList& texts, QStringList& schedules) const
{
    for (int i = 0; i < kScheduledItems; ++i)
        if (subnet[i] != 0 && node[i] != 0)
            if (const QString text = pluginkit::AssignmentText(m_hmr.Network_ID, subnet[i], node[i], object[i]);
                !text.isEmpty()) {
                texts << text;
                schedules << ScheduleNameOf(m_context.m_names, schedule[i]);
            }
}

} // namespace vn36a
