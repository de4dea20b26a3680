#include "Vireon36BErrorTable.h"

#include "Clock.h"
#include "Paths.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The texts as the controller's tools show them, trailing blanks and spellings included.
constexpr const char* kTexts[] = {
    "Success",
    "Server has encountered an Internal Error",
    "Invalid parameters in the request structure",
    "Command in Request header is Unknowm",
    "Communication failure between Vireon36B modules",
    "Node returned failed response",
    "Node returned no response - timed out",
    "User authentication failed. Invalid username or password",
    "Authorization failed",
    "Needs to be logged into Vireon36B ",
    "Failed to connect. Another Lumetra application already connected to Vireon36B.",
    "Invalid pointer",
    "Invalid input arguments",
    "Invalid message",
    "Connection doesn't exist",
    "Connection already exists",
    "The specified driver has not been started",
    "An Unknown Error occured",
    "Too many messages pending on this Connection",
    "Driver has encountered an internal error",
    "Memory is not available for this operation",
    "The Entry is not found in the data structure",
    "Vireon36b Exception",
    "System Error ... ",
    "Timeout occurred. Unable to receive response from Vireon36B",
    "Cannot connect to the server",
    "Client Certificate needed for authentication",
    "Connection with the server has been reset / incompatible SSL protocol was encountered ",
    "Invalid URL specified",
    "Server Name could not be resolved ",
    "File Upload Failed ",
    "File Download Failed ",
    "Exceeds the Number of Maximum Configuration  ",
    "Vireon36b connected ",
    "Your account is currently locked. Please contact system administrator.  ",
};

QByteArray recordHead(std::string_view tag)
{
    const QDateTime t = platform::clock().now();
    char time[64];
    std::snprintf(time, sizeof time, "%02d/%02d/%02d  %02d:%02d:%02d:%03u\t", t.date().month(), t.date().day(),
                  t.date().year(), t.time().hour(), t.time().minute(), t.time().second(), unsigned(t.time().msec()));
    QByteArray head = "\n\n";
    head += time;
    head += " : ";
    head += QByteArray(tag.data(), qsizetype(tag.size()));
    head += " : ";
    head += QByteArray::number(qlonglong(::syscall(SYS_gettid)));
    return head;
}

} // namespace

Vireon36BErrorTable* Vireon36BErrorTable::Instance()
{
    static Vireon36BErrorTable table;
    return &table;
}

const char* Vireon36BErrorTable::Text(int code)
{
    return code >= 0 && code < int(std::size(kTexts)) ? kTexts[code] : nullptr;
}

void Vireon36BErrorTable::SetLastError(int code)
{
    std::lock_guard lock(m_errorMutex);
    m_lastError = code;
    if (code != m_detailCode)
        m_detail.clear();
}

void Vireon36BErrorTable::SetLastError(int code, std::string detail)
{
    std::lock_guard lock(m_errorMutex);
    m_lastError = code;
    m_detailCode = code;
    m_detail = std::move(detail);
}

std::string Vireon36BErrorTable::LastErrorDetail() const
{
    std::lock_guard lock(m_errorMutex);
    return m_lastError == m_detailCode ? m_detail : std::string();
}

void Vireon36BErrorTable::ClearLastErrorDetail()
{
    std::lock_guard lock(m_errorMutex);
    m_detail.clear();
}

int Vireon36BErrorTable::GetLastError() const
{
    std::lock_guard lock(m_errorMutex);
    return m_lastError;
}

bool Vireon36BErrorTable::GetDriverErrorText(int code, char* buffer)
{
    if (!buffer) {
        SetLastError(VN36B_INVALID_POINTER);
        return false;
    }
    if (code < 0 || code > kMaxCode) {
        SetLastError(VN36B_INVALID_ARGUMENTS);
        return false;
    }
    const char* text = Text(code);
    if (!text)
        return false;
    std::snprintf(buffer, kTextBufferSize, "%s", text);
    return true;
}

int Vireon36BErrorTable::WriteLog(std::string_view tag, std::initializer_list<std::string_view> texts)
{
    std::lock_guard lock(m_logMutex);
    // The folder is the user's switch for the log: it is never made here.
    const QDir folder(QDir(platform::logDirectory()).filePath(kLogFolder));
    if (!folder.exists())
        return 0;
    QFile file(folder.filePath(kLogFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return 0;
    QByteArray record = recordHead(tag);
    for (std::string_view text : texts) {
        if (text == "END")
            break;
        record += " : ";
        record += QByteArray(text.data(), qsizetype(text.size()));
    }
    return file.write(record) == record.size() ? 1 : 0;
}

void SetLastDriverError(int code)
{
    Vireon36BErrorTable::Instance()->SetLastError(code);
}

int RecordDriverError(int code)
{
    SetLastDriverError(code);
    return code;
}

int Vireon36BGetLastError()
{
    Vireon36BErrorTable* table = Vireon36BErrorTable::Instance();
    return table ? table->GetLastError() : -1;
}

bool GetDriverErrorText(int code, char* buffer)
{
    return Vireon36BErrorTable::Instance()->GetDriverErrorText(code, buffer);
}

char* Vireon36BGetLastErrorString(int code, char* buffer)
{
    Vireon36BErrorTable* table = Vireon36BErrorTable::Instance();
    return table && table->GetDriverErrorText(code, buffer) ? buffer : nullptr;
}

int WriteDriverLogTexts(std::string_view tag, std::initializer_list<std::string_view> texts)
{
    Vireon36BErrorTable* table = Vireon36BErrorTable::Instance();
    return table ? table->WriteLog(tag, texts) : 0;
}

int ReportDriverError(std::string_view tag, int code, std::string_view detail)
{
    Vireon36BErrorTable::Instance()->SetLastError(code, std::string(detail));
    WriteDriverLog(tag, detail, "END");
    return code;
}

std::string Vireon36BLastErrorDetail()
{
    return Vireon36BErrorTable::Instance()->LastErrorDetail();
}

int ReportDriverError(std::string_view tag, int code)
{
    SetLastDriverError(code);
    const char* text = Vireon36BErrorTable::Text(code);
    WriteDriverLog(tag, text ? text : "", "END");
    return code;
}

void ByteArrayToHexString(char* buffer, const std::uint8_t* bytes, int count)
{
    if (!buffer || !bytes)
        return;
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < count; ++i) {
        buffer[2 * i] = digits[bytes[i] >> 4];
        buffer[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
}

void HexStringToByteArray(const char* text, std::uint8_t* bytes, int count)
{
    if (!text || !bytes)
        return;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    };
    // A short text reads as if padded with zeros: nothing past its NUL is read.
    const std::size_t length = std::strlen(text);
    auto at = [&](std::size_t i) { return i < length ? text[i] : '0'; };
    for (int i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(nibble(at(2 * std::size_t(i))) << 4 | nibble(at(2 * std::size_t(i) + 1)));
}
