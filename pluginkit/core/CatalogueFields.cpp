/*
 * Wraps the catalogue database's calls, which fill a record in place and answer true or false,
 * into functions that return an optional, a text or a list. A look-up puts its keys into a fresh
 * record, hands it to the database and returns it when found. The overloads without a catalogue
 * parameter use m_pDLLGenDbsPtr and test it for null first.
 */
#include "CatalogueFields.h"

#include "CCorvexGenericDatabase.h"
#include "CEngineeringUnit.h"

namespace pluginkit {

namespace {
constexpr int kNoUnit = 95;
} // namespace

// The record is both key and result: type and name go in, and the same record comes back filled.
// The type is cut to one byte, so it must lie within 0 to 255.
std::optional<NetworkVariableDetails> CatalogueNV(CCorvexGenericDatabase& catalogue, int controllerType,
                                                  const QString& name)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(controllerType);
    details.NV_Name = name;
    if (!catalogue.GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    return details;
}

std::optional<NetworkVariableDetails> CatalogueNVByIndex(CCorvexGenericDatabase& catalogue, int controllerType,
                                                         int nvIndex)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(controllerType);
    details.NV_Index = nvIndex;
    if (!catalogue.GetNVDetailsFromGenDBSUsingIndex(details))
        return std::nullopt;
    return details;
}

std::optional<NetworkVariableDetails> CatalogueNV(int controllerType, const QString& name)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    return CatalogueNV(*m_pDLLGenDbsPtr, controllerType, name);
}

std::optional<NetworkVariableDetails> CatalogueNVByIndex(int controllerType, int nvIndex)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    return CatalogueNVByIndex(*m_pDLLGenDbsPtr, controllerType, nvIndex);
}

std::optional<NVFieldDetails> CatalogueField(int controllerType, const QString& nvName, const QString& fieldName)
{
    NVFieldDetails field;
    field.Controller_Type_ID = static_cast<unsigned char>(controllerType);
    field.NVName = nvName;
    field.Field_Name = fieldName;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBS(field))
        return std::nullopt;
    return field;
}

// The type is passed as an argument as well as set in the record, since the alias, not a name in
// the record, is the key here.
std::optional<NVFieldDetails> CatalogueFieldByAlias(int controllerType, const QString& alias)
{
    NVFieldDetails field;
    field.Controller_Type_ID = static_cast<unsigned char>(controllerType);
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(field.Controller_Type_ID, alias, field))
        return std::nullopt;
    return field;
}

std::optional<NVFieldDetails> CatalogueFieldByIndex(int controllerType, const QString& nvName, int fieldIndex)
{
    NVFieldDetails field;
    field.Controller_Type_ID = static_cast<unsigned char>(controllerType);
    field.NVName = nvName;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBSUsingFieldIndex(field, fieldIndex))
        return std::nullopt;
    return field;
}

// Unit 95 answers with an empty text before the units catalogue is asked.
QString UnitName(int unitIndex)
{
    if (unitIndex == kNoUnit)
        return {};
    return CEngineeringUnit().GetUnitName(unitIndex);
}

QString FieldUnitName(const NVFieldDetails& field)
{
    return UnitName(field.Engg_Units);
}

// The keys are copied into locals, so the call cannot alter the caller's field. Without an open
// catalogue the list stays empty.
QStringList StateNames(const NVFieldDetails& field)
{
    QStringList names;
    unsigned char type = field.Controller_Type_ID;
    QString dataType = field.Data_Type;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetEnumNamesForDataTypeFromGenDBS(type, dataType, names);
    return names;
}

// A state may have the value 0, so a missing state is told by an empty optional and not by 0.
// Callers must test the optional itself.
std::optional<int> StateValue(const NVFieldDetails& field, const QString& name)
{
    unsigned char type = field.Controller_Type_ID, value = 0;
    QString dataType = field.Data_Type, key = name;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetEnumValueFromGenDbs(type, dataType, key, value))
        return std::nullopt;
    return value;
}

// The value is looked up by its low byte: 258 would be taken as 2. An empty text means that no
// name was found.
QString StateName(const NVFieldDetails& field, int value)
{
    unsigned char type = field.Controller_Type_ID, number = static_cast<unsigned char>(value);
    QString dataType = field.Data_Type, name;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetEnumStringFromGenDbs(type, dataType, number, name))
        return {};
    return name;
}

} // namespace pluginkit
