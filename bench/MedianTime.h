#pragma once

// Timing for the ratios the benchmarks print: a benchmark and its anchor are timed side by side in the same run,
// each as the median of a few timings, so that the ratio holds on a busy machine where the rates alone do not.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <utility>
#include <vector>

namespace bench_timing {

inline double Median(std::vector<double> values)
{
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    return values[middle];
}

// The median seconds of `repeats` timings of `work`, each after `prepare`, which is not timed.
template <class Prepare, class Work>
double MedianSeconds(int repeats, Prepare prepare, Work work)
{
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(std::move(seconds));
}

template <class Work>
double MedianSeconds(int repeats, Work work)
{
    return MedianSeconds(repeats, [] {}, work);
}

// The median, over `repeats` pairs timed one right after the other, of the time of `top` over the time of `bottom`
// (each after its own untimed preparation): both of a pair meet the same load of a shared machine.
template <class PrepareTop, class Top, class PrepareBottom, class Bottom>
double MedianRatio(int repeats, PrepareTop prepareTop, Top top, PrepareBottom prepareBottom, Bottom bottom)
{
    std::vector<double> ratios;
    for (int i = 0; i < repeats; ++i)
        ratios.push_back(MedianSeconds(1, prepareTop, top) / MedianSeconds(1, prepareBottom, bottom));
    return Median(std::move(ratios));
}

// The processor time this process spends on `work`: what other processes take of a core it shares is not counted,
// as the wall clock counts it.
template <class Work>
double ProcessorSeconds(Work work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// As MedianRatio, in processor time: on a core shared with other work, a timing of some milliseconds is often cut
// by another process in one timing of a pair and not in the other, which swings the wall clock's ratio by half.
template <class Top, class Bottom>
double MedianProcessorRatio(int repeats, Top top, Bottom bottom)
{
    std::vector<double> ratios;
    for (int i = 0; i < repeats; ++i) {
        const double topSeconds = ProcessorSeconds(top);
        ratios.push_back(topSeconds / ProcessorSeconds(bottom));
    }
    return Median(std::move(ratios));
}

} // namespace bench_timing
