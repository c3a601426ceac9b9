#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeindex>
#include <typeinfo>
#include <vector>

// Whether AddressSanitizer checks this build (the sanitizer and fuzz builds).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizerBuild = true;
#else
inline constexpr bool kAddressSanitizerBuild = false;
#endif
#else
inline constexpr bool kAddressSanitizerBuild = false;
#endif

// Fixed-size blocks for the engine's many small, short-lived objects (string blocks, properties, list nodes, windows,
// commands). Requests up to the limit come from size classes 8 bytes apart, each cutting its blocks from chunks of
// about 4000 bytes; larger requests go to the heap. Release is sized: the caller gives back the size it asked for,
// so a block carries no header. Main thread only: there are no locks.
//
// Alignment: a block's address is a multiple of the largest power of two up to 16 that divides its block size, so
// an object whose size was asked for is aligned for any member it holds (sizeof is a multiple of alignof).
class CSmallBlockPool {
public:
    // Largest request the process pool serves; raised to a multiple of 8 (504).
    static constexpr uint32_t kProcessLimit = 500;
    // Aim for the size of one chunk, in bytes, without its link.
    static constexpr uint32_t kChunkBytes = 4000;

    // Where the blocks of the size classes come from. Chunks, in every build but for the process pool of builds that
    // AddressSanitizer checks: there each block is a heap allocation of its own (a release build ignores the
    // choice), so the sanitizer sees an overflow into a neighbour, a use after free, a block given back with
    // another size and a leaked block as it sees them on the heap. The classes keep their counts either way.
    enum class EBlockSource { Chunks, OwnHeapAllocations };

    explicit CSmallBlockPool(uint32_t limit, EBlockSource source = EBlockSource::Chunks);
    // Releases every chunk. Only pools other than the process pool die, and only when no block is out.
    ~CSmallBlockPool();
    CSmallBlockPool(const CSmallBlockPool&) = delete;
    CSmallBlockPool& operator=(const CSmallBlockPool&) = delete;

    // Never answers null: a request the heap cannot meet ends the process.
    void* Alloc(std::size_t size);
    // `size` must be the size the block was asked for with. Null does nothing.
    void Free(void* block, std::size_t size);

    // Gives the chunks of every class with no block out back to the heap; a class with blocks out keeps its chunks,
    // so those blocks stay valid. The pool stays usable: a class that lost its chunks makes new ones on demand.
    void ReleaseIdleChunks();

    // Counts one heap reallocation of the item array of a list of that kind (its element type); past 1000 of them
    // the first reallocation of each kind writes a warning to the debugger output, once: every call would flood the
    // output of a long run. Answers whether it wrote.
    bool CountNonPooledListAllocation(const std::type_info& kind);

    uint32_t GetLimit() const { return m_Limit; }
    uint32_t GetClassCount() const { return m_ClassCount; }
    // The class serving a request of `size` bytes; only meaningful up to the limit.
    static uint32_t GetClassIndex(std::size_t size) { return static_cast<uint32_t>((size + 7) / 8); }
    uint32_t GetBlockSize(uint32_t classIndex) const { return m_Classes[classIndex].m_BlockSize; }
    uint32_t GetBlocksPerChunk(uint32_t classIndex) const { return m_Classes[classIndex].m_BlocksPerChunk; }
    uint32_t GetBlocksMade(uint32_t classIndex) const { return m_Classes[classIndex].m_BlocksMade; }
    int32_t GetBlocksInUse(uint32_t classIndex) const { return m_Classes[classIndex].m_BlocksInUse; }
    uint32_t GetChunkCount(uint32_t classIndex) const;
    // Blocks out over all classes (heap requests above the limit are not counted).
    int64_t GetTotalBlocksInUse() const;

private:
    struct SFreeBlock {
        SFreeBlock* m_Next;
    };
    // The head of every chunk; padded so that the blocks after it start 16-byte aligned.
    struct alignas(std::max_align_t) SChunk {
        SChunk* m_Previous;
    };
    struct SSizeClass {
        uint32_t m_BlockSize = 0;
        uint32_t m_BlocksPerChunk = 0;
        SChunk* m_Chunks = nullptr;      // newest first
        SFreeBlock* m_FreeList = nullptr; // last given back first
        uint32_t m_BlocksMade = 0;
        int32_t m_BlocksInUse = 0;
    };

    SFreeBlock* AddChunk(SSizeClass& sizeClass);
    // The pool has no locks: in the builds AddressSanitizer checks, a block taken or given back on a thread other
    // than the one that built the pool (a timer's, say) ends the process with a report.
    void CheckCallingThread() const;
    [[noreturn]] static void ReportOutOfMemory(std::size_t size);
    static void ReleaseChunks(SSizeClass& sizeClass);

    uint32_t m_Limit;
    uint32_t m_ClassCount;
    std::unique_ptr<SSizeClass[]> m_Classes;
    EBlockSource m_Source;
    // The building thread, as the hash of its identity (so this header needs no thread header).
    std::size_t m_OwnerThread;
    uint32_t m_NonPooledListAllocations = 0;
    std::vector<std::type_index> m_WarnedListKinds;
};

// The process pool, built on first use (already during static initialisation). It is never destroyed, so static
// objects may give blocks back at any point of the exit; at exit the chunks of idle classes go back to the heap.
CSmallBlockPool& GetSmallBlockPool();

// Counted on the process pool; see CSmallBlockPool::CountNonPooledListAllocation.
void CountNonPooledListAllocation(const std::type_info& kind);

// Base of the engine classes whose objects come from the process pool. A polymorphic class is deleted through its
// virtual destructor, which passes the size of the most derived class, so the block goes back to its own class.
class CPooledClassBase {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
    // Types aligned beyond 16 bytes are more than a block promises: they come from the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment);
};

inline void* CSmallBlockPool::Alloc(std::size_t size)
{
    if (size > m_Limit) {
        void* block = std::malloc(size);
        if (!block)
            ReportOutOfMemory(size);
        return block;
    }
    SSizeClass& sizeClass = m_Classes[GetClassIndex(size)];
    if constexpr (kAddressSanitizerBuild) {
        if (m_Source == EBlockSource::OwnHeapAllocations) {
            CheckCallingThread();
            ++sizeClass.m_BlocksInUse;
            return ::operator new(size);
        }
    }
    SFreeBlock* block = sizeClass.m_FreeList;
    if (!block)
        block = AddChunk(sizeClass);
    sizeClass.m_FreeList = block->m_Next;
    ++sizeClass.m_BlocksInUse;
    return block;
}

inline void CSmallBlockPool::Free(void* block, std::size_t size)
{
    if (!block)
        return;
    if (size > m_Limit) {
        std::free(block);
        return;
    }
    SSizeClass& sizeClass = m_Classes[GetClassIndex(size)];
    if constexpr (kAddressSanitizerBuild) {
        if (m_Source == EBlockSource::OwnHeapAllocations) {
            CheckCallingThread();
            --sizeClass.m_BlocksInUse;
            // Sized, so that a size other than the one asked for is reported.
            ::operator delete(block, size);
            return;
        }
    }
    sizeClass.m_FreeList = ::new (block) SFreeBlock{sizeClass.m_FreeList};
    --sizeClass.m_BlocksInUse;
}
