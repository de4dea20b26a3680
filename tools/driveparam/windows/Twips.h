#pragma once
// Window places and sizes of the drive program are given in twips (1/1440 inch); the widgets take
// pixels at the screen's logical resolution.
#include <QRect>

class QWidget;

namespace rotavel {

int twipsToPixelsX(double twips, const QWidget* widget = nullptr);
int twipsToPixelsY(double twips, const QWidget* widget = nullptr);
double pixelsToTwipsX(int pixels, const QWidget* widget = nullptr);
double pixelsToTwipsY(int pixels, const QWidget* widget = nullptr);
QRect twipsRect(double left, double top, double width, double height, const QWidget* widget = nullptr);

} // namespace rotavel
