// The VN36C plug-in's exports of the controller replication, for the VN36C's test stand-in:
// each call is recorded (with the file of the project database it was handed) and appends the
// entries of its list in the script to the host's lists: "unconfigured" and "mathFunctions", each
// [[object, user name, point], ...]. "unconfigureResult" overrides the first export's result.
#include "CCorvexProjectDatabase.h"
#include "PluginExports.h"
#include "PluginLog.h"

#include <QJsonArray>

namespace {

void Append(const QJsonArray& entries, UnconfiguredPointLists* lists)
{
    for (const QJsonValue entry : entries) {
        lists->objectNames << entry[0].toString();
        lists->userNames << entry[1].toString();
        lists->pointNames << entry[2].toString();
    }
}

QString DatabaseFile(const CCorvexProjectDatabase* database)
{
    return database ? database->GetDatabaseName() : QString();
}

} // namespace

LUMETRA_EXPORT int UnConfigureVN36CRemotePoints(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                                int nodeId, UnconfiguredPointLists* lists, int sameNetwork)
{
    testplugin::record({{"export", "UnConfigureVN36CRemotePoints"},
                        {"database", DatabaseFile(projectDatabase)},
                        {"network", networkId},
                        {"subnet", subnetId},
                        {"node", nodeId},
                        {"sameNetwork", sameNetwork},
                        {"lists", lists != nullptr}});
    const QJsonObject actions = testplugin::script();
    if (lists)
        Append(actions["unconfigured"].toArray(), lists);
    return actions.contains("unconfigureResult") ? actions["unconfigureResult"].toInt() : 1;
}

LUMETRA_EXPORT int GetNetworkSpecialMathFnCnfg(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                               int nodeId, UnconfiguredPointLists* lists)
{
    CCorvexProjectDatabase* previous = m_pDLLProjDbsPtr;
    m_pDLLProjDbsPtr = projectDatabase;
    testplugin::record({{"export", "GetNetworkSpecialMathFnCnfg"},
                        {"database", DatabaseFile(projectDatabase)},
                        {"network", networkId},
                        {"subnet", subnetId},
                        {"node", nodeId}});
    if (lists)
        Append(testplugin::script()["mathFunctions"].toArray(), lists);
    m_pDLLProjDbsPtr = previous;
    return lists ? 1 : 0;
}
