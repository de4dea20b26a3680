#pragma once
// The searches the list controls share. Texts compare without regard to case.
#include <QString>
#include <functional>

namespace pluginkit {

using TextAt = std::function<QString(int index)>;

// The first of count items after startAfter (-1, or any index outside the list: from the top) that
// begins with the text, or equals it when exact; the search wraps round to startAfter itself. -1 for
// none.
int FindText(int count, const TextAt& textAt, int startAfter, const QString& text, bool exact);
// Where a text goes in a sorted list: behind every item that sorts before it or equal.
int SortedPosition(int count, const TextAt& textAt, const QString& text);

} // namespace pluginkit
