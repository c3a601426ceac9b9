/*
 * Checks that a worker style sheet takes the walking speed and feet offset its text gives, and
 * keeps 450 and (0, 60) for whatever is absent. Each case rewrites the same file, opens the global
 * array on it and looks the entry up by its file name.
 */
#include "game/shop/workers/WorkerStyleSheet.h"

#include "core/files/DataPath.h"

#include "support/DataRootScope.h"
#include "support/LibraryEntriesScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(WorkerStyleSheet, ReadsItsSpeedAndFeetWithTheirDefaultsForWhatTheFileLeavesOut)
{
    struct Case {
        const char* lines;
        float speed;
        float feetX;
        float feetY;
    } const cases[] = {
        {"", 450.0f, 0.0f, 60.0f},
        {"Walking Speed=300\r\n", 300.0f, 0.0f, 60.0f},
        {"Feet Offset=4,72.5\r\n", 450.0f, 4.0f, 72.5f},
    };
    TempFolder folder;
    const DataRootScope dataRoot(folder.Path());
    for (const Case& c : cases) {
        folder.Write("Resources/Assistant1.WorkerStyleSheet.txt",
                     std::string("CWorkerStyleSheet\r\n{\r\n") + c.lines + "}\r\n");
        // Lives for one pass and is made before Open, so it ends before the next case rewrites the
        // file.
        const LibraryEntriesScope entries(*GetWorkerStyleSheetArray());
        GetWorkerStyleSheetArray()->Open(nullptr, "Resources", 0);
        const CWorkerStyleSheet* const sheet =
            GetWorkerStyleSheetArray()->GetAt(GetWorkerStyleSheetArray()->FindOrReportMissing("Assistant1", -1));
        ASSERT_NE(sheet, nullptr);
        EXPECT_FLOAT_EQ(sheet->m_WalkingSpeed, c.speed) << c.lines;
        EXPECT_FLOAT_EQ(sheet->m_FeetOffset[0], c.feetX) << c.lines;
        EXPECT_FLOAT_EQ(sheet->m_FeetOffset[1], c.feetY) << c.lines;
    }
}
