#include "RotavelState.h"

namespace rotavel {

namespace {
std::unique_ptr<State>& holder()
{
    static std::unique_ptr<State> s = std::make_unique<State>();
    return s;
}
} // namespace

State& state()
{
    return *holder();
}

void resetState()
{
    holder() = std::make_unique<State>();
}

} // namespace rotavel
