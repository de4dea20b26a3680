// A schedule string from a controller or a project (the hosts hand it to the schedule control as it
// came): set into the grid of each host's layout as text and as byte string, organised, read back.
#include "CQENScheduleCtrl.h"
#include "GuiApplication.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct Layout {
    short scheduleType, specialDays, events, states, tempDays, autoOrganize;
};
// The three hosts' layouts.
constexpr Layout kLayouts[] = {{0, 3, 6, 4, 2, 1}, {2, 1, 4, 4, 0, 0}, {1, 0, 4, 3, 0, 0}};

std::vector<timegrid::CQENScheduleCtrl*> controls;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartGuiApplication(argc, argv);
    // Never destroyed: at exit the application's font and style data go first.
    static QWidget* host = new QWidget;
    host->resize(420, 240);
    for (const Layout& l : kLayouts) {
        auto* control = new timegrid::CQENScheduleCtrl(host);
        control->setGeometry(10, 10, 400, 220);
        control->SetScheduleType(l.scheduleType);
        control->SetnSpecDays(l.specialDays);
        control->SetnEvents(l.events);
        control->SetnStates(l.states);
        control->SetnTempDays(l.tempDays);
        control->SetAutoOrganize(l.autoOrganize);
        controls.push_back(control);
    }
    host->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    timegrid::CQENScheduleCtrl& control = *controls[data[0] % controls.size()];
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    control.SetWholeSchedule(text, short(data[0] >> 4));
    const QString whole = control.GetWholeSchedule(0);
    control.SetScheduleFromByteString(text);
    control.GetScheduleInByteForm();
    control.OrganizeSchedule();
    control.GetState(short(data[0] % 8), short(data[0] % 7));
    // What the control gave is what it takes again.
    control.SetWholeSchedule(whole, 0);
    control.ClearWholeSchedule();
    return 0;
}
