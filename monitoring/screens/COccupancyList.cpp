#include "COccupancyList.h"

namespace monitoring {

COccupancyList::COccupancyList(QWidget* parent) : QComboBox(parent)
{
    // Only the user's pick of an item makes it a choice; the program's selections do not.
    connect(this, &QComboBox::activated, this, [this] { m_chosen = true; });
}

} // namespace monitoring
