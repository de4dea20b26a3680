#include "HeldKeyEvents.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

namespace rotavel {

HeldKeyEvents::HeldKeyEvents(QAbstractButton* button) : QObject(button), m_button(button)
{
    button->installEventFilter(this);
}

bool HeldKeyEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button)
        return false;
    auto call = [](const auto& handler, auto... arguments) {
        if (handler)
            handler(arguments...);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_button->setDown(true);
        call(onMouseDown);
        return true;
    case QEvent::MouseButtonRelease:
        m_button->setDown(false);
        call(onMouseUp);
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // the focus moves on as usual
        call(onKeyDown, keyCodeOf(key->key()));
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return true;
        call(onKeyUp, keyCodeOf(key->key()));
        return true;
    }
    case QEvent::FocusOut:
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        m_button->setDown(false);
        call(onFocusLost);
        return false;
    default:
        return false;
    }
}

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    default: return qtKey < 0x100 ? qtKey : 0;
    }
}

} // namespace rotavel
