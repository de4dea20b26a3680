#include "ReferenceTables.h"

#include <algorithm>

namespace rotavel {

QString referenceText(int reference)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    const QStringList& texts = kindOf(ref) == kind::FirmwareText ? s.Firmware.FirmwareNames : s.App.GroupNames;
    return texts.value(indexOf12(ref), QStringLiteral("?"));
}

std::optional<ValueList> valueList(int reference)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    const bool firmware = kindOf(ref) == kind::FirmwareTextList;
    const List16& starts = firmware ? s.Firmware.FirmwareValueListStart : s.App.AppValueListStart;
    const List16& entries = firmware ? s.Firmware.FirmwareValueLists : s.App.AppValueLists;
    const int list = indexOf12(ref);
    if (list >= int(starts.size()))
        return std::nullopt;
    const int start = starts[size_t(list)];
    const int count = valueOr(entries, start, -1);
    if (start < 0 || count < 0 || start + 2 * count >= int(entries.size()))
        return std::nullopt;
    ValueList result;
    for (int j = 0; j < count; ++j) {
        result.values.push_back(entries[size_t(start + 1 + j)]);
        result.texts.push_back(entries[size_t(start + 1 + count + j)]);
    }
    return result;
}

std::optional<DefinitionRow> definitionRow(int reference)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    const Table16* table = nullptr;
    switch (kindOf(ref)) {
    case kind::AppParameter: table = &s.App.AppParameters; break;
    case kind::FirmwareParameter: table = &s.Firmware.FirmwareParameters; break;
    case kind::AppMonitorValue: table = &s.App.ActualValueDefs; break;
    case kind::FirmwareMonitorValue: table = &s.Firmware.FirmwareValueInfo; break;
    default: return std::nullopt;
    }
    DefinitionRow row{table, indexOf12(ref)};
    if (!row.exists())
        return std::nullopt;
    return row;
}

std::optional<int> firmwareParameterRow(int number)
{
    const List16& numbers = state().Firmware.FirmwareParameterNumbers;
    for (int j = 0; j < int(numbers.size()); ++j)
        if (numbers[size_t(j)] == number)
            return j;
    return std::nullopt;
}

std::optional<std::int16_t> tableValue(int reference)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    const List16* table = kindOf(ref) == kind::ValueInTable1 ? &s.App.Area1Values
        : kindOf(ref) == kind::ValueInTable3                 ? &s.App.Area3Values
                                                             : nullptr;
    if (!table || indexOf12(ref) >= int(table->size()))
        return std::nullopt;
    return (*table)[size_t(indexOf12(ref))];
}

std::int32_t numberOrTableValue(std::int16_t field)
{
    const int ref = std::uint16_t(field);
    if (kindOf(ref) == kind::ValueInTable1 || kindOf(ref) == kind::ValueInTable3)
        return tableValue(ref).value_or(0);
    return field;
}

int decimalsOf(std::int16_t code)
{
    const int ref = std::uint16_t(code);
    int value = code;
    if (kindOf(ref) == kind::ValueInTable1 || kindOf(ref) == kind::ValueInTable3)
        value = tableValue(ref).value_or(0);
    return std::clamp(value % 10, 0, 5);
}

std::int32_t scaleOf(int decimals)
{
    std::int32_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return scale;
}

} // namespace rotavel
