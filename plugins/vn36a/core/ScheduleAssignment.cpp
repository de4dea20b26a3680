#include "ScheduleAssignment.h"

#include "AssignmentTargets.h"
#include "BindingRoles.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "PluginExports.h"
#include "VN36C.h"

namespace vn36a {

namespace {

// Group 15, service type 2 and the marker the binding rows keep for these bindings.

QString Field(const char* base, int i)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), kFirstScheduledEntry + i);
}

bool Holds(const std::array<AssignmentItem, kScheduledItems>& items, const QString& text)
{
    for (const AssignmentItem& item : items)
        if (!item.Empty() && item.text == text)
            return true;
    return false;
}

} // namespace

QString ScheduleNameOf(const EntryNames& names, int value)
{
    const int k = value - kFirstScheduleValue;
    if (k < 0 || k >= int(names.m_strSchedName.size()))
        return QStringLiteral("Unconfigured");
    return names.m_strSchedName[k];
}

CScheduleAssignment::CScheduleAssignment(CHmrContext& context)
    : m_context(context), m_hmr(context.m_CurrentController)
{
}

void CScheduleAssignment::Read(const pluginkit::CConfigImage& image)
{
    m_repaired = false;
    for (int i = 0; i < kScheduledItems; ++i) {
        subnet[i] = image.Byte(Field("SubnetID_", i));
        node[i] = image.Byte(Field("NodeID_", i)) & 0x7F;
        object[i] = image.Word(Field("ObjectID_", i));
        schedule[i] = image.Word(Field("ScheduleID_", i));
        if ((subnet[i] == 0 || node[i] == 0) && object[i] != 0) {
            object[i] = 0;
            m_repaired = true;
        }
        if (subnet[i] == 0 && node[i] == 0)
            continue;
        const std::optional<ControllerData> target = pluginkit::ControllerAt(m_hmr.Network_ID, subnet[i], node[i]);
        if (!target) {
            subnet[i] = node[i] = 0;
            object[i] = schedule[i] = 0;
            m_repaired = true;
        } else if (!pluginkit::HasAssignableObjects(*target) && object[i] != 0) {
            object[i] = 0;
            m_repaired = true;
        }
    }
}

QStringList CScheduleAssignment::AssignedNames() const
{
    QStringList names;
    for (int i = 0; i < kScheduledItems; ++i)
        if (subnet[i] != 0 && node[i] != 0)
            if (const QString text = pluginkit::AssignmentText(m_hmr.Network_ID, subnet[i], node[i], object[i]);
                !text.isEmpty())
                names << text;
    return names;
}

QStringList CScheduleAssignment::UnscheduledNames() const
{
    return pluginkit::UnscheduledTargets(m_hmr.Network_ID, m_hmr.Controller_Name);
}

int CScheduleAssignment::FindAssignmentEntry(const QString& text) const
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target)
        return 0;
    const int number = target->object ? target->object->Object_ID : 0;
    int free = 0;
    for (int i = 0; i < kScheduledItems; ++i) {
        if (subnet[i] == target->controller.Subnet_ID && node[i] == target->controller.Controller_ID &&
            (!target->object || object[i] == number))
            return i + 1;
        if (free == 0 && subnet[i] == 0 && node[i] == 0 && (!target->object || object[i] == 0))
            free = i + 1;
    }
    return free;
}

void CScheduleAssignment::Begin()
{
    const QStringList names = AssignedNames();
    for (int k = 0; k < kScheduledItems; ++k) {
        m_edited[k] = {};
        if (k < names.size()) {
            const int e = FindAssignmentEntry(names[k]) - 1;
            m_edited[k] = {names[k], e >= 0 ? schedule[e] : 0, e};
        }
        m_stored[k] = m_edited[k];
    }
}

bool CScheduleAssignment::Add(const QString& text, int value)
{
    for (AssignmentItem& item : m_edited)
        if (item.Empty()) {
            item = {text, value, -1};
            for (const AssignmentItem& stored : m_stored)
                if (!stored.Empty() && stored.text == text)
                    item.entry = stored.entry;
            return true;
        }
    return false;
}

bool CScheduleAssignment::Remove(const QString& text)
{
    for (AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text) {
            item = {};
            return true;
        }
    return false;
}

bool CScheduleAssignment::SetValue(const QString& text, int value)
{
    for (AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text) {
            item.value = value;
            return true;
        }
    return false;
}

const AssignmentItem* CScheduleAssignment::Item(const QString& text) const
{
    for (const AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text)
            return &item;
    return nullptr;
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
    const int e = FindAssignmentEntry(item.text) - 1;
    if (e < 0)
        return;
    schedule[e] = std::uint16_t(item.value);
    subnet[e] = target->controller.Subnet_ID;
    node[e] = target->controller.Controller_ID;
    object[e] = target->object ? target->object->Object_ID : 0;
    item.entry = e;
}

void CScheduleAssignment::RemoveScheduledEntry(const QString& text)
{
    const int e = FindAssignmentEntry(text) - 1;
    if (!text.contains(QLatin1Char(':')) && m_pDLLProjDbsPtr) {
        QString name = text;
        m_pDLLProjDbsPtr->Remove_a_controller_from_HMR_schedules(m_hmr.Network_ID, m_hmr.Controller_Name, name);
    }
    if (e < 0 || subnet[e] == 0)
        return;
    schedule[e] = subnet[e] = node[e] = 0;
    object[e] = 0;
}

bool CScheduleAssignment::BindScheduleOutput(const QString& text, int entry, bool make)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target || entry < 0)
        return false;
    QString input;
    if (target->object) {
        input = models::vn36c::ScheduleInputName(target->object->Object_ID);
        pluginkit::CountObjectSchedule(*target->object, make);
    } else {
        // "nviOccSchedule" of an M5100 or a K2410, "nviTodEvent" of the others, as their catalogues mark them.
        const std::optional<QString> schedule = pluginkit::ScheduleInputOf(target->controller.Controller_Type);
        if (!schedule)
            return false;
        input = *schedule;
    }
    const QString output = QStringLiteral("nvoTodEventCmd_%1").arg(entry);
    pluginkit::CNVBindHelper helper(short(m_hmr.Network_ID), m_context.m_pfnControllerChanged);
    if (make)
        return helper.BindNVsMarkingControllers(&m_hmr, &target->controller, output, input,
                                                bindrole::ScheduleAssignment) != 0;
    return helper.UnbindNVsByNameMarkingControllers(&m_hmr, &target->controller, output, input) != 0;
}

void CScheduleAssignment::WriteAssignmentTable(pluginkit::CConfigImage& image) const
{
    for (int i = 0; i < kScheduledItems; ++i) {
        image.SetByte(Field("SubnetID_", i), subnet[i]);
        image.SetByte(Field("NodeID_", i), std::uint8_t(node[i] | (node[i] ? m_context.m_byDomainBit : 0)));
        image.SetWord(Field("ObjectID_", i), object[i]);
        image.SetWord(Field("ScheduleID_", i), schedule[i]);
    }
}

QStringList CScheduleAssignment::Store(pluginkit::CConfigImage& image)
{
    QStringList refused;
    for (const AssignmentItem& item : m_stored) {
        if (item.Empty())
            continue;
        if (!Holds(m_edited, item.text)) {
            RemoveScheduledEntry(item.text);
            BindScheduleOutput(item.text, item.entry, false);
        } else if (const AssignmentItem* edited = Item(item.text); edited && item.entry >= 0) {
            schedule[item.entry] = std::uint16_t(edited->value);
        }
    }
    for (AssignmentItem& item : m_edited) {
        if (item.Empty() || Holds(m_stored, item.text))
            continue;
        AddScheduledEntry(item);
        if (!BindScheduleOutput(item.text, item.entry, true))
            refused << item.text;
    }
    WriteAssignmentTable(image);
    m_stored = m_edited;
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
