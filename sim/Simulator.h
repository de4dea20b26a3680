#pragma once
// Hosts simulated devices on one link: every packet heard goes to every device.
#include "Device.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lonsim {

class Simulator {
public:
    explicit Simulator(std::shared_ptr<lonproto::Link> link = nullptr);
    ~Simulator();

    void setLink(std::shared_ptr<lonproto::Link> link);
    Device& addDevice(std::unique_ptr<Device> device);
    // Adds the devices of a site description; false with error set when a line is wrong (nothing
    // is added then).
    bool loadSite(const std::string& text, std::string* error = nullptr);
    bool loadSiteFile(const std::string& path, std::string* error = nullptr);

    // Device access from another thread than the link's goes through here.
    void withDevices(const std::function<void(std::vector<std::unique_ptr<Device>>&)>& f);
    Device* device(const std::string& name); // only while no link thread runs, or inside withDevices
    std::string dump();

private:
    void onPacket(const lonproto::Bytes& bytes);
    std::recursive_mutex m_mutex;
    std::shared_ptr<lonproto::Link> m_link;
    std::vector<std::unique_ptr<Device>> m_devices;
};

} // namespace lonsim
