#include "ScheduleCopyBuffer.h"

namespace timegrid {

ScheduleCopyBuffer& CopyBuffer()
{
    static ScheduleCopyBuffer buffer;
    return buffer;
}

} // namespace timegrid
