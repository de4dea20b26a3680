#pragma once
// The start-up picture: shown for three seconds, or until the user presses a key or a mouse button
// (that press is taken and not passed on).
#include <QObject>
#include <QWidget>

class CSplashScreen : public QWidget {
    Q_OBJECT
public:
    static void Enable(int enable);
    static int IsEnabled();
    static void Show(QWidget* parent);
    // 1 when the event is a key or mouse-button press that closed the splash screen.
    static int FilterMessage(QEvent* event);
    static CSplashScreen* Instance();

    ~CSplashScreen() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit CSplashScreen(QWidget* parent);
    void HideSplashScreen();
};
