#pragma once
// Every export of a plug-in runs its body through GuardedExport: the call's context is made from the
// export's record and settings and made current, the body runs with it, the context is dropped at
// return, and no exception leaves: one that escapes the body is traced and the export answers its
// failure value. When the body marked a configuration change, the caller's changed flag becomes 1.
//
//     LUMETRA_EXPORT int PreCommission(ControllerData record, int units, int, int)
//     {
//         return pluginkit::GuardedExport({.record = record, .unitsIndex = units}, 0,
//                                         [&](pluginkit::CCallContext& context) { return Check(context); });
//     }
#include "CCallContext.h"

#include <exception>
#include <utility>

namespace pluginkit {

// Writes the text of an exception that ended an export into the trace.
void TraceEscapedException(const char* what) noexcept;

namespace detail {
// Tells the caller of an applied change however the body ends.
struct ChangedFlag {
    const CCallContext& context;
    int* changed;
    ~ChangedFlag()
    {
        if (changed && context.ConfigChanged())
            *changed = 1;
    }
};
} // namespace detail

// An export with a result: the body's, or failure when the body threw.
template <class Context = CCallContext, class Result, class Body>
Result GuardedExport(const CallEntry& entry, Result failure, Body&& body) noexcept
{
    try {
        Context context;
        context.Begin(entry);
        CurrentCall current(context);
        detail::ChangedFlag flag{context, entry.changed};
        return static_cast<Result>(std::forward<Body>(body)(context));
    } catch (const std::exception& error) {
        TraceEscapedException(error.what());
    } catch (...) {
        TraceEscapedException(nullptr);
    }
    return failure;
}

// An export without a result.
template <class Context = CCallContext, class Body>
void GuardedExport(const CallEntry& entry, Body&& body) noexcept
{
    GuardedExport<Context>(entry, 0, [&](Context& context) {
        std::forward<Body>(body)(context);
        return 0;
    });
}

} // namespace pluginkit
