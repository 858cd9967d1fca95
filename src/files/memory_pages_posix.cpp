/*
 * Maps a buffer's whole pages for writing ahead of use.
 */
#include "files/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zandor {

void PrefaultPages(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Both ends round inward to stay inside the buffer: with 4096-byte pages, 10000 bytes at
    // address 5000 give 8192 to 12288.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace zandor
