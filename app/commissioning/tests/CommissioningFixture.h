#pragma once
// A project with one network (domain 0x123456, subnet 1) connected over the kit's in-process
// channel to simulated devices, on virtual time: what the commissioning tests start from.
#include "CAddressTableEntry.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ModelTestSupport.h"
#include "RudeHangupTimer.h"


#include <memory>
#include <sstream>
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

// Every table and configuration image of the project against what the device holds.
inline void ExpectDeviceHoldsTheProject(CCorvexProjectDatabase& db, const CController& c, lonsim::Device& device)
{
    SCOPED_TRACE(c.GetName().toStdString());
    const int net = c.GetNetworkID();
    const std::uint8_t sub = c.GetSubnetID(), node = c.GetNodeID();
    EXPECT_EQ(device.state, 4) << "configured and on line";
    CDomainTableEntry domain(net, sub, node);
    for (std::uint8_t i = 0; i < 2; ++i) {
        std::array<std::uint8_t, 15> stored{};
        domain.SetDomainIndex(i);
        domain.Read(stored.data());
        EXPECT_EQ(lonproto::Bytes(stored.begin(), stored.end()), device.domains[i].bytes()) << "domain " << int(i);
    }
    CAddressTableEntry table(net, sub, node, 15);
    for (std::uint8_t i = 0; i < 15; ++i) {
        std::array<std::uint8_t, 5> stored{};
        table.SelectEntry(i);
        table.ReadEntry(stored.data());
        EXPECT_EQ(stored, device.addressTable[i]) << "address entry " << int(i);
    }
    QStringList entries, boundIndexes;
    db.GetSelectorTableData(net, sub, node, entries, boundIndexes);
    QList<unsigned short> indexes;
    ASSERT_EQ(m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(std::uint8_t(c.GetControllerType()), indexes), 1);
    for (unsigned short index : indexes) {
        const lonproto::NvEntry* nv = device.nvByIndex(index);
        ASSERT_NE(nv, nullptr) << index;
        const qsizetype bound = boundIndexes.indexOf(QString::number(index));
        if (bound >= 0) {
            std::array<std::uint8_t, 3> entry{};
            CNVUtility::convert_hex_to_byte(entries[bound].toLatin1().constData(), entry.data(), 3);
            EXPECT_EQ(nv->config, entry) << "bound NV " << index;
        } else {
            EXPECT_EQ(nv->selector(), 0x3FFF - index) << "unbound NV " << index;
            EXPECT_EQ(nv->config[2] & 0x0F, 15) << "unbound NV " << index;
        }
    }
    QStringList names, images;
    db.GetConfigNVs(net, sub, node, names, images);
    EXPECT_FALSE(names.isEmpty());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const lonproto::NvEntry* nv = device.nvByName(names[i].toStdString());
        ASSERT_NE(nv, nullptr) << names[i].toStdString();
        EXPECT_EQ(lonproto::hex(nv->value), images[i].left(2 * nv->size).toUpper().toStdString())
            << names[i].toStdString();
    }
    const lonproto::NvEntry* inUse = device.nvByName("nviInUse");
    ASSERT_NE(inUse, nullptr);
    EXPECT_EQ(lonproto::hex(inUse->value), "0000") << "the lock is released";

    EXPECT_EQ(c.GetConfigState(), 2);
    EXPECT_EQ(StoredState(db, c), 2);
    EXPECT_EQ(ChangedItems(db, c), 0);
    QString image;
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(net, sub, node, image), 0);
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(net, sub, node, image), 0);
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(sub, net, node), 0);
}

// The device of a lonsim state dump, as far as the dump tells it.
inline std::unique_ptr<lonsim::Device> DeviceFromDump(const std::string& dump, const std::string& name)
{
    auto device = std::make_unique<lonsim::Device>();
    std::istringstream lines(dump);
    std::string line;
    bool inDevice = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "device") {
            std::string deviceName;
            words >> deviceName;
            inDevice = deviceName == name;
            if (const auto at = line.find(" state="); inDevice && at != std::string::npos)
                device->state = std::uint8_t(std::stoi(line.substr(at + 7)));
            continue;
        }
        if (!inDevice)
            continue;
        int index = 0;
        std::string rest;
        if (word == "domain") {
            words >> index >> rest;
            device->domains[std::size_t(index)] = lonproto::DomainEntry::fromBytes(lonproto::parseHex(rest)->data());
        } else if (word == "address") {
            words >> index >> rest;
            const lonproto::Bytes bytes = *lonproto::parseHex(rest);
            std::copy(bytes.begin(), bytes.end(), device->addressTable[std::size_t(index)].begin());
        } else if (word == "nv") {
            std::string nvName, config, value;
            words >> index >> nvName >> config >> value;
            const lonproto::Bytes bytes = *lonproto::parseHex(value.substr(6));
            lonproto::NvEntry& nv = device->addNv(std::uint16_t(index), nvName, std::uint8_t(bytes.size()), bytes);
            const lonproto::Bytes entry = *lonproto::parseHex(config.substr(7));
            std::copy(entry.begin(), entry.end(), nv.config.begin());
        }
    }
    return device;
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
