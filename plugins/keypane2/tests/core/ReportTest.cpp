// The Keypane's documentation section, byte for byte: its identity alone when it has no groups, else
// the groups with their objects, the points of each object and the eight splash rows.
#include "KeypaneFixture.h"

#include "GroupRules.h"
#include "KeypaneReport.h"
#include "Passwords.h"
#include "TestSupport.h"

using namespace keypane2;

namespace {

class Report : public KeypaneTest {
protected:
    QByteArray Written()
    {
        Begin();
        return testsupport::written([&](std::FILE* file) { WriteConfigurationSummary(kp(), file); });
    }
    QByteArray Header()
    {
        const ControllerData k = Keypane();
        return "/" + QByteArray(50, '*') + "/\n" + "CONFIGURATION SUMMARY FOR KP2_1 \n\n" +
               QByteArray("Network ID\t") + QByteArray::number(k.Network_ID).rightJustified(3, '0') + "\n" +
               "Subnet ID\t" + QByteArray::number(k.Subnet_ID).rightJustified(3, '0') + "\n" + "ControllerID\t" +
               QByteArray::number(k.Controller_ID).rightJustified(3, '0') + "\n" + "Controller Type\tKeypane 2.0\n\n";
    }
    static QByteArray Closing() { return "/" + QByteArray(71, '*') + "/\n"; }
    LogicalObject* Join(int position, const QString& controller, int kind)
    {
        QString message;
        LogicalObject* object = AddObjectToGroup(kp(), position, controller, controller, kind, message);
        EXPECT_NE(object, nullptr) << message.toStdString();
        return object;
    }
    static void Choose(LogicalObject* object, std::initializer_list<int> bits, int primary)
    {
        object->NVSelection = {};
        for (int bit : bits)
            object->SetSelected(bit, true);
        object->NVCount = std::uint8_t(bits.size());
        object->PrimaryNV_Index = std::uint8_t(primary);
    }
    static QByteArray Row(const char* format, const QString& a, const QString& b, const QString& c)
    {
        char line[256];
        std::snprintf(line, sizeof line, format, a.toUtf8().constData(), b.toUtf8().constData(),
                      c.toUtf8().constData());
        return line;
    }
};

TEST_F(Report, AKeypaneWithoutGroupsDocumentsOnlyItsIdentity)
{
    Object(Device(1, 90, ctype::M5100), kind::M5100Object, "M5100_9");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    ASSERT_TRUE(WritePasswordCodes(Keypane(), {"4711", "0815", "9999"}));
    EXPECT_EQ(Written(), Header() + Closing());
}

TEST_F(Report, GroupsObjectsPointsAndSplashRowsAsConfigured)
{
    ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
    ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
    ASSERT_NE(Add("M5100_2", ctype::M5100, 8), nullptr);
    QString message;
    for (const char* group : {"Plant room", "Empty", "Lobby"})
        ASSERT_TRUE(AddGroup(kp(), group, message)) << message.toStdString();
    LogicalObject* node = Join(0, "VN36C_1", kind::TdxNode);
    LogicalObject* first = Join(0, "M5100_1", kind::M5100Object);
    LogicalObject* second = Join(2, "M5100_2", kind::M5100Object);
    ASSERT_TRUE(node && first && second);
    // The node object shows catalogue points only: the model holds no source of it.
    Choose(node, {16, 17}, 17);
    Choose(first, {}, 4);  // a primary point alone
    Choose(second, {}, kNone); // neither: not listed
    const PointList& tdx = kp().TdxCataloguePoints();
    const PointList& m5100 = kp().CataloguePoints(ctype::M5100, kind::M5100Object);
    ASSERT_GE(tdx.names.size(), 2);
    const qsizetype four = m5100.indexes.indexOf(4);
    ASSERT_GE(four, 0);

    auto& rows = kp().SplashRows();
    rows[0].DisplayText = QString(30, QLatin1Char('A'));
    rows[0].ColumnNo = 1;
    rows[1].DisplayText = "Right";
    rows[1].ColumnNo = 26;
    rows[2].DisplayText = "Mid";
    rows[2].ColumnNo = 14;
    rows[3].DataType = SplashRow::DateTime;
    rows[4] = SplashRow{SplashRow::Point, kp().DeviceOf(node), node, tdx.indexes[1], "Fan", 1, ""};
    rows[5] = SplashRow{SplashRow::Point, kp().DeviceOf(first), first, 39, "Unknown", 1, ""};
    rows[6].DisplayText = "";
    rows[6].ColumnNo = 31;
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // A row of a kind the page never makes.
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciSplashScreenInfo",
               [](auto& image) { image.SetByte("DataType_8", 7); });
    ASSERT_TRUE(WritePasswordCodes(Keypane(), {"4711", "0815", "9999"}));

    const QByteArray ruleA = QByteArray(58, '-') + "\n";
    const QByteArray ruleB = "\t" + QByteArray(68, '-') + "\n";
    const QByteArray ruleC = "\t" + QByteArray(58, '-') + "\n";
    const char* groupRow = "\t%-28s  %-18s  %-18s\n";
    const char* pointRow = "\t%-18s  %-18s  %-18s\n";
    QByteArray expected = Header();
    expected += ruleA + "              GROUP CONFIGURATION\n" + ruleA + "\n";
    expected += "\tConfigured Groups\n\t" + QByteArray(17, '-') + "\n";
    expected += "\t 1) Plant room\n\t 2) Empty\n\t 3) Lobby\n\n";
    expected += "\tLogical Object Selection in Groups\n\t" + QByteArray(34, '-') + "\n";
    expected += ruleB + Row(groupRow, "Group Name", "Device Name", "Logical Object") + ruleB;
    expected += Row(groupRow, "Plant room", "VN36C_1", "VN36C_1") + Row(groupRow, "", "M5100_1", "M5100_1") + ruleB;
    expected += Row(groupRow, "Lobby", "M5100_2", "M5100_2") + ruleB + "\n";
    expected += ruleA + "              POINTS SELECTION IN LOGICAL OBJECTS\n" + ruleA + "\n";
    expected += ruleC + Row(pointRow, "Logical Object", "Primary NV", "Assigned Points") + ruleC;
    expected += Row(pointRow, "VN36C_1", tdx.names[1], tdx.names[0]) + Row(pointRow, "", "", tdx.names[1]) + ruleC;
    expected += Row(pointRow, "M5100_1", m5100.names[four], "") + ruleC;
    expected += ruleA + "              SPLASH SCREEN CONFIGURATION\n" + ruleA + "\n";
    const QByteArray rowRule = "\t" + QByteArray(8, '-') + "\n";
    const auto text = [&](int n, const QByteArray& shown, const char* justification) {
        return "\tRow No." + QByteArray::number(n) + ":\n" + rowRule + "\t\tDisplay Data Type = Plain Text\n" +
               "\t\tText              = '" + shown + "'\n" + "\t\tJustification     = " + justification + "\n\n";
    };
    expected += text(1, QByteArray(30, 'A'), "Left");
    expected += text(2, "Right", "Right");
    expected += text(3, "Mid", "Center");
    expected += "\tRow No.4:\n" + rowRule + "\t\tDisplay Data Type = Current Date and time\n\n";
    expected += "\tRow No.5:\n" + rowRule + "\t\tDisplay Data Type = Point Data\n\t\tPoint Label       = 'Fan'\n" +
                "\t\tLogical Object    = VN36C_1:VN36C_1\n\t\tSelect Point      = " + tdx.names[1].toUtf8() + "\n\n";
    expected += "\tRow No.6:\n" + rowRule + "\t\tDisplay Data Type = Point Data\n\t\tPoint Label       = 'Unknown'\n" +
                "\t\tLogical Object    = M5100_1:M5100_1\n\t\tSelect Point      = \n\n";
    expected += text(7, "", "Right");
    expected += "\tRow No.8:\n" + rowRule + "\t\tNOT CONFIGURED\n\n";
    expected += Closing();

    const QByteArray written = Written();
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    for (const char* code : {"4711", "0815", "9999"})
        EXPECT_FALSE(written.contains(code)) << code;
}

} // namespace
