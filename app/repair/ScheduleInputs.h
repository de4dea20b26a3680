#pragma once
// What the schedule-assignment steps share: the inputs through which a controller or a VN36C loop
// is scheduled or shed, as the catalogue of its type names and numbers them, and the controller
// and input that a schedule-assignment name ("controller" or "VN36C:loop") stands for.
#include "ProjectRecords.h"

#include <QString>
#include <optional>

class CCorvexGenericDatabase;
class CCorvexProjectDatabase;

namespace repair {

// The first network variable the type's catalogue lists with mechanism-type code 5; none when
// there is none or the catalogue cannot be read.
std::optional<QString> ScheduleInputName(CCorvexGenericDatabase& catalogue, int type);
// The NV's index in the catalogue of the type; none when the catalogue does not hold it.
std::optional<int> CatalogueIndex(CCorvexGenericDatabase& catalogue, int type, const QString& name);
// The NV's alias in the catalogue of the type; empty when it does not hold that index.
QString CatalogueAlias(CCorvexGenericDatabase& catalogue, int type, int nvIndex);

// The controller at (network, subnet, node); none when there is none.
std::optional<ControllerData> ControllerAt(CCorvexProjectDatabase& db, int networkId, int subnet, int node);
// The name of the VN36C's loop that an assignment's object field names (its low byte); none when the
// loop has no Objects row.
std::optional<QString> LoopName(CCorvexProjectDatabase& db, const ControllerData& vn36c, int object);

struct ScheduleTarget {
    ControllerData controller;
    int inputIndex = 0;
};
// The controller of the network that a schedule-assignment name names, with the catalogue index
// of the input its schedule comes in on; none when the controller, the loop or the input is not
// there.
std::optional<ScheduleTarget> ResolveScheduleTarget(CCorvexProjectDatabase& db, CCorvexGenericDatabase& catalogue,
                                                    int networkId, const QString& name);

// Controller_Binding rows into the input, from any output, whatever their marker.
int CountBindingsInto(CCorvexProjectDatabase& db, const ControllerData& controller, int inputIndex);

} // namespace repair
