#pragma once
// One RS-232 port of the flasher: set-up, paced frame writes, frame reads that an exit event ends.
// A line error or an overflowing input aborts the read that meets it: both queues are purged and
// the read fails; the next read starts afresh.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <termios.h>

namespace flasher {

class CErrorReporter;
class CExitEvent;

// The port's input as the terminal marks it: a line error (framing, parity, break) arrives as 0xFF
// 0x00 <byte>, a 0xFF data byte as 0xFF 0xFF; a mark may be split over two reads.
class MarkedInput {
public:
    // The data bytes of raw into out (room for count bytes); false at a line error, with the bytes
    // before it in out.
    bool Take(const std::uint8_t* raw, int count, std::uint8_t* out, int* outCount);
    void Reset() { m_marks = 0; }

private:
    int m_marks = 0; // 1 after a 0xFF, 2 after 0xFF 0x00
};

class CSerialDriver {
public:
    static constexpr std::uint32_t kDefaultBaud = 115200;
    static constexpr int kMaxPortName = 49;
    static constexpr int kFrameSize = 255;
    static constexpr int kMaxLength = kFrameSize - 2;
    static constexpr int kDrainSize = 4100;
    static constexpr int kInterByteMs = 30;
    static constexpr int kExitSliceMs = 512;
    static constexpr int kFrameGapMs = 50;
    // Bytes that may wait in the port's input, and be queued for its output.
    static constexpr int kQueueSize = 2048;

    // Throws the text "Err in Constructor" when no error reporter can be had.
    CSerialDriver();
    ~CSerialDriver();
    CSerialDriver(const CSerialDriver&) = delete;
    CSerialDriver& operator=(const CSerialDriver&) = delete;

    // "<device path> <baud>": an absolute path under /dev/ of at most 49 characters, then digits
    // other than 0. Called before every open.
    std::uint32_t InitDriver(const char* settings);
    std::uint32_t OpenDriver();
    std::uint32_t StopDriver();
    // One frame into buffer (255 bytes); length 0 when none was taken (exit event, corrupted pair).
    std::uint32_t ReadFrame(std::uint8_t* buffer, int* length, const CExitEvent* exitEvent);
    std::uint32_t ReadLengthDataAndValidateLength(std::uint8_t* pair, bool* valid);
    // Waits for a first byte (until the exit event), then takes what follows within the
    // inter-byte time, up to wanted.
    std::uint32_t ReadDataAtPort(std::uint8_t* buffer, int* bytesRead, int wanted);
    std::uint32_t WriteDriver(const std::uint8_t* bytes, int count);

    static bool IsAllDigits(const char* text);

    const std::string& PortName() const { return m_portName; }
    std::uint32_t BaudRate() const { return m_baudRate; }
    bool IsOpen() const { return m_port >= 0; }
    // Set once the port hung up or went away; reads and writes then fail at once.
    bool PortLost() const { return m_portLost; }
    // errno of the last failing system call, for the trace.
    int LastSystemError() const { return m_lastSystemError; }

private:
    static constexpr std::uint32_t kExitEventSet = 20;

    std::uint32_t ReadAvailable(std::uint8_t* buffer, int* bytesRead, int wanted, int firstByteMs);
    // Over kQueueSize bytes wait: the input overflowed.
    bool InputOverflowed() const;
    // Room in the output queue, waiting up to the write time for some.
    int OutputRoom();
    std::uint32_t ReadExactly(std::uint8_t* buffer, int wanted);
    std::uint32_t Drain();
    std::uint32_t SetUpPort();
    void Purge();
    void NoteFailure(int error);

    std::uint32_t m_baudRate = kDefaultBaud;
    int m_port = -1;
    struct termios m_savedState {};
    std::mutex m_lock;
    std::chrono::steady_clock::time_point m_lastWriteEnd{};
    const CExitEvent* m_exitEvent = nullptr;
    MarkedInput m_input;
    CErrorReporter* m_reporter = nullptr;
    std::string m_portName;
    // Read by the user-interface thread, written by the reader.
    std::atomic<bool> m_portLost{false};
    std::atomic<int> m_lastSystemError{0};
};

} // namespace flasher
