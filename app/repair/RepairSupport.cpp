#include "RepairSupport.h"

#include "CBinderDLL.h"
#include "CCorvexProjectDatabase.h"
#include "CatalogueFields.h"

#include <QStringList>

namespace repair {

bool ForEachNetwork(CCorvexProjectDatabase& db, const std::function<bool(const QString&, int)>& visit)
{
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks)
        if (!visit(networkName, db.Get_NetworkID_From_Project_Database(networkName)))
            return false;
    return true;
}

namespace {

// The database notes the controller each visit is on; a walk that ends leaves the note it found, one
// that stops (or throws) the controller it stopped at.
bool ForEachListedController(CCorvexProjectDatabase& db,
                             const std::function<void(int networkId, QStringList& names)>& list,
                             const std::function<bool(const QString&, int, const QString&)>& visit)
{
    const QString before = db.WorkingOn();
    const bool walked = ForEachNetwork(db, [&](const QString& networkName, int networkId) {
        QStringList names;
        list(networkId, names);
        for (const QString& name : names) {
            db.SetWorkingOn(name, networkName);
            if (!visit(networkName, networkId, name))
                return false;
        }
        return true;
    });
    if (walked)
        db.SetWorkingOn(before);
    return walked;
}

} // namespace

bool ForEachControllerOfType(CCorvexProjectDatabase& db, int type,
                             const std::function<bool(const QString&, int, const QString&)>& visit)
{
    return ForEachListedController(
        db, [&](int networkId, QStringList& names) { db.GetListOfControllersOfType(networkId, type, names); }, visit);
}

bool HasControllerOfType(CCorvexProjectDatabase& db, int type)
{
    const QString before = db.WorkingOn();
    const bool held = !ForEachControllerOfType(db, type, [](const QString&, int, const QString&) { return false; });
    db.SetWorkingOn(before);
    return held;
}

bool ForEachController(CCorvexProjectDatabase& db,
                       const std::function<bool(const QString&, int, const QString&)>& visit)
{
    return ForEachListedController(
        db, [&](int networkId, QStringList& names) { db.GetControllersInNetworkFromProjectDatabase(networkId, names); },
        visit);
}

CNVBindDetails BindingsFrom(const ControllerData& controller, int nvIndex)
{
    CNVBindDetails pattern;
    pattern.Network_ID = controller.Network_ID;
    pattern.Output_Controller_ID = controller.Controller_ID;
    pattern.Output_Subnet_ID = controller.Subnet_ID;
    pattern.Output_NV_Index = nvIndex;
    return pattern;
}

std::vector<CNVBindDetails> FindBindings(CCorvexProjectDatabase& db, const CNVBindDetails& pattern, bool matchMarker)
{
    std::vector<CNVBindDetails> rows;
    if (!db.QueryForBindingDetails(pattern, rows, matchMarker ? 1 : 0))
        rows.clear();
    return rows;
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

std::optional<int> CatalogueIndex(CCorvexGenericDatabase& catalogue, int type, const QString& name)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(catalogue, type, name);
    return nv ? std::optional<int>(nv->NV_Index) : std::nullopt;
}

QString CatalogueAlias(CCorvexGenericDatabase& catalogue, int type, int nvIndex)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNVByIndex(catalogue, type, nvIndex);
    return nv ? nv->AliasNVName : QString();
}

int DeleteBinding(CCorvexProjectDatabase& db, const NVBindDetails& row, unsigned char serviceType)
{
    LibraryDatabaseScope scope(db);
    CBinderDLL binder(short(row.Network_ID), serviceType, 0, 0);
    return binder.DeleteaboundNV(static_cast<unsigned char>(row.Output_Controller_ID),
                                 static_cast<unsigned char>(row.Output_Subnet_ID), row.Output_NV_Index,
                                 static_cast<unsigned char>(row.Input_Controller_ID),
                                 static_cast<unsigned char>(row.Input_Subnet_ID), row.Input_NV_Index);
}

} // namespace repair
