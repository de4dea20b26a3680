// The VAV II's flow-sensor database ("LumtMisc.mdb") as a file from outside may be: any bytes, a
// database of something else, rows with texts where numbers belong. The sensor list and every
// sensor's table are read without fault, and the file is never taken for more than it holds.
#include "FlowSensorDatabase.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir work;
    platform::setLogDirectory(work.filePath("logs"));
    platform::setDataDirectory(work.filePath("data"));
    platform::setInstallDirectory(work.filePath("install"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = flowbox::CFlowSensorDatabase::Path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path + QStringLiteral("-journal"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    flowbox::CFlowSensorDatabase sensors;
    for (const QString& name : sensors.Names())
        sensors.Find(name);
    sensors.Find(QStringLiteral("PITOT"));
    return 0;
}
