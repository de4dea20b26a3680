#pragma once
// One export call of the building manager plug-in: the controller record and the host's settings
// (the kit's call context), the state every page, dialog and routine of the plug-in reads, and the
// tables the pages share. GuardedExport makes it at the export's start and drops it at return, so
// nothing of the plug-in lives from one call to the next.
//
// The plug-in's state by its names elsewhere: g_Controller is m_CurrentController, g_nUnitsIndex
// m_nUnitsIndex, g_nRefreshTime and g_nFailureDetectTime m_nRefreshTime and m_nFailureDetectTime,
// g_pfnControllerChanged m_pfnControllerChanged, g_strHelpFile m_strHelpFile, g_nLineFreqBit
// LineFreqBit(); g_bPagesValid is the sheet's PageValid() (true when the sheet opens). The rest is
// below.
//
// What the plug-in stores lives in the project, in four shapes, always at the controller's own
// address: a file variable's or configuration NV's image (FV, NV; the sheet's pages use the sheet's
// images instead), an extension record of items (Record), and the 22 local-input flags.
#include "CCallContext.h"
#include "CConfigImage.h"
#include "EntryNames.h"
#include "ExtensionLists.h"
#include "PointTables.h"
#include "PointUnits.h"

#include <QString>

#include <array>
#include <cstdint>

namespace pluginkit {
class PropertyPage;
}

namespace vn36a {

class CHmrPropSheet;

inline constexpr int kLocalInputFlags = 22;

class CHmrContext : public pluginkit::CCallContext {
public:
    CHmrContext();
    using CCallContext::Begin;
    // A new record: the plug-in's state and tables go back to their load-time values.
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CHmrContext& Current();

    // 1 when the host's line-frequency index is 0, else 0: the linefreq bit of the clock's
    // configuration.
    int LineFreqBit() const { return m_nLineFrequency == 0 ? 1 : 0; }

    // The storage shapes (a record is stored by ExtensionList::Store, which leaves an unchanged one).
    pluginkit::CConfigImage FV(const QString& name) const;
    pluginkit::CConfigImage NV(const QString& name) const;
    extlists::ExtensionList Record(short type, int count, extlists::ReadMode mode) const;
    // m_LocalInputFlags whole from and to the project; false when it refuses.
    bool ReadLocalInputs();
    bool WriteLocalInputs();

    // The General page stored its settings: the after-save steps run even when the sheet is
    // cancelled.
    bool m_bSaveForced = false;
    // The page whose window was made last: only its Apply runs the common save.
    pluginkit::PropertyPage* m_pSavingPage = nullptr;
    // The open sheet, for the shared-table routines the pages call.
    CHmrPropSheet* m_pSheet = nullptr;
    // 0x80 when domain 0 of the controller's network is unused, else 0: or'ed into the node numbers
    // stored for this controller.
    std::uint8_t m_byDomainBit = 0;
    // The local-input assignment flags: 0-7 the universal inputs, 8-9 the analog outputs, 10-13 the
    // digital inputs, 14-21 the digital outputs.
    std::array<std::uint8_t, kLocalInputFlags> m_LocalInputFlags{};
    // The trace file of a repair run.
    QString m_strRepairTrace;

    EntryNames m_names;
    PointTables m_points;
    PointUnitTables m_units;

private:
    void ResetState();
};

} // namespace vn36a
