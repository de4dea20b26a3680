#pragma once
// The Custom Wiring page (dialog 335): the functions the Output page laid out moved to other output
// terminals through the toolkit's wiring page; leaving it with functions waiting asks string 148
// (Yes places them on the first free terminals, No stays). It stores nothing itself: the terminals
// go to the shared settings, which the Output page's OK stores.
#include "CCustomWiringPage.h"
#include "CUvPropertySheet.h"

namespace ventrix {

class CCustomWiring : public pluginkit::CPluginPageOf<CUvPropertySheet, pluginkit::CCustomWiringPage> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 335;

    explicit CCustomWiring(CUvPropertySheet& sheet);

protected:
    pluginkit::CTerminalPoolRule WiringRule() override;
    void EnterPage() override;
    void LeavePage() override;
};

} // namespace ventrix
