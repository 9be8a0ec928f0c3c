/*
 * Drives the mark queue with a serving function that keeps each done callback, so the test decides
 * when a mark ends. Ending one mark either starts the next or, once the stop rule holds, halts the
 * queue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"

namespace bingo {
namespace {

TEST(SplRoomMarkQueueTest, ServesOneMarkAtATimeUntilTheStopRuleHolds) {
    std::vector<int> served;
    std::vector<SplRoomMarkQueue::Done> pending;
    bool won = false;
    SplRoomMarkQueue queue(
        [&](int cell, const SplRoomMarkQueue::Done& done) {
            served.push_back(cell);
            pending.push_back(done);
        },
        [&] { return won; });
    queue.push(4);
    queue.push(9);
    queue.push(14);
    EXPECT_EQ(served, std::vector<int>{4}) << "the next waits for the first to end";
    EXPECT_EQ(queue.waiting(), 2u);
    // Copied out because calling it serves 9, and the serving function then appends to pending,
    // which can reallocate the vector.
    const auto first = pending.back();
    first();
    first();
    EXPECT_EQ(served, (std::vector<int>{4, 9})) << "a done counts once";
    won = true;
    pending.back()();
    EXPECT_EQ(served, (std::vector<int>{4, 9})) << "the card has won: nothing more";
    EXPECT_TRUE(queue.stopped());
    queue.push(19);
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST(SplRoomMarkQueueTest, ADoneAfterTheQueueWentDoesNothing) {
    SplRoomMarkQueue::Done late;
    {
        SplRoomMarkQueue queue([&](int, const SplRoomMarkQueue::Done& done) { late = done; }, nullptr);
        queue.push(1);
        queue.push(2);
    }
    // The queue left scope with mark 1 unfinished and mark 2 waiting.
    late();
    SUCCEED();
}

}  // namespace
}  // namespace bingo
