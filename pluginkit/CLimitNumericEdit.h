#pragma once
// An edit for one number with a count of decimals and, once set, a range that every keystroke is
// held to: a typed character is tested on the text it would give (the selection replaced, else the
// character appended at the end whatever the caret) and left out when that text is no such number or
// lies outside the range, a tip beside the edit saying why. Backspace always goes through; Control+C,
// +V and +Z copy, paste (unfiltered) and undo. The edit keeps its set-focus notice to itself.
//
// Without a range: "", "-" and an optional minus before digits with at most one point pass. With a
// range: "" passes, any minus is refused, and the number must lie in the range.
#include "CNumericEditBase.h"

namespace pluginkit {

class CLimitNumericEdit : public CNumericEditBase {
    Q_OBJECT
public:
    explicit CLimitNumericEdit(int decimals, QWidget* parent = nullptr);

    // 0 is ignored: the count stays as it was.
    void SetPrecision(int decimals);
    // A maximum below the minimum is refused with "Max = ... should not be less than Min = ..." and
    // the range set before stays; otherwise the range applies from then on.
    void SetRange(float minimum, float maximum);
    bool IsRangeSet() const { return m_rangeSet; }
    // 1 when minimum <= the text's leading number <= maximum.
    int IsInRange(const QString& text) const;
    // 1 when the text may stand in the edit.
    int IsValidText(const QString& text) const;
    // Rounds the caller's value in place (RoundToHundredths) and shows it with two decimals.
    void SetValue(float& value);
    // To the nearest hundredth, halves away from zero (1.236 gives 1.24, -1.237 gives -1.24).
    static void RoundToHundredths(float& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool AcceptsText(const QString& text) const override { return IsValidText(text) != 0; }
    QString LowestText() const override { return m_rangeSet ? QString::number(double(m_minimum), 'g', 9) : QString(); }

private:
    void TellLeftOutOf(QChar c, const QString& candidate);
    float m_minimum = 0;
    float m_maximum = 0;
    bool m_rangeSet = false;
};

} // namespace pluginkit
