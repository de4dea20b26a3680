#include "Vireon36BRecords.h"

#include <cstring>

namespace vn36b {

void CopyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize)
{
    if (!dst || dstSize == 0)
        return;
    std::size_t n = src ? strnlen(src, srcSize) : 0;
    n = std::min(n, dstSize - 1);
    // src may be dst itself (a record assigned to itself).
    std::memmove(dst, src, n);
    std::memset(dst + n, 0, dstSize - n);
}

void SetText(char* dst, std::size_t dstSize, const char* text)
{
    CopyText(dst, dstSize, text, text ? std::strlen(text) : 0);
}

} // namespace vn36b

void Vireon36BAddress::Reset()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    nMode = 3;
    nServiceType = 3;
}

Vireon36BAddress::Vireon36BAddress(const Vireon36BAddress& other)
{
    Reset();
    *this = other;
}

Vireon36BAddress& Vireon36BAddress::operator=(const Vireon36BAddress& other)
{
    if (this == &other)
        return *this;
    std::memcpy(static_cast<void*>(this), &other, sizeof *this);
    // Texts end at their NUL, or at the end of their field when the source had none.
    vn36b::CopyText(szNeuronId, other.szNeuronId);
    vn36b::CopyText(szSecondId, other.szSecondId);
    vn36b::CopyText(szHost, other.szHost);
    return *this;
}

Vireon36BTrendConfig::Vireon36BTrendConfig()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}
