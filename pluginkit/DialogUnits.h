#pragma once
// Dialog layouts are given in dialog units: a quarter of the font's average character width across,
// an eighth of its height down.
#include <QRect>

class QFont;
class QWidget;

namespace pluginkit {

QSize DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const QFont& font, const QRect& units);
QSize DialogUnitsToPixels(const QFont& font, const QSize& units);
// Places and sizes a widget at a rectangle in dialog units of its parent's font.
void PlaceInDialogUnits(QWidget* widget, const QRect& units);

} // namespace pluginkit
