#pragma once
// Nothing thrown inside the kit crosses an exported function: it becomes the error result and the
// kit's last error text.
#include "Kit.h"

#include <exception>

namespace lonkit {

template <class R, class F> R guarded(R onError, F&& f) noexcept
{
    try {
        return f();
    } catch (const std::exception& e) {
        Kit::instance().setError(e.what());
    } catch (...) {
        Kit::instance().setError("internal error");
    }
    return onError;
}

} // namespace lonkit
