// The VAV II's duct-size files ("DuctDiameter.txt", "Metric_DuctDiameter.txt") as a user may edit
// them: any lines, names and areas, a unit header or none. The table reads every line or says it
// cannot, and the page's look-ups stay inside it.
// Input: [metric and the asked unit][file...]
#include "DuctSizeTable.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
QTemporaryDir* work = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    work = new QTemporaryDir;
    platform::setLogDirectory(work->filePath("logs"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 16384)
        return 0;
    const bool metric = data[0] & 1;
    const int askedUnit = data[0] >> 1 & 1;
    const QString path = work->filePath(flowbox::CDuctSizeTable::FileName(metric));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    flowbox::CDuctSizeTable table;
    if (!table.Load(path, metric, metric ? 0.0047f : 0.0506f, metric ? 0.0346f : 0.372f, [&] { return askedUnit; }))
        return 0;
    if (table.Names().size() != table.Areas().size())
        std::abort();
    for (int i = 0; i < table.Names().size(); ++i) {
        table.AreaOf(table.Names()[i]);
        const std::optional<flowbox::CDuctSizeTable::Selection> chosen =
            table.Select(table.Areas()[i].toFloat(), table.Names()[i].left(3));
        if (chosen && (chosen->index < 0 || chosen->index >= table.Names().size()))
            std::abort();
    }
    return 0;
}
