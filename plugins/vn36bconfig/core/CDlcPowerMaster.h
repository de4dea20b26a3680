#pragma once
// The power-master part of the demand-limit Configure page, without its window: whether the selected
// pulse meter is to be the network's power master, and the cascade and total-power bindings that
// the role brings. The network's VN36C controllers feed each other's "nviCascadeIn" and end at the
// power master, which feeds "nviKWTotalIn" of every VN36A; the VN36A controllers feed each other and
// the last one feeds the first VN36C whose cascade input is free. Every binding: service type 2,
// origin -502, group 12 (cascade) or 13 (total power).
#include "MasterBindings.h"
#include "ProjectRecords.h"

#include <QString>
#include <cstdint>

namespace vn36b {

class CVN36BContext;

using pluginkit::kCascadeGroup;
using pluginkit::kTotalPowerGroup;
inline constexpr int kPowerMasterBindingOrigin = -502;

class CDlcPowerMaster {
public:
    explicit CDlcPowerMaster(CVN36BContext& context);
    virtual ~CDlcPowerMaster() = default;

    // The flag set: the selected pulse meter becomes (bRemove 0) or gives up (bRemove 1) the role,
    // nothing when it already holds it; the flag clear: the role is dropped when the page found the
    // pulse meter holding it. False when the project did not take the power master's record.
    bool ApplyPowerMasterSetting(bool bRemove);
    // Removes the power-master bindings, then records the selected pulse meter as the power master
    // and binds (bRemove 0), or clears the power master (bRemove 1). False as above.
    bool MakePowerMaster(bool bRemove);
    bool DropPowerMaster();
    // Gives up the power master for an uploaded image that names another pulse meter. Returns 1.
    int ReleasePowerMaster(const ControllerData& record);
    void CreatePowerMasterBindings();
    void BindVN36CCascadeChain(const ControllerData& powerMaster);
    // Every binding of the VN36C's cascade output and of the VN36A's cascade and total-power outputs,
    // whoever made it.
    void RemovePowerMasterBindings();

    // Page members: the pulse-meter text and the power-master check box; the power master as the page
    // last read it; whether that was the selected pulse meter.
    QString m_strPulseMeter;
    int m_nPowerMaster = 0;
    int m_bWasPowerMaster = 0;
    uint8_t m_nPowerMasterSubnet = 0;
    uint8_t m_nPowerMasterNode = 0;
    QString m_strPowerMasterName;

protected:
    CVN36BContext& m_context;

private:
    short Bind(const ControllerData& source, const ControllerData& destination, const QString& output,
               const QString& input, int group) const;
    ControllerData SelectedPulseMeter() const;
};

} // namespace vn36b
