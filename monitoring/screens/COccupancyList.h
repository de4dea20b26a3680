#pragma once
// A loop's manual occupancy list, which knows whether its item is the user's choice (made since the
// list last showed the device's value and not yet written) or what the device holds.
#include <QComboBox>

namespace monitoring {

class COccupancyList : public QComboBox {
    Q_OBJECT
public:
    explicit COccupancyList(QWidget* parent);
    bool Chosen() const { return m_chosen; }
    void SetChosen(bool chosen) { m_chosen = chosen; }

private:
    bool m_chosen = false;
};

} // namespace monitoring
