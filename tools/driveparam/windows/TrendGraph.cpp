#include "TrendGraph.h"

#include <QMouseEvent>
#include <QPainter>

namespace rotavel {

namespace {
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}
} // namespace

TrendGraph::TrendGraph(QWidget* parent) : QWidget(parent)
{
    setObjectName("PIC_Trend");
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void TrendGraph::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (m_image.size() == size)
        return;
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(palette().color(QPalette::Base));
}

QTransform TrendGraph::userScale(double scaleHeight) const
{
    QTransform t;
    t.scale(width() / 100.0, height() / scaleHeight);
    return t;
}

double TrendGraph::userX(double pixelX) const
{
    return width() > 0 ? pixelX * 100.0 / width() : 0;
}

void TrendGraph::Cls()
{
    ensureImage();
    m_image.fill(palette().color(QPalette::Base));
    ++clears;
    update();
}

void TrendGraph::DrawGrid()
{
    ensureImage();
    const double kept = m_scaleHeight;
    m_scaleHeight = -50;
    QPainter p(&m_image);
    p.setTransform(userScale(m_scaleHeight));
    p.setPen(QPen(palette().color(QPalette::WindowText), 0));
    for (double y : {-10.0, -20.0, -30.0, -40.0})
        p.drawLine(QLineF(0, y, 100, y));
    m_scaleHeight = kept;
    ++grids;
    update();
}

void TrendGraph::DrawCurve(const std::array<float, 101>& samples, double scaleMaximum)
{
    ensureImage();
    lastCurve.clear();
    for (int i = 0; i < 100; ++i)
        lastCurve.push_back(double(samples[size_t(i)]) - scaleMaximum);
    lastCurveMaximum = scaleMaximum;
    ++curves;
    if (m_scaleHeight == 0)
        return; // a picture without height has nowhere to draw
    QPainter p(&m_image);
    p.setTransform(userScale(m_scaleHeight));
    p.setPen(QPen(QColor(0, 0, 255), 0));
    for (int i = 0; i < 99; ++i)
        p.drawLine(QLineF(i, lastCurve[size_t(i)], i + 1, lastCurve[size_t(i + 1)]));
    update();
}

void TrendGraph::FullRedraw(const std::array<float, 101>& samples, double scaleMaximum)
{
    Cls();
    DrawGrid();
    DrawCurve(samples, scaleMaximum);
    ++fullRedraws;
}

void TrendGraph::paintEvent(QPaintEvent*)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TrendGraph::resizeEvent(QResizeEvent*)
{
    ensureImage();
}

void TrendGraph::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown(buttonCode(event->buttons() | event->button()), userX(event->position().x()));
}

void TrendGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove(buttonCode(event->buttons()), userX(event->position().x()));
}

} // namespace rotavel
