#pragma once
// The Tidewire device as the firmware flasher sees it, on a pseudo-terminal: it answers the query
// status, the version request, the firmware download (alert, init, raw data packets, the close
// answer once the image checksum matched) and the modem-settings frames, records every frame with
// the tick it arrived at, and can be told to misbehave per request.
#include "PseudoTerminal.h"
#include "TidewireSimulator.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace flashsim {

enum class Request { QueryStatus, Version, ForcedUpgrade, Alert, Init, ImageEnd, ModemData, ModemClose };

enum class Answer {
    Normal,
    Silent,        // no answer
    WrongCode,     // the answer with another response code
    Late,          // the answer after the set delay (platform clock)
    CorruptLength, // the length byte repeated in place of its complement
    BadChecksum,
    Twice,
};

class FlashTargetSimulator {
public:
    static constexpr int kMaxImage = 62464;
    static constexpr std::uint8_t kRefusal = 0x45;

    FlashTargetSimulator();
    ~FlashTargetSimulator();
    FlashTargetSimulator(const FlashTargetSimulator&) = delete;
    FlashTargetSimulator& operator=(const FlashTargetSimulator&) = delete;

    bool isOpen() const { return m_terminal.isOpen(); }
    QString devicePath() const { return m_terminal.devicePath(); }
    // An exchange is under way (for VirtualClock::setHold). The simulator's own waits follow the
    // clock and never move it.
    bool busy() const { return m_terminal.busy(); }

    // "bb.bb.bb"; "02.00.00" at first. A written image whose checksum matched brings the
    // upgraded version ("02.01.00" unless set).
    void setVersion(const QString& version);
    QString version() const;
    void setUpgradedVersion(const QString& version);

    // A late answer still waiting is dropped when its request's answer is set again.
    void setAnswer(Request request, Answer answer, int lateMs = 3000);
    // A frame of the device's own after that many data packets.
    void sendUnaskedAfterPackets(int packets);
    // The line goes dead (the terminal hangs up) after that many data packets, or now.
    void hangUpAfterPackets(int packets);
    void hangUp();
    void sendRaw(const QByteArray& bytes);

    QByteArray image() const;
    int imageLength() const;           // announced by the init frame
    bool imageChecksumMatched() const;
    int dataPackets() const;
    int forcedUpgradeRequests() const;
    QByteArray modemBuffer() const;
    int modemFrames() const;
    bool modemClosed() const;

    std::vector<tidewiresim::ReceivedFrame> frames() const;
    // Waits (platform clock) until count frames have arrived.
    bool waitForFrames(size_t count, int milliseconds);
    void clearFrames();

private:
    void run();
    void handle(const QByteArray& frame);
    void handleDataPacket(const QByteArray& packet);
    void answer(Request request, QByteArray body, int codeIndex);
    void send(const QByteArray& bytes);
    QByteArray versionBody() const;

    simpty::PseudoTerminal m_terminal;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<tidewiresim::ReceivedFrame> m_frames;
    std::map<Request, std::pair<Answer, int>> m_answers;
    QString m_version = "02.00.00";
    QString m_upgradedVersion = "02.01.00";
    bool m_dataPhase = false;
    int m_imageLength = 0;
    std::uint16_t m_imageChecksum = 0;
    QByteArray m_image;
    bool m_checksumMatched = false;
    int m_packets = 0;
    int m_unaskedAfter = -1;
    int m_hangUpAfter = -1;
    bool m_hangUpNow = false;
    int m_forced = 0;
    QByteArray m_modem;
    int m_modemFrames = 0;
    bool m_modemClosed = false;
    bool m_stopping = false;
    int m_answersSet = 0;
    std::mutex m_writeMutex;
    std::thread m_thread;
};

} // namespace flashsim
