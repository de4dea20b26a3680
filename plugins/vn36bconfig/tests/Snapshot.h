#pragma once
// Pictures of the screens for "make screenshots": with LUMETRA_SCREENSHOT_DIR set, the window is
// shown, laid out and saved there as <name>.png.
#include <QCoreApplication>
#include <QString>
#include <QWidget>

inline void Snapshot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    window.show();
    window.raise();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    window.grab().save(dir + QStringLiteral("/vn36b-") + name + QStringLiteral(".png"));
}
