// A remote I/O module associated with the building manager: the slot it takes, its 13 bindings and
// association rows, the command outputs other controllers use left out and named, and a failure that
// leaves nothing of the association.
#include "CNVBindHelper.h"
#include "HmrFixture.h"
#include "QueryRows.h"
#include "RioAssociation.h"

namespace {

constexpr int kExplicit = -102;

class RioAssociationTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(Add(QStringLiteral("RIO_%1").arg(i + 1), ctype::RIO, 20 + i), nullptr);
        messages().clear();
        Reports().clear();
    }
    static QStringList& Reports() { return plugintest::HostCallback<>::Reports(); }
    int Associate(const QString& module, pluginkit::CRioAssociation::OutputKept kept = {})
    {
        m_association.Init(Hmr(), Record(module), kExplicit, std::move(kept), plugintest::HostCallback<>::Notify);
        return m_association.Associate();
    }
    // The bindings between the VN36A and the module: output index, input index, explicit code, service.
    QStringList Bindings(const QString& module)
    {
        const ControllerData m = Record(module), h = Hmr();
        return testsupport::queryRows(
            Db(),
            "SELECT \"Output_NV_Index\", \"Input_NV_Index\", \"Explicit_Binding\", \"Service_Type\" FROM "
            "\"Controller_Binding\" WHERE (\"Output_Controller_ID\" = ? AND \"Input_Controller_ID\" = ?) OR "
            "(\"Output_Controller_ID\" = ? AND \"Input_Controller_ID\" = ?) ORDER BY \"ID\"",
            {m.Controller_ID, h.Controller_ID, h.Controller_ID, m.Controller_ID});
    }
    QStringList Rows(const QString& module)
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Master_nv\", \"Remote_nv\", \"NV_Type\" FROM \"Associate\" WHERE "
                                      "\"Remote_id\" = ? AND \"Master_cont_id\" = ? ORDER BY \"ID\"",
                                      {Record(module).Controller_ID, kNode});
    }
    static QStringList SlotRows(int slot, const QList<int>& leftOut = {})
    {
        QStringList rows;
        for (int i = 0; i < 4; ++i)
            rows << QStringLiteral("nviRemoteSensor_%1|nvoRemoteDigIn[%2]|1").arg(4 * slot + i).arg(i);
        rows << QStringLiteral("nviRioAi_%1|nvoRioAi|1").arg(slot);
        for (int j = 0; j < 8; ++j)
            if (!leftOut.contains(j))
                rows << QStringLiteral("nvoRemoteCmd_%1|nviRemoteCmd[%2]|0").arg(8 * slot + j).arg(j);
        return rows;
    }
    bool BindElsewhere(const QString& source, const QString& sourceNv, const QString& destination,
                       const QString& destinationNv)
    {
        const ControllerData s = Record(source), d = Record(destination);
        return pluginkit::CNVBindHelper(short(s.Network_ID)).BindNVs(s, d, sourceNv, destinationNv, 0, 2, 0) == 1;
    }

    pluginkit::CRioAssociation m_association;
};

TEST_F(RioAssociationTest, ModulesTakeTheSlotsInTurnUntilNoneIsFree)
{
    for (int slot = 0; slot < 3; ++slot) {
        const QString module = QStringLiteral("RIO_%1").arg(slot + 1);
        SCOPED_TRACE(module.toStdString());
        ASSERT_EQ(Associate(module), 1);
        EXPECT_EQ(m_association.Slot(), slot);
        EXPECT_EQ(Rows(module), SlotRows(slot));
        const QStringList bindings = Bindings(module);
        ASSERT_EQ(bindings.size(), 13);
        // The module's digital inputs onto 390 + 4s + i, its analog inputs onto 387 + s, the VN36A's
        // command outputs 77 + 8s + j onto the module's 3 + j.
        QStringList expected;
        for (int i = 0; i < 4; ++i)
            expected << QStringLiteral("%1|%2|-102|2").arg(11 + i).arg(390 + 4 * slot + i);
        expected << QStringLiteral("26|%1|-102|2").arg(387 + slot);
        for (int j = 0; j < 8; ++j)
            expected << QStringLiteral("%1|%2|-102|2").arg(77 + 8 * slot + j).arg(3 + j);
        EXPECT_EQ(bindings, expected);
        EXPECT_EQ(messages().count(), 0);
    }
    // A fourth module finds every slot's first sensor input bound.
    EXPECT_EQ(Associate("RIO_4"), -1);
    EXPECT_EQ(m_association.Slot(), -1);
    EXPECT_TRUE(Bindings("RIO_4").isEmpty());
    EXPECT_TRUE(Rows("RIO_4").isEmpty());
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RioAssociationTest, CommandOutputsInUseAreLeftOutAndNamed)
{
    // Command output 2 bound to another module's command input, output 6 kept by the caller.
    ASSERT_TRUE(BindElsewhere(kName, "nvoRemoteCmd_2", "RIO_4", "nviRemoteCmd[2]"));
    ASSERT_EQ(Associate("RIO_1", [](int output) { return output == 6; }), 1);
    EXPECT_EQ(m_association.Slot(), 0);
    EXPECT_EQ(Bindings("RIO_1").size(), 11);
    EXPECT_EQ(Rows("RIO_1"), SlotRows(0, {2, 6}));
    EXPECT_EQ(m_association.LeftOut(), (QStringList{"nvoRemoteCmd_2", "nvoRemoteCmd_6"}));
    EXPECT_EQ(messages().texts(),
              QStringList{"The following NVs :nvoRemoteCmd_2, nvoRemoteCmd_6, can not be bound as they are used by "
                          "other controllers. The corresponding RIO DO points will not be displayed in the remote "
                          "point selection dialog."});
}

TEST_F(RioAssociationTest, ABindingRefusedHalfWayLeavesNothingOfTheAssociation)
{
    // The analog inputs' pair is bound already, so its binding, the fifth, is refused.
    ASSERT_TRUE(BindElsewhere("RIO_1", "nvoRioAi", kName, "nviRioAi_0"));
    const QStringList before = Bindings("RIO_1");
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(Associate("RIO_1"), 0);
    EXPECT_EQ(m_association.Slot(), -1);
    EXPECT_EQ(Bindings("RIO_1"), before);
    EXPECT_TRUE(Rows("RIO_1").isEmpty());
    EXPECT_TRUE(Reports().isEmpty()) << "nobody is told of what was rolled back";
    EXPECT_EQ(messages().count(), 0);
    // The slot is still free for the next module.
    EXPECT_EQ(Associate("RIO_2"), 1);
    EXPECT_EQ(m_association.Slot(), 0);
}

TEST_F(RioAssociationTest, ConfiguredControllersAreToldOnceAfterTheCommit)
{
    Db().SetControllerConfigState(Hmr().Network_ID, Hmr().Subnet_ID, kNode, 2);
    ASSERT_EQ(Associate("RIO_1"), 1);
    EXPECT_EQ(Reports(), QStringList{"VN36A_1|1"}) << "the module is new, the VN36A was commissioned";
    EXPECT_EQ(Hmr().Config_State, 1);
    EXPECT_EQ(Record("RIO_1").Config_State, 0);
}

// Which of a module's points its I/O selection leaves in use, and the command input of each output.
TEST_F(RioAssociationTest, TheModulesSelectionSaysWhichPointsAreInUse)
{
    // AI1 resistive in use, AI2 unused, AI5 voltage in use; DI1 unused, DI2 active, DI3 a value the
    // enumeration lacks; DO1 DISCRETE3, DO2 unused, DO3 FLOAT1_CLOSE, DO4 MODULATE8.
    pluginkit::CConfigImage select =
        pluginkit::CConfigImage::FromHex(ctype::RIO, pluginkit::ImageKind::NV, "nciIoSelect", {});
    ASSERT_TRUE(select.SetEnumName("Ai1ResistiveInput", "OUTDOOR_TEMP_PT3000"));
    ASSERT_TRUE(select.SetEnumName("Ai2ResistiveInput", "UNUSED_RAI"));
    ASSERT_TRUE(select.SetEnumName("Ai5VoltageInput", "SPACE_CO2_AI"));
    ASSERT_TRUE(select.SetEnumName("Ai6VoltageInput", "UNUSED_VAI"));
    ASSERT_TRUE(select.SetEnumName("DigitalIn1Sel1", "UNUSED_DI"));
    ASSERT_TRUE(select.SetEnumName("DigitalIn2Sel1", "ACTIVE_OPEN"));
    ASSERT_TRUE(select.SetByte("DigitalIn3Sel1", 9));
    ASSERT_TRUE(select.SetEnumName("DigitalIn4Sel1", "ACTIVE_SHORT"));
    ASSERT_TRUE(select.SetEnumName("DigitalOut1Select", "DISCRETE3"));
    ASSERT_TRUE(select.SetEnumName("DigitalOut2Select", "UNUSED_OUT"));
    ASSERT_TRUE(select.SetEnumName("DigitalOut3Select", "FLOAT1_CLOSE"));
    ASSERT_TRUE(select.SetEnumName("DigitalOut4Select", "MODULATE8"));
    const pluginkit::RioPointUse use = pluginkit::ReadRioPointUse(select);
    EXPECT_EQ(use.analogInputs, (std::array<bool, 6>{true, false, false, false, true, false}));
    EXPECT_EQ(use.digitalInputs, (std::array<bool, 4>{false, true, false, true}));
    const struct {
        const char* type;
        int command;
        bool used;
    } outputs[] = {{"DISCRETE3", 3, true}, {"UNUSED_OUT", 8, false}, {"FLOAT1_CLOSE", 1, true}, {"MODULATE8", 8, true}};
    for (std::size_t n = 0; n < std::size(outputs); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(use.outputs[n].type, outputs[n].type);
        EXPECT_EQ(use.outputs[n].command, outputs[n].command);
        EXPECT_EQ(use.outputs[n].used, outputs[n].used);
    }
}

} // namespace
