// Network management and diagnostics: what a node answers to each command.
#include "Node.h"

namespace lonproto {

namespace {

Bytes ok(std::uint8_t request) { return Bytes{code::success(request)}; }

Bytes ok(std::uint8_t request, const Bytes& data)
{
    Bytes out(data.size() + 1);
    out[0] = code::success(request);
    std::copy(data.begin(), data.end(), out.begin() + 1);
    return out;
}

Bytes fail(std::uint8_t request) { return Bytes{code::failure(request)}; }

} // namespace

std::optional<Bytes> Node::handleManagement(const Packet& in)
{
    const std::uint8_t c = in.apdu[0];
    const Bytes d(in.apdu.begin() + 1, in.apdu.end());
    switch (c) {
    case code::kQueryId: {
        if (d.empty())
            return std::nullopt;
        const bool unconfigured = !configured();
        bool selected = false;
        switch (d[0]) {
        case 0: selected = unconfigured; break;
        case 1: selected = respondToQuery; break;
        case 2: selected = respondToQuery && unconfigured; break;
        default: break;
        }
        if (selected && d.size() >= 5) { // optional memory condition: mode, address, count, bytes
            const int base = d[1] == 1 ? kReadOnlyBase : d[1] == 2 ? kConfigBase : 0;
            const int address = base + ((d[2] << 8) | d[3]);
            const int count = d[4];
            if (d.size() < static_cast<std::size_t>(5 + count) || address + count > static_cast<int>(memory.size()))
                return std::nullopt;
            selected = std::equal(d.begin() + 5, d.begin() + 5 + count, memory.begin() + address);
        }
        if (!selected)
            return std::nullopt;
        Bytes id(m_neuronId.begin(), m_neuronId.end());
        id.insert(id.end(), m_programId.begin(), m_programId.end());
        return ok(c, id);
    }
    case code::kRespondToQuery:
        if (d.empty())
            return fail(c);
        respondToQuery = d[0] != 0;
        return ok(c);
    case code::kUpdateDomain:
        if (d.size() < 1 + DomainEntry::kSize || d[0] > 1) {
            setError(kErrorInvalidDomain);
            return fail(c);
        }
        domains[d[0]] = DomainEntry::fromBytes(d.data() + 1);
        return ok(c);
    case code::kLeaveDomain:
        if (d.empty() || d[0] > 1) {
            setError(kErrorInvalidDomain);
            return fail(c);
        }
        domains[d[0]] = DomainEntry{};
        if (!domains[0].inUse() && !domains[1].inUse())
            state = kUnconfigured; // a node of no domain is not configured
        return ok(c);
    case code::kQueryDomain:
        if (d.empty() || d[0] > 1) {
            setError(kErrorInvalidDomain);
            return fail(c);
        }
        return ok(c, domains[d[0]].bytes());
    case code::kUpdateAddress:
        if (d.size() < 6 || d[0] >= kAddressEntries) {
            setError(kErrorInvalidAddressIndex);
            return fail(c);
        }
        std::copy(d.begin() + 1, d.begin() + 6, addressTable[d[0]].begin());
        return ok(c);
    case code::kQueryAddress:
        if (d.empty() || d[0] >= kAddressEntries) {
            setError(kErrorInvalidAddressIndex);
            return fail(c);
        }
        return ok(c, Bytes(addressTable[d[0]].begin(), addressTable[d[0]].end()));
    case code::kQueryNvConfig: {
        std::size_t pos = 0;
        auto index = nvIndexAt(d, pos);
        NvEntry* nv = index ? nvByIndex(*index) : nullptr;
        if (!nv) {
            setError(kErrorInvalidNvIndex);
            return fail(c);
        }
        return ok(c, Bytes(nv->config.begin(), nv->config.end()));
    }
    case code::kUpdateNvConfig: {
        std::size_t pos = 0;
        auto index = nvIndexAt(d, pos);
        NvEntry* nv = index ? nvByIndex(*index) : nullptr;
        if (!nv || pos + 3 > d.size()) {
            setError(kErrorInvalidNvIndex);
            return fail(c);
        }
        std::copy(d.begin() + static_cast<long>(pos), d.begin() + static_cast<long>(pos) + 3, nv->config.begin());
        return ok(c);
    }
    case code::kNvFetch: {
        std::size_t pos = 0;
        auto index = nvIndexAt(d, pos);
        NvEntry* nv = index ? nvByIndex(*index) : nullptr;
        if (!nv) {
            setError(kErrorInvalidNvIndex);
            return fail(c);
        }
        Bytes out;
        appendNvIndex(out, nv->index);
        out.insert(out.end(), nv->value.begin(), nv->value.end());
        return ok(c, out);
    }
    case code::kSetNodeMode:
        if (d.empty() || (d[0] == kModeChangeState && d.size() < 2))
            return fail(c);
        setNodeMode(d[0], d.size() > 1 ? d[1] : 0);
        return ok(c);
    case code::kReadMemory:
        return readMemory(d);
    case code::kWriteMemory:
        return writeMemory(d);
    case code::kChecksumRecalculate:
        return ok(c);
    case code::kWink:
        ++winkCount;
        return ok(c);
    case code::kDeviceEscape:
        return handleDeviceEscape(in);
    default:
        return fail(c);
    }
}

std::optional<Bytes> Node::handleDiagnostic(const Packet& in)
{
    const std::uint8_t c = in.apdu[0];
    switch (c) {
    case code::kQueryStatus: {
        const NodeStatus& s = status;
        Bytes out;
        for (std::uint16_t v : {s.transmitErrors, s.transactionTimeouts, s.receiveTransactionsFull, s.lostMessages,
                                s.missedMessages}) {
            out.push_back(static_cast<std::uint8_t>(v >> 8));
            out.push_back(static_cast<std::uint8_t>(v));
        }
        out.push_back(s.resetCause);
        out.push_back(state);
        out.push_back(s.version);
        out.push_back(s.errorLog);
        out.push_back(s.model);
        return ok(c, out);
    }
    case code::kClearStatus: {
        const std::uint8_t version = status.version;
        const std::uint8_t model = status.model;
        status = NodeStatus{};
        status.resetCause = 0;
        status.version = version;
        status.model = model;
        return ok(c);
    }
    default:
        return fail(c);
    }
}

std::optional<Bytes> Node::readMemory(const Bytes& d)
{
    const std::uint8_t c = code::kReadMemory;
    if (d.size() < 4 || d[0] > 2)
        return fail(c);
    const int base = d[0] == 1 ? kReadOnlyBase : d[0] == 2 ? kConfigBase : 0;
    const int address = base + ((d[1] << 8) | d[2]);
    const int count = d[3];
    if (address + count > static_cast<int>(memory.size()))
        return fail(c);
    return ok(c, Bytes(memory.begin() + address, memory.begin() + address + count));
}

std::optional<Bytes> Node::writeMemory(const Bytes& d)
{
    const std::uint8_t c = code::kWriteMemory;
    if (d.size() < 5 || d[0] == 1 || d[0] > 2) // the read-only structure cannot be written
        return fail(c);
    const int base = d[0] == 2 ? kConfigBase : 0;
    const int address = base + ((d[1] << 8) | d[2]);
    const int count = d[3];
    if (d.size() < static_cast<std::size_t>(5 + count) || address + count > static_cast<int>(memory.size())
        || address < kReadOnlyBase + kReadOnlySize) {
        setError(kErrorWriteFailed);
        return fail(c);
    }
    std::copy(d.begin() + 5, d.begin() + 5 + count, memory.begin() + address);
    return ok(c);
}

void Node::setNodeMode(std::uint8_t mode, std::uint8_t newState)
{
    switch (mode) {
    case kModeOffline:
        if (state == kConfiguredOnline)
            state = kSoftOffline;
        break;
    case kModeOnline:
        if (state == kSoftOffline || state == kBypassOffline)
            state = kConfiguredOnline;
        break;
    case kModeReset:
    case kModePhysicalReset:
        // A reset leaves soft off-line; configuration survives it.
        if (state == kSoftOffline || state == kBypassOffline)
            state = kConfiguredOnline;
        status.resetCause = mode == kModeReset ? kResetSoftware : kResetExternal;
        m_records.clear();
        break;
    case kModeChangeState:
        state = newState;
        break;
    default:
        break;
    }
}

} // namespace lonproto
