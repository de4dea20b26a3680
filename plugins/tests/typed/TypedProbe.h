#pragma once
// What a screen does with keys it does not take: each key typed into a field or a grid's cell is
// either kept or told (a tip beside the field, or a box). The probe types a few keys of each kind
// into every field of a window that takes typing, one by one into an emptied field, and then one
// more key than the field holds; it lists the keys that went without a trace.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace typedprobe {

// The boxes shown so far (a box that answers a key tells it as well as a tip).
using BoxCount = std::function<int()>;

// Every key that the window's fields and grid cells dropped without a word, as
// "<where> <field>: '<key>' in \"<text before>\"", ...; fields counts the fields and cells probed.
QStringList SilentKeys(QWidget* window, const QString& where, const BoxCount& boxes, int* fields = nullptr);

} // namespace typedprobe
