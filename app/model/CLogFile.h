#pragma once
// The program's trace log: lines stamped with the local date and time. After the line limit the file
// is written again from its start. WriteTraceLine writes to the log the program has set up.
#include <QFile>
#include <QString>
#include <stdexcept>

// Raised when a file cannot be opened; carries the path.
class CFileException : public std::runtime_error {
public:
    explicit CFileException(QString path)
        : std::runtime_error("cannot open file"), m_strFileName(std::move(path)) {}
    QString m_strFileName;
};

class CLogFile {
public:
    // Opens the file with the given modes; throws CFileException when it cannot.
    CLogFile(const QString& path, QIODevice::OpenMode flags);

    void WriteLine(QString text);
    int LineCount() const { return m_lineCount; }
    static constexpr int LineLimit = 2500;

private:
    QFile m_file;
    int m_lineCount = 1;
};

// The program's trace log ("Corvex.log"; not owned), null while there is none.
void SetTraceLog(CLogFile* log);
CLogFile* TraceLog();
// Writes a line to the program's trace log when there is one.
void WriteTraceLine(const QString& text);
