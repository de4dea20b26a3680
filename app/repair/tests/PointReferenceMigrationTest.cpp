// The restore's rewrite of VN36A and VN36C point entries that name particular DEZAD and VAV II
// points, and of the UnitVent's economiser setting.
#include "CCorvexDatabase.h"
#include "ControllerFileVariable.h"
#include "RepairFixture.h"

using repairtest::Image;
using repairtest::Layout;

namespace {

// One field of a point entry: its name base and its place in the entry.
struct EntryField {
    const char* base;
    int offset;
};

// count entries of stride bytes, each with the fields at their offsets.
Layout Entries(int type, const QString& fileVariable, int count, int stride, const std::vector<EntryField>& fields)
{
    Layout layout{type, fileVariable, count * stride, {}};
    for (int n = 1; n <= count; ++n)
        for (const EntryField& f : fields)
            layout.fields.push_back({QLatin1String(f.base) + QString::number(n), (n - 1) * stride + f.offset});
    return layout;
}

const std::vector<EntryField> kPollFields{{"SubnetID_", 0},  {"ControllerID_", 1}, {"NVIndex_", 2},
                                          {"ByteOffset_", 4}, {"BitOffset_", 5},   {"AttributeID_", 6},
                                          {"SNVTType_", 8},   {"DataType_", 9},    {"BitLength_", 10}};

const std::vector<Layout>& EntryLayouts()
{
    static const std::vector<Layout> layouts{
        Entries(ctype::VN36A, QStringLiteral("General_Poll_Config"), 50, 11, kPollFields),
        Entries(ctype::VN36A, QStringLiteral("Trend_Config"), 16, 11,
                {{"Subnet_", 0}, {"Node_", 1}, {"Nv_index_", 2}, {"Byte_offset_", 4}, {"Bit_offset_", 5},
                 {"Attribute_id_", 6}, {"SNVT_type_", 8}, {"Data_type_", 9}, {"Length_", 10}}),
        Entries(ctype::VN36A, QStringLiteral("Runtime_History_Log_Setup"), 15, 8,
                {{"subnet_", 0}, {"node_", 1}, {"nv_indedx_", 2}, {"byte_offset_", 4}, {"bit_offset_", 5},
                 {"AttributeID_", 6}}),
        Entries(ctype::VN36A, QStringLiteral("Alarm_Application"), 20, 8,
                {{"Alarm_Subnet_A", 0}, {"Alarm_Node_A", 1}, {"Alarm_NVIndex_A", 2}, {"Alarm_ByteOffset_A", 4},
                 {"Alarm_SnvtType_A", 5}, {"Alarm_DataType_A", 6}, {"Alarm_Length_A", 7}}),
        Entries(ctype::VN36C, QStringLiteral("General_Poll_Config"), 20, 11, kPollFields),
        {ctype::UnitVent, QStringLiteral("nciConfig"), 2,
         {{QStringLiteral("UseWallModStPt"), 0, 4, true, 4}, {QStringLiteral("EconEnable"), 0, 4, true, 0},
          {QStringLiteral("OverrideType"), 1, 0}}},
    };
    return layouts;
}

const Layout& EntryLayout(int type, const QString& fileVariable)
{
    return repairtest::LayoutIn(EntryLayouts(), fileVariable, type);
}

// One point entry as a test writes it.
struct Entry {
    int node; // with the domain bit where the test sets it
    int nvIndex;
    int byteOffset;
    int bitOffset = 0;
};

// The referenced controllers: a DEZAD, a VAV II and an FCU of subnet 1; node 13 is no controller.
constexpr int kDezad = 10, kVav = 11, kFcu = 12, kNobody = 13;

} // namespace

class PointReferenceMigration : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddLayouts(EntryLayouts());
        AddController(kDezad, "AHU", ctype::DEZAD);
        AddController(kVav, "VAV", ctype::VAVII);
        AddController(kFcu, "FCU", ctype::FCU);
    }

    // The holder's image of the file variable (in place of any before) with the entries 1, 2, ...
    // given and every attribute id
    // 7, SNVT 5, data type 6 and length 8 (the values an entry keeps when it is not rewritten).
    void StoreEntries(const ControllerData& holder, const QString& fileVariable, const std::vector<Entry>& entries,
                      const char* subnet, const char* node, const char* nvIndex, const char* byteOffset,
                      const char* bitOffset, const char* attribute, const char* snvt, const char* dataType,
                      const char* length)
    {
        const Layout& layout = EntryLayout(holder.Controller_Type, fileVariable);
        Image image(layout);
        for (size_t i = 0; i < entries.size(); ++i) {
            const QString n = QString::number(i + 1);
            const Entry& e = entries[i];
            image.Byte(subnet + n, 1).Byte(node + n, e.node).Word(nvIndex + n, e.nvIndex).Byte(byteOffset + n, e.byteOffset);
            if (bitOffset)
                image.Byte(bitOffset + n, e.bitOffset);
            if (attribute)
                image.Word(attribute + n, 7);
            if (snvt)
                image.Byte(snvt + n, 5).Byte(dataType + n, 6).Byte(length + n, 8);
        }
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                        "AND \"Controller_ID\" = ? AND \"FileVarName\" = ?",
                        {holder.Network_ID, int(holder.Subnet_ID), int(holder.Controller_ID), fileVariable});
        StoreFV(holder, image);
    }
    void StorePoll(const ControllerData& holder, const std::vector<Entry>& entries)
    {
        StoreEntries(holder, "General_Poll_Config", entries, "SubnetID_", "ControllerID_", "NVIndex_", "ByteOffset_",
                     "BitOffset_", "AttributeID_", "SNVTType_", "DataType_", "BitLength_");
    }
    // The VN36A's other three tables, with the entries given.
    void StoreTrend(const ControllerData& holder, const std::vector<Entry>& entries)
    {
        StoreEntries(holder, "Trend_Config", entries, "Subnet_", "Node_", "Nv_index_", "Byte_offset_", "Bit_offset_",
                     "Attribute_id_", "SNVT_type_", "Data_type_", "Length_");
    }
    void StoreRuntime(const ControllerData& holder, const std::vector<Entry>& entries)
    {
        StoreEntries(holder, "Runtime_History_Log_Setup", entries, "subnet_", "node_", "nv_indedx_", "byte_offset_",
                     "bit_offset_", "AttributeID_", nullptr, nullptr, nullptr);
    }
    void StoreAlarms(const ControllerData& holder, const std::vector<Entry>& entries)
    {
        StoreEntries(holder, "Alarm_Application", entries, "Alarm_Subnet_A", "Alarm_Node_A", "Alarm_NVIndex_A",
                     "Alarm_ByteOffset_A", nullptr, nullptr, "Alarm_SnvtType_A", "Alarm_DataType_A",
                     "Alarm_Length_A");
    }
    // A VN36A holding all four tables, the given entries in the general poll, none elsewhere.
    ControllerData AddVN36A(int node, const QString& name, const std::vector<Entry>& poll)
    {
        const ControllerData hmr = AddController(node, name, ctype::VN36A);
        StorePoll(hmr, poll);
        StoreTrend(hmr, {});
        StoreRuntime(hmr, {});
        StoreAlarms(hmr, {});
        return hmr;
    }

    int Word(const ControllerData& c, const QString& fv, const QString& field)
    {
        ControllerFileVariable image(Db(), c, fv);
        unsigned short value = 0;
        EXPECT_TRUE(image.GetWord(field, value)) << fv.toStdString() << " " << field.toStdString();
        return value;
    }
    int Byte(const ControllerData& c, const QString& fv, const QString& field)
    {
        ControllerFileVariable image(Db(), c, fv);
        std::uint8_t value = 0;
        EXPECT_TRUE(image.GetByte(field, value)) << fv.toStdString() << " " << field.toStdString();
        return value;
    }
    // SNVT, data type and length of an entry as "s/d/l".
    QString Snvt(const ControllerData& c, const QString& fv, const QString& snvt, const QString& dataType,
                 const QString& length)
    {
        return QStringLiteral("%1/%2/%3").arg(Byte(c, fv, snvt)).arg(Byte(c, fv, dataType)).arg(Byte(c, fv, length));
    }
    QString PollSnvt(const ControllerData& c, int n)
    {
        const QString e = QString::number(n);
        return Snvt(c, "General_Poll_Config", "SNVTType_" + e, "DataType_" + e, "BitLength_" + e);
    }
    // Every store of the file variable fails from now on: the catalogue no longer gives its length.
    static void MakeStoresFail(int type, const QString& fileVariable)
    {
        CCorvexDatabase catalogue;
        ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(type))), 1);
        catalogue.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? AND \"Name\" = ?",
                             {type, fileVariable});
        catalogue.CloseConnection();
    }
};

TEST_F(PointReferenceMigration, EntriesNamingTheDezadsPointTakeTheNewAttributeId)
{
    const struct {
        Entry entry;
        int attribute;
    } cases[] = {
        {{kDezad, 48, 16, 4}, 396},
        {{kDezad | 0x80, 48, 16, 4}, 396}, // matched on the node without the domain bit
        {{kDezad, 48, 15, 4}, 7},
        {{kDezad, 48, 16, 3}, 7},
        {{kDezad, 47, 16, 4}, 7},
        {{kFcu, 48, 16, 4}, 7},
        {{kNobody, 48, 16, 4}, 7},
    };
    std::vector<Entry> poll;
    for (const auto& c : cases)
        poll.push_back(c.entry);
    const ControllerData hmr = AddVN36A(1, "HMR", poll);
    StoreTrend(hmr, {{kFcu, 48, 16, 4}, {kDezad, 48, 16, 4}});
    StoreRuntime(hmr, {{kDezad, 48, 16, 4}});
    const ControllerData plant = AddController(2, "PLANT", ctype::VN36C);
    StorePoll(plant, {{kDezad, 48, 16, 4}});

    EXPECT_EQ(m_project->UpdateSCPTAttributeIDs(), 1);

    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Word(hmr, "General_Poll_Config", QStringLiteral("AttributeID_%1").arg(i + 1)), cases[i].attribute) << i;
    EXPECT_EQ(Word(hmr, "Trend_Config", "Attribute_id_1"), 7);
    EXPECT_EQ(Word(hmr, "Trend_Config", "Attribute_id_2"), 396);
    EXPECT_EQ(Word(hmr, "Runtime_History_Log_Setup", "AttributeID_1"), 396);
    EXPECT_EQ(Word(plant, "General_Poll_Config", "AttributeID_1"), 396);
    // The rest of a rewritten entry stays.
    EXPECT_EQ(Word(hmr, "General_Poll_Config", "NVIndex_1"), 48);
    EXPECT_EQ(PollSnvt(hmr, 1), "5/6/8");
}

TEST_F(PointReferenceMigration, EntriesNamingTheChangedPointsTakeSnvt81)
{
    const struct {
        Entry entry;
        const char* snvt;
    } cases[] = {
        {{kVav, 42, 17}, "81/0/0"},
        {{kVav, 42, 3}, "5/6/8"},
        {{kVav, 6, 3, 7}, "81/0/0"}, // the bit offset plays no part
        {{kVav, 6, 17}, "5/6/8"},
        {{kDezad | 0x80, 15, 3}, "81/0/0"},
        {{kDezad, 15, 4}, "5/6/8"},
        {{kDezad, 42, 17}, "5/6/8"},
        {{kFcu, 42, 17}, "5/6/8"},
        {{kNobody, 42, 17}, "5/6/8"},
    };
    std::vector<Entry> poll;
    for (const auto& c : cases)
        poll.push_back(c.entry);
    const ControllerData hmr = AddVN36A(1, "HMR", poll);
    StoreTrend(hmr, {{kVav, 42, 17}});
    StoreAlarms(hmr, {{kFcu, 6, 3}, {kVav, 6, 3}});
    const ControllerData plant = AddController(2, "PLANT", ctype::VN36C);
    StorePoll(plant, {{kDezad, 15, 3}});

    EXPECT_EQ(m_project->UpdateSCPTSnvtTypes(), 1);

    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(PollSnvt(hmr, int(i + 1)), cases[i].snvt) << i;
    EXPECT_EQ(Snvt(hmr, "Trend_Config", "SNVT_type_1", "Data_type_1", "Length_1"), "81/0/0");
    EXPECT_EQ(Snvt(hmr, "Alarm_Application", "Alarm_SnvtType_A1", "Alarm_DataType_A1", "Alarm_Length_A1"), "5/6/8");
    EXPECT_EQ(Snvt(hmr, "Alarm_Application", "Alarm_SnvtType_A2", "Alarm_DataType_A2", "Alarm_Length_A2"), "81/0/0");
    EXPECT_EQ(PollSnvt(plant, 1), "81/0/0");
    // The attribute id is not this step's.
    EXPECT_EQ(Word(hmr, "General_Poll_Config", "AttributeID_1"), 7);
}

TEST_F(PointReferenceMigration, AFileVariableIsStoredOnlyWhenAnEntryChanged)
{
    // Nothing to rewrite: the steps store nothing, so they succeed where no store could be made.
    const ControllerData hmr = AddVN36A(1, "HMR", {{kFcu, 48, 16, 4}});
    MakeStoresFail(ctype::VN36A, "General_Poll_Config");
    EXPECT_EQ(m_project->UpdateSCPTAttributeIDs(), 1);
    EXPECT_EQ(m_project->UpdateSCPTSnvtTypes(), 1);
    // An entry to rewrite whose store fails ends the step.
    StoreAlarms(hmr, {});
    const ControllerData plant = AddController(2, "PLANT", ctype::VN36C);
    StorePoll(plant, {{kDezad, 48, 16, 4}});
    MakeStoresFail(ctype::VN36C, "General_Poll_Config");
    EXPECT_EQ(m_project->UpdateSCPTAttributeIDs(), 0);
}

TEST_F(PointReferenceMigration, AVN36AWithoutATableEndsBothSteps)
{
    const ControllerData hmr = AddController(1, "HMR", ctype::VN36A);
    StorePoll(hmr, {{kDezad, 48, 16, 4}, {kVav, 42, 17}});
    StoreRuntime(hmr, {});
    StoreAlarms(hmr, {});
    const ControllerData plant = AddController(2, "PLANT", ctype::VN36C);
    StorePoll(plant, {{kDezad, 48, 16, 4}});

    EXPECT_EQ(m_project->UpdateSCPTAttributeIDs(), 0);
    EXPECT_EQ(m_project->UpdateSCPTSnvtTypes(), 0);
    // The general poll came first and stays rewritten; the VN36C after it is not visited.
    EXPECT_EQ(Word(hmr, "General_Poll_Config", "AttributeID_1"), 396);
    EXPECT_EQ(PollSnvt(hmr, 2), "81/0/0");
    EXPECT_EQ(Word(plant, "General_Poll_Config", "AttributeID_1"), 7);
}

TEST_F(PointReferenceMigration, UnitVentsWithEconEnable15Take9)
{
    const auto addUnitVent = [&](int node, const QString& name, int econEnable) {
        const ControllerData uv = AddController(node, name, ctype::UnitVent);
        StoreFV(uv, Image(EntryLayout(ctype::UnitVent, "nciConfig"))
                        .Byte("UseWallModStPt", 3)
                        .Byte("EconEnable", econEnable)
                        .Byte("OverrideType", 0x5A));
        return uv;
    };
    const ControllerData changed = addUnitVent(1, "UV1", 15);
    const ControllerData kept = addUnitVent(2, "UV2", 4);

    EXPECT_EQ(m_project->UpdateEconNulInUnitVents(QStringLiteral("Site_Restore.log")), 1);
    EXPECT_EQ(FV(changed, "nciConfig"), "395a");
    EXPECT_EQ(FV(kept, "nciConfig"), "345a");

    // ECON_NUL already: nothing is stored, so a store that cannot be made does not matter.
    MakeStoresFail(ctype::UnitVent, "nciConfig");
    EXPECT_EQ(m_project->UpdateEconNulInUnitVents(QString()), 1);
    addUnitVent(3, "UV3", 15);
    EXPECT_EQ(m_project->UpdateEconNulInUnitVents(QString()), 0);
}
