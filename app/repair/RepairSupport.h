#pragma once
// What the restore steps share on the restored project's own database object: the walk over its
// controllers of one type, bindings as the steps find and remove them, and NVs by catalogue index.
#include "CCorvexProjectDatabase.h"
#include "ProjectRecords.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CCorvexGenericDatabase;

namespace repair {

// The binder and the domain entries work on the library's project pointer: for a step it must be
// the database the step reads, whatever project object the library last made.
class LibraryDatabaseScope {
public:
    explicit LibraryDatabaseScope(CCorvexProjectDatabase& db) : m_previous(m_pDLLProjDbsPtr) { m_pDLLProjDbsPtr = &db; }
    ~LibraryDatabaseScope() { m_pDLLProjDbsPtr = m_previous; }
    LibraryDatabaseScope(const LibraryDatabaseScope&) = delete;
    LibraryDatabaseScope& operator=(const LibraryDatabaseScope&) = delete;

private:
    CCorvexProjectDatabase* m_previous;
};

// Visits the networks of the project in their order; a visit that gives false ends the walk, which
// then gives false.
bool ForEachNetwork(CCorvexProjectDatabase& db,
                    const std::function<bool(const QString& networkName, int networkId)>& visit);

// Visits the controllers of the type in every network of the project, in network order and then by
// subnet and controller id. A visit that gives false ends the walk, which then gives false.
bool ForEachControllerOfType(
    CCorvexProjectDatabase& db, int type,
    const std::function<bool(const QString& networkName, int networkId, const QString& controllerName)>& visit);

// Whether any network of the project holds a controller of the type.
bool HasControllerOfType(CCorvexProjectDatabase& db, int type);

// Visits every controller of every network, in network order and then in the order the network
// lists them. A visit that gives false ends the walk, which then gives false.
bool ForEachController(
    CCorvexProjectDatabase& db,
    const std::function<bool(const QString& networkName, int networkId, const QString& controllerName)>& visit);

// A pattern of the bindings from the controller's output NV of that index (kAny: every one), other
// columns left open.
CNVBindDetails BindingsFrom(const ControllerData& controller, int nvIndex);

// The Controller_Binding rows that match the pattern (Explicit_Binding compared only when
// matchMarker); none when there are none or the table cannot be read.
std::vector<CNVBindDetails> FindBindings(CCorvexProjectDatabase& db, const CNVBindDetails& pattern, bool matchMarker);
// Controller_Binding rows into the controller's input of that index, from any output, whatever their marker.
int CountBindingsInto(CCorvexProjectDatabase& db, const ControllerData& controller, int inputIndex);
// The NV's index and alias in the catalogue of the type; none / empty when the catalogue lacks it.
std::optional<int> CatalogueIndex(CCorvexGenericDatabase& catalogue, int type, const QString& name);
QString CatalogueAlias(CCorvexGenericDatabase& catalogue, int type, int nvIndex);

// Removes the row's binding with its bookkeeping through a binder of its network (service type 2
// unless given, priority 0, authentication 0); what DeleteaboundNV gives, 0 a failure.
int DeleteBinding(CCorvexProjectDatabase& db, const NVBindDetails& row, unsigned char serviceType = 2);

} // namespace repair
