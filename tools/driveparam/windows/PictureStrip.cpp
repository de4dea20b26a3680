#include "PictureStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace rotavel {

PictureStrip::PictureStrip(int cells, int width, int height, const std::function<void(QPainter&, int)>& draw)
{
    for (int n = 0; n < cells; ++n) {
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, n);
        m_cells.push_back(pixmap);
    }
}

QPixmap PictureStrip::cell(int n) const
{
    return n >= 0 && n < cells() ? m_cells[size_t(n)] : QPixmap();
}

namespace {

// One toolbar glyph on a 24 x 24 cell, in its colour or greyed.
void drawToolbarGlyph(QPainter& p, int button, bool active)
{
    const QColor ink = active ? QColor(20, 20, 20) : QColor(150, 150, 150);
    const QColor fill = active ? QColor(70, 130, 200) : QColor(205, 205, 205);
    const QColor warm = active ? QColor(220, 160, 40) : QColor(200, 200, 200);
    const QColor alarm = active ? QColor(210, 40, 40) : QColor(190, 190, 190);
    p.setPen(QPen(ink, 1.5));
    switch (button) {
    case 0: { // open: a folder
        QPainterPath folder;
        folder.moveTo(3, 7);
        folder.lineTo(9, 7);
        folder.lineTo(11, 9);
        folder.lineTo(21, 9);
        folder.lineTo(21, 19);
        folder.lineTo(3, 19);
        folder.closeSubpath();
        p.setBrush(warm);
        p.drawPath(folder);
        break;
    }
    case 1: // save: a disk
        p.setBrush(fill);
        p.drawRect(4, 4, 16, 16);
        p.setBrush(Qt::white);
        p.drawRect(8, 4, 8, 6);
        p.drawRect(7, 13, 10, 7);
        break;
    case 2: // upload: from the drive into the program
    case 3: { // download: into the drive
        p.setBrush(fill);
        p.drawRect(4, 14, 16, 6);
        const bool up = button == 2;
        const QPolygonF arrow = up ? QPolygonF({QPointF(12, 2), QPointF(18, 9), QPointF(14, 9), QPointF(14, 13),
                                                QPointF(10, 13), QPointF(10, 9), QPointF(6, 9)})
                                   : QPolygonF({QPointF(12, 13), QPointF(18, 6), QPointF(14, 6), QPointF(14, 2),
                                                QPointF(10, 2), QPointF(10, 6), QPointF(6, 6)});
        p.setBrush(up ? QColor(active ? QColor(40, 160, 60) : QColor(190, 190, 190)) : alarm);
        p.drawPolygon(arrow);
        break;
    }
    case 4: // printer
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 7);
        p.setBrush(fill);
        p.drawRect(3, 9, 18, 8);
        p.setBrush(Qt::white);
        p.drawRect(7, 15, 10, 6);
        break;
    case 5: // parameters: list lines
        p.setBrush(Qt::white);
        p.drawRect(4, 3, 16, 18);
        for (int y = 7; y <= 17; y += 5)
            p.drawLine(7, y, 17, y);
        break;
    case 6: // operating: a motor with its shaft
        p.setBrush(fill);
        p.drawEllipse(4, 5, 14, 14);
        p.drawLine(18, 12, 22, 12);
        p.drawLine(8, 12, 14, 12);
        break;
    case 7: // trend: a curve on axes
        p.setBrush(Qt::NoBrush);
        p.drawLine(4, 3, 4, 20);
        p.drawLine(4, 20, 21, 20);
        p.setPen(QPen(active ? QColor(0, 0, 255) : QColor(160, 160, 160), 2));
        p.drawPolyline(QPolygonF({QPointF(5, 16), QPointF(9, 9), QPointF(13, 14), QPointF(17, 6), QPointF(21, 10)}));
        break;
    case 8: // actual values: a dial
        p.setBrush(Qt::white);
        p.drawEllipse(3, 3, 18, 18);
        p.setPen(QPen(alarm, 2));
        p.drawLine(12, 12, 17, 7);
        break;
    default: { // fault: a warning triangle
        QPainterPath triangle;
        triangle.moveTo(12, 3);
        triangle.lineTo(21, 20);
        triangle.lineTo(3, 20);
        triangle.closeSubpath();
        p.setBrush(active ? QColor(250, 210, 40) : QColor(215, 215, 215));
        p.drawPath(triangle);
        p.drawLine(12, 9, 12, 14);
        p.drawPoint(12, 17);
        break;
    }
    }
}

} // namespace

PictureStrip PictureStrip::toolbar()
{
    return PictureStrip(20, 24, 24, [](QPainter& p, int n) { drawToolbarGlyph(p, n % 10, n >= 10); });
}

PictureStrip PictureStrip::trendAnimation()
{
    // The trend glyph with its curve moved on by a fifth of a cycle per frame.
    return PictureStrip(5, 24, 24, [](QPainter& p, int frame) {
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.drawLine(4, 3, 4, 20);
        p.drawLine(4, 20, 21, 20);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        QPolygonF curve;
        for (int x = 5; x <= 21; ++x)
            curve << QPointF(x, 12 - 5 * std::sin((x + 3.2 * frame) * 0.6));
        p.drawPolyline(curve);
    });
}

PictureStrip PictureStrip::runStop()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setPen(QPen(Qt::black, 1.5));
        if (cell == 0) {
            p.setBrush(QColor(40, 170, 60));
            p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(26, 16), QPointF(9, 26)}));
        } else {
            p.setBrush(QColor(210, 40, 40));
            p.drawRect(QRectF(8, 8, 16, 16));
        }
    });
}

} // namespace rotavel
