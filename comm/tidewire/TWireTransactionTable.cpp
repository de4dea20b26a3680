/*
 * Hands out numbered slots that tie a request to its response. A sender takes a slot, waits on it
 * and releases it, while the reading side calls Deliver with the number found in the frame. One
 * mutex guards the slots, and one condition variable serves both those waiting for a response and
 * those waiting for a free slot.
 */
#include "TWireTransactionTable.h"

#include "CErrorReporter.h"
#include "Clock.h"
#include "TWireMessage.h"

namespace {
bool validSlot(int slot)
{
    return slot >= 0 && slot < TWireTransactionTable::kSlots;
}
} // namespace

// The caller holds m_mutex.
int TWireTransactionTable::TakeLocked(TWireMessage* request, int* slot)
{
    // In rotation, so that a late response to a released slot rarely meets a new request.
    for (int i = 1; i <= kSlots; ++i) {
        // After slot 31 comes 0. i runs up to kSlots, so the slot taken last is tried too, as the
        // final one.
        int n = (m_lastTaken + i) % kSlots;
        Slot& s = m_slots[n];
        if (s.inUse)
            continue;
        s.inUse = true;
        s.number = n;
        s.takenAt = platform::clock().tickCount();
        s.signalled = false;
        s.request = request;
        m_lastTaken = n;
        if (request) {
            std::uint8_t& txn = request->frame[twireframe::kTransactionByte];
            // Only the slot bits change: 0x40 with slot 1 becomes 0x41.
            txn = std::uint8_t((txn & ~twireframe::kSlotMask) | n);
        }
        *slot = n;
        return TWIRE_NO_ERROR;
    }
    return TWIRE_TOO_MANY_PENDING;
}

int TWireTransactionTable::Take(TWireMessage* request, int* slot, int retryMs)
{
    std::unique_lock lock(m_mutex);
    platform::Clock& clock = platform::clock();
    const std::uint64_t start = clock.tickCount();
    for (;;) {
        int rc = TakeLocked(request, slot);
        if (rc != TWIRE_TOO_MANY_PENDING)
            return rc;
        // Measured from the first try, so repeated waits share one budget. With retryMs = 0 there
        // is a single try.
        std::uint64_t elapsed = clock.tickCount() - start;
        if (elapsed >= std::uint64_t(retryMs))
            return rc;
        clock.waitFor(m_cv, lock, int(std::uint64_t(retryMs) - elapsed), [this] {
            for (const Slot& s : m_slots)
                if (!s.inUse)
                    return true;
            return false;
        });
    }
}

int TWireTransactionTable::TakeMulti(int* slot)
{
    std::lock_guard lock(m_mutex);
    return TakeLocked(nullptr, slot);
}

int TWireTransactionTable::Attach(int slot, TWireMessage* request)
{
    if (!validSlot(slot))
        return TWIRE_INVALID_PARAMETERS;
    std::lock_guard lock(m_mutex);
    if (!m_slots[slot].inUse)
        return TWIRE_UNKNOWN_ERROR;
    m_slots[slot].request = request;
    return TWIRE_NO_ERROR;
}

int TWireTransactionTable::Wait(int slot, int milliseconds)
{
    if (!validSlot(slot))
        return TWIRE_UNKNOWN_ERROR;
    std::unique_lock lock(m_mutex);
    Slot& s = m_slots[slot];
    if (!s.inUse)
        return TWIRE_UNKNOWN_ERROR;
    bool signalled = platform::clock().waitFor(m_cv, lock, milliseconds, [&s] { return s.signalled; });
    // Consumes the signal, so a second Wait needs another one.
    s.signalled = false;
    return signalled ? TWIRE_NO_ERROR : TWIRE_TIMED_OUT;
}

int TWireTransactionTable::Release(int slot)
{
    if (!validSlot(slot))
        return TWIRE_INVALID_PARAMETERS;
    {
        std::lock_guard lock(m_mutex);
        Slot& s = m_slots[slot];
        if (!s.inUse)
            return TWIRE_UNKNOWN_ERROR;
        // Also forgets the request pointer, so a late response cannot reach a request that may be
        // gone.
        s = Slot();
        s.number = slot;
    }
    m_cv.notify_all();
    return TWIRE_NO_ERROR;
}

bool TWireTransactionTable::Deliver(int slot, std::unique_ptr<TWireMessage>& response)
{
    if (!validSlot(slot))
        return false;
    {
        std::lock_guard lock(m_mutex);
        Slot& s = m_slots[slot];
        // A second response to the same request would pull the first from under its reader.
        if (!s.inUse || !s.request || s.request->response)
            return false;
        s.request->response = std::move(response);
        s.signalled = true;
    }
    // Notifies all, since a single wake-up could go to a thread waiting for something else.
    m_cv.notify_all();
    return true;
}

bool TWireTransactionTable::InUse(int slot) const
{
    std::lock_guard lock(m_mutex);
    return validSlot(slot) && m_slots[slot].inUse;
}

int TWireTransactionTable::LastTaken() const
{
    std::lock_guard lock(m_mutex);
    return m_lastTaken;
}
