#pragma once
// One network-variable binding or unbinding of a plug-in, as one transaction of the open project
// database: a refusal of the binding library rolls it back; after a commit each of the two
// controllers that is already configured (Config_State not 0) is marked not commissioned (state 1)
// in the database and reported through the host callback, when there is one.
#include "PluginExports.h"

#include <QString>

struct ControllerData;

namespace pluginkit {

class CNVBindHelper {
public:
    // The callback may be null: the states are then set in the database only.
    explicit CNVBindHelper(short networkId, ControllerChangedCallback callback = nullptr);

    // 1 bound, 0 refused (also a pair that is bound already). groupId 0: no group.
    short BindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                    const QString& sourceNV, const QString& destinationNV, int groupId,
                                    unsigned char serviceType, int bindingOrigin);
    // The controllers are read afresh by name in this helper's network; the NV indexes come from the
    // catalogue of each record's type. 1 removed, 0 refused.
    short UnbindNVsByNameMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                            const QString& sourceNV, const QString& destinationNV);
    short UnbindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                      int sourceNVIndex, int destinationNVIndex);

private:
    short Unbind(const ControllerData* source, const ControllerData* destination, int sourceNVIndex,
                 int destinationNVIndex);
    void MarkControllers(const ControllerData* source, const ControllerData* destination) const;

    short m_nNetworkID;
    ControllerChangedCallback m_callback;
};

} // namespace pluginkit
