#pragma once
// A project with one network (domain 0x123456, subnet 1) connected over the kit's in-process
// channel to simulated devices, on virtual time: what the commissioning tests start from.
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "CNetwork.h"
#include "DeviceProofs.h"
#include "CSubnet.h"
#include "ModelTestSupport.h"
#include "RudeHangupTimer.h"


#include <memory>
#include <string>

namespace commissioningtest {

// The device's "OtherInfo" image with its hang-up timer, as the adapter's configuration screen stores it.
inline void StoreOtherInfo(CCorvexProjectDatabase& db, const CController& c, std::uint8_t minutes)
{
    QString image = QString::asprintf("%02x", minutes);
    // An added adapter carries the image from its catalogue; a Tidewire device has none until stored.
    if (db.SetNVDataInProjDbs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), QStringLiteral("OtherInfo"), image) != 1)
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                                     "\"Controller_Type\", \"NVName\", \"Offline\", \"NVValue\", \"ChangedOrNot\") "
                                     "VALUES (?, ?, ?, ?, 'OtherInfo', 1, ?, 1)"),
                      {c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), c.GetControllerType(), image});
    ASSERT_EQ(rude::FindHangupTimer(db, c), std::optional<std::uint8_t>(minutes));
}

inline int StoredState(CCorvexProjectDatabase& db, const CController& c)
{
    return db.GetControllerConfigState(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID());
}

// The configuration NVs and FVs still marked changed.
inline int ChangedItems(CCorvexProjectDatabase& db, const CController& c)
{
    QStringList names, images;
    db.GetChangedConfigNVs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), names, images);
    int count = int(names.size());
    db.GetChangedConfigFVs(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), names, images);
    return count + int(names.size());
}

// The shared proof for a controller of the model, whose object is marked commissioned too.
inline void ExpectDeviceHoldsTheProject(CCorvexProjectDatabase& db, const CController& c,
                                        lonsim::Device& device)
{
    ControllerData record;
    record.Network_ID = c.GetNetworkID();
    record.Subnet_ID = c.GetSubnetID();
    record.Controller_ID = c.GetNodeID();
    ASSERT_EQ(db.Get_controller(record), 1) << c.GetName().toStdString();
    plugintest::ExpectDeviceHoldsTheProject(db, record, device);
    EXPECT_EQ(c.GetConfigState(), 2) << c.GetName().toStdString();
}

class CommissioningTest : public OnlinePlantTest {
protected:
    // The devices of the test; each is reached by its Neuron ID.
    virtual const char* Site() const = 0;

    void SetUp() override
    {
        OnlinePlantTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_devices.Load(Site(), error)) << error;
        ConnectPlant();
    }
    void TearDown() override
    {
        DisconnectPlant();
        OnlinePlantTest::TearDown();
    }

    // A controller of the project for the device with that Neuron ID.
    CController* AddController(const QString& name, int type, const QString& neuronId, std::uint8_t model = 0)
    {
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID(neuronId);
        controller->SetModelType(model);
        if (m_subnet->AddController(controller, 1, 0) != 1) {
            ADD_FAILURE() << "controller " << name.toStdString() << " not added";
            return nullptr;
        }
        return controller;
    }
    lonsim::Device& Device(const char* name) { return *m_devices.Simulator().device(name); }
    // The device's NV of that name as a 16-bit value, high byte first.
    static int Value16(lonsim::Device& device, const char* nv)
    {
        const lonproto::NvEntry* entry = device.nvByName(nv);
        return entry && entry->value.size() >= 2 ? (entry->value[0] << 8) | entry->value[1] : -1;
    }
    // The request codes the device was sent, in order (NV updates as 0x80).
    static std::vector<int> Codes(const lonsim::Device& device)
    {
        std::vector<int> codes;
        for (const auto& entry : device.log)
            if (!entry.apdu.empty())
                codes.push_back(entry.apdu[0] & 0x80 ? 0x80 : entry.apdu[0]);
        return codes;
    }

    SimulatedDevices m_devices;
};

} // namespace commissioningtest
