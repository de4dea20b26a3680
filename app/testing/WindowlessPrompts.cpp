// For test programs that take the GUI library without its main window (an end-to-end program that
// opens one of the shell's dialogs): the window's own prompt dialogs come in with the library and
// would wait for a user, so they are taken out again and a commission or upload asks nothing.
#include "CommissioningPrompts.h"

#include <gtest/gtest.h>

namespace {

class WindowlessPrompts : public ::testing::Environment {
public:
    void SetUp() override { SetCommissioningPrompts(nullptr); }
};

[[maybe_unused]] const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WindowlessPrompts);

} // namespace
