#include "CLogFile.h"

#include "SharedFunctions.h"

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
    if (g_traceLog)
        g_traceLog->WriteLine(text);
}

CLogFile::CLogFile(const QString& path, QIODevice::OpenMode flags) : m_file(path)
{
    if (!m_file.open(flags))
        throw CFileException(path);
}

void CLogFile::WriteLine(QString text)
{
    if (m_lineCount > LineLimit) {
        m_file.seek(0);
        m_lineCount = 1;
    }
    QString stamp;
    FormatCurrentDateTime(stamp);
    QByteArray line = (stamp + ' ' + text).toUtf8();
    if (!text.contains('\n'))
        line.append('\n');
    m_file.write(line);
    ++m_lineCount;
    m_file.flush();
}
