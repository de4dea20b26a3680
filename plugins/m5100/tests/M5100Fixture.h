#pragma once
// The M5100 plug-in's tests on the shared plug-in fixture: the plant made as the program makes it
// with one M5100 "M5100_1" added as the program adds it (its images from the shipped catalogue), and
// the plug-in's call context on it, made current as an export makes it.
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "M5100CallContext.h"
#include "CImageSet.h"
#include "PluginFixture.h"

class M5100Test : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "M5100_1";
    static constexpr const char* kNeuron = "04A5C1000714";

    // The device of the site: its four files as long as the catalogue's.
    static QByteArray Site()
    {
        return QByteArray("device M5100_1 type=23 neuron=04A5C1000714\n  file 0 12\n  file 1 11\n  file 2 24\n  file 3 84\n");
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : Site()));
        m_m5100 = Add(QLatin1String(kName), ctype::M5100, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_m5100, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s.
    void Begin(int units = 0) { m_context.Begin(plugintest::HostEntry(M5100(), units)); }
    m5100::M5100CallContext& context() { return *m_context; }
    ControllerData M5100() { return Record(QLatin1String(kName)); }

    QString FV(const char* name) { return StoredFV(M5100(), QLatin1String(name)); }
    QString NV(const char* name) { return StoredNV(M5100(), QLatin1String(name)); }
    bool StoreFV(const char* name, const QString& hex)
    {
        return PluginTest::StoreFV(M5100(), QLatin1String(name), hex);
    }
    // A field of a stored image.
    int Field(const char* image, const char* field)
    {
        const QString name = QLatin1String(image);
        return int(StoredNumber(M5100(), pluginkit::CatalogueKind(M5100().Controller_Type, name), name,
                                QLatin1String(field)));
    }
    // Edits stored images of the M5100.
    template <class Change> void Edit(Change edit)
    {
        pluginkit::CProjectImages images(M5100());
        edit(images);
        QString error;
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
    }

    CController* m_m5100 = nullptr;
    plugintest::ExportCall<m5100::M5100CallContext> m_context;
};
