#pragma once
// A one-line status text in bold Arial, red for a failure and blue otherwise, on the dialog's own
// background.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace flasher {

class CStatusText : public QWidget {
    Q_OBJECT
public:
    explicit CStatusText(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // 1: red, RGB(255, 0, 0); otherwise blue, RGB(0, 0, 255). Redraws at once.
    void SetStatusColour(int failure);
    QColor Colour() const { return m_colour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_colour = QColor(0, 0, 255);
    QFont m_font;
};

} // namespace flasher
