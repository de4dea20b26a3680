#include "ScheduleAssignment.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "AssignmentTargets.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "VN36C.h"

namespace m5100 {

namespace {

const QString kAssignFile = QStringLiteral("AssignFile");
constexpr int kBindingValue = -200;

QString FieldName(const char* stem, int slot)
{
    return QLatin1String(stem) + QString::number(slot + 1);
}

using pluginkit::ControllerAt;

bool HasObjects(const ControllerData& controller)
{
    return pluginkit::HasAssignableObjects(controller);
}

} // namespace

CScheduleAssignment::CScheduleAssignment(const ControllerData& scheduler, ControllerChangedCallback callback)
    : m_scheduler(scheduler), m_callback(callback)
{
}

bool CScheduleAssignment::Load()
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(m_scheduler, kAssignFile);
    for (int s = 0; s < kSlots; ++s) {
        subnet[s] = image.Byte(FieldName("subnet_", s));
        node[s] = image.Byte(FieldName("node_", s));
        objectId[s] = image.Word(FieldName("ObjectId_", s));
        scheduleId[s] = image.Word(FieldName("ScheduleId_", s));
        if ((subnet[s] == 0 || node[s] == 0) && objectId[s] != 0) {
            objectId[s] = 0;
            scheduleId[s] = 0;
            m_modified = true;
        }
        const std::optional<ControllerData> target = ControllerAt(m_scheduler.Network_ID, subnet[s], node[s]);
        if (!target) {
            // A free slot is written back free as well.
            subnet[s] = node[s] = 0;
            objectId[s] = scheduleId[s] = 0;
            m_modified = true;
        } else if (!HasObjects(*target) && objectId[s] != 0) {
            objectId[s] = 0;
            m_modified = true;
        }
    }
    return image.IsStored();
}

QStringList CScheduleAssignment::ScheduledNames() const
{
    QStringList names;
    for (int s = 0; s < kSlots; ++s)
        if (subnet[s] != 0 && node[s] != 0)
            if (const QString text = pluginkit::AssignmentText(m_scheduler.Network_ID, subnet[s], node[s], objectId[s]);
                !text.isEmpty())
                names << text;
    return names;
}

QStringList CScheduleAssignment::UnscheduledNames() const
{
    return pluginkit::UnscheduledTargets(m_scheduler.Network_ID, m_scheduler.Controller_Name);
}

std::optional<CScheduleAssignment::Target> CScheduleAssignment::Resolve(const QString& name) const
{
    return pluginkit::ResolveAssignmentTarget(m_scheduler.Network_ID, name);
}

std::optional<int> CScheduleAssignment::FindSlot(const QString& name) const
{
    const std::optional<Target> target = Resolve(name);
    if (!target)
        return std::nullopt;
    const std::uint16_t object = target->object ? target->object->Object_ID : 0;
    std::optional<int> free;
    for (int s = 0; s < kSlots; ++s) {
        if (subnet[s] == target->controller.Subnet_ID && node[s] == target->controller.Controller_ID &&
            (!target->object || objectId[s] == object))
            return s;
        if (!free && subnet[s] == 0 && node[s] == 0 && (!target->object || objectId[s] == 0))
            free = s;
    }
    return free;
}

void CScheduleAssignment::Begin()
{
    const QStringList names = ScheduledNames();
    for (int i = 0; i < kSlots; ++i) {
        m_current[i] = {};
        if (i < names.size()) {
            const std::optional<int> slot = FindSlot(names[i]);
            m_current[i] = {names[i], slot.value_or(kNoSlot)};
        }
        m_applied[i] = m_current[i];
    }
}

bool CScheduleAssignment::Add(const QString& name)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_current[i].Empty()) {
            m_current[i] = {name, i};
            return true;
        }
    return false;
}

bool CScheduleAssignment::Remove(const QString& name)
{
    for (ScheduleAssignEntry& entry : m_current)
        if (!entry.Empty() && entry.name == name) {
            entry = {};
            return true;
        }
    return false;
}

bool CScheduleAssignment::Bind(const QString& name, int slot, bool make)
{
    const std::optional<Target> target = Resolve(name);
    if (!target || slot < 0 || slot >= kSlots)
        return false;
    QString input;
    if (target->object) {
        input = models::vn36c::ScheduleInputName(target->object->Object_ID);
        pluginkit::CountObjectSchedule(*target->object, make);
    } else {
        const std::optional<QString> schedule = pluginkit::ScheduleInputOf(target->controller.Controller_Type);
        if (!schedule)
            return false;
        input = *schedule;
    }
    const QString output = QStringLiteral("nvoOccSchedule%1").arg(slot);
    pluginkit::CNVBindHelper helper(short(m_scheduler.Network_ID), m_callback);
    return make ? helper.BindNVsMarkingControllers(&m_scheduler, &target->controller, output, input, 0, 2,
                                                   kBindingValue) != 0
                : helper.UnbindNVsByNameMarkingControllers(&m_scheduler, &target->controller, output, input) != 0;
}

QStringList CScheduleAssignment::Apply()
{
    QStringList failed;
    const auto chosen = [](const std::array<ScheduleAssignEntry, kSlots>& entries, const QString& name) {
        for (const ScheduleAssignEntry& entry : entries)
            if (!entry.Empty() && entry.name == name)
                return true;
        return false;
    };
    QString scheduler = m_scheduler.Controller_Name;
    for (ScheduleAssignEntry& entry : m_applied) {
        if (entry.Empty() || chosen(m_current, entry.name))
            continue;
        if (const std::optional<int> slot = FindSlot(entry.name);
            slot && subnet[*slot] != 0 && node[*slot] != 0) {
            if (!entry.name.contains(QLatin1Char(':')))
                m_pDLLProjDbsPtr->Remove_a_controller_from_HMR_schedules(m_scheduler.Network_ID, scheduler, entry.name);
            subnet[*slot] = node[*slot] = 0;
            objectId[*slot] = scheduleId[*slot] = 0;
        }
        Bind(entry.name, entry.slot, false);
        entry = {};
    }
    for (ScheduleAssignEntry& entry : m_current) {
        if (entry.Empty() || chosen(m_applied, entry.name))
            continue;
        const std::optional<Target> target = Resolve(entry.name);
        const std::optional<int> slot = target ? FindSlot(entry.name) : std::nullopt;
        if (!slot) {
            failed << entry.name;
            continue;
        }
        if (!target->object)
            m_pDLLProjDbsPtr->Add_a_controller_to_HMR_schedules(scheduler, target->controller.Network_ID,
                                                                 target->controller.Subnet_ID,
                                                                 target->controller.Controller_ID,
                                                                 target->controller.Controller_Name, 1);
        scheduleId[*slot] = 1;
        subnet[*slot] = target->controller.Subnet_ID;
        node[*slot] = target->controller.Controller_ID;
        objectId[*slot] = target->object ? target->object->Object_ID : 0;
        entry.slot = *slot;
        if (!Bind(entry.name, *slot, true))
            failed << entry.name;
    }
    m_applied = m_current;
    WriteFile();
    m_modified = false;
    return failed;
}

bool CScheduleAssignment::WriteFile()
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(m_scheduler, kAssignFile);
    bool ok = true;
    for (int s = 0; s < kSlots; ++s) {
        ok = image.SetByte(FieldName("subnet_", s), subnet[s]) && ok;
        ok = image.SetByte(FieldName("node_", s), node[s]) && ok;
        ok = image.SetWord(FieldName("ObjectId_", s), objectId[s]) && ok;
        ok = image.SetWord(FieldName("ScheduleId_", s), scheduleId[s]) && ok;
    }
    return ok && image.Store();
}

} // namespace m5100
