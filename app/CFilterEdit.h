#pragma once
// An edit field that lets through only the characters of its mode: names (letters, digits,
// underscore, space) or hexadecimal digits. Copy and paste keys always pass; dialogs check pasted
// text with IsValidChar on OK.
#include <QLineEdit>

class CFilterEdit : public QLineEdit {
    Q_OBJECT
public:
    enum Mode { Names = 0, HexDigits = 1 };

    explicit CFilterEdit(QWidget* parent = nullptr);

    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    int IsValidChar(QChar c) const;
    // Character codes as typed: 3 Ctrl+C, 22 Ctrl+V, 8 backspace.
    bool AcceptsTyped(QChar c) const { return c.unicode() == 3 || c.unicode() == 22 || IsValidChar(c); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nMode = Names;
};
