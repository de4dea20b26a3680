#pragma once
// The unit-ventilator plug-in's tests on the shared plug-in fixture: the plant made as the program
// makes it with one UnitVent "UV_001" added as the program adds it (its images from the shipped
// catalogue), and the plug-in's call context on it with the project's settings, made current as an
// export makes it.
#include "CConfigImage.h"
#include "CUvContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

class VentrixTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "UV_001";
    static constexpr const char* kNeuron = "04A5C1000713";

    // The device of the in-process site: firmware 1.0.10, its memory file as long as the
    // configuration's.
    static QByteArray Site(const char* version = "0000000001000a")
    {
        return QByteArray("device UV_001 type=19 neuron=04A5C1000713\n  nv 5 nroPgmVer 7 ") + version +
               "\n  memfile 0 103\n";
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : Site()));
        m_uv = Add(QLatin1String(kName), ctype::UnitVent, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_uv, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s, line frequency 0.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_context.Begin(plugintest::HostEntry(Record(QLatin1String(kName)), units, lineFrequency));
    }
    ventrix::CUvContext& context() { return *m_context; }

    // The project's image of a file variable, as hex text.
    QString FV(const char* name) { return StoredFV(Record(QLatin1String(kName)), QLatin1String(name)); }
    bool StoreFV(const char* name, const QString& hex)
    {
        return PluginTest::StoreFV(Record(QLatin1String(kName)), QLatin1String(name), hex);
    }
    QString NV(const char* name) { return StoredNV(Record(QLatin1String(kName)), QLatin1String(name)); }

    CController* m_uv = nullptr;
    plugintest::ExportCall<ventrix::CUvContext> m_context;
};
