#pragma once
// The Neuron ID field: six pairs of hexadecimal digits joined by dashes, typed over in place. The
// character at the caret is always selected and a digit replaces it; the caret steps over the dashes
// and never leaves the field's 17 characters. Nothing else changes the text: no deleting, no
// pasting, no dropping, no context menu.
#include <QLineEdit>

class CNeuronIDEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kLength = 17;

    explicit CNeuronIDEdit(QWidget* parent = nullptr);

    // Shows the digits in the dashed form; missing digits show as 0.
    void SetNeuronID(const QString& digits);
    // The shown text without the dashes, at most 12 characters.
    QString GetNeuronIDDigits() const;
    static QString FormatNeuronID(const QString& digits);
    int CaretPosition() const { return m_nPosition; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    static bool IsDash(int position);
    // Steps the position over a dash in the direction given (+1 right, -1 left).
    static int StepOverDash(int position, int direction);
    void SelectAtCaret();

    int m_nPosition = 0;
};
