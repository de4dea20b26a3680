// The display rule, the numeric entry's arithmetic and the writes of one field, on an FCU's test NV
// (a field of each kind) and a UnitVent's memory file, against their simulated devices; without a
// QApplication.
#include "CCorvexDatabase.h"
#include "ControllerModels.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PluginFixture.h"
#include "PointValues.h"

#include <memory>

namespace {

using monitoring::PointAccess;

// Each test runs on a freshly made catalogue, plant and project. The test NV has to be in the
// catalogue files before the plant and the controllers are made from them, so SetUp edits those
// files first and adds the controllers last.
class DisplayRule : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        CCorvexDatabase file;
        ASSERT_EQ(file.OpenFile(m_catalogueDir.file("fcuGeneric.mdb")), 1);
        // The NV is 16 bytes long, so its default value is 32 hex digits. Index 60 is the one
        // Entry() puts into its entries.
        file.ExecuteSQL(
            "INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", \"NV_Size\", "
            "\"Direction\", \"Config\", \"Default_NVData\") VALUES (10, 'nciMonTest', 60, 16, 0, 1, "
            "'00000000000000000000000000000000')");
        // The fields cover bytes 0 to 15 without a gap. Two places are shared on purpose: u16 and
        // u16f both read bytes 4 and 5 and differ in unit and high limit, and pct and secs both
        // read byte 14. The same raw bytes can thus be shown under two units. The limits of temp
        // are in degrees C, 10 to 35, although the raw value counts hundredths.
        file.ExecuteSQL(
            "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
            "\"Size\", \"FieldDataType\", \"Scaling\", \"Engg_Units\", \"Data_Type\", \"LowLimit\", \"HighLimit\") "
            "VALUES (10, 'nciMonTest', 'i8', 0, 1, 1, 1, 95, '', -100, 100), "
            "(10, 'nciMonTest', 'temp', 1, 2, 1, 0.01, 62, '', 10, 35), "
            "(10, 'nciMonTest', 'u8', 3, 1, 2, 1, 95, '', 0, 250), "
            "(10, 'nciMonTest', 'u16', 4, 2, 2, 1, 95, '', 0, 65000), "
            "(10, 'nciMonTest', 'u16f', 4, 2, 2, 1, 64, '', 0, 100), "
            "(10, 'nciMonTest', 'u32', 6, 4, 2, 1, 95, '', 0, 0), "
            "(10, 'nciMonTest', 'f', 10, 4, 3, 1, 95, '', 0, 100), "
            "(10, 'nciMonTest', 'pct', 14, 1, 2, 1, 98, '', 0, 100), "
            "(10, 'nciMonTest', 'secs', 14, 1, 2, 1, 73, '', 0, 200), "
            "(10, 'nciMonTest', 'mode', 15, 1, 8, 1, 95, 'fcu_applic_mode_t', 0, 0)");
        file.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Controller_Type\", \"NVName\", \"NVValue\", \"NVSize\") VALUES "
                        "(10, 'nciMonTest', '00000000000000000000000000000000', 16)");
        file.CloseConnection();
        // One database object serves both catalogue files in turn, which is why the first is
        // closed before the second is opened.
        ASSERT_EQ(file.OpenFile(m_catalogueDir.file("UVGeneric.mdb")), 1);
        // A file variable longer than a monitor entry's 32 bytes.
        file.ExecuteSQL(
            "INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", \"Class\", "
            "\"No_Of_Elements\", \"FileVarOffset\", \"FileVarLen\", \"Downloadable\", \"CopyOrNotCopy\") VALUES "
            "(19, 'MonBigFile', 0, 2, 1, 0, 40, 0, 0)");
        file.CloseConnection();
        ASSERT_TRUE(MakePlant(plugintest::Site::InProcess,
                              "device FCU_1 type=10 neuron=04A5C1000404 state=4 domain=123456 subnet=1 node=4\n"
                              "device UV_1 type=19 neuron=04A5C1000405\n  memfile 0 103\n"));
        ASSERT_NE(Add("FCU_1", ctype::FCU, 4, 2, 1, "04A5C1000404"), nullptr);
        ASSERT_NE(Add("UV_1", ctype::UnitVent, 5, 2, 1, "04A5C1000405"), nullptr);
        // This comes after both Add calls, because UseUnits looks up the controller's record by
        // name to build m_controller.
        UseUnits(0);
    }
    void TearDown() override
    {
        // The controller goes before the base fixture is torn down, the reverse of the order in
        // which they were set up.
        m_controller.reset();
        PluginTest::TearDown();
    }
    // The project's unit system (1 metric), and the run's controller on it.
    void UseUnits(int system, const char* name = "FCU_1")
    {
        // The unit system is stored first, then the old controller is dropped, the library reset
        // and a new controller built, so that no controller lives across the reset. A PointAccess
        // made before this call was given a controller that no longer exists; make a new one
        // afterwards.
        Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = ?", {system});
        const ControllerData r = Record(QLatin1String(name));
        m_controller.reset();
        monitoring::ResetLibrary();
        m_controller = std::make_unique<monitoring::CControllerDBListAndUpdate>(r.Network_ID, r.Subnet_ID,
                                                                                 r.Controller_ID);
    }
    static MonitorPointInfo Point(const char* field, const char* nv = "nciMonTest")
    {
        MonitorPointInfo p;
        p.NVName = QLatin1String(nv);
        p.NVField = QLatin1String(field);
        return p;
    }
    // The test NV's entry with the bytes at the offset, zeros elsewhere.
    static MonitorNVInfo Entry(int offset, const QByteArray& bytes)
    {
        // The bytes must fit behind the offset within the entry's value, as nothing here checks
        // the range. An empty array gives an entry of zeros, whatever the offset.
        MonitorNVInfo e;
        e.NVName = QStringLiteral("nciMonTest");
        e.NVIndex = 60;
        e.Value.fill(0);
        for (int i = 0; i < bytes.size(); ++i)
            e.Value[size_t(offset + i)] = static_cast<unsigned char>(bytes[i]);
        return e;
    }
    lonsim::Device& Fcu() { return *Devices().device("FCU_1"); }

    std::unique_ptr<monitoring::CControllerDBListAndUpdate> m_controller;
};

// The invalid patterns are the largest signed value (7f, 7fff), all bits set for unsigned fields
// and the enumeration, and infinity or NaN for floats. The temperature 0834 is 2100, times 0.01 is
// 21.00 degrees C, shown as 69.8 in Fahrenheit. The bytes fffe read as 65534 through u16 and as
// -2.0 through u16f, so the unit decides the sign.
TEST_F(DisplayRule, ValuesShowByKindSizeScaleAndUnitAndTheInvalidOnesSaySo)
{
    const struct {
        const char* field;
        int offset;
        const char* hex;
        const char* shown;
    } cases[] = {
        {"i8", 0, "7f", "Invalid"},
        {"i8", 0, "fe", "-2"},       // a count without a unit: whole steps
        {"temp", 1, "0834", "69.8"}, // 21.00 degrees C in Fahrenheit
        {"temp", 1, "7fff", "Invalid"},
        {"u8", 3, "ff", "Invalid"},
        {"u16", 4, "ffff", "Invalid"},
        {"u16", 4, "fffe", "65534"}, // no unit: unsigned
        {"u16f", 4, "fffe", "-2.0"},      // any other unit: signed
        {"u32", 6, "ffffffff", "Invalid"},
        {"u32", 6, "00010000", "65536"},
        {"f", 10, "41b40000", "22.50"}, // no unit: a float's two decimals
        {"f", 10, "7f800000", "Invalid"},
        {"f", 10, "7fc00000", "Invalid"},
        {"pct", 14, "32", "50"}, // a whole number of percent
        {"mode", 15, "03", "MODE_COOL"},
        {"mode", 15, "ff", "Invalid"},
    };
    PointAccess access(*m_controller);
    for (const auto& c : cases) {
        const MonitorNVInfo entry = Entry(c.offset, QByteArray::fromHex(c.hex));
        // A missing value is replaced by a visible text, so a failed format shows up as a mismatch
        // and does not throw.
        EXPECT_EQ(access.FormatPointValue(Point(c.field), entry).value_or("<none>"), c.shown) << c.field << " " << c.hex;
    }
    // A field the catalogue does not list for the NV gives no value, which is different from the
    // text "Invalid".
    EXPECT_FALSE(access.FormatPointValue(Point("missing"), Entry(0, {})));

    // The metric run needs its own PointAccess, since UseUnits has replaced the controller. The
    // same bytes now show two decimals, where Fahrenheit showed one.
    UseUnits(1);
    EXPECT_EQ(PointAccess(*m_controller).FormatPointValue(Point("temp"), Entry(1, QByteArray::fromHex("0834"))),
              "21.00");
}

// The limits are converted like the value: temp's 10 and 35 degrees C become 50 and 95 degrees F.
// The flag also chooses how the message prints them: 2 gives six decimals, 1 gives whole numbers.
// An entry whose value is invalid gets flag 0 and has no range to test.
TEST_F(DisplayRule, TheNumericEntryShowsItsLimitsInDisplayUnitsAndTellsTheRange)
{
    PointAccess access(*m_controller);
    const struct {
        const char* field;
        int offset;
        const char* hex;
        const char* text;
        int flag;
        float outside;
        const char* message;
    } cases[] = {
        {"temp", 1, "0834", "69.8", 2, 120, "Please Enter a Value between 50.000000 and 95.000000"},
        {"f", 10, "41b40000", "22.50", 2, 150, "Please Enter a Value between 0.000000 and 100.000000"},
        {"secs", 14, "1e", "30", 1, 201, "Please Enter a Value between 0 and 200"},
        {"u16", 4, "ffff", "Invalid", 0, 0, ""},
    };
    for (const auto& c : cases) {
        const auto shown = access.ShowNumeric(Point(c.field), Entry(c.offset, QByteArray::fromHex(c.hex)));
        ASSERT_TRUE(shown) << c.field;
        EXPECT_EQ(shown->text, c.text) << c.field;
        EXPECT_EQ(shown->integerFlag, c.flag) << c.field;
        if (c.flag != 0) {
            EXPECT_EQ(PointAccess::RangeMessage(*shown, c.outside), c.message) << c.field;
            // The value as shown must pass its own range check, so a user who changes nothing is
            // not stopped.
            EXPECT_EQ(PointAccess::RangeMessage(*shown, shown->value), "") << c.field;
        }
    }
}

// 150 lies above the high limit of 100, so the first write must end before anything is touched:
// the entry keeps its bytes and the device's log stays empty. The second write is then seen in
// both places it has to reach, the project and the device.
TEST_F(DisplayRule, AWriteChecksTheLimitsItselfThenStoresAConfigurationNVAndSendsIt)
{
    PointAccess access(*m_controller);
    MonitorNVInfo entry = Entry(10, QByteArray::fromHex("41b40000"));
    const auto before = entry.Value;
    // The log may already hold traffic from the set-up, so it is emptied before its emptiness can
    // prove anything.
    Fcu().log.clear();
    EXPECT_EQ(access.WriteNumber(Point("f"), entry, 150), "Please Enter a Value between 0.000000 and 100.000000");
    EXPECT_EQ(entry.Value, before);
    EXPECT_TRUE(Fcu().log.empty());

    EXPECT_EQ(access.WriteNumber(Point("f"), entry, 42.5f), "");
    const QString stored = [&] {
        QString t;
        const ControllerData r = Record("FCU_1");
        Db().GetNVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, "nciMonTest", t);
        return t.toLower();
    }();
    // The project keeps the value as hex text, two digits a byte. The float at byte 10 therefore
    // starts at digit 20 and takes 8 digits; 42.5 is 422a0000. The text was put in lower case
    // before the comparison.
    EXPECT_EQ(stored.mid(20, 8), "422a0000");
    // This is a reference to the device's own bytes, so the check after WriteEnum sees the new
    // mode through it without asking again.
    const lonproto::Bytes& device = Fcu().nvByName("nciMonTest")->value;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device.data()) + 10, 4).toHex(), "422a0000");

    EXPECT_EQ(access.WriteEnum(Point("mode"), entry, "MODE_HEAT"), "");
    // MODE_HEAT is 1 in the enumeration, against 3 for MODE_COOL.
    EXPECT_EQ(device[15], 1);
    EXPECT_TRUE(messages().texts().isEmpty());
}

// A configuration value is kept in the project before the device gets it: a store the project refuses
// is the write's failure, naming the controller, and the device and the entry are left as they were.
TEST_F(DisplayRule, AWriteTheProjectRefusesIsNotSent)
{
    PointAccess access(*m_controller);
    MonitorNVInfo entry = Entry(10, QByteArray::fromHex("41b40000"));
    const auto before = entry.Value;
    // Emptied just before the write, so that the check below covers this write alone.
    Fcu().log.clear();
    RefuseWrites("Config_NV", "1");
    const QString failure = access.WriteNumber(Point("f"), entry, 42.5f);
    // Writes are allowed again before the checks, because the failure text is already held and a
    // failing check should not leave the project refusing.
    AllowWrites();
    EXPECT_TRUE(failure.startsWith("FCU_1: ")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("Nothing of this OK was stored")) << failure.toStdString();
    EXPECT_EQ(entry.Value, before);
    EXPECT_TRUE(Fcu().log.empty());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
}

// The fault stays on for the whole test. Each path has its own way to tell: FetchTabValues returns
// false and leaves the entry's bytes alone, WriteNumber returns the text itself, and WriteEnumNV
// and DeviceTime fill in the failure text they were given.
TEST_F(DisplayRule, ASilentDeviceFailsTheFetchAndTheWrites)
{
    Fcu().faults.noAnswer = true;
    PointAccess access(*m_controller);
    QList<MonitorNVInfo> entries{Entry(0, {})};
    const auto before = entries[0].Value;
    EXPECT_FALSE(access.FetchTabValues(entries));
    EXPECT_EQ(entries[0].Value, before);
    MonitorNVInfo entry = Entry(10, {});
    // The value 1 is inside the limits of 0 to 100, so the failure comes from the device and not
    // from the range check.
    EXPECT_EQ(access.WriteNumber(Point("f"), entry, 1), monitoring::kFailedFetchSelector);
    QString failure;
    EXPECT_FALSE(access.WriteEnumNV("nciMonTest", "mode", "MODE_COOL", &failure));
    EXPECT_EQ(failure, "mode of FCU_1 was not written: its value could not be read from the device.");
    EXPECT_FALSE(access.DeviceTime(&failure));
    EXPECT_EQ(failure, monitoring::kFailedFetchTime);
}

// The state goes into the NV as the device holds it: its other fields go back unchanged.
TEST_F(DisplayRule, WriteEnumNVChangesOnlyItsFieldOfTheDevicesImageAndReadsTheStateBack)
{
    // These bytes are set in the device behind the library's back. A write that built its image
    // from the project's stored zeros would wipe them, and the checks below would catch it.
    lonproto::Bytes& held = Fcu().nvByName("nciMonTest")->value;
    held[0] = 5;   // i8
    held[3] = 200; // u8
    held[14] = 42; // pct
    PointAccess access(*m_controller);
    // Time is read from the fixture's clock. The call has to take at least 1000 ticks and fewer
    // than 2000, which allows one wait of that length before the state is read back but not two.
    const std::uint64_t start = m_clock.tickCount();
    QString failure;
    EXPECT_TRUE(access.WriteEnumNV("nciMonTest", "mode", "MODE_COOL", &failure)) << failure.toStdString();
    EXPECT_GE(m_clock.tickCount() - start, 1000u);
    EXPECT_LT(m_clock.tickCount() - start, 2000u);
    const lonproto::Bytes& now = Fcu().nvByName("nciMonTest")->value;
    EXPECT_EQ(now[0], 5);
    EXPECT_EQ(now[3], 200);
    EXPECT_EQ(now[14], 42);
    EXPECT_EQ(now[15], 3);

    // A state the field does not have, and a device that takes no update: nothing written, and why.
    EXPECT_FALSE(access.WriteEnumNV("nciMonTest", "mode", "MODE_WARP", &failure));
    EXPECT_EQ(failure, "mode of FCU_1 was not written: \"MODE_WARP\" is not one of its states.");
    // With no index given, the refusal applies to whichever NV is updated next. The device
    // therefore still holds 3, the state of the successful write above.
    Fcu().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::nullopt});
    EXPECT_FALSE(access.WriteEnumNV("nciMonTest", "mode", "MODE_HEAT", &failure));
    EXPECT_EQ(failure, "mode of FCU_1 was not written: the device did not take the update.");
    EXPECT_EQ(Fcu().nvByName("nciMonTest")->value[15], 3);
}

// An NVIndex of -1 marks a value that lives in the memory file and not in an NV, so the fetch has
// to find it by name. The two bytes are taken high byte first: 79 * 256 + 80 = 20304.
TEST_F(DisplayRule, MemoryFileValuesComeThroughTheDirectoryAndALongOneFailsTheRefresh)
{
    UseUnits(0, "UV_1");
    PointAccess access(*m_controller);
    MonitorNVInfo co2;
    co2.NVName = "nciSpaceCO2Lim";
    co2.NVIndex = -1;
    QList<MonitorNVInfo> entries{co2};
    ASSERT_TRUE(access.FetchTabValues(entries));
    // Bytes 79 and 80 of the simulated memory file (each byte holds its offset).
    EXPECT_EQ(entries[0].Value[0], 79);
    EXPECT_EQ(entries[0].Value[1], 80);
    EXPECT_EQ(entries[0].Value[2], '0'); // the rest of the entry as preset
    EXPECT_EQ(access.FormatPointValue(Point("MonIAQSetpt", "nciSpaceCO2Lim"), entries[0]), "20304");

    MonitorNVInfo big;
    big.NVName = "MonBigFile";
    big.NVIndex = -1;
    // A pattern that is neither zero nor the preset makes a partial copy visible: the failed fetch
    // must leave all of these bytes in place.
    big.Value.fill(0x55);
    QList<MonitorNVInfo> longOne{big};
    EXPECT_FALSE(access.FetchTabValues(longOne));
    EXPECT_EQ(longOne[0].Value, big.Value);
}

// The arguments are hour, minute, month, day and year. Months 0 and 13 both lie outside the table
// and give "Invalid", whatever the other parts hold.
TEST(DeviceTime, TheClockLineNamesTheMonth)
{
    EXPECT_EQ(monitoring::DeviceTimeText(7, 5, 3, 9, 2004), "07:05 on March 9,2004");
    EXPECT_EQ(monitoring::DeviceTimeText(23, 59, 11, 30, 2026), "23:59 on Novermber 30,2026");
    EXPECT_EQ(monitoring::DeviceTimeText(0, 0, 0, 0, 0), "Invalid") << "a clock never set";
    EXPECT_EQ(monitoring::DeviceTimeText(12, 0, 13, 1, 2026), "Invalid");
}

} // namespace
