#pragma once

#include <cstdint>

// The engine's one clock: milliseconds that only go forward, carried past the wrap of the 32-bit system tick.
// Safe to call from the main thread and the timer thread at once.
int64_t GetTimeMs64();

// Ticks of GetTimeMs64 per second.
int64_t GetTimeFrequency();

// A function run once when the holder is destroyed (a static holder runs it at exit), or earlier by Run.
class CAtExitCall {
public:
    using Function = void (*)();

    explicit CAtExitCall(Function function = nullptr) : m_Function(function) {}
    ~CAtExitCall() { Run(); }
    CAtExitCall(const CAtExitCall&) = delete;
    CAtExitCall& operator=(const CAtExitCall&) = delete;

    void Set(Function function) { m_Function = function; }
    // Runs the function, if one is held, and forgets it, so it can never run twice.
    void Run();

private:
    Function m_Function;
};
