#pragma once
// An edit for one decimal number with a count of decimals and an optional range, as the plant
// controller's pages use it. Keys and pastes are filtered so that only a number can be typed, what is
// left out told in a tip with its reason (a letter, a decimal too many, a minus below the range, the
// edit's length); the range is checked when the user leaves the field (unless the focus went to a
// Cancel button) and when the owner asks (Validate), a value out of range told once for each time
// the user leaves it or the owner asks (a check right after the one that told it stays quiet). On
// leaving, the parent is told with EditDone (message WM_NUMERIC_EDIT_DONE for pages).
#include "CNumericEditBase.h"

#include <optional>

namespace pluginkit {

class CRangeNumericEdit : public CNumericEditBase {
    Q_OBJECT
public:
    // The range is on when maximum is not below minimum.
    CRangeNumericEdit(short precision, float minimum, float maximum, QWidget* parent = nullptr);

    // A negative count is ignored.
    void SetPrecision(short precision);
    // A maximum below the minimum is reported and turns the range off.
    void SetRange(float minimum, float maximum);
    void SetValue(float value);
    // "%.*f" without trailing zeros and point; "-0" and "" read "0".
    QString FormatValue(float value) const;
    bool IsInRange(float value) const;
    bool HasValidValue() const;
    bool IsValidNumber(const QString& text) const;
    void ShowRangeMessage();
    // true when the value is valid or the edit is disabled; else tells the user once.
    bool Validate();
    void SuppressRangeMessage();
    bool IsModified() const { return m_keyPressed; }
    bool IsRangeOn() const { return m_rangeOn; }
    float Minimum() const { return m_minimum; }
    float Maximum() const { return m_maximum; }

signals:
    void EditDone(int controlId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool AcceptsText(const QString& text) const override { return IsValidNumber(text); }
    QString LowestText() const override;
    bool TakesLeadingZeros() const override { return false; }

private:
    QString BoundText(float bound) const;
    // The range message, and the text it was about kept until the next check.
    void TellOutOfRange();
    // The text told last is the one the edit holds: told already, so this check tells nothing (the
    // next one does).
    bool TakeToldText();
    void TakeFocusBack();

    float m_minimum;
    float m_maximum;
    bool m_rangeOn;
    bool m_keyPressed = false;
    bool m_messageSuppressed = false;
    bool m_takingFocusBack = false;
    std::optional<QString> m_toldText;
};

// Numbers in any edit. An empty edit says "Edit box is empty" (float) or "Invalid data" (int), led by
// the field's label when it has one, and reads 0; a text without a number reads 0. GetEditInt first
// empties an edit that holds only ".".
float GetEditFloat(QLineEdit* edit);
void SetEditInt(QLineEdit* edit, int value);
int GetEditInt(QLineEdit* edit);

} // namespace pluginkit
