// The in-use lock against simulated devices: a free node takes the token and gives it back once it
// settled, a held node is left alone, the types without the NV never see in-use traffic.
#include "CommissioningFixture.h"

#include "CommState.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "NetworkManagement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using commissioningtest::CommissioningTest;

namespace {

// Each nv line gives index, name, length in bytes and starting value. HELD starts with a foreign
// value of 1, OPEN with the second value that means free, and THERMO with 0xFA81, which counts as
// taken. DRIVE lists no in-use variable at all.
const char* const kSite = R"(
device FREE type=10 neuron=04A5C1000301 domain=123456 subnet=1 node=1
device HELD type=10 neuron=04A5C1000302 domain=123456 subnet=1 node=2
  nv 11 nviInUse 2 0001
device OPEN type=10 neuron=04A5C1000303 domain=123456 subnet=1 node=3
  nv 11 nviInUse 2 FFFF
device STUCK type=10 neuron=04A5C1000304 domain=123456 subnet=1 node=4
  fault busy-in-use 0000
device THERMO type=46 neuron=04A5C1000305 domain=123456 subnet=1 node=5
  nv 4 nviInUse 2 FA81
device DRIVE type=66 neuron=04A5C1000306 domain=123456 subnet=1 node=6
device FAKE type=77 neuron=04A5C1000307 domain=123456 subnet=1 node=7
  nv 11 nviInUse 2 0000
)";

// A model the table does not hold, added for the test by its row and a catalogue: the fan coil's
// catalogue under the new type number.
constexpr int kFakeType = 77;
// The helper returns void because the ASSERT macros leave their function with a plain return.
void AddFakeCatalogue()
{
    const QString shipped = GetGenericDatabasePath(ctype::FCU);
    const QString copy = QFileInfo(shipped).dir().filePath("FakeGeneric.mdb");
    // QFile::copy does not overwrite, so a copy left by an earlier run would make it fail.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(shipped, copy));
    // The copy takes over the permissions of its source, which may be read-only, and the updates
    // below need to write to it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(copy), 1);
    // The updates are only collected while the table and column lists are being read, and run
    // after both loops. No table is changed while a read of the catalogue is still under way.
    QSqlQuery tables = catalogue.Query("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table'");
    QStringList statements;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery columns = catalogue.Query(QString("PRAGMA table_info(\"%1\")").arg(table));
        while (columns.next()) {
            const QString column = columns.value(1).toString();
            // The type number sits in columns of differing names, so they are matched by name in
            // every table. The WHERE part of the update leaves rows of other types as they are.
            if (column.compare("Type_ID", Qt::CaseInsensitive) == 0 || column.startsWith("Controller_Type", Qt::CaseInsensitive))
                statements << QString("UPDATE \"%1\" SET \"%2\" = %3 WHERE \"%2\" = %4")
                                  .arg(table, column)
                                  .arg(kFakeType)
                                  .arg(ctype::FCU);
        }
    }
    for (const QString& statement : statements)
        catalogue.ExecuteSQL(statement);
    catalogue.CloseConnection();
}

class ControllerInUseTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }

    // A controller for the device, with this run's token, index and selector as an engine run
    // prepares them.
    CController* Prepared(const char* name, int type, const char* neuronId)
    {
        CController* controller = AddController(name, type, neuronId);
        if (!controller)
            return nullptr;
        // The three steps follow the order of an engine run: the token to write, the index of the
        // variable in the node, then the selector it is addressed by. Each lookup must give 1, or
        // the tests would exercise a controller that is not ready.
        controller->DrawInUseToken();
        EXPECT_EQ(controller->LookUpInUseIndex(), 1);
        EXPECT_EQ(controller->FetchInUseSelector(), 1);
        // Clearing the log last drops whatever the preparation sent, so the tests count only the
        // traffic of the call they check.
        Device(name).log.clear();
        return controller;
    }
    static int Count(const std::vector<int>& codes, int code) { return int(std::count(codes.begin(), codes.end(), code)); }
};

} // namespace

TEST_F(ControllerInUseTest, AFreeNodeHoldsTheTokenReadBackAfterItSettled)
{
    // 0 and 0xFFFF both mean free.
    for (const auto& [name, neuron] : {std::pair{"FREE", "04A5C1000301"}, std::pair{"OPEN", "04A5C1000303"}}) {
        SCOPED_TRACE(name);
        CController* controller = Prepared(name, ctype::FCU, neuron);
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->CheckNodeInUse(), 1);
        EXPECT_EQ(Value16(Device(name), "nviInUse"), controller->m_wInUseToken);

        // The last read comes at least 500 ms after the last write.
        const auto& log = Device(name).log;
        std::uint64_t lastWrite = 0, lastRead = 0;
        for (const auto& entry : log) {
            // A first byte with the top bit set counts as a write of a network variable. The
            // entries are in order of arrival, so each variable ends up with the time of the last
            // message of its kind.
            if (entry.apdu[0] & 0x80)
                lastWrite = entry.at;
            else if (entry.apdu[0] == lonproto::code::kNvFetch)
                lastRead = entry.at;
        }
        // Without a fetch in the log lastRead stays 0 and this fails, so the check also proves
        // that the token was read back after it was written.
        EXPECT_GE(lastRead, lastWrite + 500);

        // The release writes 0, one of the two free values, so the next tool finds the node
        // unclaimed.
        ASSERT_EQ(controller->SetInUse(0), 1);
        EXPECT_EQ(Value16(Device(name), "nviInUse"), 0);
    }
}

TEST_F(ControllerInUseTest, ANodeHeldByAnotherToolIsLeftAlone)
{
    CController* controller = Prepared("HELD", ctype::FCU, "04A5C1000302");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CheckNodeInUse(), 0);
    // Comparing the whole list of codes rules out any other message as well as the write.
    EXPECT_EQ(Codes(Device("HELD")), std::vector<int>{lonproto::code::kNvFetch}) << "one fetch, no write";
    EXPECT_EQ(Value16(Device("HELD"), "nviInUse"), 1);
}

// What this program wrote in an earlier run whose release the device did not answer (a site that
// stopped answering) is its own: the node counts as free, where another tool's value holds it.
TEST_F(ControllerInUseTest, AValueThisProgramLeftInTheNodeIsNoOtherTools)
{
    CController* controller = Prepared("HELD", ctype::FCU, "04A5C1000302");
    ASSERT_NE(controller, nullptr);
    // The variable holds its value high byte first, so these two bytes are the 0x4321 noted on the
    // next line.
    Device("HELD").nvByName("nviInUse")->value = {0x43, 0x21};
    // The ID is noted with dots here and asked for without them below; both spellings must lead to
    // the same record, or the program would not know its own value again.
    comm::noteInUseValue("04.A5.C1.00.03.02", 0x4321, false);
    EXPECT_EQ(controller->CheckNodeInUse(), CController::kInUseClaimed);
    EXPECT_EQ(Value16(Device("HELD"), "nviInUse"), controller->m_wInUseToken);
    // The claim replaces the noted 0x4321 with this run's token, so a release that goes unanswered
    // now would again be recognised later.
    EXPECT_EQ(comm::ownInUseValue("04A5C1000302"), controller->m_wInUseToken);
    ASSERT_EQ(controller->SetInUse(0), 1);
    EXPECT_EQ(comm::ownInUseValue("04A5C1000302"), 0) << "released";

    // The same bytes as before, but the release has cleared the record, so this time they count as
    // another tool's and the node is held.
    Device("HELD").nvByName("nviInUse")->value = {0x43, 0x21};
    EXPECT_EQ(controller->CheckNodeInUse(), CController::kInUseHeld);
}

TEST_F(ControllerInUseTest, ANodeThatNeverReadsBackTheTokenGivesUpAfterFiveAttempts)
{
    CController* controller = Prepared("STUCK", ctype::FCU, "04A5C1000304");
    ASSERT_NE(controller, nullptr);
    // A fixed token keeps the outcome independent of the value drawn from the clock.
    controller->m_wInUseToken = 0x1234;
    const std::uint64_t start = m_clock.tickCount();
    EXPECT_EQ(controller->CheckNodeInUse(), CController::kInUseNotKept) << "free, but not holding what was written";
    // Five attempts with waits of 500 and 750 ms take at least 6250 ms on the test clock.
    EXPECT_GE(m_clock.tickCount() - start, 5u * (500 + 750));
    const std::vector<int> codes = Codes(Device("STUCK"));
    EXPECT_EQ(Count(codes, 0x80), 6) << "the first write and one an attempt";
    EXPECT_EQ(Count(codes, lonproto::code::kNvFetch), 11);
}

TEST_F(ControllerInUseTest, AThermostatTakenOverByAnotherDeviceIsNotWritten)
{
    CController* controller = Prepared("THERMO", ctype::K2410, "04A5C1000305");
    ASSERT_NE(controller, nullptr);
    // The token may be neither 0, which would read as a release, nor the 0xFA81 that marks the
    // thermostat as taken.
    EXPECT_NE(controller->m_wInUseToken, 0);
    EXPECT_NE(controller->m_wInUseToken, 0xFA81);

    // Both calls are refused because the node holds 0xFA81. The release goes first, while the
    // message count is still 0, so the single message counted afterwards belongs to the claim.
    EXPECT_EQ(controller->SetInUse(0), 0);
    EXPECT_EQ(testsupport::messages().count(), 0) << "a release says nothing";
    EXPECT_EQ(controller->SetInUse(controller->m_wInUseToken), 0);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().texts().front(), QString::fromLatin1(commstr::K2410_LOST_LOGON));
    EXPECT_EQ(Count(Codes(Device("THERMO")), 0x80), 0);
    EXPECT_EQ(Value16(Device("THERMO"), "nviInUse"), 0xFA81);
}

TEST_F(ControllerInUseTest, ADriveHasNoLockAndSeesNoInUseTraffic)
{
    CController* controller = Prepared("DRIVE", ctype::VFD, "04A5C1000306");
    ASSERT_NE(controller, nullptr);
    // A type without the lock reports success, so a caller can go on without asking whether the
    // lock exists.
    EXPECT_EQ(controller->CheckNodeInUse(), 1);
    EXPECT_EQ(controller->SetInUse(0x1234), 1);
    // WriteInUseValue takes no controller; it finds its device and type through these two globals.
    // They must name the drive, or the empty log below would prove nothing about it.
    g_strCurrentNeuronID = "04A5C1000306";
    g_nCurrentControllerType = ctype::VFD;
    EXPECT_EQ(WriteInUseValue(0x1234, 0), 1);
    EXPECT_TRUE(Device("DRIVE").log.empty());
}

TEST_F(ControllerInUseTest, AModelAddedByItsRowTakesTheLockByItsRole)
{
    AddFakeCatalogue();
    // The row is registered while this object lives. Its index 11 has to match the nv 11 line of
    // the FAKE device in the site, since the lock is written through it.
    models::ScopedModel fake({.type = kFakeType,
                              .name = "Fake",
                              .catalogue = "FakeGeneric.mdb",
                              .roles = models::InUseLock,
                              .inUseNvIndex = 11});
    CController* controller = Prepared("FAKE", kFakeType, "04A5C1000307");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->CheckNodeInUse(), 1);
    EXPECT_EQ(Value16(Device("FAKE"), "nviInUse"), controller->m_wInUseToken);

    // The same row without the role: no in-use traffic.
    models::ScopedModel unlocked({.type = kFakeType, .name = "Fake", .catalogue = "FakeGeneric.mdb"});
    // The preparation is repeated under the new row, and the log cleared again, so that what the
    // first half of the test sent is not counted against the unlocked model.
    controller->DrawInUseToken();
    ASSERT_EQ(controller->LookUpInUseIndex(), 1);
    ASSERT_EQ(controller->FetchInUseSelector(), 1);
    Device("FAKE").log.clear();
    EXPECT_EQ(controller->CheckNodeInUse(), 1);
    EXPECT_EQ(controller->SetInUse(0), 1);
    EXPECT_TRUE(Device("FAKE").log.empty());
}

TEST_F(ControllerInUseTest, TheRenewalWritesTheCurrentRunsDevice)
{
    ASSERT_NE(AddController("FREE", ctype::FCU, "04A5C1000301"), nullptr);
    g_strCurrentNeuronID = "04A5C1000301";
    g_nCurrentControllerType = ctype::FCU;
    ASSERT_EQ(WriteInUseValue(0x4321, 11), 1);
    EXPECT_EQ(Value16(Device("FREE"), "nviInUse"), 0x4321);
    // A node that does not give the selector is not written.
    Device("FREE").faults.noAnswer = true;
    // The refused write is a release: the node keeps 0x4321 although 0 was asked for, and the
    // caller learns it from the return value 0.
    EXPECT_EQ(WriteInUseValue(0, 11), 0);
    EXPECT_EQ(Value16(Device("FREE"), "nviInUse"), 0x4321);
}

TEST(InUseToken, TheTokenFollowsTheClockAndAThermostatNeverDrawsItsReservedValues)
{
    // This clock moves only when it is advanced, so the two draws below see the same time and must
    // give the same token.
    platform::VirtualClock clock;
    CController first, second, thermostat;
    first.DrawInUseToken();
    second.DrawInUseToken();
    EXPECT_EQ(first.m_wInUseToken, second.m_wInUseToken) << "one seed, one token";
    // The limit of 32767 keeps a token away from 0xFFFF, which means free, and from the 0xFA81 of
    // a taken thermostat.
    EXPECT_LE(first.m_wInUseToken, 32767);
    thermostat.SetControllerType(ctype::K2410);
    for (int second = 0; second < 2000; ++second) {
        // Each step moves the clock on by one second, so the loop tries 2000 different times and
        // would meet a draw of 0 if the thermostat did not avoid it.
        clock.advance(1000);
        thermostat.DrawInUseToken();
        ASSERT_NE(thermostat.m_wInUseToken, 0);
        ASSERT_LE(thermostat.m_wInUseToken, 32767);
    }
}
