#pragma once
// C++ side of the kit for tests and the simulator host: which channel the adapter opens and the local
// network interface node. Not part of the exported C interface.
#include "proto/Link.h"
#include "proto/Node.h"

#include <functional>

namespace lonkit {

// While set, LonOpenLonTalkAdapter joins this channel instead of opening the UDP link. nullptr
// goes back to UDP.
void useInProcessChannel(lonproto::InProcessChannel* channel);

// Runs f on the local network interface under the kit's lock.
void withLocalInterface(const std::function<void(lonproto::Node&)>& f);

// Closes the adapter and puts the local interface back to its state at load time (and the network
// interface back in place).
void resetKit();

// Test hook: pulls the network interface out (true) or puts it back. While it is out every message,
// to the local interface as to any node, fails to go out.
void pullNetworkInterface(bool pulled);

// Test hook: whether a message sent through the kit to one node (not a broadcast or a group, which
// may rightly go unanswered) awaits its acknowledgement or response now, or the open waits for the
// channel's answer to its status question. It takes no lock, so a clock may ask it from inside the
// kit's own wait for that answer.
bool answerAwaited();

// Settings read at adapter open (HKEY_LOCAL_MACHINE): "Members" (endpoints, "host:port;..."),
// "LocalAddress", "LocalPort", a value per adapter kind ("RUDE COM1", "LON 1", "Serial COM3")
// naming that kind's members, and "ProbeTimeout": how long the open waits for a member to answer
// its status request, in milliseconds (1500; 0: the open does not ask).
inline constexpr const char* kLinkSettingsKey = "SOFTWARE\\DOROZERA32\\Link";
// "NeuronID" of the local interface (12 hex digits).
inline constexpr const char* kInterfaceSettingsKey = "SOFTWARE\\DOROZERA32\\Interface";

} // namespace lonkit
