#pragma once
// The mouse and key events of a button that stands for a key held down on the drive's panel: a
// press and a release each reach a handler once, and the button does not click. Key codes are the
// keyboard's codes (32 the space bar); the automatic repetition of a held key arrives as further
// presses, never as releases.
#include <QObject>
#include <functional>

class QAbstractButton;

namespace rotavel {

class HeldKeyEvents : public QObject {
    Q_OBJECT
public:
    // Installs itself on the button, which owns it.
    explicit HeldKeyEvents(QAbstractButton* button);

    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;
    std::function<void(int key)> onKeyDown;
    std::function<void(int key)> onKeyUp;
    // The button lost the keyboard focus or the mouse.
    std::function<void()> onFocusLost;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
};

// The keyboard code of a Qt key: the space bar 32, Enter 13, letters and digits as typed.
int keyCodeOf(int qtKey);

} // namespace rotavel
