#pragma once
// The factory a control library registers for a widget control: the control is made as a child of
// a widget parent, or without a parent; any other parent makes nothing.
#include <QObject>
#include <QWidget>

namespace pluginkit {

template <class Control> QObject* MakeWidgetControl(QObject* parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (parent && !widget)
        return nullptr;
    return new Control(widget);
}

} // namespace pluginkit
