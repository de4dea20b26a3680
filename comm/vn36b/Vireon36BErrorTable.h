#pragma once
// The driver's error codes, their texts, the process-wide last error and the driver log
// "Log/Vireon36BDriverLog.txt" in the per-user log folder (written only while that "Log" folder
// exists). No credentials text is ever handed to the log.
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

// Codes of the driver's own routines; a controller's non-zero status is stored as it comes.
enum Vireon36BError : int {
    VN36B_SUCCESS = 0,
    VN36B_INVALID_POINTER = 11,
    VN36B_INVALID_ARGUMENTS = 12,
    VN36B_INVALID_MESSAGE = 13,
    VN36B_NO_CONNECTION = 14,
    VN36B_CONNECTION_EXISTS = 15,
    VN36B_DRIVER_NOT_STARTED = 16,
    VN36B_UNKNOWN_ERROR = 17,
    VN36B_TOO_MANY_PENDING = 18,
    VN36B_INTERNAL_ERROR = 19,
    VN36B_NO_MEMORY = 20,
    VN36B_ENTRY_NOT_FOUND = 21,
    VN36B_EXCEPTION = 22,
    VN36B_SYSTEM_ERROR = 23,
    VN36B_TIMEOUT = 24,
    VN36B_CANNOT_CONNECT = 25,
    VN36B_CLIENT_CERTIFICATE = 26,
    VN36B_CONNECTION_RESET = 27,
    VN36B_INVALID_URL = 28,
    VN36B_NAME_NOT_RESOLVED = 29,
    VN36B_CONNECTED = 33,
};

class Vireon36BErrorTable {
public:
    static constexpr int kMaxCode = 50;
    static constexpr int kTextBufferSize = 256;
    static constexpr const char* kLogFolder = "Log";
    static constexpr const char* kLogFileName = "Vireon36BDriverLog.txt";

    // The process's table, built on first use.
    static Vireon36BErrorTable* Instance();

    // A code recorded again keeps the detail its failure came with; another code drops it.
    void SetLastError(int code);
    // The failure's own words (a refused certificate, an HTTP status) stand in for the code's text
    // while the code is the last error.
    void SetLastError(int code, std::string detail);
    int GetLastError() const;
    std::string LastErrorDetail() const;
    void ClearLastErrorDetail();
    // Copies the code's text with its NUL into buffer (kTextBufferSize bytes).
    bool GetDriverErrorText(int code, char* buffer);
    // One record; texts stop at the first "END". 1 when written.
    int WriteLog(std::string_view tag, std::initializer_list<std::string_view> texts);

    static const char* Text(int code); // null for a code without text

private:
    mutable std::mutex m_errorMutex;
    int m_lastError = 0;
    int m_detailCode = 0;
    std::string m_detail;
    std::mutex m_logMutex;
};

void SetLastDriverError(int code);
// The code stored, for the caller's convenience: return Fail(12);
int RecordDriverError(int code);
int Vireon36BGetLastError();
// The last error's detail, empty when it came without one.
std::string Vireon36BLastErrorDetail();
bool GetDriverErrorText(int code, char* buffer);
char* Vireon36BGetLastErrorString(int code, char* buffer);

int WriteDriverLogTexts(std::string_view tag, std::initializer_list<std::string_view> texts);
// WriteDriverLog(tag, text, ..., "END"): the texts are written as they are, never as a format.
template <typename... Texts>
int WriteDriverLog(std::string_view tag, const Texts&... texts)
{
    return WriteDriverLogTexts(tag, {std::string_view(texts)...});
}
// Records code as the last error and logs its text under tag; returns code.
int ReportDriverError(std::string_view tag, int code);
// The same with the failure's detail, which is logged in place of the code's text.
int ReportDriverError(std::string_view tag, int code, std::string_view detail);

// Two lower-case digits per byte, high half first; no NUL is written.
void ByteArrayToHexString(char* buffer, const std::uint8_t* bytes, int count);
// Two characters per byte; a character that is not a hexadecimal digit counts as 0.
void HexStringToByteArray(const char* text, std::uint8_t* bytes, int count);
