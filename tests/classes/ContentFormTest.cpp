// The content's form: every object file of the game's content holds the bytes the game's own writer gives what the
// game reads from it, so that an editor that saves a file with no edit leaves it as it was. tools/rewrite_object_files
// (run last by scripts/make-content.sh) puts the files in that form; the test names each file that is not, with
// its first differing line. It then saves every entry of every library as the property window saves the entry it
// shows when it closes, and finds that no file of the content was written, made or taken away.
#include "core/files/FileListList.h"
#include "core/services/Service.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/libraries/ObjectFileLibrary.h"
#include "graphics/frames/sequences/SequenceList.h"

#include "support/ContentSnapshot.h"
#include "support/DataProblemRecorder.h"
#include "support/SampleContentFolder.h"

#include "host/IntroVideo.h"
#include "tools/ObjectFileForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadContentBytes(const std::string& path)
{
    std::ifstream file("Data/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// What the check found, on standard error, which the death test shows, and the child's end: 0 when it found nothing.
[[noreturn]] void ExitWith(const std::string& failures)
{
    std::fputs(failures.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(failures.empty() ? 0 : 1);
}

// Each object file against the bytes the writer gives what the game reads from it.
std::string FilesNotInTheWritersForm()
{
    std::string failures;
    int files = 0;
    ForEachObjectFileOfTheContent([&](const ObjectFileOfTheContent& file) {
        ++files;
        if (!file.m_Object) {
            failures += "data/" + file.m_Path + " does not read as an object of its library\n";
            return;
        }
        const std::string difference = FirstDifferingLine(ReadContentBytes(file.m_Path), WrittenForm(*file.m_Object));
        if (!difference.empty())
            failures += "data/" + file.m_Path + " is not in the form the game's writer gives it, at its " + difference +
                        " (the file's line, then the writer's)\n";
    });
    if (!failures.empty())
        failures += "Run tools/rewrite_object_files, which scripts/make-content.sh runs last, and commit what it "
                    "writes.\n";
    // The walk reaches every library: the content has some five hundred object files.
    if (files < 400)
        failures += "the walk found " + std::to_string(files) + " object files\n";
    return failures;
}

// Every entry of every library saved as the property window saves the entry it shows when it closes
// (SaveObjectFileReportingFailure, whose report an unchanged file makes moot), and what that wrote, made or took away.
// The sequences' pictures are left out, as each would build its frames and their cache: the properties a sequence
// holds once its pictures are loaded are those its file gives, which the walk of the files compares.
std::string FilesASaveWithNoEditTouches(const std::filesystem::path& content)
{
    const ContentSnapshot before(content);
    CFileListList& lists = GetFileListList();
    const CObjectFileLibrary* const sequences = &GetSequenceList();
    for (uint32_t i = 0; i < lists.GetCount(); ++i) {
        auto* const library = dynamic_cast<CObjectFileLibrary*>(lists.GetItem(static_cast<int32_t>(i)).m_List);
        if (!library)
            continue;
        for (uint32_t e = 0; e < library->GetCount(); ++e) {
            const auto entry = static_cast<int32_t>(e);
            if (library == sequences && CJString(library->GetItemName(entry)).CompareNoCase(kNoSequenceName) != 0)
                continue;
            (void)SaveObjectFile(library->GetObjectAt(entry));
        }
    }
    const std::string changes = before.Changes();
    return changes.empty() ? changes : "a save with no edit touched the content:\n" + changes;
}

[[noreturn]] void CheckTheContentsForm()
{
    CDataProblemRecorder problems;
    const CServiceBinding<CDataProblemReporter> reports(GetDataProblemReporterService(), problems);
    std::string failures;
    {
        // The content copied, without the intro video, which the libraries do not read and which would play.
        const SampleContentFolder content;
        LeaveOutTheIntroVideo(content.Path());
        OpenTheGamesLibraries();
        failures = FilesNotInTheWritersForm() + FilesASaveWithNoEditTouches(content.Path() / "Data");
        CloseTheGamesLibraries();
    }
    for (const std::string& problem : problems.m_Reports)
        failures += "reading the content reported: " + problem + "\n";
    ExitWith(failures);
}

} // namespace

// In a fork of its own, as the class walk: the game it starts leaves its lists and timers behind.
TEST(ContentForm, EveryObjectFileIsInTheFormTheGamesWriterGivesItSoASaveWithNoEditWritesNothing)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(CheckTheContentsForm(), testing::ExitedWithCode(0), "");
}
