#pragma once
// A serial LON adapter added to the plant as the program adds it, and its two images as stored.
#include "ControllerModels.h"
#include "PluginFixture.h"

class AdapterTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant());
        ASSERT_NE(Add("RUDE_1", ctype::RUDE, 10), nullptr);
        adapter = Record("RUDE_1");
    }
    // The image's hex text and changed mark as the project holds them.
    QString Stored(const char* nv) { return StoredNVAndMark(adapter, QLatin1String(nv)); }
    void StoreImage(const char* nv, const QString& hex)
    {
        ASSERT_TRUE(StoreNV(adapter, QLatin1String(nv), hex));
        Db().SetNVChangedStatus(adapter.Network_ID, adapter.Subnet_ID, adapter.Controller_ID, 0);
    }
    static QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

    ControllerData adapter;
};
