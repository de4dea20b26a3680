#include "EntryNames.h"

#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "DatabaseUtility.h"
#include "HmrStrings.h"
#include "NameTables.h"

namespace vn36a {

namespace vn = models::vn36a;
using extlists::ExtensionList;
using extlists::ReadMode;
using nametables::Loop;

namespace {

// The object-name tables in the order the device keeps them, each numbered from 1 in the table.
struct ObjectTable {
    Loop kind;
    std::span<QString> (*names)(EntryNames&);
};
constexpr ObjectTable kObjectTables[] = {
    {Loop::Control, [](EntryNames& n) { return std::span<QString>(n.m_strFlexLoopName); }},
    {Loop::StartStop, [](EntryNames& n) { return std::span<QString>(n.m_strSSLoopName); }},
    {Loop::Schedule, [](EntryNames& n) { return std::span<QString>(n.m_strSchedName); }},
};

QString ControllerText(const ControllerData& c)
{
    return QStringLiteral("%1 (%2/%3/%4)").arg(c.Controller_Name).arg(c.Network_ID).arg(c.Subnet_ID).arg(c.Controller_ID);
}

// The record read item by item; the snapshot, when given, takes every item up to and including the
// first empty one.
void ReadNames(CHmrContext& context, short record, std::span<QString> snapshot)
{
    std::span<QString> names = context.m_names.OfRecord(record);
    if (names.empty())
        return;
    const ExtensionList list = context.Record(record, int(names.size()), ReadMode::ItemByItem);
    for (int k = 0; k < int(snapshot.size()) && list.Has(k); ++k) {
        snapshot[std::size_t(k)] = list.Item(k);
        if (list.Item(k).isEmpty())
            break;
    }
    if (list.HasAll()) {
        for (int k = 0; k < int(names.size()); ++k)
            names[std::size_t(k)] = list.Item(k);
        return;
    }
    if (list.Stored())
        WriteDatabaseTrace(LoadString(IDS_TRACE_NAMES_DEFAULTED).arg(record).arg(ControllerText(context.m_CurrentController)));
    const QStringList defaults = vn::DefaultNames(record);
    for (int k = 0; k < int(names.size()); ++k)
        names[std::size_t(k)] = defaults.value(k);
}

template <std::size_t N> std::array<QString, N> Shown(const std::array<QString, N>& names, const char* kind)
{
    std::array<QString, N> shown;
    for (std::size_t k = 0; k < N; ++k)
        shown[k] = names[k].isEmpty() ? QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(k + 1) : names[k];
    return shown;
}

} // namespace

std::array<QString, vn::kControlLoops> EntryNames::ShownLoopNames() const
{
    return Shown(m_strFlexLoopName, "Loop");
}

std::array<QString, vn::kStartStopLoops> EntryNames::ShownStartStopLoopNames() const
{
    return Shown(m_strSSLoopName, "Start Stop Loop");
}

std::array<QString, vn::kSchedules> EntryNames::ShownScheduleNames() const
{
    return Shown(m_strSchedName, "Schedule");
}

std::span<QString> EntryNames::OfRecord(short record)
{
    switch (record) {
    case vn::record::ExceptionNames: return m_strExceptionName;
    case vn::record::RuntimeNames: return m_strRuntimeName;
    case vn::record::TrendNames: return m_strTrendName;
    case vn::record::BypassLogNames: return m_strBypassName;
    case vn::record::DigitalAlarmNames: return m_strDigitalAlarmName;
    case vn::record::AnalogAlarmNames: return m_strAnalogAlarmName;
    default: return {};
    }
}

int ReadObjectNameTable(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    const ControllerData& controller = context.m_CurrentController;
    const nametables::ObjectNameTable table(*m_pDLLProjDbsPtr, controller);
    if (!table.Loaded()) {
        WriteDatabaseTrace(LoadString(IDS_TRACE_OBJECT_NAMES_MISSING).arg(nametables::kObjectNameTable,
                                                                          ControllerText(controller)));
        return 1;
    }
    bool short_ = false;
    for (const ObjectTable& kind : kObjectTables) {
        std::span<QString> names = kind.names(context.m_names);
        for (int n = 1; n <= int(names.size()); ++n)
            short_ = !table.Read(kind.kind, n, names[std::size_t(n - 1)]) || short_;
    }
    if (short_)
        WriteDatabaseTrace(LoadString(IDS_TRACE_OBJECT_NAMES_SHORT).arg(nametables::kObjectNameTable,
                                                                        ControllerText(controller)));
    return 1;
}

int WriteObjectNameTable(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    nametables::ObjectNameTable table(*m_pDLLProjDbsPtr, context.m_CurrentController);
    if (!table.Loaded())
        return 1;
    for (const ObjectTable& kind : kObjectTables) {
        std::span<QString> names = kind.names(context.m_names);
        for (int n = 1; n <= int(names.size()); ++n)
            table.SetName(kind.kind, n, names[std::size_t(n - 1)]);
    }
    return table.Store() ? 1 : 0;
}

int ReadNameRecord(CHmrContext& context, short record)
{
    ReadNames(context, record, {});
    return 1;
}

int WriteNameRecord(CHmrContext& context, short record)
{
    const std::span<QString> names = context.m_names.OfRecord(record);
    if (names.empty())
        return 0;
    ExtensionList list(context.m_CurrentController, record, int(names.size()));
    for (int k = 0; k < int(names.size()); ++k)
        list.SetItem(k, extlists::RecordSafeText(names[std::size_t(k)]));
    return list.Store() ? 1 : 0;
}

int ReadExceptionNames(CHmrContext& context)
{
    return ReadNameRecord(context, vn::record::ExceptionNames);
}

int WriteExceptionNames(CHmrContext& context)
{
    return WriteNameRecord(context, vn::record::ExceptionNames);
}

int ReadRuntimeNames(CHmrContext& context)
{
    return ReadNameRecord(context, vn::record::RuntimeNames);
}

int WriteRuntimeNames(CHmrContext& context)
{
    return WriteNameRecord(context, vn::record::RuntimeNames);
}

int ReadTrendNames(CHmrContext& context)
{
    return ReadNameRecord(context, vn::record::TrendNames);
}

int WriteTrendNames(CHmrContext& context)
{
    return WriteNameRecord(context, vn::record::TrendNames);
}

int ReadBypassLogNames(CHmrContext& context)
{
    return ReadNameRecord(context, vn::record::BypassLogNames);
}

int WriteBypassLogNames(CHmrContext& context)
{
    return WriteNameRecord(context, vn::record::BypassLogNames);
}

int ReadAlarmNames(CHmrContext& context, AlarmNameSnapshot& snapshot)
{
    ReadNames(context, vn::record::DigitalAlarmNames, snapshot.m_strDigitalAlarmSnapshot);
    ReadNames(context, vn::record::AnalogAlarmNames, snapshot.m_strAnalogAlarmSnapshot);
    return 1;
}

int WriteAlarmNames(CHmrContext& context)
{
    return WriteNameRecord(context, vn::record::DigitalAlarmNames) &&
                   WriteNameRecord(context, vn::record::AnalogAlarmNames)
               ? 1
               : 0;
}

} // namespace vn36a
