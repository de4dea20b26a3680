/*
 * Paints one line of text and tracks hovering with a timer on the platform clock. A mouse move
 * restarts the timer, its expiry marks the widget as hovered, and leaving clears everything.
 * m_hoverTimer is zero while no timer is pending, and the cancelling code relies on that.
 */
#include "CStatusText.h"

#include "Clock.h"

#include <QPainter>

namespace flasher {

CStatusText::CStatusText(QWidget* parent) : QWidget(parent)
{
    m_font.setFamilies({"Arial", "Liberation Sans", "Helvetica"});
    m_font.setPixelSize(14);
    m_font.setWeight(QFont::Bold);
    m_font.setStyleHint(QFont::SansSerif);
    // Without this Qt sends move events only while a mouse button is held down.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CStatusText::~CStatusText()
{
    // The timer's callback captures this, so a pending timer must not outlive the widget.
    if (m_hoverTimer)
        platform::clock().cancelTimer(m_hoverTimer);
}

void CStatusText::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hoverTimer)
        platform::clock().cancelTimer(m_hoverTimer);
    m_tracking = true;
    m_hovering = false;
    m_hoverTimer = platform::clock().startTimer(kHoverMs, [this] {
        // The timer has expired, so its id is forgotten and the next move does not cancel a stale
        // one.
        m_hoverTimer = 0;
        m_hovering = true;
    });
    QWidget::mouseMoveEvent(event);
}

void CStatusText::leaveEvent(QEvent* event)
{
    if (m_hoverTimer)
        platform::clock().cancelTimer(m_hoverTimer);
    m_hoverTimer = 0;
    m_tracking = false;
    m_hovering = false;
    QWidget::leaveEvent(event);
}

void CStatusText::SetText(const QString& text)
{
    m_text = text;
    // The size hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void CStatusText::SetStatusColour(int failure)
{
    m_colour = failure == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255);
    repaint();
}

QSize CStatusText::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text) + 4, metrics.height() + 6};
}

QSize CStatusText::minimumSizeHint() const
{
    return {0, QFontMetrics(m_font).height() + 6};
}

void CStatusText::paintEvent(QPaintEvent*)
{
    // No background of its own: the dialog shows through.
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_colour);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

} // namespace flasher
