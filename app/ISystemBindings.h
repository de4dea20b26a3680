#pragma once
// The network's system bindings (time and power masters, the cascade chain) that adding a controller
// makes or repairs. The binding rules provide them; until they are installed every call does nothing.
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
};

// The installed rules (never null: a do-nothing object until something is installed). The caller
// keeps ownership of what it installs; null puts the do-nothing object back.
ISystemBindings& SystemBindings();
void SetSystemBindings(ISystemBindings* bindings);
