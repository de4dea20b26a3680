#pragma once
// Transport and session layers: the PDU types, transaction numbers and the receive records that keep
// a repeated or retried message from being acted on twice.
#include "Network.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace lonproto {

enum TpduType : std::uint8_t { kAckd = 0, kUnackdRpt = 1, kAck = 2, kTpduReminder = 4, kTpduRemMsg = 5 };
enum SpduType : std::uint8_t { kRequest = 0, kResponse = 2, kSpduReminder = 4, kSpduRemMsg = 5 };

// The four services as the kit's callers number them.
enum class Service : std::uint8_t { Acknowledged = 0, UnackRepeated = 1, Unacknowledged = 2, Request = 3 };

// Who sent a packet, as far as duplicate detection cares. Not the service: a sender's transaction
// numbers run across all services, so an acknowledged message after requests is a new transaction
// even when its number was used for the acknowledged message sixteen transactions before.
struct SourceKey {
    Domain domain;
    std::uint8_t subnet = 0;
    std::uint8_t node = 0;
    bool operator<(const SourceKey& o) const;
};
SourceKey sourceOf(const Packet& p);

// One record per source: the last transaction number and the reply that went back for it. A retry
// within the receive timer gets the same reply again without the message being processed twice.
class ReceiveRecords {
public:
    explicit ReceiveRecords(std::uint32_t receiveTimerMs = 8000) : m_timer(receiveTimerMs) {}
    // True when the packet repeats the current transaction of its source; reply then holds what was
    // sent back (possibly nothing yet).
    bool isDuplicate(const Packet& p, std::optional<Bytes>* reply = nullptr);
    void remember(const Packet& p, std::optional<Bytes> reply);
    void clear() { m_records.clear(); }

private:
    struct Record {
        std::uint8_t transaction;
        std::uint64_t at;
        std::optional<Bytes> reply;
    };
    std::uint32_t m_timer;
    std::map<SourceKey, Record> m_records;
};

// Transaction numbers: never the same twice in a row towards one destination, so that the receiver
// can tell a new message from a retry.
class TransactionNumbers {
public:
    std::uint8_t next(const std::string& destination);

private:
    std::uint8_t m_next = 1;
    std::map<std::string, std::uint8_t> m_last;
};

// Destination key for TransactionNumbers.
std::string destinationKey(const Packet& p);

} // namespace lonproto
