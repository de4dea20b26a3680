// The VN36B controller's own operations through the communication object, against the simulated
// VN36B over loopback HTTPS: database, version, stamps, modem, demand-limit image, alarms, trends
// and schedules, with the conversions between the tool's records and the controller's.
// The VN36B records are packed, so their number fields may sit at any address: they go into
// EXPECT_EQ, which binds references, as values (+field).
#include "VN36BCommFixture.h"

#include "Clock.h"
#include "TestSupport.h"

#include <QDir>

#include <cstddef>
#include <cstring>

using vn36bcommtest::hex;
using vn36bcommtest::kNode;

namespace {

// Sends the tool's databases, alarms, trends and schedules to the simulated controller and
// compares them with the raw bytes it stores, then uploads them into new maps to check the way
// back. The raw checks use fixed offsets, so a change in the size or order of a packed record has
// to be followed here. A test opens the connection first, since its domain index goes into alarm
// and trend records. table() and setTable() reach the controller's stored bytes directly, and
// fault() alters its answers. The last test has the controller refuse, fall silent, break off and
// go away, and checks that records and files survive.
const char* const kMeter = "00a0b1c2d3e5";

std::uint16_t u16At(const QByteArray& b, qsizetype at)
{
    // Low byte first. The casts matter because char may be signed: a byte such as 0xEC would
    // otherwise spread its sign over the high byte.
    return std::uint16_t(std::uint8_t(b.at(at)) | std::uint8_t(b.at(at + 1)) << 8);
}

std::int32_t s32At(const QByteArray& b, qsizetype at)
{
    std::int32_t v;
    // Copied and not read through a pointer, since the field may sit at an odd address. The value
    // is taken in the host's byte order.
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

// Seconds since 1 January 1970 00:00 as the tool's date.
double dateOf(double days, int seconds = 0)
{
    // The tool counts days, and 25569 is 1 January 1970. dateOf(1, 1) is thus 25570 and one
    // second, and dateOf(-1, 86399) is the last second of 1969. Dividing by 86400.0 keeps the
    // fraction that an integer division would lose.
    return 25569.0 + days + seconds / 86400.0;
}

CAlarmInfo alarm(const QString& name, int deviceType, const QString& neuronId, int subnet, int node)
{
    CAlarmInfo a;
    a.szAlarmName = name;
    a.ushDeviceID = uint16_t(deviceType);
    a.strNeuronID = neuronId;
    a.nSubnetID = subnet;
    a.nNodeID = node;
    a.uchPriority = 3;
    // Both limits are exact in binary, so the value that comes back can be compared without a
    // tolerance.
    a.fMinimum = -2.5f;
    a.fMaximum = 28.25f;
    a.nNVFieldDataType = 4;
    a.nSysUnits = 10;
    a.nDisplayUnit = 11;
    a.nPreDelay = 2;
    a.nPostDelay = 3;
    a.uchDisable = 1;
    a.ushObjectId = 7;
    a.ushNvIndex = 17;
    a.ushNvFieldIndex = 2;
    return a;
}

CTrendInfo trend(const QString& name, double start)
{
    CTrendInfo t;
    t.szTrendName = name;
    t.lStartDate = start;
    t.nDisabled = 1;
    t.TrendType = 2;
    t.nSamples = 100;
    t.lInterval = 60;
    // Only the first point is filled; the others keep the values a new CTrendInfo has.
    CTrendPointConfig& p = t.TrendPoints[0];
    p.ushDeviceID = 5;
    p.ushObjectId = 2;
    p.ushSubnetID = 1;
    p.ushNodeID = 6;
    p.strNeuronID = kMeter;
    p.ushNvIndex = 12;
    p.ushNvFieldIndex = 4;
    p.nSysUnit = 7;
    p.nDisplayUnit = 8;
    p.NvFieldDataType = 3;
    p.nIsConfigured = 1;
    return t;
}

template <typename Map, typename Record>
void put(Map& map, const Record& record, const QString& name)
{
    // The map gets its own copy, and a second put under the same name replaces the first. The key
    // is separate from the name inside the record, so the two may differ.
    map[name] = std::make_unique<Record>(record);
}

class VN36BOperationsTest : public vn36bcommtest::VN36BCommTest {
protected:
    void SetUp() override
    {
        VN36BCommTest::SetUp();
        device.addNode(kNode, 1, 10);
    }
    // The member pointer picks the table, so one helper serves alarms, trends, schedules and the
    // rest. The bytes are copied inside inspect, and later changes in the controller do not show
    // in them.
    QByteArray table(QByteArray vn36bsim::SimController::*which)
    {
        QByteArray t;
        device.inspect([&](vn36bsim::SimController& c) { t = c.*which; });
        return t;
    }
    // Goes past the driver, so the controller can hold records that commissioning would not
    // produce, such as two alarms of one name.
    void setTable(QByteArray vn36bsim::SimController::*which, const QByteArray& t)
    {
        device.inspect([&](vn36bsim::SimController& c) { c.*which = t; });
    }
    // Every request with that code goes through respond's changes.
    void fault(int code, std::function<void(vn36bsim::Answer&)> change)
    {
        // The simulator handles the request before change runs, so only the answer is altered and
        // not what the controller did. code and change are captured by value because the responder
        // is called after fault() has returned.
        server->setResponder([this, code, change](const QByteArray& body) {
            vn36bsim::Answer a = device.respond(body);
            if (std::uint8_t(body.at(0)) == code)
                change(a);
            return a;
        });
    }
    // The local address means the controller itself; to() gives the address of a node behind it.
    CEchelonBusAddress controller()
    {
        CEchelonBusAddress a;
        a.Make_LonBus_Address(AddrTypeLocal);
        return a;
    }
};

} // namespace

TEST(VN36BDeviceTypes, EveryPairMapsBothWaysOnTheLowByteAndAnyOtherGivesZero)
{
    // The tool's type comes first, then the controller's.
    const int pairs[][2] = {{1, 3},   {3, 4},   {5, 15}, {6, 7},   {10, 9},  {11, 10}, {19, 5},
                            {22, 11}, {23, 6},  {30, 8}, {34, 20}, {43, 2},  {46, 27}, {66, 25}};
    for (const auto& p : pairs) {
        EXPECT_EQ(CCommunication::GetVN36BSpecificDeviceType(p[0]), p[1]) << p[0];
        EXPECT_EQ(CCommunication::GetLumetraSpecificDeviceType(p[1]), p[0]) << p[1];
        EXPECT_EQ(CCommunication::GetLumetraSpecificDeviceType(p[1] | 0x100), p[0]) << p[1];
    }
    // 2 and 12 are not among the tool's types above, and 1 is not among the controller's, so they
    // give 0. 258 is 0x102: its low byte 2 maps to 43.
    EXPECT_EQ(CCommunication::GetVN36BSpecificDeviceType(2), 0);
    EXPECT_EQ(CCommunication::GetVN36BSpecificDeviceType(12), 0);
    EXPECT_EQ(CCommunication::GetLumetraSpecificDeviceType(1), 0);
    EXPECT_EQ(CCommunication::GetLumetraSpecificDeviceType(258), 43);
}

TEST_F(VN36BOperationsTest, TheControllersDatabaseVersionStampsAndDemandLimitImage)
{
    // The text must be emptied by a call that fails, so that no old version passes for an answer.
    QString version = "stale";
    EXPECT_EQ(comm.GetVireon36BVersion(version), 0) << "no connection yet";
    EXPECT_EQ(version, "");
    ASSERT_EQ(open(), 1);
    // Opening and closing first covers the other way of being without a connection: one that
    // existed and is gone.
    ASSERT_EQ(comm.CloseComm(1), 1);
    EXPECT_EQ(comm.GetVireon36BVersion(version), 0);
    EXPECT_EQ(version, "");
    EXPECT_EQ(comm.GetLastError_VN36B(), "Connection doesn't exist");

    ASSERT_EQ(open(), 1);
    ASSERT_EQ(comm.GetVireon36BVersion(version), 1);
    EXPECT_EQ(version, "VN36B 2.10.0042");

    testsupport::TempDir dir;
    // A database file that cannot be read fails in the driver, with no request sent.
    EXPECT_TRUE(refusedBeforeSending(
        [&] { return comm.Download_Vireon36b_Db(dir.file("missing.mdb"), "02.01.00", "admin"); },
        "Driver has encountered an internal error"));
    const QByteArray database = QByteArray("SQLite format 3") + QByteArray(5000, '\x5a');
    const QString sent = dir.file("project.mdb");
    {
        // The inner scope closes the file, and so flushes it, before the download reads it.
        QFile f(sent);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(database);
    }
    ASSERT_EQ(comm.Download_Vireon36b_Db(sent, "", ""), 1);
    EXPECT_EQ(table(&vn36bsim::SimController::database), database);
    const QString fetched = dir.file("fetched.mdb");
    ASSERT_EQ(comm.Upload_VN36B_Database(fetched), 1);
    // Latin-1 maps a byte to one character and back, so the detour through QString leaves the
    // contents unchanged.
    EXPECT_EQ(fileText(fetched).toLatin1(), database);

    device.inspect([](vn36bsim::SimController& c) {
        const std::uint32_t stamps[4] = {5, 6, 7, 8};
        std::memcpy(c.stamps, stamps, sizeof stamps);
    });
    _Vireon36BAppsLastModifiedDates dates;
    ASSERT_EQ(comm.GetVireon36BModifiedDate(dates), 1);
    EXPECT_EQ(+dates.anStamps[0], 5u);
    EXPECT_EQ(+dates.anStamps[3], 8u);

    std::vector<unsigned char> image(VN36BDlcImage::kSize);
    // The factor 7 is odd, so the pattern repeats only after 256 bytes, and a block out of place
    // would show.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(i * 7);
    CEchelonBusAddress vn36b = controller();
    ASSERT_EQ(comm.Commission_VN36B_DLCInfo(vn36b, image.data()), 1);
    EXPECT_EQ(table(&vn36bsim::SimController::image),
              QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
    std::vector<unsigned char> back(VN36BDlcImage::kSize, 0);
    ASSERT_EQ(comm.Upload_VN36B_DLCInfo(vn36b, back.data()), 1);
    EXPECT_EQ(back, image);
}

TEST_F(VN36BOperationsTest, ModemSettingsGoWithTheCodeOfTheRemoteInterface)
{
    ASSERT_EQ(open(), 1);
    CEchelonBusAddress a = to();
    // The caller's service type is set to 0 to show that the call puts in its own: the wire
    // address below carries 0x60.
    a.VN36BForm().nServiceType = 0;
    ASSERT_EQ(comm.Vireon36BInstallHangupTimer(a, 10, 1), 1);
    // The first two bytes follow the last argument: 12 01 for 1 and 7d 01 for 0. The final 0a is
    // the time of 10.
    EXPECT_EQ(lastPayload(25).mid(20), hex("12010d0a"));
    EXPECT_EQ(std::uint8_t(lastPayload(25).at(15)), 0x60) << "a request";
    ASSERT_EQ(comm.Vireon36BInstallHangupTimer(a, 10, 0), 1);
    EXPECT_EQ(lastPayload(25).mid(20), hex("7d010d0a"));

    ASSERT_EQ(comm.Vireon36BInstallModemCfgStr(a, 6, 0, "ATZ&F0", 1), 1);
    QByteArray record = lastPayload(24);
    // 20 bytes of address, 5 of header and 50 of text make 75. The string of 51 characters at the
    // end exceeds the text field and is refused before sending.
    ASSERT_EQ(record.size(), 75);
    EXPECT_EQ(record.mid(20, 5), hex("1201" "0a0600"));
    // The explicit length 7 takes in the zero byte that ends the text.
    EXPECT_EQ(record.mid(25, 7), QByteArray("ATZ&F0\0", 7));
    ASSERT_EQ(comm.Vireon36BInstallModemCfgStr(a, 6, 2, "ATZ&F0", 0), 1);
    EXPECT_EQ(lastPayload(24).mid(20, 5), hex("7d01" "0a0602"));

    EXPECT_TRUE(refusedBeforeSending([&] { return comm.Vireon36BInstallModemCfgStr(a, 51, 0, QString(51, 'A'), 1); },
                                     "Invalid input arguments"));
}

TEST_F(VN36BOperationsTest, AlarmsGoWithTheControllersDeviceCodesAndTheConnectionsDomain)
{
    ASSERT_EQ(open(1), 1);
    CEchelonBusAddress vn36b = controller();
    CAlarmInfoMap alarms;
    put(alarms, alarm("High temp", 46, kMeter, 1, 6), "High temp");
    put(alarms, alarm("Unknown type", 12, kMeter, 1, 6), "Unknown type");
    put(alarms, alarm(QString(40, 'L'), 5, "00a0b1c2d3e5ff", 2, 9), "Long");
    // A map entry without a record is allowed and is left out of the table.
    alarms["skipped"] = nullptr;
    ASSERT_EQ(comm.Commission_VN36B_Alarms(vn36b, alarms), 1) << comm.GetLastError_VN36B().toStdString();

    const QByteArray sent = table(&vn36bsim::SimController::alarms);
    ASSERT_EQ(sent.size(), 3 * 120) << "one record per alarm, the empty entry left out";
    // In the map's order: "High temp", "Long", "Unknown type".
    const qsizetype device = 20 + offsetof(Vireon36BAlarmConfig, ushDeviceId);
    // A record is a 20-byte address and then the alarm's configuration, 120 bytes together, so
    // record r starts at r * 120. The tool's types 46 and 5 become the controller's 27 and 15.
    EXPECT_EQ(u16At(sent, device), 27);
    EXPECT_EQ(u16At(sent, 120 + device), 15);
    EXPECT_EQ(u16At(sent, 240 + device), 0) << "a type the controller does not know";
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(std::uint8_t(sent.at(r * 120 + 13)) & 1, 1) << "the connection's domain index";
    // Byte 13 holds the domain index in bit 0 and the node above it: node 6 in domain index 1 is
    // 0x0D. Byte 14 is the subnet.
    EXPECT_EQ(std::uint8_t(sent.at(13)) >> 1, 6);
    EXPECT_EQ(std::uint8_t(sent.at(14)), 1);
    const QByteArray longRecord = sent.mid(120, 120);
    // The given ID has 14 digits. The length 13 includes the zero byte after the twelfth.
    EXPECT_EQ(longRecord.mid(0, 13), QByteArray("00a0b1c2d3e5\0", 13)) << "a Neuron ID is cut to 12 digits";
    EXPECT_EQ(longRecord.mid(20, 31), QByteArray(30, 'L') + QByteArray(1, '\0')) << "a name is cut to 30";
    EXPECT_EQ(longRecord.mid(20 + offsetof(Vireon36BAlarmConfig, szDisplayName), 31), longRecord.mid(20, 31))
        << "the display name is the alarm's name";

    CAlarmInfoMap uploaded;
    ASSERT_EQ(comm.Upload_VN36B_Alarms(vn36b, uploaded), 1);
    ASSERT_EQ(uploaded.size(), 3u);
    // The uploaded map is keyed by the name in the record. The alarm put under "Long" therefore
    // comes back under thirty L's.
    const CAlarmInfo& high = *uploaded.at("High temp");
    EXPECT_EQ(high.ushDeviceID, 46);
    EXPECT_EQ(high.strDisplayName, "High temp");
    EXPECT_EQ(high.strNeuronID, kMeter);
    EXPECT_EQ(high.nSubnetID, 1);
    EXPECT_EQ(high.nNodeID, 6);
    EXPECT_EQ(high.fMaximum, 28.25f);
    // The type does not survive the round trip: 12 was sent as 0, and 0 maps back to 0.
    EXPECT_EQ(uploaded.at("Unknown type")->ushDeviceID, 0);
    EXPECT_EQ(uploaded.at(QString(30, 'L'))->ushDeviceID, 5);

    // Two alarms of one name from the controller: the later one stays, the earlier is named.
    QByteArray twice = sent.left(120) + sent.left(120);
    // Only the first of the two records gets priority 1, so the 3 found after the upload shows
    // that the second one stayed.
    twice[20 + offsetof(Vireon36BAlarmConfig, uchPriority)] = 1;
    setTable(&vn36bsim::SimController::alarms, twice);
    uploaded.clear();
    ASSERT_EQ(comm.Upload_VN36B_Alarms(vn36b, uploaded), 1);
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded.at("High temp")->uchPriority, 3);
    EXPECT_TRUE(trace().contains("Two alarms named \"High temp\" came from the VN36B"));

    CAlarmInfoMap none;
    // An empty map is still sent, and it clears the controller's table.
    ASSERT_EQ(comm.Commission_VN36B_Alarms(vn36b, none), 1);
    EXPECT_TRUE(table(&vn36bsim::SimController::alarms).isEmpty()) << "an empty table replaces the old one";

    // The controller needs the watched device's Neuron ID: nothing is sent without it.
    put(none, alarm("Blind", 46, "", 1, 6), "Blind");
    EXPECT_TRUE(refusedBeforeSending([&] { return comm.Commission_VN36B_Alarms(vn36b, none); },
                                     "Invalid input arguments"));
}

TEST_F(VN36BOperationsTest, TrendStartsGoAsSecondsSince1970AndEveryPointCarriesTheDomain)
{
    ASSERT_EQ(open(1), 1);
    CEchelonBusAddress vn36b = controller();
    CTrendInfoMap trends;
    // 86400 seconds for the day and one more give 86401.
    put(trends, trend("A after", dateOf(1, 1)), "A after");   // 2 January 1970 00:00:01
    put(trends, trend("B before", dateOf(-1, 86399)), "B before"); // 31 December 1969 23:59:59
    ASSERT_EQ(comm.Commission_VN36B_Trends(vn36b, trends), 1) << comm.GetLastError_VN36B().toStdString();

    const QByteArray sent = table(&vn36bsim::SimController::trends);
    // A trend is 82 bytes followed by ten points of 44, 522 in all. A point starts with its own
    // 20-byte address, and its device type comes next.
    ASSERT_EQ(sent.size(), 2 * 522);
    const qsizetype start = offsetof(Vireon36BTrendConfig, nStartDate);
    EXPECT_EQ(s32At(sent, start), 86401);
    // The date is a number of days in a double, so turning it back into seconds does not give
    // exactly -1. The result lies just above -1, and cutting it gives 0 where rounding would give
    // -1.
    EXPECT_EQ(s32At(sent, 522 + start), 0) << "about -0.99999 s, cut toward zero";
    EXPECT_EQ(sent.mid(offsetof(Vireon36BTrendConfig, szDisplayName), 8), QByteArray("A after\0", 8));
    // The points that were not configured are sent with the domain index as well.
    for (int p = 0; p < Vireon36BTrendConfig::kPoints; ++p) {
        const qsizetype point = 82 + p * 44;
        EXPECT_EQ(std::uint8_t(sent.at(point + 13)) & 1, 1) << "point " << p;
    }
    EXPECT_EQ(sent.mid(82, 12), QByteArray(kMeter));
    EXPECT_EQ(u16At(sent, 82 + 20), 15) << "the point's device type, VN36A";

    // The controller's display name comes back, the start as a date.
    QByteArray shown = sent;
    // Six bytes replace six, so the record keeps its size. The zero after "Shown" ends the name
    // before the rest of the old one.
    shown.replace(offsetof(Vireon36BTrendConfig, szDisplayName), 6, QByteArray("Shown\0", 6));
    setTable(&vn36bsim::SimController::trends, shown);
    CTrendInfoMap uploaded;
    ASSERT_EQ(comm.Upload_VN36B_Trends(vn36b, uploaded), 1);
    ASSERT_EQ(uploaded.size(), 2u);
    const CTrendInfo& after = *uploaded.at("A after");
    EXPECT_EQ(after.strDisplayName, "Shown");
    // The start went through whole seconds and back into days. A tolerance of 1e-9 days is less
    // than a tenth of a millisecond.
    EXPECT_NEAR(after.lStartDate, dateOf(1, 1), 1e-9);
    EXPECT_EQ(after.TrendPoints[0].ushDeviceID, 5);
    EXPECT_EQ(after.TrendPoints[0].strNeuronID, kMeter);
    // A point that was not filled comes back with its unit, 95.
    EXPECT_EQ(after.TrendPoints[9].nSysUnit, 95);
    // The uploaded trend carries the display name "Shown", yet commissioning writes the trend's
    // own name in that place.
    ASSERT_EQ(comm.Commission_VN36B_Trends(vn36b, uploaded), 1);
    EXPECT_EQ(table(&vn36bsim::SimController::trends).mid(offsetof(Vireon36BTrendConfig, szDisplayName), 8),
              QByteArray("A after\0", 8))
        << "commissioned again, the name is the display name";

    // A start whose seconds do not fit the record fails before anything is sent.
    put(trends, trend("C far", dateOf(30000)), "C far");
    // 30000 days are 2,592,000,000 seconds, above the 2,147,483,647 a signed 32-bit field holds.
    // The one bad start stops the whole map, although the other two trends are good.
    EXPECT_TRUE(refusedBeforeSending([&] { return comm.Commission_VN36B_Trends(vn36b, trends); },
                                     "Invalid input arguments"));
}

TEST_F(VN36BOperationsTest, SchedulesSendOnlyWhatTheirTypeUsesAndComeBackByKey)
{
    ASSERT_EQ(open(1), 1);
    CEchelonBusAddress vn36b = controller();
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    CScheduleAssignMap byName;

    CWeeklyConfig week;
    week.WeeklyConfigArrayIndex = 3;
    week.szWeeklyConfigName = "Week";
    // nMode keeps its default here, and the event is sent as not valid because of that mode.
    week.Days[0].Events[0].nStartTime = 480;
    week.Days[0].Events[1].uchValid = 0; // the tool's flag is not what decides
    week.Days[0].Events[1].nStartTime = 1020;
    week.Days[0].Events[1].nMode = 3;
    put(weeklies, week, "Week");
    CGlobalScheduleConfig shifted;
    shifted.nGlobalSchedID = 2;
    shifted.szGlobalScheduleName = "Shifted";
    shifted.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
    shifted.Shift = {1, 10, -20, 30};
    // The holiday key and the flag for multiple weeks are filled in on purpose: a shifted schedule
    // does not use them, and the bytes checked below must be zero. The temporary key is used and
    // must arrive.
    shifted.nHolidayArrayIndex[0] = 7;
    shifted.bMultipleWeeks = 1;
    shifted.nTemporaryArrayIndex[0] = 4;
    put(globals, shifted, "Shifted");
    CGlobalScheduleConfig follower;
    follower.nGlobalSchedID = 5;
    follower.szGlobalScheduleName = "Follower";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.Shift.nMasterSchedID = 1;
    put(globals, follower, "Follower");
    // Two entries get key 1 and one gets key 2, so the upload has to group them. A new object is
    // made in each round because the list takes ownership.
    for (int key : {1, 1, 2}) {
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = 5;
        entry->nObjectID = 0;
        entry->ushNetworkID = 3;
        entry->ushSubnetID = 1;
        entry->ushNodeID = 6;
        entry->strNeuronID = kMeter;
        entry->nGlobalScheduleID = key;
        byName[key == 1 ? "Normal" : "Shifted"].push_back(std::move(entry));
    }
    ASSERT_EQ(comm.Commission_VN36B_Schedules(vn36b, holidays, temporaries, weeklies, globals, byName), 1)
        << comm.GetLastError_VN36B().toStdString();

    const QByteArray set = table(&vn36bsim::SimController::schedules);
    // Five counts of 32 bits, low byte first, open the set: 2 global schedules, 1 weekly, none of
    // the two empty kinds, 3 assignments.
    EXPECT_EQ(set.left(20), hex("0200000001000000000000000000000003000000"));
    // Globals in the map's order: "Follower", then "Shifted".
    const QByteArray followerSent = set.mid(20, 603), shiftedSent = set.mid(20 + 603, 603);
    const qsizetype area = offsetof(Vireon36BGlobalSchedule, abArea);
    // The master's key 1 takes four bytes and the three shifts two each: 10 is 0a 00, -20 is ec
    // ff, 30 is 1e 00. The area is 160 bytes long whatever the type, and the 150 left over are
    // zero.
    EXPECT_EQ(shiftedSent.mid(area, 10), hex("010000000a00ecff1e00"));
    EXPECT_EQ(shiftedSent.mid(area + 10, 150), QByteArray(150, '\0')) << "no weekly entries";
    EXPECT_EQ(shiftedSent.mid(offsetof(Vireon36BGlobalSchedule, anHolidayKeys), 204), QByteArray(204, '\0'))
        << "no holiday keys nor use-multiple flag";
    // An unused key slot is sent as -1, which is ff ff ff ff.
    EXPECT_EQ(shiftedSent.mid(offsetof(Vireon36BGlobalSchedule, anTemporaryKeys), 8), hex("04000000ffffffff"));
    EXPECT_EQ(followerSent.mid(area, 8), hex("0100000000000000"));
    const QByteArray day0 = set.mid(20 + 2 * 603 + offsetof(Vireon36BWeeklyConfig, days), 55);
    // A day is one byte and then nine per event, so the first two events start at 1 and 10. 480 is
    // 0x01E0 and 1020 is 0x03FC, low byte first after the valid byte. The valid byte follows the
    // mode, against the flags set in the tool's record.
    EXPECT_EQ(day0.mid(1, 9), hex("00e001000000000000")) << "mode 0: not valid";
    EXPECT_EQ(day0.mid(10, 9), hex("01fc03000003000000")) << "mode 3: valid";
    // The sections follow the counts without gaps: two globals of 603 bytes, one weekly of 585,
    // then assignments of 28.
    const QByteArray assignment = set.mid(20 + 2 * 603 + 585, 28);
    // Unlike alarms and trends, an assignment goes with domain index 0 although the connection was
    // opened with 1.
    EXPECT_EQ(std::uint8_t(assignment.at(13)), 6 << 1) << "node 6, domain index 0";
    EXPECT_EQ(u16At(assignment, 20), 15) << "VN36A";

    CHolidayConfigMap h;
    CTemporaryConfigMap t;
    CWeeklyConfigMap w;
    CGlobalScheduleConfigMap g;
    CScheduleAssignMap untouched;
    // Naming the key creates an empty list. The upload puts the assignments into byKey and must
    // leave this map as it is.
    untouched["kept"];
    CScheduleAssignKeyMap byKey;
    ASSERT_EQ(comm.Upload_VN36B_Schedules(vn36b, h, t, w, g, untouched, byKey), 1);
    ASSERT_EQ(g.size(), 2u);
    const CGlobalScheduleConfig& f = *g.at("Follower");
    // A follower comes back with its master's key in the first weekly slot and -1 in the others;
    // -1 also marks an empty holiday slot.
    EXPECT_EQ(f.WeeklyMap[0].nWeeklyArrayIndex, 1) << "the master's key";
    for (int i = 1; i < CGlobalScheduleConfig::kWeeklyEntries; ++i)
        EXPECT_EQ(f.WeeklyMap[i].nWeeklyArrayIndex, -1);
    for (int key : f.nHolidayArrayIndex)
        EXPECT_EQ(key, -1);
    EXPECT_EQ(f.bMultipleWeeks, 0);
    const CGlobalScheduleConfig& s = *g.at("Shifted");
    EXPECT_EQ(s.Shift.nUnOccShift, -20);
    EXPECT_EQ(s.nTemporaryArrayIndex[0], 4);
    EXPECT_EQ(s.nHolidayArrayIndex[0], -1);
    ASSERT_EQ(w.size(), 1u);
    // The controller held 0 for this event, so the upload does not take the flag over.
    EXPECT_EQ(w.at("Week")->Days[0].Events[0].uchValid, 1) << "the tool's flag keeps its default";
    ASSERT_EQ(byKey.size(), 2u);
    EXPECT_EQ(byKey.at(1).size(), 2u);
    EXPECT_EQ(byKey.at(2).size(), 1u);
    EXPECT_EQ(byKey.at(1)[0]->ushDeviceID, 5);
    // The network ID 3 given above is not carried by the controller's record.
    EXPECT_EQ(byKey.at(1)[0]->ushNetworkID, 0);
    EXPECT_EQ(untouched.size(), 1u);

    CHolidayConfigMap noH;
    CTemporaryConfigMap noT;
    CWeeklyConfigMap noW;
    CGlobalScheduleConfigMap noG;
    CScheduleAssignMap noA;
    ASSERT_EQ(comm.Commission_VN36B_Schedules(vn36b, noH, noT, noW, noG, noA), 1);
    // Five empty maps still send the counts, 20 zero bytes, and so clear what the controller had.
    EXPECT_EQ(table(&vn36bsim::SimController::schedules), QByteArray(20, '\0'));
}

TEST_F(VN36BOperationsTest, AFailingControllerLeavesTheToolsRecordsAndFilesAsTheyWere)
{
    // The time-out below is measured on this clock and not in real time.
    platform::VirtualClock clock;
    clock.setQuantum(100);
    ASSERT_EQ(open(), 1);
    CEchelonBusAddress vn36b = controller();
    CAlarmInfoMap alarms;
    put(alarms, alarm("High temp", 46, kMeter, 1, 6), "High temp");
    put(alarms, alarm("Low temp", 46, kMeter, 1, 6), "Low temp");
    ASSERT_EQ(comm.Commission_VN36B_Alarms(vn36b, alarms), 1);
    // Kept for comparison: the table that was accepted must still be there after the refused one.
    const QByteArray stored = table(&vn36bsim::SimController::alarms);

    // The controller refuses a table above its room; the one it has stays.
    device.inspect([](vn36bsim::SimController& c) { c.maxTableRecords = 1; });
    // Two records against room for one.
    EXPECT_EQ(comm.Commission_VN36B_Alarms(vn36b, alarms), 0);
    EXPECT_EQ(comm.GetLastError_VN36B(), "Exceeds the Number of Maximum Configuration  ");
    EXPECT_EQ(table(&vn36bsim::SimController::alarms), stored);

    // A controller that stops answering: the request's time-out, then the tool's maps as they were.
    fault(35, [](vn36bsim::Answer& a) { a.silent = true; });
    CHolidayConfigMap h;
    CTemporaryConfigMap t;
    CWeeklyConfigMap w;
    CGlobalScheduleConfigMap g;
    CScheduleAssignMap a;
    // One holiday in the map shows whether the failing calls below touch it.
    put(h, CHolidayConfig(), "New year");
    const std::uint64_t started = clock.tickCount();
    EXPECT_EQ(comm.Commission_VN36B_Schedules(vn36b, h, t, w, g, a), 0);
    // The call gives up only after 300000 ticks without an answer.
    EXPECT_GE(clock.tickCount() - started, 300000u);
    EXPECT_EQ(comm.GetLastError_VN36B(), "Timeout occurred. Unable to receive response from Vireon36B");
    EXPECT_EQ(h.size(), 1u);

    // A controller that breaks off mid-answer: nothing of the answer reaches the maps.
    fault(34, [](vn36bsim::Answer& answer) { answer.closeAfterBodyBytes = 15; });
    CScheduleAssignKeyMap byKey;
    // A broken answer must not fill the maps halfway: h still has its one entry, and byKey stays
    // empty.
    EXPECT_EQ(comm.Upload_VN36B_Schedules(vn36b, h, t, w, g, a, byKey), 0);
    EXPECT_FALSE(comm.GetLastError_VN36B().isEmpty());
    EXPECT_EQ(h.size(), 1u);
    EXPECT_TRUE(byKey.empty());

    // The controller goes away: an upload fails at once and an earlier file stays whole.
    testsupport::TempDir dir;
    const QString earlier = dir.file("earlier.mdb");
    {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the earlier copy");
    }
    server->shutDown();
    // The old file has to be left alone until the new contents have arrived; opening it for
    // writing first would already have emptied it.
    EXPECT_EQ(comm.Upload_VN36B_Database(earlier), 0);
    EXPECT_EQ(fileText(earlier), "the earlier copy");
    CAlarmInfoMap uploaded;
    EXPECT_EQ(comm.Upload_VN36B_Alarms(vn36b, uploaded), 0);
    EXPECT_TRUE(uploaded.empty());
    // The count from started includes the one time-out of 300000 above, so the limit leaves less
    // than 700000 ticks for the calls after it.
    EXPECT_LT(clock.tickCount() - started, 1000000u) << "no request waited out its time-out";
}
