/*
 * Checks that memory for sequence frames is reused instead of being fetched from the heap again.
 * The first tests call FramePool directly and compare block addresses, parked counts and heap
 * allocations; the last plays whole sequences and expects no allocation after a first round. The
 * pool is reached through static calls and shared by the tests, so they use different sizes and
 * give back what they take.
 */
#include "platform/sequences/detail/frame_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/wait_conditions.h"
#include "support/allocation_counter.h"
#include "support/loop_fixture.h"

namespace {

using Platform::Detail::FramePool;

TEST(FramePoolTest, AFreedBlockServesTheNextRequestOfItsSizeClass) {
    // Reserved beforehand, as the vector's own growth would be counted as allocations too.
    std::vector<void*> more;
    more.reserve(FramePool::GrowthBlocks);
    // Sizes 100 and 120 both fall in the class that ends at 128, so the second request gets the
    // block just released.
    void* first = FramePool::Allocate(100);
    FramePool::Release(first, 100);
    const std::size_t parked = FramePool::ParkedBlocks();
    TestSupport::AllocationScope allocations;
    void* again = FramePool::Allocate(120);  // the same class of 64-byte steps
    EXPECT_EQ(again, first);
    EXPECT_EQ(FramePool::ParkedBlocks(), parked - 1);
    void* other = FramePool::Allocate(3000);  // another class, empty: new blocks, spares parked
    EXPECT_NE(other, first);
    EXPECT_EQ(allocations.Count(), FramePool::GrowthBlocks);
    // Starts at 1 because `other` already took one of the new blocks.
    for (std::size_t i = 1; i < FramePool::GrowthBlocks; ++i) more.push_back(FramePool::Allocate(3000));
    EXPECT_EQ(allocations.Count(), FramePool::GrowthBlocks) << "the spares serve the next requests";
    FramePool::Release(again, 120);
    FramePool::Release(other, 3000);
    for (void* block : more) FramePool::Release(block, 3000);
}

TEST(FramePoolTest, BlocksAboveThePooledSizesGoBackToTheHeap) {
    const std::size_t parked = FramePool::ParkedBlocks();
    void* large = FramePool::Allocate(FramePool::MaxPooledSize + 1);
    FramePool::Release(large, FramePool::MaxPooledSize + 1);
    EXPECT_EQ(FramePool::ParkedBlocks(), parked);
}

TEST(FramePoolTest, AReserveParksTwiceTheMostBlocksOfAClassEverInUseAtOnce) {
    constexpr std::size_t Size = 2500;
    constexpr std::size_t AtOnce = 5;
    std::vector<void*> blocks;
    blocks.reserve(4 * AtOnce);
    auto take = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) blocks.push_back(FramePool::Allocate(Size));
    };
    auto giveBack = [&] {
        for (void* block : blocks) FramePool::Release(block, Size);
        blocks.clear();
    };
    take(AtOnce);
    giveBack();
    // Five blocks were in use at once, so the reserve makes room for ten, the number taken below.
    FramePool::ReserveHeadroom();
    {
        TestSupport::AllocationScope allocations;
        FramePool::ReserveHeadroom();
        EXPECT_EQ(allocations.Count(), 0u) << "the room is there already";
        take(2 * AtOnce);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    giveBack();
}

Platform::Routine WaitFrames(int frames, int& ended) {
    for (int i = 0; i < frames; ++i) co_await Platform::NextFrame{};
    ++ended;
}

class FramePoolSequencesTest : public TestSupport::LoopFixture {};

// Sequences started and ended over and over reuse the frames and records of those before.
TEST_F(FramePoolSequencesTest, StartingSequencesAgainAllocatesNothing) {
    Platform::SequenceRunner runner;
    int ended = 0;
    // The longest of the three waits is 3 frames, so 4 frames end them all. One round before the
    // count and five within it make 18 endings.
    auto playRound = [&] {
        for (int i = 0; i < 3; ++i) runner.Start(WaitFrames(i + 1, ended));
        clock.AdvanceFrames(4, 1.0 / 60.0);
    };
    playRound();
    ASSERT_EQ(ended, 3);
    TestSupport::AllocationScope allocations;
    for (int round = 0; round < 5; ++round) playRound();
    EXPECT_EQ(ended, 18);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
