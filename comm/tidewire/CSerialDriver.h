#pragma once
// One serial port of a Tidewire connection: the adapter parameters, the port set-up, paced frame
// writes and frame reads that resynchronise on a corrupted length.
#include <QString>
#include <cstdint>
#include <mutex>
#include <string>
#include <termios.h>

class TWireStopEvent;

// Splits an adapter string ("Serial COM3 115200 NOINIT") into the driver word and the serial
// parameters, joined with single spaces. Returns 0, or 6 for "ethernet", 4 for anything else.
int ParseAdapterString(const char* adapter, std::string* serialParameters);

class CSerialDriver {
public:
    static constexpr int kMaxPortName = 10;
    static constexpr int kDefaultBaud = 115200;
    static constexpr int kDirectLinePause = 50;
    static constexpr int kModemLinePause = 175;
    static constexpr int kDiscardSize = 4100;

    // The stop event belongs to the connection and outlives the driver.
    explicit CSerialDriver(TWireStopEvent* stopEvent);
    virtual ~CSerialDriver();
    CSerialDriver(const CSerialDriver&) = delete;
    CSerialDriver& operator=(const CSerialDriver&) = delete;

    // "COM3 115200" or "COM3=412 115200" (an open port descriptor handed over).
    virtual int ParseParameters(const std::string& parameters);
    virtual int StartDriver();
    virtual int StopDriver();
    // Reads one frame into buffer (255 bytes); *count is 0 when no frame came.
    virtual int ReadFrame(std::uint8_t* buffer, int* count);
    virtual int WriteDriver(const std::uint8_t* buffer, int length);
    virtual int CheckParameters(const std::string& parameters);

    int ReadDataAtPort(std::uint8_t* buffer, int length, int* count);
    int ReadLengthDataAndValidateLength(std::uint8_t* buffer);

    const std::string& PortName() const { return m_portName; }
    int Baud() const { return m_baud; }
    int Handle() const { return m_handle; }
    bool OwnsPort() const { return m_ownPort; }

    // Where the logical port name lives: the setting "Ports" maps "COM3" to a device path.
    static QString DevicePath(const std::string& portName);

private:
    struct Parameters {
        std::string portName;
        int handle = -1;
        int baud = kDefaultBaud;
        bool ownPort = true;
    };
    static int Parse(const std::string& parameters, Parameters* out);
    int Configure();
    void PurgeAndClear();
    int ReadExactly(std::uint8_t* buffer, int length);

    std::string m_portName;
    int m_baud = kDefaultBaud;
    int m_handle = -1;
    bool m_ownPort = true;
    bool m_started = false;
    struct termios m_savedState {};
    bool m_stateSaved = false;
    std::mutex m_lock;
    std::uint64_t m_lastWriteEnd = 0;
    TWireStopEvent* m_stopEvent;
};

// Settings key of the port map.
extern const char* const kTWirePortsKey;
