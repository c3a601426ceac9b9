#pragma once

// Timing for the ratios the benchmarks print: a benchmark and its anchor are timed side by side in the same run,
// each as the median of a few timings, so that the ratio holds on a busy machine where the rates alone do not.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench_timing {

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
    std::nth_element(seconds.begin(), seconds.begin() + repeats / 2, seconds.end());
    return seconds[static_cast<size_t>(repeats / 2)];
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
    std::nth_element(ratios.begin(), ratios.begin() + repeats / 2, ratios.end());
    return ratios[static_cast<size_t>(repeats / 2)];
}

} // namespace bench_timing
