#pragma once
// Which output types each of the eight rows may still choose. A type's digit k is its function:
// DISCRETEk or MODULATEk drives one output, FLOATk_OPEN and FLOATk_CLOSE two; a function is used in
// one way only. Taking a type from a row's list removes what it rules out, releasing it puts back
// what it freed, at the end of the list; "UNUSED_OUT" is never removed.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace remoteio {

// The 33 types, alphabetically: the lists start with all of them.
const QStringList& OutputTypes();
// The function number of a type (1..8); 0 for "UNUSED_OUT" or a text that is no type.
int FunctionNumber(const QString& type);

struct OutputLists {
    std::array<QStringList, 8> items;
    std::array<QString, 8> selected; // empty: no selection
};

// Takes or releases type on row b's list; selectedElsewhere tells whether a text is selected in a
// row other than the one that changed. A selection removed from the list falls back to "UNUSED_OUT".
void TakeType(OutputLists& lists, int b, const QString& type, const std::function<bool(const QString&)>& selectedElsewhere);
void ReleaseType(OutputLists& lists, int b, const QString& type,
                 const std::function<bool(const QString&)>& selectedElsewhere);
// Row a changed from oldType to newType: every other row's list follows.
void OnTypeChanged(OutputLists& lists, int a, const QString& oldType, const QString& newType);
// At set-up: each row's type taken from every other row's list, in row order.
void RefreshTypeLists(OutputLists& lists);
// Each floating function has as many open rows as close rows.
bool CheckFloatPairs(const std::array<QString, 8>& types);

} // namespace remoteio
