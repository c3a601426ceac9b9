#include "graphics/blit/ProcessorInfo.h"

namespace {

const CProcessorInfo* g_Override = nullptr;

CProcessorInfo MakeDetectedInfo()
{
    const uint32_t features = DetectProcessor();
    CProcessorInfo info;
    info.m_Mmx = (features & ProcessorMmx) != 0 ? 1 : 0;
    info.m_Sse = (features & ProcessorSse) != 0 ? 1 : 0;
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
    g_Override = info;
}
