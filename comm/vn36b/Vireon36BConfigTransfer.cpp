// Requests 30 to 35: the controller's alarm, trend and schedule tables, each whole in one request.
#include "Vireon36BErrorTable.h"
#include "Vireon36BRequests.h"

#include <QString>

#include <cstring>

namespace vn36b {

namespace {

constexpr int kAlarmRecord = 120;
constexpr int kTrendRecord = 522;
constexpr int kTrendPointWire = 44;
constexpr int kAssignmentWire = 28;
constexpr int kAssignmentCounted = 105;

int fail(int code)
{
    return RecordDriverError(code);
}

const std::uint8_t* bytes(const QByteArray& a, qsizetype at)
{
    return reinterpret_cast<const std::uint8_t*>(a.constData() + at);
}

// Texts compare in their first 31 characters without regard to case.
bool sameName(const char* a, const char* b)
{
    return QString::fromLatin1(a, qsizetype(strnlen(a, 31)))
               .compare(QString::fromLatin1(b, qsizetype(strnlen(b, 31))), Qt::CaseInsensitive) == 0;
}

template <typename Record>
void copyOut(const QByteArray& payload, qsizetype at, Record* record)
{
    std::memcpy(static_cast<void*>(record), payload.constData() + at, sizeof(Record));
}

} // namespace

int RequestWriteAlarms(const Vireon36BAddress& address, const Vireon36BAlarmList& alarms)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(31);
    for (const auto& alarm : alarms) {
        if (!alarm || strncmp(alarm->szAlarmName, alarm->szDisplayName, 31) != 0 || !alarm->address.szNeuronId[0])
            return fail(VN36B_INVALID_ARGUMENTS);
        std::uint8_t wire[kWireAddressSize];
        EncodeWireAddress(alarm->address, wire);
        wire[13] = std::uint8_t((alarm->address.nDomainIndex & 1) | (alarm->address.nNode << 1));
        wire[14] = std::uint8_t(alarm->address.nSubnet);
        r.Bytes(wire, kWireAddressSize).Bytes(alarm.get(), Vireon36BAlarmConfig::kWireBytes);
    }
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestReadAlarms(const Vireon36BAddress& address, Vireon36BAlarmList* alarms)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(30);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    for (qsizetype at = 0; at + kAlarmRecord <= payload.size(); at += kAlarmRecord) {
        auto alarm = std::make_unique<Vireon36BAlarmConfig>();
        std::memcpy(static_cast<void*>(alarm.get()), payload.constData() + at + kWireAddressSize,
                    Vireon36BAlarmConfig::kWireBytes);
        alarm->szAlarmName[30] = 0;
        alarm->szDisplayName[30] = 0;
        DecodeRecordAddress(bytes(payload, at), &alarm->address);
        if (alarms)
            alarms->push_back(std::move(alarm));
    }
    return VN36B_SUCCESS;
}

int RequestWriteTrends(const Vireon36BAddress& address, const Vireon36BTrendList& trends)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(33);
    for (const auto& trend : trends) {
        if (!trend || !sameName(trend->szTrendName, trend->szDisplayName))
            return fail(VN36B_INVALID_ARGUMENTS);
        r.Bytes(trend.get(), 82); // name, the five values, display name
        for (const Vireon36BTrendPoint& point : trend->points) {
            std::uint8_t wire[kWireAddressSize];
            EncodeRecordAddress(point.address, wire);
            r.Bytes(wire, kWireAddressSize).Bytes(&point, Vireon36BTrendPoint::kDataBytes);
        }
    }
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestReadTrends(const Vireon36BAddress& address, Vireon36BTrendList* trends)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(32);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    for (qsizetype at = 0; at + kTrendRecord <= payload.size(); at += kTrendRecord) {
        auto trend = std::make_unique<Vireon36BTrendConfig>();
        std::memcpy(static_cast<void*>(trend.get()), payload.constData() + at, 82);
        trend->szTrendName[30] = 0;
        trend->szDisplayName[30] = 0;
        for (int p = 0; p < Vireon36BTrendConfig::kPoints; ++p) {
            const qsizetype point = at + 82 + qsizetype(p) * kTrendPointWire;
            Vireon36BTrendPoint& target = trend->points[p];
            std::memcpy(static_cast<void*>(&target), payload.constData() + point + kWireAddressSize,
                        Vireon36BTrendPoint::kDataBytes);
            DecodeRecordAddress(bytes(payload, point), &target.address);
        }
        if (trends)
            trends->push_back(std::move(trend));
    }
    return VN36B_SUCCESS;
}

QByteArray EncodeScheduleSet(const Vireon36BScheduleConfig& s, int* error)
{
    *error = VN36B_SUCCESS;
    QByteArray out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(char(v >> (8 * i)));
    };
    u32(std::uint32_t(s.globals.size()));
    u32(std::uint32_t(s.weeklies.size()));
    u32(std::uint32_t(s.holidays.size()));
    u32(std::uint32_t(s.temporaries.size()));
    u32(std::uint32_t(s.assignments.size()));
    auto records = [&out](const auto& list) {
        for (const auto& record : list)
            out.append(reinterpret_cast<const char*>(record.get()), sizeof *record);
    };
    records(s.globals);
    records(s.weeklies);
    records(s.holidays);
    records(s.temporaries);
    for (const auto& a : s.assignments) {
        if (!a->address.szNeuronId[0]) {
            *error = VN36B_INVALID_ARGUMENTS;
            return {};
        }
        std::uint8_t wire[kWireAddressSize];
        EncodeRecordAddress(a->address, wire);
        out.append(reinterpret_cast<const char*>(wire), kWireAddressSize);
        out.append(reinterpret_cast<const char*>(a.get()) + 97, 8);
    }
    // The header counts 105 bytes per assignment; the 77 the records leave are zeros at the end.
    out.append(qsizetype(s.assignments.size()) * (kAssignmentCounted - kAssignmentWire), '\0');
    return out;
}

int DecodeScheduleSet(const QByteArray& payload, Vireon36BScheduleConfig* s)
{
    if (payload.size() < 20)
        return payload.isEmpty() ? VN36B_SUCCESS : VN36B_INVALID_MESSAGE;
    std::uint32_t counts[5];
    std::memcpy(counts, payload.constData(), 20);
    const qsizetype need = 20 + qsizetype(counts[0]) * 603 + qsizetype(counts[1]) * 585 + qsizetype(counts[2]) * 45 +
                           qsizetype(counts[3]) * 106 + qsizetype(counts[4]) * kAssignmentWire;
    // Counts that promise more than the payload holds: nothing is taken.
    for (std::uint32_t c : counts)
        if (c > std::uint32_t(payload.size()))
            return VN36B_INVALID_MESSAGE;
    if (need > payload.size())
        return VN36B_INVALID_MESSAGE;
    qsizetype at = 20;
    auto take = [&](auto& list, std::uint32_t count) {
        using Record = typename std::remove_reference_t<decltype(list)>::value_type::element_type;
        for (std::uint32_t i = 0; i < count; ++i, at += qsizetype(sizeof(Record))) {
            auto record = std::make_unique<Record>();
            copyOut(payload, at, record.get());
            record->szName[30] = 0;
            list.push_back(std::move(record));
        }
    };
    take(s->globals, counts[0]);
    take(s->weeklies, counts[1]);
    take(s->holidays, counts[2]);
    take(s->temporaries, counts[3]);
    for (std::uint32_t i = 0; i < counts[4]; ++i, at += kAssignmentWire) {
        auto a = std::make_unique<Vireon36BSchedDeviceAssign>();
        DecodeRecordAddress(bytes(payload, at), &a->address);
        std::memcpy(reinterpret_cast<char*>(a.get()) + 97, payload.constData() + at + kWireAddressSize, 8);
        s->assignments.push_back(std::move(a));
    }
    return VN36B_SUCCESS;
}

int RequestWriteSchedules(const Vireon36BAddress& address, const Vireon36BScheduleConfig& schedules)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    int error = 0;
    const QByteArray set = EncodeScheduleSet(schedules, &error);
    if (error)
        return fail(error);
    Request r(35);
    r.Bytes(set.constData(), set.size());
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestReadSchedules(const Vireon36BAddress& address, Vireon36BScheduleConfig* schedules)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(34);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    Vireon36BScheduleConfig scratch;
    const int decoded = DecodeScheduleSet(payload, schedules ? schedules : &scratch);
    return decoded ? fail(decoded) : VN36B_SUCCESS;
}

} // namespace vn36b
