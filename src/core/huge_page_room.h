#pragma once
// Anonymous memory of its own for a large block written once and read in
// place, asked of the system in huge pages where the block fills them: a
// fresh process otherwise takes a page fault for every 4 KB it first
// touches. A huge page is resident whole once touched, so the block's tail
// past its last whole huge page takes ordinary pages.
#include <cstddef>

// Room for `size` bytes (more than 0) starting on a huge page's boundary;
// `mapped` is what to give back with munmap. Null when the system has none.
char* MapHugePageRoom(std::size_t size, std::size_t& mapped);
