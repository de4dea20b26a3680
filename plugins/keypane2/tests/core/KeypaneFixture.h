#pragma once
// The Keypane plug-in's core tests on the shared plug-in fixture: the plant with one Keypane "KP2_1"
// added as the program adds it, and the plug-in's call context on it, current as an export makes it.
// Controllers the Keypane shows are added by each test.
#include "CConfigImage.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <QString>

class KeypaneTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kKeypane = "KP2_1";

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant());
        ASSERT_NE(Add(QLatin1String(kKeypane), ctype::Keypane2, 40), nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }

    // A new export call on the Keypane: the model starts empty.
    keypane2::CKeypaneContext& Begin() { return m_context.Begin(plugintest::HostEntry(Keypane())); }
    keypane2::CKeypaneContext& kp() { return *m_context; }
    ControllerData Keypane() { return Record(QLatin1String(kKeypane)); }
    // A new call that loads what the last one saved.
    keypane2::CKeypaneContext& Reload()
    {
        Begin();
        EXPECT_EQ(kp().LoadKeypaneConfiguration(), 1);
        return kp();
    }

    // A device of the model for the project's controller, appended to the list.
    keypane2::PhysicalDevice* Device(const QString& controller)
    {
        const ControllerData record = Record(controller);
        auto device = std::make_unique<keypane2::PhysicalDevice>();
        device->bySubnet = record.Subnet_ID;
        device->byNodeAddress = record.Controller_ID;
        device->byModelTypeIndex = std::uint8_t(record.Controller_Type);
        device->name = record.Controller_Name;
        kp().Devices().push_back(std::move(device));
        return kp().Devices().back().get();
    }
    // A device at an address no controller has.
    keypane2::PhysicalDevice* Device(int subnet, int node, int type)
    {
        auto device = std::make_unique<keypane2::PhysicalDevice>();
        device->bySubnet = std::uint8_t(subnet);
        device->byNodeAddress = std::uint8_t(node);
        device->byModelTypeIndex = std::uint8_t(type);
        kp().Devices().push_back(std::move(device));
        return kp().Devices().back().get();
    }
    static keypane2::LogicalObject* Object(keypane2::PhysicalDevice* device, int kind, const QString& name)
    {
        auto object = std::make_unique<keypane2::LogicalObject>();
        object->SetKind(name, std::uint8_t(kind), 0);
        device->objects.push_back(std::move(object));
        return device->objects.back().get();
    }

    // The Keypane's stored record, as the catalogue decodes it.
    pluginkit::CConfigImage Stored(const QString& record)
    {
        return pluginkit::CConfigImage::FV(Keypane(), record);
    }
    int StoredByte(const QString& record, const QString& field) { return Stored(record).Byte(field); }
    int StoredWord(const QString& record, const QString& field) { return Stored(record).Word(field); }

    plugintest::ExportCall<keypane2::CKeypaneContext> m_context;
};
