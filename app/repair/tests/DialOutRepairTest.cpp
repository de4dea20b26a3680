// The restore's dial-out repairs on a project of release 3.0.4: the networks' telephone numbers, the
// VN36A's receiver, workstations, directory, status reports and schedules, the length of its
// directory numbers and the wireless receivers' alarm refresh rate.
#include "ControllerFileVariable.h"
#include "RepairFixture.h"

#include <array>
#include <map>

using repairtest::Field;
using repairtest::Image;
using repairtest::Layout;

namespace {

const QString kLog = QStringLiteral("Site_Restore.log");

// The dial-out file variables as the catalogue lays them out.
const std::vector<Layout>& DialLayouts()
{
    // The layouts are built once, on first use. Offsets count in bytes, and a third number, where
    // there is one, is the field's length.
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all;
        // A variable without fields is stored and compared only as a whole, as hex text.
        all.push_back({ctype::VN36A, "Dial_reciever_Config", 3, {}});
        Layout specifier{ctype::VN36A, "Dial_Out_Specifier", 12, {}};
        // Four records of three bytes each: selector, subnet, node. GRNode_2 lies at 3 * 1 + 2 =
        // 5, and the last, GRNode_4, at 11.
        for (int n = 1; n <= 4; ++n)
            for (int i = 0; i < 3; ++i)
                specifier.fields.push_back(
                    {QStringLiteral("%1_%2").arg(QString("GRSelector,GRSubnet,GRNode").split(',')[i]).arg(n), 3 * (n - 1) + i});
        all.push_back(specifier);
        all.push_back({ctype::VN36A,
                       "Dial_initiator_Config",
                       4,
                       {{"Max_connect_time", 0}, {"Site_dialout_time", 1}, {"Status_report_time", 2}, {"Num_stat_rpt_site", 3}}});
        Layout directory{ctype::VN36A, "Dial_directory_Config", 200, {}};
        // Ten entries of 20 bytes, so entry 4 starts at 80. The length of 20 also decides which
        // numbers are too long in the truncation test.
        for (int d = 0; d < 10; ++d)
            directory.fields.push_back({QStringLiteral("Teldir%1_Tel_Number").arg(d), 20 * d, 20});
        all.push_back(directory);
        Layout sites{ctype::VN36A, "Dial_site_config", 39, {}};
        const QStringList prefixes{"", "Backup1_", "Backup2_"};
        // A category takes nine bytes: three site ids of two bytes, then three directory indexes
        // of one. For category 2, which starts at 9, Backup1_Site_id_C2 is at 11 and
        // Backup1_Tel_dir_index_C2 at 16.
        for (int c = 1; c <= 4; ++c) {
            const int at = 9 * (c - 1);
            for (int k = 0; k < 3; ++k) {
                // Only the site id of the first workstation has the prefix Primary_; its directory
                // index has none. StoreDialOut() repeats this choice, and the two must agree.
                sites.fields.push_back({QStringLiteral("%1Site_id_C%2").arg(k == 0 ? "Primary_" : prefixes[k]).arg(c), at + 2 * k});
                sites.fields.push_back({QStringLiteral("%1Tel_dir_index_C%2").arg(prefixes[k]).arg(c), at + 6 + k});
            }
        }
        // The schedule types follow the four categories, at 4 * 9 = 36 to 38, which makes up the
        // 39 bytes.
        for (int k = 0; k < 3; ++k)
            sites.fields.push_back({prefixes[k] + "Schedule_Type_C1", 36 + k});
        all.push_back(sites);
        all.push_back({ctype::VN36A, "Dial_initiator_schedule_Config", 4, {}});
        all.push_back({ctype::M5170, "nciAlarmRefreshRate", 1, {}});
        return all;
    }();
    return layouts;
}

const Layout& DialLayout(const QString& name)
{
    return repairtest::LayoutIn(DialLayouts(), name);
}

} // namespace

// A test describes a dial-out, stores it with StoreDialOut(), runs a repair and reads single
// fields back. Most tests change only what they are about and leave the rest at the defaults of
// DialOut.
class DialOutRepair : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddLayouts(DialLayouts());
        MakeOlder(olderprojects::Release3(QStringLiteral("03.00.04.00")));
        hmr = AddController(10, "HMR", ctype::VN36A, 2);
        // Node 30 is the adapter that the default dial-out uses. The FCU at 31 exists so that a
        // test can point the alarms at a controller of the wrong type.
        AddController(30, "RUDE", ctype::RUDE, 2);
        AddController(31, "FCU", ctype::FCU, 2);
    }

    // A VN36A's dial-out: its alarms go through the adapter at adapterNode to the workstations
    // given as (directory entry, site id), with the numbers in the directory entries given.
    struct DialOut {
        // The order is primary, backup 1, backup 2. A directory entry of 0xFF means that the
        // workstation has none. The tests set these members by name, and such initializers must
        // follow the order of declaration.
        std::array<std::pair<int, int>, 3> workstations;
        // A text ends with '!', and an entry not given here is stored as "!" alone, which is an
        // empty one.
        std::map<int, QString> numbers;
        int adapterNode = 30;
        int reportTime = 0;
        // A selector of 0xFE marks a category as not configured, 0 one that is in use. By default
        // alarms are configured and status reports are off.
        int reportSelector = 0xFE;
        int scheduleType = 0;
        int alarmSelector = 0;
    };
    void StoreDialOut(const ControllerData& c, const DialOut& d)
    {
        // Everything stored for this number is removed first, so a test can call this again for
        // the same controller. The statement looks at the number alone, so controllers that need
        // their own data must have different numbers.
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ?", {c.Controller_ID});
        Image specifier(DialLayout("Dial_Out_Specifier"));
        // The adapter's node is stored with bit 7 set, 158 for node 30, so a test can see whether
        // the repair keeps or clears the bit.
        specifier.Byte("GRSelector_1", d.alarmSelector).Byte("GRSubnet_1", 1).Byte("GRNode_1", 0x80 | d.adapterNode);
        // The report category gets a node other than the alarms' one. When reports are switched to
        // the alarm workstations, this 0x05 has to be replaced.
        specifier.Byte("GRSelector_2", d.reportSelector).Byte("GRSubnet_2", 1).Byte("GRNode_2", 0x05);
        // Categories 3 and 4 are not configured but still hold a node, which the repair is
        // expected to clear.
        for (int n = 3; n <= 4; ++n)
            specifier.Byte(QStringLiteral("GRSelector_%1").arg(n), 0xFE).Byte(QStringLiteral("GRNode_%1").arg(n), 0x83);
        StoreFV(c, specifier);
        // 30 and 9 differ from the values the repair sets, 0 and 1, so a step left out would show.
        StoreFV(c, Image(DialLayout("Dial_initiator_Config"))
                       .Byte("Max_connect_time", 30)
                       .Byte("Site_dialout_time", 9)
                       .Byte("Status_report_time", d.reportTime));
        Image directory(DialLayout("Dial_directory_Config"));
        for (int e = 0; e < 10; ++e)
            directory.Text(QStringLiteral("Teldir%1_Tel_Number").arg(e), d.numbers.count(e) ? d.numbers.at(e) : "!");
        StoreFV(c, directory);
        Image sites(DialLayout("Dial_site_config"));
        const QStringList prefixes{"", "Backup1_", "Backup2_"};
        for (int k = 0; k < 3; ++k) {
            sites.Word(QStringLiteral("%1Site_id_C1").arg(k == 0 ? "Primary_" : prefixes[k]), d.workstations[k].second);
            sites.Byte(prefixes[k] + "Tel_dir_index_C1", d.workstations[k].first);
            // The other categories start with site 77 and entry 5, values that no alarm
            // workstation uses, so both clearing and copying can be told from leaving them alone.
            for (int cat = 2; cat <= 4; ++cat) {
                sites.Word(QStringLiteral("%1Site_id_C%2").arg(k == 0 ? "Primary_" : prefixes[k]).arg(cat), 77);
                sites.Byte(QStringLiteral("%1Tel_dir_index_C%2").arg(prefixes[k]).arg(cat), 5);
            }
        }
        sites.Byte("Schedule_Type_C1", d.scheduleType);
        StoreFV(c, sites);
        // Three different bytes show which ones are set: 0A and 0B become 05 and 00, and 0C is
        // kept.
        StoreFV(c, "Dial_reciever_Config", "0A0B0C");
        StoreFV(c, "Dial_initiator_schedule_Config", "11223344");
    }

    int Byte(const ControllerData& c, const QString& fv, const QString& field)
    {
        // A field that cannot be read fails the test and gives 0.
        ControllerFileVariable image(Db(), c, fv);
        std::uint8_t value = 0;
        EXPECT_TRUE(image.GetByte(field, value)) << field.toStdString();
        return value;
    }
    int Word(const ControllerData& c, const QString& field)
    {
        ControllerFileVariable image(Db(), c, "Dial_site_config");
        unsigned short value = 0;
        EXPECT_TRUE(image.GetWord(field, value)) << field.toStdString();
        return value;
    }
    int Site(const ControllerData& c, const QString& field) { return Byte(c, "Dial_site_config", field); }
    QStringList Directory(const ControllerData& c)
    {
        ControllerFileVariable image(Db(), c, "Dial_directory_Config");
        QStringList entries;
        // The list has one text for each of the ten entries, in order, so a position in it is the
        // entry's number.
        for (int d = 0; d < 10; ++d) {
            QString text;
            image.GetText(QStringLiteral("Teldir%1_Tel_Number").arg(d), text);
            entries << text;
        }
        return entries;
    }
    void SetDomain0Length(int length)
    {
        // There is no condition, so all networks of the project get this length.
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = ?", {length});
    }
    QStringList Log() { return LogLines(kLog); }

    ControllerData hmr;
};

TEST_F(DialOutRepair, InvalidNetworkNumbersAreEmptiedAndTold)
{
    struct Case {
        const char* number;
        const char* stored; // afterwards
        const char* shown;  // in the log, null when the number stays
    };
    // A '-' is invalid, while a blank between digits and the characters , # * . are allowed. One
    // blank is the empty form and stays untold; two blanks are cut down to it and told with
    // nothing between the brackets.
    const Case cases[] = {
        {"12-34", " ", "12-34"}, {" ", " ", nullptr}, {"  ", " ", ""}, {"555 1234", "555 1234", nullptr}, {"9,#*.5", "9,#*.5", nullptr},
    };
    // This sets the number of every network, so it has to run while the fixture's network is the
    // only one. The loop then adds one network for each further case.
    Db().ExecuteSQL("UPDATE \"Networks\" SET \"Telephone_No\" = ?", {cases[0].number});
    for (size_t i = 1; i < std::size(cases); ++i) {
        const int id = modeltest::StoreNetworkWithSubnet(*m_project, QStringLiteral("Net%1").arg(i), 1, "Floor", 0);
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Telephone_No\" = ? WHERE \"Network_ID\" = ?", {cases[i].number, id});
    }
    QString log = kLog;
    ASSERT_EQ(m_project->ClearInvalidNetworkPhoneNumbers(log), 1);

    QStringList expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString name = i == 0 ? QStringLiteral("Net") : QStringLiteral("Net%1").arg(i);
        EXPECT_EQ(Value("SELECT \"Telephone_No\" FROM \"Networks\" WHERE \"Network_Name\" = ?", {name}).toString(),
                  cases[i].stored)
            << cases[i].number;
        // A case without a shown text adds no lines, so the comparison of the whole log also
        // proves that the valid numbers stay untold.
        if (cases[i].shown)
            expected << QStringLiteral("\nInvalid characters found in telephone number (%1) for network: \"%2\"")
                            .arg(cases[i].shown, name)
                     << QStringLiteral("Reconfigure the telephone number for network: \"%1\"").arg(name);
    }
    EXPECT_EQ(Log(), expected);
}

TEST_F(DialOutRepair, AlarmWorkstationsMoveToTheFirstEntriesAndInvalidNumbersAreRemoved)
{
    // Primary on entry 4, backup 1 on entry 7, backup 2 none.
    StoreDialOut(hmr, {.workstations = {{{4, 11}, {7, 12}, {0xFF, 13}}}, .numbers = {{4, "5551234!"}, {7, "5559876!"}, {2, "111!"}}});
    // The second VN36A goes through the same call, which shows that the failure of its numbers
    // does not affect HMR and that each has its own block in the log.
    ControllerData second = AddController(11, "HMR2", ctype::VN36A, 1);
    // Entry 0 holds a valid number, but no workstation points to it, so it does not save the
    // dial-out and is emptied with the rest.
    StoreDialOut(second, {.workstations = {{{4, 11}, {7, 12}, {0xFF, 13}}}, .numbers = {{4, "555-1234!"}, {7, "  !"}, {0, "5550000!"}}});
    // Only the adapter's node changes its domain bit; the network runs on domain 0.
    SetDomain0Length(1);

    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);

    // The primary's entry 4 becomes 0 and backup 1's entry 7 becomes 1: each workstation takes the
    // entry of its own rank, and the number moves along.
    EXPECT_EQ(Site(hmr, "Tel_dir_index_C1"), 0);
    EXPECT_EQ(Site(hmr, "Backup1_Tel_dir_index_C1"), 1);
    EXPECT_EQ(Site(hmr, "Backup2_Tel_dir_index_C1"), 0xFF);
    // The number 111 in entry 2 belonged to no workstation and is gone.
    EXPECT_EQ(Directory(hmr), QStringList({"5551234!", "5559876!", "!", "!", "!", "!", "!", "!", "!", "!"}));
    EXPECT_EQ(Word(hmr, "Primary_Site_id_C1"), 11);
    EXPECT_EQ(Word(hmr, "Backup1_Site_id_C1"), 12);
    // Site 13 was stored for a workstation without a directory entry; it is cleared so that no
    // half-configured backup remains.
    EXPECT_EQ(Word(hmr, "Backup2_Site_id_C1"), 0);
    // The stored byte was 158. With domain 0 of length 1 bit 7 is taken off, which leaves 30.
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRNode_1"), 30);
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRSelector_1"), 0);
    // The first two bytes are set and the third, 0C, is kept as stored.
    EXPECT_EQ(FV(hmr, "Dial_reciever_Config"), "05000c");
    // Status reports were off: categories 2 to 4 are cleared, the initiator set.
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(Site(hmr, QStringLiteral("Tel_dir_index_C%1").arg(c)), 0xFF) << c;
        EXPECT_EQ(Word(hmr, QStringLiteral("Backup2_Site_id_C%1").arg(c)), 0) << c;
        EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", QStringLiteral("GRSelector_%1").arg(c)), 0xFE) << c;
        EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", QStringLiteral("GRNode_%1").arg(c)), 0) << c;
    }
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Max_connect_time"), 0);
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Site_dialout_time"), 1);
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Num_stat_rpt_site"), 0);
    // The schedules are the catalogue's again.
    EXPECT_EQ(FV(hmr, "Dial_initiator_schedule_Config"), "00000000");

    // The second: the primary's number holds '-', backup 1's only blanks; nothing valid is left.
    EXPECT_EQ(Site(second, "Tel_dir_index_C1"), 0xFF);
    // With no workstation left the alarm category itself is marked as not configured.
    EXPECT_EQ(Byte(second, "Dial_Out_Specifier", "GRSelector_1"), 0xFE);
    EXPECT_EQ(Directory(second), QStringList(10, "!"));
    // HMR's block has no lines between start and end: moving entries and dropping unused ones is
    // not told. HMR2 gets one pair of lines for each number removed, then the reason for
    // unconfiguring.
    EXPECT_EQ(Log(), QStringList({"",
                                  "Updating the General Dialing Information for : HMR",
                                  "Completed updating the General Dialing Information for : HMR",
                                  "",
                                  "Updating the General Dialing Information for : HMR2",
                                  "Telephone number in directory entry 4 (555-1234) contains invalid characters",
                                  "This number, which is used for alarm dialout, is being removed",
                                  "Telephone number in directory entry 7 is empty.Telephone numbers cannot be empty spaces",
                                  "This number, which is used for alarm dialout, is being removed",
                                  "No valid telephone numbers were specified for Primary, Backup1, Backup2 Workstations.",
                                  "So Alarm dial out is being unconfigured. Reconfigure Dial out parameters.",
                                  "Completed updating the General Dialing Information for : HMR2",
                                  ""}));
}

TEST_F(DialOutRepair, OneInvalidNumberLeavesTheOtherWorkstationsInTheirSlots)
{
    // Only the primary's number is invalid here, so the alarm dial-out stays configured with
    // backup 1 alone.
    StoreDialOut(hmr, {.workstations = {{{4, 11}, {7, 12}, {0xFF, 13}}}, .numbers = {{4, "555-1234!"}, {7, "5559876!"}}});
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);
    EXPECT_EQ(Site(hmr, "Tel_dir_index_C1"), 0xFF);
    // Backup 1 still goes to entry 1 although entry 0 is now empty. The entry follows the
    // workstation's rank and is not moved up to fill the gap.
    EXPECT_EQ(Site(hmr, "Backup1_Tel_dir_index_C1"), 1);
    EXPECT_EQ(Word(hmr, "Primary_Site_id_C1"), 0);
    EXPECT_EQ(Directory(hmr).mid(0, 3), QStringList({"!", "5559876!", "!"}));
    EXPECT_TRUE(Log().contains("Telephone number in directory entry 4 (555-1234) contains invalid characters"));
}

TEST_F(DialOutRepair, AnAlarmDialOutWithoutItsAdapterIsUnconfigured)
{
    struct Case {
        int adapterNode;
        std::map<int, QString> numbers;
        QString reason;
    };
    // Node 31 is a controller of another type and node 0 is none at all; both give the same
    // reason. The third case has no usable number either and gets a reason that names both.
    const Case cases[] = {
        {31, {{4, "5551234!"}}, "Valid RUDE was not selected for alarm dialout."},
        {0, {{4, "5551234!"}}, "Valid RUDE was not selected for alarm dialout."},
        {31, {}, "Invalid RUDE and invalid phone numbers for alarm dialout."},
    };
    for (const Case& c : cases) {
        // The log is appended to, so it is removed for each case; otherwise the lines picked by
        // position below would be those of the first one.
        QFile::remove(platform::logFilePath(kLog));
        StoreDialOut(hmr, {.workstations = {{{4, 11}, {0xFF, 0}, {0xFF, 0}}}, .numbers = c.numbers, .adapterNode = c.adapterNode});
        ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);
        // A blank line and the "Updating" line come first, so the reason and its consequence are
        // at positions 2 and 3.
        EXPECT_EQ(Log().mid(2, 2), QStringList({c.reason, "So Alarm dial out is being unconfigured. Reconfigure Dial out parameters."}))
            << c.adapterNode;
        EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRSelector_1"), 0xFE);
        EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRNode_1"), 0);
        EXPECT_EQ(Word(hmr, "Primary_Site_id_C1"), 0);
        // The valid number of the first two cases is removed too, since no dial-out uses it any
        // more.
        EXPECT_EQ(Directory(hmr), QStringList(10, "!"));
    }
}

TEST_F(DialOutRepair, WithoutAnAlarmDialOutTheDirectoryIsEmptiedAndStatusReportsAreSwitchedOff)
{
    // The numbers are valid and the reports fully switched on. Only the alarm selector, 0xFE, says
    // that there is no alarm dial-out, and that alone has to decide.
    StoreDialOut(hmr, {.workstations = {{{4, 11}, {7, 12}, {0xFF, 13}}},
                       .numbers = {{4, "5551234!"}, {7, "5559876!"}},
                       .reportTime = 15,
                       .reportSelector = 0,
                       .alarmSelector = 0xFE});
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);
    EXPECT_EQ(Directory(hmr), QStringList(10, "!"));
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(Site(hmr, QStringLiteral("Tel_dir_index_C%1").arg(c)), 0xFF) << c;
        EXPECT_EQ(Word(hmr, QStringLiteral("Primary_Site_id_C%1").arg(c)), 0) << c;
    }
    // Reports share the alarms' workstations, so without those the selector goes from 0 to 0xFE
    // and the time from 15 to 0.
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRSelector_2"), 0xFE);
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Status_report_time"), 0);
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Num_stat_rpt_site"), 0);
    // Four entries are the blank line, start, end and the empty rest after the last line break, so
    // no reason is told.
    EXPECT_EQ(Log().size(), 4) << Log().join('\n').toStdString();
}

TEST_F(DialOutRepair, StatusReportsGoToTheAlarmWorkstations)
{
    SetDomain0Length(0);
    // Reports need both a time and a selector in use. With 15 and 0 they are on, and category 2
    // has to take over the alarm workstations.
    StoreDialOut(hmr, {.workstations = {{{4, 11}, {7, 12}, {0xFF, 13}}},
                       .numbers = {{4, "5551234!"}, {7, "5559876!"}},
                       .reportTime = 15,
                       .reportSelector = 0});
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);

    EXPECT_TRUE(Log().contains("With Lumetra 3x SP2 and above both alarm and status reporting are configured\n to use the "
                               "same Primary, Backup1 and Backup2 workstations."));
    // Category 2 held entry 5 three times. It now has the entries of category 1 after their move:
    // 0, 1 and none.
    EXPECT_EQ(Site(hmr, "Tel_dir_index_C2"), 0);
    EXPECT_EQ(Site(hmr, "Backup1_Tel_dir_index_C2"), 1);
    EXPECT_EQ(Site(hmr, "Backup2_Tel_dir_index_C2"), 0xFF);
    // Site 11 replaces the stored 77. Backup 2 has no number, so its site is 0 here as in category
    // 1.
    EXPECT_EQ(Word(hmr, "Primary_Site_id_C2"), 11);
    EXPECT_EQ(Word(hmr, "Backup2_Site_id_C2"), 0);
    // Domain 1 in use: every receiver node carries bit 7, category 2 that of category 1.
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRNode_1"), 0x80 | 30);
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRNode_2"), 0x80 | 30);
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRSubnet_2"), 1);
    // Only category 2 follows the alarms; category 3 is cleared as it is when reports are off.
    EXPECT_EQ(Site(hmr, "Tel_dir_index_C3"), 0xFF);
    EXPECT_EQ(Byte(hmr, "Dial_Out_Specifier", "GRSelector_3"), 0xFE);
    // The report time is the user's setting and is kept, while the number of report sites is set
    // to 1.
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Status_report_time"), 15);
    EXPECT_EQ(Byte(hmr, "Dial_initiator_Config", "Num_stat_rpt_site"), 1);
}

TEST_F(DialOutRepair, AlarmSchedulesAreUnconfiguredAndAnUnreadableSpecifierFailsTheController)
{
    // A schedule type other than 0 is what brings the two lines about schedules into the log; the
    // dial-out itself is valid and stays.
    StoreDialOut(hmr, {.workstations = {{{4, 11}, {0xFF, 0}, {0xFF, 0}}}, .numbers = {{4, "5551234!"}}, .scheduleType = 2});
    // HMR2 gets no dial-out data, so its specifier cannot be read. It comes second, so HMR's
    // finished repair can be seen to survive the failure.
    ControllerData broken = AddController(11, "HMR2", ctype::VN36A, 1);
    // A controller that fails is told in the log, and the result is 1 all the same.
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 0), 1);

    EXPECT_EQ(Site(hmr, "Schedule_Type_C1"), 0);
    EXPECT_EQ(Log(), QStringList({"", "Updating the General Dialing Information for : HMR",
                                  "Dialout schedules are unconfigured for Alarms.",
                                  "Reconfigure the dialout schedules to be used for Alarms",
                                  "Completed updating the General Dialing Information for : HMR", "",
                                  "Updating the General Dialing Information for : HMR2",
                                  "Failed to read the FV-Dial_Out_Specifier.", "Updating dial parameters for HMR2 failed",
                                  ""}));
}

TEST_F(DialOutRepair, DirectoryNumbersOfTwentyCharactersAreCutAndToldOnceALog)
{
    // Twenty digits fill the whole field of an entry and leave no room for the closing '!'.
    const QString twenty = "12345678901234567890";
    // Entry 1 is the limit that still fits: 19 digits and '!' make 20 characters, so it must not
    // change. Entry 0 loses its last digit and gets the '!' instead.
    StoreDialOut(hmr, {.workstations = {{{0, 1}, {1, 2}, {2, 3}}},
                       .numbers = {{0, twenty}, {1, "1234567890123456789!"}, {2, "555!"}}});
    ControllerData second = AddController(11, "HMR2", ctype::VN36A, 1);
    // Entry 2 is the last one that is cut and entry 3 the first that is not, with the same number
    // in both.
    StoreDialOut(second, {.workstations = {{{0, 1}, {0xFF, 0}, {0xFF, 0}}}, .numbers = {{2, twenty}, {3, twenty}}});

    // The second argument, 1, asks for the cutting of long numbers. The tests above pass 0 and get
    // the repair of the dial-out settings.
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 1), 1);
    EXPECT_EQ(Directory(hmr).mid(0, 3), QStringList({"1234567890123456789!", "1234567890123456789!", "555!"}));
    // Only the workstations' three entries are cut.
    EXPECT_EQ(Directory(second).mid(2, 2), QStringList({"1234567890123456789!", twenty}));
    const QString notice =
        "\nLumetra supports a maximum of 19 digits only for the telephone number in the HMR dialing configuration.\n"
        "Please manually check the dialing configuration of the following Vireon 36 Building Manager \n"
        "controllers.The phone numbers in the workstation settings have been truncated to 19 digits.\n";
    // The notice stands once, before the first controller concerned. Each controller, the first
    // one included, adds its own line with network and name.
    EXPECT_EQ(Log(), QStringList({"", "Updating the General Dialing Information for : HMR", notice, "Net: HMR\n",
                                  "Completed updating the General Dialing Information for : HMR", "",
                                  "Updating the General Dialing Information for : HMR2", "Net: HMR2\n",
                                  "Completed updating the General Dialing Information for : HMR2", ""}));

    // A later restore into a fresh log tells it again; one into the same log does not.
    StoreDialOut(hmr, {.workstations = {{{0, 1}, {0xFF, 0}, {0xFF, 0}}}, .numbers = {{0, twenty}}});
    // HMR2 has no stored variables from here on, so only HMR can bring up the notice again.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 11");
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 1), 1);
    // The second run finds the notice already in the file and does not write it again, although
    // HMR was cut once more.
    EXPECT_EQ(Log().count(notice), 1);
    // Without the old file the run starts a fresh log, and the notice has to be written again.
    QFile::remove(platform::logFilePath(kLog));
    StoreDialOut(hmr, {.workstations = {{{0, 1}, {0xFF, 0}, {0xFF, 0}}}, .numbers = {{0, twenty}}});
    ASSERT_EQ(m_project->UpdateVN36ADialParameters(kLog, 1), 1);
    EXPECT_EQ(Log().count(notice), 1);
}

TEST_F(DialOutRepair, AlarmRefreshRateKeepsItsLowByte)
{
    // One controller has the rate in two bytes, the other already in one. The catalogue's layout
    // has room for one.
    const ControllerData twoBytes = AddController(40, "RF1", ctype::M5170, 2);
    const ControllerData oneByte = AddController(41, "RF2", ctype::M5170, 2);
    // The high byte comes first, so 001E must become 1E, which is 30; cutting at the wrong end
    // would leave 00.
    StoreFV(twoBytes, "nciAlarmRefreshRate", "001E");
    StoreFV(oneByte, "nciAlarmRefreshRate", "1E");
    QString log = kLog;
    ASSERT_EQ(m_project->CorrectAlarmRefreshRate(log), 1);
    // The case of the hex digits is not part of the check, so both sides are compared in capitals.
    EXPECT_EQ(FV(twoBytes, "nciAlarmRefreshRate").toUpper(), "1E");
    EXPECT_EQ(FV(oneByte, "nciAlarmRefreshRate").toUpper(), "1E");
    EXPECT_TRUE(Log().isEmpty());

    // RF3 gets no rate, so reading it fails. Unlike the dial-out repair above, this one answers
    // such a failure with 0 as well as a line in the log.
    AddController(42, "RF3", ctype::M5170, 2);
    EXPECT_EQ(m_project->CorrectAlarmRefreshRate(log), 0);
    EXPECT_EQ(Log(), QStringList({"Unable to read Alarm Refresh Rate"}));
}
