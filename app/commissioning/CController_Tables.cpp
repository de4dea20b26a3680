// The node's domain, address and NV configuration tables from the project's images, entry by entry,
// with the in-use lock kept alive through the long loops.
#include "CController.h"

#include "CAddressTableEntry.h"
#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "Clock.h"
#include "CommState.h"
#include "CommissioningPrompts.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "MessageBox.h"

#include <cstdlib>

using commsteps::ShowStep;
using commsteps::text;

namespace {

constexpr int kEntryWaitMs = 50;
constexpr int kUnboundWaitMs = 25;
constexpr int kRenewAfterMs = 45000;
constexpr int kUnboundAttempts = 3;
constexpr unsigned char kNoAddressEntry = 15;

// Renews the in-use lock once 45 s have passed since the time noted.
class LockRenewal {
public:
    explicit LockRenewal(CController& controller) : m_controller(controller), m_since(platform::clock().tickCount()) {}
    bool Due() const
    {
        const auto now = platform::clock().tickCount();
        return std::llabs(static_cast<long long>(now - m_since)) >= kRenewAfterMs;
    }
    // False when a renewal was due and failed.
    bool Keep()
    {
        if (!Due())
            return true;
        m_since = platform::clock().tickCount();
        return m_controller.SetInUse(m_controller.m_wInUseToken) != 0;
    }

private:
    CController& m_controller;
    std::uint64_t m_since;
};

} // namespace

int CController::UpdateDomainTable(CEchelonBusAddress& address)
{
    CDomainTableEntry entry(GetNetworkID(), GetSubnetID(), GetNodeID());
    for (std::uint8_t index = 0; index < 2; ++index) {
        unsigned char message[16] = {index};
        entry.SetDomainIndex(index);
        entry.Read(message + 1);
        commsteps::WaitForDevice(kEntryWaitMs);
        if (!CCommunication().UpdateDomainTable(address, message))
            return 0;
    }
    return 1;
}

int CController::UpdateAddressTable(CEchelonBusAddress& address)
{
    CAddressTableEntry table(GetNetworkID(), GetSubnetID(), GetNodeID(), 15);
    LockRenewal lock(*this);
    for (unsigned char index = 0; index < 15; ++index) {
        if (!lock.Keep())
            return 0;
        unsigned char message[6] = {index};
        table.SelectEntry(index);
        table.ReadEntry(message + 1);
        commsteps::WaitForDevice(kEntryWaitMs);
        if (!CCommunication().UpdateAddressTable(address, message))
            return 0;
    }
    return 1;
}

int CController::UpdateSelectorTable(CEchelonBusAddress& address, std::uint8_t quick)
{
    const auto type = std::uint8_t(GetControllerType());
    QList<unsigned short> indexes;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(type, indexes)) {
        platform::MessageBox(text(commstr::NO_NV_INDICES));
        return 0;
    }
    LockRenewal lock(*this);
    bool wentOnAfterUnbound = false;
    if (!quick) {
        if (comm::connectionState().backEnd == comm::kBackEndTidewire) {
            // One command clears them all; a model without NVs has nothing to clear.
            if (!indexes.isEmpty()) {
                const int last = int(indexes.size()) - 1;
                ShowStep(text(commstr::STEP_CLEARING_SELECTORS).arg(0).arg(last), false);
                if (!CCommunication().TidewireClearSelectors(address, 0, last)) {
                    ShowStep(QString(), false);
                    platform::MessageBox(text(commstr::CLEAR_SELECTORS_FAILED));
                    return 0;
                }
            }
        } else {
            for (unsigned short index : indexes) {
                if (!lock.Keep())
                    return 0;
                NetworkVariableDetails details;
                details.Controller_TypeID = type;
                details.NV_Index = index;
                if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(details)) {
                    platform::MessageBox(text(commstr::NO_NV_DETAILS));
                    return 0;
                }
                commsteps::WaitForDevice(kUnboundWaitMs);
                ShowStep(text(commstr::STEP_SELECTOR_UNBOUND).arg(index), false);
                bool written = false;
                for (int attempt = 0; attempt < kUnboundAttempts && !written; ++attempt)
                    written = CCommunication().UpdateNV_Config(address, short(index), details.Direction,
                                                               short(0x3FFF - index), 0, details.Service_Type,
                                                               kNoAddressEntry) != 0;
                if (written)
                    continue;
                ShowStep(QString(), false);
                // A channel that has stopped answering is asked nothing more: no question for each NV.
                if (comm::stoppedAnswering()) {
                    TellWriteFailed(text(commstr::SELECTOR_TABLE_FAILED), false);
                    return 0;
                }
                const int answer = AskSelectorDownloadError(text(commstr::UNBOUND_SELECTOR_ERROR));
                if (answer == 2)
                    return 0;
                if (answer == 1)
                    wentOnAfterUnbound = true;
            }
        }
    }

    QStringList entries, nvIndexes;
    if (CProject* project = CurrentProject(); project && project->ProjectDatabase())
        project->ProjectDatabase()->GetSelectorTableData(GetNetworkID(), GetSubnetID(), GetNodeID(), entries,
                                                         nvIndexes);
    if (!lock.Keep())
        return 0;
    bool boundFailed = false;
    for (qsizetype i = 0; i < entries.size() && i < nvIndexes.size(); ++i) {
        if (!lock.Keep())
            return 0;
        if (entries[i].size() < 6)
            return 0;
        unsigned char entry[3] = {};
        CNVUtility::convert_hex_to_byte(entries[i].toLatin1().constData(), entry, 3);
        commsteps::WaitForDevice(kEntryWaitMs);
        const int index = nvIndexes[i].toInt();
        ShowStep(text(commstr::STEP_BIND_SELECTOR).arg(index), true);
        if (CCommunication().UpdateNV_Config(address, short(index), entry))
            continue;
        ShowStep(QString(), false);
        if (comm::stoppedAnswering()) {
            TellWriteFailed(text(commstr::SELECTOR_TABLE_FAILED), false);
            return 0;
        }
        boundFailed = true;
        if (AskSelectorDownloadError(text(commstr::BOUND_SELECTOR_ERROR)) == 2)
            break;
    }
    if (boundFailed) {
        platform::MessageBox(text(commstr::BIND_SELECTORS_FAILED));
        ShowStep(text(commstr::BIND_SELECTORS_FAILED), true);
    }
    if (wentOnAfterUnbound)
        return 2;
    return boundFailed ? 0 : 1;
}
