/*
 * Draws a network as up to two rows of device buttons, one row per subnet, with lines, names,
 * state dots and a legend. Create builds the buttons and ends in OnInitDialog, which lays out the
 * first two subnets. The row data is the shared state: LayoutRow and ScrollRow copy a stretch of
 * the controller list into it and set the buttons, and the painting reads both, so a change in the
 * network shows only after an update method has run. Clicks, context menus and tool tips first
 * make the controller under the button current.
 */
#include "CNetworkPage.h"

#include "AppCommands.h"
#include "CController.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CTestApp.h"
#include "PluginHost.h"
#include "ShellCommands.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ControllerModels.h"
#include "strings.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <iterator>

namespace {

// Device buttons of the two rows, left to right, and the arrow buttons.
constexpr std::array<std::array<int, CNetworkPage::kSlots>, 2> kDeviceIds{{
    {1045, 1046, 1047, 1048, 1024, 1028, 1029, 1030, 1031, 1032, 1033, 1034},
    {1049, 1050, 1019, 1020, 1025, 1035, 1036, 1037, 1038, 1039, 1040, 1041},
}};
// Index 0 belongs to row 1 and index 1 to row 2, as in kDeviceIds.
constexpr std::array<int, 2> kBackIds{1023, 1021};
constexpr std::array<int, 2> kForwardIds{1027, 1026};

// What the drawn picture of each bitmap resource carries: a model on the palette is labelled as
// its palette button is.
struct TypePictureEntry {
    // The key of an entry: a controller type finds its picture through the bitmap number that its
    // model gives.
    int bitmap;
    const char* label;
    // Written without an alpha byte; QColor ignores the alpha of a QRgb and makes the colour
    // opaque.
    QRgb colour;
};
constexpr TypePictureEntry kPictures[] = {
    {233, "DZ", 0x4f81bd},  {239, "VAV", 0x4f81bd}, {384, "TK", 0x8064a2},  {230, "36A", 0xc0504d},
    {232, "IO", 0x4f81bd},  {299, "KP", 0x9bbb59},  {238, "FCU", 0x4f81bd}, {367, "HYD", 0x4f81bd},
    {231, "KQ1", 0x7f7f7f}, {326, "UV", 0x4f81bd},  {301, "KQ2", 0x7f7f7f}, {369, "CHC", 0x4f81bd},
    {329, "51", 0xf79646},  {333, "36C", 0xc0504d}, {353, "RX", 0xf79646},  {352, "KP2", 0x9bbb59},
    {378, "TW", 0x4bacc6},  {380, "36B", 0xc0504d}, {390, "K24", 0xf79646}, {354, "VFD", 0x8064a2},
    {298, "SL", 0x4bacc6},
};

constexpr int kButtonSize = 32;
// Distance between the left edges of neighbouring buttons. With 32 pixel buttons it leaves a gap
// of 40 pixels for the connecting line and the state dot.
constexpr int kPitch = 72;

QPixmap drawTypePicture(const TypePictureEntry& type)
{
    QPixmap picture(kButtonSize, kButtonSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(type.colour));
    // The half pixels centre the one pixel pen on whole pixels, which keeps the antialiased
    // outline sharp. The shape ends at 30.5 by 28.5, inside the 32 pixel picture.
    painter.drawRoundedRect(QRectF(1.5, 3.5, 29, 25), 4, 4);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(QRectF(5.5, 7.5, 21, 8));
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(1, 16, 30, 12), Qt::AlignCenter, QString::fromLatin1(type.label));
    return picture;
}

QPixmap drawArrow(bool forward)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 70, 140));
    QPolygonF arrow;
    if (forward)
        arrow << QPointF(7, 4) << QPointF(19, 12) << QPointF(7, 20);
    else
        arrow << QPointF(17, 4) << QPointF(5, 12) << QPointF(17, 20);
    painter.drawPolygon(arrow);
    return picture;
}

// The rectangle the way the painting takes it: right and bottom one past the last pixel.
struct Box {
    int left, top, right, bottom;
    // Whole numbers, rounded down: top 100 and bottom 132 give 116.
    int middle() const { return top + (bottom - top) / 2; }
    int centreX() const { return left + (right - left) / 2; }
};
Box boxOf(const QWidget* w)
{
    const QRect g = w->geometry();
    // Adds the width and height itself because QRect::right() and bottom() name the last pixel,
    // one less than the painting expects.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

} // namespace

// Paints, and notes where each mark went when asked: the tests read the rectangles of what was
// drawn to see that nothing lies over anything else.
struct CNetworkPage::Canvas {
    QPainter& painter;
    // Null when nobody wants the rectangles; note() then does nothing and the same code just
    // paints. The list belongs to the caller.
    std::vector<QRect>* marks = nullptr;

    void note(const QRect& r) const
    {
        if (marks)
            marks->push_back(r);
    }
    void text(int x, int y, const QString& s) const
    {
        // The 1000 by 100 rectangle is only room enough to keep a name from being clipped. What
        // gets noted is the measured size of the text, otherwise each label would seem to cover
        // its neighbours.
        painter.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop, s);
        const QFontMetrics metrics = painter.fontMetrics();
        note(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()));
    }
    void line(int x1, int y1, int x2, int y2) const
    {
        painter.drawLine(x1, y1, x2, y2);
        // Lines may run in any direction, so the corners are sorted first. A horizontal line is
        // noted as a rectangle one pixel high.
        note(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
    }
    void ellipse(int l, int t, int r, int b, const QColor& colour) const { filled(l, t, r, b, colour, true); }
    void box(int l, int t, int r, int b, const QColor& colour) const { filled(l, t, r, b, colour, false); }
    // A shape filled with the colour, outlined in black; right and bottom one past its last pixel.
    void filled(int l, int t, int r, int b, const QColor& colour, bool round) const
    {
        // QRect built from two points includes both, hence the minus one: left 25 and right 35
        // give a width of 10.
        const QRect shape(QPoint(l, t), QPoint(r - 1, b - 1));
        // Keeps the fill and the black pen from leaking into the next text or line drawn with the
        // same painter.
        painter.save();
        painter.setBrush(colour);
        painter.setPen(QPen(Qt::black, 1));
        if (round)
            painter.drawEllipse(shape);
        else
            painter.drawRect(shape);
        painter.restore();
        note(shape);
    }
};

CNetworkPage::CNetworkPage(CNetwork* network) : m_pNetwork(network)
{
    // Gives the entries their empty values before any layout. The buttons do not exist until
    // Create has run.
    for (RowData& row : m_rows)
        ClearEntries(row, 0);
}

CNetworkPage::~CNetworkPage() = default;

int CNetworkPage::PictureResource(int type)
{
    return models::Of(type).bitmap;
}

// The colours go with the legend texts: 0 is not assigned, 1 not commissioned, 2 commissioned.
// PaintLegend takes its dots from here as well, so a change reaches both.
QColor CNetworkPage::StateColour(int state)
{
    switch (state) {
    case 0: return QColor(255, 0, 0);
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(0, 255, 0);
    default: return QColor(0, 0, 0);
    }
}

QString CNetworkPage::PictureLabel(int type)
{
    for (const TypePictureEntry& picture : kPictures)
        if (picture.bitmap == PictureResource(type))
            return QString::fromLatin1(picture.label);
    return {};
}

// Null for a type without a picture, and for every type before OnInitDialog has filled m_pictures.
// The pointer leads into that container, so it should not be kept across an insertion.
const QPixmap* CNetworkPage::TypePicture(int type) const
{
    auto it = m_pictures.find(PictureResource(type));
    return it == m_pictures.end() ? nullptr : &it.value();
}

// Resets the entries from index from up to the end, so that a row which has become shorter keeps
// no names or types of devices it no longer shows. Type -1 marks an empty entry.
void CNetworkPage::ClearEntries(RowData& data, int from)
{
    for (int k = from; k < kEntries; ++k) {
        data.nodeIds[std::size_t(k)] = 0;
        data.types[std::size_t(k)] = -1;
        data.states[std::size_t(k)] = 0;
        data.names[std::size_t(k)].clear();
    }
}

CTab* CNetworkPage::Tab() const
{
    // Works only while the page is a direct child of the tab; without a parent, or with one of
    // another class, the result is null and the callers do without it.
    return qobject_cast<CTab*>(parentWidget());
}

CTestView* CNetworkPage::View() const
{
    const CTab* tab = Tab();
    return tab ? qobject_cast<CTestView*>(tab->parentWidget()) : nullptr;
}

QPushButton* CNetworkPage::DeviceButton(int row, int k) const
{
    // Rows count from 1 and the array from 0. Any row other than 2 means the first, and an index
    // outside the slots gives null.
    return k >= 0 && k < kSlots ? m_buttons[row == 2 ? 1 : 0][std::size_t(k)] : nullptr;
}

QPushButton* CNetworkPage::BackButton(int row) const
{
    return m_backButtons[row == 2 ? 1 : 0];
}

QPushButton* CNetworkPage::ForwardButton(int row) const
{
    return m_forwardButtons[row == 2 ? 1 : 0];
}

int CNetworkPage::Create(int templateId, CTab* parent, const QColor& background)
{
    setObjectName(QString::number(templateId));
    for (RowData& row : m_rows) {
        row.inUse = 0;
        row.subnetId = 0;
        row.shown = 0;
    }
    m_background = background;
    // The parent has to be set before OnInitDialog runs, because LayoutRow asks the tab for the
    // size it may fill.
    setParent(parent);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, m_background);
    setPalette(colours);
    // Template 141: 28 picture buttons, placed by the page itself.
    auto makeButton = [this](int id, bool visible) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::number(id));
        button->setIconSize(QSize(kButtonSize - 4, kButtonSize - 4));
        // Without focus on the buttons, key presses stay with the page and its keyPressEvent.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(0, 0, kButtonSize, kButtonSize);
        button->setVisible(visible);
        // Brings the buttons' tool tip events to eventFilter, which makes up the text at that
        // moment.
        button->installEventFilter(this);
        return button;
    };
    for (int r = 0; r < 2; ++r) {
        m_backButtons[std::size_t(r)] = makeButton(kBackIds[std::size_t(r)], r == 0);
        for (int k = 0; k < kSlots; ++k)
            m_buttons[std::size_t(r)][std::size_t(k)] = makeButton(kDeviceIds[std::size_t(r)][std::size_t(k)], r == 0);
        m_forwardButtons[std::size_t(r)] = makeButton(kForwardIds[std::size_t(r)], r == 0);
        // The handlers get the row number counted from 1, as the row methods expect, captured by
        // value because the loop variable is gone when a click comes.
        const int row = r + 1;
        connect(m_forwardButtons[std::size_t(r)], &QPushButton::clicked, this, [this, row] { OnArrow(row, 1); });
        connect(m_backButtons[std::size_t(r)], &QPushButton::clicked, this, [this, row] { OnArrow(row, 2); });
        for (int k = 0; k < kSlots; ++k)
            connect(m_buttons[std::size_t(r)][std::size_t(k)], &QPushButton::clicked, this,
                    [this, row, k] { OnDeviceButton(row, k); });
    }
    // Comes last, since it sets icons on all the buttons and places them.
    OnInitDialog();
    return 1;
}

void CNetworkPage::OnInitDialog()
{
    m_legend[0] = LoadString(IDS_LEGEND_NOT_ASSIGNED);
    m_legend[1] = LoadString(IDS_LEGEND_COMMISSIONED);
    m_legend[2] = LoadString(IDS_LEGEND_NOT_COMMISSIONED);
    // Create made the first row visible. Hidden here, it stays so if the network is missing or has
    // no subnets and the method returns early.
    HideRow(1);
    // The pictures must exist before the first LayoutRow, which looks them up for the button
    // icons.
    for (const TypePictureEntry& picture : kPictures)
        m_pictures.insert(picture.bitmap, drawTypePicture(picture));
    m_forward = drawArrow(true);
    m_back = drawArrow(false);
    for (int r = 0; r < 2; ++r) {
        m_forwardButtons[std::size_t(r)]->setIcon(QIcon(m_forward));
        m_backButtons[std::size_t(r)]->setIcon(QIcon(m_back));
    }
    for (RowData& row : m_rows) {
        row.firstId = 0;
        row.lastId = 0;
        row.drawn = 0;
    }
    if (!m_pNetwork || m_pNetwork->GetNoOfSubnets() == 0)
        return;
    // The first two subnets get a row each; of three subnets the third is not displayed.
    int row = 1;
    for (CSubnet* subnet : m_pNetwork->Subnets()) {
        if (row > 2)
            break;
        Row(row).inUse = 1;
        Row(row).subnetId = subnet->GetSubnetID();
        LayoutRow(subnet, row);
        ++row;
    }
}

void CNetworkPage::HideRow(int row)
{
    const std::size_t r = row == 2 ? 1 : 0;
    for (QPushButton* button : m_buttons[r]) {
        // Makes the method usable before Create, when the button pointers are still empty.
        if (!button)
            continue;
        button->hide();
        button->setEnabled(false);
    }
    for (QPushButton* button : {m_backButtons[r], m_forwardButtons[r]})
        if (button) {
            button->hide();
            button->setEnabled(false);
        }
}

void CNetworkPage::LayoutRow(CSubnet* subnet, int row)
{
    if (!subnet)
        return;
    RowData& data = Row(row);
    // Set even if no button fits or the subnet is empty: PaintRow then still draws the name and a
    // plain line.
    data.drawn = 1;
    const CTab* tab = Tab();
    const int W = tab ? tab->ClientRect().width() : width();
    const int H = tab ? tab->ClientRect().height() : height();
    HideRow(row);
    // The number of pitches that fit. Two of them are kept for the arrows: a width of 800 gives
    // 11, so at most 9 devices, with the forward arrow at 112 + 72 * 9 = 760, ending at 792. A
    // width of 1100 would allow 13, and kSlots limits that to 12.
    const int n = W / kPitch;
    if (n < 2) {
        data.shown = 0;
        return;
    }
    const std::list<CController*>& controllers = subnet->Controllers();
    const int listed = int(controllers.size());
    int shown = std::min({subnet->GetNoOfControllers(), n - 2, kSlots});
    // The stored count and the list can disagree while a controller is being added or removed.
    shown = std::max(0, std::min(shown, listed));
    data.shown = shown;
    data.subnetName = subnet->GetName();
    if (shown == 0)
        return;

    auto start = controllers.begin();
    // firstId remembers by node id where the row was scrolled to. If it is 0 or its controller is
    // gone, the row starts again at the head of the list.
    if (data.firstId != 0) {
        auto it = std::find_if(controllers.begin(), controllers.end(),
                               [&](const CController* c) { return c->GetNodeID() == data.firstId; });
        if (it != controllers.end()) {
            const int remaining = int(std::distance(it, controllers.end()));
            // Moves the start back when too few controllers follow to fill the row. With 10
            // controllers, 6 shown and the start at index 7, 3 remain, so it goes back 3 to index
            // 4 and shows 4 to 9.
            for (int back = shown - remaining; back > 0 && it != controllers.begin(); --back)
                --it;
            start = it;
        }
    }
    auto it = start;
    for (int k = 0; k < shown && it != controllers.end(); ++k, ++it) {
        data.nodeIds[std::size_t(k)] = (*it)->GetNodeID();
        data.types[std::size_t(k)] = (*it)->GetControllerType();
        data.states[std::size_t(k)] = (*it)->GetConfigState();
        data.names[std::size_t(k)] = (*it)->GetName();
    }
    // Taken from what was really filled in, as the start may have moved. The next layout and
    // ScrollRow continue from here.
    data.firstId = data.nodeIds[0];
    data.lastId = data.nodeIds[std::size_t(shown - 1)];
    ClearEntries(data, shown);

    int y = 100;
    if (row == 2) {
        if (H < 250)
            return;
        // The second row moves down by half of the height beyond 250: a height of 450 puts it at
        // 300. On a lower page its buttons stay hidden.
        y = 200 + (H - 250) / 2;
    }
    QPushButton* backButton = BackButton(row);
    // An arrow appears only if the list goes on beyond that end of the row. The ends are compared
    // by node id.
    const bool atStart = controllers.front()->GetNodeID() == data.nodeIds[0];
    backButton->setVisible(!atStart);
    backButton->setEnabled(!atStart);
    // The back arrow sits one pitch left of the first device, 112 - 72 = 40, and the forward arrow
    // takes the place after the last device.
    backButton->setGeometry(40, y, kButtonSize, kButtonSize);
    QPushButton* forwardButton = ForwardButton(row);
    const bool atEnd = controllers.back()->GetNodeID() == data.nodeIds[std::size_t(shown - 1)];
    forwardButton->setVisible(!atEnd);
    forwardButton->setEnabled(!atEnd);
    forwardButton->setGeometry(112 + kPitch * shown, y, kButtonSize, kButtonSize);
    for (int k = 0; k < shown; ++k) {
        QPushButton* button = DeviceButton(row, k);
        // HideRow disabled every button at the start, so showing one again is not enough.
        button->setEnabled(true);
        button->show();
        button->setGeometry(112 + kPitch * k, y, kButtonSize, kButtonSize);
        const QPixmap* picture = TypePicture(data.types[std::size_t(k)]);
        button->setIcon(picture ? QIcon(*picture) : QIcon());
    }
}

CSubnet* CNetworkPage::FindSubnet(std::uint8_t subnetId) const
{
    if (!m_pNetwork)
        return nullptr;
    for (CSubnet* subnet : m_pNetwork->Subnets())
        if (subnet->GetSubnetID() == subnetId)
            return subnet;
    return nullptr;
}

// The row keeps the subnet's id and looks the object up each time, so a subnet that has left the
// network gives null and not an old pointer.
CSubnet* CNetworkPage::SubnetOfRow(int row) const
{
    return Row(row).inUse ? FindSubnet(std::uint8_t(Row(row).subnetId)) : nullptr;
}

// Moves the row by one controller, direction 1 forward and otherwise back: nodes 3, 4, 5 become 4,
// 5, 6. The number of devices shown stays the same, so the buttons keep their places and only the
// icons change.
void CNetworkPage::ScrollRow(int row, int direction)
{
    RowData& data = Row(row);
    CSubnet* subnet = SubnetOfRow(row);
    if (!subnet || data.shown == 0)
        return;
    const std::list<CController*>& controllers = subnet->Controllers();
    auto it = std::find_if(controllers.begin(), controllers.end(),
                           [&](const CController* c) { return c->GetNodeID() == data.firstId; });
    if (it != controllers.end()) {
        // Stays at the end when there is no neighbour in that direction; the copying loop then
        // does nothing and the entries remain.
        auto from = controllers.end();
        if (direction == 1)
            from = std::next(it);
        else if (it != controllers.begin())
            from = std::prev(it);
        int k = 0;
        for (auto c = from; c != controllers.end() && k < data.shown; ++c, ++k) {
            data.nodeIds[std::size_t(k)] = (*c)->GetNodeID();
            data.types[std::size_t(k)] = (*c)->GetControllerType();
            data.states[std::size_t(k)] = (*c)->GetConfigState();
            data.names[std::size_t(k)] = (*c)->GetName();
        }
    }
    for (int k = 0; k < data.shown; ++k) {
        const QPixmap* picture = TypePicture(data.types[std::size_t(k)]);
        DeviceButton(row, k)->setIcon(picture ? QIcon(*picture) : QIcon());
    }
    data.firstId = data.nodeIds[0];
    data.lastId = data.nodeIds[std::size_t(data.shown - 1)];
    // Having reached an end, the row hides the arrow that leads further. This method never shows
    // an arrow again; OnArrow does that for the opposite one.
    if (direction == 1 && controllers.back()->GetNodeID() == data.lastId) {
        ForwardButton(row)->hide();
        ForwardButton(row)->setEnabled(false);
    }
    if (direction == 2 && controllers.front()->GetNodeID() == data.firstId) {
        BackButton(row)->hide();
        BackButton(row)->setEnabled(false);
    }
    Redraw();
}

void CNetworkPage::OnArrow(int row, int direction)
{
    if (IsConnectionInProgress())
        return;
    // One step away from an end makes the way back possible, so the opposite arrow is shown before
    // scrolling. ScrollRow may still hide it or its partner according to the new position.
    QPushButton* other = direction == 1 ? BackButton(row) : ForwardButton(row);
    other->show();
    other->setEnabled(true);
    ScrollRow(row, direction);
}

void CNetworkPage::Redraw()
{
    update();
    // repaint() draws at once, so a visible page is up to date when the calling update method
    // returns.
    repaint();
}

// The subnet must already be in the network. It takes the first free row; if both are in use, or
// the id is unknown, the page is only redrawn.
int CNetworkPage::AddSubnet(std::uint8_t subnetId)
{
    if (CSubnet* subnet = FindSubnet(subnetId)) {
        for (int row : {1, 2})
            if (!Row(row).inUse) {
                // Clears the scroll position left by an earlier subnet, whose node ids mean
                // nothing in this one.
                Row(row).firstId = 0;
                Row(row).inUse = 1;
                Row(row).subnetId = subnetId;
                LayoutRow(subnet, row);
                break;
            }
    }
    Redraw();
    return 1;
}

int CNetworkPage::DeleteSubnet(std::uint8_t subnetId)
{
    // Searches the rows by the stored id and never asks the network, so it works whether or not
    // the subnet has already been removed there. The other row keeps its place.
    for (int row : {1, 2})
        if (Row(row).inUse && Row(row).subnetId == subnetId) {
            HideRow(row);
            Row(row).drawn = 0;
            Row(row).shown = 0;
            Row(row).subnetId = 0;
            Row(row).inUse = 0;
            break;
        }
    Redraw();
    return 1;
}

int CNetworkPage::AddController(std::uint8_t subnetId)
{
    for (int row : {1, 2})
        if (Row(row).inUse && Row(row).subnetId == subnetId) {
            // The layout reads the subnet's list, so the controller must be in it by now. The row
            // keeps its scroll position, and a new controller further along shows up only as a
            // forward arrow.
            LayoutRow(SubnetOfRow(row), row);
            break;
        }
    Redraw();
    return 1;
}

int CNetworkPage::DeleteController(std::uint8_t subnetId, std::uint8_t nodeId)
{
    for (int row : {1, 2}) {
        RowData& data = Row(row);
        if (!data.inUse || data.subnetId != subnetId)
            continue;
        CSubnet* subnet = SubnetOfRow(row);
        if (!subnet)
            break;
        if (!subnet->Controllers().empty()) {
            // If the first device shown is the one deleted, the row is anchored to the second, or
            // it would jump back to the start of the list. With 5, 6, 7 shown, deleting 5 leaves 6
            // as the start. The stored entries still describe the time before the deletion, which
            // is why this comes before LayoutRow.
            if (data.firstId == nodeId)
                data.firstId = data.shown >= 2 ? data.nodeIds[1] : 0;
        } else {
            data.firstId = 0;
        }
        LayoutRow(subnet, row);
        break;
    }
    Redraw();
    return 1;
}

int CNetworkPage::UpdateSubnetNames()
{
    for (int row : {1, 2})
        if (CSubnet* subnet = SubnetOfRow(row))
            Row(row).subnetName = subnet->GetName();
    Redraw();
    return 1;
}

// Runs the full layout again, which adapts the rows to a new page size and rereads names, types
// and states; UpdateSubnetNames refreshes the subnet names alone.
int CNetworkPage::RedrawRows()
{
    for (int row : {1, 2})
        if (CSubnet* subnet = SubnetOfRow(row))
            LayoutRow(subnet, row);
    Redraw();
    return 1;
}

int CNetworkPage::ShowController(std::uint8_t subnetId, const QString& controllerName)
{
    int row = 0;
    if (Row(1).inUse && Row(1).subnetId == subnetId)
        row = 1;
    else if (Row(2).inUse && Row(2).subnetId == subnetId)
        row = 2;
    CSubnet* subnet = row ? SubnetOfRow(row) : nullptr;
    if (!subnet)
        return 1;
    RowData& data = Row(row);
    const std::list<CController*>& controllers = subnet->Controllers();
    // If the whole subnet fits, the controller is in view already and nothing needs to scroll.
    if (data.shown >= int(controllers.size()))
        return 1;
    auto it = std::find_if(controllers.begin(), controllers.end(),
                           [&](const CController* c) { return c->GetName() == controllerName; });
    if (it == controllers.end())
        return 1;
    const int remaining = int(std::distance(it, controllers.end()));
    // Fills the row to its end, as LayoutRow does: with 20 controllers, 9 shown and the wanted one
    // at index 15, 5 remain, so the start goes back 4 to index 11.
    for (int back = data.shown - remaining; back > 0 && it != controllers.begin(); --back)
        --it;
    data.firstId = (*it)->GetNodeID();
    LayoutRow(subnet, row);
    Redraw();
    return 1;
}

// More than a test: a hit also makes that controller the current one, in the view and in the
// project. ContextMenuFor and OnTipTextRequest rely on this when they read the project's current
// controller right afterwards.
int CNetworkPage::HitTestButton(const QPoint& globalPos)
{
    for (int row : {1, 2})
        for (int k = 0; k < Row(row).shown; ++k) {
            const QPushButton* button = DeviceButton(row, k);
            if (button && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(globalPos)) {
                SelectButtonController(k, row);
                return 1;
            }
        }
    return 0;
}

void CNetworkPage::SelectButtonController(int k, int row)
{
    CTestView* view = View();
    CProject* project = CMainFrame::CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    if (!view || !network || k < 0 || k >= kEntries)
        return;
    // Without a controller of that name the view keeps the one it had.
    const QString& name = Row(row).names[std::size_t(k)];
    if (CController* found = CMainFrame::FindInOpenNetwork(name).second)
        view->SetCurrentController(found);
    // Copied from the view and not from the search, so that project and view agree even when the
    // name was not found.
    project->SetCurrentController(view->CurrentController());
}

// The position counts from 1, so the entry is position - 1. If no row matches, the selection opens
// with type -1.
int CNetworkPage::OpenButtonController(int subnetId, int position)
{
    int type = -1;
    for (int row : {1, 2})
        if (Row(row).subnetId == subnetId && position >= 1 && position <= kEntries) {
            type = Row(row).types[std::size_t(position - 1)];
            break;
        }
    CProject* project = CMainFrame::CurrentProject();
    if (CTestView* view = View(); view && project)
        project->SetCurrentController(view->CurrentController());
    ShowApplicationSelection(type);
    return 0;
}

void CNetworkPage::OnDeviceButton(int row, int k)
{
    // Only the first row waits for a connection attempt to end.
    if (row == 1 && IsConnectionInProgress())
        return;
    // The selection comes first, because OpenButtonController passes on whatever controller the
    // view has at that time.
    SelectButtonController(k, row);
    OpenButtonController(Row(row).subnetId, k + 1);
}

int CNetworkPage::ContextMenuFor(const QPoint& globalPos, QList<int>& removed)
{
    removed.clear();
    CProject* project = CMainFrame::CurrentProject();
    // The test for a connected network has to be there: without it two null networks would compare
    // equal and count as connected.
    const bool connected = project && project->ConnectedNetwork() && project->CurrentNetwork() == project->ConnectedNetwork();
    if ((Row(1).shown > 0 || Row(2).shown > 0) && HitTestButton(globalPos)) {
        if (!connected)
            return IDR_POPUP_VIEW_CONTROLLER;
        const CController* current = project->CurrentController();
        // For an interface type, monitor, unassign and upload are reported in removed, and the
        // caller hands them to the popup.
        if (current && IsInterfaceType(current->GetControllerType()))
            removed = {ID_MONITOR_VIEW, ID_UNASSIGN_VIEW, ID_UPLOAD_VIEW};
        return IDR_POPUP_VIEW_CONNECTED_CONTROLLER;
    }
    return connected ? IDR_POPUP_VIEW_CONNECTED_NETWORK : IDR_POPUP_VIEW_NETWORK;
}

void CNetworkPage::OnContextMenu(const QPoint& globalPos)
{
    CTestApp* app = GetTestApp();
    CMainFrame* frame = app ? app->MainFrame() : nullptr;
    if (!frame)
        return;
    QList<int> removed;
    const int menuId = ContextMenuFor(globalPos, removed);
    frame->TrackPopup(menuId, globalPos, removed);
    if (menuId == IDR_POPUP_VIEW_NETWORK || menuId == IDR_POPUP_VIEW_CONNECTED_NETWORK)
        update();
}

// Returns false for the arrow buttons, which have no tip. Away from a device, or without a current
// controller, the text remains just its opening words.
bool CNetworkPage::OnTipTextRequest(const QWidget* child, const QPoint& globalPos, QString& text)
{
    for (int r = 0; r < 2; ++r)
        if (child == m_backButtons[std::size_t(r)] || child == m_forwardButtons[std::size_t(r)])
            return false;
    text = QStringLiteral("Click for Device Application (");
    CProject* project = CMainFrame::CurrentProject();
    if (HitTestButton(globalPos) && project && project->CurrentController()) {
        const CController* controller = project->CurrentController();
        const int state = controller->GetConfigState();
        // Any state other than 0 and 1 reads as commissioned here, while StateColour draws an
        // unknown state black.
        const int stateText = state == 0 ? IDS_LEGEND_NOT_ASSIGNED
                              : state == 1 ? IDS_LEGEND_NOT_COMMISSIONED
                                           : IDS_LEGEND_COMMISSIONED;
        text += controller->GetName() + QStringLiteral(" / ") + LoadString(stateText) + QStringLiteral(" / ") +
                controller->GetNeuronID() + QStringLiteral(")");
    }
    // The tip's buffer holds 79 characters.
    text.truncate(79);
    return true;
}

bool CNetworkPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* child = qobject_cast<QWidget*>(watched);
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        QString text;
        if (child && OnTipTextRequest(child, at, text))
            QToolTip::showText(at, text, child);
        else
            QToolTip::hideText();
        // The event ends here, so the button does not go on to show a tip of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CNetworkPage::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
    event->accept();
}

void CNetworkPage::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape do nothing on a page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CNetworkPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : palette().color(QPalette::Window));
    Paint(painter, nullptr, nullptr);
}

// Shared by the screen, DrawingRects and LegendRect, so what is measured is what is painted. Rows
// and legend report to separate lists, and either may be null.
void CNetworkPage::Paint(QPainter& painter, std::vector<QRect>* drawing, std::vector<QRect>* legend)
{
    painter.setFont(font());
    painter.setPen(Qt::black);
    Canvas rows{painter, drawing};
    if (Row(1).drawn)
        PaintRow(rows, 1);
    if (Row(2).drawn)
        PaintRow(rows, 2);
    // The legend explains the state dots, so it appears only if at least one device is shown.
    if ((Row(1).drawn || Row(2).drawn) && (Row(1).shown > 0 || Row(2).shown > 0)) {
        Canvas key{painter, legend};
        PaintLegend(key);
    }
}

// Paints into an image of the page's size just to collect rectangles. The device buttons are added
// afterwards, as they are child widgets that Paint does not draw; the arrow buttons are not
// included.
std::vector<QRect> CNetworkPage::DrawingRects()
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    std::vector<QRect> drawing;
    Paint(painter, &drawing, nullptr);
    for (const auto& buttons : m_buttons)
        for (const QPushButton* button : buttons)
            if (button && !button->isHidden())
                drawing.push_back(button->geometry());
    return drawing;
}

QRect CNetworkPage::LegendRect()
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    std::vector<QRect> legend;
    Paint(painter, nullptr, &legend);
    // Starts as a null rectangle, which united() ignores; it is returned as such when no legend
    // was painted.
    QRect united;
    for (const QRect& r : legend)
        united = united.united(r);
    return united;
}

void CNetworkPage::PaintRow(Canvas& canvas, int row)
{
    QPainter& painter = canvas.painter;
    const RowData& data = Row(row);
    CTab* tab = Tab();
    const Box C{0, 0, width(), height()};
    if (row == 1 && tab)
        tab->m_nRow1Y = data.shown == 0 ? 100 : 125;
    // An empty row has no button to take a position from, so the height is worked out with
    // LayoutRow's formula, and the line runs from 40 to 50 pixels before the right edge.
    if (data.shown == 0) {
        const int y = row == 1 ? 100 : 200 + (C.bottom - 250) / 2;
        canvas.text(40, y - 20, data.subnetName);
        canvas.line(40, y, C.right - 50, y);
        if (tab) {
            if (row == 1) {
                tab->m_nRow1X = 40;
                tab->m_nRow1Y = y;
            } else {
                tab->m_nRow2X = 40;
                tab->m_nRow2Y = y;
            }
        }
        return;
    }
    // The drawing follows the real button positions, so LayoutRow must have placed them before.
    // From here on at least one device is shown.
    const Box B0 = boxOf(DeviceButton(row, 0));
    // A row of buttons is a drop target along its buttons' line too.
    if (tab) {
        (row == 1 ? tab->m_nRow1X : tab->m_nRow2X) = 40;
        (row == 1 ? tab->m_nRow1Y : tab->m_nRow2Y) = B0.top + 25;
    }
    // Colour and bold type are for the subnet's name only; the restore below brings back the black
    // pen and plain font for the device names.
    painter.save();
    // A dark green that reads on the grey of the page.
    painter.setPen(QColor(0, 90, 0));
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    canvas.text(B0.left + (B0.right - B0.left) / 2 + 25, B0.top - 40, data.subnetName);
    painter.restore();
    for (int k = 0; k < data.shown; ++k) {
        const Box Bk = boxOf(DeviceButton(row, k));
        if (k >= 1) {
            const Box prev = boxOf(DeviceButton(row, k - 1));
            canvas.line(prev.right, prev.middle(), Bk.left, Bk.middle());
        }
        // Names alternate above and below the buttons, which puts two on the same side 144 pixels
        // apart instead of 72. Row 2 starts below, opposite to row 1.
        const bool above = row == 1 ? k % 2 == 0 : k % 2 == 1;
        canvas.text(Bk.left, above ? Bk.top - 20 : Bk.bottom + 10, data.names[std::size_t(k)]);
        // The dot is 10 pixels wide and lies in the gap left of its button, drawn after the
        // connecting line so that it stays on top.
        canvas.ellipse(Bk.left - 15, Bk.top, Bk.left - 5, Bk.top + 10, StateColour(data.states[std::size_t(k)]));
    }
    // A single device has no neighbour to be joined to, so its line runs on towards the right
    // edge.
    if (data.shown == 1)
        canvas.line(B0.right, B0.middle(), C.right - 50, B0.middle());

    const QColor boxColour(225, 10, 0);
    const Box A = boxOf(DeviceButton(1, 0));
    // With more than 60 controllers in the first subnet, a box hangs 70 pixels below the first
    // device: a button bottom of 132 puts it from 202 to 234.
    if (row == 1 && m_pNetwork && !m_pNetwork->Subnets().empty() &&
        m_pNetwork->Subnets().front()->Controllers().size() > 60) {
        canvas.line(A.centreX(), A.bottom, A.left + 16, A.bottom + 70);
        canvas.box(A.left, A.bottom + 70, A.left + 32, A.bottom + 102, boxColour);
    }
    // Joins the two rows, with the box halfway between their first buttons: bottom 132 and top 300
    // give 216, so it spans 200 to 232. Row 1 must show a device, as its first button is where the
    // line begins.
    if (row == 2 && m_pNetwork && m_pNetwork->Subnets().size() == 2 && Row(1).shown >= 1) {
        const Box B = B0;
        const int m = A.bottom + (B.top - A.bottom) / 2;
        canvas.line(A.centreX(), A.bottom, B.left + 16, m - 16);
        canvas.box(B.left, m - 16, B.left + 32, m + 16, boxColour);
        canvas.line(B.left + 16, m + 16, B.centreX(), B.top);
    }
}

void CNetworkPage::PaintLegend(Canvas& canvas)
{
    // One line in the top left corner, above everything the rows draw (nothing of a row reaches above
    // its subnet's name, 40 pixels over the buttons of row 1 at 100): it never covers a label or a
    // device, whatever the size of the page.
    constexpr int y = 6;
    // The order 0, 2, 1 matches the texts in m_legend: not assigned, commissioned, not
    // commissioned. Changing one without the other would put the wrong colour beside a text.
    const QColor colours[3] = {StateColour(0), StateColour(2), StateColour(1)};
    const QFontMetrics metrics = canvas.painter.fontMetrics();
    int x = 25;
    for (int i = 0; i < 3; ++i) {
        // Centres the 10 pixel dot on the text line: a font height of 16 puts its top at 6 + 3 =
        // 9.
        const int dotTop = y + (metrics.height() - 10) / 2;
        canvas.ellipse(x, dotTop, x + 10, dotTop + 10, colours[i]);
        canvas.text(x + 15, y, m_legend[i]);
        // Each entry moves the next by its own text width, so translated texts of any length do
        // not overlap: a width of 80 takes x from 25 to 145.
        x += 15 + metrics.horizontalAdvance(m_legend[i]) + 25;
    }
}
