#include "CErrorReporter.h"

#include "Clock.h"

#include <QFile>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace flasher {

namespace {

constexpr const char* kTraceHeader = "TIDEWIRE TRACE FILE\n\n\n";

// Entries without a text stay empty.
const struct {
    std::uint32_t number;
    const char* text;
} kErrorTexts[] = {
    {0, "Operation success...\n"},
    {2, "Invalid parameter/parameters are passed...\n"},
    {3, "Null pointer...\n"},
    {4, "The specified port name is in use by another application\n"},
    {5, "Failed to open the serial port for communication\n"},
    {6, "Errors occured while doing operations on the serial port...\n"},
    {7, "Unable to read the data at the serial port...\n"},
    {8, "Unable to write data at the serial port...\n"},
    {9, "Invalid Path is specified...\n"},
    {10, "Invalid file is specified...\n"},
    {11, "ELF2BIN utility is not found...\n"},
    {12, "Unable to convert the elf file to binary file...\n"},
    {13, "Unable to open the firmare binary file...\n"},
    {14, "Unable to read firmware binary file...\n"},
    {15, "Unable to close the firmare binary file...\n"},
    {16, "External memory is not available on the target board\n"},
    {17, "No response...\n"},
    {18, "Invalid packet is received from the target board\n"},
    {19, "Memory unavailable...\n"},
    {20, "Operation Aborted...\n"},
    {21, "Unexpected system error occured...\n"},
    {22, "Serial Driver not started...\n"},
    {23, "Invalid message is received...\n"},
    {24, "Error while downloading firmware...\n"},
    {26, "Error while downloading modem commands to Tidewire...\n"},
};

std::mutex instanceLock;
std::atomic<CErrorReporter*> instance{nullptr};

QByteArray formatted(const char* format, va_list args)
{
    return QString::vasprintf(format, args).toUtf8();
}

QByteArray timeStamp()
{
    const QDateTime now = platform::clock().now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%02d / %02d / %02d  %02d:%02d:%02d:%u\t\t", now.date().month(),
                  now.date().day(), now.date().year(), now.time().hour(), now.time().minute(),
                  now.time().second(), unsigned(now.time().msec()));
    return stamp;
}

} // namespace

CErrorReporter::CErrorReporter()
{
    std::memset(m_table, 0, sizeof m_table);
    for (std::uint32_t n = 0; n < kTableSize; ++n)
        m_table[n].number = n;
    for (const auto& entry : kErrorTexts)
        std::snprintf(m_table[entry.number].text, kTextSize, "%s", entry.text);
}

std::uint32_t CErrorReporter::GetLastErrorNumber() const
{
    std::lock_guard lock(m_errorLock);
    return m_lastError;
}

void CErrorReporter::SetLastErrorNumber(std::uint32_t number)
{
    if (number >= kTableSize)
        return;
    std::lock_guard lock(m_errorLock);
    m_lastError = number;
}

bool CErrorReporter::TWGetLastErrorString(std::uint32_t number, std::string* text)
{
    if (!text) {
        SetLastErrorNumber(FL_NULL_POINTER);
        WriteTrace(TRACE_ERROR, "Invalid pointer is passed in TWGetLastErrorString()\n");
        return false;
    }
    if (number >= kTableSize) {
        SetLastErrorNumber(FL_INVALID_PARAMETER);
        WriteTrace(TRACE_ERROR, "Invalid error no. is passed in TWGetLastErrorString()\n");
        return false;
    }
    *text = m_table[number].text;
    return true;
}

void CErrorReporter::EnableTrace(const QString& path, std::uint32_t levelMask)
{
    {
        std::lock_guard lock(m_traceLock);
        if (m_tracePath.isEmpty() || m_tracePath.compare(path, Qt::CaseInsensitive) != 0) {
            m_tracePath = path;
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(kTraceHeader);
        }
    }
    std::lock_guard lock(m_levelLock);
    m_levelMask = levelMask;
}

QString CErrorReporter::TracePath() const
{
    std::lock_guard lock(m_traceLock);
    return m_tracePath;
}

std::uint32_t CErrorReporter::LevelMask() const
{
    std::lock_guard lock(m_levelLock);
    return m_levelMask;
}

int CErrorReporter::WriteTrace(std::uint32_t level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = WriteTraceV(level, format, args);
    va_end(args);
    return written;
}

int CErrorReporter::WriteTraceV(std::uint32_t level, const char* format, va_list args)
{
    if (level != TRACE_SERIAL_IN && level != TRACE_SERIAL_OUT && level != TRACE_ERROR && level != TRACE_DETAIL)
        return 0;
    if (!(LevelMask() & level) || !format)
        return 0;
    std::lock_guard lock(m_traceLock);
    if (m_tracePath.isEmpty())
        return 0;
    // Opened per line, so the file is complete whenever the program stops.
    QFile file(m_tracePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return 0;
    const QByteArray message = formatted(format, args);
    file.write(timeStamp());
    file.write(message);
    return int(message.size());
}

void CErrorReporter::TraceErrorText(std::uint32_t number)
{
    std::string text;
    if (!TWGetLastErrorString(number, &text))
        return;
    std::snprintf(m_errorText, sizeof m_errorText, "%s", text.c_str());
    WriteTrace(TRACE_ERROR, "%s", m_errorText);
}

CErrorReporter* GetErrorReporter()
{
    if (CErrorReporter* reporter = instance.load())
        return reporter;
    std::lock_guard lock(instanceLock);
    if (!instance.load())
        instance.store(new (std::nothrow) CErrorReporter);
    return instance.load();
}

void DeleteErrorReporter()
{
    std::lock_guard lock(instanceLock);
    delete instance.exchange(nullptr);
}

int Trace(std::uint32_t level, const char* format, ...)
{
    CErrorReporter* reporter = GetErrorReporter();
    if (!reporter)
        return 0;
    va_list args;
    va_start(args, format);
    int written = reporter->WriteTraceV(level, format, args);
    va_end(args);
    return written;
}

std::uint32_t Fail(std::uint32_t number, const char* format, ...)
{
    CErrorReporter* reporter = GetErrorReporter();
    if (!reporter)
        return number;
    reporter->SetLastErrorNumber(number);
    va_list args;
    va_start(args, format);
    reporter->WriteTraceV(TRACE_ERROR, format, args);
    va_end(args);
    return number;
}

void SetError(std::uint32_t number)
{
    if (CErrorReporter* reporter = GetErrorReporter())
        reporter->SetLastErrorNumber(number);
}

} // namespace flasher
