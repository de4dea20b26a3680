/*
 * Draws the pictures with QPainter rather than loading image files. TreeIcon and CommandIcon look
 * an id up in a cache of their own and, on a miss, have drawTree or drawCommand paint it. Those
 * two start from a transparent canvas and choose shape helpers by id; a null pixmap from them
 * means the id has no picture. The palette table feeds both drawCommand and PaletteLabel, so a
 * button's picture and name agree. The helpers leave their pen and brush set on the painter, so
 * later drawing must set its own. Pixmaps need a QGuiApplication, so icons and splash can only be
 * made once it exists.
 */
#include "AppIcons.h"

#include "strings.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>

namespace appicons {
namespace {

// In the tree, grey and folderDim go with the closed or dimmed items and the stronger colours with
// the rest.
const QColor ink(40, 48, 60);
const QColor grey(150, 155, 162);
const QColor folderYellow(232, 190, 80);
const QColor folderDim(205, 190, 150);
const QColor netBlue(44, 110, 190);
const QColor netGreen(30, 150, 90);
const QColor deviceTeal(26, 140, 150);

QPixmap canvas(int size)
{
    // A new QPixmap has undefined content, so it has to be filled before anything is painted over
    // it with antialiasing.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void folder(QPainter& p, QColor colour, bool open)
{
    // The half-unit coordinates centre the one-unit pen on whole pixels, which keeps straight
    // edges sharp under antialiasing. darker(170) divides the colour's brightness by 1.7.
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour.darker(115));
    p.drawRoundedRect(QRectF(2.5, 4.5, 7, 4), 1, 1);
    p.drawRoundedRect(QRectF(2.5, 6.5, 15, 10), 1.5, 1.5);
    // The open form adds a lighter front flap over the body, slanted by shifting its top edge two
    // units right: 4.5 to 18.5 above, 2.5 to 16.5 below.
    if (open) {
        QPainterPath flap;
        flap.moveTo(4.5, 9.5);
        flap.lineTo(18.5, 9.5);
        flap.lineTo(16.5, 16.5);
        flap.lineTo(2.5, 16.5);
        flap.closeSubpath();
        p.setBrush(colour.lighter(115));
        p.drawPath(flap);
    }
}

// Three nodes on a ring: a network.
void network(QPainter& p, QColor colour, bool background)
{
    // The highlight goes down first so that the ring lies on top of it.
    if (background) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 90));
        p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    }
    const QPointF a(10, 4), b(4, 15), c(16, 15);
    // The links run from centre to centre and are drawn before the nodes, whose discs then cover
    // the line ends.
    p.setPen(QPen(colour.darker(130), 1.6));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, a);
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    for (QPointF point : {a, b, c})
        p.drawEllipse(point, 3, 3);
}

// A bus line with drops: a subnet.
void subnet(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 7), QPointF(18, 7));
    p.setPen(QPen(colour, 1.6));
    // The drops end at y 13, exactly where the boxes drawn below begin.
    for (double x : {5.0, 10.0, 15.0})
        p.drawLine(QPointF(x, 7), QPointF(x, 13));
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour.lighter(140));
    // Each box reaches two units to either side of its drop, giving 3 to 7, 8 to 12 and 13 to 17
    // with a gap of one between them.
    for (double x : {5.0, 10.0, 15.0})
        p.drawRect(QRectF(x - 2, 13, 4, 4));
}

// A small device box with a status light.
void device(QPainter& p, QColor colour, double size, bool light)
{
    // All measures are shares of size, so one routine serves the 20-unit tree icon and the 24-unit
    // button. For size 20 the margin m is 2.4 and the box is 15.2 by 12.32 at (2.4, 3.84), which
    // leaves 3.84 free above and below.
    const double m = size * 0.12;
    const QRectF box(m, m * 1.6, size - 2 * m, size - 3.2 * m);
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawRoundedRect(box, size * 0.1, size * 0.1);
    p.setBrush(colour.lighter(160));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(box.left() + size * 0.12, box.top() + size * 0.14, box.width() * 0.5, size * 0.18));
    // The light relies on the brush set here and on the pen having been switched off for the strip
    // above.
    if (light) {
        p.setBrush(QColor(120, 230, 110));
        p.drawEllipse(QPointF(box.right() - size * 0.17, box.bottom() - size * 0.17), size * 0.07, size * 0.07);
    }
}

void dots(QPainter& p, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Rows are five units apart, with dots centred at y 5, 10 and 15 and a bar beside each.
    for (int row = 0; row < 3; ++row) {
        p.drawEllipse(QPointF(5, 5 + row * 5), 1.8, 1.8);
        p.drawRoundedRect(QRectF(8, 4 + row * 5, 9, 2.2), 1, 1);
    }
}

QPixmap drawTree(int id)
{
    QPixmap pixmap = canvas(20);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
    case IDI_ROOT:
        // The lighter rear card is painted first so that the front one overlaps it.
        p.setPen(QPen(netBlue.darker(160), 1));
        p.setBrush(netBlue.lighter(150));
        p.drawRoundedRect(QRectF(5.5, 2.5, 12, 9), 1.5, 1.5);
        p.setBrush(netBlue);
        p.drawRoundedRect(QRectF(2.5, 7.5, 12, 10), 1.5, 1.5);
        p.setPen(QPen(Qt::white, 1.4));
        p.drawLine(QPointF(5, 11), QPointF(12, 11));
        p.drawLine(QPointF(5, 14), QPointF(10, 14));
        break;
    case IDI_CLOSED_PROJECT:
        folder(p, folderDim, false);
        break;
    case IDI_OPEN_PROJECT:
        folder(p, folderYellow, true);
        break;
    case IDI_CLOSED_NETWORK:
        network(p, grey, false);
        break;
    case IDI_OPEN_NETWORK:
        network(p, netBlue, false);
        break;
    case IDI_HIGHLIGHTED_NETWORK:
        network(p, netGreen, true);
        break;
    case IDI_SUBNET:
        subnet(p, netBlue);
        break;
    case IDI_DIM_SUBNET:
        subnet(p, grey);
        break;
    case IDI_CONTROLLER:
        device(p, deviceTeal, 20, true);
        break;
    case IDI_DIM_CONTROLLER:
        device(p, grey, 20, false);
        break;
    case IDI_POINT_GROUPS:
        folder(p, folderYellow, false);
        // Three dots centred on x 10, the middle of the folder's body, tell this icon from a plain
        // closed folder.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (double x : {6.5, 10.0, 13.5})
            p.drawEllipse(QPointF(x, 12), 1.3, 1.3);
        break;
    case IDI_POINT_GROUP:
        dots(p, netGreen.darker(120));
        break;
    default:
        // An id without a case gives a null pixmap, which TreeIcon stores as a null icon.
        p.end();
        return {};
    }
    return pixmap;
}

// Label and colour of each controller palette button.
struct PaletteButton {
    // Command id of the button; lookups take the first entry that matches, so ids must stay
    // unique.
    int id;
    // Read as Latin-1; its length also decides the font size in drawCommand.
    const char* label;
    QColor colour;
};
// The entries copy colours such as deviceTeal, so those constants must stay defined above this
// table.
const PaletteButton paletteButtons[] = {
    {32838, "IO", deviceTeal},           {32843, "DZ", deviceTeal},         {32844, "36A", netBlue},
    {32876, "SL", QColor(120, 100, 160)}, {32900, "51", QColor(120, 100, 160)}, {32842, "KP", QColor(210, 120, 40)},
    {32882, "UV", deviceTeal},           {32905, "36C", netBlue},           {32917, "VAV", deviceTeal},
    {32919, "KP2", QColor(210, 120, 40)}, {32936, "RX", QColor(120, 100, 160)}, {32938, "VFD", QColor(120, 100, 160)},
    {32879, "FCU", deviceTeal},          {32941, "CHC", deviceTeal},        {32940, "HYD", deviceTeal},
    {32946, "TW", QColor(120, 100, 160)}, {32960, "36B", netBlue},           {32975, "TK", QColor(120, 100, 160)},
    {32978, "K24", QColor(170, 80, 90)},
};

void arrow(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // d is the unit vector along the arrow and n is perpendicular to it; the head's strokes end 5
    // units back and 4 to each side. From (12, 11) to (12, 2), d is (0, -1) and n is (1, 0), so
    // they end at (16, 7) and (8, 7). The two points must differ, as their distance is the
    // divisor.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 5 + n * 4);
    p.drawLine(to, to - d * 5 - n * 4);
}

void box(QPainter& p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(200, 170, 120));
    // The box keeps to the lower part of the canvas, leaving the space above y 12 for the arrow of
    // backup or restore.
    p.drawRect(QRectF(3.5, 12.5, 17, 8));
    p.drawLine(QPointF(9, 16.5), QPointF(15, 16.5));
}

void plug(QPainter& p, double gap, QColor colour)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(colour);
    const double mid = 12;
    // gap is the space between the halves, centred on x 12. With 0 they meet, at 5 to 12 and 12 to
    // 19; with 6 they stand at 2 to 9 and 15 to 22. Above 8 the outer leads would start inside the
    // halves.
    p.drawRoundedRect(QRectF(mid - gap / 2 - 7, 8, 7, 8), 1.5, 1.5);
    p.drawRoundedRect(QRectF(mid + gap / 2, 8, 7, 8), 1.5, 1.5);
    p.setPen(QPen(ink, 1.6));
    p.drawLine(QPointF(1, 12), QPointF(mid - gap / 2 - 7, 12));
    p.drawLine(QPointF(mid + gap / 2 + 7, 12), QPointF(23, 12));
    // The prongs come last, since with no gap they lie over the right half and would be hidden by
    // it.
    p.drawLine(QPointF(mid - gap / 2, 10), QPointF(mid - gap / 2 + 2.5, 10));
    p.drawLine(QPointF(mid - gap / 2, 14), QPointF(mid - gap / 2 + 2.5, 14));
}

void chip(QPainter& p, QColor colour)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(colour);
    // The body starts at y 9.5 so that the callers can put an arrow or a cross above it.
    p.drawRoundedRect(QRectF(6.5, 9.5, 11, 11), 1.5, 1.5);
    for (double y : {12.0, 15.0, 18.0}) {
        p.drawLine(QPointF(4, y), QPointF(6.5, y));
        p.drawLine(QPointF(17.5, y), QPointF(20, y));
    }
}

QPixmap drawCommand(int id)
{
    QPixmap pixmap = canvas(24);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Palette buttons are tried before the switch; they differ only in colour and label and so
    // need no cases of their own.
    for (const PaletteButton& button : paletteButtons)
        if (button.id == id) {
            device(p, button.colour, 24, false);
            QFont font = p.font();
            // Three-character labels such as VAV get 8 pixels to fit the box, shorter ones such as
            // IO get 10.
            font.setPixelSize(std::strlen(button.label) > 2 ? 8 : 10);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(2, 9, 20, 11), Qt::AlignCenter, QString::fromLatin1(button.label));
            return pixmap;
        }
    switch (id) {
    case 32772: { // new project
        QPainterPath page;
        page.moveTo(5.5, 2.5);
        page.lineTo(14.5, 2.5);
        page.lineTo(19.5, 7.5);
        page.lineTo(19.5, 21.5);
        page.lineTo(5.5, 21.5);
        page.closeSubpath();
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawLine(QPointF(14.5, 2.5), QPointF(14.5, 7.5));
        p.drawLine(QPointF(14.5, 7.5), QPointF(19.5, 7.5));
        p.setPen(QPen(netGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 11), QPointF(12.5, 18));
        p.drawLine(QPointF(9, 14.5), QPointF(16, 14.5));
        break;
    }
    case 32803: // open project
        // folder() is laid out on a 20-unit grid; the factor 1.2 stretches it to the 24 of this
        // canvas.
        p.scale(1.2, 1.2);
        folder(p, folderYellow, true);
        break;
    case 32778: // restore: out of the archive
        box(p);
        arrow(p, QPointF(12, 11), QPointF(12, 2), netBlue);
        break;
    case 32777: // backup: into the archive
        box(p);
        arrow(p, QPointF(12, 1.5), QPointF(12, 10.5), netGreen);
        break;
    case 57668: { // help topics
        p.setPen(QPen(netBlue.darker(140), 1.2));
        p.setBrush(netBlue);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        QFont font = p.font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 32792: // view tree control
    case 32976:
        // The connecting lines are drawn first, so the root box covers the top of the trunk.
        p.setPen(QPen(ink, 1.4));
        p.drawLine(QPointF(6, 6), QPointF(6, 19));
        p.drawLine(QPointF(6, 12), QPointF(11, 12));
        p.drawLine(QPointF(6, 19), QPointF(11, 19));
        p.setPen(QPen(ink, 1));
        p.setBrush(folderYellow);
        p.drawRect(QRectF(2.5, 2.5, 7, 5));
        p.setBrush(netBlue.lighter(140));
        p.drawRect(QRectF(11.5, 9.5, 9, 5));
        p.drawRect(QRectF(11.5, 16.5, 9, 5));
        break;
    case 32804: // connect
        plug(p, 0, netGreen);
        break;
    case 32800: // disconnect
        plug(p, 6, QColor(200, 70, 60));
        break;
    case 32805: // refer points: one point bound to another
        p.setPen(QPen(ink, 1));
        p.setBrush(deviceTeal);
        p.drawEllipse(QPointF(5, 17), 3.5, 3.5);
        p.setBrush(netBlue);
        p.drawEllipse(QPointF(19, 7), 3.5, 3.5);
        // The arrow stays between the two circles: it is 10 units long, with direction (0.8,
        // -0.6).
        arrow(p, QPointF(8, 15), QPointF(16, 9), ink);
        break;
    case 32783: // application selection: settings sliders
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double y : {6.0, 12.0, 18.0})
            p.drawLine(QPointF(3, y), QPointF(21, y));
        p.setPen(QPen(ink, 1));
        p.setBrush(folderYellow);
        // Each knob is centred on its line, for example y 3 to 9 on the line at 6.
        p.drawRect(QRectF(13, 3, 4, 6));
        p.drawRect(QRectF(6, 9, 4, 6));
        p.drawRect(QRectF(15, 15, 4, 6));
        break;
    case 32794: // commission: download into the device
        chip(p, deviceTeal);
        arrow(p, QPointF(12, 0.5), QPointF(12, 8), netGreen);
        break;
    case 32795: // unassign
        chip(p, grey);
        p.setPen(QPen(QColor(200, 70, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 1.5), QPointF(16, 8.5));
        p.drawLine(QPointF(16, 1.5), QPointF(8, 8.5));
        break;
    case 32796: // upload from the device
        chip(p, deviceTeal);
        arrow(p, QPointF(12, 8.5), QPointF(12, 1), netBlue);
        break;
    default:
        p.end();
        return {};
    }
    return pixmap;
}

} // namespace

QIcon TreeIcon(int resourceId)
{
    static QHash<int, QIcon> cache;
    auto it = cache.find(resourceId);
    // Misses are cached too, as null icons, so an unknown id is drawn for only once. The cache has
    // no lock; like all pixmap work it belongs to the GUI thread.
    if (it == cache.end()) {
        const QPixmap pixmap = drawTree(resourceId);
        it = cache.insert(resourceId, pixmap.isNull() ? QIcon() : QIcon(pixmap));
    }
    return *it;
}

QString PaletteLabel(int commandId)
{
    // For example, 32843 gives DZ.
    for (const PaletteButton& button : paletteButtons)
        if (button.id == commandId)
            return QString::fromLatin1(button.label);
    return {};
}

QIcon CommandIcon(int commandId)
{
    static QHash<int, QIcon> cache;
    auto it = cache.find(commandId);
    if (it == cache.end()) {
        QPixmap pixmap = drawCommand(commandId);
        QIcon icon;
        if (!pixmap.isNull()) {
            // With no pixmap the icon stays null and is cached that way.
            icon.addPixmap(pixmap, QIcon::Normal);
            // A greyed form for disabled buttons that keeps the shape legible.
            QPixmap disabled = canvas(24);
            QPainter p(&disabled);
            // At 0.35 an opaque pixel gets an alpha of about 89 out of 255, while transparent ones
            // stay transparent.
            p.setOpacity(0.35);
            p.drawPixmap(0, 0, pixmap);
            // Painting has to end before the pixmap is handed to the icon, because a painter still
            // holds it until then.
            p.end();
            // Without a pixmap for this mode, Qt would derive a disabled look of its own.
            icon.addPixmap(disabled, QIcon::Disabled);
        }
        it = cache.insert(commandId, icon);
    }
    return *it;
}

QPixmap SplashBitmap()
{
    QPixmap picture(460, 220);
    picture.fill(QColor(24, 54, 92));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The translation is applied in scaled units, so a point (x, y) lands at (4(x + 6), 4(y +
    // 12)). The top node at (10, 4) is painted at (64, 64), and the ring stays left of the text,
    // which starts at x 130.
    p.scale(4, 4);
    p.translate(6, 12);
    network(p, QColor(110, 180, 240), false);
    // The text rectangles below are in plain pixels, so the scaling must be gone first.
    p.resetTransform();
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(130, 50, 320, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumetra"));
    // The painter holds its own copy of the font, so these changes take effect only with the next
    // setFont.
    font.setPixelSize(14);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(132, 104, 320, 30), Qt::AlignLeft | Qt::AlignVCenter, LoadString(IDS_APP_TITLE));
    p.drawText(QRect(132, 130, 320, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("LonTalk network engineering"));
    return picture;
}

} // namespace appicons
