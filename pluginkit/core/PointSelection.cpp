#include "PointSelection.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "RemoteIOSlots.h"

namespace pluginkit {

namespace {
constexpr int kDigitalUnit = 251;
constexpr int kNoUnit = 95;
const char* const kHiddenNVs[] = {"nvoStatus",    "nvoFileStat",   "nvoCtlDataG1",
                                  "nvoCtlDataG2", "nvoFileStatus", "nvoCtlDataG"};
} // namespace

bool IsPointSourceType(int type)
{
    return models::Of(type).Is(models::PointSource);
}

bool IsSchedulableType(int type)
{
    return models::Of(type).Is(models::Schedulable);
}

bool RemoteSourceControllers(int networkId, const QString& self, QStringList& names)
{
    names.clear();
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return false;
    QStringList all;
    db->GetControllersInNetworkFromProjectDatabase(networkId, all);
    for (const QString& name : all) {
        ControllerData record;
        if (!db->GetControllerDetailsFromName(networkId, name, record))
            return false;
        const models::ControllerModel& model = models::Of(record.Controller_Type);
        if (name == self || model.Is(models::Interface) || model.Is(models::OperatorDisplay))
            continue;
        names << name;
    }
    return true;
}

QStringList OfferedPointNVs(const QStringList& catalogueNames, int type, int objectNumber)
{
    QStringList offered;
    for (const QString& name : catalogueNames) {
        if (!name.startsWith(QLatin1String("nvo")))
            continue;
        bool hidden = type == ctype::VN36C && name == QLatin1String("nvoAlarmNotifyS");
        for (const char* status : kHiddenNVs)
            hidden = hidden || name == QLatin1String(status);
        if (!hidden)
            offered << name;
    }
    if (type == ctype::VN36C && objectNumber == 0)
        for (int slot = 0; slot < models::rioslots::kSlots; ++slot)
            for (int i = 0; i < models::rioslots::kSensorInputs; ++i)
                offered << models::rioslots::SensorInput(slot, i);
    return offered;
}

int GetPointUnit(const ControllerData& pointController, NVFieldDetails& field, int unitsIndex, int& pointUnit)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    const extlists::ExtensionReference reference = extlists::ExtensionReference::Decode(field.CAREFID);
    // Addressed by the point controller's own subnet: a controller of another subnet has its record there.
    const std::optional<QString> text = extlists::ReferencedItem(*m_pDLLProjDbsPtr, pointController, field);
    if (!text)
        return 0;
    if (reference.form != extlists::ExtensionReference::State && reference.form != extlists::ExtensionReference::Unit)
        return 0;
    const std::optional<extlists::ItemUnits> units =
        extlists::UnitsOfItem(*m_pDLLProjDbsPtr, *text, reference.form, unitsIndex);
    if (!units)
        return 0;
    if (reference.form == extlists::ExtensionReference::State) {
        const int unit = units->source;
        if (reference.TakesUnit()) {
            QString digital;
            if (unit == kNoUnit)
                field.Engg_Units = kNoUnit;
            else if (CDigitalEnggUnits().GetString(unit, digital))
                field.Engg_Units = kDigitalUnit;
            else if (unit == 48)
                field.Engg_Units = 48;
            pointUnit = unit;
        }
        return 1;
    }
    if (reference.TakesUnit())
        field.Engg_Units = units->source;
    pointUnit = uint8_t(units->shown);
    return 1;
}

PointNames ResolvePointNames(int networkId, int subnet, int node, int nvIndex, int fieldIndex)
{
    PointNames names;
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = static_cast<unsigned char>(subnet);
    controller.Controller_ID = static_cast<unsigned char>(node);
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->Get_controller(controller))
        return names;
    names.controller = controller.Controller_Name;
    names.type = controller.Controller_Type;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(controller.Controller_Type);
    nv.NV_Index = nvIndex;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv))
        return names;
    names.nv = nv.NV_Name;
    NVFieldDetails field;
    field.Controller_Type_ID = nv.Controller_TypeID;
    field.NVName = nv.NV_Name;
    if (m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBSUsingFieldIndex(field, fieldIndex)) {
        names.field = field.Field_Name;
        names.fieldAlias = field.FieldAliasName;
    }
    return names;
}

OverrideLimitFault CheckOverrideLimits(double above, double below)
{
    if (above < -kOverrideLimit || above > kOverrideLimit)
        return OverrideLimitFault::AboveOutOfRange;
    if (below < -kOverrideLimit || below > kOverrideLimit)
        return OverrideLimitFault::BelowOutOfRange;
    if (above < below)
        return OverrideLimitFault::AboveBelowBelow;
    return OverrideLimitFault::None;
}

} // namespace pluginkit
