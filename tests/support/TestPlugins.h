#pragma once
// The recording test plug-ins (pluginkit/tests/plugins) for tests of hosts that call plug-in exports.
// Header only: tests that include it link pluginkit.
#include "Paths.h"
#include "PluginCall.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

// The recording test plug-ins in place of the shipped ones for the life of the object; they log
// their calls in the folder's "calls.jsonl" and follow its "script.json".
class TestPlugins {
public:
    explicit TestPlugins(const testsupport::TempDir& folder)
        : m_log(folder.file("calls.jsonl")), m_script(folder.file("script.json"))
    {
        platform::setInstallDirectory(testsupport::testPluginBase());
        pluginkit::SetPluginBaseDirectory(testsupport::testPluginBase());
        qputenv("LUMETRA_TESTPLUGIN_LOG", m_log.toLocal8Bit());
        qputenv("LUMETRA_TESTPLUGIN_SCRIPT", m_script.toLocal8Bit());
    }
    ~TestPlugins()
    {
        pluginkit::SetPluginBaseDirectory({});
        platform::setInstallDirectory(testsupport::binDirectory());
        qunsetenv("LUMETRA_TESTPLUGIN_LOG");
        qunsetenv("LUMETRA_TESTPLUGIN_SCRIPT");
    }
    TestPlugins(const TestPlugins&) = delete;
    TestPlugins& operator=(const TestPlugins&) = delete;

    void Script(const QJsonObject& actions) const
    {
        QFile file(m_script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(actions).toJson());
    }
    // Points the host at another installation (its plug-ins in dir's "CONTROLLERDLLS") for the rest
    // of the object's life.
    static void UseInstallation(const QString& dir)
    {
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
    QString m_log;
    QString m_script;
};
