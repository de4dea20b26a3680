// A VN36B uploaded from the simulated controller into the project: each application's rows replaced
// as one, or kept when its upload or its storing fails, the plug-in's demand-limit upload and
// schedule bindings, the flags for the next commissioning.
#include "VN36BFixture.h"

#include "CommissioningStrings.h"
#include "MessageBox.h"
#include "PluginCall.h"
#include "VN36BPlugin.h"

#include <QFile>
#include <QJsonArray>

using vn36btest::VN36BProjectTest;

namespace {

// The message naming the plug-in folder under base.
QString PluginNotLoaded(const QString& base)
{
    // Tests compare this text whole, so the base folder has to appear exactly as it was given to
    // SetPluginBaseDirectory.
    return "Unable to load the specified controller's DLL. Please check that the DLL is in the correct path (" + base +
           "/CONTROLLERDLLS)";
}

// Puts the device and the project out of step: the device keeps what commissioning sent it, while
// the project gains one alarm and one holiday the device lacks. After an upload, a list without
// "Extra" or "Other" was replaced, and a list still holding it was kept.
class VN36BUploadTest : public VN36BProjectTest {
protected:
    void SetUp() override
    {
        VN36BProjectTest::SetUp();
        // The device holds the project's applications; the project then moves away from them.
        Db().SetFVChangedStatus(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(), 0);
        // The commissioning must come before the extra rows are added; otherwise they would be
        // sent to the device too and come back with the upload.
        ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1) << testsupport::messages().texts().join('\n').toStdString();
        CAlarmInfo extra;
        extra.szAlarmName = "Extra";
        extra.ushDeviceID = ctype::VN36A;
        extra.nSubnetID = 1;
        extra.nNodeID = m_ahu->GetNodeID();
        ASSERT_EQ(Db().AddVN36BAlarmsInfo(m_network->GetNetworkID(), m_vn36bId, &extra, 0), 1);
        CHolidayConfig other;
        other.nHolidayArrayIndex = 7;
        other.szHolidayName = "Other";
        other.nStartMonth = other.nEndMonth = 12;
        other.nStartDay = other.nEndDay = 24;
        ASSERT_EQ(Db().AddVN36BHolidaysInfo(m_vn36bId, &other, 0), 1);
        // Messages and plug-in calls left from the commissioning are dropped, so a test's message
        // lists and call indexes start at its own upload.
        testsupport::messages().clear();
        QFile::remove(m_pluginDir.file("calls.jsonl"));
    }
    QStringList Alarms() { return Names("AlarmConfig", "szAlarmName"); }
    QStringList Holidays() { return Names("HolidayConfig", "szHolidayName"); }
    QStringList Globals()
    {
        // Row order is insertion order here, which lets a test check the sequence in which the
        // schedules were stored.
        return testsupport::queryRows(Db(),
                                      "SELECT \"szGlobalScheduleName\" FROM \"GlobalSchedule\" WHERE \"nVN36BID\" = ? "
                                      "ORDER BY rowid",
                                      {qint64(m_vn36bId)});
    }
    // Makes storing fail at the first insert into the table. SQLite's ABORT undoes only the
    // failing statement and leaves the transaction open, so rows deleted earlier survive only if
    // the storing code rolls back as a whole.
    void RefuseInserts(const char* table)
    {
        Db().ExecuteSQL(QStringLiteral("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                       "'refused'); END")
                            .arg(QLatin1String(table)));
    }
    // The exports called since the log was last removed, in call order and with repeats kept.
    QStringList Exports()
    {
        QStringList names;
        for (const QJsonObject& call : m_plugins->Calls())
            names << call["export"].toString();
        return names;
    }
    const QString kClosing = QString(commstr::VN36B_UPLOAD_FAILED).arg(commstr::UPLOAD_HINT);
};

} // namespace

TEST_F(VN36BUploadTest, ReplacesTheProjectsRowsOfEveryApplicationAndFlagsThemForDownload)
{
    // Starting from all zeros proves that the upload itself raised the three flags.
    SetExtension(vn36bplugin::kDownloadFlagsRecord, "0~0~0");
    EXPECT_EQ(m_vn36b->UploadVN36B(), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Alarms(), QStringList{"High temp"});
    EXPECT_EQ(Holidays(), QStringList{"New year"});
    EXPECT_EQ(Names("TrendConfig", "szTrendName"), QStringList{"Zone temps"});
    EXPECT_EQ(Globals(), (QStringList{"Offices", "Lobby", "Stores"})) << "masters, then shifted, then followers";
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT \"Controller_ID\" FROM \"ScheduleAssignment\" WHERE \"nVN36BID\" = ?",
                                     {qint64(m_vn36bId)}),
              QStringList{QString::number(m_ahu->GetNodeID())});
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~1~1");
    EXPECT_EQ(m_vn36b->GetConfigState(), 1);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();

    const QList<QJsonObject> calls = m_plugins->Calls();
    // An assertion that stops the test, because the lines below index the first and second call
    // directly.
    ASSERT_EQ(Exports(), (QStringList{"CreateScheduleBindings", "UploadDLCAndCreateBindings"}));
    EXPECT_EQ(calls[0]["before"].toObject(),
              (QJsonObject{{"Offices", QJsonArray{QStringLiteral("1/%1").arg(m_ahu->GetNodeID())}}}))
        << "the assignments as they stood before the upload";
    EXPECT_EQ(calls[0]["useCallback"], 1);
    EXPECT_EQ(calls[1]["record"]["ID"].toInt(), m_vn36bId);
    // The error code must be zero on entry, so that a code found after the call can only be the
    // plug-in's.
    EXPECT_EQ(calls[1]["errorCodeBefore"], 0);

    // Marks the end of the upload's requests, so that the codes examined below belong to the
    // second commissioning alone.
    const std::size_t from = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    const std::vector<int> next = Codes(from);
    EXPECT_TRUE(Has(next, vn36btest::kAlarmsDownload) && Has(next, vn36btest::kTrendsDownload)
                && Has(next, vn36btest::kSchedulesDownload))
        << "the next commissioning downloads everything";
    EXPECT_TRUE(Has(next, vn36btest::kDemandLimitDownload)) << "the uploaded demand-limit control too";
}

// One fault and the rows expected after it. Either a request code is refused by the device or a
// table refuses inserts; the other member stays at its "none" value. For example,
// GlobalScheduleRowsRefused expects "Extra" gone but "Other" still there: alarms were replaced,
// while holidays stayed because they are stored together with the global schedules.
struct UploadFault {
    const char* name;
    int refusedRequest;       // 0: none
    const char* refusedTable; // null: none
    QStringList alarms, holidays;
};

class VN36BUploadFaultTest : public VN36BUploadTest, public ::testing::WithParamInterface<UploadFault> {};

TEST_P(VN36BUploadFaultTest, AnApplicationWhoseUploadOrStoreFailsKeepsItsRows)
{
    const UploadFault& c = GetParam();
    // The faults are set only now, after SetUp, so the commissioning there runs without them.
    if (c.refusedRequest)
        device.inspect([&](vn36bsim::SimController& s) { s.refusedCodes.insert(c.refusedRequest); });
    if (c.refusedTable)
        RefuseInserts(c.refusedTable);
    // Needs no column in the cases: the project's global schedules were not changed after
    // commissioning, so the same list is expected whether they are kept or replaced.
    const QStringList globalsBefore = Globals();
    const std::size_t from = RequestCount();
    EXPECT_EQ(m_vn36b->UploadVN36B(), 0);
    EXPECT_EQ(Alarms(), c.alarms);
    EXPECT_EQ(Holidays(), c.holidays);
    EXPECT_EQ(Globals(), globalsBefore);
    EXPECT_TRUE(Has(Codes(from), vn36btest::kTrendsUpload)) << "the next applications go on";
    EXPECT_TRUE(Exports().contains("UploadDLCAndCreateBindings"));
    EXPECT_EQ(testsupport::messages().lastText(), kClosing);
    // The type is masked because it can carry button bits beside the icon.
    EXPECT_EQ(testsupport::messages().messages().back().type & platform::MB_ICONMASK, platform::MB_ICONWARNING);
    // A failed upload still raises all the flags, not just those of the applications that were
    // stored.
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~1~1");
    EXPECT_EQ(m_vn36b->GetConfigState(), 1);
}

// The lambda turns each case's name into the test's suffix; googletest accepts only unique names
// of letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Faults, VN36BUploadFaultTest,
    ::testing::Values(
        UploadFault{"AlarmUploadRefused", vn36btest::kAlarmsUpload, nullptr, {"Extra", "High temp"}, {"New year"}},
        UploadFault{"AlarmRowsRefused", 0, "AlarmConfig", {"Extra", "High temp"}, {"New year"}},
        UploadFault{"GlobalScheduleRowsRefused", 0, "GlobalSchedule", {"High temp"}, {"New year", "Other"}},
        UploadFault{"ScheduleUploadRefused", vn36btest::kSchedulesUpload, nullptr, {"High temp"}, {"New year", "Other"}}),
    [](const ::testing::TestParamInfo<UploadFault>& info) { return std::string(info.param.name); });

// Whole message lists are compared, so an additional closing message would fail a case. Code 5 is
// a warning: its message appears, yet the upload returns 1. A refusal with code 0 returns 0 and
// shows nothing.
TEST_F(VN36BUploadTest, ThePluginsErrorCodesAndTheVersionGateOfTheDemandLimitStep)
{
    const QString hint = commstr::UPLOAD_HINT;
    struct Case {
        const char* name;
        QByteArray version;
        int answer, errorCode;
        QStringList messages;
        int result;
    };
    // Codes 2 to 4 are followed by the upload hint, while codes 1 and 5 stand alone.
    const Case cases[] = {
        {"old version", "02.01.00", 1, 0, {commstr::DLC_UPLOAD_NOT_SUPPORTED}, 1},
        {"warning 5", "VN36B 2.10.0042", 1, 5, {commstr::UPLOAD_ERROR_5}, 1},
        {"code 1", "VN36B 2.10.0042", 0, 1, {commstr::UPLOAD_ERROR_1}, 0},
        {"code 2", "VN36B 2.10.0042", 0, 2, {QString(commstr::UPLOAD_ERROR_2) + " " + hint}, 0},
        {"code 3", "VN36B 2.10.0042", 0, 3, {QString(commstr::UPLOAD_ERROR_3) + " " + hint}, 0},
        {"code 4", "VN36B 2.10.0042", 0, 4, {QString(commstr::UPLOAD_ERROR_4) + " " + hint}, 0},
        {"refused without a code", "VN36B 2.10.0042", 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVersion(c.version);
        m_plugins->Script({{"answers", QJsonObject{{"UploadDLCAndCreateBindings", c.answer}}},
                           {"dlcErrorCode", c.errorCode}});
        // All cases share one fixture, so the previous case's messages must go before the next
        // upload.
        testsupport::messages().clear();
        EXPECT_EQ(m_vn36b->UploadVN36B(), c.result);
        EXPECT_EQ(testsupport::messages().texts(), c.messages) << "no second message after the step's own";
    }
}

// The same message is expected twice, once from the schedule bindings and once from the
// demand-limit step, with no closing message after them.
TEST_F(VN36BUploadTest, AMissingPluginFailsTheBindingsAndTheDemandLimitStep)
{
    testsupport::TempDir empty;
    pluginkit::SetPluginBaseDirectory(empty.path());
    EXPECT_EQ(m_vn36b->UploadVN36B(), 0);
    EXPECT_EQ(testsupport::messages().texts(), (QStringList{PluginNotLoaded(empty.path()), PluginNotLoaded(empty.path())}));
    EXPECT_EQ(Alarms(), QStringList{"High temp"}) << "what was uploaded is stored";
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~1~1");
}

// The caller's map must come back empty whether the plug-in ran or could not be loaded.
TEST_F(VN36BUploadTest, ScheduleBindingsConsumeTheAssignmentsOnEveryPath)
{
    CScheduleAssignMap before;
    before["Offices"].push_back(std::make_unique<CScheduleAssignInfo>());
    QStringList results;
    // A controller whose binding failed is reported through the results list, while the call
    // itself still returns 1.
    m_plugins->Script({{"bindingFailures", QJsonArray{"AHU_1"}}});
    EXPECT_EQ(m_vn36b->CreateVN36BScheduleBindings(0, before, results, 0), 1);
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(results, QStringList{"AHU_1"});
    const QJsonObject call = m_plugins->Calls().back();
    EXPECT_EQ(call["useCallback"], 0);
    EXPECT_EQ(call["record"]["Controller_Name"], "VN36B_1");

    testsupport::TempDir empty;
    pluginkit::SetPluginBaseDirectory(empty.path());
    // The first call emptied the map; without a new entry the emptiness check below would pass
    // without proving anything.
    before["Offices"].push_back(std::make_unique<CScheduleAssignInfo>());
    EXPECT_EQ(m_vn36b->CreateVN36BScheduleBindings(0, before, results, 1), 0);
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(testsupport::messages().lastText(), PluginNotLoaded(empty.path()));
}
