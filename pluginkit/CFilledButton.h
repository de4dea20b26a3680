#pragma once
// A button drawn as a solid black rectangle and nothing else (no text, frame or focus mark), as the
// logic diagrams draw their connecting bars. While read-only (as made) it ignores a left click or
// double-click.
#include <QPushButton>

namespace pluginkit {

class CFilledButton : public QPushButton {
    Q_OBJECT
public:
    explicit CFilledButton(QWidget* parent = nullptr);

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_readOnly = true;
};

} // namespace pluginkit
