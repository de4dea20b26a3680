#include "DriveComboBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace rotavel {

DriveComboBox::DriveComboBox(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    setInsertPolicy(QComboBox::NoInsert);
    // The user's choice, also of the entry already shown, is a click.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (ComboControl::onClick)
            ComboControl::onClick();
    });
}

void DriveComboBox::clear()
{
    QSignalBlocker blocker(this);
    QComboBox::clear();
}

void DriveComboBox::addItem(const QString& text)
{
    QSignalBlocker blocker(this);
    const int before = QComboBox::currentIndex();
    QComboBox::addItem(text);
    if (before < 0)
        QComboBox::setCurrentIndex(-1);
}

void DriveComboBox::insertItem(int position, const QString& text)
{
    QSignalBlocker blocker(this);
    const int before = QComboBox::currentIndex();
    QComboBox::insertItem(position, text);
    if (before < 0)
        QComboBox::setCurrentIndex(-1);
}

void DriveComboBox::removeItem(int position)
{
    QSignalBlocker blocker(this);
    const int before = QComboBox::currentIndex();
    QComboBox::removeItem(position);
    if (before == position)
        QComboBox::setCurrentIndex(-1);
}

void DriveComboBox::setCurrentIndexQuietly(int position)
{
    QSignalBlocker blocker(this);
    QComboBox::setCurrentIndex(position);
}

void DriveComboBox::showPopup()
{
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

void DriveComboBox::keyPressEvent(QKeyEvent* event)
{
    int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13 : event->key();
    if (onKeyPress) {
        onKeyPress(key);
        if (key == 0)
            return;
    }
    QComboBox::keyPressEvent(event);
}

void DriveComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (onLostFocus && event->reason() != Qt::PopupFocusReason)
        onLostFocus();
}

} // namespace rotavel
