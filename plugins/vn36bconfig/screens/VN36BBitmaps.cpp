#include "VN36BBitmaps.h"

#include "ScheduleGrids.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vn36b {

namespace {
const QColor kFrame(40, 60, 90);
const QColor kAccent(30, 110, 190);

QPixmap Blank(int width, int height, const QColor& fill = Qt::transparent)
{
    QPixmap pixmap(width, height);
    pixmap.fill(fill);
    return pixmap;
}

// A page of a calendar with a clock hand.
QPixmap Schedules()
{
    QPixmap pixmap = Blank(40, 40);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 7, 32, 29), 3, 3);
    p.setBrush(kAccent);
    p.drawRect(QRectF(4, 7, 32, 7));
    p.setPen(QPen(kFrame, 1));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(7 + col * 6, 17 + row * 6, 3, 3));
    p.setPen(QPen(kFrame, 2));
    p.drawLine(QPointF(12, 4), QPointF(12, 10));
    p.drawLine(QPointF(28, 4), QPointF(28, 10));
    return pixmap;
}

// A line chart.
QPixmap Trends()
{
    QPixmap pixmap = Blank(40, 40);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 5, 32, 30));
    p.setPen(QPen(kAccent, 2.5));
    const QPointF points[] = {{7, 29}, {13, 22}, {19, 25}, {25, 14}, {33, 10}};
    p.drawPolyline(points, 5);
    return pixmap;
}

// A bell.
QPixmap Alarms()
{
    QPixmap pixmap = Blank(40, 40);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(QColor(240, 190, 40));
    QPainterPath bell;
    bell.moveTo(20, 6);
    bell.cubicTo(30, 6, 30, 16, 31, 26);
    bell.lineTo(34, 30);
    bell.lineTo(6, 30);
    bell.lineTo(9, 26);
    bell.cubicTo(10, 16, 10, 6, 20, 6);
    p.drawPath(bell);
    p.drawEllipse(QRectF(17, 30, 6, 5));
    return pixmap;
}

// A meter with a lightning bolt.
QPixmap DemandLimit()
{
    QPixmap pixmap = Blank(40, 40);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 4, 32, 32));
    p.setBrush(QColor(230, 80, 40));
    const QPointF bolt[] = {{22, 7}, {12, 22}, {19, 22}, {16, 33}, {28, 16}, {21, 16}, {24, 7}};
    p.drawPolygon(bolt, 7);
    return pixmap;
}

// The product: a controller housing with its display and terminals.
QPixmap Product()
{
    QPixmap pixmap = Blank(96, 200);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 96, 0);
    body.setColorAt(0, QColor(200, 206, 214));
    body.setColorAt(1, QColor(150, 158, 170));
    p.setPen(QPen(kFrame, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 8, 80, 184), 6, 6);
    p.setBrush(QColor(30, 60, 40));
    p.drawRect(QRectF(18, 28, 60, 34));
    p.setPen(QColor(120, 230, 140));
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(18, 28, 60, 34), Qt::AlignCenter, QStringLiteral("VN36B"));
    p.setPen(QPen(kFrame, 1));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? QColor(80, 200, 90) : QColor(230, 180, 40));
        p.drawEllipse(QRectF(22 + (i % 3) * 20, 78 + (i / 3) * 16, 8, 8));
    }
    p.setBrush(QColor(90, 96, 108));
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(16 + i * 8.5, 168, 6, 14));
    return pixmap;
}

// The schedule tree's images: a folder, an open folder and a clock.
QPixmap ScheduleTree()
{
    QPixmap pixmap = Blank(48, 16, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kFrame);
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(17.5, 4.5, 13, 9));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(33.5, 1.5, 13, 13));
    p.drawLine(QPointF(40, 8), QPointF(40, 4));
    p.drawLine(QPointF(40, 8), QPointF(43, 10));
    return pixmap;
}

// A swatch of a mode's colour with a black border.
QPixmap Swatch(const QColor& color)
{
    QPixmap pixmap = Blank(14, 13, color);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 13, 12);
    return pixmap;
}
} // namespace

QPixmap VN36BBitmap(int id)
{
    switch (id) {
    case IDB_SCHEDULES: return Schedules();
    case IDB_TRENDS: return Trends();
    case IDB_ALARMS: return Alarms();
    case IDB_DEMAND_LIMIT: return DemandLimit();
    case IDB_PRODUCT: return Product();
    case IDB_SCHEDULE_TREE: return ScheduleTree();
    case IDB_STANDBY: return Swatch(ModeColour(ModeStandBy));
    case IDB_OCCUPIED: return Swatch(ModeColour(ModeOccupied));
    case IDB_UNOCCUPIED: return Swatch(ModeColour(ModeUnOccupied));
    case IDB_NO_EVENT: return Swatch(ModeColour(ModeNoEvent));
    }
    return {};
}

QList<QIcon> VN36BImageList(int id)
{
    const QPixmap strip = VN36BBitmap(id);
    QList<QIcon> images;
    for (int i = 0; i * 16 < strip.width(); ++i) {
        QPixmap image = strip.copy(i * 16, 0, 16, 16);
        image.setMask(image.createMaskFromColor(Qt::white));
        images << QIcon(image);
    }
    return images;
}

} // namespace vn36b
