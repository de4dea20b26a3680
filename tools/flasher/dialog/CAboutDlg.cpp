/*
 * Paints the program's icon with vector calls and builds the small modal box that shows it beside
 * the version text. FlasherIcon also serves the main dialog, which takes its window icon from it.
 */
#include "CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QVBoxLayout>

namespace flasher {

namespace {

// A device with its pins and an arrow that brings the new firmware down into it.
QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a 32-unit grid. At size 16 the scale is 0.5, so the pin at
    // x = 9 lands at 4.5.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    // x takes the values 9, 16 and 23. The body is painted after the pins and covers their inner
    // ends.
    for (int x = 9; x <= 23; x += 7) {
        p.drawLine(x, 27, x, 31);
        p.drawLine(x, 14, x, 13);
    }
    p.setPen(QPen(QColor(32, 32, 32), 1));
    p.setBrush(QColor(48, 48, 48));
    p.drawRoundedRect(QRectF(5, 14, 22, 13), 2, 2);
    p.setBrush(QColor(0, 160, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 17, 3, 3));
    p.setBrush(QColor(0, 0, 255));
    // Painted last, so that the tip at y = 15 overlaps the body, whose top edge is at y = 14.
    p.drawPolygon(QPolygonF({QPointF(12, 1), QPointF(20, 1), QPointF(20, 7), QPointF(25, 7), QPointF(16, 15),
                             QPointF(7, 7), QPointF(12, 7)}));
    return pixmap;
}

} // namespace

QIcon FlasherIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(drawIcon(size));
    return icon;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("100");
    setWindowTitle("About TWireFlasher");
    auto* icon = new QLabel;
    icon->setPixmap(FlasherIcon().pixmap(32, 32));
    auto* version = new QLabel("TWireFlasher Version 2.0");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(version, 1);
    row->addWidget(ok, 0, Qt::AlignTop);
    setLayout(row);
}

} // namespace flasher
