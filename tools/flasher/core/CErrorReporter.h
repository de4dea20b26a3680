#pragma once
// The flasher's one record of the last error, the table of error texts, and its trace file.
#include <QString>
#include <cstdint>
#include <mutex>
#include <string>

namespace flasher {

// Error numbers: the results of the flasher's operations (0 = success).
enum FlasherError : std::uint32_t {
    FL_SUCCESS = 0,
    FL_NO_PORT_NAME = 1,
    FL_INVALID_PARAMETER = 2,
    FL_NULL_POINTER = 3,
    FL_PORT_IN_USE = 4,
    FL_PORT_OPEN_FAILED = 5,
    FL_PORT_OPERATION_FAILED = 6,
    FL_READ_FAILED = 7,
    FL_WRITE_FAILED = 8,
    FL_INVALID_PATH = 9,
    FL_INVALID_FILE = 10,
    FL_CONVERTER_MISSING = 11,
    FL_CONVERSION_FAILED = 12,
    FL_IMAGE_OPEN_FAILED = 13,
    FL_IMAGE_READ_FAILED = 14,
    FL_IMAGE_CLOSE_FAILED = 15,
    FL_NO_EXTERNAL_MEMORY = 16,
    FL_NO_RESPONSE = 17,
    FL_INVALID_PACKET = 18,
    FL_NO_MEMORY = 19,
    FL_ABORTED = 20,
    FL_SYSTEM_ERROR = 21,
    FL_DRIVER_NOT_STARTED = 22,
    FL_INVALID_MESSAGE = 23,
    FL_FIRMWARE_DOWNLOAD_ERROR = 24,
    FL_MODEM_DOWNLOAD_ERROR = 26,
};

// Trace levels, one bit each of the level mask.
enum TraceLevel : std::uint32_t {
    TRACE_SERIAL_IN = 1,
    TRACE_SERIAL_OUT = 2,
    TRACE_ERROR = 4,
    TRACE_DETAIL = 8,
};

class CErrorReporter {
public:
    static constexpr std::uint32_t kTableSize = 30;
    static constexpr int kTextSize = 100;

    CErrorReporter();
    CErrorReporter(const CErrorReporter&) = delete;
    CErrorReporter& operator=(const CErrorReporter&) = delete;

    std::uint32_t GetLastErrorNumber() const;
    // Numbers outside the table are ignored.
    void SetLastErrorNumber(std::uint32_t number);
    // The text of a table entry (empty for numbers without one); false for a number outside the
    // table (error 2) or no output (error 3).
    bool TWGetLastErrorString(std::uint32_t number, std::string* text);

    // The same path in another case keeps the file; a new one starts it afresh with its header.
    void EnableTrace(const QString& path, std::uint32_t levelMask);
    QString TracePath() const;
    std::uint32_t LevelMask() const;

    // Writes one line when level is one of the four levels and in the mask; returns the number of
    // characters of the message. The format is always a literal of the flasher: outside text goes
    // in as an argument.
    int WriteTrace(std::uint32_t level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int WriteTraceV(std::uint32_t level, const char* format, va_list args);

    // Places the text of number in the error text and traces it at level 4.
    void TraceErrorText(std::uint32_t number);
    const char* ErrorText() const { return m_errorText; }

private:
    struct Entry {
        char text[kTextSize];
        std::uint32_t number;
    };

    std::uint32_t m_lastError = 0;
    mutable std::mutex m_errorLock;
    Entry m_table[kTableSize];
    // Re-entrant: a failing EnableTrace traces while it holds the lock.
    mutable std::recursive_mutex m_traceLock;
    QString m_tracePath;
    mutable std::mutex m_levelLock;
    std::uint32_t m_levelMask = 0;
    char m_errorText[200] = {};
};

// The process-wide reporter, created on first use; none when it cannot be made.
CErrorReporter* GetErrorReporter();
// Deletes it; the next use makes a new one (without a trace path).
void DeleteErrorReporter();

// Shorthands over the process-wide reporter.
int Trace(std::uint32_t level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Sets number as the last error, traces the line at level 4 and returns number.
std::uint32_t Fail(std::uint32_t number, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetError(std::uint32_t number);

} // namespace flasher
