#pragma once
// The unit-ventilator plug-in's tests on the shared plug-in fixture: the plant made as the program
// makes it with one UnitVent "UV_001" added as the program adds it (its images from the shipped
// catalogue), and the plug-in's call context on it with the project's settings, made current as an
// export makes it.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CUvContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <memory>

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
        m_current.reset();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s, line frequency 0.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_current.reset();
        m_context = std::make_unique<ventrix::CUvContext>();
        m_context->Begin(pluginkit::CallEntry{.record = Record(QLatin1String(kName)),
                                              .refreshTime = 55,
                                              .failureDetectTime = 300,
                                              .lineFrequency = lineFrequency,
                                              .unitsIndex = units});
        m_current = std::make_unique<pluginkit::CurrentCall>(*m_context);
    }
    ventrix::CUvContext& context() { return *m_context; }

    // The project's image of a file variable, as hex text.
    QString FV(const char* name)
    {
        QString text;
        const ControllerData r = Record(QLatin1String(kName));
        Db().GetFVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), text);
        return text;
    }
    bool StoreFV(const char* name, const QString& hex)
    {
        const ControllerData r = Record(QLatin1String(kName));
        return Db().SetFVDataInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), hex) != 0;
    }
    QString NV(const char* name)
    {
        QString text;
        const ControllerData r = Record(QLatin1String(kName));
        Db().GetNVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), text);
        return text;
    }

    CController* m_uv = nullptr;
    std::unique_ptr<ventrix::CUvContext> m_context;
    std::unique_ptr<pluginkit::CurrentCall> m_current;
};
