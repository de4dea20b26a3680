// The guarded export: a context of its own for each call, current only while it runs, no exception
// leaving, and the changed flag told when a change was applied.
#include "GuardedExport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The tests hand GuardedExport a lambda in place of an export's body, check the context from
// inside it, and check the result, the changed flag and Current() once it has returned. The plain
// counter added here shows whether a context is new: a reused one would bring the last call's
// count along.
struct PluginContext : pluginkit::CCallContext {
    int calls = 0;
};

ControllerData Record(const QString& name)
{
    ControllerData record;
    record.Controller_Name = name;
    record.Controller_Type = 3;
    return record;
}

TEST(GuardedExport, EachCallHasItsOwnContext)
{
    PluginContext* seen = nullptr;
    const int result = pluginkit::GuardedExport<PluginContext>(
        {.record = Record("VAV_1"), .refreshTime = 60, .unitsIndex = 1}, 0, [&](PluginContext& context) {
            EXPECT_EQ(pluginkit::CCallContext::Current(), &context);
            EXPECT_EQ(context.Controller().Controller_Name, "VAV_1");
            EXPECT_EQ(context.m_nRefreshTime, 60);
            EXPECT_TRUE(context.Metric());
            // The entry starts at 0 when first asked for and comes back by reference, so the sum
            // stays in the context: 0 + 1 reads back as 1.
            context.Cached<int>("reads") += 1;
            EXPECT_EQ(context.Cached<int>("reads"), 1);
            ++context.calls;
            seen = &context;
            return 7;
        });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(pluginkit::CCallContext::Current(), nullptr) << "dropped at return";
    pluginkit::GuardedExport<PluginContext>({.record = Record("VAV_2")}, [&](PluginContext& context) {
        EXPECT_EQ(context.calls, 0) << "nothing of the last call";
        EXPECT_EQ(context.m_nRefreshTime, 0);
        EXPECT_EQ(context.Cached<int>("reads"), 0);
    });
}

TEST(GuardedExport, NoExceptionLeavesAndAnAppliedChangeIsTold)
{
    int changed = 0;
    // The -1 is returned in place of the body's result when the body throws. The lambda needs its
    // "-> int" because, without a return statement, its type would be deduced as void.
    EXPECT_EQ(pluginkit::GuardedExport({.record = Record("VAV_1"), .changed = &changed}, -1,
                                       [](pluginkit::CCallContext&) -> int { throw std::runtime_error("broken"); }),
              -1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(pluginkit::CCallContext::Current(), nullptr);
    pluginkit::GuardedExport({.record = Record("VAV_1"), .changed = &changed}, [](pluginkit::CCallContext& context) {
        context.MarkConfigChanged();
        // An int is no std::exception, so only a catch-all handler can stop it.
        throw 42;
    });
    EXPECT_EQ(changed, 1) << "a change applied before the failure is still told";
    // 5 is neither 0 nor 1, so clearing the flag and setting it would both show.
    changed = 5;
    pluginkit::GuardedExport({.record = Record("VAV_1"), .changed = &changed}, [](pluginkit::CCallContext&) {});
    EXPECT_EQ(changed, 5) << "no change: the caller's flag is left alone";
}

TEST(GuardedExport, AConfigurationScreensEntryPutsEachArgumentInItsPlace)
{
    // Static, so that the lambda can use it without a capture; cleared because it outlives one run
    // of the test.
    static QStringList told;
    told.clear();
    const ControllerChangedCallback callback = [](QString name, std::uint32_t state) {
        told << name + QLatin1Char('=') + QString::number(state);
    };
    int changed = 5;
    // 60, 120 and 50 all differ, so two arguments changing places would fail a check below.
    pluginkit::GuardedExport(pluginkit::ConfigurationScreenEntry(Record("VAV_1"), &changed, 60, 120, 50, 1, callback),
                             [](pluginkit::CCallContext& context) {
                                 EXPECT_EQ(context.Controller().Controller_Name, "VAV_1");
                                 EXPECT_EQ(context.m_nRefreshTime, 60);
                                 EXPECT_EQ(context.m_nFailureDetectTime, 120);
                                 EXPECT_EQ(context.m_nLineFrequency, 50);
                                 EXPECT_TRUE(context.Metric());
                                 ControllerData other = Record("VAV_2");
                                 // The callback is told 1 all the same, not this 2, and the name
                                 // is that of the record passed, not of the context's own
                                 // controller.
                                 other.Config_State = 2;
                                 context.ReportChanged(other);
                                 context.MarkConfigChanged();
                             });
    EXPECT_EQ(told, QStringList{"VAV_2=1"});
    EXPECT_EQ(changed, 1);
}

} // namespace
