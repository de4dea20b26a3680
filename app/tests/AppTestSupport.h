#pragma once
// A fixture that runs the application object in the test's private folders, with the communication
// stand-in of the model's tests.
#include "CCorvexGenericDatabase.h"
#include "CTestApp.h"
#include "Clock.h"
#include "CommServices.h"
#include "ModelTestSupport.h"
#include "Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePrivateCatalogues(m_catalogueDir);
        auto comm = std::make_unique<FakeComm>();
        m_comm = comm.get();
        m_app = std::make_unique<CTestApp>(std::move(comm));
    }
    void TearDown() override
    {
        if (m_started)
            m_app->ExitInstance();
        m_app.reset();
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
        // Records end in CR LF.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << QString(line).remove(stamp);
        return texts;
    }

    testsupport::TempDir m_catalogueDir;
    platform::VirtualClock m_clock;
    FakeComm* m_comm = nullptr;
    std::unique_ptr<CTestApp> m_app;
    bool m_started = false;
};
