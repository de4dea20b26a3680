#include "CErrorReporter.h"

#include "Clock.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const kErrorTexts[] = {
    "No error\n",
    "System Error, use windows GetLastError() to see the last error\n",
    "Invalid Pointer passed\n",
    "Memory is not available for this operation\n",
    "Invalid Parameters are passed to the driver\n",
    "Driver has received an unknown exception\n",
    "The specified driver is not supported\n",
    "The specified driver has not been started\n",
    "The Driver timed out while waiting for the response\n",
    "Unable to stop the Connection thread\n",
    "Unable to send the messages\n",
    "Invalid Message is passed to the driver\n",
    "The specified port name is in use by another application\n",
    "Invalid handle is passed to the Driver\n",
    "Driver has encountered an internal error\n",
    "Error in receiving messages\n",
    "Invalid Port name\n",
    "Too many messages pending on this Connection\n",
    "Driver received an unsupported message\n",
    "Driver received a failed response\n",
    "Read Port has been aborted by the call to closeconnection\n",
    "Connection doesn't exist\n",
    "Connection already exists\n",
    "Client with the given window handle has not been registered to get incoming messages\n",
    "There are no outstanding incoming messages\n",
    "File Transfer timeout\n",
    "Failed file Initiation response...\n",
    "Failed file close response...\n",
    "Invalid file transfer packet is received...\n",
    "The entry is not found in the data structure...\n",
    "An Unknown error occured...\n",
};

std::mutex instanceMutex;
std::unique_ptr<CErrorReporter> instance;

constexpr const char* kTraceFileName = "TWireTrace.txt";

bool isTraceLevel(int level)
{
    return level == 1 || level == 2 || level == 4 || level == 8 || level == 16 || level == 32;
}

QByteArray vformat(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    QByteArray out(n, '\0');
    std::vsnprintf(out.data(), size_t(n) + 1, format, args);
    return out;
}

QByteArray formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
QByteArray formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QByteArray text = vformat(format, args);
    va_end(args);
    return text;
}

} // namespace

CErrorReporter::CErrorReporter()
{
    std::memset(m_table, 0, sizeof m_table);
    for (int i = 0; i < int(std::size(kErrorTexts)); ++i) {
        std::snprintf(m_table[i].text, kTextSize, "%s", kErrorTexts[i]);
        m_table[i].code = i;
    }
}

CErrorReporter* CErrorReporter::Instance()
{
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = std::make_unique<CErrorReporter>();
    return instance.get();
}

CErrorReporter* CErrorReporter::Existing()
{
    std::lock_guard lock(instanceMutex);
    return instance.get();
}

void CErrorReporter::Destroy()
{
    std::lock_guard lock(instanceMutex);
    instance.reset();
}

void CErrorReporter::SetLastError(int code)
{
    if (code > kTableSize)
        return;
    std::lock_guard lock(m_errorMutex);
    m_lastError = code;
}

int CErrorReporter::GetLastError() const
{
    std::lock_guard lock(m_errorMutex);
    return m_lastError;
}

bool CErrorReporter::GetErrorText(int code, char* buffer)
{
    if (!buffer) {
        ReportError(TWIRE_INVALID_POINTER);
        return false;
    }
    if (code > kTableSize || code < 0) {
        ReportError(TWIRE_INVALID_PARAMETERS);
        return false;
    }
    // Code 100 is one past the table: it has no text either.
    if (code == kTableSize || m_table[code].text[0] == '\0') {
        Trace(TWIRE_TRACE_ERROR, "%s", "Invalid Error code\n");
        return false;
    }
    std::snprintf(buffer, kTextSize, "%s", m_table[code].text);
    return true;
}

void CErrorReporter::ReportError(int code, int level)
{
    SetLastError(code);
    if (code >= 0 && code < kTableSize)
        std::snprintf(m_reported, kTextSize, "%s", m_table[code].text);
    else
        m_reported[0] = '\0';
    Trace(level, "%s", m_reported);
    Trace(level, "%s", "\n");
}

void CErrorReporter::CreateTraceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDateTime t = platform::clock().now();
    QByteArray header = "TIDEWIRE TRACE FILE\n";
    header += formatted("%02d / %02d / %02d  %02d:%02d:%02d:%u\n\n", t.date().month(), t.date().day(),
                                   t.date().year(), t.time().hour(), t.time().minute(), t.time().second(),
                                   unsigned(t.time().msec()));
    file.write(header);
}

void CErrorReporter::SetTraceFile(const QString& directory, int mask)
{
    {
        std::lock_guard lock(m_traceMutex);
        QString path = QDir(directory).filePath(kTraceFileName);
        if (m_tracePath.isEmpty() || m_tracePath.compare(path, Qt::CaseInsensitive) != 0) {
            m_tracePath = path;
            CreateTraceFile(path);
        }
    }
    std::lock_guard lock(m_maskMutex);
    m_mask = mask;
}

void CErrorReporter::SetTraceLevel(int mask)
{
    {
        std::lock_guard lock(m_traceMutex);
        if (m_tracePath.isEmpty()) {
            m_tracePath = platform::logFilePath(kTraceFileName);
            CreateTraceFile(m_tracePath);
        }
    }
    std::lock_guard lock(m_maskMutex);
    m_mask = mask;
}

int CErrorReporter::TraceMask() const
{
    std::lock_guard lock(m_maskMutex);
    return m_mask;
}

QString CErrorReporter::TraceFilePath() const
{
    std::lock_guard lock(m_traceMutex);
    return m_tracePath;
}

int CErrorReporter::Trace(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QByteArray text = vformat(format, args);
    va_end(args);
    return WriteTrace(level, text);
}

int CErrorReporter::WriteTrace(int level, const QByteArray& text)
{
    if (!isTraceLevel(level) || !(TraceMask() & level))
        return 0;
    std::lock_guard lock(m_traceMutex);
    if (m_tracePath.isEmpty())
        return 0;
    QFile file(m_tracePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return 0;
    QDateTime t = platform::clock().now();
    QByteArray line = formatted("%.2d / %.2d / %.2d  %.2d:%.2d:%.2d:%.3u\t\t", t.date().month(),
                                           t.date().day(), t.date().year(), t.time().hour(), t.time().minute(),
                                           t.time().second(), unsigned(t.time().msec()));
    line += text;
    if (file.write(line) != line.size())
        return 0;
    return int(line.size());
}

void TWireReport(int code, int level)
{
    if (CErrorReporter* reporter = CErrorReporter::Instance())
        reporter->ReportError(code, level);
}

int TWireTrace(int level, const char* format, ...)
{
    CErrorReporter* reporter = CErrorReporter::Existing();
    if (!reporter)
        return 0;
    va_list args;
    va_start(args, format);
    QByteArray text = vformat(format, args);
    va_end(args);
    // Already formatted: pass it as an argument so that a '%' in it stays text.
    return reporter->Trace(level, "%s", text.constData());
}

char NibbleToHexChar(int nibble)
{
    return "0123456789abcdef"[nibble & 0x0F];
}

std::string BytesToHex(const std::uint8_t* bytes, int count)
{
    std::string out;
    if (!bytes || count <= 0)
        return out;
    out.reserve(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        out += NibbleToHexChar(bytes[i] >> 4);
        out += NibbleToHexChar(bytes[i]);
    }
    return out;
}
