// The view's tab window.
#include "CTestView.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kBarHeight = 36;

// A tab bar that asks before the user moves to another tab, and sizes each tab by its own height.
class CTabBar : public QTabBar {
public:
    CTabBar(QWidget* parent, std::function<bool()> mayLeave, std::function<int(int)> heightOf)
        : QTabBar(parent), m_mayLeave(std::move(mayLeave)), m_heightOf(std::move(heightOf))
    {
        // With focus, the arrow keys would switch tabs without passing through mousePressEvent and
        // its question.
        setFocusPolicy(Qt::NoFocus);
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        // The question comes last, so it is put only for a left press on another existing tab; a
        // press on the current tab or beside the tabs goes straight to QTabBar. A refused press
        // does not reach QTabBar, which therefore keeps its current tab.
        if (event->button() == Qt::LeftButton && index >= 0 && index != currentIndex() && !m_mayLeave()) {
            event->accept();
            return;
        }
        QTabBar::mousePressEvent(event);
    }
    // The wheel does not switch networks.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        // QTabBar's own height is replaced, while its width grows by 16: a hint of 60 x 24 with a
        // record height of 20 becomes 76 x 20.
        size.setHeight(m_heightOf(index));
        size.setWidth(size.width() + 16);
        return size;
    }

private:
    std::function<bool()> m_mayLeave;
    std::function<int(int)> m_heightOf;
};

} // namespace

CTab::CTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("103"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    // Both callbacks read the members when called, so notices and heights set later take effect.
    // Without a before-change notice the user may leave freely.
    m_bar = new CTabBar(
        this, [this] { return !m_beforeChange || m_beforeChange() == 0; },
        [this](int index) { return Valid(index) ? m_records[std::size_t(index)].height : 20; });
    m_bar->setObjectName(QStringLiteral("TabBar"));
    m_bar->setGeometry(0, 0, width(), kBarHeight);
    connect(m_bar, &QTabBar::currentChanged, this, &CTab::OnCurrentChanged);
}

void CTab::OnCurrentChanged(int index)
{
    // QTabBar reports -1 when its last tab is gone; no tab is entered then.
    if (index < 0 || !m_afterChange)
        return;
    // The after-change notice comes later, through the queue, as the kit posts it.
    QTimer::singleShot(0, this, [this, index] {
        // Tested again, as the notice may have been cleared while the call waited in the queue.
        if (m_afterChange)
            m_afterChange(index);
    });
}

void CTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), kBarHeight);
    if (m_sizeNotice)
        m_sizeNotice();
}

QRect CTab::ClientRect() const
{
    // A window 300 high leaves 264 below the bar; one 20 high gives a height of 0, not -16.
    return QRect(0, kBarHeight, width(), std::max(0, height() - kBarHeight));
}

void CTab::TabSetTabCount(int count)
{
    count = std::max(0, count);
    while (m_bar->count() < count) {
        // The record comes before its tab and, in the loop below, goes after it, so a size request
        // in between finds a record for each tab.
        m_records.emplace_back();
        m_bar->addTab(QString());
    }
    while (m_bar->count() > count) {
        m_bar->removeTab(m_bar->count() - 1);
        m_records.pop_back();
    }
}

int CTab::TabGetTabCount() const
{
    return m_bar->count();
}

void CTab::TabSetTabCaption(const QString& caption)
{
    if (Valid(m_selected))
        m_bar->setTabText(m_selected, caption);
}

QString CTab::TabGetTabCaption() const
{
    return Valid(m_selected) ? m_bar->tabText(m_selected) : QString();
}

void CTab::TabSetTabID(int id)
{
    if (Valid(m_selected))
        m_records[std::size_t(m_selected)].id = id;
}

int CTab::TabGetTabID() const
{
    return Valid(m_selected) ? m_records[std::size_t(m_selected)].id : 0;
}

void CTab::TabSetTabHeight(int height)
{
    if (!Valid(m_selected))
        return;
    m_records[std::size_t(m_selected)].height = height;
    // Makes the bar ask for the tab sizes again.
    m_bar->setTabText(m_selected, m_bar->tabText(m_selected));
}

int CTab::TabGetTabHeight() const
{
    return Valid(m_selected) ? m_records[std::size_t(m_selected)].height : 0;
}

void CTab::TabSetTabPicture(const QPixmap* picture)
{
    if (!Valid(m_selected))
        return;
    m_records[std::size_t(m_selected)].picture = picture != nullptr;
    m_bar->setTabIcon(m_selected, picture ? QIcon(*picture) : QIcon());
}

bool CTab::TabHasTabPicture() const
{
    return Valid(m_selected) && m_records[std::size_t(m_selected)].picture;
}

void CTab::TabSetActiveTabBold(int bold)
{
    m_bold = bold != 0;
    m_bar->setStyleSheet(m_bold ? QStringLiteral("QTabBar::tab:selected { font-weight: bold; }") : QString());
}

int CTab::TabGetActiveTab() const
{
    return m_bar->currentIndex();
}

void CTab::TabSetActiveTab(int index)
{
    // setCurrentIndex bypasses the before-change question, which sits in the mouse handling; the
    // after-change notice still follows if the index differs from the current one.
    if (index >= 0 && index < m_bar->count())
        m_bar->setCurrentIndex(index);
}

void CTab::TabSetAction(int action)
{
    if (action != 1 || !Valid(m_selected))
        return;
    const int index = m_selected;
    // Deleting the active tab leaves it first; the neighbour is entered later.
    if (index == m_bar->currentIndex() && m_beforeChange)
        m_beforeChange();
    // Records behind the deleted one move down by one, matching the new tab indices before
    // removeTab lays the bar out again. With three tabs, deleting 1 turns record 2 into record 1.
    m_records.erase(m_records.begin() + index);
    m_bar->removeTab(index);
}
