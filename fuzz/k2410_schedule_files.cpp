// The K2410's schedule (".qss") and holiday (".qhs") files from a user or another machine: the
// header line and the page's hex text behind it. A file is taken only when it is one of its kind;
// what is taken goes into the schedule control's text and the holiday table as the pages put it.
#include "FuzzProject.h"

#include "CK2410Context.h"
#include "Holidays.h"
#include "Schedule.h"
#include "ScheduleFiles.h"

#include <cstdint>

namespace {
fuzzproject::FuzzProject* project = nullptr;
k2410::CK2410Context* context = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    context = new k2410::CK2410Context;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString schedule = k2410::PayloadOf(bytes, k2410::ScheduleFileKind::Schedule);
    if (!schedule.isEmpty()) {
        const QString image = k2410::ScheduleImageOf(schedule);
        k2410::ScheduleControlText(image);
    }
    const QString holidays = k2410::PayloadOf(bytes, k2410::ScheduleFileKind::Holiday);
    if (!holidays.isEmpty()) {
        k2410::CHolidayTable table(context->EnumTable());
        if (table.Decode(holidays)) {
            for (const k2410::CHolidayEntry& entry : table.Slots())
                table.ListText(entry);
            table.Encode();
        }
    }
    return 0;
}
