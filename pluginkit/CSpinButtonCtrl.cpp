/*
 * Steps a whole number with two arrow buttons or the Up and Down keys, and shows it in an edit.
 * Clicks and keys both end in Step, which starts from GetPos, so a number just typed counts, then
 * asks OnDeltaPos, clamps and announces the result. The stored position is the fallback while the
 * edit's text is no number of the range. The ends may come in either order, so clamping sorts them
 * first.
 */
#include "CSpinButtonCtrl.h"

#include "Clock.h"
#include "FieldRules.h"
#include "ScreenHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pluginkit {

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::pressed, this, &CSpinButtonCtrl::StartHold);
        // Auto-repeat emits released while the button stays down; only the real release ends the hold.
        connect(arrow, &QToolButton::released, this, [this, arrow] {
            if (!arrow->isDown())
                m_holding = false;
        });
    }
    // The hold time is still valid on the last click: releasing the button clears only m_holding,
    // and m_holdStart stays as StartHold set it.
    connect(m_up, &QToolButton::clicked, this,
            [this] { Step(true, int(platform::clock().tickCount() - m_holdStart)); });
    connect(m_down, &QToolButton::clicked, this,
            [this] { Step(false, int(platform::clock().tickCount() - m_holdStart)); });
}

void CSpinButtonCtrl::StartHold()
{
    // Auto-repeat sends pressed again for each repeat; restarting the clock there would keep the
    // held time near zero and the larger increments out of reach.
    if (m_holding)
        return;
    m_holding = true;
    m_holdStart = platform::clock().tickCount();
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy) {
        m_buddy->installEventFilter(this);
        m_buddy->setText(QString::number(m_position));
    }
}

void CSpinButtonCtrl::TakeTyping()
{
    if (!m_buddy)
        return;
    m_buddy->setReadOnly(false);
    const bool minus = std::min(m_lower, m_upper) < 0;
    // The longer end decides: for -50 to 1000 that is 4 digits, and the minus adds one character,
    // so 5 in all.
    const int digits = int(QString::number(std::max(std::abs(m_lower), std::abs(m_upper))).size());
    ApplyTextRule(m_buddy, WholeNumberRule(digits + (minus ? 1 : 0), minus));
}

bool CSpinButtonCtrl::HoldsNumberOrTell() const
{
    // Only what the user typed: a number shown or stepped is the program's own.
    return !m_buddy || !m_buddy->isModified()
           || HoldWholeNumbers({m_buddy.data()}, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // Puts the stored position through the new range and rewrites the buddy, so typed text not yet
    // stored is replaced.
    SetPos(m_position);
}

void CSpinButtonCtrl::SetPos(int position)
{
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
}

int CSpinButtonCtrl::GetPos() const
{
    if (m_buddy) {
        bool ok = false;
        const int value = m_buddy->text().trimmed().toInt(&ok);
        if (ok && value >= std::min(m_lower, m_upper) && value <= std::max(m_lower, m_upper))
            return value;
    }
    return m_position;
}

int CSpinButtonCtrl::Increment(int heldMilliseconds) const
{
    int increment = 1;
    // The last entry that matches wins, so the list has to run from short to long holds: with {0,
    // 1} and {2, 5}, 2500 ms gives 5.
    for (const Accel& step : m_accel)
        if (heldMilliseconds >= step.seconds * 1000)
            increment = step.increment;
    return std::max(increment, 1);
}

bool CSpinButtonCtrl::Step(bool up, int heldMilliseconds)
{
    const int position = GetPos();
    // The up arrow moves towards the upper end, whichever way the range runs.
    const int direction = (m_upper >= m_lower) == up ? 1 : -1;
    const int delta = direction * Increment(heldMilliseconds);
    if (OnDeltaPos && !OnDeltaPos(position, delta))
        return false;
    const int low = std::min(m_lower, m_upper), high = std::max(m_lower, m_upper);
    // From 98 with a delta of 5 in 0 to 100 this gives 100; the next step finds no change and ends
    // without a signal, though OnDeltaPos was asked with the full delta.
    const int next = std::clamp(position + delta, low, high);
    if (next == position)
        return false;
    SetPos(next);
    emit PositionChanged(next);
    return true;
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the buddy also passes through here while it is being destroyed, when it is no
    // longer a QLineEdit and m_buddy must not be read.
    if (event->type() == QEvent::KeyPress && watched == m_buddy) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pluginkit
