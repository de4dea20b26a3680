#include "VN36BDevice.h"

#include <cstring>

namespace vn36bsim {

namespace {

constexpr std::uint8_t kOk = 0;
constexpr std::uint8_t kNoResponse = 6;
constexpr std::uint8_t kBadLogin = 7;
constexpr std::uint8_t kBadParameters = 2;
constexpr std::uint8_t kUnknownCommand = 3;
constexpr std::uint8_t kTooMany = 32;
constexpr std::uint8_t kConnected = 33;
constexpr std::uint8_t kLocked = 34;

std::uint32_t u32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(b.at(at + i))) << (8 * i);
    return v;
}

std::uint16_t u16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b.at(at)) | std::uint8_t(b.at(at + 1)) << 8);
}

QString fieldText(const QByteArray& b, int at, int size)
{
    const QByteArray field = b.mid(at, size);
    const int nul = field.indexOf('\0');
    return QString::fromLatin1(nul >= 0 ? field.left(nul) : field);
}

} // namespace

SimNode& VN36BDevice::addNode(const QString& neuronId, int subnet, int node)
{
    std::lock_guard lock(m_mutex);
    SimNode n;
    n.neuronId = neuronId.toLower();
    n.subnet = subnet;
    n.node = node;
    m_state.nodes.push_back(n);
    return m_state.nodes.back();
}

void VN36BDevice::attach(VN36BHttpsServer& server)
{
    server.setResponder([this](const QByteArray& body) { return respond(body); });
}

void VN36BDevice::inspect(const std::function<void(SimController&)>& f)
{
    std::lock_guard lock(m_mutex);
    f(m_state);
}

SimNode* VN36BDevice::target(const std::uint8_t* wire)
{
    const std::uint8_t type = wire[16];
    const QString id = QString::fromLatin1(reinterpret_cast<const char*>(wire), int(strnlen(reinterpret_cast<const char*>(wire), 13))).toLower();
    for (SimNode& n : m_state.nodes) {
        if (type == 2 && n.neuronId == id)
            return &n;
        if (type == 1 && n.subnet == wire[14] && n.node == (wire[13] >> 1))
            return &n;
        if (type == 3 && (wire[14] == 0 || n.subnet == wire[14]))
            return &n;
        if ((type & 0x80) && n.groups.count(wire[14]))
            return &n;
    }
    return nullptr;
}

Answer VN36BDevice::respond(const QByteArray& request)
{
    Answer a;
    if (request.size() < 10) {
        a.body = responseRecord(kBadParameters, 0);
        return a;
    }
    const int code = std::uint8_t(request[0]);
    const std::uint8_t id = std::uint8_t(request[1]);
    const std::uint32_t length = u32(request, 6);
    const QByteArray payload = request.mid(10);
    QByteArray out;
    std::uint8_t status;
    {
        std::lock_guard lock(m_mutex);
        m_state.codes.push_back(code);
        m_state.bodies.push_back(request);
        if (m_state.refusedCodes.count(code))
            status = kNoResponse;
        else
            status = payload.size() != qsizetype(length) ? kBadParameters : handle(code, payload, &out);
    }
    a.body = responseRecord(status, id, status == kOk ? out : QByteArray());
    return a;
}

std::uint8_t VN36BDevice::handle(int code, const QByteArray& p, QByteArray* out)
{
    SimController& c = m_state;
    auto table = [&](QByteArray& store, int recordSize, int stamp) -> std::uint8_t {
        if (recordSize && p.size() / recordSize > c.maxTableRecords)
            return kTooMany;
        store = p;
        if (stamp >= 0)
            ++c.stamps[stamp];
        return kOk;
    };
    switch (code) {
    case 1: {
        if (p.size() != 62)
            return kBadParameters;
        if (c.locked)
            return kLocked;
        if (fieldText(p, 0, 31) != c.user || fieldText(p, 31, 31) != c.password)
            return kBadLogin;
        c.loggedIn = true;
        ++c.logins;
        return kOk;
    }
    case 2:
        c.loggedIn = false;
        ++c.logouts;
        return kOk;
    case 3:
        c.database = p;
        return kOk;
    case 4:
        *out = c.database;
        return kOk;
    case 24:
    case 25:
        c.modemMessages.push_back(p);
        return kOk;
    case 27:
        for (const SimNode& n : c.nodes) {
            QByteArray record(31, '\0');
            std::memcpy(record.data(), n.neuronId.toLatin1().constData(), std::min<qsizetype>(12, n.neuronId.size()));
            std::memcpy(record.data() + 13, n.programId.constData(), std::min<qsizetype>(16, n.programId.size()));
            *out += record;
        }
        return kOk;
    case 30:
        *out = c.alarms;
        return kOk;
    case 31:
        return table(c.alarms, 120, kAlarmsStamp);
    case 32:
        *out = c.trends;
        return kOk;
    case 33:
        return table(c.trends, 522, kTrendsStamp);
    case 34:
        *out = c.schedules;
        return kOk;
    case 35: {
        if (p.size() >= 20 && qsizetype(u32(p, 0)) > c.maxTableRecords)
            return kTooMany;
        return table(c.schedules, 0, kSchedulesStamp);
    }
    case 36:
        c.alarms.clear();
        c.trends.clear();
        c.schedules.clear();
        return kOk;
    case 37: {
        QByteArray record(606, '\0');
        std::memcpy(record.data() + 303, c.version.constData(), std::min<qsizetype>(302, c.version.size()));
        *out = record;
        return kOk;
    }
    case 38:
        return kConnected;
    case 39:
        *out = c.image;
        return kOk;
    case 40:
        if (p.size() != 7896)
            return kBadParameters;
        c.image = p;
        ++c.stamps[kDemandLimitStamp];
        return kOk;
    case 41: {
        QByteArray record(60, '\0');
        std::memcpy(record.data(), c.stamps, sizeof c.stamps);
        *out = record;
        return kOk;
    }
    default:
        break;
    }

    // Requests to a node behind the controller: the wire address comes first.
    if (p.size() < 20)
        return kBadParameters;
    SimNode* n = target(reinterpret_cast<const std::uint8_t*>(p.constData()));
    if (!n)
        return kNoResponse;
    const QByteArray d = p.mid(20);
    switch (code) {
    case 5:
        n->respondToQuery = (d.isEmpty() ? char(0) : d[0]) != 0;
        return kOk;
    case 6:
        *out = n->status;
        return kOk;
    case 7:
        ++n->statusClears;
        n->status.replace(0, 10, QByteArray(10, '\0'));
        return kOk;
    case 8: {
        const int index = std::uint8_t((d.isEmpty() ? char(0) : d[0]));
        if (index > 14 || d.size() < 6)
            return kBadParameters;
        std::memcpy(n->addressTable[size_t(index)].data(), d.constData() + 1, 5);
        return kOk;
    }
    case 9: {
        const int index = std::uint8_t((d.isEmpty() ? char(0) : d[0]));
        if (index > 14)
            return kBadParameters;
        *out = QByteArray(reinterpret_cast<const char*>(n->addressTable[size_t(index)].data()), 5);
        return kOk;
    }
    case 10: {
        const int index = std::uint8_t(d[0]) == 0xFF ? u16(d, 1) : std::uint8_t(d[0]);
        n->nvConfigs[index] = {std::uint8_t(d[3]), std::uint8_t(d[4]), std::uint8_t(d[5])};
        return kOk;
    }
    case 11: {
        // An NV never configured answers with its unbound default: selector 0x3FFF - index.
        const int index = u16(d, 0);
        const auto it = n->nvConfigs.find(index);
        const int selector = 0x3FFF - index;
        const std::array<std::uint8_t, 3> e =
            it != n->nvConfigs.end() ? it->second
                                     : std::array<std::uint8_t, 3>{std::uint8_t((selector >> 8) & 0x3F),
                                                                   std::uint8_t(selector), 0};
        *out = QByteArray(reinterpret_cast<const char*>(e.data()), 3);
        return kOk;
    }
    case 12: {
        const int index = std::uint8_t((d.isEmpty() ? char(0) : d[0]));
        if (index > 1 || d.size() < 16)
            return kBadParameters;
        std::memcpy(n->domains[size_t(index)].data(), d.constData() + 1, 15);
        return kOk;
    }
    case 14: {
        const int index = std::uint8_t((d.isEmpty() ? char(0) : d[0]));
        if (index > 1)
            return kBadParameters;
        *out = QByteArray(reinterpret_cast<const char*>(n->domains[size_t(index)].data()), 15);
        return kOk;
    }
    case 15:
        *out = n->memory.mid(u16(d, 1), std::uint8_t(d[3]));
        return kOk;
    case 16: {
        const int count = std::uint8_t(d[3]);
        n->memory.replace(u16(d, 1), count, d.mid(5, count));
        return kOk;
    }
    case 17:
        n->mode = std::uint8_t(d[0]);
        n->state = std::uint8_t(d[1]);
        if (n->mode == 3)
            n->status[11] = char(n->state);
        return kOk;
    case 19: {
        const int index = u16(d, 0);
        auto it = n->nvs.find(index);
        if (it == n->nvs.end())
            return kNoResponse;
        *out = index < 255 ? QByteArray(1, char(index)) : QByteArray("\xFF", 1) + d.mid(0, 2);
        *out += it->second;
        return kOk;
    }
    case 21: {
        // An NV update reaches a node by selector: the NV configured with it, else the NV whose
        // unbound default it is. A selector the node does not know is taken and ignored.
        const std::uint32_t length = u32(d, 4);
        if (length > 32)
            return kBadParameters;
        const int selector = int(u32(d, 0));
        int index = -1;
        for (const auto& [nv, entry] : n->nvConfigs)
            if (((entry[0] & 0x3F) << 8 | entry[1]) == selector)
                index = nv;
        if (index < 0 && !n->nvConfigs.count(0x3FFF - selector) && n->nvs.count(0x3FFF - selector))
            index = 0x3FFF - selector;
        if (index >= 0)
            n->nvs[index] = d.mid(8, int(length));
        return kOk;
    }
    case 28: {
        const QByteArray file = n->files[int(u32(d, 0))];
        const std::uint32_t offset = u32(d, 4), length = u32(d, 8);
        if (offset + length > std::uint32_t(file.size()))
            return 5;
        *out = file.mid(offset, length);
        return kOk;
    }
    case 29: {
        QByteArray& file = n->files[int(u32(d, 0))];
        const std::uint32_t offset = u32(d, 4), length = u32(d, 8);
        if (file.size() < qsizetype(offset + length))
            file.resize(offset + length);
        file.replace(offset, length, d.mid(28, length));
        return kOk;
    }
    default:
        return kUnknownCommand;
    }
}

} // namespace vn36bsim
