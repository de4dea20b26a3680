#include "PageUtilities.h"

#include <algorithm>

namespace vn36a {

int UnitCodeOfEntry(int entry)
{
    return entry >= 0 && entry < int(kUnitListCodes.size()) ? kUnitListCodes[std::size_t(entry)] : kNoUnitChosen;
}

int GetUnitComboIndex(int unitCode)
{
    const auto found = std::find(kUnitListCodes.begin(), kUnitListCodes.end(), unitCode);
    return found == kUnitListCodes.end() ? 0 : int(found - kUnitListCodes.begin());
}

} // namespace vn36a
