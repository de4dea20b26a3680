#include "CLogFile.h"

#include "CommonUtilities.h"

namespace {
CLogFile* g_traceLog = nullptr;
}

void SetTraceLog(CLogFile* log)
{
    g_traceLog = log;
}

CLogFile* TraceLog()
{
    return g_traceLog;
}

void WriteTraceLine(const QString& text)
{
    if (!g_traceLog)
        return;
    try {
        g_traceLog->WriteLine(text);
    } catch (const CFileException&) {
        // The trace is an aid: a full disk must not stop what is being traced.
    }
}

CLogFile::CLogFile(const QString& path, QIODevice::OpenMode flags) : m_file(path), m_path(path)
{
    if (!m_file.open(flags))
        throw CFileException(path);
}

void CLogFile::GetDateTimeText(QString& text)
{
    platform::FormatCurrentDateTime(text);
}

void CLogFile::Wrap()
{
    if (m_lineCount <= LineLimit)
        return;
    m_lineCount = 1;
    // Emptied, so that no record of the previous pass follows the new ones.
    if (!m_file.resize(0) || !m_file.seek(0))
        throw CFileException(m_path, "cannot rewind file");
}

void CLogFile::Put(const QByteArray& bytes)
{
    if (m_file.write(bytes) != bytes.size())
        throw CFileException(m_path, "cannot write file");
}

void CLogFile::Flush()
{
    if (!m_file.flush())
        throw CFileException(m_path, "cannot flush file");
}

void CLogFile::WriteLine(QString text)
{
    Wrap();
    QString stamp;
    GetDateTimeText(stamp);
    QByteArray record = (stamp + QLatin1Char(' ') + text).toUtf8();
    if (!text.contains(QLatin1Char('\n')))
        record.append("\r\n");
    Put(record);
    ++m_lineCount;
    Flush();
}

void CLogFile::Write(const void* bytes, qint64 count)
{
    Wrap();
    Put(QByteArray(static_cast<const char*>(bytes), count));
    ++m_lineCount;
    Flush();
}
