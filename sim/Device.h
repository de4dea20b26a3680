#pragma once
// A simulated LON device: a node with network variables, LonMark file-transfer server, memory files,
// a request log and injectable faults.
#include "proto/Node.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lonsim {

// A request refused from its n-th time on: a management or diagnostic code gets its failure code,
// an NV update (kNvUpdateCode) is dropped unacknowledged and not taken.
inline constexpr std::uint8_t kNvUpdateCode = 0x80;
struct Refusal {
    std::uint8_t code = 0;
    int from = 1;                        // the first refused occurrence (1: every one)
    std::optional<std::uint16_t> index;  // only for this NV or table index
    int seen = 0;                        // occurrences so far
};

struct Faults {
    bool noAnswer = false;                 // hears nothing, answers nothing
    bool failAll = false;                  // every management request gets its failure code
    std::set<std::uint8_t> failCodes;      // these request codes get their failure code
    bool duplicateDiscovery = false;       // answers a query ID twice
    int dropFilePacket = -1;               // this packet number of every window is lost once per window
    bool reorderFilePackets = false;       // packets 1 and 2 of each window swapped, reading and writing
    bool refuseClose = false;              // close requests answered with status 6
    int refuseFilePositions = 0;           // this many position requests answered with status 6, no data
    bool quietFileStatus = false;          // the file status is only answered when fetched, never sent unasked
    std::optional<std::uint16_t> busyInUse; // the in-use NV keeps this value whatever is written
    int silentFrom = 0;                    // from this request on (1 the first in the log) nothing is answered
    int silentFor = 0;                     // only this many requests (each with its retries); 0: all after
    bool driveKeepsReading = false;        // a drive's reset command leaves the value it resets
    std::vector<Refusal> refusals;
};

struct LogEntry {
    std::uint64_t at = 0;       // tick count
    std::string source;         // "subnet/node" of the sender, domain in brackets
    std::string service;        // "ackd", "unackd-rpt", "unackd", "request"
    lonproto::Bytes apdu;       // what came in
    std::optional<lonproto::Bytes> reply; // what went back: response APDU, empty for an acknowledgement
};

// NV names the file-transfer server and the memory files look for.
inline constexpr const char* kFileRequestNv = "nviFileReq";
inline constexpr const char* kFilePositionNv = "nviFilePos";
inline constexpr const char* kFileStatusNv = "nvoFileStatus";
// The K2410 names its file-status NV shorter.
inline constexpr const char* kShortFileStatusNv = "nvoFileStat";
inline constexpr const char* kInUseNv = "nviInUse";
inline constexpr const char* kFileDirectoryNv = "nroFileDirectory";
inline constexpr const char* kDeviceNameNv = "nciDeviceName";

class Device : public lonproto::Node {
public:
    static constexpr std::uint16_t kDirectoryAddress = 0x2000;
    static constexpr std::uint16_t kMemoryFilesAddress = 0x3000;

    std::string name;
    int type = 0;
    Faults faults;
    std::vector<LogEntry> log;
    std::map<std::uint16_t, lonproto::Bytes> files; // LonMark files by file index
    bool live = false;                              // its sensors read as a running plant's (LiveReadings.h)

    // NV with a given name and size; direction from the name unless given.
    lonproto::NvEntry& addNv(std::uint16_t index, const std::string& nvName, std::uint8_t size,
                             lonproto::Bytes value = {}, std::optional<bool> output = std::nullopt);
    // Sets an output NV and sends the update where its configuration binds it (its address-table
    // entry, and its own inputs of the same selector for a turnaround binding). False when the device
    // has no NV of that name and size.
    bool setOutput(const std::string& nvName, const lonproto::Bytes& value);
    // The text into the nciDeviceName NV, zero-padded; false when the device has no such NV or the
    // text is longer than it.
    bool setDeviceName(const std::string& text);
    // Places a memory file in the directory and points the directory NV (when the device has one) at it.
    bool addMemoryFile(std::uint16_t index, const lonproto::Bytes& content);
    lonproto::Bytes memoryFile(std::uint16_t index) const;
    // Where a memory file starts in the device's memory; nothing when the directory has no such file.
    std::optional<std::uint16_t> memoryFileStart(std::uint16_t index) const;
    std::uint8_t fileStatus() const;
    // The NV the file-transfer server reports its status in; null when the device has none.
    lonproto::NvEntry* fileStatusNv();
    std::string dump() const;

protected:
    // Whether its live readings run now (a model under a manual override holds what it was told).
    virtual bool readingsRun() const { return live; }
    std::optional<lonproto::Bytes> handleManagement(const lonproto::Packet& in) override;
    std::optional<lonproto::Bytes> handleDiagnostic(const lonproto::Packet& in) override;
    void onNvUpdate(lonproto::NvEntry& nv, const lonproto::Packet& in) override;
    void onNvRead(lonproto::NvEntry& nv) override;
    std::optional<lonproto::Bytes> onApplicationMessage(const lonproto::Packet& in) override;
    void onReply(const lonproto::Packet& in) override;
    void onAnswered(const lonproto::Packet& in, const std::optional<lonproto::Bytes>& reply) override;
    bool ignore(const lonproto::Packet& in) override;

private:
    std::optional<lonproto::Packet> boundPacket(const lonproto::AddressEntry& entry) const;
    // A request the silent-from fault leaves unanswered; a retry of the last one is not another.
    bool silenced(const lonproto::Packet& in);
    bool faulted(std::uint8_t code) const { return faults.failAll || faults.failCodes.count(code); }
    // Counts the request against the refusals of its code; true when one refuses it now.
    bool refused(std::uint8_t code, std::optional<std::uint16_t> index);
    // File transfer (FileTransfer.cpp).
    void onFileRequest(const lonproto::Bytes& value, const lonproto::Packet& in);
    void onFilePosition(const lonproto::Bytes& value, const lonproto::Packet& in);
    std::optional<lonproto::Bytes> onFileData(const lonproto::Packet& in);
    void setFileStatus(std::uint8_t status);
    void sendReadWindow(int from = 0);
    std::optional<lonproto::Bytes> takeFileData(const lonproto::Packet& in);
    lonproto::Packet toRequester() const;

    struct Transfer {
        enum Mode { None, Read, Write, SequentialWrite } mode = None;
        lonproto::FileRequest request;
        lonproto::Domain domain;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        bool positioned = false;
        std::uint32_t window = 0;      // windows done since the position
        int expectedPacket = 0;        // writing
        bool dropped = false;          // drop fault used in this window
        bool finished = false;
        std::optional<std::uint8_t> awaitedTransaction; // reading: window-closing request
        bool lastSent = false;
        int windowPackets = 0;         // reading: packets of the current window
        std::optional<lonproto::Packet> heldBack; // writing: the packet the reorder fault delays
        bool reordered = false;        // reorder fault used in this window
    } m_transfer;
    // The clock of a model that keeps time: set through its time input (or an nviTimeSet), read from
    // its time output, running on from the time last set.
    struct Clock {
        std::optional<std::int64_t> setTo; // ms since the epoch, the time as a local time
        std::uint64_t setAt = 0;           // tick count
    } m_clock;
    bool isClockInput(const lonproto::NvEntry& nv) const;
    struct Silence {
        int from = 0;     // the silent-from the count is of
        int requests = 0; // left unanswered so far
        std::optional<lonproto::Packet> last;
    } m_silence;
    std::uint16_t m_nextMemoryFile = kMemoryFilesAddress;
    std::map<std::uint16_t, std::pair<std::uint16_t, std::uint16_t>> m_memoryFiles; // index -> start, length
};

} // namespace lonsim
