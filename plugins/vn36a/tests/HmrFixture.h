#pragma once
// The building manager plug-in's tests on the shared plug-in fixture: the plant made as the program
// makes it with one VN36A "VN36A_1" added as the program adds it (its images from the shipped
// catalogue), and the plug-in's call context on it with the project's settings, made current as an
// export makes it.
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"
#include "VN36A.h"

class HmrTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kName = "VN36A_1";
    static constexpr const char* kNeuron = "04A5C1000A36";
    static constexpr int kNode = 10;

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteKind() == plugintest::Site::Offline ? QByteArray() : SiteText()));
        m_hmr = Add(QLatin1String(kName), ctype::VN36A, kNode, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_hmr, nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return {}; }
    // The site line of "VN36A_1" with the files of a building manager, for a site with the device.
    static QByteArray DeviceSiteText()
    {
        return QByteArray("device VN36A_1 type=5 neuron=") + kNeuron +
               "\n  file 1 7935\n  file 2 2952\n  file 3 272\n  file 4 560\n  file 5 30\n  file 6 3226\n"
               "  file 8 3303\n";
    }

    // A call begins as an export begins it: refresh 55 s, failure-detect 300 s.
    void Begin(int units = 0, int lineFrequency = 0)
    {
        m_context.Begin(plugintest::HostEntry(Hmr(), units, lineFrequency));
    }
    vn36a::CHmrContext& context() { return *m_context; }
    ControllerData Hmr() { return Record(QLatin1String(kName)); }

    QString FV(const QString& name) { return StoredFV(Hmr(), name); }
    bool StoreFV(const QString& name, const QString& hex) { return PluginTest::StoreFV(Hmr(), name, hex); }
    // A name record as stored; "<none>" when there is none.
    QString NameRecord(short type) { return ExtensionRecord(Hmr(), type, QStringLiteral("<none>")); }
    void StoreNameRecord(short type, const QString& text)
    {
        const ControllerData r = Hmr();
        ASSERT_TRUE(Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, type, text, 0, 0));
    }
    // Every configuration image of the controller as stored, "<name>=<hex>".
    QStringList StoredImages()
    {
        QStringList names, images;
        const ControllerData r = Hmr();
        Db().GetConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        QStringList all;
        for (qsizetype i = 0; i < names.size(); ++i)
            all << names[i] + "=" + images[i];
        return all;
    }
    // The names joined as a record stores them: each followed by ":".
    static QString Joined(const QStringList& names)
    {
        QString text;
        for (const QString& name : names)
            text += name + QLatin1Char(':');
        return text;
    }

    CController* m_hmr = nullptr;
    plugintest::ExportCall<vn36a::CHmrContext> m_context;
};
