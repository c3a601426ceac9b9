// The string's common operations: copies and assignments (a shared block: one pointer copy and one increment),
// appends, comparisons and formatting.
#include "core/strings/JString.h"

#include <benchmark/benchmark.h>

namespace {

const char kPath[] = "Data/Levels/Shop 03/Customers/Properties.txt";

void Copy(benchmark::State& state)
{
    const CJString text(kPath);
    for (auto _ : state) {
        CJString copy(text);
        benchmark::DoNotOptimize(copy.GetText());
    }
}
BENCHMARK(Copy);

void Assign(benchmark::State& state)
{
    const CJString text(kPath);
    CJString target;
    for (auto _ : state) {
        target = text;
        benchmark::DoNotOptimize(target.GetText());
        target.Empty();
    }
}
BENCHMARK(Assign);

void ConstructFromCString(benchmark::State& state)
{
    for (auto _ : state) {
        CJString text(kPath);
        benchmark::DoNotOptimize(text.GetText());
    }
}
BENCHMARK(ConstructFromCString);

void AppendText(benchmark::State& state)
{
    for (auto _ : state) {
        CJString path("Data");
        path.AppendPathComponent("Levels");
        path.AppendPathComponent("Shop 03");
        path.Append(".txt");
        benchmark::DoNotOptimize(path.GetText());
    }
}
BENCHMARK(AppendText);

void AppendChars(benchmark::State& state)
{
    const int64_t count = state.range(0);
    for (auto _ : state) {
        CJString line;
        for (int64_t i = 0; i < count; ++i)
            line.AppendChar('x');
        benchmark::DoNotOptimize(line.GetText());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AppendChars)->Arg(16)->Arg(256);

void Compare(benchmark::State& state)
{
    const CJString a(kPath);
    const CJString b("Data/Levels/Shop 03/Customers/Properties.TXT");
    for (auto _ : state)
        benchmark::DoNotOptimize(a.Compare(b));
}
BENCHMARK(Compare);

void CompareNoCase(benchmark::State& state)
{
    const CJString a(kPath);
    const CJString b("DATA/LEVELS/SHOP 03/CUSTOMERS/PROPERTIES.TXT");
    for (auto _ : state)
        benchmark::DoNotOptimize(a.CompareNoCase(b));
}
BENCHMARK(CompareNoCase);

void FindNoCase(benchmark::State& state)
{
    const CJString a(kPath);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.FindNoCase("properties"));
}
BENCHMARK(FindNoCase);

void Format(benchmark::State& state)
{
    CJString text;
    for (auto _ : state) {
        text.Format("%s/%s %d.txt", "Levels", "Shop", 3);
        benchmark::DoNotOptimize(text.GetText());
    }
}
BENCHMARK(Format);

void SubstituteInt(benchmark::State& state)
{
    for (auto _ : state) {
        CJString text("Level %d");
        text.SubstituteInt(7, 1, 2);
        benchmark::DoNotOptimize(text.GetText());
    }
}
BENCHMARK(SubstituteInt);

} // namespace
