#pragma once
// The engine's fixed texts as strings, its trace lines and its step texts on the window's status bar.
#include "CLogFile.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommState.h"
#include "IProgressObserver.h"

#include <QString>

namespace commsteps {

inline QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

inline void Trace(const char* line)
{
    WriteTraceLine(text(line));
}

// The step on the status bar; logged, in the trace file too.
inline void ShowStep(const QString& step, bool log)
{
    NotifyProgressObservers([&](IProgressObserver& observer) { observer.StepText(step); });
    if (log)
        WriteTraceLine(step);
}

inline void ShowStep(const char* step)
{
    ShowStep(text(step), true);
}

inline void ClearStep()
{
    ShowStep(QString(), false);
}

// A wait for the device, which a channel that has stopped answering is not given
// (comm::stoppedAnswering): the polls and attempts around it then end at once.
inline void WaitForDevice(int milliseconds)
{
    if (!comm::stoppedAnswering())
        platform::clock().sleep(milliseconds);
}

} // namespace commsteps
