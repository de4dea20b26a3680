/*
 * Shows one picture window over the application and takes it down on a timer or at the first
 * press. Show creates the window only when Enable has turned it on and none exists yet. The
 * constructor starts the timer and installs an application-wide event filter that passes events to
 * FilterMessage. Timer and press both end in HideSplashScreen, and the destructor clears the
 * shared pointer and removes the filter.
 */
#include "CSplashScreen.h"

#include "AppIcons.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace {
int g_enabled = 0;
// Set by Show and cleared by the destructor, so it stays set between hiding and deletion.
CSplashScreen* g_instance = nullptr;
// Set once the splash screen hides: its window goes away later, and later presses pass.
bool g_dismissed = false;
constexpr int splashMilliseconds = 3000;

// Lets the splash screen see every press before the window it was meant for.
class PressFilter : public QObject {
public:
    // Returning true stops the event from reaching its target.
    bool eventFilter(QObject*, QEvent* event) override { return CSplashScreen::FilterMessage(event) != 0; }
};
PressFilter* g_filter = nullptr;
} // namespace

void CSplashScreen::Enable(int enable)
{
    g_enabled = enable;
}

int CSplashScreen::IsEnabled()
{
    return g_enabled;
}

CSplashScreen* CSplashScreen::Instance()
{
    return g_instance;
}

void CSplashScreen::Show(QWidget* parent)
{
    if (!g_enabled || g_instance)
        return;
    g_dismissed = false;
    g_instance = new CSplashScreen(parent);
    g_instance->show();
    g_instance->update();
}

CSplashScreen::CSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    // Lets close() in HideSplashScreen delete the window; nothing else here does.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    const QPixmap bitmap = appicons::SplashBitmap();
    setFixedSize(bitmap.size());
    // Needs the fixed size set above. On a 1920x1080 screen at the origin, an 800x600 picture
    // gives (959,539) - (399,299), so its corner goes to (560,240).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    startTimer(splashMilliseconds);
    if (!g_filter) {
        g_filter = new PressFilter;
        qApp->installEventFilter(g_filter);
    }
}

CSplashScreen::~CSplashScreen()
{
    if (g_instance == this)
        g_instance = nullptr;
    if (g_filter) {
        qApp->removeEventFilter(g_filter);
        delete g_filter;
        g_filter = nullptr;
    }
}

int CSplashScreen::FilterMessage(QEvent* event)
{
    if (!g_instance || g_dismissed)
        return 0;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        g_instance->HideSplashScreen();
        return 1;
    default:
        return 0;
    }
}

void CSplashScreen::HideSplashScreen()
{
    g_dismissed = true;
    hide();
    close();
    // The other visible windows are asked to redraw, since the picture may have covered them.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window != this && window->isVisible())
            window->update();
}

void CSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, appicons::SplashBitmap());
}

void CSplashScreen::timerEvent(QTimerEvent*)
{
    HideSplashScreen();
}
