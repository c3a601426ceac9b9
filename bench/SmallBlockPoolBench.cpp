// The pool against the general heap: one block taken and given back, and a burst of blocks held together.
#include "core/memory/SmallBlockPool.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void PoolAllocFree(benchmark::State& state)
{
    CSmallBlockPool& pool = GetSmallBlockPool();
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* const block = pool.Alloc(size);
        benchmark::DoNotOptimize(block);
        pool.Free(block, size);
    }
}
BENCHMARK(PoolAllocFree)->Arg(16)->Arg(64)->Arg(256)->Arg(504);

void HeapNewDelete(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* const block = ::operator new(size);
        benchmark::DoNotOptimize(block);
        ::operator delete(block, size);
    }
}
BENCHMARK(HeapNewDelete)->Arg(16)->Arg(64)->Arg(256)->Arg(504);

void PoolBurst(benchmark::State& state)
{
    CSmallBlockPool& pool = GetSmallBlockPool();
    std::vector<void*> blocks(1000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            blocks[i] = pool.Alloc(8 + i % 200);
        for (std::size_t i = blocks.size(); i-- > 0;)
            pool.Free(blocks[i], 8 + i % 200);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blocks.size()));
}
BENCHMARK(PoolBurst);

void HeapBurst(benchmark::State& state)
{
    std::vector<void*> blocks(1000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            blocks[i] = ::operator new(8 + i % 200);
        for (std::size_t i = blocks.size(); i-- > 0;)
            ::operator delete(blocks[i], 8 + i % 200);
        benchmark::ClobberMemory();
    }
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
