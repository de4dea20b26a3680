#include "NetworkGroupToolImages.h"

#include "CNetworkGroupDlg.h"

#include <QPainter>
#include <QPainterPath>

namespace netgroups {

namespace {

const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Accent(0, 0, 128);

// A sheet with a folded corner and a small star: a new group.
void drawNew(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(23, 2);
    sheet.lineTo(33, 2);
    sheet.lineTo(37, 6);
    sheet.lineTo(37, 18);
    sheet.lineTo(23, 18);
    sheet.closeSubpath();
    p.setBrush(Paper);
    p.drawPath(sheet);
    p.drawPolyline(QPolygon({QPoint(33, 2), QPoint(33, 6), QPoint(37, 6)}));
    p.setPen(QPen(QColor(200, 160, 0), 1.5));
    for (const QLine& ray : {QLine(40, 2, 40, 8), QLine(37, 5, 43, 5), QLine(38, 3, 42, 7), QLine(38, 7, 42, 3)})
        p.drawLine(ray);
}

// A list with one line marked and an arrow pointing at it: choosing a saved group.
void drawSelect(QPainter& p)
{
    p.setBrush(Paper);
    p.drawRect(25, 2, 14, 16);
    for (int y = 5; y <= 15; y += 4)
        p.drawLine(28, y, 36, y);
    p.fillRect(27, 8, 11, 3, Accent);
    p.setBrush(Accent);
    p.drawPolygon(QPolygon({QPoint(17, 6), QPoint(23, 9), QPoint(17, 12)}));
}

// A diskette: saving the group.
void drawSave(QPainter& p)
{
    p.setBrush(Accent);
    p.drawRect(23, 2, 15, 16);
    p.fillRect(26, 3, 9, 6, Paper);
    p.fillRect(27, 12, 7, 6, QColor(192, 192, 192));
    p.fillRect(31, 13, 2, 4, Ink);
}

// A screen on its stand with a rising line: monitoring the group's points.
void drawMonitor(QPainter& p)
{
    p.setBrush(Paper);
    p.drawRect(21, 2, 18, 12);
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    p.drawPolyline(QPolygon({QPoint(23, 11), QPoint(27, 8), QPoint(31, 10), QPoint(36, 4)}));
    p.setPen(Ink);
    p.drawLine(30, 14, 30, 16);
    p.drawLine(25, 17, 35, 17);
}

// A red cross: deleting the group.
void drawDelete(QPainter& p)
{
    p.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(24, 3, 36, 16);
    p.drawLine(36, 3, 24, 16);
}

} // namespace

QPixmap NetworkGroupToolImage(int id)
{
    struct Picture {
        int id;
        const char* word;
        void (*draw)(QPainter&);
    };
    static const Picture pictures[] = {
        {ID_NEW_GROUP, "New", drawNew},
        {ID_SELECT_GROUP, "Select", drawSelect},
        {ID_SAVE_GROUP, "Save", drawSave},
        {ID_MONITOR_GROUP, "Monitor", drawMonitor},
        {ID_DELETE_GROUP, "Delete", drawDelete},
    };
    QPixmap image(ToolImageWidth, ToolImageHeight);
    image.fill(Qt::transparent);
    for (const Picture& picture : pictures) {
        if (picture.id != id)
            continue;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Ink);
        picture.draw(p);
        QFont font = p.font();
        font.setPixelSize(9);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(QRect(0, 19, ToolImageWidth, 11), Qt::AlignCenter, QString::fromLatin1(picture.word));
    }
    return image;
}

} // namespace netgroups
