#pragma once
// The family's tests on the shared plug-in fixture: the plant made as the program makes it, one
// controller of each model added as the program adds it (with its model catalogue's images), and the
// module's call context on one of them.
#include "ControllerModels.h"
#include "EnumLists.h"
#include "FamilyContext.h"
#include "CImageSet.h"
#include "PluginFixture.h"
#include "SharedSelections.h"

#include <memory>

namespace fancoiltest {

inline constexpr fancoil::Model kModels[] = {fancoil::Model::Fcu, fancoil::Model::Chc, fancoil::Model::Hyd};

inline const char* NameOf(fancoil::Model model)
{
    return model == fancoil::Model::Fcu ? "FCU_1" : model == fancoil::Model::Chc ? "CHC_1" : "HYD_1";
}

class FamilyTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(site, siteText));
        for (fancoil::Model model : kModels) {
            const fancoil::Variant& v = fancoil::VariantOf(model);
            ASSERT_TRUE(PluginTest::Add(NameOf(model), v.controllerType, NodeOf(model), 1, 1, NeuronOf(model)));
        }
    }
    void TearDown() override
    {
        context.End();
        PluginTest::TearDown();
    }

    static int NodeOf(fancoil::Model model) { return 10 + int(model); }
    static QString NeuronOf(fancoil::Model model) { return QStringLiteral("0000000000%1").arg(10 + int(model)); }

    // The module's context on its controller, current, with the configuration lists and the shared
    // selections the sheet loads when it opens.
    fancoil::FamilyContext& Use(fancoil::Model model, int unitsIndex = 1)
    {
        context.Begin(pluginkit::CallEntry{.record = Record(NameOf(model)), .unitsIndex = unitsIndex},
                      fancoil::VariantOf(model));
        fancoil::DefineConfigEnumLists(context->variant(), context->m_EnumTable);
        images = std::make_unique<pluginkit::CProjectImages>(context->Controller());
        fancoil::LoadSharedSelections(*context, *images);
        return *context;
    }
    // The images as the project holds them now (the ones read so far are dropped).
    pluginkit::CProjectImages& Fresh()
    {
        images = std::make_unique<pluginkit::CProjectImages>(context->Controller());
        return *images;
    }
    // The stored image's hex text.
    QString Stored(const QString& nv)
    {
        return pluginkit::CConfigImage::NV(context->Controller(), nv).Hex();
    }
    // A field of the stored image, through the catalogue.
    pluginkit::CConfigImage StoredImage(const QString& nv)
    {
        return pluginkit::CConfigImage::NV(context->Controller(), nv);
    }
    // Sets fields of the stored image and stores it.
    template <class F> void Change(const QString& nv, F&& set)
    {
        EditStored(context->Controller(), pluginkit::ImageKind::NV, nv, std::forward<F>(set));
    }
    QString ExtensionText(short type = 212)
    {
        return ExtensionRecord(context->Controller(), type, QStringLiteral("<none>"));
    }

    plugintest::Site site = plugintest::Site::Offline;
    QByteArray siteText;
    plugintest::ExportCall<fancoil::FamilyContext> context;
    std::unique_ptr<pluginkit::CProjectImages> images;
};

} // namespace fancoiltest
