// Alarm records as hosts hand them to the alarm control ("$$"-separated fields from a controller's
// alarm list): parsed, formatted for the line, stored and sorted in the control, stepped through,
// and the control's saved state read back.
#include "AlarmRecord.h"
#include "CAlarmCtrl.h"
#include "GuiApplication.h"

#include <QVariant>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // One record per line of the input.
    const QStringList records = text.split(QLatin1Char('\n'));
    for (const QString& record : records) {
        const alarmctl::AlarmRecord parsed = alarmctl::ParseAlarmString(record);
        alarmctl::FormatAlarmLine(parsed);
        alarmctl::DisplayUnit(parsed);
    }
    alarmctl::CAlarmCtrl control;
    control.AddAlarmData(QVariant(records));
    control.AddAlarm(&text);
    control.OnViewNext();
    control.LineText();
    control.SetAlarmData(QVariant(records));
    control.OnViewNext();
    control.AddAlarmHistoryData(QVariant(records));
    control.LoadState(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
