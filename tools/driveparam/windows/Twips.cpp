#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace rotavel {

namespace {
double dpiX(const QWidget* w)
{
    if (w)
        return w->logicalDpiX();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
double dpiY(const QWidget* w)
{
    if (w)
        return w->logicalDpiY();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
} // namespace

int twipsToPixelsX(double twips, const QWidget* widget)
{
    return int(std::lround(twips * dpiX(widget) / 1440.0));
}

int twipsToPixelsY(double twips, const QWidget* widget)
{
    return int(std::lround(twips * dpiY(widget) / 1440.0));
}

double pixelsToTwipsX(int pixels, const QWidget* widget)
{
    return pixels * 1440.0 / dpiX(widget);
}

double pixelsToTwipsY(int pixels, const QWidget* widget)
{
    return pixels * 1440.0 / dpiY(widget);
}

QRect twipsRect(double left, double top, double width, double height, const QWidget* widget)
{
    return QRect(twipsToPixelsX(left, widget), twipsToPixelsY(top, widget), twipsToPixelsX(width, widget),
                 twipsToPixelsY(height, widget));
}

} // namespace rotavel
