#pragma once
// The network's system bindings (time and power masters, the cascade chain) that adding or deleting a
// controller makes or repairs, the bindings of a deleted controller and the references the plug-ins
// drop when a controller goes. The binding rules (app/bindings) provide them and are installed from
// the start; tests may put an object of their own in their place.
#include "ProjectRecords.h"

class CController;
class CSubnet;

class ISystemBindings {
public:
    virtual ~ISystemBindings() = default;

    virtual void RemoveCascadeChainBindings(CSubnet&, CController&) = 0;
    virtual void ReleaseCascadeSources(CSubnet&, CController&) = 0;
    virtual void CreateTimeAndPowerMasterBindings(CSubnet&, CController&) = 0;
    virtual void BindCascadeToPowerMaster(CSubnet&, CController&, const ControllerData& powerMaster) = 0;
    virtual void UpdateCascadeChainBindings(CSubnet&, CController&) = 0;
    virtual void BindCascadeChainOnAdd(CSubnet&, CController&, const ControllerData& powerMaster) = 0;
    virtual void BindNewControllerToCascadeChain(CSubnet&, CController&) = 0;

    // Deleting a controller, inside the delete's transaction. A database error raised here undoes the
    // whole delete; the results only say whether the step could do its work.
    virtual int RepairVN36BConfiguration(CSubnet&, CController&) = 0;
    virtual int CloseCascadeChainOnDelete(CSubnet&) = 0;
    virtual int UnbindControllerFromCascadeChain(CSubnet&, CController&) = 0;
    virtual int RemovePowerMaster(CSubnet&) = 0;
    virtual int RemoveVN36BLoadBindings(CSubnet&, CController&) = 0;
    virtual int RelinkCascadeChainAfterDelete(CSubnet&) = 0;
    virtual int RemoveTimeAndPowerMasterBindings(CSubnet&, CController&) = 0;
    virtual int RemoveTimeMasterBindings(CSubnet&, CController&) = 0;
    // Releases every binding whose output or input is the controller through the binding engine, so
    // that the selectors, groups, memberships and address-table entries they held go with them.
    virtual int DeleteControllerBindings(CSubnet&, CController& controller) = 0;
    virtual int CheckControllerInKeypane(CSubnet&, ControllerData controller) = 0;
};

// The installed rules (never null: the binding rules unless a test installed its own). The caller
// keeps ownership of what it installs; null puts the binding rules back.
ISystemBindings& SystemBindings();
void SetSystemBindings(ISystemBindings* bindings);
