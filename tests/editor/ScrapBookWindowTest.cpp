#include "editor/scrapbook/ScrapBookWindow.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "ui/JWindow.h"
#include "editor/scrapbook/ScrapBookData.h"
#include "support/DataProblemRecorder.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the scrap book over a window of its own and closes it with that window, which saves the book.
void OpenAndClose()
{
    auto over = std::make_unique<CJWindow>(nullptr);
    CScrapBookWindow::Open(*over);
    ASSERT_TRUE(CScrapBookWindow::IsOpen());
    over.reset();
    ASSERT_FALSE(CScrapBookWindow::IsOpen());
}

// The book goes with its window whatever the outcome, so a save that fails says so, and why where the write was
// refused for a reason; that reason belongs to its own failure and is not told again with a later one that has none
// (a read-only file is refused before any write is tried).
TEST(ScrapBookWindow, AFailedSaveWhenItClosesIsReportedWithItsOwnReasonOnly)
{
    CDataProblemRecorder recorder;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), recorder);
    const TempFolder folder;
    const WorkingFolderScope workingFolder(folder.Path());
    const std::string book = std::filesystem::path(CScrapBookData::kFileName).filename().string();

    std::filesystem::create_directory(folder / book);
    OpenAndClose();
    std::filesystem::remove(folder / book);
    const std::string locked = folder.Write(book, "");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    OpenAndClose();

    const std::string named = std::string("Could not save the scrap book \"") + CScrapBookData::kFileName + "\"";
    ASSERT_EQ(recorder.m_Reports.size(), 2u);
    EXPECT_EQ(recorder.m_Reports[0], named + ": a folder has its name.");
    EXPECT_EQ(recorder.m_Reports[1], named + ".");
}

} // namespace
