#pragma once
// Helpers shared by the creator and decoder files.
#include "Guard.h"
#include "Kit.h"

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
