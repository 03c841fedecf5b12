#include "core/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every index is given once, in ranges no longer than the grain, and each
// slot is used by one thread at a time.
TEST(ParallelForTest, CoversEveryIndexOnceWithinItsGrain) {
  struct Case {
    std::size_t count, grain;
  };
  const std::size_t slots = ParallelSlots();
  ASSERT_GE(slots, 1u);
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{1, 16}, Case{2, 1}, Case{slots, 1}, Case{slots + 1, 1},
                       Case{1000, 1}, Case{1000, 7}, Case{1000, 0}, Case{1000, 5000}}) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << ", grain " << c.grain);
    std::vector<std::atomic<int>> seen(c.count);
    std::vector<std::atomic<int>> inSlot(slots);
    std::atomic<bool> rangeTooLong{false}, slotShared{false}, slotOutside{false};
    ParallelFor(c.count, c.grain, [&](std::size_t begin, std::size_t end, std::size_t slot) {
      if (slot >= slots) {
        slotOutside = true;
        return;
      }
      if (inSlot[slot].fetch_add(1) != 0) slotShared = true;
      if (end - begin > std::max<std::size_t>(c.grain, 1)) rangeTooLong = true;
      for (std::size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
      inSlot[slot].fetch_sub(1);
    });
    EXPECT_FALSE(rangeTooLong);
    EXPECT_FALSE(slotShared);
    EXPECT_FALSE(slotOutside);
    for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(seen[i].load(), 1) << "index " << i;
  }
}

TEST(ParallelForTest, AThrownPieceIsThrownToTheCallerAfterTheOthersFinish) {
  std::vector<std::atomic<int>> seen(200);
  EXPECT_THROW(ParallelFor(200, 1,
                           [&](std::size_t begin, std::size_t, std::size_t) {
                             seen[begin].fetch_add(1);
                             if (begin == 37) throw std::runtime_error("piece 37");
                           }),
               std::runtime_error);
  // No piece was dropped for the one that failed, and the pool still works.
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].load(), 1) << "index " << i;
  std::atomic<int> after{0};
  ParallelFor(50, 1, [&](std::size_t, std::size_t, std::size_t) { after.fetch_add(1); });
  EXPECT_EQ(after.load(), 50);
}

// A job started inside a piece, or from a thread while another thread's job
// runs, is done all the same (on the thread that asked).
TEST(ParallelForTest, NestedAndConcurrentJobsAllFinish) {
  std::atomic<int> inner{0};
  ParallelFor(16, 1, [&](std::size_t, std::size_t, std::size_t) {
    ParallelFor(10, 1, [&](std::size_t begin, std::size_t end, std::size_t) { inner.fetch_add(int(end - begin)); });
  });
  EXPECT_EQ(inner.load(), 160);

  std::atomic<long> total{0};
  auto job = [&] {
    for (int round = 0; round < 50; ++round)
      ParallelFor(64, 4, [&](std::size_t begin, std::size_t end, std::size_t) { total.fetch_add(long(end - begin)); });
  };
  std::thread other(job);
  job();
  other.join();
  EXPECT_EQ(total.load(), 2 * 50 * 64);
}

}  // namespace
