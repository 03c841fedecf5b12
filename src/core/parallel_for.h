#pragma once
// Work split over the machine's cores for the few jobs that go over a whole
// regatta's cells at once (reading and writing its file). The calling
// thread takes part and returns only when every piece is done, so a caller
// sees the job as one plain call.
//
// The pieces must not change anything another piece reads: they run at the
// same time. A piece that throws stops no other; the first exception is
// thrown again on the calling thread once all are done. A call made from a
// piece, or while another thread's job is running, runs on its own thread.
#include <cstddef>
#include <functional>

// The number of threads a job can run on at once, the caller's included:
// `slot` below is always less than this.
std::size_t ParallelSlots();

// Calls `body(begin, end, slot)` for consecutive ranges that together cover
// [0, count), each at most `grain` long. Two ranges with the same `slot` never
// run at the same time, so per-slot scratch space needs no lock.
void ParallelFor(std::size_t count, std::size_t grain,
                 const std::function<void(std::size_t begin, std::size_t end, std::size_t slot)>& body);
