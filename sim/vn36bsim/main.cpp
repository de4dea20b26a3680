// vn36bsim: the simulated VN36B controller behind its HTTPS proxy page on loopback, for the demo.
//   vn36bsim --port N --certificate FILE --key FILE [--user NAME --password TEXT]
// The certificate and its key are PEM files (an EC key); the program that reaches it trusts the
// certificate through its "TrustedCertificates" setting. SIGINT or SIGTERM ends the program.
#include "VN36BDevice.h"
#include "VN36BHttpsServer.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: vn36bsim --port N --certificate FILE --key FILE [--user NAME --password TEXT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Signals are taken by sigwait below; block them before any thread starts.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int s : {SIGINT, SIGTERM})
        sigaddset(&blocked, s);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    QCoreApplication application(argc, argv);
    // 0: a port the system chooses, said in the "listening" line.
    int port = -1;
    vn36bsim::Identity identity;
    QString user, password;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(arg, "--port") && hasValue)
            port = std::atoi(argv[++i]);
        else if (!std::strcmp(arg, "--certificate") && hasValue)
            identity.certificate = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(arg, "--key") && hasValue)
            identity.key = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(arg, "--user") && hasValue)
            user = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(arg, "--password") && hasValue)
            password = QString::fromLocal8Bit(argv[++i]);
        else
            return usage();
    }
    if (port < 0 || port > 65535 || identity.certificate.isEmpty() || identity.key.isEmpty())
        return usage();

    vn36bsim::VN36BDevice device;
    if (!user.isEmpty())
        device.inspect([&](vn36bsim::SimController& c) {
            c.user = user;
            c.password = password;
        });
    vn36bsim::VN36BHttpsServer server(identity, QSsl::TlsV1_2OrLater, quint16(port));
    if (!server.isListening()) {
        std::fprintf(stderr, "vn36bsim: cannot listen on 127.0.0.1:%d with %s\n", port,
                     qPrintable(identity.certificate));
        return 1;
    }
    device.attach(server);
    std::printf("vn36bsim: listening on 127.0.0.1:%d\n", int(server.port()));
    std::fflush(stdout);

    int s = 0;
    while (sigwait(&blocked, &s) != 0) {
    }
    server.shutDown();
    return 0;
}
