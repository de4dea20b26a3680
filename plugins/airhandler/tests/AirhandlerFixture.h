#pragma once
// The DEZAD plug-in's tests on the shared plug-in fixture: the plant made as the program makes it with
// one DEZAD "AHU_001" added as the program adds it (its images from the shipped catalogue), and the
// plug-in's call context on it with the project's settings, made current as an export makes it.
#include "AhContext.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "PluginFixture.h"

#include <memory>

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
        m_current.reset();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return Site(); }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s; the lists are built.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_current.reset();
        m_context = std::make_unique<airhandler::CAhContext>();
        m_context->Begin(pluginkit::CallEntry{.record = Record(QLatin1String(kName)),
                                              .refreshTime = 55,
                                              .failureDetectTime = 300,
                                              .lineFrequency = lineFrequency,
                                              .unitsIndex = units});
        m_current = std::make_unique<pluginkit::CurrentCall>(*m_context);
        airhandler::BuildEnumLists(m_context->EnumTable);
    }
    airhandler::CAhContext& context() { return *m_context; }

    ControllerData Ahu() { return Record(QLatin1String(kName)); }
    QString NV(const char* name)
    {
        QString text;
        const ControllerData r = Ahu();
        Db().GetNVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), text);
        return text;
    }
    bool StoreNV(const char* name, const QString& hex)
    {
        const ControllerData r = Ahu();
        return Db().SetNVDataInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), hex) != 0;
    }
    void SetModel(int model)
    {
        const ControllerData r = Ahu();
        Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, std::uint8_t(model));
    }
    // Extension record 100, the output currents of a P2630C; "<none>" when there is none.
    QString Record100()
    {
        QString text = QStringLiteral("<none>");
        const ControllerData r = Ahu();
        Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 100, text, 0, 0);
        return text;
    }
    void StoreRecord100(const QString& text)
    {
        const ControllerData r = Ahu();
        Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 100, text, 0, 0);
    }
    QString KnobRecord()
    {
        QString text = QStringLiteral("<none>");
        const ControllerData r = Ahu();
        Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 212, text, 0, 0);
        return text;
    }

    CController* m_ahu = nullptr;
    std::unique_ptr<airhandler::CAhContext> m_context;
    std::unique_ptr<pluginkit::CurrentCall> m_current;
};
