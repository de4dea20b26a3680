#include "CItemTipListBox.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace pluginkit {

int CItemTipWnd::Create(CItemTipListBox* owner)
{
    m_pOwner = owner;
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("ItemTip"));
    setProperty("bordered", owner && !owner->IsOwnerDrawn());
    resize(0, 0);
    return 1;
}

void CItemTipWnd::Show(const QRect& rect, int item)
{
    if (item != m_nItem) {
        m_nItem = item;
        update();
    }
    if (geometry() != rect)
        setGeometry(rect);
    show();
}

void CItemTipWnd::Hide()
{
    hide();
}

void CItemTipWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    if (m_pOwner)
        painter.setFont(m_pOwner->font());
    painter.fillRect(rect(), QColor(255, 255, 228));
    if (property("bordered").toBool()) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_pOwner && m_pOwner->item(m_nItem)) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().translated(1, -1), Qt::AlignLeft | Qt::AlignVCenter, m_pOwner->item(m_nItem)->text());
    }
    painter.restore();
}

CItemTipListBox::CItemTipListBox(QWidget* parent) : CListBox(parent)
{
    viewport()->setMouseTracking(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any change of the content hides the tip.
    auto hide = [this] { AdjustTip(m_nNoItem); };
    connect(model(), &QAbstractItemModel::rowsInserted, this, hide);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, hide);
    connect(model(), &QAbstractItemModel::modelReset, this, hide);
    connect(model(), &QAbstractItemModel::dataChanged, this, hide);
}

CItemTipListBox::~CItemTipListBox()
{
    // The model is emptied after this object's members are gone.
    disconnect(model(), nullptr, this, nullptr);
    if (m_tip)
        m_tip->Hide();
}

int CItemTipListBox::ScreenWidth() const
{
    if (m_screenWidth > 0)
        return m_screenWidth;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().right() + 1 : 0;
}

QRect CItemTipListBox::ShownItemRect(int index) const
{
    // The view may lay an item out wider than the box; what shows ends at the box's edge.
    QRect shown = visualItemRect(item(index));
    if (shown.right() >= viewport()->width())
        shown.setRight(viewport()->width() - 1);
    return shown;
}

int CItemTipListBox::GetIdealItemRect(int index, QRect& rect) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return -1;
    rect = ShownItemRect(index);
    if (m_ownerDrawn)
        return 0;
    const QString text = entry->text();
    if (!text.isEmpty()) {
        const int needed = rect.left() + fontMetrics().horizontalAdvance(text) + 4;
        // Right edges as one past the last pixel.
        const int right = std::max(rect.left() + rect.width(), needed);
        rect.setWidth(right - rect.left());
    }
    return 0;
}

void CItemTipListBox::AdjustTip(int index)
{
    if (!m_tip) {
        m_tip = CreateTipWindow();
        m_tip->Create(this);
    }
    bool shown = false;
    if (index != m_nNoItem) {
        QRect ideal;
        if (GetIdealItemRect(index, ideal) == 0 && ideal != ShownItemRect(index)) {
            QRect onScreen(viewport()->mapToGlobal(ideal.topLeft()), ideal.size());
            const int limit = ScreenWidth();
            if (onScreen.left() + onScreen.width() > limit)
                onScreen.translate(limit - (onScreen.left() + onScreen.width()), 0);
            if (onScreen.left() < 0)
                onScreen.moveLeft(0);
            m_tip->Show(onScreen, index);
            shown = true;
        }
    }
    if (!shown)
        m_tip->Hide();
    if (shown && !m_bCapture)
        CaptureMouse();
    else if (!shown && m_bCapture)
        ReleaseCapture();
}

std::unique_ptr<CItemTipWnd> CItemTipListBox::CreateTipWindow()
{
    return std::make_unique<CItemTipWnd>();
}

void CItemTipListBox::CaptureMouse()
{
    m_lastPoint = viewport()->mapFromGlobal(QCursor::pos());
    m_bCapture = 1;
}

void CItemTipListBox::ReleaseCapture()
{
    m_bCapture = 0;
}

void CItemTipListBox::OnMouseMove(const QPoint& point)
{
    if (point == m_lastPoint)
        return;
    m_lastPoint = point;
    int found = m_nNoItem;
    if (viewport()->rect().contains(point))
        for (int i = 0; i < count(); ++i)
            if (visualItemRect(item(i)).contains(point)) {
                found = i;
                break;
            }
    AdjustTip(found);
}

bool CItemTipListBox::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        OnMouseMove(QPoint(-1, -1));
        break;
    case QEvent::MouseButtonDblClick:
        AdjustTip(m_nNoItem);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            AdjustTip(m_nNoItem);
        } else {
            const bool handled = CListBox::viewportEvent(event);
            // The tip shows the item in its new state.
            if (TipVisible())
                m_tip->update();
            return handled;
        }
        break;
    default:
        break;
    }
    return CListBox::viewportEvent(event);
}

void CItemTipListBox::focusOutEvent(QFocusEvent* event)
{
    CListBox::focusOutEvent(event);
    AdjustTip(m_nNoItem);
}

} // namespace pluginkit
