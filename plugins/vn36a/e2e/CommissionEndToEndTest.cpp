// A building manager commissioned by the program with the shipped module against the simulated
// device: a Tidewire dial-out receptor needs firmware 2.4.60, a full sequential download writes file 1
// from byte 221 and file 8 whole, and an upload after it brings every image back as it was.
#include "CommonConfiguration.h"
#include "ControlLoops.h"
#include "HmrFixture.h"
#include "QueryRows.h"

#include <QMap>

#include "CController.h"
#include "DeviceProofs.h"
#include "PollingClock.h"

namespace {

namespace vn = models::vn36a;

class CommissionEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    lonsim::Device& Device() { return *Devices().device(kName); }
    int Commission()
    {
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
    // Names the core stores as the sheet does: loop and schedule names in "Object_Name_Table",
    // entry names in their records.
    void StoreNames()
    {
        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
        context().m_names.m_strFlexLoopName[0] = "AHU-1 supply";
        context().m_names.m_strSchedName[7] = "Weekend";
        context().m_names.m_strTrendName[2] = "Return air";
        context().m_names.m_strAnalogAlarmName[19] = "Freezer";
        vn36a::SaveCommonConfiguration(context());
    }
    QStringList NameRecords()
    {
        QStringList records;
        for (const vn::NameList& list : vn::NameLists())
            records << NameRecord(list.record);
        return records;
    }
};

class TidewireReceptor : public CommissionEndToEnd {
protected:
    void SetUp() override
    {
        CommissionEndToEnd::SetUp();
        ASSERT_NE(Add("TIDEWIRE_1", ctype::Tidewire, 30), nullptr);
        // Route 1 names the Tidewire at subnet 1, node 30 with the domain bit.
        ASSERT_TRUE(StoreFV("Dial_Out_Specifier", "00019efe0000fe0000fe0000"));
    }
};

// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class OverUdp : public plugintest::AtSite<CommissionEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

// A device of a program version whose file layout the catalogue does not have (it has 2.4's only).
class UnknownVersion : public CommissionEndToEnd {
protected:
    QByteArray SiteText() const override { return DeviceSiteText() + "  nv 5 nroPgmVer 7 0000000002063c\n"; }
    void ExpectItIsRefusedByName()
    {
        ASSERT_EQ(DeviceFileNow(), lonproto::Bytes());
        EXPECT_EQ(Commission(), 0);
        EXPECT_EQ(messages().texts(),
                  QStringList{"VN36A_1 reports version 2.6; Lumetra knows the file layout of 2.4"});
        EXPECT_EQ(Record(kName).Config_State, 0);
        EXPECT_EQ(DeviceFileNow(), lonproto::Bytes()) << "nothing downloaded";
    }
    // File 1 as the device holds it, beside what it held at the start: empty when they are the same.
    lonproto::Bytes DeviceFileNow()
    {
        const std::unique_ptr<lonsim::Device> device =
            SiteKind() == plugintest::Site::Udp ? plugintest::DeviceFromDump(LonsimDump().toStdString(), kName)
                                                 : plugintest::DeviceFromDump(Devices().dump(), kName);
        if (!device)
            return {0xEE};
        if (m_fileAtStart.empty())
            m_fileAtStart = device->files[1];
        return device->files[1] == m_fileAtStart ? lonproto::Bytes() : device->files[1];
    }
    lonproto::Bytes m_fileAtStart;
};

class UnknownVersionOverUdp : public plugintest::AtSite<UnknownVersion, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(UnknownVersion, IsRefusedByNameWithNothingWritten) { ExpectItIsRefusedByName(); }

TEST_F(UnknownVersionOverUdp, IsRefusedByNameWithNothingWritten) { ExpectItIsRefusedByName(); }

TEST_F(TidewireReceptor, TheRunStopsBelowFirmware2460AndGoesOnFromIt)
{
    const lonproto::Bytes before = Device().files[1];
    Device().nvByIndex(5)->value = *lonproto::parseHex("0000000002043b");
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"Tidewire has been selected in the General Dialing configuration screen.The current "
                          "firmware of this HMR controller does not support Tidewire.HMR firmware version 2.4.60 or "
                          "greater is compatible with Tidewire."});
    EXPECT_EQ(Device().files[1], before) << "nothing downloaded";
    EXPECT_EQ(Record(kName).Config_State, 0);

    Device().nvByIndex(5)->value = *lonproto::parseHex("0000000002043c");
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(CommissionEndToEnd, TheDeviceHoldsFilesOneAndEightAsTheProjectHoldsThem)
{
    StoreNames();
    const QStringList records = NameRecords();
    ASSERT_TRUE(records[3].startsWith("TREND_1:TREND_2:Return air:"));
    const lonproto::Bytes head(Device().files[1].begin(), Device().files[1].begin() + 221);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    const lonproto::Bytes& file1 = Device().files[1];
    ASSERT_EQ(file1.size(), std::size_t(221 + 7714));
    EXPECT_EQ(lonproto::Bytes(file1.begin(), file1.begin() + 221), head) << "the device's own head";
    EXPECT_EQ(NameRecords(), records) << "the names stay as the core stored them";
}

// An upload of a device that holds what the project holds changes none of the project's stored
// values: the loops' unit record, the unconfigured loops' no unit included, stays as the sheet stored
// it, upload after upload.
TEST_F(CommissionEndToEnd, AnUploadOfAnUnchangedDeviceLeavesTheStoredValuesAsTheyWere)
{
    StoreNames();
    ASSERT_TRUE(vn36a::WriteLoopUnitRecords(context())) << "the control loops' unit record, as the page stores it";
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // Each image and record by what it is, with its value (pieces joined in their order).
    const auto values = [&] {
        QMap<QString, QString> stored;
        for (const char* sql :
             {"SELECT Controller_ID || ' NV ' || NVName || '[' || Array_Index || ']', NVValue FROM Config_NV",
              "SELECT Controller_ID || ' FV ' || FileVarName, group_concat(FileVarData, '') FROM (SELECT * FROM "
              "Controller_File_Variable_Data ORDER BY ID) GROUP BY Network_ID, Subnet_ID, Controller_ID, FileVarName",
              "SELECT Controller_Id || ' record ' || ExtenRec_Type_Id || '/' || Object_Id || '/' || Attribute_Id, "
              "group_concat(ExtenRec_Data, '') FROM (SELECT * FROM ExtenRec_Data ORDER BY ID) GROUP BY Network_Id, "
              "Subnet_Id, Controller_Id, ExtenRec_Type_Id, Object_Id, Attribute_Id"})
            for (const QString& row : testsupport::queryRows(Db(), QLatin1String(sql)))
                stored.insert(row.section('|', 0, 0), row.section('|', 1));
        return stored;
    };
    const QMap<QString, QString> commissioned = values();
    ASSERT_TRUE(commissioned.contains("10 record 109/0/0"));
    QMap<QString, QString> uploaded;
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE("upload " + std::to_string(upload));
        messages().clear();
        ASSERT_EQ(m_hmr->Upload(), 1) << messages().texts().join('\n').toStdString();
        const QMap<QString, QString> now = values();
        for (auto it = commissioned.begin(); it != commissioned.end(); ++it) {
            // An NV comes back in the fetch's whole buffer: its bytes, then zeros.
            QString value = now.value(it.key());
            if (it.key().contains(" NV ") && value.startsWith(it.value()) &&
                value.mid(it.value().size()).count('0') == value.size() - it.value().size())
                value = it.value();
            EXPECT_EQ(value.toStdString(), it.value().toStdString()) << it.key().toStdString();
        }
        if (upload == 2) {
            EXPECT_EQ(now, uploaded) << "the second upload as the first, the records it made included";
        }
        uploaded = now;
    }
}

TEST_F(OverUdp, ACommissionThenAnUploadLeavesEveryImageAsItWas)
{
    StoreNames();
    const QStringList images = StoredImages();
    const QStringList records = NameRecords();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    EXPECT_EQ(StoredImages(), images) << "the commission leaves the images";
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    EXPECT_EQ(NameRecords(), records);
}

} // namespace
