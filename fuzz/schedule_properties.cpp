// The schedule control's property stream as a host's file keeps it: loaded (or refused whole) into a
// control in its window, saved again and loaded back.
#include "CQENScheduleCtrl.h"
#include "GuiApplication.h"

#include <QWidget>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: at exit the application's font and style data go first.
    static QWidget* host = new QWidget;
    static timegrid::CQENScheduleCtrl* control = [] {
        auto* c = new timegrid::CQENScheduleCtrl(host);
        c->setGeometry(10, 10, 400, 220);
        host->show();
        return c;
    }();
    static const QByteArray defaults = control->SaveProperties();
    control->LoadProperties(defaults);
    if (!control->LoadProperties(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const QByteArray saved = control->SaveProperties();
    if (!control->LoadProperties(saved) || control->SaveProperties() != saved)
        std::abort();
    control->SetWholeSchedule(control->GetWholeSchedule(0), 0);
    return 0;
}
