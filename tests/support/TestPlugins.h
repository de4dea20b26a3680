#pragma once
// The recording test plug-ins (pluginkit/tests/plugins) for tests of hosts that call plug-in exports.
// Header only: tests that include it link pluginkit.
#include "ControllerModels.h"
#include "Paths.h"
#include "PluginCall.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

// Which test stand-in answers for which controller type, and for which library of the plug-in
// folder, while a TestPlugins object lives. The stand-ins have names of their own: a shipped module
// never shares a file name with one.
struct TypeStandIn {
    int type;
    const char* standIn;
};
inline constexpr TypeStandIn kTypeStandIns[] = {
    {ctype::Keypane2, "standin_recorder_d"}, {ctype::VN36B, "standin_vn36b"},
    {ctype::FCU, "standin_sheet"},          {ctype::HYD, "standin_no_exports"},
};
struct LibraryStandIn {
    const char* library;
    const char* standIn;
};
inline constexpr LibraryStandIn kLibraryStandIns[] = {
    {"QENLOGS", "standin_logs_viewer"},
    {"QENNetworkGroup", "standin_network_groups"},
};

// The recording test plug-ins in place of the shipped ones for the life of the object; they log
// their calls in the folder's "calls.jsonl" and follow its "script.json".
class TestPlugins {
public:
    explicit TestPlugins(const testsupport::TempDir& folder)
        : m_log(folder.file("calls.jsonl")), m_script(folder.file("script.json"))
    {
        platform::setInstallDirectory(testsupport::testPluginBase());
        pluginkit::SetPluginBaseDirectory(testsupport::testPluginBase());
        for (const TypeStandIn& standIn : kTypeStandIns)
            Answer(standIn.type, standIn.standIn);
        for (const LibraryStandIn& standIn : kLibraryStandIns)
            pluginkit::SetLibraryStandInForTests(QLatin1String(standIn.library), QLatin1String(standIn.standIn));
        qputenv("LUMETRA_TESTPLUGIN_LOG", m_log.toLocal8Bit());
        qputenv("LUMETRA_TESTPLUGIN_SCRIPT", m_script.toLocal8Bit());
    }
    ~TestPlugins()
    {
        DropStandIns();
        pluginkit::SetPluginBaseDirectory({});
        platform::setInstallDirectory(testsupport::binDirectory());
        qunsetenv("LUMETRA_TESTPLUGIN_LOG");
        qunsetenv("LUMETRA_TESTPLUGIN_SCRIPT");
    }
    TestPlugins(const TestPlugins&) = delete;
    TestPlugins& operator=(const TestPlugins&) = delete;

    // The stand-in answers for the type from now on.
    static void Answer(int type, const char* standIn)
    {
        models::ControllerModel row = models::Of(type);
        row.plugin = standIn;
        models::OverrideForTests(row);
    }
    // The stand-in that answers for the type (or the library) while the object lives: the name its
    // calls are recorded under.
    static QString StandInFor(int type)
    {
        for (const TypeStandIn& standIn : kTypeStandIns)
            if (standIn.type == type)
                return QLatin1String(standIn.standIn);
        return {};
    }
    static QString StandInFor(const char* library)
    {
        for (const LibraryStandIn& standIn : kLibraryStandIns)
            if (qstrcmp(standIn.library, library) == 0)
                return QLatin1String(standIn.standIn);
        return {};
    }

    void Script(const QJsonObject& actions) const
    {
        QFile file(m_script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(actions).toJson());
    }
    // Points the host at another installation (its plug-ins in dir's "CONTROLLERDLLS", by the
    // deliverables' names: no stand-in answers there) for the rest of the object's life.
    static void UseInstallation(const QString& dir)
    {
        DropStandIns();
        platform::setInstallDirectory(dir);
        pluginkit::SetPluginBaseDirectory(dir);
    }
    // The plug-in files mapped into the process now: those of any "CONTROLLERDLLS" folder.
    static QStringList LoadedPlugins()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QStringList paths;
        if (!maps.open(QIODevice::ReadOnly))
            return paths;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf('/');
            const QString path = at < 0 ? QString() : QString::fromLocal8Bit(line.mid(at));
            if (path.contains(QStringLiteral("/CONTROLLERDLLS/")) && !paths.contains(path))
                paths << path;
        }
        return paths;
    }
    QList<QJsonObject> Calls() const
    {
        QList<QJsonObject> result;
        QFile file(m_log);
        if (file.open(QIODevice::ReadOnly))
            while (!file.atEnd())
                result << QJsonDocument::fromJson(file.readLine()).object();
        return result;
    }

private:
    static void DropStandIns()
    {
        models::DropOverridesForTests();
        for (const LibraryStandIn& standIn : kLibraryStandIns)
            pluginkit::SetLibraryStandInForTests(QLatin1String(standIn.library), {});
    }

    QString m_log;
    QString m_script;
};
