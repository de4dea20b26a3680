#include "PluginCall.h"

#include "ControllerModels.h"
#include "Paths.h"
#include "TestSupport.h"
#include "PluginKitStrings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace pluginkit;

namespace {

// Points the host at the test plug-ins for one test.
class PluginCallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setInstallDirectory(testsupport::testPluginBase());
        SetPluginBaseDirectory(testsupport::testPluginBase());
        qputenv("LUMETRA_TESTPLUGIN_LOG", m_dir.file("calls.jsonl").toLocal8Bit());
    }
    void TearDown() override
    {
        models::DropOverridesForTests();
        SetPluginBaseDirectory({});
        platform::setInstallDirectory(testsupport::binDirectory());
        qunsetenv("LUMETRA_TESTPLUGIN_LOG");
    }
    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> result;
        QFile file(m_dir.file("calls.jsonl"));
        if (file.open(QIODevice::ReadOnly))
            while (!file.atEnd())
                result << QJsonDocument::fromJson(file.readLine()).object();
        return result;
    }
    static bool mappedInProcess(const QString& path)
    {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path.toLocal8Bit());
    }

    testsupport::TempDir m_dir;
};

} // namespace

TEST(PluginTable, TypesMapToTheirDeliverables)
{
    const struct {
        int type;
        const char* name;
    } cases[] = {{1, "Airhandler"}, {3, "Flowbox"},   {5, "HMRDLL"},       {6, "Remoteio"},
                 {8, "Keypane"},    {42, "TWireConfig"}, {43, "vn36bconfig"}, {201, "ADAPTCFG"},
                 {0, ""},           {2, ""},          {255, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PluginNameForType(c.type), QString(c.name)) << c.type;
}

TEST(PluginTable, AStandInAnswersForATypeUntilItsRowIsDropped)
{
    models::ControllerModel row = models::Of(ctype::HYD);
    row.plugin = "standin_no_exports";
    models::OverrideForTests(row);
    EXPECT_EQ(PluginNameForType(ctype::HYD), "standin_no_exports");
    EXPECT_EQ(PluginNameForType(ctype::FCU), "Fancoil") << "the other rows stay";
    EXPECT_EQ(models::Of(ctype::HYD).catalogue, QString("HydGeneric.mdb")) << "the row's other facts stay";
    models::DropOverridesForTests();
    EXPECT_EQ(PluginNameForType(ctype::HYD), "Hydrix");
}

TEST(PluginTable, ALibraryStandInAnswersUntilDropped)
{
    SetLibraryStandInForTests("QENLOGS", "standin_logs_viewer");
    EXPECT_TRUE(PluginPath("QENLOGS").endsWith("/CONTROLLERDLLS/standin_logs_viewer.so"));
    SetLibraryStandInForTests("QENLOGS", {});
    EXPECT_TRUE(PluginPath("QENLOGS").endsWith("/CONTROLLERDLLS/QENLOGS.so"));
}

TEST(PluginTable, FolderLiesUnderTheDatabaseLibrary)
{
    EXPECT_EQ(PluginDirectory(), testsupport::binDirectory() + "/CONTROLLERDLLS");
}

TEST_F(PluginCallTest, LoadsCallsAndFreesThePlugin)
{
    QString path;
    {
        PluginCall call(QStringLiteral("standin_recorder_a"));
        ASSERT_TRUE(call.Load());
        path = call.Path();
        auto probe = call.Resolve<void (*)(QString)>("RecordProbe");
        ASSERT_NE(probe, nullptr);
        probe(QStringLiteral("hello"));
        EXPECT_TRUE(mappedInProcess(path));
    }
    EXPECT_FALSE(mappedInProcess(path));
    ASSERT_EQ(calls().size(), 1);
    EXPECT_EQ(calls()[0]["module"].toString(), "standin_recorder_a");
    EXPECT_EQ(calls()[0]["text"].toString(), "hello");
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(PluginCallTest, FileNameMatchesWithoutRegardToCase)
{
    EXPECT_TRUE(PluginPath("STANDIN_RECORDER_A").endsWith("/CONTROLLERDLLS/standin_recorder_a.so"));
    PluginCall call(QStringLiteral("STANDIN_VN36B"));
    EXPECT_TRUE(call.Load());
}

TEST_F(PluginCallTest, MissingPluginOrTypeWithoutPluginIsReported)
{
    // No plug-in for 0 and 2; the FCU's is shipped but not in this folder.
    for (int type : {0, 2, int(ctype::FCU)}) {
        testsupport::messages().clear();
        PluginCall call = PluginCall::ForControllerType(type);
        EXPECT_FALSE(call.Undelivered()) << type;
        EXPECT_FALSE(call.Load()) << type;
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{"Unable to load the specified controller's DLL. Please check that the DLL is in the "
                              "correct path (" + testsupport::testPluginBase() + "/CONTROLLERDLLS)"})
            << type;
    }
}

TEST_F(PluginCallTest, AModelWhosePluginIsNotShippedSaysSo)
{
    const struct {
        int type;
        const char* model;
    } cases[] = {{ctype::Keypane, "VN36 Keypane"}, {ctype::KQRS1, "KQRS1"}, {ctype::KQRS2, "KQRS2"},
                 {ctype::Tidewire, "Tidewire"}};
    for (const auto& c : cases) {
        testsupport::messages().clear();
        PluginCall call = PluginCall::ForControllerType(c.type);
        EXPECT_TRUE(call.Undelivered()) << c.model;
        EXPECT_FALSE(call.TryLoad()) << c.model;
        EXPECT_EQ(testsupport::messages().count(), 0) << "a silent load stays silent";
        EXPECT_FALSE(call.Load()) << c.model;
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{QString("Lumetra has no configuration screen for %1; it is commissioned with the "
                                      "catalogue's defaults.").arg(c.model)});
    }
    // The models this product ships are all called, those still being built included.
    for (const models::ControllerModel& model : models::All()) {
        if (model.plugin && model.type != ctype::Keypane && model.type != ctype::KQRS1 && model.type != ctype::KQRS2 &&
            model.type != ctype::Tidewire) {
            EXPECT_FALSE(PluginCall::ForControllerType(model.type).Undelivered()) << model.name;
        }
    }
    // Told once in an operation, however often it asks.
    testsupport::messages().clear();
    {
        PluginNoticeScope scope;
        for (int i = 0; i < 3; ++i)
            PluginCall::ForControllerType(ctype::KQRS1).Load();
        EXPECT_TRUE(scope.Failures().empty()) << "not a failure of the installation";
    }
    EXPECT_EQ(testsupport::messages().count(), 1);
}

TEST_F(PluginCallTest, MissingExportIsReportedAndThePluginFreed)
{
    models::ControllerModel row = models::Of(ctype::HYD);
    row.plugin = "standin_no_exports"; // a library without the export
    models::OverrideForTests(row);
    PluginCall call = PluginCall::ForControllerType(ctype::HYD);
    ASSERT_TRUE(call.Load());
    QString path = call.Path();
    EXPECT_EQ(call.Resolve<void (*)()>("ShowConfigurationScreen"), nullptr);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"Requested service is not supported from the controller DLL."});
    EXPECT_FALSE(call.IsLoaded());
    EXPECT_FALSE(mappedInProcess(path));
}

TEST_F(PluginCallTest, RefusesAPluginOutsideTheInstallTree)
{
    platform::setInstallDirectory(testsupport::binDirectory());
    PluginCall call(QStringLiteral("standin_recorder_a"));
    EXPECT_FALSE(call.Load());
    EXPECT_EQ(testsupport::messages().count(), 1);
}
