/*
 * Gives a dialog its key handling through an event filter on the application object. eventFilter
 * hands key presses and releases, with the dialog held in m_dialog, to IsDialogMessage, and a true
 * result stops the event there. IsDialogMessage first rules out the keys that belong to the
 * control, then moves the focus, clicks a button or ends the dialog. Nothing is handled before
 * Install has run.
 */
#include "DialogKeyHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace pluginkit {

namespace {

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// A multi-line edit takes Tab and Enter as text.
bool wantsTabAndEnter(const QWidget* widget)
{
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->tabChangesFocus() && !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return !rich->tabChangesFocus() && !rich->isReadOnly();
    return false;
}

QWidget* nextTabStop(QDialog* dialog, QWidget* from, bool forward)
{
    QWidget* widget = from;
    // The focus chain is a ring; one turn at most.
    for (;;) {
        // The walk ends when it comes back to from, so a dialog with no other tab stop gives null
        // instead of an endless loop.
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == from)
            return nullptr;
        // The ring also holds labels and hidden or disabled widgets, so each candidate is tested.
        // One with a focus proxy is left out, since setFocus on it would go to the proxy.
        if (widget != dialog && dialog->isAncestorOf(widget) && widget->isVisibleTo(dialog) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            return widget;
    }
}

bool moveFocus(QDialog* dialog, QWidget* from, bool forward)
{
    if (QWidget* next = nextTabStop(dialog, from, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True even when there was nowhere to go, so the key is still used up.
    return true;
}

QPushButton* defaultButton(QDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

} // namespace

bool IsDialogMessage(QDialog* dialog, QObject* receiver, QKeyEvent* key)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    // isAncestorOf holds only within one window, so keys of a popup or a child dialog pass through
    // untouched, as do those sent to an object that is no widget.
    if (!dialog || !widget || (widget != dialog && !dialog->isAncestorOf(widget)) || !isNavigationKey(key->key()))
        return false;
    // Shift is let through for Shift+Tab and the keypad flag for the keypad's Enter; Ctrl+Tab or
    // Alt+Left stays with the control.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier)
        return false;
    const bool tabOrEnter = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Return ||
                            key->key() == Qt::Key_Enter;
    if (tabOrEnter && wantsTabAndEnter(widget))
        return false;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                       key->key() == Qt::Key_Right;
    // Arrows move between buttons; every other control takes them itself.
    if (arrow && !button)
        return false;
    // The release of a key the navigation takes goes nowhere either.
    if (key->type() != QEvent::KeyPress)
        return true;
    switch (key->key()) {
    case Qt::Key_Tab:
        return moveFocus(dialog, widget, !(key->modifiers() & Qt::ShiftModifier));
    case Qt::Key_Backtab:
        return moveFocus(dialog, widget, false);
    case Qt::Key_Up:
    case Qt::Key_Left:
        return moveFocus(dialog, widget, false);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return moveFocus(dialog, widget, true);
    case Qt::Key_Escape:
        dialog->reject();
        return true;
    // Return and Enter are the only keys left here. A focused push button comes before the default
    // one, and without either the dialog is accepted.
    default:
        if (auto* push = qobject_cast<QPushButton*>(widget))
            push->click();
        else if (QPushButton* preset = defaultButton(dialog))
            preset->click();
        else
            dialog->accept();
        return true;
    }
}

void CDialogKeyHook::Install(QDialog* dialog)
{
    if (!m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    m_installed = QCoreApplication::instance() != nullptr;
    m_dialog = dialog;
}

void CDialogKeyHook::Remove(QDialog* dialog)
{
    // With dialogs A and then B installed, Remove(A) stops here and B keeps its keys. A slot
    // emptied by its dialog's destruction lets any call take the filter out.
    if (dialog != m_dialog && m_dialog)
        return;
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_installed = false;
    m_dialog = nullptr;
}

bool CDialogKeyHook::DialogKeyHookProc(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    return IsDialogMessage(m_dialog, receiver, static_cast<QKeyEvent*>(event));
}

bool CDialogKeyHook::eventFilter(QObject* receiver, QEvent* event)
{
    return DialogKeyHookProc(receiver, event);
}

} // namespace pluginkit
