#include "CFilledButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace pluginkit {

CFilledButton::CFilledButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void CFilledButton::mousePressEvent(QMouseEvent* event)
{
    if (m_readOnly && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CFilledButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_readOnly && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

void CFilledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

} // namespace pluginkit
