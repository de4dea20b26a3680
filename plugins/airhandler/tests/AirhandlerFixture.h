#pragma once
// The DEZAD plug-in's tests on the shared plug-in fixture: the plant made as the program makes it with
// one DEZAD "AHU_001" added as the program adds it (its images from the shipped catalogue), and the
// plug-in's call context on it with the project's settings, made current as an export makes it.
#include "AhContext.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "PluginFixture.h"

class AirhandlerTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "AHU_001";
    static constexpr const char* kNeuron = "04A5C1000811";

    // The device of the in-process site; its I/O status says which model it is (byte 0 the extended
    // model switch, byte 27 the model code). A configured one (commissioned before) takes NV updates.
    static QByteArray Site(int extended = 0, int code = 0, bool configured = false)
    {
        return QByteArray("device AHU_001 type=1 neuron=04A5C1000811") +
               (configured ? " domain=123456 subnet=1 node=20" : "") + "\n  nv 52 nvoIO 28 " +
               QByteArray::number(extended, 16).rightJustified(2, '0') + QByteArray(52, '0') +
               QByteArray::number(code, 16).rightJustified(2, '0') + "\n";
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : SiteText()));
        m_ahu = Add(QLatin1String(kName), ctype::DEZAD, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_ahu, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return Site(); }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s; the lists are built.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_context.Begin(plugintest::HostEntry(Ahu(), units, lineFrequency));
        airhandler::BuildEnumLists(m_context->EnumTable);
    }
    airhandler::CAhContext& context() { return *m_context; }

    ControllerData Ahu() { return Record(QLatin1String(kName)); }
    QString NV(const char* name) { return StoredNV(Ahu(), QLatin1String(name)); }
    bool StoreNV(const char* name, const QString& hex) { return PluginTest::StoreNV(Ahu(), QLatin1String(name), hex); }
    void SetModel(int model) { StoreModel(Ahu(), model); }
    // Extension record 100, the output currents of a P2630C; "<none>" when there is none.
    QString Record100() { return ExtensionRecord(Ahu(), 100, QStringLiteral("<none>")); }
    void StoreRecord100(const QString& text)
    {
        const ControllerData r = Ahu();
        Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 100, text, 0, 0);
    }
    QString KnobRecord() { return ExtensionRecord(Ahu(), 212, QStringLiteral("<none>")); }

    CController* m_ahu = nullptr;
    plugintest::ExportCall<airhandler::CAhContext> m_context;
};
