// The in-use lock: a 16-bit token in the node's nviInUse, high byte first, while this tool configures
// the node; 0 and 0xFFFF mean free.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CatalogueRecords.h"
#include "Clock.h"
#include "CommState.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NodeStates.h"

namespace {

constexpr std::uint16_t kK2410ForeignLogon = 0xFA81;
constexpr int kInUseAttempts = 5;
constexpr int kRetryWaitMs = 750;
constexpr int kSettleWaitMs = 500;

std::uint16_t valueOf(const unsigned char* bytes)
{
    return std::uint16_t((bytes[0] << 8) | bytes[1]);
}

int writeValue(CEchelonBusAddress& address, short selector, std::uint16_t value)
{
    const unsigned char bytes[2] = {std::uint8_t(value >> 8), std::uint8_t(value)};
    return CCommunication().NV_Update(address, selector, 0, 2, bytes) ? 1 : 0;
}

// The generator of the token: one draw of 0 to 32767 from a seed.
std::uint16_t drawFrom(std::uint32_t& seed)
{
    seed = seed * 214013u + 2531011u;
    return std::uint16_t((seed >> 16) & 0x7FFF);
}

} // namespace

bool CController::HasInUseLock(int type)
{
    return models::Of(type).Is(models::InUseLock);
}

void CController::DrawInUseToken()
{
    auto seed = std::uint32_t(platform::clock().now().toSecsSinceEpoch());
    m_wInUseToken = drawFrom(seed);
    if (GetControllerType() == ctype::K2410)
        while (m_wInUseToken == 0 || m_wInUseToken == kK2410ForeignLogon)
            m_wInUseToken = drawFrom(seed);
}

int CController::LookUpInUseIndex()
{
    m_wInUseIndex = 0;
    if (!HasInUseLock(GetControllerType()))
        return 1;
    if (!m_pDLLGenDbsPtr)
        return 0;
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(GetControllerType());
    details.NV_Name = QStringLiteral("nviInUse");
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return 0;
    m_wInUseIndex = std::uint16_t(details.NV_Index);
    return 1;
}

int CController::FetchInUseSelector()
{
    if (!HasInUseLock(GetControllerType()))
        return 1;
    CEchelonBusAddress address = NodeAddress();
    short selector = 0;
    if (!CCommunication().FetchNVSelector(address, short(m_wInUseIndex), &selector))
        return 0;
    m_wInUseSelector = std::uint16_t(selector);
    m_bInUseSelectorFetched = true;
    return 1;
}

int CController::SetInUse(std::uint16_t value)
{
    if (!HasInUseLock(GetControllerType()))
        return 1;
    CEchelonBusAddress address = NodeAddress();
    if (GetControllerType() == ctype::K2410) {
        unsigned char held[32] = {};
        if (!CCommunication().FetchNV(address, short(m_wInUseIndex), held))
            return 0;
        if (valueOf(held) == kK2410ForeignLogon) {
            // Releasing a lock another device took over needs no word to the user.
            if (value != 0)
                platform::MessageBox(QString::fromLatin1(commstr::K2410_LOST_LOGON));
            return 0;
        }
    }
    const int written = writeValue(address, short(m_wInUseSelector), value);
    comm::noteInUseValue(GetNeuronID(), value, written != 0);
    return written;
}

int CController::CheckNodeInUse()
{
    if (!HasInUseLock(GetControllerType()))
        return kInUseClaimed;
    CEchelonBusAddress address = NodeAddress();
    unsigned char held[32] = {};
    if (!CCommunication().FetchNV(address, short(m_wInUseIndex), held))
        return kInUseNoAnswer;
    // What this program wrote in an earlier run, whose release the device did not answer, is no other
    // tool's.
    const std::uint16_t own = comm::ownInUseValue(GetNeuronID());
    const auto taken = [own](std::uint16_t value) { return value != 0 && value != 0xFFFF && value != own; };
    if (taken(valueOf(held)))
        return kInUseHeld;
    SetInUse(m_wInUseToken);
    bool answered = false, other = false;
    for (int attempt = 0; attempt < kInUseAttempts; ++attempt) {
        if (!CCommunication().FetchNV(address, short(m_wInUseIndex), held)) {
            commsteps::WaitForDevice(kRetryWaitMs);
            continue;
        }
        answered = true;
        SetInUse(m_wInUseToken);
        commsteps::WaitForDevice(kSettleWaitMs);
        if (!CCommunication().FetchNV(address, short(m_wInUseIndex), held))
            return kInUseNoAnswer;
        if (valueOf(held) == m_wInUseToken)
            return kInUseClaimed;
        // Another tool's value: it wrote it between ours.
        other = other || taken(valueOf(held));
        commsteps::WaitForDevice(kRetryWaitMs);
    }
    return other ? kInUseHeld : answered ? kInUseNotKept : kInUseNoAnswer;
}

int CController::ClaimNode(int nodeState)
{
    switch (CheckNodeInUse()) {
    case kInUseClaimed:
        return 1;
    case kInUseHeld:
        platform::MessageBox(QString::fromLatin1(commstr::NODE_IN_USE));
        return -1;
    case kInUseNoAnswer: {
        CEchelonBusAddress address = NodeAddress();
        TellFailed(QString::fromLatin1(commstr::IN_USE_UNREAD), address);
        return -2;
    }
    default:
        // An unconfigured node takes no network variable: the value never lands.
        platform::MessageBox(QString::fromLatin1(commstr::IN_USE_NOT_KEPT).arg(GetName()) +
                             (nodeState == nodestate::kUnconfigured ? QString::fromLatin1(commstr::NOT_CONFIGURED)
                                                                    : QString()));
        return 0;
    }
}

int WriteInUseValue(std::uint16_t value, short nvIndex)
{
    if (!CController::HasInUseLock(g_nCurrentControllerType))
        return 1;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(g_strCurrentNeuronID.toLatin1().constData());
    short selector = 0;
    if (!CCommunication().FetchNVSelector(address, nvIndex, &selector))
        return 0;
    const int written = writeValue(address, selector, value);
    comm::noteInUseValue(g_strCurrentNeuronID, value, written != 0);
    return written;
}
