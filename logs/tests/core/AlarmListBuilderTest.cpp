// The alarm texts the alarm window hands the alarm control, built from the decoded history with the
// names and units of the project.
#include "CAlarmListBuilder.h"
#include "LogsFixture.h"

#include <QDateTime>

namespace qenlogs {
namespace {

using logstest::kNetwork;

// Seconds since 1 January 1970 of a UTC date and time.
std::uint32_t Stamp(int y, int mo, int d, int h, int mi, int s)
{
    return std::uint32_t(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch());
}

TEST(AlarmTime, PlainNumbersFrom1971On)
{
    struct Case {
        std::uint32_t stamp;
        int result;
        const char* date;
        const char* time;
    };
    for (const Case& c : {Case{0, 0, "00-00-0000", "00:00:00"},
                          Case{31536000, 1, "1-1-1971", "0:0:0"},
                          Case{Stamp(2004, 3, 7, 9, 5, 0), 1, "3-7-2004", "9:5:0"},
                          Case{31535999, 0, "00-00-0000", "00:00:00"},
                          Case{31536000u + 24091u * 86400u, 0, "00-00-0000", "00:00:00"}}) {
        AlarmLogRecord r;
        r.TimeStamp = c.stamp;
        QString date, time;
        EXPECT_EQ(CAlarmListBuilder::FormatAlarmTime(r, date, time), c.result) << c.stamp;
        EXPECT_EQ(date, c.date) << c.stamp;
        EXPECT_EQ(time, c.time) << c.stamp;
    }
}

class AlarmStrings : public logstest::LogsTest {
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        AddController("HMR-1", 5, 1, 10);
        AddController("AHU-7", 10, 1, 12);
        AddController("TDX-1", 30, 2, 3);
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\", \"Engg_Units\") VALUES ('P', 1)");
    }
    // The one alarm text of the record, empty when it was left out.
    QString Text(const AlarmLogRecord& r)
    {
        CAlarmListBuilder builder;
        builder.ShowAlarms(1, &r, kNetwork);
        const platform::CVariantArray& texts = builder.AlarmStrings();
        return texts.GetCount() == 1 ? texts.GetAt(0, 1).toString() : QString();
    }
    // A file variable of the controller as adding it would have stored it.
    void StoreFileVariable(int subnet, int node, int type, const QString& name, const std::vector<std::uint8_t>& image)
    {
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"FileVarName\", \"FileVarData\", "
                      "\"Controller_Type_ID\", \"Controller_ID\", \"Network_ID\", \"Subnet_ID\") VALUES (?, ?, ?, ?, ?, ?)",
                      {name, BytesToHex(image.data(), int(image.size())), type, node, kNetwork, subnet});
    }
    static AlarmLogRecord Record(std::uint8_t node, std::uint16_t attribute, std::uint8_t code, std::uint8_t subnet = 1)
    {
        AlarmLogRecord r;
        r.Subnet = subnet;
        r.Node = node;
        r.ObjectId = attribute ? 1 : 0;
        r.AttributeId = attribute;
        r.AlarmNumber = 4;
        r.AlarmCode = code;
        r.TimeStamp = Stamp(2004, 3, 7, 9, 5, 0);
        return r;
    }
};

TEST_F(AlarmStrings, LayoutOfEachKind)
{
    const QString head = "$$3-7-2004$$9:5:0$$4$$Plant$$HMR-1$$";
    AlarmLogRecord limit = Record(10, 1, 12);
    limit.UnitCode = 62; // Deg C, two decimals
    limit.Value1 = 31.456f;
    limit.Value2 = 28;
    AlarmLogRecord unknownCode = limit;
    unknownCode.AlarmCode = 3;
    AlarmLogRecord restored = Record(10, 0, 0x80 | (126 - 70));
    AlarmLogRecord device = Record(10, 0, 126 - 1);
    AlarmLogRecord disabled = Record(3, 0, 0x7F, 2);
    AlarmLogRecord disabledNormal = Record(3, 0, 0xFF, 2);
    AlarmLogRecord blank = Record(3, 0, 126 - 90, 2);
    AlarmLogRecord never = Record(10, 1, 0);
    never.TimeStamp = 0;
    AlarmLogRecord stranger = Record(99, 1, 0);

    struct Case {
        const char* what;
        AlarmLogRecord record;
        QString text;
    };
    for (const Case& c : {
             Case{"point back to normal", Record(10, 1, 0), "1" + head + "Outside Temp$$NORMAL$$"},
             Case{"high limit: limit and value in the unit's decimals", limit,
                  "2" + head + "Outside Temp$$28.00$$31.46$$$$HIGH LIMIT ALARM$$"},
             Case{"a code outside the table", unknownCode, "2" + head + "Outside Temp$$28.00$$31.46$$$$$$"},
             Case{"catalogue text, bit 7 set", restored, "3" + head + "Clock not set NORMAL$$"},
             Case{"device failure, no Alarm_Application", device, "3" + head + "\"UNKNOWN\" device failed ALARM$$"},
             Case{"code 0x7F, no text", disabled, "3$$3-7-2004$$9:5:0$$4$$Plant$$TDX-1$$Alarm Notify Disabled$$"},
             Case{"code 0xFF, no text", disabledNormal, "3$$3-7-2004$$9:5:0$$4$$Plant$$TDX-1$$Alarm Notify Disabled$$"},
             Case{"no text at all", blank, "3$$3-7-2004$$9:5:0$$4$$Plant$$TDX-1$$ $$"},
             Case{"time stamp 0", never, ""},
             Case{"controller not in the project", stranger, ""},
         })
        EXPECT_EQ(Text(c.record), c.text) << c.what;
}

TEST_F(AlarmStrings, NamesFromTheProject)
{
    // The device of a device-failure alarm n from "Subnet_C<n+1>" and "Node_C<n+1>" (node modulo 128),
    // the second and third bytes of the system alarm's five from byte 10.
    std::vector<std::uint8_t> image(1255, 0);
    image[15 + 1] = 1;          // Subnet_C2
    image[15 + 2] = 12 + 128;   // Node_C2
    StoreFileVariable(1, 10, 5, "Alarm_Application", image);
    EXPECT_TRUE(Text(Record(10, 0, 126 - 1)).endsWith("$$\"AHU-7\" device failed ALARM$$"));

    // Set point and input names from the extension records.
    ASSERT_EQ(db.AddExtensionRecord(kNetwork, 1, 10, 109, QStringList{"Zone~x", "Supply"}, ":", 0, 0), 1);
    ASSERT_EQ(db.AddExtensionRecord(kNetwork, 1, 10, 106, QStringList{"Door contact"}, ":", 0, 0), 1);
    EXPECT_TRUE(Text(Record(10, 0, 126 - 22)).endsWith("$$SetPoint of \"Supply\" ALARM$$"));
    EXPECT_TRUE(Text(Record(10, 0, 126 - 21)).endsWith("$$SetPoint of \"Zone\" ALARM$$"));
    EXPECT_TRUE(Text(Record(10, 0, 126 - 30)).endsWith("$$Door contact ALARM$$"));

    // The user's name of a digital input of the VN36A.
    std::vector<std::uint8_t> names(3303, 0);
    std::memcpy(names.data() + 300, "Boiler trip", 11); // the tenth entry
    StoreFileVariable(1, 10, 5, "User_Attribute_Name_Table", names);
    AlarmLogRecord input = Record(10, 381, 1);
    input.ObjectId = 0;
    EXPECT_TRUE(Text(input).endsWith("$$Boiler trip$$ALARM$$"));
    input.AttributeId = 382;
    EXPECT_TRUE(Text(input).endsWith("$$Digital Input 3$$ALARM$$")) << "no user's name: the alias";

    // And of an analog input (object 3), as its page and the monitor name it.
    std::memcpy(names.data() + 3, "Supply Air Temp", 15); // Analog_Input_1
    std::memcpy(names.data() + 36, "Return Air Temp", 15);
    db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'User_Attribute_Name_Table'");
    StoreFileVariable(1, 10, 5, "User_Attribute_Name_Table", names);
    AlarmLogRecord analog = Record(10, 1, 12);
    analog.ObjectId = 3;
    analog.UnitCode = 64;
    EXPECT_TRUE(Text(analog).contains("$$HMR-1$$Supply Air Temp$$")) << Text(analog).toStdString();
    analog.AttributeId = 2;
    EXPECT_TRUE(Text(analog).contains("$$HMR-1$$Return Air Temp$$")) << Text(analog).toStdString();
    analog.AttributeId = 3;
    EXPECT_TRUE(Text(analog).contains("$$HMR-1$$Analog Input 3$$")) << "no user's name: the alias";
}

TEST_F(AlarmStrings, MetricProjectShowsTheMetricDefault)
{
    AlarmLogRecord r = Record(10, 1, 10);
    r.UnitCode = 64; // Deg F
    r.Value1 = 212;
    r.Value2 = 32;
    EXPECT_TRUE(Text(r).endsWith("$$Outside Temp$$0.00$$100.00$$$$LOW LIMIT ALARM$$"));
    EXPECT_EQ(CAlarmListBuilder::UnitSystem(), 1);

    // An extension entry that names its own display unit for that source unit wins.
    CAlarmListBuilder builder;
    ControllerData hmr;
    hmr.Network_ID = kNetwork;
    hmr.Subnet_ID = 1;
    hmr.Controller_ID = 10;
    ASSERT_EQ(db.AddExtensionRecord(kNetwork, 1, 10, 120, QStringList{"Flow~Temperature~64~64~64"}, ":", 0, 0), 1);
    QString name;
    int unit = 95;
    EXPECT_EQ(builder.GetExtensionPointName(hmr, 120 | (1 << 16), name, 64, unit), 1);
    EXPECT_EQ(name, "Flow");
    EXPECT_EQ(unit, 64);

    struct Case {
        const char* entry;
        int result;
        const char* name;
        int display;
    };
    for (const Case& c : {Case{"A~b~Temperature~64~-1~64", 1, "A~b", 62}, Case{"A~Temperature~64~62~", 0, "", 0},
                          Case{"A~Temperature~64~62", 0, "", 0}, Case{"A~Nothing~-1~-1~3", 0, "", 0}}) {
        QString n;
        int display = 0, source = 0;
        EXPECT_EQ(builder.ParseUnitNameEntry(c.entry, n, display, source), c.result) << c.entry;
        if (c.result) {
            EXPECT_EQ(n, c.name);
            EXPECT_EQ(display, c.display);
        }
    }
}

} // namespace
} // namespace qenlogs
