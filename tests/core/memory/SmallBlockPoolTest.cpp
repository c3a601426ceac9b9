/*
 * Exercises a pool that rounds requests of up to 504 bytes to classes of eight bytes, cuts their
 * blocks from chunks and leaves larger requests to the heap. A block is given back together with
 * its size, and its class hands it out again before making new ones. Tests with a pool of their
 * own can expect exact counts. Those on the process pool share it with whatever ran before, so
 * they compare with a count taken first.
 */
#include "core/memory/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Gives the address as an integer, so that tests can take remainders and the distance between
// separate blocks.
uintptr_t Address(const void* block)
{
    return reinterpret_cast<uintptr_t>(block);
}

// The alignment a block of this size must have: its size's largest power-of-two factor, up to 16.
uintptr_t NeededAlignment(uint32_t blockSize)
{
    // For 24 the loop goes 1, 2, 4, 8 and stops, because 24 does not divide by 16. For 272, which
    // is 17 times 16, it ends at the cap of 16.
    uintptr_t alignment = 1;
    while (alignment < 16 && blockSize % (alignment * 2) == 0)
        alignment *= 2;
    return alignment;
}

TEST(SmallBlockPool, HasEightByteClassesUpToTheRoundedLimit)
{
    const CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    EXPECT_EQ(pool.GetLimit(), 504u);
    // Class 0 for empty requests and 63 classes from 8 to 504 bytes make 64.
    EXPECT_EQ(pool.GetClassCount(), 64u);
    // The expected block counts agree with 4000 bytes divided by the block size and rounded down:
    // 4000 / 272 gives 14 with 192 bytes left over, and 4000 / 504 gives 7.
    struct Case {
        uint32_t classIndex;
        uint32_t blockSize;
        uint32_t blocksPerChunk;
    } const cases[] = {
        {0, 8, 500}, {1, 8, 500}, {2, 16, 250}, {34, 272, 14}, {60, 480, 8}, {63, 504, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pool.GetBlockSize(c.classIndex), c.blockSize) << "class " << c.classIndex;
        EXPECT_EQ(pool.GetBlocksPerChunk(c.classIndex), c.blocksPerChunk) << "class " << c.classIndex;
    }
}

TEST(SmallBlockPool, ServesEverySizeFromItsClassAndLargerOnesFromTheHeap)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    // Goes past the limit, so that both 504, the last pooled size, and 505, the first from the
    // heap, are tried.
    for (uint32_t size = 0; size <= 520; ++size) {
        const bool pooled = size <= 504;
        // Rounds up to the class number: 0 stays 0, 1 to 8 give 1, 9 gives 2 and 504 gives 63.
        // Larger sizes have no class; they use 0 only to have a valid index for the count read
        // below.
        const uint32_t classIndex = pooled ? (size + 7) / 8 : 0;
        const int64_t before = pool.GetTotalBlocksInUse();
        const int32_t classBefore = pool.GetBlocksInUse(classIndex);

        void* const block = pool.Alloc(size);
        ASSERT_NE(block, nullptr) << "size " << size;
        std::memset(block, 0xA5, size);
        if (pooled) {
            EXPECT_EQ(pool.GetBlocksInUse(classIndex), classBefore + 1) << "size " << size;
            EXPECT_GE(pool.GetBlockSize(classIndex), size);
            EXPECT_EQ(Address(block) % NeededAlignment(pool.GetBlockSize(classIndex)), 0u) << "size " << size;
        } else {
            // A block from the heap must not show up in the pool's count.
            EXPECT_EQ(pool.GetTotalBlocksInUse(), before) << "size " << size;
        }
        pool.Free(block, size);
        EXPECT_EQ(pool.GetTotalBlocksInUse(), before) << "size " << size;
    }
}

TEST(SmallBlockPool, SizesOfOneClassShareItsBlocks)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    // The smallest and largest size of a class. 9 and 16 both round up to 16 bytes, so a block
    // freed as 9 must come back for a request of 16.
    struct Case {
        uint32_t first;
        uint32_t last;
    } const classes[] = {{0, 0}, {1, 8}, {9, 16}, {497, 504}};
    for (const Case& c : classes) {
        void* const block = pool.Alloc(c.first);
        pool.Free(block, c.first);
        void* const again = pool.Alloc(c.last);
        EXPECT_EQ(again, block) << c.first << " and " << c.last;
        pool.Free(again, c.last);
    }
    // Zero bytes and eight bytes are different classes of the same block size.
    EXPECT_EQ(pool.GetBlockSize(0), pool.GetBlockSize(1));
}

TEST(SmallBlockPool, ReusesTheLastFreedBlockFirst)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    void* const a = pool.Alloc(40);
    void* const b = pool.Alloc(40);
    void* const c = pool.Alloc(40);
    // The block b stays out while a and then c go back, so the next two requests must meet c first
    // and a second.
    pool.Free(a, 40);
    pool.Free(c, 40);
    EXPECT_EQ(pool.Alloc(40), c);
    EXPECT_EQ(pool.Alloc(40), a);
    // The two requests above took a and c out again, so all three are given back here.
    pool.Free(a, 40);
    pool.Free(b, 40);
    pool.Free(c, 40);
}

TEST(SmallBlockPool, CutsChunksInAddressOrderAndCountsBlocks)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    const uint32_t classIndex = CSmallBlockPool::GetClassIndex(504);
    // Seven at this size, so a few requests are enough to fill a chunk.
    const uint32_t perChunk = pool.GetBlocksPerChunk(classIndex);
    std::vector<void*> blocks;
    for (uint32_t i = 0; i < perChunk; ++i)
        blocks.push_back(pool.Alloc(504));
    EXPECT_EQ(pool.GetBlocksMade(classIndex), perChunk);
    EXPECT_EQ(pool.GetChunkCount(classIndex), 1u);
    // In a fresh pool neighbours lie exactly one block size apart, with nothing stored between
    // them.
    for (uint32_t i = 1; i < perChunk; ++i)
        EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), 504u);

    // One request more than the chunk holds brings a second chunk, whose blocks all count as made
    // at once: 14 made, but only 8 in use.
    blocks.push_back(pool.Alloc(504));
    EXPECT_EQ(pool.GetBlocksMade(classIndex), 2 * perChunk);
    EXPECT_EQ(pool.GetChunkCount(classIndex), 2u);
    EXPECT_EQ(pool.GetBlocksInUse(classIndex), static_cast<int32_t>(perChunk + 1));
    for (void* block : blocks)
        pool.Free(block, 504);
    EXPECT_EQ(pool.GetBlocksInUse(classIndex), 0);
}

TEST(SmallBlockPool, BlocksNeverOverlap)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    // A block that is out, with the byte it was filled with. Writing into a neighbour would
    // disturb that neighbour's pattern, which is checked before the block goes back.
    struct Held {
        unsigned char* block;
        uint32_t size;
        unsigned char fill;
    };
    std::vector<Held> held;
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int step = 0; step < 10000; ++step) {
        // About one step in three gives a block back, so the number held grows and new blocks are
        // made among many live ones.
        if (!held.empty() && random() % 3 == 0) {
            const size_t index = random() % held.size();
            // A copy, because the slot is overwritten when the entry is removed.
            const Held h = held[index];
            for (uint32_t i = 0; i < h.size; ++i)
                ASSERT_EQ(h.block[i], h.fill) << "block of " << h.size << " bytes was overwritten";
            pool.Free(h.block, h.size);
            // Fills the gap with the last entry and drops the tail. The order changes, which does
            // not matter as the next pick is random.
            held[index] = held.back();
            held.pop_back();
            continue;
        }
        // Sizes run from 0 to 599, so pooled blocks and heap blocks are mixed.
        const uint32_t size = random() % 600;
        const unsigned char fill = static_cast<unsigned char>(step);
        unsigned char* const block = static_cast<unsigned char*>(pool.Alloc(size));
        std::memset(block, fill, size);
        held.push_back({block, size, fill});
    }
    for (const Held& h : held) {
        for (uint32_t i = 0; i < h.size; ++i)
            ASSERT_EQ(h.block[i], h.fill);
        pool.Free(h.block, h.size);
    }
    EXPECT_EQ(pool.GetTotalBlocksInUse(), 0);
}

TEST(SmallBlockPool, ReleasingIdleChunksKeepsTheClassesThatHaveBlocksOut)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    // One class keeps a block out while the only block of the other is back, so only the second
    // class is idle at the release.
    void* const kept = pool.Alloc(24);
    void* const idle = pool.Alloc(64);
    pool.Free(idle, 64);
    std::memset(kept, 0x5A, 24);

    pool.ReleaseIdleChunks();
    EXPECT_EQ(pool.GetChunkCount(CSmallBlockPool::GetClassIndex(24)), 1u);
    EXPECT_EQ(pool.GetChunkCount(CSmallBlockPool::GetClassIndex(64)), 0u);
    EXPECT_EQ(pool.GetBlocksMade(CSmallBlockPool::GetClassIndex(64)), 0u);
    // The last byte of the kept block still has its pattern after the release.
    EXPECT_EQ(static_cast<unsigned char*>(kept)[23], 0x5A);

    // Giving back and asking again after the release stays safe.
    pool.Free(kept, 24);
    // This class has lost its only chunk, so the request has to make a new one, and the write over
    // all 64 bytes shows that it is usable.
    void* const fresh = pool.Alloc(64);
    std::memset(fresh, 0, 64);
    pool.Free(fresh, 64);
}

// Empty types that only give typeid two different kinds to tell apart.
struct CFirstListKind {};
struct CSecondListKind {};

TEST(SmallBlockPool, WarnsOnceForEachListKindFromTheThousandAndFirstNonPooledListAllocation)
{
    CSmallBlockPool pool(CSmallBlockPool::kProcessLimit);
    // The count runs over all kinds together, while the warning is remembered for each kind. Calls
    // 1 to 1000 stay silent and call 1001 warns; the second kind then warns on its very first
    // call.
    for (int i = 1; i <= 1000; ++i)
        ASSERT_FALSE(pool.CountNonPooledListAllocation(typeid(CFirstListKind))) << "call " << i;
    EXPECT_TRUE(pool.CountNonPooledListAllocation(typeid(CFirstListKind)));
    EXPECT_FALSE(pool.CountNonPooledListAllocation(typeid(CFirstListKind)));
    EXPECT_TRUE(pool.CountNonPooledListAllocation(typeid(CSecondListKind)));
    EXPECT_FALSE(pool.CountNonPooledListAllocation(typeid(CSecondListKind)));
}

TEST(SmallBlockPool, TheProcessWarningGoesToTheDebuggerOutputOncePerListKind)
{
    // A type local to this test, so no other test can have used up its warning.
    struct CKindOfThisTest {};
    // Takes the process count past a thousand before the capture starts, so that the first
    // captured call is already due to warn.
    for (int i = 0; i < 1001; ++i)
        CountNonPooledListAllocation(typeid(CFirstListKind));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        CountNonPooledListAllocation(typeid(CKindOfThisTest));
    const std::string output = testing::internal::GetCapturedStderr();
    const std::string warning = "Warning: A CList is bing used to store items and is causing non-pooled memory "
                                "allocations. If posable, replace it with a CArrayPOD which is more efficent ";
    const size_t first = output.find(warning);
    EXPECT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find(warning, first + 1), std::string::npos) << output;
}

// Misuses of pooled blocks that only the sanitizers can see, each in a process of its own.
TEST(SmallBlockPoolDeathTest, TheSanitizersSeeEveryBlockOfTheProcessPool)
{
    if (!kAddressSanitizerBuild)
        GTEST_SKIP() << "only builds that AddressSanitizer checks give each block its own allocation";
    // A misuse and the text its death message must contain. Lambdas without captures convert to
    // plain function pointers. Index 24 is the first byte past a block of 24, and volatile keeps
    // the compiler from dropping the stray writes. The third row gives a block of 24 bytes back as
    // 16.
    struct Case {
        void (*misuse)();
        const char* report;
    } const cases[] = {
        {[] { static_cast<volatile char*>(GetSmallBlockPool().Alloc(24))[24] = 1; }, "heap-buffer-overflow"},
        {[] {
             auto* const block = static_cast<volatile char*>(GetSmallBlockPool().Alloc(24));
             GetSmallBlockPool().Free(const_cast<char*>(block), 24);
             block[0] = 1;
         },
         "heap-use-after-free"},
        {[] { GetSmallBlockPool().Free(GetSmallBlockPool().Alloc(24), 16); }, "new-delete-type-mismatch"},
        // The pool has no locks: a timer's thread (the streamed sound's refill) must keep off it.
        {[] { std::thread([] { GetSmallBlockPool().Free(GetSmallBlockPool().Alloc(24), 24); }).join(); },
         "used on a thread other than the game's"},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(c.misuse(), c.report);
}

TEST(SmallBlockPool, TheProcessPoolIsOneObject)
{
    EXPECT_EQ(&GetSmallBlockPool(), &GetSmallBlockPool());
    EXPECT_EQ(GetSmallBlockPool().GetLimit(), 504u);
}

// The virtual destructor makes a delete through this base pass the size of the whole derived
// object to the class's operator delete.
struct CPooledBase : CPooledClassBase {
    virtual ~CPooledBase() = default;
    int32_t m_Value = 1;
};

// The 20 doubles alone take 160 bytes, so this type falls in another class than its base, and a
// block given back with the base's size would show in the counts.
struct CPooledDerived : CPooledBase {
    double m_Values[20] = {};
};

struct alignas(16) CPooledVector : CPooledClassBase {
    float m_Lanes[4] = {};
    float m_More[4] = {};
};

// Its 64 bytes would fit a pool class, but its alignment is above the 16 that pooled blocks reach,
// so it has to come from the heap.
struct alignas(64) CPooledCacheLine : CPooledClassBase {
    unsigned char m_Bytes[64] = {};
};

TEST(PooledClassBase, DeletesThroughTheBaseGiveBackTheDerivedSize)
{
    CSmallBlockPool& pool = GetSmallBlockPool();
    const uint32_t derivedClass = CSmallBlockPool::GetClassIndex(sizeof(CPooledDerived));
    const int32_t before = pool.GetBlocksInUse(derivedClass);
    CPooledBase* const object = new CPooledDerived;
    EXPECT_EQ(pool.GetBlocksInUse(derivedClass), before + 1);
    delete object;
    EXPECT_EQ(pool.GetBlocksInUse(derivedClass), before);
}

TEST(PooledClassBase, KeepsTheAlignmentOfItsTypes)
{
    std::vector<std::unique_ptr<CPooledVector>> vectors;
    // At 125 blocks of 32 bytes to a chunk, 600 live objects spread over several chunks, so the
    // alignment is checked beyond the first one.
    for (int i = 0; i < 600; ++i) {
        vectors.push_back(std::make_unique<CPooledVector>());
        EXPECT_EQ(Address(vectors.back().get()) % 16, 0u);
    }
    const int64_t before = GetSmallBlockPool().GetTotalBlocksInUse();
    const std::unique_ptr<CPooledCacheLine> line(new CPooledCacheLine);
    EXPECT_EQ(Address(line.get()) % 64, 0u);
    EXPECT_EQ(GetSmallBlockPool().GetTotalBlocksInUse(), before); // from the heap
}

} // namespace
