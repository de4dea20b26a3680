// Points of other controllers set up for the building manager and taken down again: a fan coil
// commanded from a command output, polled into the general-poll table, or driven by a spare digital
// command output; the refusals that leave the project as it was.
#include "CConfigImage.h"
#include "CNVBindHelper.h"
#include "HmrFixture.h"
#include "PageUtilities.h"
#include "QueryRows.h"
#include "RemotePoints.h"
#include "RioAssociation.h"

namespace {

constexpr int kFcuNode = 30;

class RemotePointsTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add(QStringLiteral("FCU_1"), ctype::FCU, kFcuNode), nullptr);
        messages().clear();
    }
    // The bindings of the building manager's outputs into the fan coil: output, input, explicit, service.
    QStringList Bindings()
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Output_NV_Index\", \"Input_NV_Index\", \"Explicit_Binding\", "
                                      "\"Service_Type\" FROM \"Controller_Binding\" WHERE \"Output_Controller_ID\" = ? "
                                      "AND \"Input_Controller_ID\" = ? ORDER BY \"ID\"",
                                      {kNode, kFcuNode});
    }
    QStringList Row(const QString& usage)
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Remote_point\", \"Bound_Type\", \"Remote_Controller_Name\", "
                                      "\"RemoteControllerID\", \"Remote_NV_name\", \"Remote_Field_name\", \"FGPRecordNo\" "
                                      "FROM \"HMRRemotePoints\" WHERE \"Controller_ID\" = ? AND \"Remote_Point_name\" = ?",
                                      {kNode, usage});
    }
    // Blanked by an unassignment; a row never assigned keeps its first FGPRecordNo.
    static QStringList Blank() { return {"0|0||0|||32484"}; }
    bool Unassigned(const QString& usage)
    {
        const QStringList row = Row(usage);
        return row.size() == 1 && row.front().section('|', 0, 5) == "0|0||0||";
    }
    // Entry e of the general poll, its twelve fields in order.
    QString PollEntry(int e)
    {
        const pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(Hmr(), "General_Poll_Config");
        QStringList values;
        const std::pair<const char*, bool> fields[] = {
            {"SubnetID_", false}, {"ControllerID_", false}, {"NVIndex_", true},   {"ObjectID_", true},
            {"AttributeID_", true}, {"SNVTType_", false},   {"ByteOffset_", false}, {"BitOffset_", false},
            {"BitLength_", false}, {"DataType_", false},    {"Scale_", false},      {"EUIndex_", false}};
        for (const auto& [base, wide] : fields) {
            const QString field = QLatin1String(base) + QString::number(e);
            values << (!image.HasField(field) ? QStringLiteral("none")
                                              : QString::number(wide ? image.Word(field) : image.Byte(field)));
        }
        return values.join('|');
    }
    int Assign(const QString& text, const QString& usage, std::uint16_t& code, int kind, const char* page)
    {
        return m_points.AssignRemotePoint(text, usage, code, kind, QLatin1String(page));
    }

    vn36a::CHmrRemotePoints m_points;
};

TEST_F(RemotePointsTest, ACommandedControllerTakesTheHighestCommandOutputAndSharesIt)
{
    std::uint16_t code = 0x1234;
    ASSERT_EQ(Assign("FCU_1:DLC Shed", "ALARMANNUNOUTPUT", code, vn36a::kind::RioDigitalOutput,
                     vn36a::keyword::AlarmAnnunOutput),
              1);
    EXPECT_EQ(code, 0x1716);
    // nvoRemoteCmd_23 (100) onto the fan coil's nviDlcShed (35), no explicit code, service 2.
    EXPECT_EQ(Bindings(), QStringList{"100|35|0|2"});
    EXPECT_EQ(Row("ALARMANNUNOUTPUT"), QStringList{"1|1|FCU_1|30|nviDlcShed||-1"});

    // A second usage of the same input gets the output already bound to it; another kind number 0.
    std::uint16_t second = 0;
    ASSERT_EQ(Assign("FCU_1:DLC Shed", "Remote Point 1", second, 11, vn36a::keyword::AlarmAnnunOutput), 1);
    EXPECT_EQ(second, 0x000B);
    EXPECT_EQ(Bindings(), QStringList{"100|35|0|2"});

    QString text;
    EXPECT_EQ(m_points.GetRemotePointText(code, "ALARMANNUNOUTPUT", text, vn36a::keyword::AlarmAnnunOutput), 1);
    EXPECT_EQ(text, "FCU_1:DLC Shed");
    EXPECT_EQ(code, 0x1716);

    // The output serves both usages: it stays bound until the last of them lets go.
    m_points.UnassignRemotePoint(code, "FCU_1:DLC Shed", "ALARMANNUNOUTPUT", 0, vn36a::keyword::AlarmAnnunOutput);
    EXPECT_EQ(Bindings(), QStringList{"100|35|0|2"});
    EXPECT_EQ(Row("ALARMANNUNOUTPUT"), Blank());
    EXPECT_EQ(Row("Remote Point 1"), QStringList{"1|1|FCU_1|30|nviDlcShed||-1"});
    m_points.UnassignRemotePoint(second, "FCU_1:DLC Shed", "Remote Point 1", 11, vn36a::keyword::AlarmAnnunOutput);
    EXPECT_TRUE(Bindings().isEmpty());
    // A blank row gives no text and empties the code.
    text = "kept";
    EXPECT_EQ(m_points.GetRemotePointText(code, "ALARMANNUNOUTPUT", text, vn36a::keyword::AlarmAnnunOutput), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RemotePointsTest, RefusalsLeaveTheProjectAsItWas)
{
    // Every command output bound to the remote I/O modules' command inputs.
    for (int m = 0; m < 3; ++m) {
        const QString module = QStringLiteral("RIO_%1").arg(m + 1);
        ASSERT_NE(Add(module, ctype::RIO, 20 + m), nullptr);
        const ControllerData h = Hmr(), r = Record(module);
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(pluginkit::CNVBindHelper(short(h.Network_ID))
                          .BindNVs(h, r, QStringLiteral("nvoRemoteCmd_%1").arg(8 * m + j),
                                   QStringLiteral("nviRemoteCmd[%1]").arg(j), 0, 2, -102),
                      1);
    }
    messages().clear();
    std::uint16_t code = 0x1234;
    EXPECT_EQ(Assign("FCU_1:DLC Shed", "ALARMANNUNOUTPUT", code, vn36a::kind::RioDigitalOutput,
                     vn36a::keyword::AlarmAnnunOutput),
              0);
    EXPECT_EQ(code, 0x1234);
    EXPECT_EQ(messages().texts(),
              QStringList{"Unable to assign 'FCU_1:DLC Shed' points. All 24 outputs are already bound."});
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_TRUE(Unassigned("ALARMANNUNOUTPUT"));

    // A usage the building manager has no row for: the binding the step made is taken back.
    messages().clear();
    Db().ExecuteSQL(QStringLiteral("DELETE FROM \"Controller_Binding\" WHERE \"Output_NV_Index\" = 100"));
    EXPECT_EQ(Assign("FCU_1:DLC Shed", "NO_SUCH_USAGE", code, vn36a::kind::RioDigitalOutput,
                     vn36a::keyword::AlarmAnnunOutput),
              0);
    EXPECT_EQ(code, 0x1234);
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_EQ(messages().count(), 0);

    // A controller or point the catalogue does not know sets nothing up.
    EXPECT_EQ(Assign("NO_SUCH:DLC Shed", "ALARMANNUNOUTPUT", code, 22, vn36a::keyword::AlarmAnnunOutput), 0);
    EXPECT_EQ(Assign("FCU_1:No Such Point", "ALARMANNUNOUTPUT", code, 22, vn36a::keyword::AlarmAnnunOutput), 1);
    EXPECT_EQ(code, 0x1234);
    EXPECT_TRUE(Unassigned("ALARMANNUNOUTPUT"));
}

TEST_F(RemotePointsTest, TwoUsagesOfAPolledFieldShareOneEntryUntilTheLastLetsGo)
{
    const QString before = PollEntry(1);
    std::uint16_t first = 0, second = 0;
    ASSERT_EQ(Assign("FCU_1:Space Temperature", "FTLOOP_MAIN_1", first, 1, vn36a::keyword::FtloopMain), 1);
    ASSERT_EQ(Assign("FCU_1:Space Temperature", "FTLOOP_MAIN_2", second, 1, vn36a::keyword::FtloopMain), 1);
    EXPECT_EQ(first, 0x0008);
    EXPECT_EQ(second, 0x0008);
    EXPECT_EQ(Row("FTLOOP_MAIN_1"), QStringList{"1|2|FCU_1|30|Space Temperature|space_temp|0"});
    // Subnet 1, node 30 with the domain bit, nvoSensor (12), its field's place, unit 62 (no SNVT type).
    const QString polled = PollEntry(1);
    EXPECT_EQ(polled.section('|', 0, 0), "1");
    EXPECT_EQ(polled.section('|', 1, 1).toInt() & 0x7F, kFcuNode);
    EXPECT_EQ(polled.section('|', 2, 2), "12");
    EXPECT_EQ(polled.section('|', 6, 11), "10|0|2|1|0|62");
    EXPECT_TRUE(Bindings().isEmpty());

    QString text;
    EXPECT_EQ(m_points.GetRemotePointText(first, "FTLOOP_MAIN_1", text, vn36a::keyword::FtloopMain), 1);
    EXPECT_EQ(text, "FCU_1:Space Temperature");

    m_points.UnassignRemotePoint(first, "FCU_1:Space Temperature", "FTLOOP_MAIN_1", 1, vn36a::keyword::FtloopMain);
    EXPECT_EQ(PollEntry(1), polled);
    EXPECT_EQ(Row("FTLOOP_MAIN_1"), Blank());
    m_points.UnassignRemotePoint(second, "FCU_1:Space Temperature", "FTLOOP_MAIN_2", 1, vn36a::keyword::FtloopMain);
    // Cleared: unit 95, the SNVT type as it was, the rest 0.
    EXPECT_EQ(PollEntry(1), "0|0|0|0|0|" + before.section('|', 5, 5) + "|0|0|0|0|0|95");
}

TEST_F(RemotePointsTest, APolledSnvtFieldWritesNoLengthOrDataType)
{
    std::uint16_t code = 0;
    ASSERT_EQ(Assign("FCU_1:In Use", "OCCUPANCY_1", code, 6, vn36a::keyword::Occupancy), 1);
    EXPECT_EQ(code, 0x0008);
    // nviInUse (11), SNVT type 8, bit length and data type 0.
    EXPECT_EQ(PollEntry(1).section('|', 2, 2), "11");
    EXPECT_EQ(PollEntry(1).section('|', 5, 5), "8");
    EXPECT_EQ(PollEntry(1).section('|', 8, 9), "0|0");
    // A second field takes the next index.
    ASSERT_EQ(Assign("FCU_1:Setpoint Knob", "FTLOOP_MAIN_1", code, 1, vn36a::keyword::FtloopMain), 1);
    EXPECT_EQ(code, 0x0108);
    EXPECT_EQ(PollEntry(2).section('|', 2, 2), "12");
}

TEST_F(RemotePointsTest, AFullGeneralPollRefusesWithTheLibrarysMessage)
{
    Db().ExecuteSQL(QStringLiteral("UPDATE \"HMRGeneralPoll\" SET \"UsedOrNot\" = 1, \"ControllerName\" = 'VAV_9', "
                    "\"NVName\" = 'nvoFlow', \"FieldName\" = 'Flow' || \"General_Poll_Index\""));
    const QString before = PollEntry(1);
    std::uint16_t code = 0x1234;
    EXPECT_EQ(Assign("FCU_1:Space Temperature", "FTLOOP_MAIN_1", code, 1, vn36a::keyword::FtloopMain), 0);
    EXPECT_EQ(code, 0x1234);
    EXPECT_EQ(messages().texts(),
              QStringList{"Unable to Fetch a free General Poll Index for the point \"FCU_1:Space Temperature\""});
    EXPECT_TRUE(Unassigned("FTLOOP_MAIN_1"));
    EXPECT_EQ(PollEntry(1), before);
}

TEST_F(RemotePointsTest, ASpareCommandOutputDrivesTheInputAndNamesItBack)
{
    std::uint16_t code = 0;
    ASSERT_EQ(Assign("FCU_1:DLC Shed Output", "SSLOOP_OUT_1", code, 10, vn36a::keyword::SsloopOut), 1);
    EXPECT_EQ(code, 0x0017);
    EXPECT_EQ(Bindings(), QStringList{"360|35|0|2"});
    // The row keeps the output that drives the point; the binding names the point.
    EXPECT_EQ(Row("SSLOOP_OUT_1"), QStringList{"1|1|FCU_1|30|nviDlcShed|nvoDigCmdFree_0|-1"});
    QString text;
    EXPECT_EQ(m_points.GetRemotePointText(code, "SSLOOP_OUT_1", text, vn36a::keyword::SsloopOut), 1);
    EXPECT_EQ(text, "FCU_1:DLC Shed Output");

    // A second usage of the point shares the output; the first to let go leaves it to the other,
    // which keeps its text.
    std::uint16_t second = 0;
    ASSERT_EQ(Assign("FCU_1:DLC Shed Output", "SSLOOP_OUT2", second, 10, vn36a::keyword::SsloopOut), 1);
    EXPECT_EQ(second, 0x0017);
    EXPECT_EQ(Bindings(), QStringList{"360|35|0|2"});
    m_points.UnassignRemotePoint(code, "FCU_1:DLC Shed Output", "SSLOOP_OUT_1", 10, vn36a::keyword::SsloopOut);
    EXPECT_EQ(Bindings(), QStringList{"360|35|0|2"});
    EXPECT_TRUE(Unassigned("SSLOOP_OUT_1"));
    text.clear();
    EXPECT_EQ(m_points.GetRemotePointText(second, "SSLOOP_OUT2", text, vn36a::keyword::SsloopOut), 1);
    EXPECT_EQ(text, "FCU_1:DLC Shed Output");

    m_points.UnassignRemotePoint(second, "FCU_1:DLC Shed Output", "SSLOOP_OUT2", 10, vn36a::keyword::SsloopOut);
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_EQ(m_points.GetRemotePointText(code, "SSLOOP_OUT_1", text, vn36a::keyword::SsloopOut), 0);
}

TEST_F(RemotePointsTest, EachUseTakesTheFanCoilsPointTheWayTheCatalogueSays)
{
    namespace kw = vn36a::keyword;
    struct Case {
        const char* page;
        const char* point;
        int kind;
        std::uint16_t code;
        const char* binding; // building manager's output | fan coil's input | explicit | service
        const char* polledNV;
    };
    const Case cases[] = {
        {kw::FtloopRecovery, "FCU_1:Effective Setpoint", 1, 0x0008, nullptr, "29"},
        {kw::FtloopReset, "FCU_1:Setpoint Knob", 1, 0x0008, nullptr, "12"},
        {kw::FtloopSysSwitch, "FCU_1:Fan Speed Switch", 6, 0x0008, nullptr, "12"},
        {kw::SsloopOff, "FCU_1:Digital Input 1", 6, 0x0008, nullptr, "12"},
        {kw::Bypass, "FCU_1:Override Button", 6, 0x0008, nullptr, "12"},
        {kw::LogicAnalog, "FCU_1:Output 1", 1, 0x0008, nullptr, "29"},
        {kw::LogicDigital, "FCU_1:Free Relay", 6, 0x0008, nullptr, "29"},
        {kw::DlcOverride, "FCU_1:Setpoint Knob", 1, 0x0008, nullptr, "12"},
        {kw::FtloopMod, "FCU_1:DLC Shed", vn36a::kind::RioDigitalOutput, 0x1716, "100|35|0|2", "0"},
        {kw::FtloopDigOut, "FCU_1:DLC Shed Output", 23, 0x0017, "360|35|0|2", "0"},
        // A stage or auxiliary output of a controller that is no module is one of its on/off outputs.
        {kw::FtloopStage, "FCU_1:DLC Shed Output", 23, 0x0017, "360|35|0|2", "0"},
        {kw::FtloopAux, "FCU_1:DLC Shed Output", 23, 0x0017, "360|35|0|2", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        std::uint16_t code = 0;
        ASSERT_EQ(Assign(c.point, "Remote Point 1", code, c.kind, c.page), 1);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Bindings(), c.binding ? QStringList{c.binding} : QStringList{});
        EXPECT_EQ(PollEntry(1).section('|', 2, 2), c.polledNV);
        m_points.UnassignRemotePoint(code, c.point, "Remote Point 1", c.kind, QLatin1String(c.page));
        EXPECT_TRUE(Bindings().isEmpty());
        EXPECT_EQ(PollEntry(1).section('|', 2, 2), "0");
    }
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RemotePointsTest, GeneralPollEntriesAreWrittenAndClearedByIndex)
{
    ASSERT_EQ(vn36a::WriteGeneralPollEntry(4, "FCU_1", "nvoSensor", "setpt_knob"), 1);
    const QString written = PollEntry(5);
    EXPECT_EQ(written.section('|', 2, 2), "12");
    EXPECT_EQ(written.section('|', 6, 6), "8");
    EXPECT_EQ(PollEntry(4).section('|', 2, 2), "0");
    ASSERT_EQ(vn36a::ClearGeneralPollEntry(4), 1);
    EXPECT_EQ(PollEntry(5), "0|0|0|0|0|0|0|0|0|0|0|95");
    EXPECT_EQ(vn36a::WriteGeneralPollEntry(4, "FCU_1", "nvoSensor", "no_such_field"), 0);
}

// A controller that is neither commanded nor a module: its output feeds the input the usage reserves
// (the silence input of the alarm annunciator, NV 440). No shipped model has such an output, so the VAV
// gets one for the test.
class ReservedInputTest : public RemotePointsTest {
protected:
    void SetUp() override
    {
        RemotePointsTest::SetUp();
        ASSERT_NE(Add(QStringLiteral("VAV_1"), ctype::VAVII, 31), nullptr);
    }
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        return {{ctype::VAVII, "INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                               "\"NV_Size\", \"Direction\", \"SNVT_Type\", \"Bindable\", \"Config\", "
                               "\"Default_NVData\", \"AliasNVName\") VALUES (3, 'nvoSwitch', 60, 2, 1, 95, 1, 0, '0000', "
                               "'Switch')"},
                {ctype::VN36A, "INSERT INTO \"RemotePointSel\" (\"Point_type\", \"Controller_type\", "
                               "\"Remote_controller_type\", \"Input_Output\", \"Fetched_pt_type\", "
                               "\"SNVT_type_number\", \"NV_name\", \"Field_name\", \"Bound_type\", \"UserFriendly\") "
                               "VALUES ('ALARMANNUNSILENCE', 5, 3, 0, 1, 95, 'nvoSwitch', '', 1, 'Silence Switch')"}};
    }
    QStringList VavBindings()
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Output_NV_Index\", \"Input_NV_Index\", \"Explicit_Binding\", "
                                      "\"Service_Type\" FROM \"Controller_Binding\" WHERE \"Output_Controller_ID\" = 31 "
                                      "AND \"Input_Controller_ID\" = ?",
                                      {kNode});
    }
};

TEST_F(ReservedInputTest, AnOutputOfAnotherControllerFeedsTheReservedInput)
{
    std::uint16_t code = 0;
    ASSERT_EQ(Assign("VAV_1:Silence Switch", "ALARMANNUNSILENCE", code, 6, vn36a::keyword::AlarmAnnunSilence), 1);
    // The kind given with the reserved input's index (440) in the high byte.
    EXPECT_EQ(code, (440 & 0xFF) << 8 | 6);
    EXPECT_EQ(VavBindings(), QStringList{"60|440|0|2"});
    EXPECT_EQ(Row("ALARMANNUNSILENCE"), QStringList{"1|1|VAV_1|31|nvoSwitch||-1"});

    m_points.UnassignRemotePoint(code, "VAV_1:Silence Switch", "ALARMANNUNSILENCE", 6,
                                 vn36a::keyword::AlarmAnnunSilence);
    EXPECT_TRUE(VavBindings().isEmpty());
    EXPECT_TRUE(Unassigned("ALARMANNUNSILENCE"));
    EXPECT_EQ(messages().count(), 0);
}

// A field whose unit the fan coil's own record of units gives (item 0 of record 40: native 64).
class RemotePointUnitsTest : public RemotePointsTest {
protected:
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        return {{ctype::FCU, "UPDATE \"Controller_Field\" SET \"CAREFID\" = 65576 WHERE \"Controller_Type_ID\" = 10 "
                             "AND \"NVName\" = 'nvoSensor' AND \"Field_Name\" = 'setpt_knob'"}};
    }
};

TEST_F(RemotePointUnitsTest, APolledFieldTakesItsUnitFromTheControllersRecordOfUnits)
{
    const ControllerData fcu = Record("FCU_1");
    ASSERT_EQ(vn36a::WriteGeneralPollEntry(3, "FCU_1", "nvoSensor", "setpt_knob"), 1);
    EXPECT_EQ(PollEntry(4).section('|', 11, 11), "95") << "no record: the catalogue's";
    ASSERT_EQ(Db().AddExtensionRecord(fcu.Network_ID, fcu.Subnet_ID, fcu.Controller_ID, 40,
                                      "Knob~Temperature~64~62~64:", 0, 0),
              1);
    std::uint16_t code = 0;
    ASSERT_EQ(Assign("FCU_1:Setpoint Knob", "FTLOOP_MAIN_1", code, 1, vn36a::keyword::FtloopMain), 1);
    EXPECT_EQ(PollEntry(1).section('|', 11, 11), "64");
    ASSERT_EQ(vn36a::WriteGeneralPollEntry(3, "FCU_1", "nvoSensor", "setpt_knob"), 1);
    EXPECT_EQ(PollEntry(4).section('|', 11, 11), "64");
    // A field with a unit of its own keeps it.
    ASSERT_EQ(vn36a::WriteGeneralPollEntry(3, "FCU_1", "nvoSensor", "space_temp"), 1);
    EXPECT_EQ(PollEntry(4).section('|', 11, 11), "62");
}

} // namespace

namespace {

// Two modules associated, the second in slot 1; the slot's row of names as the sheet reads them.
class RioRemotePointsTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        for (int m = 0; m < 2; ++m) {
            const QString module = QStringLiteral("RIO_%1").arg(m + 1);
            ASSERT_NE(Add(module, ctype::RIO, 20 + m), nullptr);
            pluginkit::CRioAssociation association;
            association.Init(Hmr(), Record(module), -102);
            ASSERT_EQ(association.Associate(), 1);
            ASSERT_EQ(association.Slot(), m);
        }
        vn36a::RioModule& row = context().m_points.m_RioModuleTable[1];
        row.moduleName = "RIO_2";
        for (int i = 0; i < 6; ++i)
            row.analogInputs[std::size_t(i)] = QStringLiteral("Temp %1").arg(i + 1);
        for (int i = 0; i < 4; ++i)
            row.digitalInputs[std::size_t(i)] = QStringLiteral("Switch %1").arg(i + 1);
        for (int i = 0; i < 8; ++i)
            row.digitalOutputs[std::size_t(i)] = QStringLiteral("Relay %1").arg(i + 1);
        // Output 5 is driven by command input 3 (select 19: FLOAT3_OPEN), output 3 by 7.
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record("RIO_2"), "nciIoSelect");
        for (int m = 1; m <= 8; ++m)
            ASSERT_TRUE(select.SetByte(QStringLiteral("DigitalOut%1Select").arg(m), std::uint8_t(m == 5 ? 19 : m == 3 ? 7 : 0)));
        ASSERT_TRUE(select.Store());
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record("RIO_2"), "InputNameInfo");
        ASSERT_TRUE(names.SetText("Do5Name", "Pump 5"));
        ASSERT_TRUE(names.Store());
        messages().clear();
    }
    QStringList Row(const QString& usage)
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Bound_Type\", \"Remote_Controller_Name\", \"Remote_NV_name\", "
                                      "\"FGPRecordNo\" FROM \"HMRRemotePoints\" WHERE \"Controller_ID\" = ? AND "
                                      "\"Remote_Point_name\" = ?",
                                      {kNode, usage});
    }
    int Bindings() { return testsupport::queryRows(Db(), "SELECT \"ID\" FROM \"Controller_Binding\"").size(); }

    vn36a::CHmrRemotePoints m_points;
};

TEST_F(RioRemotePointsTest, AModulesPointsTakeTheirSlotsCodesWithoutNewBindings)
{
    const int bindings = Bindings();
    struct Case {
        const char* point;
        int kind;
        std::uint16_t code;
    };
    // Analog input 2 of slot 1: 6 + 1; digital input 3: 4 + 2.
    for (const Case& c : {Case{"RIO_2:Temp 2", vn36a::kind::RioAnalogInput, 0x0703},
                          Case{"RIO_2:Switch 3", vn36a::kind::RioDigitalInput, 0x0607}}) {
        SCOPED_TRACE(c.point);
        std::uint16_t code = 0;
        ASSERT_EQ(m_points.AssignRemotePoint(c.point, "FTLOOP_MAIN_1", code, c.kind, vn36a::keyword::FtloopMain), 1);
        EXPECT_EQ(code, c.code);
        QString text;
        EXPECT_EQ(m_points.GetRemotePointText(code, "FTLOOP_MAIN_1", text, vn36a::keyword::FtloopMain), 1);
        EXPECT_EQ(text, c.point);
    }
    EXPECT_EQ(m_points.FindRioPointIndex(1, vn36a::kind::RioAnalogInput, "Temp 2"), 1);
    EXPECT_EQ(m_points.FindRioPointIndex(1, vn36a::kind::RioAnalogInput, "temp 2"), -1);
    EXPECT_EQ(m_points.FindRioPointIndex(1, vn36a::kind::RioDigitalOutput, "Relay 3"), 7);
    EXPECT_EQ(m_points.FindRioPointIndex(1, vn36a::kind::GeneralPoll, "Temp 2"), -1);

    // Output 5 runs on command input 3, which the VN36A's nvoRemoteCmd_10 drives.
    std::uint16_t code = 0;
    ASSERT_EQ(m_points.AssignRemotePoint("RIO_2:Relay 5", "ALARMANNUNOUTPUT", code, vn36a::kind::RioDigitalOutput,
                                         vn36a::keyword::AlarmAnnunOutput),
              1);
    EXPECT_EQ(code, 0x0A16);
    EXPECT_EQ(Row("ALARMANNUNOUTPUT"), QStringList{"1|RIO_2|nviRemoteCmd[2]|-1"});
    QString text;
    EXPECT_EQ(m_points.GetRemotePointText(code, "ALARMANNUNOUTPUT", text, vn36a::keyword::AlarmAnnunOutput), 1);
    EXPECT_EQ(text, "RIO_2:Pump 5");
    EXPECT_EQ(Bindings(), bindings);

    // Unassigning keeps the association's bindings.
    m_points.UnassignRemotePoint(code, "RIO_2:Relay 5", "ALARMANNUNOUTPUT", 0, vn36a::keyword::AlarmAnnunOutput);
    EXPECT_EQ(Row("ALARMANNUNOUTPUT").front().section('|', 0, 2), "0||");
    EXPECT_EQ(Bindings(), bindings);
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RioRemotePointsTest, AModulesFifthAndSixthInputsArePolledInTheUnitsTheModuleKeeps)
{
    pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record("RIO_2"), "InputNameInfo");
    ASSERT_TRUE(names.SetByte("Ai5Unit", 98));
    ASSERT_TRUE(names.SetByte("Ai6Unit", 53));
    ASSERT_TRUE(names.Store());
    struct Case {
        const char* page;
        const char* point;
        std::uint16_t code;
        const char* unit;
    };
    // Fields the catalogue lists and the module's names do not: polled; the first inputs in the catalogue's unit.
    for (const Case& c : {Case{vn36a::keyword::LogicAnalog, "RIO_2:AI5 Input", 0x0008, "98"},
                          Case{vn36a::keyword::LogicAnalog, "RIO_2:AI6 Input", 0x0108, "53"},
                          Case{vn36a::keyword::FtloopRecovery, "RIO_2:AI1 Input", 0x0208, "62"}}) {
        SCOPED_TRACE(c.point);
        std::uint16_t code = 0;
        ASSERT_EQ(m_points.AssignRemotePoint(c.point, "Remote Point 1", code, 1, QLatin1String(c.page)), 1);
        EXPECT_EQ(code, c.code);
        const pluginkit::CConfigImage poll = pluginkit::CConfigImage::FV(Hmr(), "General_Poll_Config");
        EXPECT_EQ(QString::number(poll.Byte(QStringLiteral("EUIndex_%1").arg((code >> 8) + 1))), c.unit);
    }
    // The pages read the points' units the same way (the native unit of percent is percent).
    for (const Case& c : {Case{vn36a::keyword::LogicAnalog, "RIO_2:AI5 Input", 0, "98"},
                          Case{vn36a::keyword::FtloopRecovery, "RIO_2:AI1 Input", 0, "62"}}) {
        SCOPED_TRACE(c.point);
        std::uint8_t unit = 0;
        EXPECT_EQ(vn36a::GetPointEngineeringUnit(context(), c.point, 3, QLatin1String(c.page), unit), 1);
        EXPECT_EQ(QString::number(unit), c.unit);
    }
}

// A field whose unit the fan coil's record of units keeps in the short form "name~code".
TEST_F(RemotePointUnitsTest, AUnitKeptAsNameAndCodeIsTheCodeAfterTheLastTilde)
{
    const ControllerData fcu = Record("FCU_1");
    ASSERT_EQ(Db().AddExtensionRecord(fcu.Network_ID, fcu.Subnet_ID, fcu.Controller_ID, 40, "Knob~64:", 0, 0), 1);
    std::uint8_t unit = 0;
    vn36a::GetRemotePointNVDetails(context(), "FCU_1", "nvoSensor", "setpt_knob", unit);
    EXPECT_EQ(unit, 64);
    ASSERT_EQ(vn36a::WriteGeneralPollEntry(3, "FCU_1", "nvoSensor", "setpt_knob"), 1);
    EXPECT_EQ(PollEntry(4).section('|', 11, 11), "64");
}

TEST_F(RioRemotePointsTest, AModulePointNoKindFitsIsRefused)
{
    struct Case {
        const char* point;
        int kind;
    };
    // An analog input's name under the digital-input kind, a name the module lacks, a slot with no module.
    for (const Case& c : {Case{"RIO_2:Temp 2", vn36a::kind::RioDigitalInput}, Case{"RIO_2:Temp 9", 3},
                          Case{"RIO_1:Temp 2", 3}}) {
        SCOPED_TRACE(c.point);
        std::uint16_t code = 0x1234;
        EXPECT_EQ(m_points.AssignRemotePoint(c.point, "FTLOOP_MAIN_1", code, c.kind, vn36a::keyword::FtloopMain), 0);
        EXPECT_EQ(code, 0x1234);
    }
    // Kind 3 beyond the third slot, and a slot whose module is not associated, have no text.
    for (std::uint16_t code : {std::uint16_t(0x1203), std::uint16_t(0x0D03)}) {
        QString text = "kept";
        EXPECT_EQ(m_points.GetRemotePointText(code, "FTLOOP_MAIN_1", text, vn36a::keyword::FtloopMain), 0);
        EXPECT_EQ(text, "kept");
    }
}

} // namespace
