// lonsim: simulated LON devices on a CN/IP channel over UDP.
//   lonsim --site FILE [--port N] [--bind ADDRESS]
// SIGUSR1 prints the state of every device; SIGUSR2 makes every device send its service-pin message;
// SIGINT or SIGTERM ends the program.
#include "Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <pthread.h>

int main(int argc, char** argv)
{
    std::string site;
    lonproto::UdpEndpoint bind{"127.0.0.1", lonproto::kCnIpDefaultPort};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--site" && i + 1 < argc)
            site = argv[++i];
        else if (arg == "--port" && i + 1 < argc)
            bind.port = static_cast<std::uint16_t>(std::atoi(argv[++i]));
        else if (arg == "--bind" && i + 1 < argc)
            bind.host = argv[++i];
        else {
            std::cerr << "usage: lonsim --site FILE [--port N] [--bind ADDRESS]\n";
            return 2;
        }
    }
    if (site.empty()) {
        std::cerr << "usage: lonsim --site FILE [--port N] [--bind ADDRESS]\n";
        return 2;
    }

    // Signals are taken by sigwait below; block them before the link's thread starts.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    lonsim::Simulator simulator;
    std::string error;
    if (!simulator.loadSiteFile(site, &error)) {
        std::cerr << "lonsim: " << site << ": " << error << "\n";
        return 1;
    }
    auto link = std::make_shared<lonproto::UdpLink>(bind, std::vector<lonproto::UdpEndpoint>{}, true);
    if (!link->open(&error)) {
        std::cerr << "lonsim: " << error << "\n";
        return 1;
    }
    simulator.setLink(link);
    std::cout << "lonsim: listening on " << bind.host << ":" << link->localPort() << "\n" << std::flush;

    for (;;) {
        int s = 0;
        if (sigwait(&signals, &s) != 0)
            continue;
        if (s == SIGUSR1) {
            std::cout << simulator.dump() << std::flush;
        } else if (s == SIGUSR2) {
            simulator.withDevices([](auto& devices) {
                for (auto& d : devices)
                    d->sendServicePin();
            });
        } else {
            break;
        }
    }
    simulator.setLink(nullptr);
    link->close();
    return 0;
}
