// The dial-out configuration as the dial-out page reads, checks and stores it: the receptors by
// workstation type, the catalogue's images for a workstation that is not remote, the status-report
// record, the workstation checks and the telephone directory's terminator.
#include "CCorvexGenericDatabase.h"
#include "DialConfig.h"
#include "HmrFixture.h"

#include <map>

namespace {

using namespace vn36a::dial;

class DialConfigTest : public HmrTest {
protected:
    Images Open()
    {
        m_images.clear();
        return [this](const QString& name) -> pluginkit::CConfigImage& {
            auto found = m_images.find(name);
            if (found == m_images.end())
                found = m_images.emplace(name, context().FV(name)).first;
            return found->second;
        };
    }
    void StoreAll()
    {
        for (auto& [name, image] : m_images)
            ASSERT_TRUE(image.Store()) << name.toStdString();
    }
    int Byte(const QString& fv, const QString& field)
    {
        std::uint8_t value = 0;
        EXPECT_TRUE(context().FV(fv).Read(field, value)) << field.toStdString();
        return value;
    }
    static QString CatalogueImage(const QString& name)
    {
        QString fv = name, hex;
        m_pDLLGenDbsPtr->GetFVDataFromGenDbs(std::uint8_t(ctype::VN36A), fv, hex);
        return hex.toLower();
    }
    static Contacts Remote(const QString& phone, const QString& id) { return {Contact{phone, id}, {}, {}}; }
    std::map<QString, pluginkit::CConfigImage> m_images;
};

TEST_F(DialConfigTest, ALocalWorkstationStoresTheLocalReceptorAndTheCatalogueImages)
{
    // Something remote stored first, so the defaults have to be written over it.
    DialConfig remote;
    remote.workstationType = WorkstationType::Remote;
    remote.statusReportDays = 7;
    remote.redialInterval = 5;
    BuildSiteConfig(remote, Remote("5551234", "12"));
    WriteDialConfig(Open(), remote, 0x80);
    StoreAll();
    ASSERT_NE(FV("Dial_directory_Config").toLower(), CatalogueImage("Dial_directory_Config"));

    DialConfig local = ReadDialConfig(Open());
    local.workstationType = WorkstationType::Local;
    local.sites[0].selector = kLocalSelector;
    ResetRemoteSettings(local);
    BuildSiteConfig(local, {});
    WriteDialConfig(Open(), local, 0x80);
    StoreAll();
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSelector_1"), 255);
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSubnet_1"), 122);
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRNode_1"), 122 | 0x80);
    EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSelector_2"), 254);
    for (const char* fv : {"Dial_site_config", "Dial_initiator_Config", "Dial_initiator_schedule_Config",
                           "Dial_directory_Config"})
        EXPECT_EQ(FV(QLatin1String(fv)).toLower(), CatalogueImage(QLatin1String(fv))) << fv;

    const DialConfig read = ReadDialConfig(Open());
    EXPECT_EQ(read.workstationType, WorkstationType::Local);
    EXPECT_EQ(read.sites[0].subnet, 0) << "a local receptor reads back without an address";
}

TEST_F(DialConfigTest, TheStatusReportRecordFollowsTheAlarmReceptorOnlyWithAnInterval)
{
    for (const auto& [days, selector, flag] : {std::tuple{0, 254, 0}, std::tuple{7, 0, 1}}) {
        DialConfig config;
        config.workstationType = WorkstationType::Remote;
        config.sites[0].selector = 0;
        config.sites[0].subnet = 3;
        config.sites[0].node = 9;
        config.statusReportDays = days;
        BuildSiteConfig(config, Remote("5551234", "12"));
        WriteDialConfig(Open(), config, 0);
        StoreAll();
        SCOPED_TRACE(days);
        EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSelector_2"), selector);
        EXPECT_EQ(Byte("Dial_Out_Specifier", "GRSubnet_2"), days ? 3 : 0);
        EXPECT_EQ(Byte("Dial_initiator_Config", "Num_stat_rpt_site"), flag);
        EXPECT_EQ(Byte("Dial_site_config", "Tel_dir_index_C2"), days ? 0 : 255);
    }
}

TEST(DialChecks, WorkstationEntriesAreRefusedWithTheirTexts)
{
    const DialConfig config;
    const struct {
        Contact contact;
        const char* text;
        bool onId;
    } cases[] = {
        {{"   ", "12"}, "Site Phone number cannot contain spaces only.", false},
        {{"12a", "12"}, "Invalid phone number. Only digits 0-9, #, *, spaces,fullstops and commas are valid.", false},
        {{"12", "0"}, "Valid range for workstation ID is  1-65535.Please enter a valid value", true},
        {{"12", "65536"}, "Valid range for workstation ID is  1-65535.Please enter a valid value", true},
        {{"12", "1a"}, "Workstation ID is invalid", true},
    };
    for (const auto& c : cases) {
        const Contacts contacts{c.contact, {}, {}};
        std::optional<Refusal> refusal = CheckPhoneEntries(contacts);
        if (!refusal)
            refusal = ValidateWorkstations(contacts, config);
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->text, QLatin1String(c.text));
        EXPECT_EQ(refusal->onId, c.onId) << c.text;
    }
    EXPECT_FALSE(ValidateWorkstations({Contact{"0123456789#,. *", "65535"}, {}, {}}, config));

    // A phone without an ID counts as no workstation, and as incomplete.
    const Contacts halfDone{Contact{"555", ""}, {}, {}};
    EXPECT_EQ(CheckPhoneEntries(halfDone)->text, QStringLiteral("There should be atleast one valid Workstation configured."));
    const Contacts backupHalf{Contact{"555", "1"}, Contact{"", "2"}, {}};
    ASSERT_TRUE(CheckWorkstationsComplete(backupHalf));
    EXPECT_EQ(CheckWorkstationsComplete(backupHalf)->text, QStringLiteral("The Backup1 workstation configuration is incomplete."));
    EXPECT_FALSE(CheckWorkstationsComplete(backupHalf)->onId) << "the focus goes to the empty phone";
}

TEST(DialChecks, AnEmptiedWorkstationThatScheduleOneUsesIsAConflictAndCanBeRemoved)
{
    DialConfig config;
    config.sites[0].scheduleType.fill(1);
    config.schedules[0][0] = {Slot{8, 0, 0}, Slot{8, 0, 1}, Slot{8, 0, 10}};
    const Contacts contacts{Contact{"555", "1"}, Contact{"556", ""}, {}};
    const auto refusal = ValidateWorkstations(contacts, config);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->conflicts, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(ConflictText(refusal->conflicts),
              QStringLiteral("The Backup1 workstation is used in the dialing schedules for alarms."));
    EXPECT_EQ(ConflictText({true, false, true}),
              QStringLiteral("The Primary, Backup2 workstations are used in the dialing schedules for alarms."));

    RemoveFromSchedule(config, refusal->conflicts);
    EXPECT_EQ(config.schedules[0][0][1].workstation, kNoSlotWorkstation);
    EXPECT_EQ(config.sites[0].scheduleType[0], 1) << "the primary is still called";
    RemoveFromSchedule(config, {true, false, false});
    EXPECT_EQ(config.sites[0].scheduleType, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST_F(DialConfigTest, TheTerminatorGoesOnlyWhenThereIsOneAndALongNumberStaysAsReadUntilEdited)
{
    const QString twenty = QStringLiteral("01234567890123456789");
    pluginkit::CConfigImage directory = context().FV("Dial_directory_Config");
    directory.SetText("Teldir0_Tel_Number", "5551234!");
    directory.SetText("Teldir1_Tel_Number", "5551234");
    directory.SetText("Teldir2_Tel_Number", twenty);
    ASSERT_TRUE(directory.Store());
    DialConfig config = ReadDialConfig(Open());
    EXPECT_EQ(config.directory[0], QStringLiteral("5551234"));
    EXPECT_EQ(config.directory[1], QStringLiteral("5551234"));
    EXPECT_EQ(config.directory[2], twenty.left(19));
    EXPECT_EQ(config.storedLongNumbers[2], twenty);

    config.workstationType = WorkstationType::Remote;
    const Contacts unedited{Contact{"5551234", "1"}, Contact{"5551234", "2"}, Contact{twenty.left(19), "3"}};
    BuildSiteConfig(config, unedited);
    WriteDialConfig(Open(), config, 0);
    StoreAll();
    QString stored;
    context().FV("Dial_directory_Config").Read("Teldir2_Tel_Number", stored);
    EXPECT_EQ(stored, twenty);
    context().FV("Dial_directory_Config").Read("Teldir1_Tel_Number", stored);
    EXPECT_EQ(stored, QStringLiteral("5551234!"));

    BuildSiteConfig(config, {unedited[0], unedited[1], Contact{"777", "3"}});
    WriteDialConfig(Open(), config, 0);
    StoreAll();
    context().FV("Dial_directory_Config").Read("Teldir2_Tel_Number", stored);
    EXPECT_EQ(stored, QStringLiteral("777!"));
}

} // namespace

namespace {

TEST(DialSchedule, PeriodsMustAscendAndSomebodyMustBeCalled)
{
    using vn36a::dial::SchedulePeriod;
    const auto periods = [](int a, int b, int c, std::uint8_t first = 0) {
        std::array<SchedulePeriod, 3> p{SchedulePeriod{a / 100, a % 100, {first, 10, 10}},
                                        SchedulePeriod{b / 100, b % 100, {first, 10, 10}},
                                        SchedulePeriod{c / 100, c % 100, {first, 10, 10}}};
        return p;
    };
    const struct {
        int a, b, c, valid;
    } cases[] = {{800, 800, 1700, 1}, {900, 800, 1700, 1}, {0, 800, 800, 2}, {0, 800, 1700, 3}, {600, 1200, 1159, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::dial::ValidPeriods(true, periods(c.a, c.b, c.c)), c.valid) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(vn36a::dial::ValidPeriods(false, periods(0, 800, 1700)), 0);

    vn36a::dial::DialConfig config;
    EXPECT_EQ(vn36a::dial::StoreSchedule(config, true, periods(800, 800, 1700)).value_or(QString()),
              QStringLiteral("All the three time periods must be configured for using dialing schedules.\n"
                             "The start times should be in ascending order."));
    EXPECT_EQ(vn36a::dial::StoreSchedule(config, true, periods(0, 800, 1700, 10)).value_or(QString()),
              QStringLiteral("Atleast one workstation must be selected in one of the timeperiods."));
    EXPECT_EQ(config.sites[0].scheduleType[0], 0) << "a refused schedule changes nothing";

    ASSERT_FALSE(vn36a::dial::StoreSchedule(config, true, periods(600, 1200, 1800)));
    EXPECT_EQ(config.sites[0].scheduleType, (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(config.schedules[0][1][2].hour, 12) << "every slot of a period takes its start";
    ASSERT_FALSE(vn36a::dial::StoreSchedule(config, false, periods(600, 1200, 1800)));
    EXPECT_EQ(config.sites[0].scheduleType, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(config.schedules[0][1][0].workstation, vn36a::dial::kNoSlotWorkstation);
}

} // namespace

#include "CReportWriter.h"
#include "DialReport.h"
#include "TestSupport.h"

namespace {

class DialReportTest : public DialConfigTest {
protected:
    QString Report()
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80);
            vn36a::PrintDialSection(context(), writer);
        }));
    }
    void Store(const DialConfig& config, const Contacts& contacts)
    {
        DialConfig built = config;
        BuildSiteConfig(built, contacts);
        WriteDialConfig(Open(), built, 0);
        StoreAll();
    }
};

TEST_F(DialReportTest, ALocalWorkstationGetsOnlyItsTypeAndID)
{
    DialConfig local;
    local.workstationType = WorkstationType::Local;
    local.sites[0].selector = kLocalSelector;
    Store(local, {});
    const QString report = Report();
    EXPECT_TRUE(report.contains("VN36A  General Dialing")) << report.toStdString();
    EXPECT_TRUE(report.contains("Details of Dialout Sites"));
    EXPECT_TRUE(report.contains("Local"));
    EXPECT_TRUE(report.contains("Primary Workstation ID"));
    EXPECT_FALSE(report.contains("Dial Out Parameters"));
    EXPECT_TRUE(report.contains("End of VN36A General Dialing"));
}

TEST_F(DialReportTest, ARemoteWorkstationWithAndWithoutASchedule)
{
    DialConfig remote;
    remote.workstationType = WorkstationType::Remote;
    remote.redialInterval = 5;
    remote.redials = 4;
    const Contacts contacts{Contact{"5551234", "12"}, Contact{"5559876", "13"}, {}};
    Store(remote, contacts);
    QString report = Report();
    for (const char* text : {"Phone Number", "Work Station ID", "5551234", "No Schedule Configured.", "Unconfigured",
                             "5 Min", "0 Days", "No Interface selected"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << text << "\n" << report.toStdString();

    BuildSiteConfig(remote, contacts);
    using vn36a::dial::SchedulePeriod;
    ASSERT_FALSE(StoreSchedule(remote, true,
                               {SchedulePeriod{6, 0, {0, 1, 10}}, SchedulePeriod{12, 0, {1, 0, 10}},
                                SchedulePeriod{18, 0, {0, 10, 10}}}));
    WriteDialConfig(Open(), remote, 0);
    StoreAll();
    report = Report();
    EXPECT_FALSE(report.contains("No Schedule Configured."));
    for (const char* text : {"Dialing Schedule for Alarms", "06:00", "12:00", "18:00", "Backup1", "None"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << text << "\n" << report.toStdString();
    EXPECT_LT(report.indexOf("06:00"), report.indexOf("12:00"));
}

} // namespace
