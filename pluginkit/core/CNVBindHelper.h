#pragma once
// One network-variable binding or unbinding between an output NV of one controller and an input NV
// of another, as one transaction of the open project database (a savepoint inside a caller's): a
// refusal of the binding library rolls it back; after a commit each of the two controllers that is
// already configured (Config_State not 0), source first, is reported as changed with state 1. The
// helper never shows a message.
//
// The main program reports through the controller objects (the operations on objects) or through
// the host callback (BindNVs, UnbindNVsByName). A plug-in passes its records by pointer: their
// states are then also written into the database, and the callback is called when there is one.
#include "PluginExports.h"

#include <QString>
#include <concepts>
#include <functional>

struct ControllerData;

namespace pluginkit {

// What a caller's bindings are made with: the group (0 none), the service type and the
// explicit-binding code stored with the binding rows.
struct BindingRole {
    int group = 0;
    unsigned char serviceType = 2;
    int explicitBinding = 0;
};

// A controller object of the main program as far as the helper uses it.
template <class T>
concept BindableController = requires(T& controller) {
    { controller.GetName() } -> std::convertible_to<QString>;
    { controller.GetConfigState() } -> std::convertible_to<int>;
    controller.SetConfigState(1u);
};

class CNVBindHelper {
public:
    explicit CNVBindHelper(short networkId, ControllerChangedCallback callback = nullptr);

    // --- The main program: controller objects ---
    // 1 bound, 0 refused (also a pair that is bound already). group 0: no group.
    template <BindableController Controller>
    short BindNVsMarkingControllers(Controller& source, Controller& destination, const QString& sourceNV,
                                    const QString& destinationNV, int group, unsigned char serviceType,
                                    int explicitBinding)
    {
        if (!Bind(source.GetName(), destination.GetName(), sourceNV, destinationNV, group, serviceType,
                  explicitBinding))
            return 0;
        Mark(source);
        Mark(destination);
        return 1;
    }
    // The controllers are read afresh by name in this helper's network, the NV indexes from the
    // catalogue of each stored type. 1 removed, 0 refused.
    template <BindableController Controller>
    short UnbindNVsByNameMarkingControllers(Controller& source, Controller& destination, const QString& sourceNV,
                                            const QString& destinationNV)
    {
        if (!UnbindByName(source.GetName(), destination.GetName(), sourceNV, destinationNV))
            return 0;
        Mark(source);
        Mark(destination);
        return 1;
    }
    template <BindableController Controller>
    short UnbindNVsMarkingControllers(Controller& source, Controller& destination, int sourceNVIndex,
                                      int destinationNVIndex)
    {
        if (!Unbind(source.GetName(), destination.GetName(), sourceNVIndex, destinationNVIndex))
            return 0;
        Mark(source);
        Mark(destination);
        return 1;
    }

    // --- The main program: records, reported through the callback ---
    short BindNVs(const ControllerData& source, const ControllerData& destination, const QString& sourceNV,
                  const QString& destinationNV, int group, unsigned char serviceType, int explicitBinding);
    short BindNVs(const ControllerData& source, const ControllerData& destination, const QString& sourceNV,
                  const QString& destinationNV, const BindingRole& role)
    {
        return BindNVs(source, destination, sourceNV, destinationNV, role.group, role.serviceType,
                       role.explicitBinding);
    }
    short UnbindNVsByName(const ControllerData& source, const ControllerData& destination, const QString& sourceNV,
                          const QString& destinationNV);
    // The same by the NVs' indexes; the addresses are the project's, read by the records' names.
    short UnbindNVs(const ControllerData& source, const ControllerData& destination, int sourceNVIndex,
                    int destinationNVIndex);

    // --- A plug-in's records: states also set in the database; the callback may be null ---
    short BindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                    const QString& sourceNV, const QString& destinationNV, int groupId,
                                    unsigned char serviceType, int bindingOrigin);
    short BindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                    const QString& sourceNV, const QString& destinationNV, const BindingRole& role)
    {
        return BindNVsMarkingControllers(source, destination, sourceNV, destinationNV, role.group, role.serviceType,
                                         role.explicitBinding);
    }
    short UnbindNVsByNameMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                            const QString& sourceNV, const QString& destinationNV);
    short UnbindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                      int sourceNVIndex, int destinationNVIndex);

    // Bindings and unbindings that go together (the sources of one input NV, say), as one part of the
    // caller's store: kept when change answers true; undone alone, the rest of the store going on,
    // when it answers false (false then). A database error undoes it and goes on to the caller.
    static bool Together(const std::function<bool()>& change);

private:
    template <BindableController Controller> static void Mark(Controller& controller)
    {
        if (controller.GetConfigState() != 0)
            controller.SetConfigState(1u);
    }
    // The engine's call in its transaction, nothing reported.
    bool Bind(const QString& source, const QString& destination, const QString& sourceNV,
              const QString& destinationNV, int group, unsigned char serviceType, int explicitBinding) const;
    bool UnbindByName(const QString& source, const QString& destination, const QString& sourceNV,
                      const QString& destinationNV) const;
    bool Unbind(const QString& source, const QString& destination, int sourceNVIndex, int destinationNVIndex) const;
    void Report(const ControllerData& controller) const;
    void MarkInDatabase(const ControllerData* source, const ControllerData* destination) const;

    short m_nNetworkID;
    ControllerChangedCallback m_callback;
};

} // namespace pluginkit
