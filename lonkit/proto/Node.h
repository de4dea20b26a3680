#pragma once
// One LonTalk node: its identity, tables and memory, and the receive side of every layer. The kit's
// local network interface and every simulated device are Nodes; devices add their application.
#include "Application.h"
#include "Link.h"
#include "NetworkManagement.h"
#include "Transport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lonproto {

struct DomainEntry {
    static constexpr std::size_t kSize = 15;
    std::array<std::uint8_t, 6> id{};
    std::uint8_t subnet = 0;
    std::uint8_t nodeByte = 0; // bit 7 the non-clone flag, node in bits 0-6
    std::uint8_t length = 0;
    std::array<std::uint8_t, 6> key{};

    Bytes bytes() const;
    static DomainEntry fromBytes(const std::uint8_t* data);
    // Subnet 0 does not exist: such an entry makes the node a member of no domain.
    bool inUse() const { return subnet != 0 && domainLengthCode(length).has_value(); }
    std::uint8_t node() const { return nodeByte & 0x7F; }
    // A clone entry (bit 7 clear) is one of several nodes that share an address: it takes no
    // subnet/node message (nor acknowledgement or response) and hears its own address as a sender.
    bool nonClone() const { return nodeByte & 0x80; }
    // Address recognition of a subnet/node destination in this entry's domain.
    bool takes(std::uint8_t dstSubnet, std::uint8_t dstNode) const
    {
        return nonClone() && dstSubnet == subnet && dstNode == node();
    }
    Domain domain() const;
};

// Address-table entry: type byte (0 unbound or, with byte 1 set to 1, turnaround; 1 subnet/node;
// 3 broadcast; 0x80 plus the size for a group), then the bytes of that type. Kept as written.
using AddressEntry = std::array<std::uint8_t, 5>;
enum AddressType : std::uint8_t {
    kAddressUnbound = 0,
    kAddressSubnetNode = 1,
    kAddressBroadcast = 3,
    kAddressGroup = 0x80,
};

// An alias of the NV-configuration table: its own configuration, the NV it stands for (0xFF: the
// one in hostPrimary) and a 16-bit primary for hosts with more NVs.
struct AliasEntry {
    static constexpr std::size_t kSize = 6;
    std::array<std::uint8_t, 3> config{0x3F, 0xFF, 0x0F};
    std::uint8_t primary = 0xFF;
    std::uint16_t hostPrimary = 0xFFFF;

    Bytes bytes() const;
    bool inUse() const { return primary != 0xFF || hostPrimary != 0xFFFF; }
    std::uint16_t primaryIndex() const { return primary == 0xFF ? hostPrimary : primary; }
    std::uint16_t selector() const
    {
        return static_cast<std::uint16_t>(((config[0] & 0x3F) << 8) | config[1]);
    }
};

struct NvEntry {
    std::string name;
    std::uint16_t index = 0;
    std::uint8_t size = 0;
    Bytes value;
    std::array<std::uint8_t, 3> config{}; // priority/direction/selector, selector, turnaround/service/auth/address
    std::uint16_t selector() const { return static_cast<std::uint16_t>(((config[0] & 0x3F) << 8) | config[1]); }
    bool isOutput() const { return config[0] & 0x40; }
    void resetConfig(bool output);
};

struct NodeStatus {
    std::uint16_t transmitErrors = 0;
    std::uint16_t transactionTimeouts = 0;
    std::uint16_t receiveTransactionsFull = 0;
    std::uint16_t lostMessages = 0;
    std::uint16_t missedMessages = 0;
    std::uint8_t resetCause = kResetPowerUp;
    std::uint8_t version = 128; // firmware version
    std::uint8_t errorLog = kErrorNone;
    std::uint8_t model = 0;     // Neuron model number, also byte 6 of the read-only structure
};

// What a serial LON adapter or a Tidewire device keeps of the modem commands it is sent: the device
// command (code, 1, subcommand, data) with subcommand 10, the modem configuration string, and 13,
// the hang-up timer.
struct ModemSettings {
    static constexpr std::uint8_t kSerialAdapterCode = 0x7D; // network-management escape
    static constexpr std::uint8_t kTidewireDeviceCode = 0x12; // application message
    std::uint8_t code = kSerialAdapterCode;
    int configLength = -1;  // the length byte sent with the string
    std::string configString;
    int hangupTimer = -1;
    int commands = 0;       // device commands answered
};

class Node {
public:
    static constexpr std::size_t kMemorySize = 0x10000;
    // Read-only structure: Neuron ID at 0, model number at 6, minor model at 7, the NV fixed table
    // at 8-9, NV count at 10, the self-documentation structure at 11-12, program ID at 13.
    static constexpr std::uint16_t kReadOnlyBase = 0x0000;
    static constexpr std::uint16_t kReadOnlySize = 0x20;
    static constexpr std::uint16_t kConfigBase = 0x0040;
    static constexpr std::size_t kAddressEntries = 15;
    static constexpr std::size_t kDefaultAliases = 8;

    Node();
    virtual ~Node();

    // Identity; also written into the read-only structure.
    void setIdentity(const NeuronId& neuronId, const std::array<std::uint8_t, 8>& programId);
    const NeuronId& neuronId() const { return m_neuronId; }
    const std::array<std::uint8_t, 8>& programId() const { return m_programId; }

    std::uint8_t state = kUnconfigured; // as a status query reports it: 0x0C for soft off-line
    // A network interface's application is its host's: a change to configured leaves it on line
    // where a device's application stays off line until told to go on line or reset.
    bool configuredIsOnline = false;
    std::uint8_t minorModel = 0;
    std::array<DomainEntry, 2> domains{};
    std::array<AddressEntry, kAddressEntries> addressTable{};
    Bytes memory;
    NodeStatus status;
    bool respondToQuery = false;
    int winkCount = 0;
    std::vector<NvEntry> nvs;
    std::vector<AliasEntry> aliases = std::vector<AliasEntry>(kDefaultAliases);
    // Set: the node answers the device command of its code and keeps the modem settings.
    std::optional<ModemSettings> modem;

    bool configured() const { return state != kUnconfigured && state != kApplicationless; }
    bool online() const { return state == kConfiguredOnline; }
    // On line, or off line in bypass mode: the application acts on what arrives.
    bool applicationRuns() const { return state == kConfiguredOnline || state == kBypassOffline; }
    // The NV table runs from index 0 to its highest NV; the alias table follows it.
    std::uint16_t nvCount() const;
    NvEntry* nvByIndex(std::uint16_t index);
    NvEntry* nvByName(const std::string& name);
    NvEntry* nvBySelector(std::uint16_t selector, bool output);

    // Packets go out through this link (none: the node is reached only through process()).
    void attach(Link* link) { m_link = link; }
    // Everything heard on the channel; what is not for this node is dropped.
    void receive(const Bytes& packet);
    virtual void receive(const Packet& packet);
    // The domain entry that makes the node a member of domain, -1 when none.
    int domainIndexFor(const Domain& domain) const;
    bool accepts(const Packet& packet) const;
    // Runs one APDU through the application layer; the result is the response APDU (nothing when the
    // node stays silent, as a query ID that does not select it).
    std::optional<Bytes> process(const Packet& in);

    // Addressing of a reply to in: back to its source, in its domain.
    Packet replyTo(const Packet& in) const;
    void send(const Packet& packet);
    // Starts a transaction of the node's own (no retries: simulated devices on a quiet channel).
    std::uint8_t sendMessage(Packet packet, Service service);
    // Service-pin message, broadcast in domain entry 0 when configured, else in the zero-length domain.
    void sendServicePin();

protected:
    virtual std::optional<Bytes> handleManagement(const Packet& in);
    virtual std::optional<Bytes> handleDiagnostic(const Packet& in);
    virtual std::optional<Bytes> handleDeviceEscape(const Packet& in);
    // The answer of a node with modem settings to its device command.
    std::optional<Bytes> answerModemCommand(const Bytes& apdu);
    virtual void onNvUpdate(NvEntry& nv, const Packet& in);
    // Before an NV's value is read by a fetch or a poll.
    virtual void onNvRead(NvEntry&) {}
    virtual std::optional<Bytes> onApplicationMessage(const Packet& in);
    // An acknowledgement or response to the node's own transaction.
    virtual void onReply(const Packet&) {}
    // Called with the request and what went back (nothing: no answer), for logs.
    virtual void onAnswered(const Packet&, const std::optional<Bytes>&) {}
    // Fault hook: true drops the packet unanswered.
    virtual bool ignore(const Packet&) { return false; }
    void setError(std::uint8_t error) { status.errorLog = error; }

private:
    std::optional<Bytes> readMemory(const Bytes& data);
    std::optional<Bytes> writeMemory(const Bytes& data);
    std::optional<Bytes> setNodeMode(const Bytes& data);
    // Where the NV index at pos of a request points: an NV, an alias, or (both null) nowhere.
    struct NvTableEntry {
        NvEntry* nv = nullptr;
        AliasEntry* alias = nullptr;
    };
    NvTableEntry nvTableEntry(const Bytes& data, std::size_t& pos);
    std::optional<Bytes> queryNvConfig(const Bytes& data);
    std::optional<Bytes> updateNvConfig(const Bytes& data);
    // Bytes 6 to 12 of the read-only structure from the model, the NV table and its configuration.
    void layOutReadOnly();
    void reset(std::uint8_t cause);

    NeuronId m_neuronId{};
    std::array<std::uint8_t, 8> m_programId{};
    Link* m_link = nullptr;
    ReceiveRecords m_records;
    TransactionNumbers m_transactions;
};

// Program ID text: "F:MMMMM:CCCC:UU:TT:NN" (lower-case hex) for standard program IDs (format 8 or 9),
// otherwise the printable characters up to the first zero.
std::string programIdText(const std::array<std::uint8_t, 8>& programId);
std::optional<std::array<std::uint8_t, 8>> parseProgramId(const std::string& text);

} // namespace lonproto
