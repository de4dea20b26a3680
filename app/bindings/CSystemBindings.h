#pragma once
// The bindings the system keeps in step when a controller is added to or deleted from a subnet: the
// network's time and power masters' bindings, the VN36A/VN36C cascade chain, every binding of a
// deleted controller, and the plug-ins' references to it. All work through the bind helper in the
// caller's transaction and show nothing; a binding the engine refuses is simply not made or removed.
//
// Controllers are reported as changed through the open network's objects, by name (the host
// callback), never through an object made for the length of an operation, so the project's current
// controller always names a controller of the network.
#include "ISystemBindings.h"

class CSystemBindings : public ISystemBindings {
public:
    // --- Time and power masters (CSystemBindings.cpp) ---
    void CreateTimeAndPowerMasterBindings(CSubnet& subnet, CController& added) override;
    int RemoveTimeAndPowerMasterBindings(CSubnet& subnet, CController& deleted) override;
    int RemoveTimeMasterBindings(CSubnet& subnet, CController& deleted) override;

    // --- The cascade chain (CSystemBindings_Cascade.cpp) ---
    void UpdateCascadeChainBindings(CSubnet& subnet, CController& changed) override;
    void RemoveCascadeChainBindings(CSubnet& subnet, CController& changed) override;
    void BindNewControllerToCascadeChain(CSubnet& subnet, CController& added) override;
    void BindCascadeChainOnAdd(CSubnet& subnet, CController& added, const ControllerData& powerMaster) override;
    void ReleaseCascadeSources(CSubnet& subnet, CController& vn36a) override;
    void BindCascadeToPowerMaster(CSubnet& subnet, CController& changed, const ControllerData& powerMaster) override;
    int UnbindControllerFromCascadeChain(CSubnet& subnet, CController& deleted) override;
    int RelinkCascadeChainAfterDelete(CSubnet& subnet) override;
    int CloseCascadeChainOnDelete(CSubnet& subnet) override;
    int RemovePowerMaster(CSubnet& subnet) override;

    // --- A deleted controller's bindings and the plug-ins' repair (CSystemBindings_Delete.cpp) ---
    int RepairVN36BConfiguration(CSubnet& subnet, CController& deleted) override;
    int RemoveVN36BLoadBindings(CSubnet& subnet, CController& vn36b) override;
    int DeleteControllerBindings(CSubnet& subnet, CController& deleted) override;
    int CheckControllerInKeypane(CSubnet& subnet, ControllerData deleted) override;
};
