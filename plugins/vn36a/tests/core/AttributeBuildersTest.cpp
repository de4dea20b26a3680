// The attribute records the builders make from the shared point tables: each point at the field of
// the NV that carries its value (its own sensor, the manual input of the loop that drives an output,
// a logic output, a remote module's NV), at the node that holds it.
#include "AttributeBuilders.h"
#include "CatalogueFields.h"
#include "HmrFixture.h"
#include "PointCodes.h"
#include "PointTables.h"

#include "ExtensionLists.h"
#include "NameTables.h"
#include "PointRecords.h"

namespace {

namespace vn = models::vn36a;
using vn36a::PointCode;

// Where a record should point: a field of a model's catalogue at a node; no NV for "no point".
struct Expected {
    int entry;
    int type;
    const char* nv;
    const char* field;
    int nvIndex;
    int unit; // -1: the field's own unit
};

class AttributeBuildersTest : public HmrTest {
protected:
    vn36a::PointTables& points() { return context().m_points; }
    std::optional<AttributeEntry> Stored(int k)
    {
        nametables::UserAttributeTable table(Db(), Hmr());
        return table.Loaded() ? table.Entry(k) : std::nullopt;
    }
    // The record against the catalogue's field at the subnet and node given.
    void ExpectPoint(const Expected& e, int subnet, int node)
    {
        SCOPED_TRACE(e.entry);
        const std::optional<AttributeEntry> got = Stored(e.entry);
        ASSERT_TRUE(got);
        if (!e.nv) {
            EXPECT_EQ(got->subnet, 0);
            EXPECT_EQ(got->node, 0);
            EXPECT_EQ(got->nvIndex, 0);
            EXPECT_EQ(got->attributeId, 0);
            EXPECT_EQ(got->unit, e.unit < 0 ? pointrecords::kNoUnit : e.unit);
            return;
        }
        const std::optional<NVFieldDetails> field =
            pluginkit::CatalogueField(e.type, QLatin1String(e.nv), QLatin1String(e.field));
        ASSERT_TRUE(field) << e.nv << "." << e.field << " is not in the catalogue";
        EXPECT_EQ(got->nvIndex, e.nvIndex);
        EXPECT_EQ(got->subnet, subnet);
        EXPECT_EQ(got->node, node);
        EXPECT_EQ(got->byteOffset, field->Byte_Offset) << e.field;
        EXPECT_EQ(got->bitOffset, field->BitFieldOffset) << e.field;
        EXPECT_EQ(got->attributeId, field->AttributeID) << e.field;
        EXPECT_EQ(got->unit, e.unit < 0 ? field->Engg_Units : e.unit);
    }
    void ExpectOwn(const Expected& e) { ExpectPoint(e, Hmr().Subnet_ID, Hmr().Controller_ID); }
    QString Name(int k)
    {
        const std::optional<AttributeEntry> e = Stored(k);
        return e ? e->name : QStringLiteral("<none>");
    }
};

TEST_F(AttributeBuildersTest, DigitalInputsByKindAndTheirNameRecord)
{
    points().m_strDIKind = {"Counter_Slow", "BooleanSwitch", "Counter_Slow", "PulseMeter_Fast"};
    points().m_strDIName = {"Boiler Hours", "Fan", "Pump Hours", "Meter"};
    EXPECT_EQ(vn36a::WriteDigitalInputAttributes(context()), 1);

    const Expected records[] = {{9, ctype::VN36A, "nvoCounter_0", "Counter_Out1", 218, -1},
                                {10, ctype::VN36A, "nvoDISensor", "on_off[2]", 27, -1},
                                {11, ctype::VN36A, "nvoCounter_1", "Counter_Out2", 219, -1},
                                {12, ctype::VN36A, "nvoCascadeOut", "PowerOut", 289, -1}};
    for (const Expected& e : records) {
        ExpectOwn(e);
        const std::optional<AttributeEntry> got = Stored(e.entry);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->dataType, 2);
        EXPECT_EQ(got->scale, 0);
    }
    EXPECT_EQ(Name(10), "Fan");
    const QStringList items = NameRecord(vn::record::DigitalInputNames).split(':', Qt::SkipEmptyParts);
    ASSERT_EQ(items.size(), 4) << NameRecord(vn::record::DigitalInputNames).toStdString();
    EXPECT_EQ(items[1], QStringLiteral("Fan~%1").arg(Stored(10)->unit));
    EXPECT_TRUE(items[0].startsWith("Boiler Hours~"));
}

// The device counts on two inputs and meters power on one: a third counter and a second pulse meter
// have no NV of their own (never the previous input's), but keep their names; an unconfigured input
// loses its name and is listed by its number.
TEST_F(AttributeBuildersTest, InputsBeyondTheDevicesCountersHaveNoPoint)
{
    points().m_strDIKind = {"Counter_Fast", "PulseMeter_Slow", "PulseMeter_Fast", "Unconfigured"};
    points().m_strDIName = {"Hours", "Gas", "Water", "Spare"};
    EXPECT_EQ(vn36a::WriteDigitalInputAttributes(context()), 1);
    ExpectOwn({9, ctype::VN36A, "nvoCounter_0", "Counter_Out1", 218, -1});
    ExpectOwn({10, ctype::VN36A, "nvoCascadeOut", "PowerOut", 289, -1});
    ExpectOwn({11, 0, nullptr, nullptr, 0, -1});
    ExpectOwn({12, 0, nullptr, nullptr, 0, -1});
    EXPECT_EQ(Name(11), "Water");
    EXPECT_EQ(Name(12), "");
    const QStringList items = NameRecord(vn::record::DigitalInputNames).split(':', Qt::SkipEmptyParts);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2], "Water~95");
    EXPECT_EQ(items[3], "Digital Input 4~95");
}

// A kind the enumeration lacks (a stored value it has no name for reads as an empty kind) is no
// configured kind: the input gets no point, as an unconfigured one.
TEST_F(AttributeBuildersTest, AKindTheEnumerationLacksIsUnconfigured)
{
    for (const char* kind : {"Unconfigured", ""}) {
        SCOPED_TRACE(kind);
        points().m_strDIKind = {"Counter_Fast", "PulseMeter_Slow", "Counter_Slow", kind};
        points().m_strDIName = {"Hours", "Gas", "Water", "Spare"};
        EXPECT_EQ(vn36a::WriteDigitalInputAttributes(context()), 1);
        ExpectOwn({12, 0, nullptr, nullptr, 0, -1});
        EXPECT_EQ(Name(12), "");
        EXPECT_TRUE(vn36a::IsUnconfigured(QLatin1String(kind)));
    }
    EXPECT_FALSE(vn36a::IsUnconfigured("Counter_Fast"));
}

// The start/stop loops first, then the control loops one by one: a staged loop's stages, an
// unstaged one's modulating output, then the auxiliary output.
TEST_F(AttributeBuildersTest, OutputsPointAtTheLoopThatDrivesThem)
{
    using vn36a::kind::AnalogOutput;
    using vn36a::kind::DigitalOutput;
    vn36a::PointTables& p = points();
    p.m_strAOKind = {"Modulated", "Modulated"};
    p.m_strAOName = {"Heating Valve", "Cooling Valve"};
    p.m_strDOKind.fill("Digital");
    p.m_strDOKind[7] = "Unconfigured";
    for (int i = 0; i < vn::kDigitalOutputs; ++i)
        p.m_strDOName[std::size_t(i)] = QStringLiteral("Relay %1").arg(i + 1);
    p.m_wSSLoopOutput[3] = PointCode(AnalogOutput, 0);
    p.m_LoopSummary[5] = {1, 0};
    p.m_wLoopOutput[5][0] = PointCode(AnalogOutput, 1);
    p.m_LoopSummary[0] = {5, 0};
    p.m_wLoopOutput[0][2] = PointCode(DigitalOutput, 1);
    p.m_LoopSummary[1] = {2, 0};
    p.m_wLoopOutput[1][1] = PointCode(DigitalOutput, 2); // a stage of an unstaged loop drives nothing
    p.m_wLoopOutput[1][4] = PointCode(DigitalOutput, 2);
    p.m_LoopSummary[2] = {3, 1};
    p.m_wLoopOutput[2][0] = PointCode(DigitalOutput, 3);
    p.m_wSSLoopOutput[0] = PointCode(DigitalOutput, 5);
    p.m_wLoopOutput[3][4] = PointCode(DigitalOutput, 5);
    p.m_wLoopOutput[4][0] = PointCode(DigitalOutput, 7); // the unconfigured output
    EXPECT_EQ(vn36a::WriteAnalogOutputAttributes(context()), 1);
    EXPECT_EQ(vn36a::WriteDigitalOutputAttributes(context()), 1);

    const Expected records[] = {
        {13, ctype::VN36A, "nviStStpManVal_3", "StStpManDat_In4", 268, -1},
        {14, ctype::VN36A, "nviFTManVal_5", "FTManDataCmd6", 239, -1},
        {16, ctype::VN36A, "nviFTManVal_0", "FTManData1_Stage3", 234, -1},
        {17, ctype::VN36A, "nviFTManVal_1", "FTManData2_AuxDO", 235, -1},
        {18, ctype::VN36A, "nviFTManVal_2", "FTManData3_Stage1", 236, -1},
        {20, ctype::VN36A, "nviStStpManVal_0", "StStpManDat_In1", 265, -1},
        {15, 0, nullptr, nullptr, 0, -1},
        {19, 0, nullptr, nullptr, 0, -1},
        {22, 0, nullptr, nullptr, 0, -1},
    };
    for (const Expected& e : records)
        ExpectOwn(e);
    EXPECT_EQ(Name(14), "Cooling Valve");
    EXPECT_EQ(Name(19), "Relay 5") << "an output no loop drives keeps its name";
    EXPECT_EQ(Name(22), "");
}

TEST_F(AttributeBuildersTest, AnalogInputsAndLogicFunctions)
{
    vn36a::PointTables& p = points();
    p.m_strAIKind.fill("Unconfigured");
    p.m_strAIKind[2] = "Voltage";
    p.m_strAIName[2] = "Supply";
    p.m_strAIName[4] = "Spare";
    p.m_byAIUnit[2] = 64;
    p.m_byAIUnit[4] = 62;
    p.m_strLogicKind.fill("unconfigured");
    p.m_strLogicKind[5] = "Digital";
    p.m_strLogicName[5] = "Both Fans";
    p.m_strLogicKind[1] = "Analog";
    p.m_strLogicName[1] = "Average";
    p.m_byAttrUnit[24] = 64;
    {
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(25, "Old"));
        ASSERT_TRUE(table.SetWord("Nvindex_", 25, 5));
        ASSERT_TRUE(table.Store());
    }
    EXPECT_EQ(vn36a::WriteAnalogInputAttributes(context()), 1);
    EXPECT_EQ(vn36a::WriteLogicFunctionAttributes(context()), 1);

    ExpectOwn({3, ctype::VN36A, "nvoAISensor_2", "AISensor_2", 242, 64});
    ExpectOwn({5, 0, nullptr, nullptr, 0, 62});
    ExpectOwn({28, ctype::VN36A, "nvoLogicOutput_1", "LogicFunc_Out6", 359, 251});
    ExpectOwn({24, ctype::VN36A, "nvoLogicOutput_0", "LogicFunc_Out2", 358, 64});
    EXPECT_EQ(Name(3), "Supply");
    EXPECT_EQ(Name(5), "");
    EXPECT_EQ(Name(28), "Both Fans");
    EXPECT_EQ(Name(25), "") << "an unconfigured function loses only its name";
    EXPECT_EQ(Stored(25)->nvIndex, 5);

    nametables::UserAttributeTable table(Db(), Hmr());
    unsigned char type = 0;
    unsigned short count = 0;
    ASSERT_TRUE(table.Codec().GetIntFieldType(QStringLiteral("TableType"), &type));
    ASSERT_TRUE(table.Codec().GetLongFieldType(QStringLiteral("Num_of_AttributeRecords"), &count));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(count, 100);
}

// Slot 2 holds a module, slot 1 none: slot 1's records are emptied; slot 2's named inputs point at
// the module's NVs at its own address, its named outputs at the loop that drives them, and an
// unnamed record is left as it was.
TEST_F(AttributeBuildersTest, RemoteModulePoints)
{
    ASSERT_NE(Add("RIO_7", ctype::RIO, 7, 0, 2), nullptr);
    vn36a::PointTables& p = points();
    p.m_RioModuleTable[2].moduleName = "RIO_7";
    p.m_RioModuleTable[2].digitalOutputs[1] = "Damper";
    p.m_wSSLoopOutput[1] = PointCode(vn36a::kind::RioDigitalOutput, 8 * 2 + 1);
    const int filter = vn::RioDigitalInputEntry(2, 2), damper = vn::RioDigitalOutputEntry(2, 1),
              mixed = vn::RioAnalogInputEntry(2, 0), unnamed = vn::RioAnalogInputEntry(2, 1),
              gone = vn::RioDigitalInputEntry(1, 0);
    ASSERT_EQ(filter, 59);
    {
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        for (const auto& [k, name] : {std::pair{filter, "Filter"}, {damper, "Damper"}, {mixed, "Mixed Air"}, {gone, "Old"}})
            ASSERT_TRUE(table.SetName(k, QLatin1String(name)));
        ASSERT_TRUE(table.SetWord("Nvindex_", unnamed, 77));
        ASSERT_TRUE(table.SetWord("Nvindex_", gone, 12));
        ASSERT_TRUE(table.Store());
    }
    p.m_byAttrUnit[std::size_t(mixed)] = 64;
    EXPECT_EQ(vn36a::WriteRemoteIOAttributes(context()), 1);

    const ControllerData rio = Record("RIO_7");
    ExpectPoint({filter, ctype::RIO, "nvoRemoteDigIn[2]", "DI3State", 13, 251}, rio.Subnet_ID, rio.Controller_ID);
    ExpectPoint({mixed, ctype::RIO, "nvoRioAi", "AI1FLInput", 26, 64}, rio.Subnet_ID, rio.Controller_ID);
    ExpectOwn({damper, ctype::VN36A, "nviStStpManVal_1", "StStpManDat_In2", 266, -1});
    ExpectOwn({gone, 0, nullptr, nullptr, 0, -1});
    EXPECT_EQ(Stored(filter)->snvtType, 0);
    EXPECT_EQ(Stored(filter)->objectId, 0);
    EXPECT_EQ(Stored(mixed)->objectId, 0);
    EXPECT_EQ(Name(gone), "");
    EXPECT_EQ(Name(filter), "Filter");
    EXPECT_EQ(Stored(unnamed)->nvIndex, 77);
}

} // namespace
