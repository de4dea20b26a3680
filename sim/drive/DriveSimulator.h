#pragma once
// A simulated frequency converter on a pseudo-terminal: the program opens the terminal side as its
// serial port, the simulator frames and answers on the other. It acknowledges every good frame
// (DLE ACK, DLE NAK for a bad check byte), answers the read services from its tables, takes the
// writes into them, sends a data telegram of the monitored items every measurement interval on the
// platform clock, and records every payload it received with the tick it came at. Faults can be
// switched on: negative acknowledgements, silence, acknowledgements without a reply, bad check
// bytes, replies split over several frames, replies for another index or service, late replies and
// a hang-up.
// Every frame with a good check byte is recorded, also one answered with a negative acknowledgement.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace drivesim {

struct ReceivedPayload {
    QByteArray payload;       // DLE doubling undone, without framing and check byte
    std::uint64_t tick = 0;   // platform clock tick at arrival
};

struct Application {
    std::int16_t number = 0;
    QString listText;         // its text in the application list (service 7)
    QString name;             // 8 characters (service 34)
    std::int16_t number2 = 0;
    QString text;
};

struct Faults {
    int naks = 0;              // the next so many frames are answered with DLE NAK
    bool silent = false;       // nothing is answered, no data telegrams are sent
    bool ackWithoutReply = false; // reads are acknowledged and never answered
    int badChecks = 0;         // the next so many frames sent carry a wrong check byte
    int replyFrames = 1;       // replies split over this many frames (DLE ETB, the last DLE ETX)
    bool otherIndex = false;   // replies name another index
    bool otherService = false; // replies name another service
    int replyDelayMs = 0;      // replies wait this long (platform clock)
    bool ignoreWrites = false; // writes are neither acknowledged nor taken
};

struct MonitoringDefinition {
    int requestNumber = 0;
    int interval = 0;          // units of 100 ms
    std::vector<std::int16_t> items;
};

class DriveSimulator {
public:
    DriveSimulator();
    ~DriveSimulator();
    DriveSimulator(const DriveSimulator&) = delete;
    DriveSimulator& operator=(const DriveSimulator&) = delete;

    bool isOpen() const { return m_terminal.isOpen(); }
    QString devicePath() const { return m_terminal.devicePath(); }
    // An exchange is under way (for VirtualClock::setHold). The simulator's own timers follow the
    // clock and never move it.
    bool busy() const { return m_terminal.busy(); }
    // The bytes the drive has sent and received on the line.
    std::int64_t bytesSent() const { return m_terminal.bytesWritten(); }
    std::int64_t bytesReceived() const { return m_terminal.bytesRead(); }

    // Value areas 0 to 3 (area 2 holds 92 items).
    std::int16_t area(int area, int index) const;
    void setArea(int area, int index, std::int16_t value);
    std::vector<std::int16_t> areaValues(int area) const;
    // The value a data telegram carries for an item; set values override the areas.
    void setMonitoredValue(std::int16_t item, std::int16_t value);
    void clearMonitoredValues();

    void setApplications(const std::vector<Application>& applications);
    void setActiveApplication(std::int16_t number);
    std::int16_t activeApplication() const;
    void setLanguages(const QStringList& names, int listAddress = 0x0123);
    int languageIndex() const;
    void setService19Value(int value);
    void setDriveType(int powerCode, int voltageCode);
    void setActiveFaults(const std::array<std::pair<int, int>, 3>& codesAndKinds);
    void setFaultHistory(const std::vector<int>& codes);
    std::vector<int> faultHistory() const;
    void setFaultText(int code, const QString& text);
    void setTypeCode(const QString& text);
    void setFile(int number, const QString& name);
    QString file(int number) const;

    void setFaults(const Faults& faults);
    Faults faults() const;
    // No data telegrams while set (the drive keeps answering).
    void setDataTelegramsPaused(bool paused);
    // The far end goes away for good.
    void hangUp();

    MonitoringDefinition monitoring() const;
    // A data telegram now, with the request number of the definition unless another is given.
    void sendDataTelegram(std::optional<int> requestNumber = std::nullopt);
    // Any payload framed as the drive frames it, or raw bytes.
    void sendFrame(const QByteArray& payload);
    void sendRaw(const QByteArray& bytes);

    std::vector<ReceivedPayload> payloads() const;
    // Payloads of one service (byte 1), in order.
    std::vector<QByteArray> payloadsOfService(int service) const;
    bool waitForPayloads(size_t count, int milliseconds);
    void clearPayloads();
    int acknowledgementsReceived() const;
    int negativeAcknowledgementsReceived() const;

    static QByteArray frame(const QByteArray& payload, bool continued = false, bool badCheck = false);

private:
    void readLoop();
    void dataLoop();
    void feed(char c);
    void handle(const QByteArray& payload);
    std::optional<QByteArray> answerRead(const QByteArray& payload);
    void applyWrite(const QByteArray& payload);
    void sendReply(QByteArray reply);
    void writeFrames(const QByteArray& payload);
    QByteArray dataTelegram(std::optional<int> requestNumber);
    char classByte(int telegramClass);
    std::int16_t itemValue(std::int16_t item) const;

    simpty::PseudoTerminal m_terminal;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::array<std::vector<std::int16_t>, 4> m_areas;
    std::map<std::int16_t, std::int16_t> m_monitored;
    std::vector<Application> m_applications;
    std::int16_t m_activeApplication = 0;
    QStringList m_languages;
    int m_languageAddress = 0x0123;
    int m_languageIndex = 0;
    int m_service19 = 3;
    int m_powerCode = 19;
    int m_voltageCode = 4;
    std::array<std::pair<int, int>, 3> m_activeFaults{};
    std::vector<int> m_history;
    std::map<int, QString> m_faultTexts;
    QString m_typeCode;
    std::map<int, QString> m_files;
    Faults m_faults;
    bool m_dataPaused = false;
    bool m_hungUp = false;
    MonitoringDefinition m_monitoring;
    std::vector<ReceivedPayload> m_payloads;
    int m_acks = 0;
    int m_naks = 0;
    int m_sequence = 0;
    QByteArray m_lastSent;
    bool m_stop = false;

    // Receiver of the simulator's side.
    int m_state = 1;
    QByteArray m_frame;

    std::mutex m_writeMutex;
    std::thread m_reader;
    std::thread m_ticker;
};

} // namespace drivesim
