#pragma once
// What the tests of the restore steps share: a project of the test's own with one network and one
// subnet, controllers and file-variable images written as rows, and the layouts of the VN36A and
// VN36C file variables that the steps read, added by SQL to the test's private catalogue copies.
#include "CBinderDLL.h"
#include "CCorvexDatabase.h"
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "OlderProjects.h"
#include "QueryRows.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace repairtest {

// A field of a layout: a text of size bytes, a byte or a 16-bit word (size 0), or a bit field of
// size bits.
struct Field {
    QString name;
    int offset;
    int size = 0;
    bool bits = false;
    int bitOffset = 0;
};

struct Layout {
    int type;
    QString fileVariable;
    int length;
    std::vector<Field> fields;
};

inline void AddNumbered(std::vector<Field>& fields, const QString& prefix, int first, int count, int offset, int size)
{
    for (int i = 0; i < count; ++i)
        fields.push_back({prefix + QString::number(first + i), offset + i * std::max(size, 1), size});
}

// A file variable of count numbered fields of one byte (base1, base2, ...) after the head's offset bytes.
inline Layout Numbered(int type, const QString& fileVariable, const QString& base, int count, int offset = 0,
                       std::vector<Field> head = {})
{
    Layout layout{type, fileVariable, offset + count, std::move(head)};
    AddNumbered(layout.fields, base, 1, count, offset, 0);
    return layout;
}

inline const std::vector<Layout>& Layouts()
{
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all;
        // VN36A: 8 analog inputs, 4 digital inputs, 8 logic functions, 2 analog outputs, units EUI_1-30.
        Layout vn36a{ctype::VN36A, QStringLiteral("User_Attribute_Name_Table"), 382, {}};
        AddNumbered(vn36a.fields, QStringLiteral("Analog_Input_"), 1, 8, 0, 16);
        AddNumbered(vn36a.fields, QStringLiteral("Digital_Input_"), 1, 4, 128, 16);
        AddNumbered(vn36a.fields, QStringLiteral("Logic_Function_"), 1, 8, 192, 16);
        AddNumbered(vn36a.fields, QStringLiteral("Analog_Output_"), 1, 2, 320, 16);
        AddNumbered(vn36a.fields, QStringLiteral("EUI_"), 1, 30, 352, 0);
        all.push_back(vn36a);
        Layout loops{ctype::VN36A, QStringLiteral("Object_Name_Table"), 224, {}};
        AddNumbered(loops.fields, QStringLiteral("FTLoopName_"), 0, 6, 0, 16);
        AddNumbered(loops.fields, QStringLiteral("SSLoopName_"), 0, 8, 96, 16);
        all.push_back(loops);
        for (int n = 1; n <= 8; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Logic_Configuration%1").arg(n), 4,
                           {{QStringLiteral("LogicFunction"), 0, 4, true, 0}}});
        // A control loop: its type and modulating stage in byte 0, its five outputs as point
        // references (16 bits each).
        for (int n = 1; n <= 6; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Flex_ThermSt_Config%1").arg(n), 12,
                           {{QStringLiteral("Type"), 0, 4, true, 0},
                            {QStringLiteral("ModStage"), 0, 1, true, 4},
                            {QStringLiteral("EU_index_control_ai"), 1},
                            {QStringLiteral("ModStage1"), 2},
                            {QStringLiteral("Stage2"), 4},
                            {QStringLiteral("Stage3"), 6},
                            {QStringLiteral("Stage4"), 8},
                            {QStringLiteral("AuxControl"), 10}}});
        for (int n = 1; n <= 8; ++n)
            all.push_back({ctype::VN36A, QStringLiteral("Start_Stop_Config%1").arg(n), 4,
                           {{QStringLiteral("DigitalOutSS"), 0}}});
        all.push_back({ctype::VN36A, QStringLiteral("Alarm_File"), 4, {{QStringLiteral("AlarmLocalIOType"), 0}}});
        // VN36C: 8 analog and 8 digital inputs, 30 math functions, 40 set points, units EUI_1-130.
        Layout vn36c{ctype::VN36C, QStringLiteral("User_Attribute_Name_Table"), 1506, {}};
        AddNumbered(vn36c.fields, QStringLiteral("Analog_Input_"), 1, 8, 0, 16);
        AddNumbered(vn36c.fields, QStringLiteral("Digital_Input_"), 1, 8, 128, 16);
        AddNumbered(vn36c.fields, QStringLiteral("Math_Function_"), 1, 30, 256, 16);
        AddNumbered(vn36c.fields, QStringLiteral("Setpoint_"), 1, 40, 736, 16);
        AddNumbered(vn36c.fields, QStringLiteral("EUI_"), 1, 130, 1376, 0);
        all.push_back(vn36c);
        Layout objects{ctype::VN36C, QStringLiteral("Object_Name_Table"), 800, {}};
        AddNumbered(objects.fields, QStringLiteral("FlexibleControlLoopName_"), 1, 10, 0, 16);
        AddNumbered(objects.fields, QStringLiteral("SSControlLoopName_"), 1, 8, 160, 16);
        AddNumbered(objects.fields, QStringLiteral("LogicLoopName_"), 1, 32, 288, 16);
        all.push_back(objects);
        // A flexible loop: the point numbers of its 4 analog, 16 digital and auxiliary outputs.
        for (int n = 1; n <= 10; ++n) {
            Layout loop{ctype::VN36C, QStringLiteral("Flexible_Loop_Config%1").arg(n), 24,
                        {{QStringLiteral("EUIndexControlAI"), 20},
                         {QStringLiteral("EUIndexResetAI"), 21},
                         {QStringLiteral("EUIndexRecoveryAI"), 22},
                         {QStringLiteral("AuxIndex"), 23}}};
            AddNumbered(loop.fields, QStringLiteral("AO_Index"), 1, 4, 0, 0);
            AddNumbered(loop.fields, QStringLiteral("DO_Index"), 1, 16, 4, 0);
            all.push_back(loop);
        }
        for (int n = 1; n <= 8; ++n)
            all.push_back({ctype::VN36C, QStringLiteral("Start_Stop_Config%1").arg(n), 8,
                           {{QStringLiteral("DigitalOutSS"), 0}}});
        for (int n = 1; n <= 32; ++n)
            all.push_back({ctype::VN36C, QStringLiteral("Logic_Configuration%1").arg(n), 8,
                           {{QStringLiteral("OR_DO"), 0}, {QStringLiteral("DCAO_AO"), 1}}});
        // M5170: each of the 14 sensors' entry is its address (3 bytes), its controller's subnet and
        // id, and its alarm type.
        Layout sensors{ctype::M5170, QStringLiteral("NciRFNode"), 84, {}};
        for (int n = 1; n <= 14; ++n) {
            sensors.fields.push_back({QStringLiteral("Subnet%1").arg(n), 6 * (n - 1) + 3, 0});
            sensors.fields.push_back({QStringLiteral("Node%1").arg(n), 6 * (n - 1) + 4, 0});
        }
        all.push_back(sensors);
        // The VN36A's schedule and load assignments, entries 15 to 34 (the ones restores look at).
        Layout schedules{ctype::VN36A, QStringLiteral("Schedule_Assignment_Table"), 120, {}};
        Layout loads{ctype::VN36A, QStringLiteral("Load_Assignment_File"), 100, {}};
        for (int n = 15; n <= 34; ++n) {
            const QString number = QString::number(n);
            const int at = (n - 15) * 6;
            schedules.fields.insert(schedules.fields.end(), {{"SubnetID_" + number, at, 1},
                                                             {"NodeID_" + number, at + 1, 1},
                                                             {"ObjectID_" + number, at + 2},
                                                             {"ScheduleID_" + number, at + 4}});
            const int load = (n - 15) * 5;
            loads.fields.insert(loads.fields.end(), {{"SubnetID_" + number, load, 1},
                                                     {"NodeID_" + number, load + 1, 1},
                                                     {"ObjectID_" + number, load + 2},
                                                     {"LoadNumber_" + QString::number(n - 15), load + 4, 1}});
        }
        all.push_back(schedules);
        all.push_back(loads);
        Layout assignments{ctype::M5100, QStringLiteral("AssignFile"), 24, {}};
        for (int n = 1; n <= 4; ++n) {
            const QString number = QString::number(n);
            const int at = (n - 1) * 6;
            assignments.fields.insert(assignments.fields.end(), {{"subnet_" + number, at, 1},
                                                                 {"node_" + number, at + 1, 1},
                                                                 {"ObjectId_" + number, at + 2},
                                                                 {"ScheduleId_" + number, at + 4}});
        }
        all.push_back(assignments);
        // The VAV II's input selection: what its resistive input 1 is wired to.
        all.push_back({ctype::VAVII, QStringLiteral("nciIoSelect"), 2,
                       {{QStringLiteral("ResistiveIn1Select"), 0, 3, true, 0}}});
        return all;
    }();
    return layouts;
}

// The layout of that file variable among these (of that type, or of any for -1).
inline const Layout& LayoutIn(const std::vector<Layout>& layouts, const QString& fileVariable, int type = -1)
{
    for (const Layout& layout : layouts)
        if ((type == -1 || layout.type == type) && layout.fileVariable == fileVariable)
            return layout;
    ADD_FAILURE() << "no layout " << fileVariable.toStdString();
    return layouts.front();
}
inline const Layout& LayoutOf(int type, const QString& fileVariable)
{
    return LayoutIn(Layouts(), fileVariable, type);
}

// The user attribute tables as the address repairs read them: the subnet and the node of each
// entry (100 of a VN36A, 155 of a VN36C), in place of the fixture's name and unit fields.
inline const std::vector<Layout>& AttributeAddressLayouts()
{
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all;
        for (const auto& [type, entries] : {std::pair{int(ctype::VN36A), 100}, std::pair{int(ctype::VN36C), 155}}) {
            Layout table{type, QStringLiteral("User_Attribute_Name_Table"), 2 * entries, {}};
            for (int n = 1; n <= entries; ++n) {
                table.fields.push_back({QStringLiteral("Subnet_%1").arg(n), 2 * (n - 1)});
                table.fields.push_back({QStringLiteral("Node_%1").arg(n), 2 * (n - 1) + 1});
            }
            all.push_back(table);
        }
        return all;
    }();
    return layouts;
}

// Replaces the layouts of those file variables in the catalogue of their type.
inline void AddLayouts(const std::vector<Layout>& layouts)
{
    std::vector<int> types;
    for (const Layout& layout : layouts)
        if (std::find(types.begin(), types.end(), layout.type) == types.end())
            types.push_back(layout.type);
    for (int type : types) {
        CCorvexDatabase catalogue;
        ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(type))), 1) << type;
        catalogue.BeginTransaction();
        for (const Layout& layout : layouts) {
            if (layout.type != type)
                continue;
            const QVariantList key{type, layout.fileVariable};
            catalogue.ExecuteSQL("DELETE FROM \"Controller_Field\" WHERE \"Controller_Type_ID\" = ? AND \"NVName\" = ?", key);
            catalogue.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? AND \"Name\" = ?", key);
            catalogue.ExecuteSQL(
                "DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_Type_ID\" = ? AND \"FileVarName\" = ?", key);
            catalogue.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", "
                                 "\"Class\", \"No_Of_Elements\", \"FileVarLen\", \"CopyOrNotCopy\", \"Version\") "
                                 "VALUES (?, ?, 4, 1, 1, ?, 1, '2.4')",
                                 {type, layout.fileVariable, layout.length});
            catalogue.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                                 "\"FileVarData\") VALUES (?, ?, ?)",
                                 {type, layout.fileVariable, QString(2 * layout.length, QLatin1Char('0'))});
            for (const Field& field : layout.fields)
                catalogue.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                                     "\"Byte_Offset\", \"BitFieldOffset\", \"Size\") VALUES (?, ?, ?, ?, ?, ?)",
                                     {type, layout.fileVariable, field.name, field.offset, field.bitOffset, field.size});
        }
        catalogue.CommitTransaction();
        catalogue.CloseConnection();
    }
}
inline void AddLayouts()
{
    AddLayouts(Layouts());
}

// A network variable of a test's own in a model's catalogue.
struct CatalogueNV {
    QString name;
    int index;
    bool output;
};

// Adds the network variables to the private catalogue of the type, each in place of whatever had
// its name or its index.
inline void AddCatalogueNVs(int type, const std::vector<CatalogueNV>& nvs)
{
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(type))), 1) << type;
    catalogue.BeginTransaction();
    for (const CatalogueNV& nv : nvs) {
        catalogue.ExecuteSQL("DELETE FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = ? AND (\"NV_Name\" = ? OR "
                             "\"NV_Index\" = ?)",
                             {type, nv.name, nv.index});
        catalogue.ExecuteSQL("INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                             "\"NV_Size\", \"Direction\", \"SNVT_Type\", \"Bindable\", \"AliasNVName\") "
                             "VALUES (?, ?, ?, 2, ?, 8, 1, ?)",
                             {type, nv.name, nv.index, nv.output ? 1 : 0, nv.name});
    }
    catalogue.CommitTransaction();
    catalogue.CloseConnection();
}

// Numbered network variables: prefix + n at firstIndex + n, n = 0 to count - 1.
inline void AddNumberedNVs(std::vector<CatalogueNV>& nvs, const QString& prefix, int firstIndex, int count, bool output)
{
    for (int n = 0; n < count; ++n)
        nvs.push_back({prefix + QString::number(n), firstIndex + n, output});
}

// A configuration network variable of a test's own with its layout, in place of whatever had its
// name or its index in the type's private catalogue.
inline void AddNVLayout(const Layout& layout, int index)
{
    AddCatalogueNVs(layout.type, {{layout.fileVariable, index, false}});
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(layout.type))), 1) << layout.type;
    catalogue.BeginTransaction();
    const QVariantList key{layout.type, layout.fileVariable};
    catalogue.ExecuteSQL("UPDATE \"Controller_NV\" SET \"NV_Size\" = ?, \"Config\" = 1, \"Bindable\" = 0 WHERE "
                         "\"Controller_TypeID\" = ? AND \"NV_Name\" = ?",
                         {layout.length, layout.type, layout.fileVariable});
    catalogue.ExecuteSQL("DELETE FROM \"Controller_Field\" WHERE \"Controller_Type_ID\" = ? AND \"NVName\" = ?", key);
    for (const Field& field : layout.fields)
        catalogue.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                             "\"Byte_Offset\", \"BitFieldOffset\", \"Size\") VALUES (?, ?, ?, ?, ?, ?)",
                             {layout.type, layout.fileVariable, field.name, field.offset, field.bitOffset, field.size});
    catalogue.CommitTransaction();
    catalogue.CloseConnection();
}

// An image of one of the fixture's file variables, written field by field.
class Image {
public:
    Image(int type, const QString& fileVariable) : Image(LayoutOf(type, fileVariable)) {}
    explicit Image(const Layout& layout) : m_layout(layout), m_bytes(m_layout.length, '\0') {}

    Image& Text(const QString& field, const QString& text)
    {
        const Field& f = Find(field);
        const QByteArray bytes = text.toLatin1().left(f.size);
        m_bytes.replace(f.offset, f.size, bytes + QByteArray(f.size - bytes.size(), '\0'));
        return *this;
    }
    Image& Byte(const QString& field, int value)
    {
        const Field& f = Find(field);
        if (f.bits)
            m_bytes[f.offset] = char((uchar(m_bytes[f.offset]) & ~(((1 << f.size) - 1) << f.bitOffset)) | (value << f.bitOffset));
        else
            m_bytes[f.offset] = char(value);
        return *this;
    }
    // Most significant byte first.
    Image& Word(const QString& field, int value)
    {
        const Field& f = Find(field);
        m_bytes[f.offset] = char(value >> 8);
        m_bytes[f.offset + 1] = char(value);
        return *this;
    }
    QString Hex() const { return QString::fromLatin1(m_bytes.toHex()); }
    const QString& Name() const { return m_layout.fileVariable; }

private:
    const Field& Find(const QString& field) const
    {
        for (const Field& f : m_layout.fields)
            if (f.name == field)
                return f;
        ADD_FAILURE() << "no field " << field.toStdString();
        return m_layout.fields.front();
    }
    const Layout& m_layout;
    QByteArray m_bytes;
};

} // namespace repairtest

// A project "Site" with network "Net" (subnet 1 "Floor"), made from the build's template, and the
// fixture's layouts in the private catalogues.
class RepairTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        repairtest::AddLayouts();
        m_project = Create(QStringLiteral("Site"));
        ASSERT_NE(m_project, nullptr);
        m_networkId = modeltest::StoreNetworkWithSubnet(*m_project, QStringLiteral("Net"), 1, QStringLiteral("Floor"), 0);
    }

    CCorvexProjectDatabase& Db() { return *m_project->ProjectDatabase(); }

    // A controller row of subnet 1, read back as its record.
    ControllerData AddController(int node, const QString& name, int type, int state = 1)
    {
        modeltest::AddControllerRow(Db(), m_networkId, 1, node, name, type, state);
        ControllerData record;
        EXPECT_EQ(Db().GetControllerDetailsFromName(m_networkId, name, record), 1);
        return record;
    }
    // A controller row with the empty address table that adding a controller gives it, so that it
    // can be bound.
    ControllerData AddBindableController(int node, const QString& name, int type)
    {
        const ControllerData record = AddController(node, name, type);
        EXPECT_EQ(Db().Add_Default_AddrTable_Entries(m_networkId, 1, static_cast<unsigned char>(node)), 1);
        return record;
    }
    // The image as the project keeps it: rows of 64 digits.
    void StoreFV(const ControllerData& controller, const QString& name, const QString& hex)
    {
        for (qsizetype at = 0; at < hex.size(); at += 64)
            Db().ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", "
                            "\"Controller_ID\", \"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") "
                            "VALUES (?, ?, ?, ?, ?, ?)",
                            {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID),
                             controller.Controller_Type, name, hex.mid(at, 64)});
    }
    void StoreFV(const ControllerData& controller, const repairtest::Image& image)
    {
        StoreFV(controller, image.Name(), image.Hex());
    }
    // A configuration NV's stored value, not marked changed.
    void StoreNV(const ControllerData& controller, const QString& name, const QString& hex)
    {
        Db().ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                        "\"Controller_Type\", \"NVName\", \"NVValue\") VALUES (?, ?, ?, ?, ?, ?)",
                        {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID),
                         controller.Controller_Type, name, hex});
    }
    // "value|changed mark" of a configuration NV.
    QStringList NV(const ControllerData& controller, const QString& name)
    {
        return Rows("SELECT \"NVValue\", \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"Network_ID\" = ? AND "
                    "\"Subnet_ID\" = ? AND \"Controller_ID\" = ? AND \"NVName\" = ?",
                    {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID), name});
    }
    QString FV(const ControllerData& controller, const QString& name)
    {
        QString hex;
        Db().GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name, hex);
        return hex;
    }
    // The controller's user attribute table (layouts of AttributeAddressLayouts) in place of any
    // before, with (entry, subnet, node) set and every other entry 0.
    struct AttributeAddress {
        int entry, subnet, node;
    };
    void StoreAttributeAddresses(const ControllerData& controller, const std::vector<AttributeAddress>& entries)
    {
        const QString name = QStringLiteral("User_Attribute_Name_Table");
        repairtest::Image table(
            repairtest::LayoutIn(repairtest::AttributeAddressLayouts(), name, controller.Controller_Type));
        for (const AttributeAddress& e : entries)
            table.Byte(QStringLiteral("Subnet_%1").arg(e.entry), e.subnet).Byte(QStringLiteral("Node_%1").arg(e.entry), e.node);
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                        "\"Controller_ID\" = ? AND \"FileVarName\" = ?",
                        {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID), name});
        StoreFV(controller, table);
    }
    // Subnet and node of an entry of the stored table, as "subnet/node" (hex node).
    QString StoredAttributeAddress(const ControllerData& controller, int entry)
    {
        const QByteArray bytes = QByteArray::fromHex(FV(controller, QStringLiteral("User_Attribute_Name_Table")).toLatin1());
        if (bytes.size() < 2 * entry)
            return QStringLiteral("none");
        return QStringLiteral("%1/%2").arg(uchar(bytes[2 * (entry - 1)])).arg(uchar(bytes[2 * entry - 1]), 0, 16);
    }
    // The stored name list of that type; empty when there is none.
    QStringList List(const ControllerData& controller, short type)
    {
        QStringList entries;
        Db().GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type, entries, 0, 0);
        return entries;
    }
    void StoreList(const ControllerData& controller, short type, QStringList entries)
    {
        ASSERT_EQ(Db().AddExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type,
                                          entries, QStringLiteral(":"), 0, 0),
                  1);
    }

    // A binding made through the binding library, with the origin marker its maker writes.
    void Bind(const QString& source, const QString& sourceNV, const QString& destination, const QString& destinationNV,
              int marker)
    {
        CBinderDLL binder(short(m_networkId), CBinderDLL::kUnacknowledged, 0, 0);
        binder.InitContDtls(source, destination, sourceNV, destinationNV, marker);
        ASSERT_EQ(binder.AddaboundNV(), 1) << (source + ":" + sourceNV + " " + destination + ":" + destinationNV).toStdString();
    }
    // A binding row without the selector the binder looks for: the binding library cannot remove it.
    void AddUnremovableBinding(const ControllerData& output, int outputNV, const ControllerData& input, int inputNV,
                               int marker)
    {
        Db().ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Controller_ID\", "
                        "\"Output_Subnet_ID\", \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_Subnet_ID\", "
                        "\"Input_NV_Index\", \"NV_Selector_Alloted\", \"Binding_Type\", \"Explicit_Binding\") "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, -1, 1, ?)",
                        {m_networkId, int(output.Controller_ID), int(output.Subnet_ID), outputNV,
                         int(input.Controller_ID), int(input.Subnet_ID), inputNV, marker});
    }
    // The bindings from one output NV, as "input controller|input NV|marker" in order of addition.
    QStringList BindingsFrom(const ControllerData& controller, int nvIndex)
    {
        return Rows("SELECT \"Input_Controller_ID\", \"Input_NV_Index\", \"Explicit_Binding\" FROM "
                    "\"Controller_Binding\" WHERE \"Network_ID\" = ? AND \"Output_Subnet_ID\" = ? AND "
                    "\"Output_Controller_ID\" = ? AND \"Output_NV_Index\" = ? ORDER BY \"ID\"",
                    {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID), nvIndex});
    }
    // The restore log's lines of that name, without their line ends.
    static QStringList LogLines(const QString& logFileName)
    {
        QFile file(platform::logFilePath(logFileName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Turns the project file into one of an older release (statements of OlderProjects.h).
    void MakeOlder(const QStringList& statements)
    {
        for (const QString& statement : statements)
            Db().ExecuteSQL(statement);
    }
    // The rows of a query, each as its values joined by "|".
    static QStringList Rows(CCorvexDatabase& db, const QString& sql, const QVariantList& binds = {})
    {
        return testsupport::queryRows(db, sql, binds);
    }
    QStringList Rows(const QString& sql, const QVariantList& binds = {}) { return Rows(Db(), sql, binds); }
    // Every row of a table in order of addition.
    QStringList TableRows(const QString& table) { return Rows("SELECT * FROM \"" + table + "\" ORDER BY rowid"); }

    CProject* m_project = nullptr;
    int m_networkId = 0;
};
