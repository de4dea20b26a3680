#pragma once
// The VAV II plug-in's tests on the shared plug-in fixture: the plant made as the program makes it
// with one VAV II "VAV_001" added as the program adds it (its images from the shipped catalogue),
// and the plug-in's call context on it with the project's settings, made current as an export makes it.
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "PluginFixture.h"
#include "VavContext.h"
#include "VavFVs.h"

#include <array>
#include <memory>

class FlowboxTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "VAV_001";
    static constexpr const char* kNeuron = "04A5C1000931";

    // The device of the site: a Standard/OEM box, its memory file (directory at NV 2) holding the
    // configuration and the device's own calibration values, bytes 0, 1, 2, ... until written but for
    // the flow sensor's factory calibration (2048, 10650 and 18432: 0.5, 2.6 and 4.5 V); the device's
    // further lines follow.
    static constexpr int kMemoryFileSize = 271;
    static constexpr int kFactoryCalOffset = 264;
    static QByteArray Site(const QByteArray& lines = {}) { return Device(kName, kNeuron) + lines; }
    static QByteArray Device(const char* name, const char* neuron)
    {
        QByteArray file(kMemoryFileSize, '\0');
        for (int i = 0; i < kMemoryFileSize; ++i)
            file[i] = char(i);
        file.replace(kFactoryCalOffset, 7, QByteArray::fromHex("0800299a480000"));
        return "device " + QByteArray(name) + " type=3 neuron=" + neuron + "\n  nv 44 nvoIO 31 03" + QByteArray(60, '0') +
               "\n  memfile 0 " + QByteArray::number(kMemoryFileSize) + ' ' + file.toHex() + '\n';
    }
    // The program's version NV 5 (major and minor in bytes 4 and 5) and the firmware's NV 20 (and
    // the build in byte 6) at one version, as a device keeps them.
    static QByteArray VersionLines(int major, int minor, int build)
    {
        const QByteArray program = QByteArray::fromHex("00000000") + char(major) + char(minor);
        return "  nv 5 nroPgmVer 6 " + program.toHex() + "\n  nv 20 nroVersion 7 " + (program + char(build)).toHex() +
               "\n";
    }
    // Lines the test's device gets besides the site's (or further devices).
    virtual QByteArray DeviceLines() const { return {}; }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(
            MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : Site(DeviceLines())));
        m_vav = Add(QLatin1String(kName), ctype::VAVII, 30, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_vav, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_current.reset();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }

    // A call begins as an export begins it, with the enumeration table the sheet fills.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_current.reset();
        m_context = std::make_unique<flowbox::CVavContext>();
        m_context->Begin(pluginkit::CallEntry{.record = Record(QLatin1String(kName)),
                                              .refreshTime = 55,
                                              .failureDetectTime = 300,
                                              .lineFrequency = lineFrequency,
                                              .unitsIndex = units});
        m_current = std::make_unique<pluginkit::CurrentCall>(*m_context);
        flowbox::InitVav2EnumTable(m_context->EnumTable);
    }
    flowbox::CVavContext& context() { return *m_context; }
    ControllerData Vav() { return Record(QLatin1String(kName)); }

    // The project's image of a file variable, as hex text.
    QString FV(const char* name)
    {
        QString text;
        const ControllerData r = Vav();
        Db().GetFVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), text);
        return text;
    }
    bool StoreFV(const char* name, const QString& hex)
    {
        const ControllerData r = Vav();
        return Db().SetFVDataInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, QLatin1String(name), hex) != 0;
    }
    // Changes fields of a stored image.
    void Edit(const char* name, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(Vav(), QLatin1String(name));
        change(image);
        ASSERT_TRUE(image.Store()) << image.Error().toStdString();
    }
    // The ten-point pickup table of the flow linearisation's worked example: pressures in inches of
    // water, velocities in ft/min.
    static constexpr std::array<float, 10> kPickupPressures{0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    static constexpr std::array<float, 10> kPickupVelocities{0, 400, 600, 800, 1000, 1300, 1600, 1900, 2300, 2700};
    // The project's pickup table, velocities stored in eighths.
    void StorePickupTable(const std::array<float, 10>& pressures = kPickupPressures,
                          const std::array<float, 10>& velocities = kPickupVelocities)
    {
        Edit("Vav2MiscVolts", [&](pluginkit::CConfigImage& image) {
            for (int n = 1; n <= 10; ++n)
                image.SetFloat(QStringLiteral("Volts%1").arg(n), pressures[size_t(n - 1)]);
        });
        Edit("Vav2MiscVelocity", [&](pluginkit::CConfigImage& image) {
            for (int n = 1; n <= 10; ++n)
                image.SetWord(QStringLiteral("Velocity%1").arg(n), std::uint16_t(velocities[size_t(n - 1)] * 8));
        });
    }
    void SetModel(unsigned char model)
    {
        const ControllerData r = Vav();
        Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, model);
    }
    unsigned char Model()
    {
        const ControllerData r = Vav();
        unsigned char model = 0;
        Db().ReadControllerModelTypeFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, model);
        return model;
    }

    CController* m_vav = nullptr;
    std::unique_ptr<flowbox::CVavContext> m_context;
    std::unique_ptr<pluginkit::CurrentCall> m_current;
};
