#include "CProjectBar.h"

#include <QDockWidget>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QTreeWidget>

namespace {
constexpr int kLogoWidth = 145;
constexpr int kLogoHeight = 30;
// The room the layout keeps for the logo.
constexpr int kReservedWidth = 155;
constexpr int kReservedHeight = 35;
// Narrower than this the tree shows too little of its names.
constexpr int kMinimumWidth = 120;
} // namespace

CProjectBar::CProjectBar(QDockWidget* bar, QMainWindow* frame) : QWidget(bar), m_bar(bar), m_frame(frame)
{
    setObjectName(QStringLiteral("131"));
    setMinimumWidth(kMinimumWidth);
    connect(bar, &QDockWidget::topLevelChanged, this, [this] { PlaceTree(); });
    connect(bar, &QDockWidget::dockLocationChanged, this, [this] { PlaceTree(); });
}

const QPixmap& CProjectBar::Logo()
{
    static const QPixmap logo = [] {
        QPixmap p(kLogoWidth, kLogoHeight);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, kLogoHeight);
        fill.setColorAt(0, QColor(0, 92, 160));
        fill.setColorAt(1, QColor(0, 56, 110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 5, 5);
        QFont font = painter.font();
        font.setPixelSize(17);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, kLogoWidth, kLogoHeight), Qt::AlignCenter, QStringLiteral("Lumetra"));
        return p;
    }();
    return logo;
}

void CProjectBar::SetTree(QTreeWidget* tree)
{
    m_tree = tree;
    tree->setParent(this);
    tree->setMinimumWidth(0);
    PlaceTree();
}

bool CProjectBar::DockedAtSide() const
{
    if (m_bar->isFloating() || !m_frame)
        return false;
    const Qt::DockWidgetArea area = m_frame->dockWidgetArea(m_bar);
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

QRect CProjectBar::LogoRect() const
{
    return QRect(rect().right() / 2 - 75, 8, kLogoWidth, kLogoHeight);
}

void CProjectBar::PlaceTree()
{
    const QRect frame = m_frame ? m_frame->rect() : rect();
    const QRect client = rect();
    const bool docked = DockedAtSide();
    m_logoDrawn = docked && client.width() >= kReservedWidth && client.height() >= 40;
    const bool taller = client.height() > frame.height();
    int height = 0;
    int top = 8;
    if (docked) {
        height = taller ? frame.height() - 73 : client.height() - 10;
        if (m_logoDrawn) {
            height -= kReservedHeight;
            top = 43;
        }
    } else {
        height = taller ? frame.height() - 30 : client.height() - 10;
    }
    // Five pixels of margin on both sides, so the tree's border is never cut.
    if (m_tree)
        m_tree->setGeometry(5, top, std::max(0, client.width() - 10), std::max(0, height));
    update();
}

void CProjectBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceTree();
}

void CProjectBar::paintEvent(QPaintEvent*)
{
    if (!m_logoDrawn)
        return;
    QPainter painter(this);
    painter.drawPixmap(LogoRect().topLeft(), Logo());
}
