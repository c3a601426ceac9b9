/*
 * Serves small requests from per-class free lists and adds a chunk when a list runs dry. A new
 * chunk goes onto its class's chunk chain and its blocks onto the free list, from which the inline
 * Alloc and Free in the header take and return them. Chunks go back to the heap a whole class at a
 * time, since free blocks of different chunks share one list. The class-level operators at the end
 * route pooled objects through the process pool, which the first call to GetSmallBlockPool builds.
 */
#include "core/memory/SmallBlockPool.h"

#include "platform/system/Process.h"

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr uint32_t kNonPooledListWarningThreshold = 1000;

// The size of a class's blocks: class 0 (requests of 0 bytes) still needs room for the free-list link.
uint32_t BlockSizeOfClass(uint32_t classIndex)
{
    const uint32_t size = classIndex * 8;
    return size < 8 ? 8 : size;
}

// Runs the pool's tear-down at exit. It is built by the first GetSmallBlockPool, so its destructor runs after those
// of every static object built later; objects built earlier may still give blocks back, which stays safe.
class CIdleChunkRelease {
public:
    explicit CIdleChunkRelease(CSmallBlockPool& pool) : m_Pool(pool) {}
    ~CIdleChunkRelease() { m_Pool.ReleaseIdleChunks(); }

private:
    CSmallBlockPool& m_Pool;
};

CSmallBlockPool* CreateProcessPool()
{
    CSmallBlockPool* const pool = new CSmallBlockPool(
        CSmallBlockPool::kProcessLimit, kAddressSanitizerBuild ? CSmallBlockPool::EBlockSource::OwnHeapAllocations
                                                               : CSmallBlockPool::EBlockSource::Chunks);
    static const CIdleChunkRelease release(*pool);
    return pool;
}

} // namespace

// The limit is rounded up first because the class count comes from it: 500 becomes 504, giving 64
// classes, 0 to 63. Members initialise in declaration order, so m_Limit must stay declared before
// m_ClassCount, and that before m_Classes.
CSmallBlockPool::CSmallBlockPool(uint32_t limit, EBlockSource source)
    : m_Limit((limit + 7) / 8 * 8),
      m_ClassCount(m_Limit / 8 + 1),
      m_Classes(new SSizeClass[m_ClassCount]),
      m_Source(source),
      m_OwnerThread(std::hash<std::thread::id>{}(std::this_thread::get_id()))
{
    for (uint32_t i = 0; i < m_ClassCount; ++i) {
        SSizeClass& sizeClass = m_Classes[i];
        sizeClass.m_BlockSize = BlockSizeOfClass(i);
        // Division rounds down: 24-byte blocks give 166 to a chunk, 504-byte blocks 7. A block
        // size above kChunkBytes would give none, so the limit must stay within it.
        sizeClass.m_BlocksPerChunk = kChunkBytes / sizeClass.m_BlockSize;
    }
}

CSmallBlockPool::~CSmallBlockPool()
{
    for (uint32_t i = 0; i < m_ClassCount; ++i)
        ReleaseChunks(m_Classes[i]);
}

void CSmallBlockPool::CheckCallingThread() const
{
    if (std::hash<std::thread::id>{}(std::this_thread::get_id()) == m_OwnerThread)
        return;
    std::fputs("The small-block pool was used on a thread other than the game's.\n", stderr);
    std::abort();
}

// The block returned is still the head of the free list; Alloc unlinks it and counts it as in use.
CSmallBlockPool::SFreeBlock* CSmallBlockPool::AddChunk(SSizeClass& sizeClass)
{
    const std::size_t blockSize = sizeClass.m_BlockSize;
    const uint32_t count = sizeClass.m_BlocksPerChunk;
    const std::size_t bytes = sizeof(SChunk) + blockSize * count;
    void* const memory = std::malloc(bytes);
    if (!memory)
        ReportOutOfMemory(bytes);
    SChunk* const chunk = ::new (memory) SChunk{sizeClass.m_Chunks};
    sizeClass.m_Chunks = chunk;

    // Threaded in address order, so a fresh chunk hands its blocks out front to back.
    unsigned char* const first = static_cast<unsigned char*>(memory) + sizeof(SChunk);
    SFreeBlock* next = sizeClass.m_FreeList;
    // Runs from the last block to the first, testing i before lowering it, so the unsigned index
    // ends cleanly. With three 16-byte blocks the offsets are 32, 16, 0, and the list starts at 0.
    for (uint32_t i = count; i-- > 0;)
        next = ::new (first + i * blockSize) SFreeBlock{next};
    sizeClass.m_FreeList = next;
    sizeClass.m_BlocksMade += count;
    return next;
}

void CSmallBlockPool::ReleaseChunks(SSizeClass& sizeClass)
{
    SChunk* chunk = sizeClass.m_Chunks;
    while (chunk) {
        // The link lies inside the chunk, so it must be read before the chunk is freed.
        SChunk* const previous = chunk->m_Previous;
        std::free(chunk);
        chunk = previous;
    }
    sizeClass.m_Chunks = nullptr;
    // The free blocks lay in the chunks just freed, so the list must go with them.
    sizeClass.m_FreeList = nullptr;
    sizeClass.m_BlocksMade = 0;
}

void CSmallBlockPool::ReleaseIdleChunks()
{
    for (uint32_t i = 0; i < m_ClassCount; ++i) {
        if (m_Classes[i].m_BlocksInUse == 0)
            ReleaseChunks(m_Classes[i]);
    }
}

void CSmallBlockPool::ReportOutOfMemory(std::size_t size)
{
    platform::DebugOutput("Out of memory: a request of " + std::to_string(size) + " bytes failed");
    std::abort();
}

bool CSmallBlockPool::CountNonPooledListAllocation(const std::type_info& kind)
{
    // The counter stops at 1001, so it cannot wrap: the 1000th call still returns false below, and
    // the 1001st is the first to reach the kind check.
    if (m_NonPooledListAllocations <= kNonPooledListWarningThreshold)
        ++m_NonPooledListAllocations;
    if (m_NonPooledListAllocations <= kNonPooledListWarningThreshold)
        return false;
    const std::type_index listKind(kind);
    for (const std::type_index& warned : m_WarnedListKinds) {
        if (warned == listKind)
            return false;
    }
    m_WarnedListKinds.push_back(listKind);
    platform::DebugOutput("Warning: A CList is bing used to store items and is causing non-pooled memory allocations. "
                          "If posable, replace it with a CArrayPOD which is more efficent ");
    return true;
}

uint32_t CSmallBlockPool::GetChunkCount(uint32_t classIndex) const
{
    uint32_t count = 0;
    for (const SChunk* chunk = m_Classes[classIndex].m_Chunks; chunk; chunk = chunk->m_Previous)
        ++count;
    return count;
}

int64_t CSmallBlockPool::GetTotalBlocksInUse() const
{
    int64_t total = 0;
    for (uint32_t i = 0; i < m_ClassCount; ++i)
        total += m_Classes[i].m_BlocksInUse;
    return total;
}

CSmallBlockPool& GetSmallBlockPool()
{
    // Deliberately never destroyed (see the header).
    static CSmallBlockPool* const pool = CreateProcessPool();
    return *pool;
}

void CountNonPooledListAllocation(const std::type_info& kind)
{
    GetSmallBlockPool().CountNonPooledListAllocation(kind);
}

void* CPooledClassBase::operator new(std::size_t size)
{
    return GetSmallBlockPool().Alloc(size);
}

void CPooledClassBase::operator delete(void* block, std::size_t size)
{
    GetSmallBlockPool().Free(block, size);
}

void* CPooledClassBase::operator new(std::size_t size, std::align_val_t alignment)
{
    // These blocks bypass the pool and its counts, so they must return through the aligned delete.
    // Failure here throws std::bad_alloc, where Alloc ends the process.
    return ::operator new(size, alignment);
}

void CPooledClassBase::operator delete(void* block, std::size_t size, std::align_val_t alignment)
{
    ::operator delete(block, size, alignment);
}
