#pragma once

#include "graphics/blit/ProcessorInfo.h"

#include <cstdint>
#include <cstring>
#include <vector>

// The vector forms of the kernels that this processor runs, each as the processor info that forces it through the
// override; the plain form is the reference they are compared with.
struct CVectorFormCase {
    const char* name;
    CProcessorInfo info;
};

inline const CProcessorInfo g_PlainProcessor{0, 0, 0, 0};

inline std::vector<CVectorFormCase> GetRunnableVectorForms()
{
    const CProcessorInfo& detected = GetProcessorInfo();
    std::vector<CVectorFormCase> forms = {{"SSE2", {1, 1, 0, 0}}};
    if (detected.m_Sse41)
        forms.push_back({"SSE4.1", {1, 1, 1, 0}});
    if (detected.m_Avx2)
        forms.push_back({"AVX2", {1, 1, 1, 1}});
    return forms;
}

// Pseudo-random 32-bit pixels from a seed, the same on every run.
inline void FillPixels(uint8_t* bytes, size_t count, uint32_t seed)
{
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t pixel = seed ^ (seed >> 15);
        std::memcpy(bytes + 4 * i, &pixel, 4);
    }
}
