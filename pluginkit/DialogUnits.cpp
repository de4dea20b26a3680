/*
 * Turns dialog units into pixels from the measured letter widths and height of a font, and places
 * widgets by them.
 */
#include "DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace pluginkit {

QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The advance of 52 letters over 26 is twice the average, so 390 gives 15, and (15 + 1) / 2
    // rounds 7.5 up to 8.
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the letters, rounded half up.
    const int width = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {std::max(width, 1), std::max(metrics.height(), 1)};
}

QRect DialogUnitsToPixels(const QFont& font, const QRect& units)
{
    const QSize base = DialogBaseUnits(font);
    // Multiplied before dividing to keep the fraction: 50 units across at a base of 7 give 350 / 4
    // = 87.
    return {units.x() * base.width() / 4, units.y() * base.height() / 8, units.width() * base.width() / 4,
            units.height() * base.height() / 8};
}

QSize DialogUnitsToPixels(const QFont& font, const QSize& units)
{
    return DialogUnitsToPixels(font, QRect(QPoint(0, 0), units)).size();
}

void PlaceInDialogUnits(QWidget* widget, const QRect& units)
{
    if (!widget)
        return;
    const QWidget* parent = widget->parentWidget();
    widget->setGeometry(DialogUnitsToPixels(parent ? parent->font() : widget->font(), units));
}

} // namespace pluginkit
