#pragma once
// What the replication's tests share: the layouts of the VN36A and VN36C file variables that the
// clean-up of a copy reads (the shipped catalogues lack them), added to the test's private catalogue
// copies, and a fixture whose project holds controllers and images written as rows.
#include "CReplicateDlg.h"
#include "RepairFixture.h"

namespace repltest {

using repairtest::Field;
using repairtest::Image;
using repairtest::Layout;

// The user attribute table: numbered entries of 8-bit subnet, node, byte and bit offset, data type,
// length, scale, SNVT type and unit, 16-bit object, attribute and NV index; then name texts.
constexpr int attributeEntryBytes = 15;
constexpr int nameBytes = 16;

inline void AddAttributeEntries(Layout& layout, int count)
{
    static const char* const bytes[] = {"Subnet_", "Node_", "ByteOffset_", "BitOffset_", "Datatype_",
                                        "Length_", "Scale_", "SNVTtype_", "EUI_"};
    static const char* const words[] = {"ObjectID_", "AttributeID_", "Nvindex_"};
    for (int n = 1; n <= count; ++n) {
        const int at = (n - 1) * attributeEntryBytes;
        int offset = at;
        for (const char* field : bytes)
            layout.fields.push_back({QLatin1String(field) + QString::number(n), offset++, 1});
        for (const char* field : words) {
            layout.fields.push_back({QLatin1String(field) + QString::number(n), offset});
            offset += 2;
        }
    }
}

// Names of nameBytes each from the offset; the offset after them.
inline int AddNames(Layout& layout, const QString& prefix, int first, int count, int offset)
{
    for (int i = 0; i < count; ++i)
        layout.fields.push_back({prefix + QString::number(first + i), offset + i * nameBytes, nameBytes});
    return offset + count * nameBytes;
}

inline Layout VN36AAttributeTable()
{
    Layout table{ctype::VN36A, QStringLiteral("User_Attribute_Name_Table"), 0, {}};
    AddAttributeEntries(table, 84);
    int at = AddNames(table, QStringLiteral("Attribute_Name_"), 1, 84, 84 * attributeEntryBytes);
    at = AddNames(table, QStringLiteral("Analog_Input_"), 1, 8, at);
    at = AddNames(table, QStringLiteral("Logic_Function_"), 1, 8, at);
    table.length = at;
    return table;
}

inline Layout VN36CAttributeTable()
{
    Layout table{ctype::VN36C, QStringLiteral("User_Attribute_Name_Table"), 0, {}};
    AddAttributeEntries(table, 155);
    int at = AddNames(table, QStringLiteral("Remote_Sensor_AI_"), 1, 18, 155 * attributeEntryBytes);
    at = AddNames(table, QStringLiteral("Remote_Sensor_DI_"), 1, 12, at);
    at = AddNames(table, QStringLiteral("Remote_DO_"), 1, 24, at);
    table.length = at;
    return table;
}

// The byte offset of a demand-limit load's reference.
inline int LoadReferenceOffset(int load)
{
    return 11 + 13 * (load - 1);
}

inline const std::vector<Layout>& Layouts()
{
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all;
        all.push_back(VN36AAttributeTable());
        all.push_back(VN36CAttributeTable());
        Layout loops{ctype::VN36A, QStringLiteral("Object_Name_Table"), 224, {}};
        repairtest::AddNumbered(loops.fields, QStringLiteral("FTLoopName_"), 0, 6, 0, nameBytes);
        repairtest::AddNumbered(loops.fields, QStringLiteral("SSLoopName_"), 0, 8, 96, nameBytes);
        all.push_back(loops);
        // Point references are read from the images themselves; the layouts give their lengths.
        for (int n = 1; n <= 8; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Start_Stop_Config%1").arg(n), 8, {{"Bypass", 0}}});
        for (int n = 1; n <= 6; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Flex_ThermSt_Config%1").arg(n), 28, {{"Type", 0, 1}}});
        for (int n = 1; n <= 8; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Logic_Configuration%1").arg(n), 11, {{"Function", 0, 1}}});
        Layout loads{ctype::VN36A, QStringLiteral("Demand_Limit_Control_Config"), LoadReferenceOffset(35), {}};
        for (int n = 1; n <= 34; ++n)
            loads.fields.push_back({QStringLiteral("IoType_In_Fetched_%1").arg(n), LoadReferenceOffset(n)});
        all.push_back(loads);
        all.push_back({ctype::VN36A, QStringLiteral("Alarm_File"), 6,
                       {{"AlarmLocalIOType", 0}, {"AlarmLocalSilenceIOType", 2}, {"AlarmDelay", 4, 1}}});
        Layout schedules{ctype::VN36A, QStringLiteral("Schedule_Assignment_Table"), 206, {}};
        for (int n = 1; n <= 14; ++n) {
            schedules.fields.push_back({QStringLiteral("SubnetID_%1").arg(n), (n - 1) * 6, 1});
            schedules.fields.push_back({QStringLiteral("NodeID_%1").arg(n), (n - 1) * 6 + 1, 1});
        }
        all.push_back(schedules);
        all.push_back({ctype::VN36A, QStringLiteral("Dial_mysite_Config"), 4, {{"Site_id", 0}}});
        Layout routes{ctype::VN36A, QStringLiteral("Dial_Out_Specifier"), 6, {}};
        for (int n = 1; n <= 2; ++n) {
            routes.fields.push_back({QStringLiteral("GRSelector_%1").arg(n), (n - 1) * 3, 1});
            routes.fields.push_back({QStringLiteral("GRSubnet_%1").arg(n), (n - 1) * 3 + 1, 1});
            routes.fields.push_back({QStringLiteral("GRNode_%1").arg(n), (n - 1) * 3 + 2, 1});
        }
        all.push_back(routes);
        for (int type : {ctype::VN36A, ctype::VN36C})
            all.push_back({type, QStringLiteral("General_Poll_Config"), 8, {{"Entry", 0, 1}}});
        return all;
    }();
    return layouts;
}

inline const Layout& LayoutOf(int type, const QString& fileVariable)
{
    return repairtest::LayoutIn(Layouts(), fileVariable, type);
}

// The catalogue's default value of a file variable of the fixture.
inline void SetCatalogueDefault(int type, const QString& fileVariable, const QString& hex)
{
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(type))), 1);
    catalogue.ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = ? WHERE "
                         "\"Controller_Type_ID\" = ? AND \"FileVarName\" = ?",
                         {hex, type, fileVariable});
    catalogue.CloseConnection();
}

// A point reference as four hex digits: the point's number, then its kind.
inline QString Reference(int point, int kind)
{
    return QStringLiteral("%1%2").arg(point, 2, 16, QLatin1Char('0')).arg(kind, 2, 16, QLatin1Char('0'));
}

} // namespace repltest

// A project "Site" whose network "Net" (subnet 1 "Floor") runs on its second domain, the fixture's
// layouts in the private catalogues, and a replication object never shown.
class ReplicateCleanUpTest : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddLayouts(repltest::Layouts());
    }

    // The network's domain 0 in use (flag 0) or not (0x80).
    void UseDomain0(bool used)
    {
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = ? WHERE \"Network_ID\" = ?",
                        {used ? 3 : 0, m_networkId});
    }
    repairtest::Image Image(int type, const QString& fileVariable)
    {
        return repairtest::Image(repltest::LayoutOf(type, fileVariable));
    }

    CReplicateDlg m_replicate;
};
