#include "ScheduleAssignment.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "AssignmentTargets.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "StoreScope.h"
#include "StoreUndo.h"

namespace m5100 {

namespace {

const QString kAssignFile = QStringLiteral("AssignFile");
constexpr int kBindingValue = -200;

} // namespace

CScheduleAssignment::CScheduleAssignment(const ControllerData& scheduler, ControllerChangedCallback callback)
    : CAssignmentTable(scheduler.Network_ID, pluginkit::kM5100ScheduleAssignment), m_scheduler(scheduler), m_callback(callback)
{
}

bool CScheduleAssignment::Load()
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(m_scheduler, kAssignFile);
    m_modified = Read(image);
    for (int s = 0; s < kSlots; ++s)
        if (Free(s)) {
            // A free slot is written back free as well.
            Clear(s);
            m_modified = true;
        }
    return image.IsStored();
}

QStringList CScheduleAssignment::UnscheduledNames() const
{
    return pluginkit::UnscheduledTargets(m_scheduler.Network_ID, m_scheduler.Controller_Name);
}

std::optional<int> CScheduleAssignment::FindSlot(const QString& name) const
{
    const int slot = FindEntry(name);
    return slot >= 0 ? std::optional<int>(slot) : std::nullopt;
}

bool CScheduleAssignment::Bind(const QString& name, int slot, bool make)
{
    const std::optional<pluginkit::AssignmentTarget> target = pluginkit::ResolveAssignmentTarget(network, name);
    if (!target || slot < 0 || slot >= kSlots)
        return false;
    const std::optional<QString> input = pluginkit::ScheduleInputOf(*target);
    if (!input)
        return false;
    if (target->object)
        pluginkit::CountObjectSchedule(*target->object, make);
    const QString output = QStringLiteral("nvoOccSchedule%1").arg(slot);
    pluginkit::CNVBindHelper helper(short(m_scheduler.Network_ID), m_callback);
    return make ? helper.BindNVsMarkingControllers(&m_scheduler, &target->controller, output, *input, 0, 2,
                                                   kBindingValue) != 0
                : helper.UnbindNVsByNameMarkingControllers(&m_scheduler, &target->controller, output, *input) != 0;
}

bool CScheduleAssignment::Apply(QStringList* failed)
{
    // A refused store gives the slots and items back as they were: the next store does it all again.
    pluginkit::RestoreIfRefused(static_cast<pluginkit::CAssignmentTable&>(*this));
    pluginkit::RestoreIfRefused(m_modified);
    const auto fails = [failed](const QString& text) {
        if (failed)
            *failed << text;
    };
    QString scheduler = m_scheduler.Controller_Name;
    for (const pluginkit::AssignmentItem& item : Removed()) {
        if (const int slot = FindEntry(item.text); slot >= 0 && !Free(slot)) {
            QString name = item.text;
            if (!name.contains(QLatin1Char(':')))
                m_pDLLProjDbsPtr->Remove_a_controller_from_HMR_schedules(network, scheduler, name);
            Clear(slot);
        }
        Bind(item.text, item.entry, false);
    }
    for (pluginkit::AssignmentItem* item : Added()) {
        const std::optional<pluginkit::AssignmentTarget> target = pluginkit::ResolveAssignmentTarget(network, item->text);
        if (!target || FindEntry(item->text) < 0) {
            fails(item->text);
            continue;
        }
        if (!target->object)
            m_pDLLProjDbsPtr->Add_a_controller_to_HMR_schedules(scheduler, target->controller.Network_ID,
                                                                 target->controller.Subnet_ID,
                                                                 target->controller.Controller_ID,
                                                                 target->controller.Controller_Name, 1);
        Place(*item, *target);
        if (!Bind(item->text, item->entry, true))
            fails(item->text);
    }
    Applied();
    m_modified = false;
    return WriteFile();
}

bool CScheduleAssignment::WriteFile()
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(m_scheduler, kAssignFile);
    if (!Write(image, 0))
        return pluginkit::RefuseStore(kAssignFile, image.Error());
    return image.Store();
}

} // namespace m5100
