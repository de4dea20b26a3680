#include "SpinButton.h"

#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

namespace rotavel {

SpinButton::SpinButton(const QString& name, QWidget* parent, Qt::Orientation orientation) : QWidget(parent)
{
    setObjectName(name);
    up = new QToolButton(this);
    const bool across = orientation == Qt::Horizontal;
    up->setArrowType(across ? Qt::RightArrow : Qt::UpArrow);
    up->setAutoRepeat(true);
    down = new QToolButton(this);
    down->setArrowType(across ? Qt::LeftArrow : Qt::DownArrow);
    down->setAutoRepeat(true);
    QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::array<QToolButton*, 2> order = across ? std::array{down, up} : std::array{up, down};
    for (QToolButton* b : order) {
        b->setFixedSize(across ? QSize(16, 18) : QSize(18, 12));
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, [this] {
        if (onSpinUp)
            onSpinUp();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        if (onSpinDown)
            onSpinDown();
    });
}

} // namespace rotavel
