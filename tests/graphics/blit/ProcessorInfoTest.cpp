/*
 * Checks that the processor report is one shared object and that an override replaces it until
 * cleared with nullptr.
 */
#include "graphics/blit/ProcessorInfo.h"

#include <gtest/gtest.h>

TEST(ProcessorInfo, ReportsMmxAndSseOnThisProcessorOnce)
{
    const CProcessorInfo& first = GetProcessorInfo();
    EXPECT_EQ(first.m_Mmx, 1);
    EXPECT_EQ(first.m_Sse, 1);
    EXPECT_EQ(&GetProcessorInfo(), &first);
    EXPECT_EQ(DetectProcessor() & (ProcessorMmx | ProcessorSse | ProcessorSse2),
              ProcessorMmx | ProcessorSse | ProcessorSse2);
}

TEST(ProcessorInfo, TheOverrideStandsInUntilCleared)
{
    const CProcessorInfo plain{0, 0};
    SetProcessorInfoOverride(&plain);
    EXPECT_EQ(GetProcessorInfo().m_Mmx, 0);
    // Clearing also matters for later tests, which would otherwise still see the plain processor.
    SetProcessorInfoOverride(nullptr);
    EXPECT_EQ(GetProcessorInfo().m_Mmx, 1);
}
