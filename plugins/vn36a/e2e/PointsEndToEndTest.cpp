// The points of a building manager, set as the sheet sets them and stored through the core's common
// save, commissioned by the program onto the simulated device: the attribute table (file 8) and the
// configuration NVs reach the device as the project holds them, and an upload over UDP brings back
// the same records.
#include "CatalogueFields.h"
#include "CommonConfiguration.h"
#include "HmrFixture.h"
#include "PointCodes.h"

#include "CController.h"
#include "NameTables.h"
#include "PollingClock.h"

namespace {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using vn36a::PointCode;

class PointsEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    lonsim::Device& Device() { return *Devices().device(kName); }

    // The kinds as the pages store them, then names, units and loop outputs in the shared tables and
    // the common save, as an Apply runs it.
    void SetPoints()
    {
        const ControllerData r = Hmr();
        EditStored(r, ImageKind::FV, "Analog_Input_Config", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Voltage"));
            ASSERT_TRUE(i.SetBitsEnumName("Kind4", "20KNTC"));
        });
        EditStored(r, ImageKind::FV, "Analog_Output_Config",
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Modulated")); });
        EditStored(r, ImageKind::FV, "Digital_Input_Config", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Counter_Slow"));
            ASSERT_TRUE(i.SetBitsEnumName("Kind2", "BooleanSwitch"));
            ASSERT_TRUE(i.SetBitsEnumName("Kind3", "Counter_Slow"));
            ASSERT_TRUE(i.SetBitsEnumName("Kind4", "PulseMeter_Fast"));
        });
        EditStored(r, ImageKind::FV, "Digital_Output_Config",
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Digital")); });
        EditStored(r, ImageKind::FV, "Logic_Configuration6", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("LogicFunction", 2)); });

        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
        vn36a::PointTables& p = context().m_points;
        p.m_strAIName[0] = "Supply Air";
        p.m_byAIUnit[0] = 62;
        p.m_strAIName[3] = "Outside Air";
        p.m_byAIUnit[3] = 64;
        p.m_strAOName[0] = "Heating Valve";
        p.m_wSSLoopOutput[3] = PointCode(vn36a::kind::AnalogOutput, 0);
        p.m_strDIName = {"Boiler Hours", "Fan Status", "Pump Hours", "Power"};
        p.m_strDOName[1] = "Exhaust Fan";
        p.m_LoopSummary[0] = {5, 0};
        p.m_wLoopOutput[0][2] = PointCode(vn36a::kind::DigitalOutput, 1);
        p.m_strLogicName[5] = "Both Fans";
        ASSERT_EQ(vn36a::SaveCommonConfiguration(context()), 1);
    }
    // Every attribute record as stored, one line each.
    QStringList Records()
    {
        nametables::UserAttributeTable table(Db(), Hmr());
        QStringList lines;
        for (int k = 1; k <= vn::kAttributeEntries; ++k) {
            const std::optional<AttributeEntry> e = table.Entry(k);
            if (!e) {
                lines << QStringLiteral("%1 -").arg(k);
                continue;
            }
            lines << QStringLiteral("%1 %2 %3/%4 nv%5 o%6 a%7 b%8.%9 t%10 l%11 s%12 snvt%13 u%14")
                         .arg(k)
                         .arg(e->name)
                         .arg(e->subnet)
                         .arg(e->node)
                         .arg(e->nvIndex)
                         .arg(e->objectId)
                         .arg(e->attributeId)
                         .arg(e->byteOffset)
                         .arg(e->bitOffset)
                         .arg(e->dataType)
                         .arg(e->length)
                         .arg(e->scale)
                         .arg(e->snvtType)
                         .arg(e->unit);
        }
        return lines;
    }
    // The configuration NVs as stored, each as long as the catalogue's NV (an upload stores the whole
    // 32-byte reply buffer).
    QStringList ConfigurationNVs()
    {
        QStringList images;
        for (const char* nv : {"nciHmrSendT", "nciNodeSendT", "nciHmrRcvT", "nciDeviceName", "nciApplVer"}) {
            const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(ctype::VN36A, QLatin1String(nv));
            const int size = details ? details->NV_Size : 0;
            images << QLatin1String(nv) + "=" + StoredNV(Hmr(), QLatin1String(nv)).left(2 * size);
        }
        return images;
    }
    int Commission()
    {
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
};

TEST_F(PointsEndToEnd, TheDeviceTakesTheAttributeTableAndTheConfigurationNVs)
{
    SetPoints();
    const QStringList records = Records();
    const QString digitalInputs = NameRecord(vn::record::DigitalInputNames);
    ASSERT_TRUE(records[9].contains("Fan Status 1/10 nv27 ")) << records[9].toStdString();
    ASSERT_TRUE(records[11].contains(" nv289 ")) << records[11].toStdString();
    ASSERT_TRUE(records[12].contains("Heating Valve 1/10 nv268 ")) << records[12].toStdString();
    ASSERT_EQ(digitalInputs.split(':', Qt::SkipEmptyParts).size(), 4) << digitalInputs.toStdString();
    EXPECT_EQ(ConfigurationNVs().mid(0, 4),
              QStringList({"nciHmrSendT=0226", "nciNodeSendT=0226", "nciHmrRcvT=0bb8",
                           "nciDeviceName=564e3336415f310020202020202020202020"}));

    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    EXPECT_EQ(Device().nvByIndex(2)->value, *lonproto::parseHex("0226"));
    EXPECT_EQ(Device().nvByIndex(4)->value, *lonproto::parseHex("0226"));
    EXPECT_EQ(Device().nvByIndex(3)->value, *lonproto::parseHex("0bb8"));
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(NameRecord(vn::record::DigitalInputNames), digitalInputs);
}

// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class PointsOverUdp : public plugintest::AtSite<PointsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(PointsOverUdp, AnUploadAfterTheCommissionLeavesTheRecordsAndNVs)
{
    SetPoints();
    const QStringList records = Records();
    const QString digitalInputs = NameRecord(vn::record::DigitalInputNames);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // The commission stamps nciApplVer: the NVs as it leaves them.
    const QStringList nvs = ConfigurationNVs();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(ConfigurationNVs(), nvs);
    EXPECT_EQ(NameRecord(vn::record::DigitalInputNames), digitalInputs);
}

} // namespace
