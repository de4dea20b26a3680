#include "CommState.h"

namespace comm {

ConnectionState& connectionState()
{
    static ConnectionState state;
    return state;
}

} // namespace comm
