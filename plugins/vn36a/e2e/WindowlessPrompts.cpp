// The engine runs here as the tests drive it, without the main window: the window's own prompt
// dialogs, which come in with the GUI library that the Alarms dialog needs, are taken out again, so
// that a commission or upload asks nothing, as before.
#include "CommissioningPrompts.h"

#include <gtest/gtest.h>

namespace {

class WindowlessPrompts : public ::testing::Environment {
public:
    void SetUp() override { SetCommissioningPrompts(nullptr); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WindowlessPrompts);

} // namespace
