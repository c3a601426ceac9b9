#pragma once

#include <cstdint>

// What the kernels may use of the processor. The vector forms of the kernels give the same results on every x86-64
// processor; the plain forms stay for processors without the extensions, and tests reach them through the override.
struct CProcessorInfo {
    uint8_t m_Mmx = 0;
    uint8_t m_Sse = 0;
    uint8_t m_Sse41 = 0;
    uint8_t m_Avx2 = 0;
};

// Feature bits of the detection masks.
enum : uint32_t {
    ProcessorMmx = 1,
    ProcessorSse = 2,
    ProcessorSse2 = 4,
    Processor3DNow = 8,
    ProcessorSse41 = 16,
    ProcessorAvx2 = 32
};

// The widest form of a kernel the processor info allows: AVX2 (eight pixels a step), SSE4.1 and SSE2 (four), or the
// plain per-pixel form. Every form gives the same bytes; kernels ask on each call, so the override reaches them.
enum class VectorForm { Plain, Sse2, Sse41, Avx2 };
VectorForm GetVectorForm();

// Detected on the first call; the same record afterwards (or the override while one is set).
const CProcessorInfo& GetProcessorInfo();
// The features the processor reports and that may be used (both masks are the same here: the operating system
// supports every feature the processor reports).
uint32_t DetectProcessor();

// Tests: answer this record in place of the detected one until called again with null.
void SetProcessorInfoOverride(const CProcessorInfo* info);
