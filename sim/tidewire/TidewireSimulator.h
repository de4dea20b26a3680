#pragma once
// A simulated Tidewire interface on a pseudo-terminal: the driver opens the terminal side, the
// simulator answers on the other. It frames every packet as the device does, answers requests
// (status, node mode, device commands, the device-local query, network management), sends
// unasked frames, and records what it received with the tick it arrived at.
#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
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

    bool isOpen() const { return m_master >= 0; }
    // The terminal the driver opens.
    QString devicePath() const { return m_devicePath; }

    // What the device answers to a request frame: the response code and its data, or nothing
    // (no answer). Set to replace the built-in answers; return std::nullopt from it to keep silent
    // and fallBack() to use the built-in answer.
    using Responder = std::function<std::optional<QByteArray>(const QByteArray& request)>;
    void setResponder(Responder responder);
    std::optional<QByteArray> builtInAnswer(const QByteArray& request);
    // No answers at all while set.
    void setSilent(bool silent);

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

    std::vector<ReceivedFrame> frames() const;
    // Waits (platform clock) until count frames have arrived.
    bool waitForFrames(size_t count, int milliseconds);
    void clearFrames();

private:
    void run();
    void handle(const QByteArray& frame);
    void writeAll(const QByteArray& bytes);

    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the terminal from hanging up while the driver has it closed
    int m_wake[2] = {-1, -1};
    QString m_devicePath;
    QByteArray m_neuronId;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<ReceivedFrame> m_frames;
    Responder m_responder;
    bool m_silent = false;
    int m_nodeState = 4;
    std::mutex m_writeMutex;
    std::thread m_thread;
};

} // namespace tidewiresim
