// Settings a restored project's controllers take from their stored configuration and the project:
// the knob range record of the VN31 controllers with a wall-module knob, and the send and receive
// times of the VN36A and VN36C.
#include "RepairFixture.h"

using repairtest::Field;
using repairtest::Image;
using repairtest::Layout;

namespace {

// Knob settings as bit fields of one byte.
const Layout kDEZADConfig{ctype::DEZAD, QStringLiteral("nciConfig"), 2, {{QStringLiteral("SetPtKnob"), 0, 2, true, 2}}};
Layout WallModule(int type)
{
    return {type,
            QStringLiteral("nciWallMod"),
            2,
            {{QStringLiteral("use_wall_mod_st_pt"), 1, 1, true, 0}, {QStringLiteral("set_pnt_knob"), 1, 2, true, 1}}};
}
Layout TimeNV(int type, const QString& nv, const QString& field)
{
    return {type, nv, 2, {{field, 0}}};
}
const std::vector<Layout>& TimeNVs()
{
    static const std::vector<Layout> layouts{
        TimeNV(ctype::VN36A, "nciHmrSendT", "HmrObjSendT"),   TimeNV(ctype::VN36A, "nciNodeSendT", "NodeObjSendT"),
        TimeNV(ctype::VN36A, "nciHmrRcvT", "HmrObjRcvT"),     TimeNV(ctype::VN36C, "nciTdxRcvT", "TdxObjRcvT"),
        TimeNV(ctype::VN36C, "nciTdxSendT", "TdxObjSendT"),   TimeNV(ctype::VN36C, "nciNodeSendT", "NodeObjSendT"),
        TimeNV(ctype::DEZAD, "nciNodeSendT", "NodeObjSendT"),
    };
    return layouts;
}

class SetPointRanges : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddNVLayout(kDEZADConfig, 900);
        for (int type : {ctype::FCU, ctype::CHC, ctype::HYD})
            repairtest::AddNVLayout(WallModule(type), 901);
        Catalogue()->UnInstallDatabases();
    }
    // "record" of the controller's extension records of type 212.
    QStringList Records(const ControllerData& controller)
    {
        return Rows("SELECT \"ExtenRec_Data\" FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = ? AND "
                    "\"Subnet_Id\" = ? AND "
                    "\"Controller_Id\" = ? AND \"ExtenRec_Type_Id\" = 212",
                    {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID)});
    }
};

TEST_F(SetPointRanges, EachModelGetsTheRecordItsKnobSettingSelects)
{
    struct Case {
        int type;
        int knob;    // DEZAD SetPtKnob, VAV II ResistiveIn1Select, or the FCU family's set_pnt_knob
        int useKnob; // the FCU family's use_wall_mod_st_pt
        QStringList record;
    };
    const Case cases[] = {
        {ctype::DEZAD, 3, 0, {"TempName~Temperature~-1~-1~64~50~90:"}},
        {ctype::DEZAD, 0, 0, {"TempName~Temperature - Delta~-1~-1~144~-9~9:"}},
        {ctype::VAVII, 0, 0, {"TempName~Temperature~-1~-1~64~55~90:"}},
        {ctype::VAVII, 1, 0, {"TempName~Temperature - Delta~-1~-1~144~-9~9:"}},
        {ctype::VAVII, 2, 0, {}},
        {ctype::FCU, 2, 1, {"TempName~Temperature~-1~-1~62~12~30:"}},
        {ctype::CHC, 0, 1, {"TempName~Temperature - Delta~-1~-1~143~-5~5:"}},
        {ctype::HYD, 1, 1, {}},
        {ctype::FCU, 2, 0, {}},
    };
    std::vector<ControllerData> controllers;
    for (const Case& c : cases) {
        const int node = 20 + int(controllers.size());
        const ControllerData controller = AddController(node, QStringLiteral("C%1").arg(node), c.type);
        if (c.type == ctype::DEZAD)
            StoreNV(controller, kDEZADConfig.fileVariable, Image(kDEZADConfig).Byte("SetPtKnob", c.knob).Hex());
        else if (c.type == ctype::VAVII)
            StoreFV(controller, Image(ctype::VAVII, "nciIoSelect").Byte("ResistiveIn1Select", c.knob));
        else
            StoreNV(controller, "nciWallMod",
                    Image(WallModule(c.type)).Byte("use_wall_mod_st_pt", c.useKnob).Byte("set_pnt_knob", c.knob).Hex());
        controllers.push_back(controller);
    }
    // A record the step has no new text for stays as it was.
    Db().AddExtensionRecord(m_networkId, 1, controllers[4].Controller_ID, 212, QStringLiteral("kept:"), 0, 0);
    // A controller whose setting is not stored gets nothing; other models are not looked at.
    const ControllerData unread = AddController(40, "Unread", ctype::DEZAD);
    const ControllerData hmr = AddController(41, "HMR", ctype::VN36A);

    // Twice: the record is replaced, not added.
    ASSERT_EQ(m_project->AddSetPointLimitRecords(), 1);
    ASSERT_EQ(m_project->AddSetPointLimitRecords(), 1);

    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Records(controllers[i]), i == 4 ? QStringList{"kept:"} : cases[i].record) << i;
    EXPECT_EQ(Records(unread), QStringList());
    EXPECT_EQ(Records(hmr), QStringList());
}

class SendAndReceiveTimes : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        int index = 910;
        for (const Layout& layout : TimeNVs())
            repairtest::AddNVLayout(layout, index++);
        Catalogue()->UnInstallDatabases();
        hmr = AddController(10, "HMR", ctype::VN36A);
        tdx = AddController(11, "TDX", ctype::VN36C);
        dezad = AddController(12, "DEZ", ctype::DEZAD);
        for (const Layout& layout : TimeNVs())
            StoreNV(layout.type == ctype::VN36A   ? hmr
                    : layout.type == ctype::VN36C ? tdx
                                                  : dezad,
                    layout.fileVariable, "0000");
    }
    // Every NV of the three controllers as "controller|NV|value|changed".
    QStringList NVs()
    {
        return Rows("SELECT \"Controller_ID\", \"NVName\", \"NVValue\", \"ChangedOrNot\" FROM \"Config_NV\" ORDER BY "
                    "\"ID\"");
    }
    void SetTimes(int refresh, int failureDetect)
    {
        m_project->SetRefreshTime(&refresh);
        m_project->SetFailureDetectTime(&failureDetect);
    }

    ControllerData hmr, tdx, dezad;
};

TEST_F(SendAndReceiveTimes, DefaultTimesGoIntoTheSixFieldsAndASecondRunChangesNothing)
{
    ASSERT_EQ(m_project->UpdateSendAndReceiveTimes(), 1);

    const QStringList written{"10|nciHmrSendT|0226|1", "10|nciNodeSendT|0226|1", "10|nciHmrRcvT|0bb8|1",
                              "11|nciTdxRcvT|0bb8|1",  "11|nciTdxSendT|0226|1",  "11|nciNodeSendT|0226|1",
                              "12|nciNodeSendT|0000|0"};
    EXPECT_EQ(NVs(), written);

    Db().ExecuteSQL("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 0");
    ASSERT_EQ(m_project->UpdateSendAndReceiveTimes(), 1);
    EXPECT_EQ(Rows("SELECT 1 FROM \"Config_NV\" WHERE \"ChangedOrNot\" <> 0"), QStringList());
}

TEST_F(SendAndReceiveTimes, EachNetworkHasItsVN36AsAndThenItsVN36CsWrittenBeforeTheNext)
{
    const int second = modeltest::StoreNetworkWithSubnet(*m_project, QStringLiteral("Net2"), 1, QStringLiteral("Wing"), 0);
    modeltest::AddControllerRow(Db(), second, 1, 20, "HMR2", ctype::VN36A, 1);
    modeltest::AddControllerRow(Db(), second, 1, 21, "TDX2", ctype::VN36C, 1);
    for (const char* name : {"HMR2", "TDX2"}) {
        ControllerData record;
        ASSERT_EQ(Db().GetControllerDetailsFromName(second, name, record), 1);
        for (const Layout& layout : TimeNVs())
            if (layout.type == record.Controller_Type)
                StoreNV(record, layout.fileVariable, "0000");
    }
    Db().ExecuteSQL("CREATE TABLE \"Written\" (\"Controller\" INTEGER)");
    Db().ExecuteSQL("CREATE TRIGGER \"NoteWrite\" AFTER UPDATE ON \"Config_NV\" WHEN NEW.\"NVValue\" <> "
                    "OLD.\"NVValue\" BEGIN INSERT INTO \"Written\" VALUES (NEW.\"Controller_ID\"); END");

    ASSERT_EQ(m_project->UpdateSendAndReceiveTimes(), 1);

    EXPECT_EQ(Rows("SELECT \"Controller\" FROM \"Written\" ORDER BY rowid"),
              (QStringList{"10", "10", "10", "11", "11", "11", "20", "20", "20", "21", "21", "21"}));
}

TEST_F(SendAndReceiveTimes, ATimeTooLongForTheFieldsIsWrittenAsTheLongestTheyHold)
{
    struct Case {
        int seconds;
        QString tenths;
    };
    for (const Case& c : {Case{6553, "fffa"}, Case{6554, "ffff"}, Case{429497, "ffff"}}) {
        SetTimes(c.seconds, c.seconds);
        ASSERT_EQ(m_project->UpdateSendAndReceiveTimes(), 1);
        EXPECT_EQ(NV(hmr, "nciHmrSendT"), QStringList{c.tenths + "|1"}) << c.seconds;
        EXPECT_EQ(NV(tdx, "nciTdxRcvT"), QStringList{c.tenths + "|1"}) << c.seconds;
    }
}

} // namespace
