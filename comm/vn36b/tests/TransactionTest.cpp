// Transaction IDs of one host: rotation, exhaustion, waiting, late and stray responses.
#include "TransactionMgr.h"
#include "Vireon36BErrorTable.h"

#include "Clock.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

// Ten zero bytes make a header with no payload. Assigning writes the transaction ID into byte 1,
// and the tests read it back from there.
QByteArray request()
{
    return QByteArray(10, '\0');
}

// A full header marked complete stands for a whole answer without payload. Its ID sits in byte 1,
// the same place as in a request.
std::unique_ptr<ResponsePacket> responseFor(int id)
{
    auto r = std::make_unique<ResponsePacket>();
    r->header[1] = std::uint8_t(id);
    r->headerBytes = ResponsePacket::kHeaderSize;
    r->complete = true;
    return r;
}

} // namespace

TEST(TransactionTest, IdsGoInRotationFromOneAndWrapAfterThirtyOne)
{
    TransactionMap map;
    std::vector<int> got;
    // Each ID is released before the next is asked for, so 1 is free again in the second round and
    // yet 2 comes out: the search goes on from the last ID, not from the lowest free one.
    for (int i = 0; i < 34; ++i) {
        QByteArray r = request();
        ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
        got.push_back(std::uint8_t(r[1]));
        map.ReleaseTransaction(got.back());
    }
    // Round 30 gives 31, round 31 gives 0 and round 33 gives 2, so 0 is a valid ID that a fresh
    // map reaches only after 31.
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(got[size_t(i)], (i + 1) % 32) << i;
}

TEST(TransactionTest, TheSearchStartsAfterTheLastAndSkipsBusyIds)
{
    TransactionMap map;
    for (int i = 0; i < 9; ++i) {
        QByteArray r = request();
        ASSERT_EQ(map.AssignFreeTransaction(&r), 0); // 1 to 9
    }
    for (int id = 1; id <= 5; ++id)
        map.ReleaseTransaction(id);
    // 9 is last; make 5 the last with 6 to 9 busy: take 10 to 31, 0 to 5, free the rest.
    std::vector<int> taken;
    // The loop takes 28 IDs: 22 of them up to 31, then 0 to 5.
    for (;;) {
        QByteArray r = request();
        ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
        taken.push_back(std::uint8_t(r[1]));
        if (taken.back() == 5)
            break;
    }
    for (int id : taken)
        map.ReleaseTransaction(id);
    // Releasing an ID does not move the last one. The next search therefore begins at 6, passes
    // the busy 6 to 9 and stops at 10.
    ASSERT_EQ(map.LastId(), 5);
    QByteArray r = request();
    ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
    EXPECT_EQ(r[1], 10);
}

TEST(TransactionTest, AllBusyGivesEighteenUnrecordedAndLeavesTheRequestAlone)
{
    TransactionMap map;
    for (int i = 0; i < 32; ++i) {
        QByteArray r = request();
        ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
    }
    SetLastDriverError(0);
    QByteArray r = request();
    // No ID from 0 to 31 equals 0x55, so a failed call that still wrote to the byte would show.
    r[1] = char(0x55);
    EXPECT_EQ(map.AssignFreeTransaction(&r), VN36B_TOO_MANY_PENDING);
    EXPECT_EQ(std::uint8_t(r[1]), 0x55);
    EXPECT_EQ(Vireon36BGetLastError(), 0);
}

TEST(TransactionTest, ASignalBeforeTheWaitIsKeptAndAWaitOfZeroTimesOutAtOnce)
{
    platform::VirtualClock clock;
    TransactionMap map;
    QByteArray r = request();
    ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
    const int id = r[1];
    std::unique_ptr<ResponsePacket> got;
    const auto before = clock.tickCount();
    EXPECT_EQ(map.WaitAndGetResponse(id, 0, &got), VN36B_TIMEOUT);
    EXPECT_EQ(clock.tickCount(), before);

    auto response = responseFor(id);
    response->header[0] = 7;
    ASSERT_EQ(map.SetEventSignal(response), 0);
    EXPECT_FALSE(response) << "the map took it";
    // Nobody was waiting when the signal came, so the map has to hold the response until this
    // call, which finds it with no time to wait.
    ASSERT_EQ(map.WaitAndGetResponse(id, 0, &got), 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Status(), 7);
}

TEST(TransactionTest, AWaiterWakesWithItsResponseFromAnotherThread)
{
    platform::VirtualClock clock;
    TransactionMap map;
    QByteArray r = request();
    ASSERT_EQ(map.AssignFreeTransaction(&r), 0);
    const int id = r[1];
    std::thread signaller([&] {
        auto response = responseFor(id);
        EXPECT_EQ(map.SetEventSignal(response), 0);
    });
    std::unique_ptr<ResponsePacket> got;
    // The signal may come before this wait or during it, and the result must be the same in both
    // orders.
    EXPECT_EQ(map.WaitAndGetResponse(id, 180000, &got), 0);
    signaller.join();
    EXPECT_TRUE(got);
}

TEST(TransactionTest, ResponsesForReleasedOrImpossibleIdsAreRefusedAndKeptByTheCaller)
{
    TransactionMap map;
    auto late = responseFor(4);
    SetLastDriverError(0);
    EXPECT_EQ(map.SetEventSignal(late), VN36B_UNKNOWN_ERROR);
    EXPECT_TRUE(late);
    EXPECT_EQ(Vireon36BGetLastError(), 0) << "a late response is not recorded";

    // 40 lies outside 0 to 31 and gets a code of its own, unlike 4, which is a valid ID that
    // nobody holds.
    auto stray = responseFor(40);
    EXPECT_EQ(map.SetEventSignal(stray), VN36B_INVALID_MESSAGE);
    EXPECT_TRUE(stray);
}

TEST(TransactionTest, ThirtyTwoThreadsAtOnceGetThirtyTwoDistinctIds)
{
    TransactionMgr mgr;
    ASSERT_EQ(mgr.CreateTransactionMap("Host"), 0);
    EXPECT_EQ(mgr.CreateTransactionMap("hOST"), VN36B_INTERNAL_ERROR) << "hosts compare without case";
    std::mutex m;
    std::set<int> ids;
    std::vector<std::thread> threads;
    for (int i = 0; i < 32; ++i)
        threads.emplace_back([&] {
            QByteArray r = request();
            if (mgr.AssignFreeTransaction("host", &r) == 0) {
                std::lock_guard lock(m);
                ids.insert(std::uint8_t(r[1]));
            }
        });
    for (std::thread& t : threads)
        t.join();
    // A set drops duplicates, so 32 entries prove both that no call failed and that no two threads
    // got the same ID.
    EXPECT_EQ(ids.size(), 32u);
    QByteArray r = request();
    EXPECT_EQ(mgr.AssignFreeTransaction("HOST", &r), VN36B_TOO_MANY_PENDING);
    EXPECT_EQ(mgr.DeleteTransactionMap("host"), 0);
    EXPECT_EQ(mgr.AssignFreeTransaction("host", &r), VN36B_ENTRY_NOT_FOUND);
}
