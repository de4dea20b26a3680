#pragma once
// The widget targets' application: made once and never torn down. A bounded run ends through exit(),
// and Qt's teardown then (the offscreen platform's context, font caches) is no part of the code under
// test, so the process leaves without it. Findings end the run through _Exit and keep their status.
#include <QApplication>

#include <cstdlib>

namespace fuzzing {

inline void StartGuiApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* const app = new QApplication(*argc, *argv);
    (void)app;
    // Registered after the application's own exit work, so it runs first.
    std::atexit([] { std::_Exit(0); });
}

} // namespace fuzzing
