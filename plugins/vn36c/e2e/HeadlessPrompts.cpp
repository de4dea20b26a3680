// This program links the shell's dialogs for its Reset Counters & Runtimes dialog, and with them the
// window's answers to the engine's questions, which would wait for a user. Here, as in every program
// without a window, nothing is asked.
#include "CommissioningPrompts.h"

#include <gtest/gtest.h>

namespace {

class HeadlessPrompts : public testing::Environment {
public:
    void SetUp() override { SetCommissioningPrompts(nullptr); }
};

[[maybe_unused]] testing::Environment* const g_headless = testing::AddGlobalTestEnvironment(new HeadlessPrompts);

} // namespace
