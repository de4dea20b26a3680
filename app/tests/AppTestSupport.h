#pragma once
// A communication stand-in that records what the program asks of it, and a fixture that runs the
// application object in the test's private folders.
#include "CCorvexGenericDatabase.h"
#include "CTestApp.h"
#include "TestSupport.h"
#include "Clock.h"
#include "CommServices.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

struct FakeComm : CommServices {
    int tapiResult = 1;
    int openResult = 1;
    int closeResult = 1;
    int queryResult = 1;
    bool hasSettings = true;
    CommSettings settings{1, 0, 1}; // a modem: no serial port probe
    int queries = 0;
    int closes = 0;
    int tapiEnds = 0;
    QStringList opens; // "telephone|destination|index|id|length"

    int InitializeTAPI() override { return tapiResult; }
    void UnInitializeTAPI() override { ++tapiEnds; }
    bool GetCommParameters(CommSettings& s) override
    {
        s = settings;
        return hasSettings;
    }
    int OpenComm(const QString& telephone, const QString& destination, int index, int id, int length) override
    {
        opens << QStringLiteral("%1|%2|%3|%4|%5").arg(telephone, destination).arg(index).arg(id).arg(length);
        return openResult;
    }
    int CloseComm(int) override
    {
        ++closes;
        return closeResult;
    }
    QString GetLastErrorText() override { return QStringLiteral("no link"); }
    int CreateLonChildWindow(QWidget*) override { return 1; }
    int CloseLonChildWindow() override { return 1; }
    int QueryLocalInterfaceStatus() override
    {
        ++queries;
        return queryResult;
    }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A private master catalogue: tests add and remove projects in it.
        const QString catalogue = m_catalogueDir.file("Generic.mdb");
        ASSERT_TRUE(QFile::copy(testsupport::binDirectory() + "/Database/Generic.mdb", catalogue));
        QFile::setPermissions(catalogue, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The models' catalogues beside it: adding a controller copies its images from them.
        const QDir shipped(testsupport::binDirectory() + "/Database");
        for (const QString& name : shipped.entryList({"*.mdb"}, QDir::Files))
            if (name != QLatin1String("Generic.mdb") && name != QLatin1String("project.mdb")) {
                ASSERT_TRUE(QFile::copy(shipped.filePath(name), m_catalogueDir.file(name))) << name.toStdString();
                QFile::setPermissions(m_catalogueDir.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        SetGenericDatabaseFolder(m_catalogueDir.path());
        CTestApp::SetInstanceServerDirectory(platform::runtimeDirectory());
        auto comm = std::make_unique<FakeComm>();
        m_comm = comm.get();
        m_app = std::make_unique<CTestApp>(std::move(comm));
    }
    void TearDown() override
    {
        if (m_started)
            m_app->ExitInstance();
        m_app.reset();
        CTestApp::SetInstanceServerDirectory({});
        SetGenericDatabaseFolder({});
    }
    int Start(QStringList arguments = {QStringLiteral("Lumetra"), QStringLiteral("-Embedding")})
    {
        m_started = m_app->InitInstance(arguments) != 0;
        return m_started ? 1 : 0;
    }
    // The texts of the trace log, without their time stamps.
    static QStringList TraceTexts()
    {
        QStringList texts;
        QFile file(CTestApp::TraceLogPath());
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        static const QRegularExpression stamp(QStringLiteral("^Date: \\S+ Time: \\S+ [ap]m "));
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            texts << QString(line).remove(stamp);
        return texts;
    }

    testsupport::TempDir m_catalogueDir;
    platform::VirtualClock m_clock;
    FakeComm* m_comm = nullptr;
    std::unique_ptr<CTestApp> m_app;
    bool m_started = false;
};
