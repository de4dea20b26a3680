#pragma once
// Fixed texts and names of the communication library.

namespace comm {

inline constexpr const char* kCommSettingsKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
inline constexpr const char* kTraceFileName = "LumetraTraceDump.txt";
inline constexpr const char* kAdapterName = "test";
inline constexpr const char* kNoVN36BRequests = "The VN36B connection cannot carry this request in this build.";
inline constexpr const char* kVN36BDuplicateName =
    "Two %1 named \"%2\" came from the VN36B; the earlier one is dropped.";
inline constexpr const char* kNoTidewireCarrier = "The Tidewire carrier is not available in this build.";
inline constexpr const char* kRespondToQueryYes = "Unable to send respond to query (YES) message.";
inline constexpr const char* kRespondToQueryNo = "Unable to send respond to query (NO) message.";
// What a screen says when the device it is about to work with does not answer a status query.
// Why a connection was not opened, with the adapter named as Communication Settings names it.
inline constexpr const char* kNoSuchCardSlot =
    "The PC LON card slot \"%1\" is not one the LON interface can open; choose PCCLON1 to PCCLON10 in "
    "Communication Settings.";
inline constexpr const char* kNoSuchInterface =
    "The network interface %1 of the communication settings is not one the LON interface can open; choose one "
    "in Communication Settings.";
inline constexpr const char* kAdapterOpenFailed = "%1: %2";
inline constexpr const char* kNodeNotResponding = "Node may be either offline or not responding, Aborting the operation.";

} // namespace comm
