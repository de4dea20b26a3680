#pragma once
// The remote I/O plug-in's tests on the shared plug-in fixture: the plant made as the program makes
// it with a building manager "VN36A_1" (node 10) and the module "RIO_1" (node 20) added as the
// program adds them, the module associated with the manager's slot 1 ("nviRioAi_1" takes its
// "nvoRioAi", "nvoRemoteCmd_8" drives its "nviRemoteCmd[0]"), and the plug-in's call context on the
// module, made current as an export makes it.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "NameTables.h"
#include "PluginFixture.h"
#include "RioContext.h"

#include <memory>

class RioTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kModule = "RIO_1";
    static constexpr const char* kMaster = "VN36A_1";
    static constexpr const char* kNeuron = "04A5C1000712";
    static constexpr int kModuleNode = 20;
    static constexpr int kMasterNode = 10;

    // The module of the in-process site: its configuration NVs from the catalogue, its three memory
    // files as long as the catalogue's file variables.
    static QByteArray Site()
    {
        return QByteArray("device RIO_1 type=6 neuron=04A5C1000712\n"
                          "  memfile 0 8\n  memfile 1 342\n  memfile 2 16\n");
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : Site()));
        m_master = Add(QLatin1String(kMaster), ctype::VN36A, kMasterNode);
        ASSERT_NE(m_master, nullptr);
        m_module = Add(QLatin1String(kModule), ctype::RIO, kModuleNode, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_module, nullptr);
        Associate(kModule, kMaster, 1);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }

    // The module takes the master's slot: its inputs and its first command are bound there.
    void Associate(const char* module, const char* master, int slot)
    {
        const ControllerData m = Record(QLatin1String(module)), a = Record(QLatin1String(master));
        const std::uint8_t ms = std::uint8_t(a.Subnet_ID), mn = std::uint8_t(a.Controller_ID);
        const std::uint8_t rs = std::uint8_t(m.Subnet_ID), rn = std::uint8_t(m.Controller_ID);
        ASSERT_EQ(Db().Add_Association_entry(m.Network_ID, ms, rs, mn, rn, QStringLiteral("nviRioAi_%1").arg(slot),
                                             QStringLiteral("nvoRioAi"), 0),
                  1);
        ASSERT_EQ(Db().Add_Association_entry(m.Network_ID, ms, rs, mn, rn,
                                             QStringLiteral("nvoRemoteCmd_%1").arg(8 * slot),
                                             QStringLiteral("nviRemoteCmd[0]"), 0),
                  1);
    }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s, line frequency 0.
    void Begin(int units = 0, int lineFrequency = 0, const char* name = kModule)
    {
        m_context.Begin(plugintest::HostEntry(Record(QLatin1String(name)), units, lineFrequency));
    }
    remoteio::CRioContext& context() { return *m_context; }

    pluginkit::CConfigImage NV(const char* name, const char* controller = kModule)
    {
        return pluginkit::CConfigImage::NV(Record(QLatin1String(controller)), QLatin1String(name));
    }
    pluginkit::CConfigImage FV(const char* name, const char* controller = kModule)
    {
        return pluginkit::CConfigImage::FV(Record(QLatin1String(controller)), QLatin1String(name));
    }
    QString StoredNV(const char* name, const char* controller = kModule)
    {
        return PluginTest::StoredNV(Record(QLatin1String(controller)), QLatin1String(name));
    }
    QString StoredFV(const char* name, const char* controller = kModule)
    {
        return PluginTest::StoredFV(Record(QLatin1String(controller)), QLatin1String(name));
    }
    // The master's table as the project holds it now.
    std::unique_ptr<nametables::UserAttributeTable> Table(const char* master = kMaster)
    {
        return std::make_unique<nametables::UserAttributeTable>(Db(), Record(QLatin1String(master)));
    }

    CController* m_master = nullptr;
    CController* m_module = nullptr;
    plugintest::ExportCall<remoteio::CRioContext> m_context;
};
