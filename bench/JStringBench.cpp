// The string's common operations: copies and assignments (a shared block: one pointer copy and one increment),
// appends, comparisons and formatting. Each prints "jstring/std": how many times faster than the standard library
// doing the same (std::string, strcasecmp, strcasestr, snprintf) it is, measured in the same run (below 1: slower).
#include "MedianTime.h"

#include "core/strings/JString.h"

#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Pits CJString against the standard library, one benchmark for each operation. Each benchmark
// sets up its texts, then hands Run two callables that do matching work, the CJString one first
// and the standard one second. Run drives the first through the benchmark loop and then times both
// for the ratio, so swapping the two would invert the result. Each callable passes its result to
// DoNotOptimize, which keeps the compiler from dropping work whose result is otherwise unused.
const char kPath[] = "Data/Levels/Shop 03/Customers/Properties.txt";

// Runs the operation as the benchmark, then times it and its standard-library anchor side by side.
template <class Operation, class Anchor>
void Run(benchmark::State& state, Operation operation, Anchor anchor)
{
    for (auto _ : state)
        operation();
    // One call is too short for the clock, so each timing covers 20000. The callable is copied,
    // but those that capture by reference still work on the caller's strings, which outlive Run.
    const auto repeated = [](auto once) {
        return [once] {
            for (int i = 0; i < 20000; ++i)
                once();
        };
    };
    // Anchor time over operation time: medians of 4 ms and 2 ms give 2, twice as fast. This comes
    // after the loop, so it adds nothing to the benchmark's own time.
    state.counters["jstring/std"] =
        bench_timing::MedianSeconds(7, repeated(anchor)) / bench_timing::MedianSeconds(7, repeated(operation));
}

void Copy(benchmark::State& state)
{
    const CJString text(kPath);
    const std::string standard(kPath);
    Run(
        state,
        [&] {
            CJString copy(text);
            benchmark::DoNotOptimize(copy.GetText());
        },
        [&] {
            // At 44 characters the path outgrows the inline buffer of the common std::string
            // implementations, so this copy allocates and frees.
            std::string copy(standard);
            benchmark::DoNotOptimize(copy.data());
        });
}
BENCHMARK(Copy);

void Assign(benchmark::State& state)
{
    const CJString text(kPath);
    CJString target;
    const std::string standard(kPath);
    std::string standardTarget;
    Run(
        state,
        [&] {
            target = text;
            benchmark::DoNotOptimize(target.GetText());
            // Emptied so that the next call assigns to an empty string again, not to one already
            // holding this text.
            target.Empty();
        },
        [&] {
            standardTarget = standard;
            benchmark::DoNotOptimize(standardTarget.data());
            standardTarget.clear();
            // clear() alone keeps the capacity, and later assignments would then only copy
            // characters into it.
            standardTarget.shrink_to_fit();
        });
}
BENCHMARK(Assign);

void ConstructFromCString(benchmark::State& state)
{
    Run(
        state,
        [] {
            CJString text(kPath);
            benchmark::DoNotOptimize(text.GetText());
        },
        [] {
            std::string text(kPath);
            benchmark::DoNotOptimize(text.data());
        });
}
BENCHMARK(ConstructFromCString);

void AppendText(benchmark::State& state)
{
    Run(
        state,
        [] {
            CJString path("Data");
            path.AppendPathComponent("Levels");
            path.AppendPathComponent("Shop 03");
            path.Append(".txt");
            benchmark::DoNotOptimize(path.GetText());
        },
        [] {
            // The anchor carries its separators in the literals and ends as "Data/Levels/Shop
            // 03.txt".
            std::string path("Data");
            path += "/Levels";
            path += "/Shop 03";
            path += ".txt";
            benchmark::DoNotOptimize(path.data());
        });
}
BENCHMARK(AppendText);

void AppendChars(benchmark::State& state)
{
    const int64_t count = state.range(0);
    Run(
        state,
        [count] {
            CJString line;
            // Neither side reserves room, so the cost of growing is part of the measurement.
            for (int64_t i = 0; i < count; ++i)
                line.AppendChar('x');
            benchmark::DoNotOptimize(line.GetText());
        },
        [count] {
            std::string line;
            for (int64_t i = 0; i < count; ++i)
                line.push_back('x');
            benchmark::DoNotOptimize(line.data());
        });
    // Counts appended characters of the benchmark loop only, not those of the ratio timings;
    // iterations() is final once Run has returned.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AppendChars)->Arg(16)->Arg(256);

void Compare(benchmark::State& state)
{
    const CJString a(kPath);
    // Differs from kPath first at index 41, in the extension, so a comparison from the front
    // passes over nearly the whole text.
    const CJString b("Data/Levels/Shop 03/Customers/Properties.TXT");
    const std::string standardA(kPath);
    const std::string standardB("Data/Levels/Shop 03/Customers/Properties.TXT");
    Run(
        state, [&] { benchmark::DoNotOptimize(a.Compare(b)); },
        [&] { benchmark::DoNotOptimize(standardA.compare(standardB)); });
}
BENCHMARK(Compare);

void CompareNoCase(benchmark::State& state)
{
    const CJString a(kPath);
    // Equal to kPath but for case, so strcasecmp has to read all 44 characters to return 0.
    const CJString b("DATA/LEVELS/SHOP 03/CUSTOMERS/PROPERTIES.TXT");
    Run(
        state, [&] { benchmark::DoNotOptimize(a.CompareNoCase(b)); },
        [&] { benchmark::DoNotOptimize(strcasecmp(a.GetText(), b.GetText())); });
}
BENCHMARK(CompareNoCase);

void FindNoCase(benchmark::State& state)
{
    const CJString a(kPath);
    // The match starts at index 30, after the folders.
    Run(
        state, [&] { benchmark::DoNotOptimize(a.FindNoCase("properties")); },
        [&] { benchmark::DoNotOptimize(strcasestr(a.GetText(), "properties")); });
}
BENCHMARK(FindNoCase);

void Format(benchmark::State& state)
{
    // Both targets outlive the calls, so later calls write over an earlier result.
    CJString text;
    std::string standard;
    Run(
        state,
        [&] {
            text.Format("%s/%s %d.txt", "Levels", "Shop", 3);
            benchmark::DoNotOptimize(text.GetText());
        },
        [&] {
            char formatted[64];
            std::snprintf(formatted, sizeof formatted, "%s/%s %d.txt", "Levels", "Shop", 3);
            // Copied so that the anchor too ends with a string that owns its text, here
            // "Levels/Shop 3.txt".
            standard = formatted;
            benchmark::DoNotOptimize(standard.data());
        });
}
BENCHMARK(Format);

void SubstituteInt(benchmark::State& state)
{
    Run(
        state,
        [] {
            CJString text("Level %d");
            text.SubstituteInt(7, 1, 2);
            benchmark::DoNotOptimize(text.GetText());
        },
        [] {
            // Built on each call to match the construction of text above; the result, "Level 7",
            // takes 8 of the 16 bytes with its terminator.
            const std::string pattern("Level %d");
            char substituted[16];
            std::snprintf(substituted, sizeof substituted, pattern.c_str(), 7);
            std::string text(substituted);
            benchmark::DoNotOptimize(text.data());
        });
}
BENCHMARK(SubstituteInt);

} // namespace
