// The Monitor Network Group dialog on simulated devices: values decoded by data type, sentinels,
// silent and uncommissioned controllers, the automatic refresh on virtual time, and writing values.
#include "CMonitorNetworkGroupDlg.h"
#include "NetworkGroupFixture.h"
#include "UserDefinedPoints.h"

#include "CCommunication.h"
#include "CSpreadSheet.h"
#include "Clock.h"
#include "Help.h"
#include "Screenshot.h"
#include "RowGate.h"
#include "Settings.h"
#include "SimulatedDevices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace netgroups {
namespace {

using netgroupstest::kNetwork;

const char* kSite = R"(
device THERMO type=46 neuron=04A5C1000305 domain=123456 subnet=1 node=5
  nv 16 nciSetpoints 12 000000000000000000000000
  nv 10 nciBypassTime 2 0000
device DEZAD-1 type=1 neuron=04A5C1000401 domain=123456 subnet=1 node=6
  nv 52 nvoIO 28 00000000000000000000000000000000000000000000000000000000
)";

lonproto::Bytes Bytes(const QString& hex)
{
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    return lonproto::Bytes(raw.begin(), raw.end());
}

class MonitorTest : public netgroupstest::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        std::string error;
        ASSERT_TRUE(devices.Load(kSite, error)) << error;
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        AddController("THERMO", 46, 1, 5, "04A5C1000305");
        AddController("DEZAD-1", 1, 1, 6, "04A5C1000401");
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"NVValue\") VALUES (1, 1, 5, 46, 'nciBypassTime', '0000')");
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"FileVarName\", \"FileVarData\", "
                      "\"Controller_Type_ID\", \"Controller_ID\", \"Network_ID\", \"Subnet_ID\") "
                      "VALUES ('nciConfig', '05000000', 46, 5, 1, 1)");
    }
    void TearDown() override
    {
        dialog.reset();
        if (comm::connectionState().open)
            CCommunication().CloseComm(1);
        ProjectTest::TearDown();
    }
    static CNetworkGroupController Controller(const QString& name, int type, int subnet, int node, const QString& neuronId)
    {
        CNetworkGroupController c;
        c.Controller_Name = name;
        c.Controller_Type = static_cast<unsigned char>(type);
        c.Subnet_ID = static_cast<unsigned char>(subnet);
        c.Controller_ID = static_cast<unsigned char>(node);
        c.Neuron_ID = neuronId;
        return c;
    }
    static CNetworkGroupPoint Point(const QString& alias, const QString& nv, int index, const QString& field, int dataType,
                                    int size, int unit = 95, float multiplier = 1, int exponent = 0, int writable = 1)
    {
        CNetworkGroupPoint p;
        p.FieldAliasName = alias;
        p.NV_Name = nv;
        p.NV_Index = index;
        p.Field_Name = field;
        p.FieldDataType = static_cast<unsigned char>(dataType);
        p.Size = static_cast<unsigned char>(size);
        p.Engg_Units = unit;
        p.DisplayUnits = static_cast<unsigned char>(unit);
        p.Scaling = multiplier;
        p.Scale2 = static_cast<unsigned char>(exponent);
        p.Config = static_cast<unsigned char>(writable);
        p.LowLimit = 0;
        p.HighLimit = 480;
        return p;
    }
    // A thermostat setpoint read as the point's data type from the image's first bytes.
    static CNetworkGroupPoint Setpoint(int dataType, int size, int unit = 95, float multiplier = 1, int exponent = 0)
    {
        return Point("Occupied Cooling", "nciSetpoints", 16, "occupied_cool", dataType, size, unit, multiplier, exponent);
    }
    CMonitorNetworkGroupDlg& Open()
    {
        dialog = std::make_unique<CMonitorNetworkGroupDlg>(group, kNetwork);
        dialog->OnInitDialog();
        return *dialog;
    }
    QString Cell(int col, int row)
    {
        dialog->Grid()->SetCol(col);
        dialog->Grid()->SetRow(row);
        return dialog->Grid()->Text();
    }
    QColor Colour(int col, int row)
    {
        dialog->Grid()->SetCol(col);
        dialog->Grid()->SetRow(row);
        return dialog->Grid()->BackColor();
    }
    void SetDevice(const char* device, const char* nv, const QString& hex)
    {
        devices.Simulator().device(device)->nvByName(nv)->value = Bytes(hex);
    }
    QString DeviceValue(const char* device, const char* nv)
    {
        const lonproto::Bytes& v = devices.Simulator().device(device)->nvByName(nv)->value;
        return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size())).toHex();
    }
    QTableWidget* Table() { return dialog->Grid()->Table(); }
    QLineEdit* Editor()
    {
        for (QLineEdit* editor : Table()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    // Clicks the Data cell of a row and types a value into it, ending with the key given.
    void Type(int row, const QString& text, Qt::Key end)
    {
        const QPoint centre = Table()->visualRect(Table()->model()->index(row - 1, 2)).center();
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, centre);
        QTest::keyClick(Table(), text.front().toLatin1());
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), text.mid(1));
        QTest::keyClick(Editor(), end);
        QCoreApplication::processEvents();
    }

    platform::VirtualClock clock;
    SimulatedDevices devices;
    std::vector<CNetworkGroupController> group;
    std::unique_ptr<CMonitorNetworkGroupDlg> dialog;
};

TEST_F(MonitorTest, ValuesAreDecodedByDataType)
{
    struct Case {
        const char* what;
        const char* image; // the first bytes of the setpoint image
        CNetworkGroupPoint point;
        const char* data;
        const char* units;
        int unitSystem = 1; // the project's: 1 metric, 0 British
    };
    const std::vector<Case> cases = {
        {"signed byte sentinel", "7f", Setpoint(1, 1), "Invalid", ""},
        {"signed byte", "7e", Setpoint(1, 1), "126", ""},
        {"negative byte", "fe", Setpoint(1, 1), "-2", ""},
        {"signed word sentinel", "7fff", Setpoint(1, 2), "Invalid", ""},
        {"scaled signed word", "0960", Setpoint(1, 2, 62, 0.01f), "24.00", "Deg C"},
        {"scaled, shown in the British default", "0960", Setpoint(1, 2, 62, 0.01f), "75.2", "Deg F", 0},
        {"exponent", "0960", Setpoint(1, 2, 95, 1, 2), "600.0000", ""},
        {"unsigned byte sentinel", "ff", Setpoint(2, 1), "Invalid", ""},
        {"unsigned byte with a unit", "c8", Setpoint(2, 1, 62), "200", "Deg C"}, // unsigned whatever its unit
        {"unsigned word sentinel", "ffff", Setpoint(2, 2), "Invalid", ""},
        {"unsigned word", "1234", Setpoint(2, 2), "4660", ""},
        {"unsigned long", "00010000", Setpoint(2, 4), "65536", ""},
        {"unsigned long sentinel", "ffffffff", Setpoint(2, 4), "Invalid", ""},
        {"float", "41c80000", Setpoint(3, 4, 62), "25.00", "Deg C"},
        {"infinite float", "7f800000", Setpoint(3, 4, 62), "Invalid", "Deg C"},
        {"not a number", "7fc00000", Setpoint(3, 4, 62), "Invalid", "Deg C"},
        {"bit field", "00", Point("Model", "nvoIO", 52, "ExtendedModelSw", 6, 1), "0", ""},
    };
    for (const Case& c : cases) {
        SetDevice("THERMO", "nciSetpoints", QString(c.image).leftJustified(24, '0'));
        const bool dezad = QString(c.point.NV_Name) == "nvoIO";
        group = {dezad ? Controller("DEZAD-1", 1, 1, 6, "04A5C1000401") : Controller("THERMO", 46, 1, 5, "04A5C1000305")};
        group[0].Points = {c.point};
        g_nUnitSystem = c.unitSystem;
        Open();
        EXPECT_EQ(Cell(3, 1), c.data) << c.what;
        EXPECT_EQ(Cell(4, 1), c.units) << c.what;
    }
    g_nUnitSystem = 1;
}

TEST_F(MonitorTest, DezadOutputsAndControllersThatCannotAnswer)
{
    // Byte 0: the extended model switch; byte 1: outputs 1 and 3 on; byte 27 low bits clear.
    SetDevice("DEZAD-1", "nvoIO", QString("0105").leftJustified(56, '0'));
    group = {Controller("DEZAD-1", 1, 1, 6, "04A5C1000401"), Controller("NEW", 46, 1, 9, "000000000000"),
             Controller("GONE", 46, 1, 10, "04A5C1000999")};
    group[0].Points = {Point("Digital Output 1", "nvoIO", 52, "DigitalOut1", 7, 1, 95, 1, 0, 0),
                       Point("Digital Output 2", "nvoIO", 52, "DigitalOut2", 7, 1, 95, 1, 0, 0)};
    group[1].Points = {Setpoint(1, 2), Setpoint(2, 2)};
    group[2].Points = {Setpoint(1, 2)};
    Open();
    EXPECT_EQ(Cell(3, 1), "False") << "inverted: on reads False";
    EXPECT_EQ(Cell(3, 2), "True");
    EXPECT_EQ(Colour(3, 1), QColor(192, 192, 192)) << "not writable";
    for (int row : {3, 4}) {
        EXPECT_EQ(Cell(3, row), "") << row;
        EXPECT_EQ(Cell(4, row), "") << row;
        EXPECT_EQ(Colour(3, row), QColor(192, 192, 192)) << row;
        EXPECT_EQ(Colour(4, row), QColor(192, 192, 192)) << row;
    }
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Invalid Neuron Id for the controller \"NEW\""})
        << "told once, for the controller";
    EXPECT_EQ(Cell(3, 5), "No Response");
    EXPECT_EQ(Cell(1, 5), "GONE");

    // The low bits of byte 27 set: the outputs read as they are.
    SetDevice("DEZAD-1", "nvoIO", QString("0105").leftJustified(54, '0') + "01");
    dialog->OnRefresh();
    EXPECT_EQ(Cell(3, 1), "True");
    EXPECT_EQ(Cell(3, 2), "False");
}

TEST_F(MonitorTest, RefreshesEveryTenSecondsOrThirtyOverAModem)
{
    group = {Controller("THERMO", 46, 1, 5, "04A5C1000305")};
    group[0].Points = {Setpoint(2, 2)};
    Open();
    EXPECT_EQ(dialog->m_nRefreshPeriod, 10000);
    EXPECT_FALSE(dialog->TimerRunning()) << "off until the box is ticked";
    dialog->findChild<QCheckBox*>(QString::number(IDC_AUTO_REFRESH))->setChecked(true);
    SetDevice("THERMO", "nciSetpoints", "0007" + QString(20, '0'));
    clock.advance(9999);
    EXPECT_EQ(Cell(3, 1), "0");
    clock.advance(1);
    EXPECT_EQ(Cell(3, 1), "7");
    SetDevice("THERMO", "nciSetpoints", "0008" + QString(20, '0'));
    clock.advance(10000);
    EXPECT_EQ(Cell(3, 1), "8") << "and again";
    dialog->findChild<QCheckBox*>(QString::number(IDC_AUTO_REFRESH))->setChecked(false);
    EXPECT_FALSE(dialog->TimerRunning());

    const char* key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
    for (auto [name, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"Port", 1u}, {"Baud", 38400u}, {"Connect", 1u}, {"NInterface", 0u}, {"PCCName", "UNUSED"}, {"ProxyAddress", ""}})
        platform::writeSetting(key, name, value, platform::Hive::LocalMachine);
    Open();
    platform::writeSetting(key, "Connect", 0u, platform::Hive::LocalMachine);
    EXPECT_EQ(dialog->m_nRefreshPeriod, 30000);
    dialog->findChild<QCheckBox*>(QString::number(IDC_AUTO_REFRESH))->setChecked(true);
    SetDevice("THERMO", "nciSetpoints", "0009" + QString(20, '0'));
    clock.advance(29999);
    EXPECT_EQ(Cell(3, 1), "8");
    clock.advance(1);
    EXPECT_EQ(Cell(3, 1), "9");
}

TEST_F(MonitorTest, WritingAValue)
{
    group = {Controller("THERMO", 46, 1, 5, "04A5C1000305")};
    group[0].Points = {Point("Bypass Time", "nciBypassTime", 10, "nciBypassTime", 2, 2)};
    Open();
    dialog->show();
    ASSERT_EQ(Cell(3, 1), "0");

    // In range: the device first, then the project's image and the override time.
    Type(1, "150", Qt::Key_Return);
    EXPECT_EQ(DeviceValue("THERMO", "nciBypassTime"), "0096");
    QString stored;
    db.GetNVDataFromProjDbs(kNetwork, 1, 5, "nciBypassTime", stored);
    EXPECT_EQ(stored.toLower(), "0096");
    // The override time: bits 3 to 5 of the configuration's byte 6.
    const auto overrideTime = [&] {
        db.GetFVDataFromProjDbs(kNetwork, 1, 5, "nciConfig", stored);
        return stored.mid(12, 2).toInt(nullptr, 16);
    };
    const int others = overrideTime() & ~0x38;
    EXPECT_EQ(overrideTime(), others | 1 << 3) << "150 minutes: 2 h 30 gives 1";
    Type(1, "151", Qt::Key_Return);
    EXPECT_EQ(overrideTime(), others | 2 << 3);
    Type(1, "20", Qt::Key_Return);
    EXPECT_EQ(overrideTime(), others) << "never below 0";
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().lastText().toStdString();

    // Out of range: the message in the display precision, the cell stays active, the device unchanged.
    Type(1, "500", Qt::Key_Return);
    EXPECT_EQ(testsupport::messages().lastText(), "Please enter a value between 0.0000 and 480.0000");
    EXPECT_EQ(DeviceValue("THERMO", "nciBypassTime"), "0014");
    EXPECT_EQ(dialog->Grid()->ActiveRow(), 1);
    EXPECT_EQ(dialog->Grid()->ActiveCol(), 3);

    // Escape gives the old text back.
    dialog->m_strSavedCell.clear();
    dialog->OnRefresh();
    ASSERT_EQ(Cell(3, 1), "20");
    Type(1, "99", Qt::Key_Escape);
    EXPECT_EQ(Cell(3, 1), "20");
    EXPECT_EQ(DeviceValue("THERMO", "nciBypassTime"), "0014");

    // A device that does not take the update: the project keeps its image.
    testsupport::messages().clear();
    devices.Simulator().device("THERMO")->faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::nullopt, 0});
    Type(1, "60", Qt::Key_Return);
    EXPECT_EQ(testsupport::messages().lastText(), "Failed in Updating NV");
    db.GetNVDataFromProjDbs(kNetwork, 1, 5, "nciBypassTime", stored);
    EXPECT_EQ(stored.toLower(), "0014");
}

// What the project keeps of a value the device took (the NV and a K2410's override time) is one store:
// refused at either row, neither is kept and the thermostat is named once.
TEST_F(MonitorTest, AWrittenValueIsKeptInOneStore)
{
    group = {Controller("THERMO", 46, 1, 5, "04A5C1000305")};
    group[0].Points = {Point("Bypass Time", "nciBypassTime", 10, "nciBypassTime", 2, 2)};
    Open();
    dialog->show();
    const auto stored = [&] {
        QString nv, config;
        db.GetNVDataFromProjDbs(kNetwork, 1, 5, "nciBypassTime", nv);
        db.GetFVDataFromProjDbs(kNetwork, 1, 5, "nciConfig", config);
        return nv.toLower() + "|" + config.toLower();
    };
    const QString before = stored();
    // Each value another override time than the project's, so that both rows change: 150 minutes gives
    // 1, 240 gives 3, 300 gives 4.
    const struct {
        int row;
        const char* minutes;
    } refusals[] = {{1, "150"}, {2, "240"}};
    for (const auto& refused : refusals) {
        SCOPED_TRACE(refused.row);
        testsupport::RowGate gate(db);
        gate.RefuseFrom(refused.row);
        testsupport::messages().clear();
        Type(1, refused.minutes, Qt::Key_Return);
        EXPECT_EQ(stored(), before);
        const QStringList texts = testsupport::messages().texts();
        ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
        EXPECT_TRUE(texts.front().startsWith("THERMO: ")) << texts.front().toStdString();
        EXPECT_TRUE(texts.front().contains("Nothing of this OK was stored")) << texts.front().toStdString();
    }
    testsupport::messages().clear();
    Type(1, "300", Qt::Key_Return);
    EXPECT_NE(stored(), before);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().lastText().toStdString();
}

TEST_F(MonitorTest, Screens)
{
    SetDevice("THERMO", "nciSetpoints", "0960" + QString(20, '0'));
    group = {Controller("THERMO", 46, 1, 5, "04A5C1000305"), Controller("GONE", 46, 1, 10, "04A5C1000999")};
    group[0].Points = {Setpoint(1, 2, 62, 0.01f), Point("Bypass Time", "nciBypassTime", 10, "nciBypassTime", 2, 2)};
    group[1].Points = {Setpoint(1, 2)};
    Open();
    testsupport::screenshot(dialog.get(), "monitor-network-group");
}

} // namespace
} // namespace netgroups
