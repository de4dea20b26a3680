#pragma once
// A simulated Tidewire interface on a pseudo-terminal: the driver opens the terminal side, the
// simulator answers on the other. It frames every packet as the device does, answers requests
// (status, node mode, device commands, the device-local query, network management), sends
// unasked frames, and records what it received with the tick it arrived at.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tidewiresim {

struct ReceivedFrame {
    QByteArray bytes;          // the whole frame, checksum included
    std::uint64_t tick = 0;    // platform clock tick at arrival
    bool checksumOk = false;
};

// Builds a device frame around body (link byte, transaction byte, payload): length, complement,
// body, checksum.
QByteArray makeFrame(const QByteArray& body);
std::uint8_t frameChecksum(const QByteArray& frameWithoutChecksum);

class TidewireSimulator {
public:
    static constexpr std::uint8_t kLinkByte = 0xA0;

    TidewireSimulator();
    ~TidewireSimulator();
    TidewireSimulator(const TidewireSimulator&) = delete;
    TidewireSimulator& operator=(const TidewireSimulator&) = delete;

    bool isOpen() const { return m_terminal.isOpen(); }
    // The terminal the driver opens.
    QString devicePath() const { return m_terminal.devicePath(); }
    // An exchange is under way (for VirtualClock::setHold): a loaded machine's slow answer is not
    // taken for a silent device.
    bool busy() const { return m_terminal.busy(); }

    // What the device answers to a request frame: the response code and its data, or nothing
    // (no answer). Set to replace the built-in answers; return std::nullopt from it to keep silent
    // and fallBack() to use the built-in answer.
    using Responder = std::function<std::optional<QByteArray>(const QByteArray& request)>;
    void setResponder(Responder responder);
    std::optional<QByteArray> builtInAnswer(const QByteArray& request);
    // No answers at all while set.
    void setSilent(bool silent);
    // A line that corrupts: every frame the device sends (answers, file windows, frames of its own)
    // passes through it on its way and goes out as it gives it back (nothing: lost). An empty
    // function restores a clean line.
    using LineFault = std::function<QByteArray(const QByteArray& frame)>;
    void setLineFault(LineFault fault);

    int nodeState() const;
    void setNodeState(int state);
    QByteArray neuronId() const { return m_neuronId; }

    // A frame the device sends on its own (transaction byte bit 6 clear): the request layout with
    // the received address in bytes 9-19, then code and data.
    void sendUnasked(std::uint8_t code, const QByteArray& data, const QByteArray& address = QByteArray(11, '\0'));
    // Any bytes, for corrupted lines.
    void sendRaw(const QByteArray& bytes);
    // A response to a given transaction byte.
    void sendResponse(std::uint8_t transactionByte, const QByteArray& payload);

    // Files of the LON node behind the device, moved by the device's file transfers.
    struct FileFaults {
        bool failInit = false;         // INIT answered with a failure
        bool silentInit = false;       // INIT never answered
        bool repeatWindow = false;     // upload: window 0 sent again after window 1 was acknowledged
        bool strayWindow = false;      // upload: a packet of a window ahead sent before each window
        bool dropPacket = false;       // download: packet 0 of window 1 is not taken the first time
        bool failClose = false;        // the close packet reports failure
        bool noClose = false;          // no close packet
    };
    void setFile(int index, const QByteArray& content);
    QByteArray file(int index) const;
    void setFileFaults(const FileFaults& faults);
    int fileTransfers() const;         // INITs answered
    std::vector<std::pair<int, int>> clearedSelectors() const;

    // The node answering network-variable and management requests (local interface and devices
    // alike): NV values and configurations by index, domain and address tables, memory.
    struct Node {
        std::map<int, QByteArray> nvValues;
        std::map<int, QByteArray> nvConfigs; // 3 bytes each
        std::map<int, QByteArray> bySelector; // NV updates received
        QByteArray domains[2] = {QByteArray(15, '\0'), QByteArray(15, '\0')};
        std::map<int, QByteArray> addresses; // 5 bytes each
        QByteArray memory = QByteArray(0x10000, '\0');
    };
    Node node() const;
    void setNode(const Node& node);

    // The nodes on the network behind the interface, as discovery and the service pin meet them:
    // a respond-to-query broadcast or one addressed by Neuron ID sets their flag, a query ID with
    // selector 1 is answered by the first whose flag is set (none: no answer), and a status or
    // domain query addressed by Neuron ID is answered from the node itself.
    struct NetworkNode {
        QByteArray neuronId;                       // 6 bytes
        QByteArray programId;                      // 8 bytes
        bool respondsToQuery = false;
        QByteArray domain = QByteArray(15, '\0');  // its first domain entry
        int nodeState = 4;
    };
    std::vector<NetworkNode> networkNodes() const;
    void setNetworkNodes(const std::vector<NetworkNode>& nodes);
    // The node's service pin: its Neuron ID and program ID arrive unasked.
    void pressServicePin(const NetworkNode& node);

    // The modem settings the device commands installed (subcommand 10 the configuration string, 13
    // the hang-up timer), to the interface itself or passed on to a node.
    struct ModemSettings {
        int code = -1;              // 0x12 Tidewire device, 0x7D serial adapter
        QByteArray address;         // bytes 9-19 of the last command's frame
        int configLength = -1;
        QByteArray configString;
        int hangupTimer = -1;
    };
    ModemSettings modemSettings() const;

    std::vector<ReceivedFrame> frames() const;
    // Waits (platform clock) until count frames have arrived.
    bool waitForFrames(size_t count, int milliseconds);
    void clearFrames();

private:
    void run();
    void handle(const QByteArray& frame);
    void writeAll(const QByteArray& bytes);
    bool handleMultiPacket(const QByteArray& frame);
    void sendUploadWindow(int from);
    void sendUploadPacket(int block, int window, int packet, bool stray = false);
    void sendMultiPacket(std::uint8_t service, std::uint8_t flags, const QByteArray& data, bool last = false);

    struct Transfer {
        int kind = 0; // 1 download, 2 file upload, 3 alarm upload, 4 clear selectors
        std::uint8_t txn = 0;
        int file = 0;
        std::uint32_t offset = 0;
        int length = 0;
        int block = 0, window = 0, expected = 0;
        bool repeated = false;
        bool dropped = false;
        bool done = false;
    };
    std::optional<QByteArray> nodeAnswer(const QByteArray& frame);
    // An answer of the network nodes; handled false leaves the frame to the others.
    std::optional<QByteArray> networkAnswer(const QByteArray& frame, bool& handled);
    std::vector<NetworkNode> m_network;
    void recordModemCommand(const QByteArray& frame);
    Node m_node;
    ModemSettings m_modem;
    mutable std::mutex m_fileMutex;
    std::map<int, QByteArray> m_files;
    FileFaults m_fileFaults;
    Transfer m_transfer;
    int m_fileTransfers = 0;
    std::vector<std::pair<int, int>> m_cleared;

    simpty::PseudoTerminal m_terminal;
    QByteArray m_neuronId;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<ReceivedFrame> m_frames;
    Responder m_responder;
    bool m_silent = false;
    int m_nodeState = 4;
    std::mutex m_writeMutex;
    LineFault m_lineFault; // guarded by m_writeMutex
    std::thread m_thread;
};

} // namespace tidewiresim
