// A simulated device: tables, network variables, memory files, request log and faults.
#include "Device.h"

#include "Clock.h"
#include "ControllerModels.h"
#include "LiveReadings.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <sstream>

namespace lonsim {

using namespace lonproto;

NvEntry& Device::addNv(std::uint16_t index, const std::string& nvName, std::uint8_t size, Bytes value,
                       std::optional<bool> output)
{
    NvEntry nv;
    nv.name = nvName;
    nv.index = index;
    nv.size = size;
    value.resize(size, 0);
    nv.value = std::move(value);
    const bool out = output.value_or(nvName.rfind("nvo", 0) == 0 || nvName.rfind("nro", 0) == 0);
    nv.resetConfig(out);
    // A name lives at one index: a later description of it moves it.
    std::erase_if(nvs, [&](const NvEntry& e) { return e.name == nvName && e.index != index; });
    if (NvEntry* existing = nvByIndex(index)) {
        *existing = nv;
        return *existing;
    }
    nvs.push_back(nv);
    return nvs.back();
}

bool Device::setOutput(const std::string& nvName, const Bytes& value)
{
    NvEntry* nv = nvByName(nvName);
    if (!nv || value.size() != nv->size)
        return false;
    nv->value = value;
    if (!configured())
        return true;
    const std::uint16_t selector = nv->selector();
    const std::uint8_t entry = nv->config[2] & 0x0F;
    const auto service = static_cast<Service>((nv->config[2] >> 5) & 3);
    const bool priority = nv->config[0] & 0x80;
    // Inputs of the device itself bound by a turnaround entry get it without a packet.
    for (std::size_t i = 0; i < nvs.size(); ++i) {
        NvEntry& in = nvs[i];
        if (!in.isOutput() && (in.config[2] & 0x80) && in.selector() == selector && in.size == value.size()) {
            in.value = value;
            onNvUpdate(in, Packet{});
        }
    }
    if (entry >= kAddressEntries)
        return true;
    auto packet = boundPacket(addressTable[entry]);
    if (!packet)
        return true;
    packet->priority = priority;
    packet->apdu = nvApdu({selector, false, value});
    sendMessage(*packet, service == Service::Request ? Service::Acknowledged : service);
    return true;
}

// Where an address-table entry sends: a group, a subnet/node or a broadcast in one of the domains.
std::optional<Packet> Device::boundPacket(const AddressEntry& e) const
{
    const int d = e[1] >> 7;
    if (!domains[d].inUse())
        return std::nullopt;
    Packet p;
    p.domain = domains[d].domain();
    p.srcSubnet = domains[d].subnet;
    p.srcNode = domains[d].node();
    if (e[0] & 0x80) {
        p.format = AddressFormat::Group;
        p.group = e[4];
    } else if (e[0] == 1) {
        p.format = AddressFormat::SubnetNode;
        p.dstSubnet = e[4];
        p.dstNode = e[1] & 0x7F;
    } else if (e[0] == 3) {
        p.format = AddressFormat::Broadcast;
        p.dstSubnet = e[4];
    } else {
        return std::nullopt;
    }
    return p;
}

bool Device::setDeviceName(const std::string& text)
{
    NvEntry* nv = nvByName(kDeviceNameNv);
    if (!nv || text.size() > nv->size)
        return false;
    nv->value.assign(text.begin(), text.end());
    nv->value.resize(nv->size, 0);
    return true;
}

bool Device::addMemoryFile(std::uint16_t index, const Bytes& content)
{
    // The directory counts its files in one byte, so its entries stop at index 254; a higher index
    // would be written past the directory, for large ones past the end of memory.
    constexpr std::uint16_t kMaxMemoryFiles = 255;
    if (index >= kMaxMemoryFiles || content.size() > 0xFFFF || m_nextMemoryFile + content.size() > memory.size()
        || m_memoryFiles.count(index))
        return false;
    const std::uint16_t start = m_nextMemoryFile;
    std::copy(content.begin(), content.end(), memory.begin() + start);
    m_memoryFiles[index] = {start, static_cast<std::uint16_t>(content.size())};
    m_nextMemoryFile = static_cast<std::uint16_t>(start + content.size());
    // Directory: byte 1 the count, then 5-byte entries (length, type, start address).
    int count = 0;
    for (const auto& [i, f] : m_memoryFiles)
        count = std::max(count, i + 1);
    memory[kDirectoryAddress + 1] = static_cast<std::uint8_t>(count);
    const std::size_t e = kDirectoryAddress + 2 + 5u * index;
    memory[e] = static_cast<std::uint8_t>(content.size() >> 8);
    memory[e + 1] = static_cast<std::uint8_t>(content.size());
    memory[e + 2] = 0;
    memory[e + 3] = static_cast<std::uint8_t>(start >> 8);
    memory[e + 4] = static_cast<std::uint8_t>(start);
    if (NvEntry* dir = nvByName(kFileDirectoryNv); dir && dir->value.size() >= 2) {
        dir->value[0] = static_cast<std::uint8_t>(kDirectoryAddress >> 8);
        dir->value[1] = static_cast<std::uint8_t>(kDirectoryAddress & 0xFF);
    }
    return true;
}

Bytes Device::memoryFile(std::uint16_t index) const
{
    auto it = m_memoryFiles.find(index);
    if (it == m_memoryFiles.end())
        return {};
    const auto [start, length] = it->second;
    return Bytes(memory.begin() + start, memory.begin() + start + length);
}

std::optional<std::uint16_t> Device::memoryFileStart(std::uint16_t index) const
{
    auto it = m_memoryFiles.find(index);
    if (it == m_memoryFiles.end())
        return std::nullopt;
    return it->second.first;
}

std::uint8_t Device::fileStatus() const
{
    for (const auto& nv : nvs)
        if ((nv.name == kFileStatusNv || nv.name == kShortFileStatusNv) && !nv.value.empty())
            return nv.value[0];
    return 0;
}

lonproto::NvEntry* Device::fileStatusNv()
{
    lonproto::NvEntry* nv = nvByName(kFileStatusNv);
    return nv ? nv : nvByName(kShortFileStatusNv);
}

namespace {

// The NV or table index a management request names: byte 1, or the two bytes after an escape 255 for
// the NV requests.
std::optional<std::uint16_t> requestIndex(const Bytes& apdu)
{
    switch (apdu[0]) {
    case code::kNvFetch:
    case code::kQueryNvConfig:
    case code::kUpdateNvConfig:
        if (apdu.size() >= 4 && apdu[1] == 0xFF)
            return static_cast<std::uint16_t>((apdu[2] << 8) | apdu[3]);
        [[fallthrough]];
    case code::kQueryAddress:
    case code::kUpdateAddress:
    case code::kQueryDomain:
    case code::kUpdateDomain:
        if (apdu.size() >= 2)
            return apdu[1];
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

bool Device::refused(std::uint8_t c, std::optional<std::uint16_t> index)
{
    bool refuse = false;
    for (Refusal& r : faults.refusals) {
        if (r.code != c || (r.index && r.index != index))
            continue;
        if (++r.seen >= r.from)
            refuse = true;
    }
    return refuse;
}

bool Device::silenced(const Packet& in)
{
    if (faults.silentFrom <= 0 || log.size() + 1 < static_cast<std::size_t>(faults.silentFrom))
        return false;
    if (faults.silentFor <= 0)
        return true;
    if (m_silence.from != faults.silentFrom)
        m_silence = Silence{faults.silentFrom, 0, std::nullopt};
    const auto sameRequest = [&](const Packet& p) {
        return p.srcSubnet == in.srcSubnet && p.srcNode == in.srcNode && p.pdu == in.pdu && p.type == in.type &&
               p.transaction == in.transaction && p.apdu == in.apdu;
    };
    if (m_silence.last && sameRequest(*m_silence.last))
        return true;
    if (m_silence.requests >= faults.silentFor)
        return false;
    ++m_silence.requests;
    m_silence.last = in;
    return true;
}

bool Device::ignore(const Packet& in)
{
    if (faults.noAnswer)
        return true;
    if (silenced(in))
        return true;
    // An NV update the device refuses: neither taken nor acknowledged.
    if (!faults.refusals.empty() && !in.apdu.empty() && (in.apdu[0] & 0x80) && in.apdu.size() >= 2
        && in.pdu != PduFormat::Session) {
        const auto selector = static_cast<std::uint16_t>(((in.apdu[0] & 0x3F) << 8) | in.apdu[1]);
        const NvEntry* nv = nvBySelector(selector, false);
        return refused(kNvUpdateCode, nv ? std::optional<std::uint16_t>(nv->index) : std::nullopt);
    }
    return false;
}

std::optional<Bytes> Device::handleManagement(const Packet& in)
{
    const std::uint8_t c = in.apdu[0];
    if (faulted(c) || refused(c, requestIndex(in.apdu)))
        return Bytes{code::failure(c)};
    if (c == code::kRespondToQuery && faults.duplicateDiscovery && in.apdu.size() > 1 && in.apdu[1] == 0) {
        faults.duplicateDiscovery = false; // told to be quiet once, answers the next query anyway
        return Bytes{code::success(c)};
    }
    return Node::handleManagement(in);
}

std::optional<Bytes> Device::handleDiagnostic(const Packet& in)
{
    if (faulted(in.apdu[0]) || refused(in.apdu[0], std::nullopt))
        return Bytes{code::failure(in.apdu[0])};
    return Node::handleDiagnostic(in);
}

namespace {

// A drive's reset commands: the NV the command arrives on and the value it clears (fault code or
// energy counter), by the drive's type (VFD 66, TK VFD 4).
struct DriveReset {
    int type;
    std::uint16_t command;
    std::uint16_t cleared;
};
constexpr DriveReset kDriveResets[] = {{66, 10, 5}, {66, 11, 4}, {4, 11, 37}, {4, 12, 36}};

} // namespace

namespace {

constexpr std::size_t kTimeStampSize = 7; // year (2 bytes), month, day, hour, minute, second

// The time of a time stamp as milliseconds of a UTC clock that shows it.
std::optional<std::int64_t> timeStamp(const Bytes& v)
{
    if (v.size() < kTimeStampSize)
        return std::nullopt;
    const QDateTime t(QDate((v[0] << 8) | v[1], v[2], v[3]), QTime(v[4], v[5], v[6]), QTimeZone::utc());
    return t.isValid() ? std::optional<std::int64_t>(t.toMSecsSinceEpoch()) : std::nullopt;
}

void putTimeStamp(Bytes& v, const QDateTime& t)
{
    if (v.size() < kTimeStampSize)
        return;
    const int year = t.date().year();
    v[0] = static_cast<std::uint8_t>(year >> 8);
    v[1] = static_cast<std::uint8_t>(year);
    v[2] = static_cast<std::uint8_t>(t.date().month());
    v[3] = static_cast<std::uint8_t>(t.date().day());
    v[4] = static_cast<std::uint8_t>(t.time().hour());
    v[5] = static_cast<std::uint8_t>(t.time().minute());
    v[6] = static_cast<std::uint8_t>(t.time().second());
}

} // namespace

bool Device::isClockInput(const NvEntry& nv) const
{
    const models::NetworkClock& clock = models::Of(type).clock;
    return clock.Any() && (nv.index == clock.inputIndex || nv.name == "nviTimeSet");
}

void Device::onNvRead(NvEntry& nv)
{
    if (readingsRun())
        applyLiveReadings(type, nv);
    const models::NetworkClock& clock = models::Of(type).clock;
    if (!m_clock.setTo || !clock.Any() || nv.index != clock.outputIndex)
        return;
    const auto elapsed = static_cast<qint64>(platform::clock().tickCount() - m_clock.setAt);
    putTimeStamp(nv.value, QDateTime::fromMSecsSinceEpoch(*m_clock.setTo + elapsed, QTimeZone::utc()));
}

void Device::onNvUpdate(NvEntry& nv, const Packet& in)
{
    if (isClockInput(nv)) {
        if (const auto set = timeStamp(nv.value)) {
            m_clock.setTo = set;
            m_clock.setAt = platform::clock().tickCount();
        }
    }
    for (const DriveReset& reset : kDriveResets)
        if (reset.type == type && reset.command == nv.index && !faults.driveKeepsReading)
            for (NvEntry& cleared : nvs)
                if (cleared.index == reset.cleared)
                    std::fill(cleared.value.begin(), cleared.value.end(), std::uint8_t(0));
    if (nv.name == kInUseNv && faults.busyInUse) {
        nv.value = {static_cast<std::uint8_t>(*faults.busyInUse >> 8), static_cast<std::uint8_t>(*faults.busyInUse)};
        nv.value.resize(nv.size, 0);
    } else if (nv.name == kFileRequestNv) {
        onFileRequest(nv.value, in);
    } else if (nv.name == kFilePositionNv) {
        onFilePosition(nv.value, in);
    }
}

std::optional<Bytes> Device::onApplicationMessage(const Packet& in)
{
    if (in.apdu[0] == kFileDataCode)
        return onFileData(in);
    if (modem && modem->code == ModemSettings::kTidewireDeviceCode && in.apdu[0] == modem->code)
        return answerModemCommand(in.apdu);
    return std::nullopt;
}

void Device::onAnswered(const Packet& in, const std::optional<Bytes>& reply)
{
    static const char* services[] = {"ackd", "unackd-rpt", "unackd", "request"};
    LogEntry e;
    e.at = platform::clock().tickCount();
    e.source = std::to_string(in.srcSubnet) + "/" + std::to_string(in.srcNode) + " [" + in.domain.text() + "]";
    int service = 2;
    if (in.pdu == PduFormat::Session)
        service = 3;
    else if (in.pdu == PduFormat::Transport)
        service = in.type == kUnackdRpt ? 1 : 0;
    e.service = services[service];
    e.apdu = in.apdu;
    e.reply = reply;
    log.push_back(std::move(e));
}

std::string Device::dump() const
{
    std::ostringstream out;
    out << "device " << name << " type=" << type << " neuron=" << neuronIdHex(neuronId())
        << " program=" << programIdText(programId()) << " state=" << static_cast<int>(state)
        << " respondToQuery=" << respondToQuery << " winks=" << winkCount << "\n";
    for (int i = 0; i < 2; ++i)
        out << "  domain " << i << " " << hex(domains[i].bytes()) << "\n";
    for (std::size_t i = 0; i < addressTable.size(); ++i)
        out << "  address " << i << " " << hex(addressTable[i].data(), addressTable[i].size()) << "\n";
    for (const auto& nv : nvs)
        out << "  nv " << nv.index << " " << nv.name << " config=" << hex(nv.config.data(), 3)
            << " value=" << hex(nv.value) << "\n";
    for (const auto& [index, bytes] : files)
        out << "  file-data " << index << " " << hex(bytes) << "\n";
    for (const auto& [index, place] : m_memoryFiles)
        out << "  memory-file-data " << index << " " << hex(memoryFile(index)) << "\n";
    if (modem)
        out << "  modem hangupTimer=" << modem->hangupTimer << " configLength=" << modem->configLength
            << " commands=" << modem->commands << "\n";
    out << "  status errorLog=" << static_cast<int>(status.errorLog)
        << " resetCause=" << static_cast<int>(status.resetCause) << " counters=" << status.transmitErrors << ","
        << status.transactionTimeouts << "," << status.receiveTransactionsFull << "," << status.lostMessages << ","
        << status.missedMessages << " requests=" << log.size() << "\n";
    return out.str();
}

} // namespace lonsim
