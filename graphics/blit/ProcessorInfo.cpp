/*
 * Turns the processor's reported features into one record of usable extensions and picks from it
 * the widest vector form the kernels may take. Detection runs once, on the first request that
 * finds no override; an override is answered ahead of it and leaves the detected record untouched,
 * so clearing the override brings that record back.
 */
#include "graphics/blit/ProcessorInfo.h"

namespace {

const CProcessorInfo* g_Override = nullptr;

CProcessorInfo MakeDetectedInfo()
{
    const uint32_t features = DetectProcessor();
    CProcessorInfo info;
    info.m_Mmx = (features & ProcessorMmx) != 0 ? 1 : 0;
    info.m_Sse = (features & ProcessorSse) != 0 ? 1 : 0;
    info.m_Sse41 = (features & ProcessorSse41) != 0 ? 1 : 0;
    info.m_Avx2 = (features & ProcessorAvx2) != 0 ? 1 : 0;
    return info;
}

} // namespace

uint32_t DetectProcessor()
{
    uint32_t features = 0;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("mmx"))
        features |= ProcessorMmx;
    if (__builtin_cpu_supports("sse"))
        features |= ProcessorSse;
    if (__builtin_cpu_supports("sse2"))
        features |= ProcessorSse2;
    // The AVX2 answer includes the operating system's saving of the wide registers.
    if (__builtin_cpu_supports("sse4.1"))
        features |= ProcessorSse41;
    if (__builtin_cpu_supports("avx2"))
        features |= ProcessorAvx2;
#endif
    return features;
}

const CProcessorInfo& GetProcessorInfo()
{
    if (g_Override)
        return *g_Override;
    static const CProcessorInfo detected = MakeDetectedInfo();
    return detected;
}

void SetProcessorInfoOverride(const CProcessorInfo* info)
{
    // Just the pointer is kept, so the record must stay alive until the override is replaced or
    // cleared.
    g_Override = info;
}

VectorForm GetVectorForm()
{
    const CProcessorInfo& info = GetProcessorInfo();
    if (info.m_Avx2)
        return VectorForm::Avx2;
    if (info.m_Sse41)
        return VectorForm::Sse41;
    return info.m_Sse ? VectorForm::Sse2 : VectorForm::Plain;
}
