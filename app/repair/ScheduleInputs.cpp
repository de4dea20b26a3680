#include "ScheduleInputs.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CatalogueRecords.h"
#include "RepairSupport.h"
#include "VN36C.h"

#include <QStringList>

namespace repair {

namespace {
constexpr unsigned char kScheduleMechanism = 5;
} // namespace

std::optional<QString> ScheduleInputName(CCorvexGenericDatabase& catalogue, int type)
{
    QStringList names;
    if (!catalogue.GetNVNameByTarnMechIDFromGenDBS(static_cast<unsigned char>(type), kScheduleMechanism, names)
        || names.isEmpty())
        return std::nullopt;
    return names.front();
}

std::optional<int> CatalogueIndex(CCorvexGenericDatabase& catalogue, int type, const QString& name)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(type);
    details.NV_Name = name;
    if (!catalogue.GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    return details.NV_Index;
}

QString CatalogueAlias(CCorvexGenericDatabase& catalogue, int type, int nvIndex)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(type);
    details.NV_Index = nvIndex;
    if (!catalogue.GetNVDetailsFromGenDBSUsingIndex(details))
        return QString();
    return details.AliasNVName;
}

std::optional<ControllerData> ControllerAt(CCorvexProjectDatabase& db, int networkId, int subnet, int node)
{
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = static_cast<unsigned char>(subnet);
    controller.Controller_ID = static_cast<unsigned char>(node);
    if (!db.Get_controller(controller))
        return std::nullopt;
    return controller;
}

std::optional<QString> LoopName(CCorvexProjectDatabase& db, const ControllerData& vn36c, int object)
{
    CObjectData row;
    row.Network_ID = vn36c.Network_ID;
    row.Subnet_ID = vn36c.Subnet_ID;
    row.Controller_ID = vn36c.Controller_ID;
    row.Object_ID = static_cast<unsigned char>(object & 0xFF);
    if (!db.GetSingleObject(row))
        return std::nullopt;
    return row.Object_Name;
}

std::optional<ScheduleTarget> ResolveScheduleTarget(CCorvexProjectDatabase& db, CCorvexGenericDatabase& catalogue,
                                                    int networkId, const QString& name)
{
    ScheduleTarget target;
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (!db.GetControllerDetailsFromName(networkId, colon < 0 ? name : name.left(colon), target.controller))
        return std::nullopt;
    QString input;
    if (colon < 0) {
        std::optional<QString> scheduleInput = ScheduleInputName(catalogue, target.controller.Controller_Type);
        if (!scheduleInput)
            return std::nullopt;
        input = *scheduleInput;
    } else {
        CObjectData object;
        object.Network_ID = networkId;
        object.Subnet_ID = target.controller.Subnet_ID;
        object.Controller_ID = target.controller.Controller_ID;
        object.Object_Name = name.mid(colon + 1);
        // An empty loop name would match every loop of the controller.
        if (object.Object_Name.isEmpty() || !db.GetSingleObject(object))
            return std::nullopt;
        input = models::vn36c::ScheduleInputName(object.Object_ID);
    }
    std::optional<int> index = CatalogueIndex(catalogue, target.controller.Controller_Type, input);
    if (!index)
        return std::nullopt;
    target.inputIndex = *index;
    return target;
}

int CountBindingsInto(CCorvexProjectDatabase& db, const ControllerData& controller, int inputIndex)
{
    CNVBindDetails pattern;
    pattern.Network_ID = controller.Network_ID;
    pattern.Input_Controller_ID = controller.Controller_ID;
    pattern.Input_Subnet_ID = controller.Subnet_ID;
    pattern.Input_NV_Index = inputIndex;
    return int(FindBindings(db, pattern, false).size());
}

} // namespace repair
