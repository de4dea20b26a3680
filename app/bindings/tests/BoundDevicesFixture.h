#pragma once
// A project network on line with simulated devices, over the kit's in-process channel or over UDP on
// loopback, on virtual time: bindings are made in the project and downloaded into the devices'
// tables, and a device's output must then reach the bound inputs.
#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ModelTestSupport.h"

#include <memory>
#include <optional>
#include <string>

namespace bindingtest {

enum class Transport { InProcess, Udp };

inline std::string TransportName(const ::testing::TestParamInfo<Transport>& info)
{
    return info.param == Transport::Udp ? "Udp" : "InProcess";
}

class BoundDevicesTest : public OnlinePlantTest, public ::testing::WithParamInterface<Transport> {
protected:
    virtual const char* Site() const = 0;

    void SetUp() override
    {
        OnlinePlantTest::SetUp();
        std::string error;
        if (GetParam() == Transport::Udp) {
            m_udp.emplace();
            ASSERT_TRUE(m_udp->Load(Site(), error)) << error;
        } else {
            m_inProcess.emplace();
            ASSERT_TRUE(m_inProcess->Load(Site(), error)) << error;
        }
        ConnectPlant();
    }
    void TearDown() override
    {
        DisconnectPlant();
        Workspace().SetCommunication(&m_comm);
        m_lon.reset();
        m_udp.reset();
        m_inProcess.reset();
        OnlinePlantTest::TearDown();
    }

    // A controller of the project for the device with that Neuron ID, commissioned.
    CController* AddCommissioned(const QString& name, int type, const QString& neuronId)
    {
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID(neuronId);
        if (m_subnet->AddController(controller, 1, 0) != 1) {
            delete controller;
            ADD_FAILURE() << "controller " << name.toStdString() << " not added";
            return nullptr;
        }
        controller->SetConfigState(2);
        return controller;
    }
    // The domain, address and selector tables of the project written into the controller's device.
    void Download(CController& controller)
    {
        CEchelonBusAddress address;
        address.Make_LonBus_Address(controller.GetNeuronID().toLatin1().constData());
        EXPECT_EQ(controller.UpdateDomainTable(address), 1) << controller.GetName().toStdString();
        EXPECT_EQ(controller.UpdateAddressTable(address), 1) << controller.GetName().toStdString();
        EXPECT_EQ(controller.UpdateSelectorTable(address, 0), 1) << controller.GetName().toStdString();
    }
    lonsim::Simulator& Simulator() { return m_udp ? m_udp->Simulator() : m_inProcess->Simulator(); }
    // Sets the device's output; it sends the update where its tables bind it. The simulator hands it
    // to its other devices before this returns, whatever the link.
    bool SetOutput(const char* device, const char* nv, const lonproto::Bytes& value)
    {
        bool set = false;
        Simulator().withDevices([&](auto&) { set = Simulator().device(device)->setOutput(nv, value); });
        return set;
    }
    // The device's NV of that name in hex, "" when it has none.
    std::string Value(const char* device, const char* nv)
    {
        std::string value;
        Simulator().withDevices([&](auto&) {
            if (const lonproto::NvEntry* entry = Simulator().device(device)->nvByName(nv))
                value = lonproto::hex(entry->value);
        });
        return value;
    }
    int StoredState(const QString& name)
    {
        return PluginTest::Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name})
            .toInt();
    }

    std::optional<SimulatedDevices> m_inProcess;
    std::optional<modeltest::UdpSimulatedDevices> m_udp;
};

} // namespace bindingtest
