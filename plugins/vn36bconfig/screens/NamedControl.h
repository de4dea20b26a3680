#pragma once
// A control of a screen, found by its resource id: the id is its object name.
#include <QString>

namespace vn36b {

template <class T> T* Named(T* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace vn36b
