#pragma once
// An edit for one decimal number: an optional leading minus, digits, and at most one point followed
// by at most the set count of decimals (no point with 0). Every typed character is tested on the text
// it would give and left out when that is no such number or goes past the edit's length, a tip beside
// the edit saying what was left out and why. Control+C, +V and +Z copy, paste (unfiltered; a caller
// that wants a paste held to the typed rule calls PasteAsTyped) and undo. The edit keeps its set-focus
// notice to itself. It never formats a value; a range is only kept for callers that test IsInRange
// themselves.
#include "CNumericEditBase.h"

namespace pluginkit {

class CNumericEdit : public CNumericEditBase {
    Q_OBJECT
public:
    explicit CNumericEdit(int precision = 0, QWidget* parent = nullptr);

    void SetPrecision(int precision) { m_precision = precision; }
    // A maximum below the minimum is refused with a message; the range stored before stays.
    void SetRange(float minimum, float maximum);
    // 1 when the text's leading number (0 without one) lies in the range, both ends included; 1 while
    // no range is set.
    int IsInRange(const QString& text) const;
    int IsValidNumber(const QString& text) const;
    bool IsRangeSet() const { return m_rangeSet != 0; }
    bool IsControlPressed() const { return m_controlPressed != 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool AcceptsText(const QString& text) const override { return IsValidNumber(text) != 0; }

private:
    float m_maximum = 0;
    float m_minimum = 0;
    int m_rangeSet = 0;
    int m_controlPressed = 0;
};

} // namespace pluginkit
