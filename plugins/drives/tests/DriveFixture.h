#pragma once
// A VFD and a TK VFD added to the plant as the program adds them, with the simulated drives on line
// when a test asks, and the scaled values as the project stores them.
#include "CCallContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <QSqlQuery>

namespace drivetest {

// The two drives on the plant's network, in process or in lonsim.
inline const char* const kSite = R"(
device VFD type=66 neuron=04A5C1000801 domain=123456 subnet=1 node=20 state=4
device TK type=4 neuron=04A5C1000802 domain=123456 subnet=1 node=21 state=4
)";

class DriveTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(UseSite() ? plugintest::Site::InProcess : plugintest::Site::Offline,
                              UseSite() ? QByteArray(Site()) : QByteArray()));
        ASSERT_NE(PluginTest::Add("VFD_1", ctype::VFD, 20, 2, 1, "04A5C1000801"), nullptr);
        ASSERT_NE(PluginTest::Add("TK_1", ctype::TKVFD, 21, 2, 1, "04A5C1000802"), nullptr);
        vfd = Record("VFD_1");
        tk = Record("TK_1");
        messages().clear();
    }
    virtual bool UseSite() const { return false; }
    virtual const char* Site() const { return kSite; }

    // The NV's image and changed mark as the project holds them ("2710/1").
    QString Stored(const ControllerData& drive, const QString& nv) { return StoredNVAndMark(drive, nv); }
    QString Image(const ControllerData& drive, const QString& nv) { return Stored(drive, nv).section('/', 0, 0); }
    void StoreImage(const ControllerData& drive, const QString& nv, const QString& hex)
    {
        ASSERT_TRUE(StoreNV(drive, nv, hex));
    }
    void Unmark(const ControllerData& drive)
    {
        Db().SetNVChangedStatus(drive.Network_ID, drive.Subnet_ID, drive.Controller_ID, 0);
    }
    int Marked(const ControllerData& drive)
    {
        return Value("SELECT COUNT(*) FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"ChangedOrNot\" <> 0",
                     {drive.Controller_ID})
            .toInt();
    }
    static QString Word(int raw) { return QString::asprintf("%04x", raw & 0xFFFF); }

    ControllerData vfd;
    ControllerData tk;
};

} // namespace drivetest
