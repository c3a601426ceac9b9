#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The count of a sanitizer's allocator (AddressSanitizer's, ThreadSanitizer's, MemorySanitizer's, under GCC or clang):
// present only when such an allocator serves the program, which glibc's counts then say nothing of. Declared here,
// since GCC ships the runtimes without their interface headers.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

// Bytes the program's allocations hold, the graphics driver's among them: what a leak makes grow. A sanitizer's
// allocator counts them itself (its resident memory also holds freed blocks kept back to catch late uses, which says
// nothing about leaks); without one, glibc's allocator serves every allocation and counts them.
inline uint64_t HeldBytes()
{
    if (__sanitizer_get_current_allocated_bytes) {
        if (const size_t held = __sanitizer_get_current_allocated_bytes())
            return held;
    }
    // glibc counts blocks it maps on their own (hblkhd) apart from those of its heap (uordblks), and the size from
    // which a block is mapped on its own rises as the program frees large blocks: counting the heap alone would move
    // pictures' pixels in and out of the figure as the game plays.
    const struct mallinfo2 counts = mallinfo2();
    return counts.uordblks + counts.hblkhd;
}

// The process's resident memory as the system counts it (/proc/self/statm), for the log: what a player's system
// monitor shows.
inline uint64_t ResidentBytes()
{
    unsigned long long pages = 0;
    unsigned long long resident = 0;
    FILE* const statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    const int read = std::fscanf(statm, "%llu %llu", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}
