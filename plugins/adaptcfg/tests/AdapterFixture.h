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
    QString Stored(const char* nv)
    {
        return Value("SELECT \"NVValue\" || '/' || \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"Controller_ID\" = ? "
                     "AND \"NVName\" = ?",
                     {adapter.Controller_ID, QLatin1String(nv)})
            .toString();
    }
    void StoreImage(const char* nv, const QString& hex)
    {
        ASSERT_EQ(Db().SetNVDataInProjDbs(adapter.Network_ID, adapter.Subnet_ID, adapter.Controller_ID,
                                          QLatin1String(nv), hex),
                  1);
        Db().SetNVChangedStatus(adapter.Network_ID, adapter.Subnet_ID, adapter.Controller_ID, 0);
    }
    static QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

    ControllerData adapter;
};
