/*
 * Scans items linearly, reading each text through a callback and keeping no state.
 */
#include "TextSearch.h"

namespace pluginkit {

int FindText(int count, const TextAt& textAt, int startAfter, const QString& text, bool exact)
{
    if (count <= 0)
        return -1;
    const int first = (startAfter < -1 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        // With count 5 and startAfter 3 the order is 4, 0, 1, 2, 3.
        const int i = (first + n) % count;
        const QString item = textAt(i);
        if (exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int SortedPosition(int count, const TextAt& textAt, const QString& text)
{
    int position = 0;
    // Stops at the first greater text, so the items must already be in case-insensitive order.
    while (position < count && textAt(position).compare(text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

} // namespace pluginkit
