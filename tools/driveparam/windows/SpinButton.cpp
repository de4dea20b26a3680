#include "SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace rotavel {

SpinButton::SpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setAutoRepeat(true);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setAutoRepeat(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(18, 12);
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
