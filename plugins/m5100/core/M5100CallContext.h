#pragma once
// One export call of the M5100 plug-in: the record, the project's times, units and callback, and the
// set point page's last verdict, which decides whether the sheet's OK may close it. Everything
// starts afresh with each call.
#include "CCallContext.h"

namespace m5100 {

class M5100CallContext : public pluginkit::CCallContext {
public:
    M5100CallContext();
    using CCallContext::Begin;
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static M5100CallContext& Current();

    // True at load; the set point page's last validation.
    bool g_SetpointsAccepted = true;
};

} // namespace m5100
