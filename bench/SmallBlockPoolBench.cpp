// The pool against the general heap: one block taken and given back, and a burst of blocks held together. The pool's
// runs print "pool/heap", how many times faster than the heap the pool is at the same work in the same run.
#include "MedianTime.h"

#include "core/memory/SmallBlockPool.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void PoolTakeAndGive(std::size_t size)
{
    CSmallBlockPool& pool = GetSmallBlockPool();
    void* const block = pool.Alloc(size);
    benchmark::DoNotOptimize(block);
    pool.Free(block, size);
}

void HeapTakeAndGive(std::size_t size)
{
    void* const block = ::operator new(size);
    benchmark::DoNotOptimize(block);
    ::operator delete(block, size);
}

// The ratio of the heap's time to the pool's for the same work, many times over.
template <class Pool, class Heap>
double PoolOverHeap(Pool pool, Heap heap)
{
    constexpr int kTimes = 20000;
    const auto repeated = [](auto work) {
        return [work] {
            for (int i = 0; i < kTimes; ++i)
                work();
        };
    };
    return bench_timing::MedianSeconds(9, repeated(heap)) / bench_timing::MedianSeconds(9, repeated(pool));
}

void PoolAllocFree(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        PoolTakeAndGive(size);
    state.counters["pool/heap"] = PoolOverHeap([size] { PoolTakeAndGive(size); }, [size] { HeapTakeAndGive(size); });
}
BENCHMARK(PoolAllocFree)->Arg(16)->Arg(64)->Arg(256)->Arg(504);

void HeapNewDelete(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        HeapTakeAndGive(size);
}
BENCHMARK(HeapNewDelete)->Arg(16)->Arg(64)->Arg(256)->Arg(504);

// A thousand blocks of 8 to 207 bytes taken, then given back in the opposite order.
template <class Take, class Give>
void Burst(std::vector<void*>& blocks, Take take, Give give)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = take(8 + i % 200);
    for (std::size_t i = blocks.size(); i-- > 0;)
        give(blocks[i], 8 + i % 200);
    benchmark::ClobberMemory();
}

void PoolBurstOnce(std::vector<void*>& blocks)
{
    CSmallBlockPool& pool = GetSmallBlockPool();
    Burst(
        blocks, [&pool](std::size_t size) { return pool.Alloc(size); },
        [&pool](void* block, std::size_t size) { pool.Free(block, size); });
}

void HeapBurstOnce(std::vector<void*>& blocks)
{
    Burst(
        blocks, [](std::size_t size) { return ::operator new(size); },
        [](void* block, std::size_t size) { ::operator delete(block, size); });
}

void PoolBurst(benchmark::State& state)
{
    std::vector<void*> blocks(1000);
    for (auto _ : state)
        PoolBurstOnce(blocks);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blocks.size()));
    state.counters["pool/heap"] =
        PoolOverHeap([&blocks] { PoolBurstOnce(blocks); }, [&blocks] { HeapBurstOnce(blocks); });
}
BENCHMARK(PoolBurst);

void HeapBurst(benchmark::State& state)
{
    std::vector<void*> blocks(1000);
    for (auto _ : state)
        HeapBurstOnce(blocks);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blocks.size()));
}
BENCHMARK(HeapBurst);

struct CPooledNode : CPooledClassBase {
    CPooledNode* m_Next = nullptr;
    int32_t m_Value = 0;
};

void PooledObjectNewDelete(benchmark::State& state)
{
    for (auto _ : state) {
        CPooledNode* const node = new CPooledNode;
        benchmark::DoNotOptimize(node);
        delete node;
    }
}
BENCHMARK(PooledObjectNewDelete);

} // namespace
