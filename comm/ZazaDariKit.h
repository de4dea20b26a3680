#pragma once
// Binding of the LON interface kit "DOROZERA32": loaded from the install folder on first use and
// every function resolved by name into its own slot. The kit is never linked.
#include "DOROZERA32.h"

namespace comm {

// The function's address, or null after the error box ("Unable to load DOROZERA32.DLL" or
// "Unable to GetProcAddress for <name>"); the caller then fails its operation.
void* LoadZazaDariFunction(const char* name);
// The same without any box, for record initialisers that have a plain fallback.
void* FindZazaDariFunction(const char* name);
void ReportMissingZazaDariFunction(const char* name);

// Test seams: forget the kit and every slot; make a function look missing.
void resetZazaDariBinding();
void hideZazaDariFunction(const char* name);

} // namespace comm

// Calls kit function f (declared in DOROZERA32.h) through its slot; yields fallback when it is missing.
#define ZAZADARI_CALL(f, fallback, ...)                                                              \
    ([&]() {                                                                                         \
        auto fn_ = reinterpret_cast<decltype(&::f)>(comm::LoadZazaDariFunction(#f));                 \
        return fn_ ? fn_(__VA_ARGS__) : (fallback);                                                  \
    }())
