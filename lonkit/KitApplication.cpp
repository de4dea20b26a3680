// Application layer of the kit: raw and explicit messages, network variables and their
// configuration, and the file-transfer values.
#include "Guard.h"
#include "KitMessages.h"

#include "proto/NetworkManagement.h"
#include "proto/Node.h"

#include <cstring>

namespace lonkit {

using namespace lonproto;

TLonMessage* makeMessage(std::uint8_t code, const Bytes& data)
{
    Bytes apdu{code};
    apdu.insert(apdu.end(), data.begin(), data.end());
    return Kit::instance().newMessage(std::move(apdu));
}

std::optional<Bytes> successData(TLonMessage* msg)
{
    auto* m = Kit::instance().live(msg);
    if (!m || !m->hasResponse || m->response.empty() || m->apdu.empty())
        return std::nullopt;
    if (m->response[0] != code::success(m->apdu[0]))
        return std::nullopt;
    return Bytes(m->response.begin() + 1, m->response.end());
}

namespace {

void decodeConfig(const std::uint8_t* b, TLonQueryNVConfigResp* out)
{
    out->nPriority = (b[0] >> 7) & 1;
    out->nDirection = (b[0] >> 6) & 1;
    out->nSelector = static_cast<unsigned short>(((b[0] & 0x3F) << 8) | b[1]);
    out->nTurnaround = (b[2] >> 7) & 1;
    out->nService = (b[2] >> 5) & 3;
    out->nAuthenticated = (b[2] >> 4) & 1;
    out->nAddressIndex = b[2] & 0x0F;
}

Bytes encodeConfig(const TLonQueryNVConfigResp& e)
{
    return Bytes{static_cast<std::uint8_t>(((e.nPriority & 1) << 7) | ((e.nDirection & 1) << 6) | ((e.nSelector >> 8) & 0x3F)),
                 static_cast<std::uint8_t>(e.nSelector),
                 static_cast<std::uint8_t>(((e.nTurnaround & 1) << 7) | ((e.nService & 3) << 5)
                                           | ((e.nAuthenticated & 1) << 4) | (e.nAddressIndex & 0x0F))};
}

} // namespace

} // namespace lonkit

using namespace lonkit;
using lonproto::Bytes;

extern "C" {

void LonAnyMsgInit(TLonAnyMsg* msg)
{
    cleared(msg);
}

void LonNVFetchRespInit(TLonNVFetchResp* resp)
{
    cleared(resp);
}

void LonNVUpdateMsgInit(TLonNVUpdateMsg* msg)
{
    cleared(msg);
}

void LonQueryNVConfigRespInit(TLonQueryNVConfigResp* resp)
{
    if (!cleared(resp))
        return;
    resp->nAddressIndex = 15;
}

void LonUpdateNVConfigMsgInit(TLonUpdateNVConfigMsg* msg)
{
    if (!cleared(msg))
        return;
    msg->entry.nAddressIndex = 15;
}

TLonMessage* LonNewAnyMsg(unsigned char code, const unsigned char* data, int length)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (length < 0 || length > LON_MAX_DATA - 1 || (length > 0 && !data))
            return nullptr;
        return makeMessage(code, Bytes(data, data + length));
    });
}

TLonMessage* LonNewApplicationMsg(const TLonAnyMsg* msg)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (!msg || msg->nLength > LON_MAX_DATA - 1)
            return nullptr;
        return makeMessage(msg->nCode, Bytes(msg->abData, msg->abData + msg->nLength));
    });
}

TLonMessage* LonNewNVFetchMsg(short index)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (index < 0)
            return nullptr;
        Bytes d;
        lonproto::appendNvIndex(d, static_cast<std::uint16_t>(index));
        return makeMessage(lonproto::code::kNvFetch, d);
    });
}

TLonMessage* LonNewNVUpdateMsg(const TLonNVUpdateMsg* msg)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (!msg || msg->nLength > sizeof msg->abData || msg->nSelector > lonproto::kMaxSelector)
            return nullptr;
        return Kit::instance().newMessage(
            lonproto::nvApdu({msg->nSelector, false, Bytes(msg->abData, msg->abData + msg->nLength)}));
    });
}

TLonMessage* LonNewQueryNVConfigMsg(short index)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (index < 0)
            return nullptr;
        Bytes d;
        lonproto::appendNvIndex(d, static_cast<std::uint16_t>(index));
        return makeMessage(lonproto::code::kQueryNvConfig, d);
    });
}

TLonMessage* LonNewUpdateNVConfigMsg(const TLonUpdateNVConfigMsg* msg)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (!msg || msg->nIndex < 0 || msg->entry.nSelector > lonproto::kMaxSelector)
            return nullptr;
        Bytes d;
        lonproto::appendNvIndex(d, static_cast<std::uint16_t>(msg->nIndex));
        const Bytes e = encodeConfig(msg->entry);
        d.insert(d.end(), e.begin(), e.end());
        return makeMessage(lonproto::code::kUpdateNvConfig, d);
    });
}

int LonMsgRespIsAny(TLonMessage* msg, TLonAnyMsg* out)
{
    return guarded(0, [&] {
        auto* m = Kit::instance().live(msg);
        if (out)
            LonAnyMsgInit(out);
        if (!m)
            return 0;
        if (m->nKind) { // an incoming message is its own content
            if (out) {
                out->nCode = m->nCode;
                out->nLength = m->nLength;
                std::memcpy(out->abData, m->abData, m->nLength);
            }
            return 1;
        }
        if (!m->hasResponse || m->response.empty())
            return 0;
        if (out) {
            out->nCode = m->response[0];
            out->nLength = copyData(m->response, 1, out->abData);
        }
        return 1;
    });
}

int LonMsgRespIsNVFetch(TLonMessage* msg, TLonNVFetchResp* out)
{
    return decodeSuccess(msg, 1, [&](const Bytes& data) {
        std::size_t pos = 0;
        const auto index = lonproto::nvIndexAt(data, pos);
        if (!index)
            return false;
        if (out) {
            out->nIndex = *index;
            out->nLength = copyData(data, pos, out->abValue);
        }
        return true;
    });
}

// An NV's entry is 3 bytes, an alias's 6 (its entry, then the primary and the host primary).
int LonMsgRespIsQueryNVConfig(TLonMessage* msg, TLonQueryNVConfigResp* out)
{
    return decodeSuccess(msg, 3, [&](const Bytes& data) {
        if (data.size() != 3 && data.size() != lonproto::AliasEntry::kSize)
            return false;
        if (out)
            decodeConfig(data.data(), out);
        return true;
    });
}

int LonSNVTFileReqToData(const TLonSNVTFileReq* req, unsigned char* data)
{
    return guarded(0, [&] {
        if (!req || !data)
            return 0;
        lonproto::FileRequest r;
        r.request = req->nRequest;
        r.fileIndex = req->nFileIndex;
        r.flags = req->nFlags;
        r.domainIndex = req->nDomainIndex;
        r.subnet = req->nSubnet;
        r.node = req->nNode;
        r.retries = req->nRetries;
        r.windowSize = req->nWindowSize;
        r.timeValue = req->nTimeValue;
        const Bytes b = lonproto::encodeFileRequest(r);
        std::memcpy(data, b.data(), b.size());
        return static_cast<int>(b.size());
    });
}

int LonSNVTFilePosToData(const TLonSNVTFilePos* pos, unsigned char* data)
{
    return guarded(0, [&] {
        if (!pos || !data)
            return 0;
        const Bytes b = lonproto::encodeFilePosition({pos->nOffset, pos->nLength});
        std::memcpy(data, b.data(), b.size());
        return static_cast<int>(b.size());
    });
}

} // extern "C"
