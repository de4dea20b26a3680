#pragma once
// An operation run in a child process of the test program, to be killed while it works: the child is
// the program itself running one test that ordinary runs leave out (its name begins with
// "DISABLED_"), told by its environment what to work on. It says when it is set up, begins when it is
// told to, and says when it has finished.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace testsupport {

// What the child uses.
namespace child {

// A setting of the child's task ("LUMETRA_CHILD_<name>"); empty in an ordinary run.
inline QString setting(const char* name)
{
    return qEnvironmentVariable((QByteArray("LUMETRA_CHILD_") + name).constData());
}
// Says it is set up and waits for the word to begin.
inline void ready()
{
    std::fputs("\n@ready\n", stdout);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(1);
}
inline void done()
{
    std::fputs("\n@done\n", stdout);
    std::fflush(stdout);
}

} // namespace child

// A file's bytes, and the file given those bytes again, with no journal beside it.
inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline bool putBack(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path + QStringLiteral("-journal"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The moments of count kills, in milliseconds from the word to begin: spread over the length of a
// whole run and a little beyond, each at a random place in its part.
inline std::vector<int> killMoments(qint64 runMs, int count)
{
    std::vector<int> moments;
    const double part = double(std::max<qint64>(runMs, 20)) * 1.2 / count;
    for (int i = 0; i < count; ++i)
        moments.push_back(int((i + QRandomGenerator::global()->generateDouble()) * part));
    return moments;
}

class KilledChild {
public:
    // The test of this program that does the work, and the settings of its task.
    KilledChild(const QString& test, const QMap<QString, QString>& settings)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto it = settings.begin(); it != settings.end(); ++it)
            environment.insert("LUMETRA_CHILD_" + it.key(), it.value());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProgram(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
        // A folder that outlives the test: an earlier test may have left the process in one it removed.
        m_process.setWorkingDirectory(QDir::tempPath());
        m_process.setArguments({"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    }
    ~KilledChild()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // Starts the child and waits until it is set up (a minute at most).
    bool Start()
    {
        m_process.start();
        QElapsedTimer waited;
        waited.start();
        while (!m_output.contains("\n@ready\n") && m_process.state() != QProcess::NotRunning &&
               waited.elapsed() < 60000) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAll();
        }
        return m_output.contains("\n@ready\n");
    }
    // Tells it to begin and kills it after ms milliseconds, or, for a negative ms, lets it finish (two
    // minutes at most). True when it said it had finished.
    bool Run(int ms)
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten(1000);
        QElapsedTimer ran;
        ran.start();
        const int limit = ms < 0 ? 120000 : ms;
        while (m_process.state() != QProcess::NotRunning && ran.elapsed() < limit && !Finished())
            m_process.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(limit - ran.elapsed(), 5))));
        m_ranMs = ran.elapsed();
        m_process.kill();
        m_process.waitForFinished(10000);
        m_output += m_process.readAll();
        return Finished();
    }
    // From the word to begin to the kill or the end.
    qint64 RanMs() const { return m_ranMs; }
    QString Output() const { return QString::fromLocal8Bit(m_output); }

private:
    bool Finished()
    {
        m_output += m_process.readAll();
        return m_output.contains("\n@done\n");
    }

    QProcess m_process;
    QByteArray m_output;
    qint64 m_ranMs = 0;
};

} // namespace testsupport
