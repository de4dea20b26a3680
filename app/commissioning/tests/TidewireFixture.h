#pragma once
// Back-end 1: a project whose network is connected over the simulated Tidewire interface on a
// pseudo-terminal, through the driver; the interface's node answers for every controller.
#include "CommServices.h"
#include "CommState.h"
#include "CSerialDriver.h"
#include "ModelTestSupport.h"
#include "Settings.h"
#include "TWireDriver.h"
#include "TidewireSimulator.h"

namespace commissioningtest {

class TidewireNetworkTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::connectionState() = comm::ConnectionState();
        ASSERT_TRUE(m_sim.isOpen());
        platform::writeSetting(kTWirePortsKey, "COM3", m_sim.devicePath());
        modeltest::UseCommSettings(0, 3, QStringLiteral("UNUSED"), 3, 115200); // the Tidewire on COM3
        m_lon = CreateLonCommServices();
        Workspace().SetCommunication(m_lon.get());
        // The window the connection registers for the interface's unasked messages.
        Workspace().SetMainWindow(&m_window);
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 0x123456, 3);
        ASSERT_NE(m_network, nullptr);
        m_subnet = modeltest::AddSubnet(*m_network, 1, "FLOOR 1");
        ASSERT_EQ(m_network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
        ASSERT_EQ(comm::connectionState().backEnd, comm::kBackEndTidewire);
    }
    void TearDown() override
    {
        if (m_network)
            m_network->Disconnect();
        if (Current())
            Current()->Close();
        TWireShutdown();
        comm::connectionState() = comm::ConnectionState();
        ModelTest::TearDown();
    }
    // A controller of the project on subnet 1.
    CController* AddController(const QString& name, int type, const QString& neuronId)
    {
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID(neuronId);
        if (m_subnet->AddController(controller, 1, 0) != 1) {
            ADD_FAILURE() << "controller " << name.toStdString() << " not added";
            return nullptr;
        }
        return controller;
    }

    tidewiresim::TidewireSimulator m_sim;
    QObject m_window;
    std::unique_ptr<CommServices> m_lon;
    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
};

} // namespace commissioningtest
