// What a test that starts the lonsim program sees of lonsim itself (testsupport::LonsimProcess): a
// sanitizer report it writes, an end by a signal it was not given, or a status other than 0 is a
// finding of that test; a stop as told, or a kill the test gave it, is none.
#include "LonsimProcess.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

constexpr char kSite[] = "device FCU type=10 neuron=04A5C1000801\n  nv 6 nvoSpaceTemp 2 0bb8\n";

// The environment a process was started with, its entries one a line.
QString environmentOf(int pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().replace('\0', '\n')) : QString();
}

bool endsWithin10s(testsupport::LonsimProcess& lonsim)
{
    return lonsim.Process().waitForFinished(10000);
}

} // namespace

TEST(LonsimProcessTest, ASanitizerReportOrAnEndItWasNotToldIsAFindingOfTheTestThatStartedIt)
{
    testsupport::TempDir dir;
    const QString site = dir.file("lonsim.site");
    {
        QFile file(site);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSite);
    }
    const struct Case {
        const char* what;
        std::function<void(testsupport::LonsimProcess&)> happens;
        QString finding; // what the finding says; empty: there is none
    } cases[] = {
        {"stopped as told", [](testsupport::LonsimProcess&) {}, {}},
        {"killed by the test", [](testsupport::LonsimProcess& lonsim) { lonsim.Kill(); }, {}},
        {"paused by the test and stopped", [](testsupport::LonsimProcess& lonsim) { ASSERT_TRUE(lonsim.Pause()); }, {}},
        // As a sanitizer's report lands: in the file its options name for this process.
        {"a report of its own",
         [](testsupport::LonsimProcess& lonsim) {
             QFile report(lonsim.ReportFolder() + QStringLiteral("/lonsim.%1").arg(lonsim.ProcessId()));
             ASSERT_TRUE(report.open(QIODevice::WriteOnly));
             report.write("==4711==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n");
         },
         "heap-use-after-free on address 0x602000000010"},
        // As a finding with abort_on_error ends it.
        {"ended by a signal of its own",
         [](testsupport::LonsimProcess& lonsim) {
             ::kill(pid_t(lonsim.ProcessId()), SIGABRT);
             ASSERT_TRUE(endsWithin10s(lonsim));
         },
         "lonsim ended by a signal of its own (6)"},
        // A fault of lonsim itself: in a build with the sanitizers its own runtime reports it into the
        // file, and ends it.
        {"a fault of its own",
         [](testsupport::LonsimProcess& lonsim) {
             ::kill(pid_t(lonsim.ProcessId()), SIGSEGV);
             ASSERT_TRUE(endsWithin10s(lonsim));
         },
#if defined(__SANITIZE_ADDRESS__)
         "ERROR: AddressSanitizer: SEGV"},
#else
         "lonsim ended by a signal of its own (11)"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LonsimProcess lonsim;
        QString said;
        ASSERT_TRUE(lonsim.Start(site, dir.path(), &said)) << said.toStdString();
        // The sanitizers of lonsim write where the check reads, with the options the test runs under.
        const QString environment = environmentOf(lonsim.ProcessId());
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            EXPECT_TRUE(environment.contains(QStringLiteral("%1=%2log_path=%3/lonsim\n")
                                                 .arg(QLatin1String(name),
                                                      qEnvironmentVariableIsEmpty(name)
                                                          ? QString()
                                                          : qEnvironmentVariable(name) + QLatin1Char(':'),
                                                      lonsim.ReportFolder())))
                << name << "\n"
                << environment.toStdString();
        c.happens(lonsim);
        const QString findings = lonsim.End();
        if (c.finding.isEmpty()) {
            EXPECT_EQ(findings, QString());
        } else {
            EXPECT_TRUE(findings.contains(c.finding)) << findings.toStdString();
        }
    }
}
