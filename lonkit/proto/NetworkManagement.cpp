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
            layOutReadOnly();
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
    case code::kQueryNvConfig:
        return queryNvConfig(d);
    case code::kUpdateNvConfig:
        return updateNvConfig(d);
    case code::kNvFetch: {
        std::size_t pos = 0;
        auto index = nvIndexAt(d, pos);
        NvEntry* nv = index ? nvByIndex(*index) : nullptr;
        if (!nv) {
            setError(kErrorInvalidNvIndex);
            return fail(c);
        }
        onNvRead(*nv);
        // The index goes back in the form it came in: one byte, or the escape and two bytes.
        Bytes out(d.begin(), d.begin() + static_cast<long>(pos));
        out.insert(out.end(), nv->value.begin(), nv->value.end());
        return ok(c, out);
    }
    case code::kSetNodeMode:
        return setNodeMode(d);
    case code::kReadMemory:
        return readMemory(d);
    case code::kWriteMemory:
        return writeMemory(d);
    case code::kChecksumRecalculate:
        return ok(c);
    case code::kWink:
        // A wink has no answer: asked for one, the node refuses.
        if (in.pdu == PduFormat::Session)
            return fail(c);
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

Node::NvTableEntry Node::nvTableEntry(const Bytes& d, std::size_t& pos)
{
    const auto index = nvIndexAt(d, pos);
    const std::uint16_t count = nvCount();
    if (!index)
        return {};
    if (*index < count)
        return {nvByIndex(*index), nullptr};
    if (*index - count < static_cast<int>(aliases.size()))
        return {nullptr, &aliases[*index - count]};
    return {};
}

std::optional<Bytes> Node::queryNvConfig(const Bytes& d)
{
    const std::uint8_t c = code::kQueryNvConfig;
    std::size_t pos = 0;
    const NvTableEntry e = nvTableEntry(d, pos);
    if (e.nv)
        return ok(c, Bytes(e.nv->config.begin(), e.nv->config.end()));
    if (e.alias)
        return ok(c, e.alias->bytes());
    setError(kErrorInvalidNvIndex);
    return fail(c);
}

std::optional<Bytes> Node::updateNvConfig(const Bytes& d)
{
    const std::uint8_t c = code::kUpdateNvConfig;
    std::size_t pos = 0;
    const NvTableEntry e = nvTableEntry(d, pos);
    const std::size_t rest = d.size() - std::min(pos, d.size());
    const std::uint8_t* given = d.data() + pos;
    if (e.nv && rest >= 3) {
        std::copy_n(given, 3, e.nv->config.begin());
        return ok(c);
    }
    // An alias: its configuration and primary, and the host primary behind a primary of 0xFF.
    if (e.alias && rest >= 4 && (given[3] != 0xFF || rest >= 6)) {
        std::copy_n(given, 3, e.alias->config.begin());
        e.alias->primary = given[3];
        const bool escaped = given[3] == 0xFF;
        e.alias->hostPrimary = escaped ? static_cast<std::uint16_t>((given[4] << 8) | given[5]) : 0xFFFF;
        return ok(c);
    }
    if (!e.nv && !e.alias)
        setError(kErrorInvalidNvIndex);
    return fail(c);
}

std::optional<Bytes> Node::readMemory(const Bytes& d)
{
    const std::uint8_t c = code::kReadMemory;
    if (d.size() < 4 || d[0] > 2)
        return fail(c);
    layOutReadOnly();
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
    // The read-only structure, or a write past its data or the memory, is refused and logged.
    if (d.size() < 5 || d[0] > 2)
        return fail(c);
    if (d[0] == 1) {
        setError(kErrorWriteFailed);
        return fail(c);
    }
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

void Node::reset(std::uint8_t cause)
{
    // A reset brings a soft or bypass off-line application back on line; configuration survives it.
    if (state == kSoftOffline || state == kBypassOffline)
        state = kConfiguredOnline;
    status.resetCause = cause;
    m_records.clear();
}

// Off line, on line and the resets are acted on without an answer; a change of state answers a
// request.
std::optional<Bytes> Node::setNodeMode(const Bytes& d)
{
    const std::uint8_t c = code::kSetNodeMode;
    if (d.empty())
        return fail(c);
    switch (d[0]) {
    case kModeOffline:
        if (state == kConfiguredOnline)
            state = kSoftOffline;
        return std::nullopt;
    case kModeOnline:
        if (state == kSoftOffline || state == kBypassOffline)
            state = kConfiguredOnline;
        return std::nullopt;
    case kModeReset:
        reset(kResetSoftware);
        return std::nullopt;
    case kModePhysicalReset:
        reset(kResetExternal);
        return std::nullopt;
    case kModeChangeState: {
        if (d.size() != 2)
            return fail(c);
        const std::uint8_t target = d[1];
        if (target != kConfiguredOnline)
            state = target;
        else if (!configured() || state == kHardOffline)
            // The application of a node that was not configured has not run: it stays off line.
            state = configuredIsOnline ? kConfiguredOnline : kSoftOffline;
        return ok(c);
    }
    default:
        return fail(c);
    }
}

void Node::layOutReadOnly()
{
    const std::uint16_t count = nvCount();
    std::uint8_t* ro = memory.data() + kReadOnlyBase;
    ro[6] = status.model;
    ro[7] = minorModel & 0x0F;
    ro[8] = ro[9] = 0xFF;
    ro[10] = static_cast<std::uint8_t>(std::min<std::uint16_t>(count, 63));
    ro[11] = ro[12] = 0xFF;
}

} // namespace lonproto
