#pragma once
// Helpers shared by the creator and decoder files.
#include "Guard.h"
#include "Kit.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace lonkit {

TLonMessage* makeMessage(std::uint8_t code, const lonproto::Bytes& data = {});
// The data after the code of msg's response when that response is the success answer to its request.
std::optional<lonproto::Bytes> successData(TLonMessage* msg);

// The Init functions start from a structure of zeros; a null pointer is left alone (false).
template <class T> bool cleared(T* p)
{
    if (!p)
        return false;
    std::memset(p, 0, sizeof *p);
    return true;
}

// Copies the bytes of src from `from` on, at most a data field's worth, into out; the count copied.
// Nothing is copied when there is nothing there (an empty vector's data() may be null).
inline unsigned char copyData(const lonproto::Bytes& src, std::size_t from, unsigned char (&out)[LON_MAX_DATA])
{
    if (from >= src.size())
        return 0;
    const std::size_t n = std::min<std::size_t>(src.size() - from, LON_MAX_DATA);
    std::memcpy(out, src.data() + from, n);
    return static_cast<unsigned char>(n);
}

// The shape of every response decoder: 1 when msg's response is the success answer with at least
// minSize data bytes and fill (given those bytes) accepts them, else 0.
template <class F> int decodeSuccess(TLonMessage* msg, std::size_t minSize, F&& fill)
{
    return guarded(0, [&] {
        auto data = successData(msg);
        if (!data || data->size() < minSize)
            return 0;
        return fill(*data) ? 1 : 0;
    });
}

} // namespace lonkit
