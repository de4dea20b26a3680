#pragma once
// The program's trace log: lines stamped with the local date and time, each flushed at once. After
// the line limit the file starts again, emptied, from its start. WriteTraceLine writes to the log
// the program has set up.
#include <QFile>
#include <QString>
#include <stdexcept>

// Raised when a file cannot be opened, written or flushed; carries the path.
class CFileException : public std::runtime_error {
public:
    explicit CFileException(QString path, const char* what = "cannot open file")
        : std::runtime_error(what), m_strFileName(std::move(path)) {}
    QString m_strFileName;
};

class CLogFile {
public:
    // Opens the file with the given modes; throws CFileException when it cannot.
    CLogFile(const QString& path, QIODevice::OpenMode flags);
    virtual ~CLogFile() = default;

    // One record: the date-time text, a blank, the text, and CR LF unless the text holds a line
    // feed of its own. Throws CFileException when the record cannot be written or flushed.
    void WriteLine(QString text);
    // Raw bytes as one record, with the same wrap and flush.
    virtual void Write(const void* bytes, qint64 count);
    // Only the path text changes: the open file stays the one written to.
    virtual void SetFilePath(const QString& path) { m_path = path; }
    QString GetFilePath() const { return m_path; }
    // "Date: 01/05/26 Time: 02:02:03 pm"
    static void GetDateTimeText(QString& text);

    unsigned LineCount() const { return m_lineCount; }
    static constexpr unsigned LineLimit = 2500;

private:
    // Past the limit the file is emptied and written from its start again.
    void Wrap();
    void Put(const QByteArray& bytes);
    void Flush();

    QFile m_file;
    QString m_path;
    unsigned m_lineCount = 1;
};

// The program's trace log ("Corvex.log"; not owned), null while there is none.
void SetTraceLog(CLogFile* log);
CLogFile* TraceLog();
// Writes a line to the program's trace log when there is one; a log that cannot be written drops
// the line.
void WriteTraceLine(const QString& text);
