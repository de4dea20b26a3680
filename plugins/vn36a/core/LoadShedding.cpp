/*
 * Carries the edited shed items over to the file entries, the project's shed lists and the
 * bindings between controllers. Store does this in a fixed order: removals first, so that the
 * entries they free can take additions even when all twenty were taken, then changed priorities,
 * then additions, and the image last, when the entries are final. The entry's index ties the parts
 * together, since it picks both the slot in the file and the shed output that is bound.
 */
#include "LoadShedding.h"

#include "AssignmentTargets.h"
#include "BindingRoles.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "CReportWriter.h"
#include "PluginExports.h"
#include "PointRecords.h"

#include <algorithm>

namespace vn36a {

QString ShedPriorityText(int priority)
{
    return priority == 0 ? QStringLiteral("Unconfigured") : QString::number(priority);
}

CLoadShedding::CLoadShedding(CHmrContext& context)
    : CAssignmentTable(context.m_CurrentController.Network_ID, pluginkit::kVN36ALoadAssignment), m_context(context),
      m_hmr(context.m_CurrentController)
{
}

// The member priority is a reference to the base's value vector. It is left out of this list on
// purpose, so its default initialiser binds it to the new object's own vector; a
// compiler-generated copy would keep pointing at the other table's priorities.
CLoadShedding::CLoadShedding(const CLoadShedding& other)
    : CAssignmentTable(other), m_context(other.m_context), m_hmr(other.m_hmr)
{
}

void CLoadShedding::ReadLoadAssignmentFile(const pluginkit::CConfigImage& image)
{
    Read(image);
    // The loop variable is a reference, so the correction lands in the entry itself: 34 stays, 35
    // becomes 0.
    for (std::uint16_t& stored : priority)
        if (stored > kShedPriorities)
            stored = 0;
}

void CLoadShedding::WriteLoadAssignmentFile(pluginkit::CConfigImage& image) const
{
    Write(image, m_context.m_byDomainBit);
}

QStringList CLoadShedding::AvailableEntries() const
{
    return Offered(pluginkit::UnshedTargets(m_hmr.Network_ID));
}

int CLoadShedding::GetCurrentPriority(const QString& text) const
{
    const ShedItem* item = Item(text);
    return item ? item->value : -1;
}

void CLoadShedding::RemoveShedEntry(const QString& text)
{
    const int e = FindEntry(text);
    if (e >= 0 && !Free(e))
        Clear(e);
    // A colon marks the text of an object inside a controller. The project's shed list is changed
    // only for whole controllers, matching the test on target->object in AddShedEntry.
    if (!text.contains(QLatin1Char(':')) && m_pDLLProjDbsPtr) {
        QString name = text;
        m_pDLLProjDbsPtr->Remove_a_controller_from_DLCShed(m_hmr.Network_ID, m_hmr.Controller_Name, name);
    }
}

void CLoadShedding::AddShedEntry(ShedItem& item)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, item.text);
    if (!target)
        return;
    if (!target->object && m_pDLLProjDbsPtr) {
        QString hmrName = m_hmr.Controller_Name;
        m_pDLLProjDbsPtr->Add_a_controller_to_HMR_DLCShed(hmrName, m_hmr.Network_ID, target->controller.Subnet_ID,
                                                          target->controller.Controller_ID,
                                                          target->controller.Controller_Name,
                                                          std::uint8_t(item.value));
    }
    Place(item, *target);
}

bool CLoadShedding::BindShedEntry(const QString& text, int entry, bool bind)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target || entry < 0)
        return false;
    if (target->object)
        pluginkit::CountObjectShed(*target->object, bind);
    // The output is numbered by the 0-based file entry, not by the address entry: entry 3 uses
    // nvoDlcShed_3 although its address is stored in entry 18.
    const QString output = QStringLiteral("nvoDlcShed_%1").arg(entry);
    const QString input = pluginkit::ShedInputOf(*target);
    pluginkit::CNVBindHelper helper(short(m_hmr.Network_ID), m_context.m_pfnControllerChanged);
    if (bind)
        return helper.BindNVsMarkingControllers(&m_hmr, &target->controller, output, input, bindrole::DemandLimit) != 0;
    return helper.UnbindNVsByNameMarkingControllers(&m_hmr, &target->controller, output, input) != 0;
}

QStringList CLoadShedding::Store(pluginkit::CConfigImage& image)
{
    QStringList refused;
    const std::vector<ShedItem*> added = Added();
    for (const ShedItem& item : Removed()) {
        // The binding goes before the entry is freed, while the file still names its output.
        const int e = FindEntry(item.text);
        RemoveShedEntry(item.text);
        BindShedEntry(item.text, e, false);
    }
    // Added items are skipped because they have no entry yet: FindEntry would offer the first free
    // one, and a priority would land on an entry without a controller.
    for (const ShedItem& item : Edited())
        if (!item.Empty() && std::find(added.begin(), added.end(), &item) == added.end())
            if (const int e = FindEntry(item.text); e >= 0)
                priority[e] = std::uint16_t(item.value);
    for (ShedItem* item : added) {
        AddShedEntry(*item);
        // A failed binding does not stop the store; the text is only reported. A text that no
        // longer resolves was not placed either, and fails here again, so it is reported as well.
        if (!BindShedEntry(item->text, item->entry, true))
            refused << item->text;
    }
    WriteLoadAssignmentFile(image);
    Applied();
    return refused;
}

void CLoadShedding::PrintConfiguration(platform::CReportWriter& writer) const
{
    QStringList texts;
    QList<int> priorities;
    // An entry whose target has no text any more is left out. Both lists grow together, so index k
    // pairs a text with its priority.
    for (int i = 0; i < kShedEntries; ++i)
        if (subnet[i] != 0 && node[i] != 0)
            if (const QString text = pluginkit::AssignmentText(m_hmr.Network_ID, subnet[i], node[i], object[i]);
                !text.isEmpty()) {
                texts << text;
                priorities << priority[i];
            }
    if (texts.isEmpty())
        return;
    writer.WriteColumnHeadings3(QStringLiteral("Assigned Controllers"), QStringLiteral("DLC Shed Priority"), QString(), 1);
    for (qsizetype k = 0; k < texts.size(); ++k)
        writer.WriteLabelValue(texts[k], ShedPriorityText(priorities[k]), 1);
}

} // namespace vn36a
