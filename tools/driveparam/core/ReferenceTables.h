#pragma once
// What the windows look up through the reference words of the loaded definitions: texts, text-value
// lists, definition rows, value-table entries and the decimals of a code.
#include "RotavelState.h"

#include <optional>
#include <vector>

namespace rotavel {

// The text of a text reference: a firmware text for kind 0x5000, else the application text at the
// low 12 bits; "?" outside its table.
QString referenceText(int reference);

// A text-value list: its values and their text references.
struct ValueList {
    std::vector<int> values;
    std::vector<int> texts;
    int count() const { return int(values.size()); }
};
// The list a reference of kind 0x6000 (the application's) or 0x7000 (the firmware's) names; nothing
// when the list or its entries lie outside the tables.
std::optional<ValueList> valueList(int reference);

// A definition row: the table and the row in it.
struct DefinitionRow {
    const Table16* table = nullptr;
    int row = 0;
    std::int16_t field(int column) const { return table->valueOr(row, column); }
    bool exists() const { return table && row >= 0 && row < table->rows(); }
};
// Kind 0x9000 a row of the application's parameters, 0xB000 of the firmware's (by row), 0x8000 of
// the application's monitoring values, 0xA000 of the firmware's.
std::optional<DefinitionRow> definitionRow(int reference);

// The row of the firmware's parameters that holds parameter number `number` (the first, searched
// from row 0); nothing when the table has none.
std::optional<int> firmwareParameterRow(int number);

// The entry of the value table that a reference of kind 0x1000 or 0x3000 selects; nothing for other
// kinds or outside the table.
std::optional<std::int16_t> tableValue(int reference);
// A number field that may be such a reference: the entry it selects, else the number itself.
std::int32_t numberOrTableValue(std::int16_t field);

// The decimals 0..5 of a decimals code (code mod 10, a code of kind 0x1000 or 0x3000 standing for the
// entry it selects); a negative code gives 0.
int decimalsOf(std::int16_t code);
// 10 to the power of the decimals.
std::int32_t scaleOf(int decimals);

} // namespace rotavel
