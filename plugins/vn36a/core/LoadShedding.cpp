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

namespace vn36a {

namespace {

QString Priority(int i)
{
    return pluginkit::CConfigImage::Indexed(QStringLiteral("LoadNumber_"), i);
}

bool Holds(const std::array<ShedItem, kShedEntries>& items, const QString& text)
{
    for (const ShedItem& item : items)
        if (!item.Empty() && item.text == text)
            return true;
    return false;
}

ShedItem* Find(std::array<ShedItem, kShedEntries>& items, const QString& text)
{
    for (ShedItem& item : items)
        if (!item.Empty() && item.text == text)
            return &item;
    return nullptr;
}

} // namespace

QString ShedPriorityText(int priority)
{
    return priority == 0 ? QStringLiteral("Unconfigured") : QString::number(priority);
}

CLoadShedding::CLoadShedding(CHmrContext& context) : m_context(context), m_hmr(context.m_CurrentController) {}

void CLoadShedding::ReadLoadAssignmentFile(const pluginkit::CConfigImage& image)
{
    for (int i = 0; i < kShedEntries; ++i) {
        const std::optional<pointrecords::PointRecord> entry =
            pointrecords::Read(image, pointrecords::kVN36ALoadAssignment, kFirstShedEntry + i);
        subnet[i] = entry ? entry->subnet : 0;
        node[i] = entry ? entry->node : 0;
        object[i] = entry ? entry->objectId : 0;
        if (object[i] != 0) {
            const std::optional<ControllerData> target =
                subnet[i] != 0 && node[i] != 0 ? pluginkit::ControllerAt(m_hmr.Network_ID, subnet[i], node[i])
                                               : std::nullopt;
            if (!target || !pluginkit::HasAssignableObjects(*target))
                object[i] = 0;
        }
        const std::uint8_t stored = image.Byte(Priority(i));
        priority[i] = stored <= kShedPriorities ? stored : 0;
    }
}

void CLoadShedding::WriteLoadAssignmentFile(pluginkit::CConfigImage& image) const
{
    for (int i = 0; i < kShedEntries; ++i) {
        pointrecords::PointRecord record;
        record.subnet = subnet[i];
        record.node = node[i];
        record.objectId = object[i];
        pointrecords::Write(image, pointrecords::kVN36ALoadAssignment, kFirstShedEntry + i, record,
                            m_context.m_byDomainBit);
        image.SetByte(Priority(i), priority[i]);
    }
}

QStringList CLoadShedding::AssignedEntries() const
{
    QStringList names;
    for (int i = 0; i < kShedEntries; ++i)
        if (subnet[i] != 0 && node[i] != 0)
            if (const QString text = pluginkit::AssignmentText(m_hmr.Network_ID, subnet[i], node[i], object[i]);
                !text.isEmpty())
                names << text;
    return names;
}

QStringList CLoadShedding::AvailableEntries() const
{
    // The project's, as the table not yet stored changes them.
    QStringList available = pluginkit::UnshedTargets(m_hmr.Network_ID);
    for (const ShedItem& item : m_current)
        if (!item.Empty())
            available.removeAll(item.text);
    for (const ShedItem& item : m_opened)
        if (!item.Empty() && !Holds(m_current, item.text) && !available.contains(item.text))
            available << item.text;
    return available;
}

int CLoadShedding::FindFileEntry(const QString& text) const
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target)
        return 0;
    const int number = target->object ? target->object->Object_ID : 0;
    int free = 0;
    for (int i = 0; i < kShedEntries; ++i) {
        if (subnet[i] == target->controller.Subnet_ID && node[i] == target->controller.Controller_ID &&
            object[i] == number)
            return i + 1;
        if (free == 0 && subnet[i] == 0 && node[i] == 0)
            free = i + 1;
    }
    return free;
}

void CLoadShedding::Begin()
{
    const QStringList names = AssignedEntries();
    for (int k = 0; k < kShedEntries; ++k) {
        m_current[k] = {};
        if (k < names.size()) {
            const int e = FindFileEntry(names[k]) - 1;
            m_current[k] = {names[k], e >= 0 ? priority[e] : 0, e};
        }
        m_opened[k] = m_current[k];
    }
}

bool CLoadShedding::AddToCurrentTable(const QString& text, int value)
{
    for (ShedItem& item : m_current)
        if (item.Empty()) {
            item = {text, value, -1};
            for (const ShedItem& opened : m_opened)
                if (!opened.Empty() && opened.text == text)
                    item.entry = opened.entry;
            return true;
        }
    return false;
}

bool CLoadShedding::RemoveFromCurrentTable(const QString& text)
{
    if (ShedItem* item = Find(m_current, text)) {
        *item = {};
        return true;
    }
    return false;
}

int CLoadShedding::GetCurrentPriority(const QString& text) const
{
    for (const ShedItem& item : m_current)
        if (!item.Empty() && item.text == text)
            return item.priority;
    return -1;
}

bool CLoadShedding::SetCurrentPriority(const QString& text, int value)
{
    if (ShedItem* item = Find(m_current, text)) {
        item->priority = value;
        return true;
    }
    return false;
}

void CLoadShedding::RemoveShedEntry(const QString& text)
{
    const int e = FindFileEntry(text) - 1;
    if (e >= 0 && (subnet[e] != 0 || node[e] != 0)) {
        subnet[e] = node[e] = priority[e] = 0;
        object[e] = 0;
    }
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
                                                          std::uint8_t(item.priority));
    }
    const int e = FindFileEntry(item.text) - 1;
    if (e < 0)
        return;
    subnet[e] = target->controller.Subnet_ID;
    node[e] = target->controller.Controller_ID;
    priority[e] = std::uint8_t(item.priority);
    object[e] = target->object ? target->object->Object_ID : 0;
    item.entry = e;
}

bool CLoadShedding::BindShedEntry(const QString& text, int entry, bool bind)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(m_hmr.Network_ID, text);
    if (!target || entry < 0)
        return false;
    if (target->object)
        pluginkit::CountObjectShed(*target->object, bind);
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
    for (const ShedItem& item : m_opened) {
        if (item.Empty())
            continue;
        if (!Holds(m_current, item.text)) {
            // The binding goes before the entry is freed, while the file still names its output.
            const int e = FindFileEntry(item.text) - 1;
            RemoveShedEntry(item.text);
            BindShedEntry(item.text, e, false);
        } else if (const int e = FindFileEntry(item.text) - 1; e >= 0) {
            priority[e] = std::uint8_t(GetCurrentPriority(item.text));
        }
    }
    for (ShedItem& item : m_current) {
        if (item.Empty() || Holds(m_opened, item.text))
            continue;
        AddShedEntry(item);
        if (!BindShedEntry(item.text, item.entry, true))
            refused << item.text;
    }
    WriteLoadAssignmentFile(image);
    m_opened = m_current;
    return refused;
}

void CLoadShedding::PrintConfiguration(platform::CReportWriter& writer) const
{
    QStringList texts;
    QList<int> priorities;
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
