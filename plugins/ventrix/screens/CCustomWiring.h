#pragma once
// The Custom Wiring page (dialog 335): the functions the Output page laid out moved to other output
// terminals through the toolkit's terminal pool; leaving it with functions waiting asks string 148
// (Yes places them on the first free terminals, No stays). It stores nothing itself: the terminals
// go to the shared settings, which the Output page's OK stores.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"

namespace pluginkit {
class CTerminalPool;
}

namespace ventrix {

class CCustomWiring : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId { IDC_POOL = 1366 };
    static constexpr int kDialogId = 335;

    explicit CCustomWiring(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;

    pluginkit::CTerminalPool* Pool() const { return m_pool; }

protected:
    void EnterPage() override;

private:
    // False when functions wait and the user keeps the page.
    bool CheckAllAssigned();

    pluginkit::CTerminalPool* m_pool = nullptr;
};

} // namespace ventrix
