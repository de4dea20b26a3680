#pragma once
// The driver's one place for error codes, their texts and the trace file "TWireTrace.txt".
#include <QString>
#include <cstdint>
#include <mutex>

// Error codes of the driver; the text of each is in the reporter's table.
enum TWireError : int {
    TWIRE_NO_ERROR = 0,
    TWIRE_SYSTEM_ERROR = 1,
    TWIRE_INVALID_POINTER = 2,
    TWIRE_NO_MEMORY = 3,
    TWIRE_INVALID_PARAMETERS = 4,
    TWIRE_UNKNOWN_EXCEPTION = 5,
    TWIRE_DRIVER_NOT_SUPPORTED = 6,
    TWIRE_DRIVER_NOT_STARTED = 7,
    TWIRE_TIMED_OUT = 8,
    TWIRE_THREAD_NOT_STOPPED = 9,
    TWIRE_SEND_FAILED = 10,
    TWIRE_INVALID_MESSAGE = 11,
    TWIRE_PORT_IN_USE = 12,
    TWIRE_INVALID_HANDLE = 13,
    TWIRE_INTERNAL_ERROR = 14,
    TWIRE_RECEIVE_FAILED = 15,
    TWIRE_INVALID_PORT_NAME = 16,
    TWIRE_TOO_MANY_PENDING = 17,
    TWIRE_UNSUPPORTED_MESSAGE = 18,
    TWIRE_FAILED_RESPONSE = 19,
    TWIRE_READ_ABORTED = 20,
    TWIRE_NO_CONNECTION = 21,
    TWIRE_CONNECTION_EXISTS = 22,
    TWIRE_CLIENT_NOT_REGISTERED = 23,
    TWIRE_NO_INCOMING_MESSAGES = 24,
    TWIRE_FILE_TRANSFER_TIMEOUT = 25,
    TWIRE_FAILED_FILE_INIT = 26,
    TWIRE_FAILED_FILE_CLOSE = 27,
    TWIRE_INVALID_FILE_PACKET = 28,
    TWIRE_ENTRY_NOT_FOUND = 29,
    TWIRE_UNKNOWN_ERROR = 30,
    TWIRE_CLEAR_SELECTORS_FAILED = 31,
};

// Trace levels; each is one bit of the level mask.
enum TWireTraceLevel : int {
    TWIRE_TRACE_SERIAL_IN = 1,
    TWIRE_TRACE_SERIAL_OUT = 2,
    TWIRE_TRACE_FILE_TRANSFER = 4,
    TWIRE_TRACE_LEVEL_8 = 8,
    TWIRE_TRACE_ERROR = 16,
    TWIRE_TRACE_CONNECTION = 32,
};

class CErrorReporter {
public:
    static constexpr int kTableSize = 100;
    static constexpr int kTextSize = 200;

    CErrorReporter();

    // The process-wide reporter, created on first use; Existing() never creates it.
    static CErrorReporter* Instance();
    static CErrorReporter* Existing();
    static void Destroy();

    // Codes above 100 are ignored.
    void SetLastError(int code);
    int GetLastError() const;

    // Copies the text of code into buffer (kTextSize bytes).
    bool GetErrorText(int code, char* buffer);

    // Sets the last error and writes the code's text, then a line break, to the trace.
    void ReportError(int code, int level = TWIRE_TRACE_ERROR);
    const char* ReportedText() const { return m_reported; }

    // directory + "TWireTrace.txt"; the file is created anew with its header unless it is the one
    // already in use.
    void SetTraceFile(const QString& directory, int mask);
    // With no trace file yet, the file is made in the per-user log folder.
    void SetTraceLevel(int mask);
    int TraceMask() const;
    QString TraceFilePath() const;

    // Writes one line at level; returns the number of characters written. The format is always a
    // literal of the driver: outside text goes in as a %s argument.
    int Trace(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    struct Entry {
        char text[kTextSize];
        int code;
    };
    void CreateTraceFile(const QString& path);
    int WriteTrace(int level, const QByteArray& text);

    Entry m_table[kTableSize];
    mutable std::mutex m_errorMutex;
    int m_lastError = 0;
    mutable std::mutex m_traceMutex;
    QString m_tracePath;
    mutable std::mutex m_maskMutex;
    int m_mask = 0;
    char m_reported[kTextSize] = {};
};

// Shorthands that do nothing when the reporter could not be made.
void TWireReport(int code, int level = TWIRE_TRACE_ERROR);
int TWireTrace(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Two lower-case hexadecimal digits per byte, no separator.
std::string BytesToHex(const std::uint8_t* bytes, int count);
char NibbleToHexChar(int nibble);
