#pragma once
// The system bindings of a network's time and power masters, once for every model that can hold the
// role: the time master's output into every clock the table of models names, the cascade chain's
// links, and the removal of whatever leaves an output. The caller gives group, service and origin
// (the value the rows keep in "Explicit_Binding"), so each model's bindings stay recognisable.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <span>
#include <utility>
#include <vector>

class CCorvexProjectDatabase;

namespace pluginkit {

class CNVBindHelper;

// The groups of the masters' bindings, whichever model makes them: the time into the clocks, the
// cascade chain, the total power into the building managers.
inline constexpr int kTimeGroup = 11;
inline constexpr int kCascadeGroup = 12;
inline constexpr int kTotalPowerGroup = 13;
// The cascade chain's NVs, the same in every model that joins it, and the building managers' total
// power.
inline constexpr QLatin1StringView kCascadeOut{"nvoCascadeOut"};
inline constexpr QLatin1StringView kCascadeIn{"nviCascadeIn"};
inline constexpr QLatin1StringView kTotalPowerOut{"nvoKWTotalOut"};
inline constexpr QLatin1StringView kTotalPowerIn{"nviKWTotalIn"};

struct MasterBindingParameters {
    int group = 0;
    unsigned char serviceType = 2;
    int origin = 0;
};

// One clock of the network: the controller and the input its time master binds.
struct NetworkClockInput {
    ControllerData controller;
    QString input;
    int inputIndex = -1;
};

// The clock-keeping controllers of the network, the master too: by model in the table's order, each
// model's in list order (subnet, then node).
std::vector<NetworkClockInput> NetworkClockInputs(CCorvexProjectDatabase& db, int networkId);

// The bindings into those clocks' inputs, which taking the time role removes.
std::vector<CNVBindDetails> BindingsIntoClocks(CCorvexProjectDatabase& db, std::span<const NetworkClockInput> clocks);
// Of those, the ones no time master made (their origin is no model's time-master origin), each as
// "source.NV -> destination.NV" by point text where the catalogue has one.
QStringList HandMadeClockBindings(CCorvexProjectDatabase& db, int networkId);

// Records master as its network's time master, removes every binding into the clocks (its own
// included) and binds its output into every other clock. failed gets the names of the controllers
// whose unbind or bind failed; the walk runs to the end regardless. False, the store that runs
// refused (RefuseStore), when the project holds no network to record the master in: nothing is bound
// then.
bool MakeTimeMasterBindings(CCorvexProjectDatabase& db, CNVBindHelper& helper, const ControllerData& master,
                            const QString& output, const MasterBindingParameters& parameters, QStringList& failed);
// Clears the network's time master and unbinds master's output from the other clocks; the same
// results.
bool RemoveTimeMasterBindings(CCorvexProjectDatabase& db, CNVBindHelper& helper, const ControllerData& master,
                              const QString& output, QStringList& failed);

// The links of a chain: each member to the next, the last to end when there is one. Any length.
template <class T> std::vector<std::pair<T, T>> ChainLinks(const std::vector<T>& members, const T* end = nullptr)
{
    std::vector<std::pair<T, T>> links;
    for (std::size_t k = 0; k + 1 < members.size(); ++k)
        links.emplace_back(members[k], members[k + 1]);
    if (end && !members.empty())
        links.emplace_back(members.back(), *end);
    return links;
}

// An output whose bindings go: the model and the NV index there.
struct ModelOutput {
    int type = 0;
    int nvIndex = 0;
};
// Removes every binding of the network out of those outputs of controllers of that model, whoever
// made it; rows out of the same index of another model stay. The number removed.
int RemoveBindingsFromOutputs(CCorvexProjectDatabase& db, CNVBindHelper& helper, int networkId,
                              std::span<const ModelOutput> outputs);
// The outputs of the power chain: the VN36C's "nvoCascadeOut", the VN36A's "nvoCascadeOut" and
// "nvoKWTotalOut", numbered by each model's catalogue (one it lacks is left out).
std::vector<ModelOutput> PowerChainOutputs();
// Whether the controller's NV of that name is bound on its own side; false when the catalogue lacks it.
bool IsNVBound(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& nvName);

} // namespace pluginkit
