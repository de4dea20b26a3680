#pragma once
// The process's one connection: every CCommunication object in every module works over this state.
#include <QString>

#include <cstdint>

namespace comm {

enum BackEnd : int { kBackEndZazaDari = 0, kBackEndTidewire = 1, kBackEndVN36B = 2 };

struct ConnectionState {
    int backEnd = kBackEndZazaDari;
    bool open = false;
    QString connectionName; // "COM%d" for Tidewire, the host for VN36B
    void* client = nullptr; // receive registration of the window
    int domainIndex = 0;
    int domainId = 0;
    int domainLength = 0;
    std::uint8_t localSubnet = 0;
    std::uint8_t localNode = 0;
    QString openError; // the kit's text of the last failed open; empty after a good one
    // A request went unanswered and nothing has answered since: the channel itself may be gone.
    bool requestUnanswered = false;
};

ConnectionState& connectionState();

// True on the kit's back-end. Any other back-end has no carrier for kit operations in this build:
// the reason goes to the trace and the caller fails.
bool onKitCarrier();

} // namespace comm
