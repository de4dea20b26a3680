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
    static constexpr int kHoverMs = 50;

    explicit CStatusText(QWidget* parent = nullptr);
    ~CStatusText() override;

    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // 1: red, RGB(255, 0, 0); otherwise blue, RGB(0, 0, 255). Redraws at once.
    void SetStatusColour(int failure);
    QColor Colour() const { return m_colour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Hover and leave tracking, started by every mouse move: hovering once the mouse rested for
    // kHoverMs on the platform clock, neither after it left. Nothing else reacts to them.
    bool IsTracking() const { return m_tracking; }
    bool IsHovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_text;
    QColor m_colour = QColor(0, 0, 255);
    QFont m_font;
    bool m_tracking = false;
    bool m_hovering = false;
    int m_hoverTimer = 0;
};

} // namespace flasher
