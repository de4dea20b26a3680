#pragma once
// A spin button of two arrows: it raises SpinUp and SpinDown and holds no value of its own. Laid
// across, its right arrow is the up one.
#include <QWidget>
#include <functional>

class QToolButton;

namespace rotavel {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(const QString& name, QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    std::function<void()> onSpinUp;
    std::function<void()> onSpinDown;

    QToolButton* up;
    QToolButton* down;
};

} // namespace rotavel
