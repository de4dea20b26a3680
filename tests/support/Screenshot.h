#pragma once
// For tests of windows: with LUMETRA_SCREENSHOT_DIR set (make screenshots), the window is shown and
// grabbed from the screen into that folder as <name>.png. Header only, for GUI tests.
#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace testsupport {

inline void screenshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    window->show();
    window->raise();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    if (QScreen* screen = window->screen())
        screen->grabWindow(window->winId()).save(dir + "/" + name + ".png");
}

} // namespace testsupport
