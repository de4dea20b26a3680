#pragma once
// Look-ups in the catalogue of a controller model: its network variables by name or index, their
// fields with layout, limits and unit, the kinds of field the catalogue tells apart and the names
// of an enumeration. Each gives nothing when the catalogue is not open or lacks the entry.
#include "CatalogueRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

class CCorvexGenericDatabase;

namespace pluginkit {

// The catalogue's FieldDataType codes.
enum FieldKind {
    FieldSigned = 1,
    FieldUnsigned = 2,
    FieldFloat = 3,
    FieldText = 4,
    FieldNoValue = 5,
    FieldBits = 6,
    FieldBitsEnum = 7,
    FieldEnum = 8,
};

// A state field (an enumeration, whole byte or bits): shown by its state names, not a number.
inline bool IsStateField(int fieldDataType)
{
    return fieldDataType == FieldBitsEnum || fieldDataType == FieldEnum;
}
// The code a point record keeps: up to 7 as they are, an enumeration byte as 7, anything else 0.
inline int StoredFieldDataType(int fieldDataType)
{
    return fieldDataType <= FieldBitsEnum ? fieldDataType : fieldDataType == FieldEnum ? FieldBitsEnum : 0;
}

std::optional<NetworkVariableDetails> CatalogueNV(int controllerType, const QString& name);
std::optional<NetworkVariableDetails> CatalogueNVByIndex(int controllerType, int nvIndex);
// The same on a catalogue the caller holds (the project's repairs run without the plug-ins' one).
std::optional<NetworkVariableDetails> CatalogueNV(CCorvexGenericDatabase& catalogue, int controllerType,
                                                  const QString& name);
std::optional<NetworkVariableDetails> CatalogueNVByIndex(CCorvexGenericDatabase& catalogue, int controllerType,
                                                         int nvIndex);
// The field's layout, limits and unit (Engg_Units; 95 no unit).
std::optional<NVFieldDetails> CatalogueField(int controllerType, const QString& nvName, const QString& fieldName);
// The field the catalogue knows by that alias (a point's field name as pages show it).
std::optional<NVFieldDetails> CatalogueFieldByAlias(int controllerType, const QString& alias);
// The (n+1)-th field of the NV by byte and bit offset.
std::optional<NVFieldDetails> CatalogueFieldByIndex(int controllerType, const QString& nvName, int fieldIndex);
// The name of a unit of the units catalogue; empty for no unit or one it does not hold.
QString UnitName(int unitIndex);
// The field's unit by name: the catalogue's unit, empty when it has none.
QString FieldUnitName(const NVFieldDetails& field);
// The state names of a field's enumeration (its Data_Type), in the catalogue's order.
QStringList StateNames(const NVFieldDetails& field);
// A state's value and name; nothing when the enumeration lacks it.
std::optional<int> StateValue(const NVFieldDetails& field, const QString& name);
QString StateName(const NVFieldDetails& field, int value);

} // namespace pluginkit
