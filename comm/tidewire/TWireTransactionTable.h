#pragma once
// The 32 transaction slots of one connection: each outstanding request holds one, and its number
// travels in the transaction byte so that the response finds its way back.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class TWireMessage;

class TWireTransactionTable {
public:
    static constexpr int kSlots = 32;

    // Takes the next free slot after the one taken last for request and writes its number into
    // the request's transaction byte. Retries until retryMs have passed; 17 when all stay in use.
    int Take(TWireMessage* request, int* slot, int retryMs = 0);
    // The same for a multi-packet transfer: no request is remembered.
    int TakeMulti(int* slot);
    // Remembers request in a slot taken for a multi-packet transfer.
    int Attach(int slot, TWireMessage* request);
    // 0 once a response arrived, 8 when milliseconds passed first, 30 for a slot not in use.
    int Wait(int slot, int milliseconds);
    int Release(int slot);
    // Makes response the response of the slot's request and wakes its waiter; false (response left
    // with the caller) when no request waits on that slot.
    bool Deliver(int slot, std::unique_ptr<TWireMessage>& response);

    bool InUse(int slot) const;
    int LastTaken() const;

private:
    struct Slot {
        bool inUse = false;
        int number = 0;
        std::uint64_t takenAt = 0;
        bool signalled = false; // the auto-reset event
        TWireMessage* request = nullptr;
    };
    int TakeLocked(TWireMessage* request, int* slot);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    Slot m_slots[kSlots];
    int m_lastTaken = 0;
};
