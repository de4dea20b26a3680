#pragma once
// The thermostat plug-in's tests on the shared plug-in fixture: the plant made as the program makes
// it with one K2410 "RTU-1" added as the program adds it (its images from the shipped catalogue), and
// the plug-in's call context on it, made current as an export makes it.
#include "CConfigImage.h"
#include "CK2410Context.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "K2410Report.h"
#include "PluginFixture.h"
#include "StoreScope.h"

#include <cstdio>
#include <functional>

class K2410Test : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "RTU-1";
    static constexpr const char* kNeuron = "04A5C1000746";

    // The thermostat of the in-process site, reporting the model in nvoData1's second byte.
    static QByteArray Site(int model = 3)
    {
        return QByteArray("device RTU-1 type=46 neuron=04A5C1000746\n") + Data1Line(model);
    }
    // The site line of nvoData1 at the catalogue's index: system mode 1, the model, no readings.
    static QByteArray Data1Line(int model)
    {
        const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(ctype::K2410, "nvoData1");
        const int size = nv ? nv->NV_Size : 0;
        QByteArray value = QByteArray::fromHex("01") + char(model) + QByteArray(std::max(size - 2, 0), '\0');
        return "  nv " + QByteArray::number(nv ? nv->NV_Index : 0) + " nvoData1 " + QByteArray::number(size) + " " +
               value.toHex() + "\n";
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : SiteText()));
        m_thermostat = Add(QLatin1String(kName), ctype::K2410, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_thermostat, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return Site(); }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s.
    void Begin(int units = 0) { m_context.Begin(plugintest::HostEntry(Thermostat(), units)); }
    k2410::CK2410Context& context() { return *m_context; }
    ControllerData Thermostat() { return Record(QLatin1String(kName)); }

    QString FV(const char* name) { return StoredFV(Thermostat(), QLatin1String(name)); }
    QString NV(const char* name) { return StoredNV(Thermostat(), QLatin1String(name)); }
    // The thermostat's documentation section as the export writes it into a report file.
    QString ReportText()
    {
        return QString::fromUtf8(
            testsupport::written([&](std::FILE* file) { k2410::DocumentController(context(), file); }));
    }
    // What a writer writes into the thermostat's images, kept as one store of it; false when the writer
    // or the store refused it (told in the one box).
    bool Stored(const std::function<bool(pluginkit::CImageSet&)>& write)
    {
        pluginkit::CProjectImages images(Thermostat());
        return pluginkit::StoreProject(QLatin1String(kName), [&] { return write(images) && images.Store(); });
    }
    int Model() { return StoredModel(Thermostat()); }
    void SetModel(int model) { ASSERT_TRUE(StoreModel(Thermostat(), model)); }
    // Edits a stored image of the thermostat.
    template <class Edit> void EditImage(pluginkit::ImageKind kind, const char* name, Edit edit)
    {
        EditStored(Thermostat(), kind, QLatin1String(name), edit);
    }
    template <class Edit> void EditConfig(Edit edit) { EditImage(pluginkit::ImageKind::FV, "nciConfig", edit); }

    CController* m_thermostat = nullptr;
    plugintest::ExportCall<k2410::CK2410Context> m_context;
};
