#include "SUGLOBAL.h"

namespace rotavel::SUGLOBAL {

std::optional<int> ReadDriveLanguageForLoad()
{
    return std::nullopt;
}

} // namespace rotavel::SUGLOBAL
