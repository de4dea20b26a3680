#pragma once
// Hosts simulated devices on one link: every packet heard goes to every device, and what a device
// sends goes out on the link and to the other devices hosted here.
#include "Catalogue.h"
#include "Device.h"

#include <functional>
#include <map>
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
    // Where devices of a site get the NV table of their type (default: the catalogue files); an
    // empty source leaves them with their nv lines only.
    void setCatalogue(CatalogueSource source) { m_catalogue = std::move(source); }
    // Adds the devices of a site description; false with error set when a line is wrong (nothing
    // is added then).
    bool loadSite(const std::string& text, std::string* error = nullptr);
    bool loadSiteFile(const std::string& path, std::string* error = nullptr);

    // Device access from another thread than the link's goes through here.
    void withDevices(const std::function<void(std::vector<std::unique_ptr<Device>>&)>& f);
    Device* device(const std::string& name); // only while no link thread runs, or inside withDevices
    std::string dump();

private:
    class DevicePort;
    void onPacket(const lonproto::Bytes& bytes);
    void fromDevice(const Device& sender, const lonproto::Bytes& bytes);
    std::recursive_mutex m_mutex;
    std::shared_ptr<lonproto::Link> m_link;
    std::vector<std::unique_ptr<Device>> m_devices;
    std::map<const Device*, std::unique_ptr<lonproto::Link>> m_ports;
    CatalogueSource m_catalogue = catalogueNvs;
};

} // namespace lonsim
