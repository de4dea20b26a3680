#pragma once
// What runs while the thread that installed it waits on the system clock (Clock.h: sleep and
// waitFor), about every 25 ms: the program keeps its windows drawn there. It never runs inside
// itself, and not on other threads.
#include <functional>

namespace platform {

// An empty function removes it.
void setWaitPump(std::function<void()> pump);
// True on the pump's thread while it waits on the system clock: work that must not start inside a
// wait (a timer's request on the connection) looks here.
bool insideWait();

} // namespace platform
