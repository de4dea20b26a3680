// A Keypane configured through the plug-in's core to show a VN36A and a VN36C, commissioned by the
// program's own commissioning (its firmware check through the shipped module) against the simulated
// Keypane, in process and over UDP through lonsim: its memory files hold the project's records byte
// for byte, the local-bus alarm binding's input among its tables. A Keypane that goes silent
// mid-run is left uncommissioned with its records still marked for the next run.
#include "CController.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "Passwords.h"
#include "PluginFixture.h"
#include "VN36A.h"

#include <QString>

namespace {

using namespace keypane2;

class EndToEnd : public plugintest::PluginTest {
protected:
    static constexpr const char* kKeypane = "KP2_1";
    static constexpr int kFiles = 9;

    virtual plugintest::Site SiteKind() const { return plugintest::Site::InProcess; }
    // The Keypane's nine memory files as long as its catalogue's.
    static QByteArray Site()
    {
        return "device KP2_1 type=35 neuron=04A5C1000935\n"
               "  memfile 0 18\n  memfile 1 612\n  memfile 2 8100\n  memfile 3 1890\n  memfile 4 432\n"
               "  memfile 5 3200\n  memfile 6 3848\n  memfile 7 1400\n  memfile 8 4660\n";
    }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), Site()));
        m_keypane = Add(QLatin1String(kKeypane), ctype::Keypane2, 40, 0, 1, QStringLiteral("04A5C1000935"));
        ASSERT_NE(m_keypane, nullptr);
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
    }
    void TearDown() override
    {
        m_context.End();
        PluginTest::TearDown();
    }
    ControllerData Keypane() { return Record(QLatin1String(kKeypane)); }
    lonsim::Device& Device() { return *Devices().device(kKeypane); }

    // Points of both controllers, a group of their node objects and a splash row, as the pages leave
    // the model, saved by the core.
    void Configure()
    {
        for (const char* name : {"VN36A_1", "VN36C_1"}) {
            nametables::UserAttributeTable table(Db(), Record(name));
            ASSERT_TRUE(table.SetName(1, QStringLiteral("Supply of %1").arg(name)));
            ASSERT_TRUE(table.SetWord(QStringLiteral("Nvindex_"), 1, 240));
            ASSERT_TRUE(table.Store());
            EditStored(Record(name), pluginkit::ImageKind::FV, "Analog_Input_Config",
                       [](auto& image) { image.SetBits("Kind1", 1); });
        }
        ASSERT_EQ(extlists::StoreItems(Db(), Record("VN36A_1"), models::vn36a::record::AnalogInputUnits,
                                       {"Supply~Temperature~-1~-1~62"}),
                  1);
        EditStored(Record("VN36A_1"), pluginkit::ImageKind::FV, "Alarm_Application", [](auto& image) {
            image.SetByte("Alarm_Subnet_A1", 1);
            image.SetByte("Alarm_Node_A1", 5);
            image.SetWord("Alarm_NVIndex_A1", 240);
        });

        CKeypaneContext& kp = m_context.Begin(plugintest::HostEntry(Keypane()));
        ASSERT_EQ(kp.LoadKeypaneConfiguration(), 1);
        GroupEntry group;
        group.GroupName = QStringLiteral("Plant room");
        for (const auto& [name, kind] : {std::pair{"VN36A_1", kind::HmrNode}, {"VN36C_1", kind::TdxNode}}) {
            const ControllerData record = Record(name);
            auto device = std::make_unique<PhysicalDevice>();
            device->bySubnet = record.Subnet_ID;
            device->byNodeAddress = record.Controller_ID;
            device->byModelTypeIndex = std::uint8_t(record.Controller_Type);
            device->name = record.Controller_Name;
            auto object = std::make_unique<LogicalObject>();
            object->SetKind(name, std::uint8_t(kind), 0);
            object->SetSelected(0, true);
            object->PrimaryNV_Index = 0;
            object->SetGroup(0, true);
            object->groupCount = 1;
            ++group.ObjectCount;
            LogicalObject* node = object.get();
            device->objects.push_back(std::move(object));
            if (kind == kind::HmrNode)
                kp.HmrSources().push_back(std::make_unique<CHmrNodeData>(kp, record));
            else
                kp.TdxSources().push_back(std::make_unique<CTdxNodePoints>(kp, record, node));
            kp.Devices().push_back(std::move(device));
        }
        kp.Groups().push_back(group);
        kp.SetLiveGroups(1);
        SplashRow& row = kp.SplashRows()[2];
        row.DataType = SplashRow::Point;
        row.device = kp.Devices()[1].get();
        row.object = kp.Devices()[1]->objects.front().get();
        row.NVIndex = 0;
        row.NVLabel = QStringLiteral("Supply");
        ASSERT_EQ(kp.SaveKeypaneConfiguration(), 1);
        ASSERT_TRUE(WritePasswordCodes(Keypane(), {"0123", "4567", "8901"}));
        m_context.End();
        ASSERT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(), 1) << "the VN36A's alarms";
    }
    int Commission()
    {
        messages().clear();
        return m_keypane->Commission(1, 0);
    }
    int ChangedRecords()
    {
        const ControllerData r = Keypane();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
    void ExpectDeviceHoldsTheConfiguration()
    {
        ExpectDeviceHoldsTheProject(Keypane());
        for (int file = 0; file < kFiles; ++file)
            ExpectDeviceFileHoldsTheProject(Keypane(), file);
    }
    // The device's memory file from the record's place, as hex.
    QString DeviceRecord(int file, int offset, int length)
    {
        const lonproto::Bytes bytes = Device().memoryFile(std::uint16_t(file));
        if (int(bytes.size()) < offset + length)
            return {};
        return QString::fromStdString(lonproto::hex(lonproto::Bytes(bytes.begin() + offset, bytes.begin() + offset + length)))
            .toLower();
    }

    CController* m_keypane = nullptr;
    plugintest::ExportCall<CKeypaneContext> m_context;
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheKeypaneHoldsTheRecordsTheCoreSaved)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Keypane().Config_State, 2);
    EXPECT_EQ(ChangedRecords(), 0);
    ExpectDeviceHoldsTheConfiguration();
    // Not only zeros: the VN36A's local-input record (file 7 from 0) and point alarms (file 6).
    const QString inputs = DeviceRecord(7, 0, 350);
    // Subnet, node, NV index, offsets, type, length, scale, units (Temperature's defaults), name.
    EXPECT_TRUE(inputs.startsWith("010500f0" "0000000000" "3e403e3e")) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains(QString::fromLatin1(QByteArray("Supply of VN36A_1").toHex()))) << inputs.toStdString();
    EXPECT_TRUE(DeviceRecord(6, 0, 4).startsWith("05010501")) << DeviceRecord(6, 0, 4).toStdString();
    EXPECT_TRUE(DeviceRecord(8, 0, 466).contains(QString::fromLatin1(QByteArray("Supply of VN36C_1").toHex())));
    // The pass codes, one digit a byte, after the three counts.
    EXPECT_EQ(DeviceRecord(0, 6, 12), StoredFV(Keypane(), "NciPassword").toLower());
    EXPECT_EQ(DeviceRecord(0, 6, 12), "000102030405060708090001");
}

TEST_F(InProcess, AKeypaneThatGoesSilentIsLeftToBeCommissionedAgain)
{
    Configure();
    const QString groups = StoredFV(Keypane(), "_nciGroupEntryTable");
    const QString codes = StoredFV(Keypane(), "NciPassword");
    Device().faults.silentFrom = int(Device().log.size()) + 20;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(Keypane().Config_State, 2);
    EXPECT_GT(ChangedRecords(), 0) << "the records stay marked";
    EXPECT_EQ(StoredFV(Keypane(), "_nciGroupEntryTable"), groups);
    EXPECT_EQ(StoredFV(Keypane(), "NciPassword"), codes);
    Device().faults = {};
    // The lock the broken run took has timed out on the device.
    Device().nvByName("nviInUse")->value = {0, 0};
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    EXPECT_EQ(ChangedRecords(), 0);
}

TEST_F(OverUdp, TheKeypaneHoldsTheRecordsTheCoreSaved)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Keypane().Config_State, 2);
    // File 0, the pass codes among it, as the project holds it.
    ExpectDeviceHoldsTheConfiguration();
}

} // namespace
