// lonsim: simulated LON devices on a CN/IP channel over UDP.
//   lonsim --site FILE [--port N] [--bind ADDRESS]
//   lonsim --check FILE: checks the site against the shipped catalogues (every nv line at the
//   index its model's catalogue gives that NV, every file its file variables travel in listed)
//   and ends, 0 when it holds.
// SIGUSR1 prints the state of every device; SIGUSR2 makes every device send its service-pin message;
// SIGINT or SIGTERM ends the program. A line "set DEVICE NV HEX" on standard input makes the device's
// application write that output NV, which goes where the device's tables bind it; lonsim answers
// "set: done" or "set: refused" (no such device or NV, or a value of another length). A line
// "silent DEVICE COUNT [AFTER]" leaves the device's next COUNT requests (each with its retries)
// unanswered, once it has answered AFTER more (0 when not given), as a device that drops off the
// channel for a moment or restarts after a command; lonsim answers "silent: done" or "silent: refused".
#include "Catalogue.h"
#include "Simulator.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sstream>
#include <thread>

namespace {

// What the check finds wrong, one line each; empty when the site holds.
std::vector<std::string> checkSite(std::istream& in)
{
    std::vector<std::string> faults;
    std::string deviceName;
    int type = -1;
    std::set<int> files, memoryFiles;
    auto endDevice = [&] {
        if (type < 0)
            return;
        const std::vector<lonsim::CatalogueNv> nvs = lonsim::catalogueNvs(type);
        const auto has = [&](const char* name) {
            return std::any_of(nvs.begin(), nvs.end(), [&](const auto& nv) { return nv.name == name; });
        };
        const struct {
            int fvClass;
            const char* nv; // what the device needs to move them at all
            const std::set<int>& listed;
            const char* line;
        } kinds[] = {{1, lonsim::kFileRequestNv, files, "file"}, {2, lonsim::kFileDirectoryNv, memoryFiles, "memfile"}};
        for (const auto& kind : kinds)
            if (has(kind.nv))
                for (int index : lonsim::catalogueFileIndexes(type, kind.fvClass))
                    if (!kind.listed.count(index))
                        faults.push_back(deviceName + ": no " + kind.line + " " + std::to_string(index) +
                                         " of its catalogue");
        files.clear();
        memoryFiles.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "device") {
            endDevice();
            words >> deviceName;
            type = -1;
            for (std::string key; words >> key;)
                if (key.rfind("type=", 0) == 0)
                    type = std::atoi(key.c_str() + 5);
        } else if (first == "nv" && type >= 0) {
            int index = -1;
            std::string name;
            int size = 0;
            words >> index >> name >> size;
            const std::vector<lonsim::CatalogueNv> nvs = lonsim::catalogueNvs(type);
            if (nvs.empty())
                continue;
            const auto at = std::find_if(nvs.begin(), nvs.end(), [&](const auto& nv) { return nv.index == index; });
            const auto named = std::find_if(nvs.begin(), nvs.end(), [&](const auto& nv) { return nv.name == name; });
            if (named != nvs.end() && named->index != index)
                faults.push_back(deviceName + ": " + name + " at " + std::to_string(index) + ", the catalogue has it at " +
                                 std::to_string(named->index));
            else if (at != nvs.end() && (at->name != name || at->size != size))
                faults.push_back(deviceName + ": nv " + std::to_string(index) + " is " + at->name + " of " +
                                 std::to_string(at->size) + " bytes in the catalogue");
        } else if ((first == "file" || first == "memfile") && type >= 0) {
            int index = -1;
            words >> index;
            (first == "file" ? files : memoryFiles).insert(index);
        }
    }
    endDevice();
    return faults;
}

} // namespace

int main(int argc, char** argv)
{
    std::string site;
    lonproto::UdpEndpoint bind{"127.0.0.1", lonproto::kCnIpDefaultPort};
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
        std::ifstream in(argv[2]);
        if (!in) {
            std::cerr << "lonsim: cannot read " << argv[2] << "\n";
            return 1;
        }
        const std::vector<std::string> faults = checkSite(in);
        for (const std::string& fault : faults)
            std::cerr << argv[2] << ": " << fault << "\n";
        if (faults.empty()) {
            // The parse the program runs must take it too.
            lonsim::Simulator simulator;
            std::string error;
            if (!simulator.loadSiteFile(argv[2], &error)) {
                std::cerr << argv[2] << ": " << error << "\n";
                return 1;
            }
        }
        return faults.empty() ? 0 : 1;
    }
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
    std::mutex output;
    std::cout << "lonsim: listening on " << bind.host << ":" << link->localPort() << "\n" << std::flush;

    // Ends with the process; it blocks the signals as the main thread does.
    std::thread([&simulator, &output] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string verb, device, nv, hex;
            if (!(words >> verb >> device >> nv))
                continue;
            if (verb == "silent") {
                bool silenced = false;
                const int count = std::atoi(nv.c_str());
                int after = 0;
                words >> after;
                simulator.withDevices([&](auto&) {
                    lonsim::Device* d = simulator.device(device);
                    if (d && count > 0 && after >= 0) {
                        d->faults.silentFrom = int(d->log.size()) + 1 + after;
                        d->faults.silentFor = count;
                        silenced = true;
                    }
                });
                std::lock_guard lock(output);
                std::cout << (silenced ? "silent: done\n" : "silent: refused\n") << std::flush;
                continue;
            }
            if (!(words >> hex) || verb != "set")
                continue;
            bool set = false;
            if (const std::optional<lonproto::Bytes> value = lonproto::parseHex(hex))
                simulator.withDevices([&](auto&) {
                    if (lonsim::Device* d = simulator.device(device))
                        set = d->setOutput(nv, *value);
                });
            std::lock_guard lock(output);
            std::cout << (set ? "set: done\n" : "set: refused\n") << std::flush;
        }
    }).detach();

    for (;;) {
        int s = 0;
        if (sigwait(&signals, &s) != 0)
            continue;
        if (s == SIGUSR1) {
            // The marker tells a reader of the pipe that the whole state has come, however it is split.
            std::lock_guard lock(output);
            std::cout << simulator.dump() << "end of dump\n" << std::flush;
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
