#pragma once
// Up and down arrows that step a number shown in a buddy edit. The range may be reversed (lower above
// upper: the up arrow then counts down). Acceleration: after a given number of seconds of holding an
// arrow, a step takes a larger increment. Before each step the owner sees the position and the
// delta and may refuse it. The arrow keys step too while the buddy has the focus.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLineEdit;
class QToolButton;

namespace pluginkit {

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    struct Accel {
        int seconds;
        int increment;
    };

    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    // The buddy takes typed digits too (a minus while the range reaches below 0), as many as the range's
    // ends have, not only the arrows' steps; what it leaves out is told in a tip (the kit's text rule),
    // what it holds is checked with HoldsNumberOrTell.
    void TakeTyping();
    // A number the user typed into the buddy is a whole number of the range; else the range's message
    // for its field (OK), the buddy takes the focus, and false. Never changes what was typed.
    bool HoldsNumberOrTell() const;
    QLineEdit* GetBuddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    // Clamped into the range; shown in the buddy.
    void SetPos(int position);
    // The buddy's number when it holds one inside the range, else the last position.
    int GetPos() const;
    void SetAccel(const QList<Accel>& accel) { m_accel = accel; }
    // Steps as one press of an arrow (up: true) held for the given time; returns false when refused or
    // at the end of the range.
    bool Step(bool up, int heldMilliseconds = 0);

    // Asked before a step with the position and the signed delta; false refuses the step.
    std::function<bool(int position, int delta)> OnDeltaPos;

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void PositionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Increment(int heldMilliseconds) const;
    void StartHold();

    QPointer<QLineEdit> m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    QList<Accel> m_accel{{0, 1}};
    std::uint64_t m_holdStart = 0;
    bool m_holding = false;
};

} // namespace pluginkit
