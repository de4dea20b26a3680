#pragma once
// A control made with the name the program knows it by and, for a control of an array, its index.
#include <QWidget>

namespace rotavel {

template <typename Widget>
Widget* named(const char* name, QWidget* parent, int index = -1)
{
    auto* w = new Widget(parent);
    w->setObjectName(name);
    if (index >= 0)
        w->setProperty("index", index);
    return w;
}

} // namespace rotavel
