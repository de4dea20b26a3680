// Application layer codecs.
#include "Application.h"

namespace lonproto {

ApduKind apduKind(std::uint8_t b)
{
    if (b & 0x80)
        return ApduKind::NetworkVariable;
    if (b >= 0x60)
        return ApduKind::Management;
    if (b >= 0x50)
        return ApduKind::Diagnostic;
    if (b >= 0x40)
        return ApduKind::ForeignFrame;
    return ApduKind::Application;
}

Bytes nvApdu(const NvMessage& m)
{
    Bytes out;
    out.reserve(2 + m.value.size());
    out.push_back(static_cast<std::uint8_t>(0x80 | (m.poll ? 0x40 : 0) | ((m.selector >> 8) & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(m.selector));
    out.insert(out.end(), m.value.begin(), m.value.end());
    return out;
}

std::optional<NvMessage> parseNvApdu(const Bytes& apdu)
{
    if (apdu.size() < 2 || !(apdu[0] & 0x80))
        return std::nullopt;
    NvMessage m;
    m.poll = apdu[0] & 0x40;
    m.selector = static_cast<std::uint16_t>(((apdu[0] & 0x3F) << 8) | apdu[1]);
    m.value.assign(apdu.begin() + 2, apdu.end());
    return m;
}

Bytes encodeFileRequest(const FileRequest& r)
{
    return Bytes{r.request,
                 static_cast<std::uint8_t>(r.fileIndex >> 8), static_cast<std::uint8_t>(r.fileIndex),
                 r.flags, r.domainIndex, r.subnet, r.node, r.retries,
                 static_cast<std::uint8_t>(r.windowSize >> 8), static_cast<std::uint8_t>(r.windowSize),
                 static_cast<std::uint8_t>(r.timeValue >> 8), static_cast<std::uint8_t>(r.timeValue)};
}

std::optional<FileRequest> decodeFileRequest(const Bytes& v)
{
    if (v.size() < kFileRequestSize)
        return std::nullopt;
    FileRequest r;
    r.request = v[0];
    r.fileIndex = static_cast<std::uint16_t>((v[1] << 8) | v[2]);
    r.flags = v[3];
    r.domainIndex = v[4];
    r.subnet = v[5];
    r.node = v[6];
    r.retries = v[7];
    r.windowSize = static_cast<std::uint16_t>((v[8] << 8) | v[9]);
    r.timeValue = static_cast<std::uint16_t>((v[10] << 8) | v[11]);
    return r;
}

Bytes encodeFilePosition(const FilePosition& p)
{
    return Bytes{static_cast<std::uint8_t>(p.offset >> 24), static_cast<std::uint8_t>(p.offset >> 16),
                 static_cast<std::uint8_t>(p.offset >> 8), static_cast<std::uint8_t>(p.offset),
                 static_cast<std::uint8_t>(p.length >> 8), static_cast<std::uint8_t>(p.length)};
}

std::optional<FilePosition> decodeFilePosition(const Bytes& v)
{
    if (v.size() < kFilePositionSize)
        return std::nullopt;
    FilePosition p;
    p.offset = (static_cast<std::uint32_t>(v[0]) << 24) | (v[1] << 16) | (v[2] << 8) | v[3];
    p.length = static_cast<std::uint16_t>((v[4] << 8) | v[5]);
    return p;
}

std::optional<std::uint16_t> nvIndexAt(const Bytes& d, std::size_t& pos)
{
    if (pos >= d.size())
        return std::nullopt;
    if (d[pos] != 0xFF)
        return d[pos++];
    if (pos + 3 > d.size())
        return std::nullopt;
    const auto index = static_cast<std::uint16_t>((d[pos + 1] << 8) | d[pos + 2]);
    pos += 3;
    return index;
}

void appendNvIndex(Bytes& out, std::uint16_t index)
{
    if (index < 0xFF) {
        out.push_back(static_cast<std::uint8_t>(index));
    } else {
        out.push_back(0xFF);
        out.push_back(static_cast<std::uint8_t>(index >> 8));
        out.push_back(static_cast<std::uint8_t>(index));
    }
}

} // namespace lonproto
