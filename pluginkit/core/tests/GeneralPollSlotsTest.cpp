// The general-poll table of a VN36A (50 slots, counted in the project) and of a VN36C (20 slots):
// uses of one field share a slot, the last release clears the entry by the model's rule, and a field
// beyond the last slot is refused with nothing changed.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "GeneralPollSlots.h"
#include "GenericPoints.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using pluginkit::GeneralPollSlots;
using pluginkit::PolledField;

constexpr int kNetwork = 1;
constexpr int kEntryBytes = 15;

class GeneralPollSlotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        for (int type : {ctype::VN36A, ctype::VN36C, ctype::VAVII})
            CopyCatalogue(type);
        // The VAV II's space temperature is one of the tests' generic points.
        ASSERT_TRUE(testsupport::AddVav2GenericPoints(
            catalogueDir.file(QFileInfo(GetGenericDatabasePath(std::uint8_t(ctype::VAVII))).fileName())));
        AddPollLayout(ctype::VN36A, 50);
        AddPollLayout(ctype::VN36C, 20);
        SetGenericDatabaseFolder(catalogueDir.path());

        NetworkData network;
        network.Network_ID = kNetwork;
        network.Network_Name = "NET";
        network.Domain_0_ID = 1;
        network.Domain_0_Length = 0; // nodes are addressed with the domain bit
        ASSERT_EQ(db.Add_nw_to_database(network), 1);
        manager = Add("HMR", 10, ctype::VN36A); // with its 50 rows of the project's general-poll table
        plant = Add("PLANT", 11, ctype::VN36C);
        vav = Add("VAV_1", 20, ctype::VAVII);
        StorePoll(manager, QByteArray(50 * kEntryBytes, '\0'));
        StorePoll(plant, QByteArray(20 * kEntryBytes, '\0'));
    }
    void TearDown() override
    {
        SetGenericDatabaseFolder({});
        db.CloseConnection();
    }

    void CopyCatalogue(int type)
    {
        const QString shipped = GetGenericDatabasePath(std::uint8_t(type));
        ASSERT_FALSE(shipped.isEmpty());
        const QString copy = catalogueDir.file(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // "General_Poll_Config" of entries of 15 bytes.
    void AddPollLayout(int type, int entries)
    {
        CCorvexDatabase file;
        ASSERT_EQ(file.OpenFile(catalogueDir.file(QFileInfo(GetGenericDatabasePath(std::uint8_t(type))).fileName())), 1);
        file.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", \"Class\", "
                        "\"No_Of_Elements\", \"FileVarLen\", \"CopyOrNotCopy\", \"Version\") "
                        "VALUES (?, 'General_Poll_Config', 4, 1, 1, ?, 1, '2.4')",
                        {type, entries * kEntryBytes});
        file.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                        "\"FileVarData\") VALUES (?, 'General_Poll_Config', ?)",
                        {type, QString(2 * entries * kEntryBytes, QLatin1Char('0'))});
        const std::pair<const char*, int> fields[] = {
            {"SubnetID_", 0},  {"ControllerID_", 1}, {"NVIndex_", 2},   {"ObjectID_", 4},  {"AttributeID_", 6},
            {"SNVTType_", 8},  {"ByteOffset_", 9},   {"BitOffset_", 10}, {"BitLength_", 11}, {"DataType_", 12},
            {"Scale_", 13},    {"EUIndex_", 14}};
        file.BeginTransaction();
        for (int n = 1; n <= entries; ++n)
            for (const auto& [base, offset] : fields)
                file.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                                "\"Byte_Offset\", \"BitFieldOffset\", \"Size\") VALUES (?, 'General_Poll_Config', ?, ?, 0, 0)",
                                {type, QString("%1%2").arg(base).arg(n), (n - 1) * kEntryBytes + offset});
        file.CommitTransaction();
        file.CloseConnection();
    }
    ControllerData Add(const QString& name, int node, int type)
    {
        ControllerData record;
        record.Network_ID = kNetwork;
        record.Subnet_ID = 1;
        record.Controller_ID = static_cast<unsigned char>(node);
        record.Controller_Name = name;
        record.Neuron_ID = QString("0000000000%1").arg(node, 2, 10, QChar('0'));
        record.Controller_Type = type;
        record.Config_State = 1;
        EXPECT_EQ(db.Add_controller_to_database(record), 1);
        return record;
    }
    void StorePoll(const ControllerData& c, const QByteArray& image)
    {
        db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ? AND "
                      "\"FileVarName\" = 'General_Poll_Config'",
                      {c.Controller_ID});
        ASSERT_EQ(db.AddNewFVDataInProjDbs(kNetwork, 1, c.Controller_ID, std::uint8_t(c.Controller_Type),
                                           "General_Poll_Config", QString::fromLatin1(image.toHex())),
                  1);
    }
    QByteArray StoredPoll(const ControllerData& c)
    {
        QString image;
        db.GetFVDataFromProjDbs(kNetwork, 1, c.Controller_ID, "General_Poll_Config", image);
        return QByteArray::fromHex(image.toLatin1());
    }
    static QByteArray Entry(const QByteArray& image, int n) { return image.mid((n - 1) * kEntryBytes, kEntryBytes); }

    testsupport::TempDir dir, catalogueDir;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
    ControllerData manager, plant, vav;
};

const PolledField kTemperature{"VAV_1", "nvoSpaceTemp", "SpaceTemp"};
const PolledField kModel{"VAV_1", "nvoIO", "Model"};

TEST_F(GeneralPollSlotsTest, TwoUsesOfOneFieldShareEntryOneUntilTheLastIsReleased)
{
    for (const ControllerData* poller : {&manager, &plant}) {
        SCOPED_TRACE(poller->Controller_Name.toStdString());
        GeneralPollSlots poll = GeneralPollSlots::Of(db, *poller);
        ASSERT_TRUE(poll.Loaded());
        EXPECT_EQ(poll.Assign(kTemperature), 0);
        EXPECT_EQ(poll.Assign(kTemperature), 0) << "the same field shares the slot";
        EXPECT_EQ(poll.Assign(kModel), 1);
        EXPECT_EQ(poll.Uses(0), 2);
        EXPECT_EQ(poll.Find(kModel), 1);
        ASSERT_TRUE(poll.Store());
        // Entry 1: subnet, the node with the domain bit, the NV index, the object and attribute ids, an
        // SNVT type with data type and length 0, the field's unit.
        EXPECT_EQ(Entry(StoredPoll(*poller), 1), QByteArray::fromHex("01" "94" "0006" "0001" "0001" "69" "0000000000" "3e"));

        EXPECT_FALSE(poll.Release(0));
        EXPECT_EQ(poll.Find(kTemperature), 0);
        EXPECT_TRUE(poll.Release(0)) << "the second release frees the slot";
        EXPECT_EQ(poll.Find(kTemperature), std::nullopt);
        ASSERT_TRUE(poll.Store());
        const QByteArray cleared = Entry(StoredPoll(*poller), 1);
        const QByteArray rule = poller == &manager ? QByteArray::fromHex("0000000000000000" "69" "0000000000" "5f")
                                                   : QByteArray(kEntryBytes, '\0');
        EXPECT_EQ(cleared, rule) << "VN36A: EUIndex_ 95 and SNVTType_ kept; VN36C: all twelve fields 0";
        EXPECT_EQ(Entry(StoredPoll(*poller), 2).at(0), 1) << "the other slot stays";
    }
}

TEST_F(GeneralPollSlotsTest, AFieldBeyondTheLastSlotIsRefusedWithNothingChanged)
{
    // Every slot of the VN36A's project table taken by another field.
    db.ExecuteSQL("UPDATE \"HMRGeneralPoll\" SET \"UsedOrNot\" = 1, \"ControllerName\" = 'VAV_1', \"NVName\" = 'nvoFlow', "
                  "\"FieldName\" = 'Flow' || \"General_Poll_Index\"");
    // Every slot of the VN36C's image polls the VAV.
    QByteArray full(20 * kEntryBytes, '\0');
    for (int n = 1; n <= 20; ++n) {
        full[(n - 1) * kEntryBytes] = 1;
        full[(n - 1) * kEntryBytes + 1] = char(0x80 | 20);
    }
    StorePoll(plant, full);
    for (const ControllerData* poller : {&manager, &plant}) {
        SCOPED_TRACE(poller->Controller_Name.toStdString());
        const QByteArray before = StoredPoll(*poller);
        GeneralPollSlots poll = GeneralPollSlots::Of(db, *poller);
        EXPECT_EQ(poll.Assign(kTemperature), std::nullopt);
        ASSERT_TRUE(poll.Store());
        EXPECT_EQ(StoredPoll(*poller), before);
    }
    EXPECT_EQ(db.Scalar("SELECT SUM(\"UsedOrNot\") FROM \"HMRGeneralPoll\"").toInt(), 50) << "no use counted";
    EXPECT_TRUE(testsupport::messages().lastText().contains("Unable to Fetch a free General Poll Index"));

    // A field the catalogue does not know takes no slot either.
    GeneralPollSlots poll = GeneralPollSlots::Of(db, plant);
    EXPECT_EQ(poll.Assign({"VAV_1", "nvoSpaceTemp", "NoSuchField"}), std::nullopt);
    EXPECT_EQ(poll.Assign({"NOBODY", "nvoSpaceTemp", "SpaceTemp"}), std::nullopt);
}

} // namespace
