#pragma once
// The request pattern over the kit: create, set service and retry, send, decode, compare the
// response code, free on every path.
#include "Clock.h"
#include "CommState.h"
#include "ZazaDariKit.h"

#include <functional>

namespace comm {

inline constexpr int kRetryAsSet = -1;
inline constexpr int kSendOnly = -1;

// Whether a request to a device may go: past the limit the site is asked first, once; a site that
// answers has a slow device, which keeps its waits, and one that does not is asked nothing more.
inline bool siteAnswers()
{
    if (stoppedAnswering())
        return false;
    if (!pastAnswerLimit() || askSite())
        return true;
    noteSiteSilent();
    return false;
}

struct KitExchange {
    bool sent = false;
    bool decoded = true;
    TLonAnyMsg response{};
};

// msg may be null (then nothing is sent). decode runs on the sent message before it is freed.
inline KitExchange kitExchange(TLonMessage* msg, TLonAddress& address, int serviceType, int retry,
                               const std::function<bool(TLonMessage*)>& decode = {})
{
    KitExchange result;
    if (!msg)
        return result;
    if (serviceType >= 0)
        address.nServiceType = serviceType;
    if (retry != kRetryAsSet)
        address.nRetry = unsigned(retry);
    // The interface's own answers say nothing of the channel, and a message that wants none gets none.
    const bool channelAnswers = address.nMode != LON_ADDR_LOCAL &&
                                (address.nServiceType == LON_SERVICE_ACKD || address.nServiceType == LON_SERVICE_REQUEST);
    // A device of a channel that has stopped answering is not asked again; the whole domain is.
    const bool toDevice = address.nMode != LON_ADDR_LOCAL && address.nMode != LON_ADDR_BROADCAST;
    if (toDevice && !siteAnswers()) {
        noteRefused();
        ZAZADARI_CALL(LonMsgFree, (void)0, msg);
        return result;
    }
    const std::uint64_t askedAt = platform::clock().tickCount();
    result.sent = ZAZADARI_CALL(LonMsgSend, 0, msg, &address) != 0;
    if (channelAnswers)
        noteAnswer(result.sent, askedAt, toDevice);
    if (result.sent && decode)
        result.decoded = decode(msg);
    ZAZADARI_CALL(LonAnyMsgInit, (void)0, &result.response);
    ZAZADARI_CALL(LonMsgRespIsAny, 0, msg, &result.response);
    ZAZADARI_CALL(LonMsgFree, (void)0, msg);
    char error[256] = {};
    ZAZADARI_CALL(LonGetLastErrorString, (void)0, error, 255);
    return result;
}

// Success: sent, decoded and the response code as given (kSendOnly: the send alone).
inline bool kitRequest(TLonMessage* msg, TLonAddress& address, int serviceType, int retry, int successCode,
                       KitExchange* out = nullptr, const std::function<bool(TLonMessage*)>& decode = {})
{
    KitExchange r = kitExchange(msg, address, serviceType, retry, decode);
    if (out)
        *out = r;
    if (!r.sent)
        return false;
    if (successCode == kSendOnly)
        return true;
    return r.decoded && r.response.nCode == successCode;
}

} // namespace comm
