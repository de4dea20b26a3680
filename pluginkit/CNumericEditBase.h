#pragma once
// What the numeric edits share: a count of decimals, the candidate texts a typed character would
// give, the clipboard keys, the test whether the focus went to a Cancel button (id 2) of the edit's
// dialog or of the sheet around it, and the whole text selected by Control+A and by the click that
// brings the focus in (as in every desktop edit), so that what is typed next replaces it.
#include "TextNumber.h"

#include <QLineEdit>

#include <QKeyEvent>

namespace pluginkit {

class CNumericEditBase : public QLineEdit {
    Q_OBJECT
public:
    explicit CNumericEditBase(int precision, QWidget* parent = nullptr);

    int Precision() const { return m_precision; }
    // The clipboard's text put in as if typed: whole when the text it gives is one the edit takes and
    // fits its length, else nothing of it, and the tip says why.
    void PasteAsTyped();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    enum class ClipboardKey { None, Copy, Cut, Paste, Undo };
    static ClipboardKey ClipboardKeyOf(const QKeyEvent* event);
    // Keys that edit nothing by a character (moves, Delete, function keys) and the dialog keys
    // (Enter, Escape, Tab), which go on to the dialog.
    static bool IsPassThroughKey(const QKeyEvent* event);
    static bool IsBackspace(const QKeyEvent* event) { return event->key() == Qt::Key_Backspace; }

    // The text with the selection replaced by c.
    QString ReplacingSelection(QChar c) const;
    QString InsertedAt(int position, QChar c) const;
    // Start of the selection, or the caret when nothing is selected.
    int SelectionStartOrCaret() const;
    bool FocusWentToCancel() const;
    int ControlId() const;
    // Digits with at most one point, the point after a digit and only with decimals, and at most that
    // many digits after it; the empty text passes.
    static bool IsUnsignedDecimal(const QString& text, int decimals);

    // What the edit takes, as its tip says, by the first reason candidate (the text a refused key or
    // paste would give) is no number it takes: "a whole number", "a number", "a number with at most 2
    // decimals", "a number of at least 0" (for a minus), "a number without leading zeros".
    QString TakesFor(const QString& candidate) const;
    // The key or text left out of candidate is told in a tip beside the edit, with a beep.
    void TellLeftOut(const QString& leftOut, const QString& candidate);
    // What would go past the edit's length is told the same way.
    void TellCut(const QString& leftOut);
    bool Fits(const QString& candidate) const { return candidate.size() <= maxLength(); }
    // The typed key goes in when candidate, the text it gives, is one the edit takes and fits its
    // length; else it is left out and the tip says why. The event is handled either way.
    void TypeOrTell(QKeyEvent* event, const QString& candidate);
    // The text the derived edit's rule takes, and what that rule refuses that the number check here does
    // not know: the lowest number when it refuses a minus (empty: a minus is taken), and zeros before
    // other digits.
    virtual bool AcceptsText(const QString& text) const = 0;
    virtual QString LowestText() const { return {}; }
    virtual bool TakesLeadingZeros() const { return true; }

    int m_precision;

private:
    bool m_selectOnRelease = false; // the focus came with a click
};

// The tip beside a field that says what was left out of what the user typed, with a beep.
void ShowLeftOutTip(QWidget* field, const QString& tip);
// "This field takes <takes> only; "<leftOut>" was left out."
QString LeftOutTip(const QString& takes, const QString& leftOut);
// "a number with at most 1 decimal", "... 2 decimals".
QString DecimalsTakes(int decimals);

} // namespace pluginkit
