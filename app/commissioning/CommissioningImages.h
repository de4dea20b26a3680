#pragma once
// What the download and the upload share of the configuration images: bytes as the lower-case hex
// text the project stores, and where the catalogue puts a file variable.
#include "CCorvexGenericDatabase.h"
#include "CNVUtility.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace commimages {

inline QString hexOf(const unsigned char* bytes, int count)
{
    std::vector<char> hex(std::size_t(2 * count) + 1, 0);
    CNVUtility::convert_byte_to_hex(hex.data(), bytes, count);
    return QString::fromLatin1(hex.data());
}

// Where the catalogue puts an FV of the model and version; none when it does not list the FV.
struct FVPlace {
    int fileIndex = 0;
    int offset = 0;
    int length = 0;
    unsigned char fvClass = 0;
};

inline std::optional<FVPlace> fvPlace(std::uint8_t type, const QString& fvName, const QString& version)
{
    QString name = fvName;
    FVPlace place;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, place.fileIndex, place.offset,
                                                                  place.length, place.fvClass, version))
        return std::nullopt;
    return place;
}

} // namespace commimages
