// Network-variable access: fetch, update by selector, NV configuration.
#include "CCommunication.h"

#include "CCommunication_Tidewire.h"
#include "CCommunication_VN36B.h"
#include "CommState.h"
#include "KitRequest.h"

#include <cstring>

using comm::connectionState;
using comm::kitRequest;
using comm::KitExchange;

namespace {

bool onKit()
{
    return comm::onKitCarrier();
}

int sendNVConfig(CEchelonBusAddress& address, short nvIndex, const TLonQueryNVConfigResp& entry)
{
    if (comm::tw::active())
        return comm::tw::updateNVConfig(address, nvIndex, entry);
    if (comm::vn::active())
        return comm::vn::updateNVConfig(address, nvIndex, entry);
    if (!onKit())
        return 0;
    TLonUpdateNVConfigMsg msg;
    ZAZADARI_CALL(LonUpdateNVConfigMsgInit, (void)0, &msg);
    msg.nIndex = nvIndex;
    msg.entry = entry;
    TLonMessage* m = ZAZADARI_CALL(LonNewUpdateNVConfigMsg, static_cast<TLonMessage*>(nullptr), &msg);
    return kitRequest(m, address.LonForm(), 3, comm::kRetryAsSet, 0x2B) ? 1 : 0;
}

} // namespace

int CCommunication::FetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value)
{
    int length = 0;
    return FetchNV(address, nvIndex, value, length);
}

int CCommunication::FetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int& length)
{
    length = 0;
    if (comm::tw::active())
        return comm::tw::fetchNV(address, nvIndex, value, &length);
    if (comm::vn::active())
        return comm::vn::fetchNV(address, nvIndex, value, &length);
    if (!onKit())
        return 0;
    TLonMessage* msg = ZAZADARI_CALL(LonNewNVFetchMsg, static_cast<TLonMessage*>(nullptr), nvIndex);
    if (!msg)
        return 0;
    TLonNVFetchResp resp;
    ZAZADARI_CALL(LonNVFetchRespInit, (void)0, &resp);
    const bool ok = kitRequest(msg, address.LonForm(), 3, 3, 0x33, nullptr,
                               [&](TLonMessage* m) { return ZAZADARI_CALL(LonMsgRespIsNVFetch, 0, m, &resp) != 0; });
    // A value is at most 32 bytes; anything longer is refused and the buffer left alone.
    if (!ok || resp.nLength >= 33)
        return 0;
    if (value)
        std::memcpy(value, resp.abValue, resp.nLength);
    length = resp.nLength;
    return 1;
}

int CCommunication::NV_Update(CEchelonBusAddress& address, short selector, short /*unused*/, unsigned char length,
                              const unsigned char* data)
{
    if (comm::tw::active())
        return comm::tw::updateNV(address, selector, length, data);
    if (comm::vn::active())
        return comm::vn::updateNV(address, selector, length, data);
    if (!onKit() || length > 32 || (length > 0 && !data))
        return 0;
    TLonNVUpdateMsg update;
    ZAZADARI_CALL(LonNVUpdateMsgInit, (void)0, &update);
    update.nSelector = static_cast<unsigned short>(selector);
    update.nLength = length;
    if (length)
        std::memcpy(update.abData, data, length);
    TLonMessage* msg = ZAZADARI_CALL(LonNewNVUpdateMsg, static_cast<TLonMessage*>(nullptr), &update);
    return kitRequest(msg, address.LonForm(), 0, 3, comm::kSendOnly) ? 1 : 0;
}

int CCommunication::NV_Update(TLonAddress& address, TLonNVUpdateMsg& msg)
{
    if (msg.nLength > 32)
        return 0;
    TLonMessage* m = ZAZADARI_CALL(LonNewNVUpdateMsg, static_cast<TLonMessage*>(nullptr), &msg);
    return kitRequest(m, address, -1, comm::kRetryAsSet, comm::kSendOnly) ? 1 : 0;
}

int CCommunication::FetchNvSync(TLonAddress& address, short nvIndex, unsigned char* /*unused*/)
{
    TLonMessage* msg = ZAZADARI_CALL(LonNewNVFetchMsg, static_cast<TLonMessage*>(nullptr), nvIndex);
    if (!msg)
        return -1;
    TLonNVFetchResp resp;
    ZAZADARI_CALL(LonNVFetchRespInit, (void)0, &resp);
    KitExchange r = comm::kitExchange(msg, address, 3, comm::kRetryAsSet, [&](TLonMessage* m) {
        return ZAZADARI_CALL(LonMsgRespIsNVFetch, 0, m, &resp) != 0;
    });
    address.nServiceType = 0;
    if (!r.sent)
        return -1;
    return r.decoded && resp.nLength > 0 ? resp.abValue[0] : 0;
}

int CCommunication::FetchNVSelector(CEchelonBusAddress& address, short nvIndex, short* selector)
{
    if (comm::tw::active())
        return comm::tw::fetchSelector(address, nvIndex, selector);
    if (comm::vn::active())
        return comm::vn::fetchSelector(address, nvIndex, selector);
    if (!onKit())
        return 0;
    TLonQueryNVConfigResp resp;
    ZAZADARI_CALL(LonQueryNVConfigRespInit, (void)0, &resp);
    TLonMessage* msg = ZAZADARI_CALL(LonNewQueryNVConfigMsg, static_cast<TLonMessage*>(nullptr), nvIndex);
    const bool ok = kitRequest(msg, address.LonForm(), 3, 3, 0x28, nullptr, [&](TLonMessage* m) {
        return ZAZADARI_CALL(LonMsgRespIsQueryNVConfig, 0, m, &resp) != 0;
    });
    if (!ok)
        return 0;
    if (selector)
        *selector = static_cast<short>(resp.nSelector);
    return 1;
}

int CCommunication::FetchNVSelector(CEchelonBusAddress& address, short nvIndex, unsigned char* raw)
{
    if (comm::vn::active())
        return comm::vn::fetchSelectorRaw(address, nvIndex, raw);
    if (!onKit())
        return 0;
    TLonQueryNVConfigResp resp;
    ZAZADARI_CALL(LonQueryNVConfigRespInit, (void)0, &resp);
    TLonMessage* msg = ZAZADARI_CALL(LonNewQueryNVConfigMsg, static_cast<TLonMessage*>(nullptr), nvIndex);
    KitExchange r;
    const bool ok = kitRequest(msg, address.LonForm(), 3, 1, 0x28, &r, [&](TLonMessage* m) {
        return ZAZADARI_CALL(LonMsgRespIsQueryNVConfig, 0, m, &resp) != 0;
    });
    // An NV answers its 3-byte entry, an alias its 6 bytes.
    if (!ok || (r.response.nLength != 3 && r.response.nLength != 6))
        return 0;
    if (raw)
        std::memcpy(raw, r.response.abData, r.response.nLength);
    return 1;
}

int CCommunication::FetchNVSelector(TLonAddress& address, short nvIndex, TLonQueryNVConfigResp& resp)
{
    ZAZADARI_CALL(LonQueryNVConfigRespInit, (void)0, &resp);
    TLonMessage* msg = ZAZADARI_CALL(LonNewQueryNVConfigMsg, static_cast<TLonMessage*>(nullptr), nvIndex);
    KitExchange r = comm::kitExchange(msg, address, 3, 1, [&](TLonMessage* m) {
        return ZAZADARI_CALL(LonMsgRespIsQueryNVConfig, 0, m, &resp) != 0;
    });
    return r.sent && r.decoded ? 1 : 0;
}

int CCommunication::UpdateNV_Config(CEchelonBusAddress& address, short nvIndex, unsigned char direction,
                                    short selector, unsigned char turnaround, int serviceType,
                                    unsigned char addressIndex)
{
    TLonQueryNVConfigResp entry{};
    entry.nPriority = 0;
    entry.nDirection = direction ? 1 : 0;
    entry.nSelector = static_cast<unsigned short>(selector & 0x3FFF);
    entry.nTurnaround = turnaround ? 1 : 0;
    entry.nService = static_cast<unsigned char>(serviceType & 3);
    entry.nAuthenticated = 0;
    entry.nAddressIndex = addressIndex & 0x0F;
    return sendNVConfig(address, nvIndex, entry);
}

int CCommunication::UpdateNV_Config(CEchelonBusAddress& address, short nvIndex, const unsigned char raw[3])
{
    TLonQueryNVConfigResp entry{};
    entry.nPriority = (raw[0] >> 7) & 1;
    entry.nDirection = (raw[0] >> 6) & 1;
    entry.nSelector = static_cast<unsigned short>(((raw[0] & 0x3F) << 8) | raw[1]);
    entry.nTurnaround = (raw[2] >> 7) & 1;
    entry.nService = (raw[2] >> 5) & 3;
    entry.nAuthenticated = (raw[2] >> 4) & 1;
    entry.nAddressIndex = raw[2] & 0x0F;
    return sendNVConfig(address, nvIndex, entry);
}
