#pragma once
// The lonsim program of the build as a test starts it: on a site file, on a loopback port the system
// gives it, with its sanitizers' reports (in a build with them) going to a file of its own run, and
// its end looked at: a report of lonsim itself, or an end it was not told, fails the test that
// started it. Pause, resume and kill it as a site that stops answering. Header only, with no library
// of its own beyond Qt and GoogleTest.
#include "LonsimState.h"
#include "TestSupport.h"
#include "UdpPort.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

namespace testsupport {

class LonsimProcess {
public:
    LonsimProcess() = default;
    ~LonsimProcess() { Stop(); }
    LonsimProcess(const LonsimProcess&) = delete;
    LonsimProcess& operator=(const LonsimProcess&) = delete;

    // Starts the program on the site file, on that port (0: one the system gives); its reports go into
    // folder. False, with what it said, when it does not come to listen within 10 s.
    bool Start(const QString& site, const QString& folder, QString* said = nullptr, int port = 0)
    {
        if (m_ran)
            Stop();
        m_reports = folder + QStringLiteral("/lonsim-reports");
        QDir().mkpath(m_reports);
        m_endedOnPurpose = false;
        m_paused = false;
        m_process.setProcessEnvironment(ReportingEnvironment(m_reports + QStringLiteral("/lonsim")));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(binDirectory() + QStringLiteral("/lonsim"), {"--site", site, "--port", QString::number(port)});
        if (!m_process.waitForStarted(5000))
            return false;
        m_pid = m_ran = int(m_process.processId());
        QString seen;
        int listening = 0;
        for (int waited = 0; waited < 10000 && !(listening = lonsimListeningPort(seen)); waited += 50) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(50);
            seen += QString::fromLocal8Bit(m_process.readAll());
        }
        if (said)
            *said = seen;
        m_port = listening;
        return listening != 0;
    }

    // Any thread may ask these three. The process while it runs, 0 once it has ended.
    int ProcessId() const { return m_pid; }
    int Port() const { return m_port; }
    QProcess& Process() { return m_process; }
    // The folder its reports go to ("lonsim.<pid>" in it).
    QString ReportFolder() const { return m_reports; }
    // Whether it may still answer what it was sent (lonsimBehind); a paused one does not.
    bool Behind() const { return !m_paused && m_port && lonsimBehind(ProcessId(), m_port); }

    // Stops it (SIGSTOP) until Resume, as a site that stops answering: true once every thread of it
    // has stopped. A clock that waits while it is Behind no longer waits for it.
    bool Pause()
    {
        m_paused = true;
        return stopProcess(ProcessId());
    }
    void Resume()
    {
        if (m_paused && m_pid)
            ::kill(pid_t(m_pid.load()), SIGCONT);
        m_paused = false;
    }
    // Ends it at once (SIGKILL), as a site that goes away; its exit status is then not a finding.
    void Kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_endedOnPurpose = true;
        m_pid = 0;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Ends it (SIGTERM) unless it has ended; what its end and its reports say of lonsim itself: empty
    // when it ended as told (status 0, or the kill it was given) and reported nothing.
    QString End()
    {
        QString findings;
        m_pid = 0;
        if (m_process.state() != QProcess::NotRunning) {
            if (m_paused)
                ::kill(pid_t(m_ran), SIGCONT);
            m_paused = false;
            m_process.terminate();
            if (!m_process.waitForFinished(20000)) {
                findings += QStringLiteral("lonsim did not end when told to (SIGTERM)\n");
                m_endedOnPurpose = true;
                m_process.kill();
                m_process.waitForFinished(10000);
            }
        }
        if (m_ran == 0)
            return findings;
        if (!m_endedOnPurpose) {
            if (m_process.exitStatus() == QProcess::CrashExit)
                findings += QStringLiteral("lonsim ended by a signal of its own (%1)\n").arg(SignalOf(m_process));
            else if (m_process.exitCode() != 0)
                findings += QStringLiteral("lonsim ended with status %1\n").arg(m_process.exitCode());
        }
        findings += ReportsOf(m_reports + QStringLiteral("/lonsim"), m_ran);
        m_ran = 0;
        m_port = 0;
        return findings;
    }
    // Ends it and fails the running test with what End found.
    void Stop()
    {
        const QString findings = End();
        if (!findings.isEmpty())
            ADD_FAILURE() << findings.toStdString() << "(its sanitizer reports, when any, are in "
                          << m_reports.toStdString() << ")";
    }

    // The test's own environment with the sanitizers' reports of a child sent to files named
    // "<path>.<pid>": the options the test runs under are kept.
    static QProcessEnvironment ReportingEnvironment(const QString& path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            const QString options = environment.value(QLatin1String(name));
            environment.insert(QLatin1String(name),
                               (options.isEmpty() ? QString() : options + QLatin1Char(':')) + "log_path=" + path);
        }
        return environment;
    }
    // What the sanitizer reports of the child pid at path say; empty when it wrote none.
    static QString ReportsOf(const QString& path, int pid)
    {
        QFile file(path + QLatin1Char('.') + QString::number(pid));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray report = file.readAll();
        return report.trimmed().isEmpty() ? QString()
                                          : QStringLiteral("lonsim's sanitizer report (%1):\n%2\n")
                                                .arg(file.fileName(), QString::fromLocal8Bit(report));
    }

private:
    // The signal that ended a process QProcess saw crash, read from its wait status.
    static int SignalOf(const QProcess& process) { return process.exitCode(); }

    QProcess m_process;
    QString m_reports;
    std::atomic<int> m_pid{0};
    std::atomic<int> m_port{0};
    std::atomic<bool> m_paused{false};
    int m_ran = 0; // the process of the last start, until its end has been looked at
    bool m_endedOnPurpose = false;
};

} // namespace testsupport
