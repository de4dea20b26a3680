#pragma once
// The network's system bindings (time and power masters, the cascade chain) that adding or deleting a
// controller makes or repairs, and the references the plug-ins drop when a controller goes. The
// binding rules provide them; until they are installed every call does nothing, except that the
// bindings of a deleted controller are always released.
#include "ProjectRecords.h"

class CController;
class CSubnet;

class ISystemBindings {
public:
    virtual ~ISystemBindings() = default;

    virtual void RemoveCascadeChainBindings(CSubnet&, CController&) {}
    virtual void ReleaseCascadeSources(CSubnet&, CController&) {}
    virtual void CreateTimeAndPowerMasterBindings(CSubnet&, CController&) {}
    virtual void BindCascadeToPowerMaster(CSubnet&, CController&, const ControllerData& /*powerMaster*/) {}
    virtual void UpdateCascadeChainBindings(CSubnet&, CController&) {}
    virtual void BindCascadeChainOnAdd(CSubnet&, CController&, const ControllerData& /*powerMaster*/) {}
    virtual void BindNewControllerToCascadeChain(CSubnet&, CController&) {}

    // Deleting a controller. Each runs inside the delete's transaction and returns 0 when it failed:
    // the whole delete is then undone.
    virtual int RepairVN36BConfiguration(CSubnet&, CController&) { return 1; }
    virtual int CloseCascadeChainOnDelete(CSubnet&) { return 1; }
    virtual int UnbindControllerFromCascadeChain(CSubnet&, CController&) { return 1; }
    virtual int RemovePowerMaster(CSubnet&) { return 1; }
    virtual int RemoveVN36BLoadBindings(CSubnet&, CController&) { return 1; }
    virtual int RelinkCascadeChainAfterDelete(CSubnet&) { return 1; }
    virtual int RemoveTimeAndPowerMasterBindings(CSubnet&, CController&) { return 1; }
    virtual int RemoveTimeMasterBindings(CSubnet&, CController&) { return 1; }
    // Releases every binding whose output or input is the controller through the binding engine, so
    // that the selectors, groups, memberships and address-table entries they held go with them.
    virtual int DeleteControllerBindings(CSubnet&, CController& controller);
    virtual int CheckControllerInKeypane(CSubnet&, ControllerData /*controller*/) { return 1; }
};

// The installed rules (never null: a do-nothing object until something is installed). The caller
// keeps ownership of what it installs; null puts the do-nothing object back.
ISystemBindings& SystemBindings();
void SetSystemBindings(ISystemBindings* bindings);
