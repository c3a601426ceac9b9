#pragma once

#include <cstdint>

// What the kernels may use of the processor. The vector forms of the kernels give the same results on every x86-64
// processor; the plain forms stay for processors without the extensions, and tests reach them through the override.
struct CProcessorInfo {
    uint8_t m_Mmx = 0;
    uint8_t m_Sse = 0;
};

// Feature bits of the detection masks.
enum : uint32_t { ProcessorMmx = 1, ProcessorSse = 2, ProcessorSse2 = 4, Processor3DNow = 8 };

// Detected on the first call; the same record afterwards (or the override while one is set).
const CProcessorInfo& GetProcessorInfo();
// The features the processor reports and that may be used (both masks are the same here: the operating system
// supports every feature the processor reports).
uint32_t DetectProcessor();

// Tests: answer this record in place of the detected one until called again with null.
void SetProcessorInfoOverride(const CProcessorInfo* info);
