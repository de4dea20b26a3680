/*
 * Passes packets between a link and the devices hosted here. A packet from the link is decoded
 * once and given to each device in onPacket; a device sends through its DevicePort into
 * fromDevice, which puts the bytes on the link and then hands the packet to the other devices. One
 * mutex guards the link and the device list, and it is recursive because a device may send while
 * it is still receiving, which enters fromDevice again on the same thread.
 */
#include "Simulator.h"

#include "SiteFile.h"

#include <fstream>
#include <sstream>

namespace lonsim {

// A device's own way out: the channel and its neighbours on this simulator.
class Simulator::DevicePort : public lonproto::Link {
public:
    DevicePort(Simulator& simulator, const Device& device) : m_simulator(simulator), m_device(device) {}
    void send(const lonproto::Bytes& packet) override { m_simulator.fromDevice(m_device, packet); }

private:
    Simulator& m_simulator;
    const Device& m_device;
};

Simulator::Simulator(std::shared_ptr<lonproto::Link> link) { setLink(std::move(link)); }

Simulator::~Simulator() { setLink(nullptr); }

// The old link loses its receiver before the lock is taken and the pointer replaced, since its
// callback holds a bare this. The destructor relies on that by passing null.
void Simulator::setLink(std::shared_ptr<lonproto::Link> link)
{
    if (m_link)
        m_link->setReceiver(nullptr);
    std::lock_guard lock(m_mutex);
    m_link = std::move(link);
    if (m_link)
        m_link->setReceiver([this](const lonproto::Bytes& b) { onPacket(b); });
}

Device& Simulator::addDevice(std::unique_ptr<Device> device)
{
    std::lock_guard lock(m_mutex);
    // The port keeps a reference to the device and the map its address; both stay valid as the
    // device moves into the list, because only the owning pointer moves.
    auto port = std::make_unique<DevicePort>(*this, *device);
    device->attach(port.get());
    m_ports[device.get()] = std::move(port);
    m_devices.push_back(std::move(device));
    return *m_devices.back();
}

bool Simulator::loadSite(const std::string& text, std::string* error)
{
    // The whole text is parsed before the first device is added, so an error leaves the simulator
    // as it was.
    auto devices = parseSite(text, error, m_catalogue);
    if (!devices)
        return false;
    for (auto& d : *devices)
        addDevice(std::move(d));
    return true;
}

bool Simulator::loadSiteFile(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadSite(text.str(), error);
}

void Simulator::withDevices(const std::function<void(std::vector<std::unique_ptr<Device>>&)>& f)
{
    // f runs under the lock and may call other methods here.
    std::lock_guard lock(m_mutex);
    f(m_devices);
}

Device* Simulator::device(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    for (auto& d : m_devices)
        if (d->name == name)
            return d.get();
    return nullptr;
}

std::string Simulator::dump()
{
    std::lock_guard lock(m_mutex);
    std::string out;
    for (auto& d : m_devices)
        out += d->dump();
    return out;
}

void Simulator::fromDevice(const Device& sender, const lonproto::Bytes& bytes)
{
    std::shared_ptr<lonproto::Link> link;
    {
        std::lock_guard lock(m_mutex);
        link = m_link;
    }
    // Sent after this function's own lock is released, on a copy that keeps the link alive if it
    // is replaced meanwhile. Bytes that do not decode still go out, but reach no neighbour.
    if (link)
        link->send(bytes);
    auto packet = lonproto::decode(bytes);
    if (!packet)
        return;
    std::lock_guard lock(m_mutex);
    for (auto& d : m_devices)
        if (d.get() != &sender)
            d->receive(*packet);
}

void Simulator::onPacket(const lonproto::Bytes& bytes)
{
    auto packet = lonproto::decode(bytes);
    if (!packet)
        return;
    std::lock_guard lock(m_mutex);
    for (auto& d : m_devices)
        d->receive(*packet);
}

} // namespace lonsim
