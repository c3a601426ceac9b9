#pragma once

#include "platform/system/Clock.h"

#include <cstdint>

// For its life the process runs on the test clock, starting at startMs; the real clock comes back at the end,
// however the test ends, so the tests after it never wait on a clock nobody advances.
class TestClockScope {
public:
    explicit TestClockScope(uint64_t startMs) { platform::UseTestClock(startMs); }
    ~TestClockScope() { platform::UseRealClock(); }
    TestClockScope(const TestClockScope&) = delete;
    TestClockScope& operator=(const TestClockScope&) = delete;
};
