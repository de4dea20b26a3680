#pragma once
// The tip a key left beside a field. QToolTip::hideText leaves the last tip on view a moment longer
// (it goes on a timer), so a key after it would seem told by it: HideTip hides it at once, and a tip
// on view after the key is the key's own. Header only.
#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace plugintest {

inline void HideTip()
{
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label"))
            window->hide();
}

// The tip on view, or empty.
inline QString ShownTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace plugintest
