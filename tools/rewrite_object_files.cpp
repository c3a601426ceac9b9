// Puts every object file of the game's content (data/) in the form the game's own writer gives it: each file is
// read as the game reads it, on the game's libraries opened as a started game opens them (so that every name a file
// gives, of a sequence, a font, a playfield or a station type, resolves to the entry the game finds), and written
// back through the writer, which the editors save with (CRLF line ends, floats as "%.12g", every property in the
// order of its class, defaults and all). A look through the editors with no edit then writes the same bytes, which
// the writer leaves alone, so it leaves `git status` clean; the test of the content's form
// (tests/classes/ContentFormTest.cpp) checks that every file is so.
//
// No value changes: before anything is written, each rewritten file's new bytes are read back through the same
// reader, and the object they give must hold the same text in every property (hidden ones too) as the object the
// old file gave, and must write the same bytes again. A file that fails either, or a read that reports a problem in
// the data, stops the tool before it writes anything.
//
// The object files are the entries of the game's resource libraries: the station types, characters, items, item
// types, periods, upgrades and slots, playfields, story chapters, tutorials, tile and worker style sheets, the game
// state, the layouts (.FOO), the fonts (.FONT.TXT), the general objects (.Object.txt, among them Levels.Object.txt),
// the sequences' properties (Properties.txt in a sequence folder, N.txt beside a one-picture sequence -N.TGA), the
// audio objects (.Audio.txt), the window themes (.JWindowSkin), the customer and background style sheets. Left out:
// the files that are not object files (data/README.md, Resources/Fonts/DejaVu-LICENSE.txt, the pictures, sounds,
// music, videos and the TrueType face); the "User Interface Textures" frame list, whose files are the one-picture
// sequences' properties of the same names, which the sequence list reads (the frame list takes its defaults for a
// file of another class and writes nothing); and the audio entries the game makes for the sounds that have no audio
// object, which have no file. No file of the content is read with reference tracking: the tracked form, with its
// table of referenced objects, is the players' profiles', which live outside data/.
//
// scripts/make-content.sh runs it last, after the scripts that write object files in their own form
// (tools/make_level_floors.py, tools/make_sample_sequences.py and the picture scripts' Properties.txt). On its own,
// after content was edited by hand or merged:
//
//   scripts/make-content.sh                      (everything), or, for this step alone, from the source root:
//   scripts/setup-debian.sh libvorbis-dev libtheora-dev libfreetype-dev    (what the tools' build needs)
//   cmake -S . -B build/tools -G Ninja -DTATTERLY_TOOLS=ON -DTATTERLY_TESTS=OFF -DTATTERLY_BENCH=OFF
//   cmake --build build/tools --target rewrite_object_files
//   build/tools/tools/rewrite_object_files [--check] [source root]
//
// It works on the source root it is run from, or the one given. With --check it writes nothing, lists each file not
// in the writer's form with its first differing line, and fails when there is one. It prints how many files it
// rewrote; a second run rewrites none.
#include "core/services/DataProblemReports.h"
#include "core/services/Service.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "host/start/AllClasses.h"
#include "host/start/ServiceBindings.h"

#include "platform/system/Clock.h"

#include "tools/ObjectFileForm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Keeps what the reads report as problems in the data: a name that does not resolve is fatal, but a problem the
// game only reports would be written back as the value the game fell back to.
class CProblemList final : public CDataProblemReporter {
public:
    void ReportDataProblem(const CJString& text) override { m_Problems.emplace_back(text.GetText()); }
    std::vector<std::string> m_Problems;
};

// A working folder of the tool's own, as the game's folder is: its "Data" links to the content, and the settings,
// the caches and the instance lock the started libraries write stay in it.
class CWorkingFolder {
public:
    explicit CWorkingFolder(const std::filesystem::path& data)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rewrite_object_files.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("rewrite_object_files: mkdtemp");
            std::exit(2);
        }
        m_Path = pattern;
        std::filesystem::create_directories(m_Path / "config");
        std::filesystem::create_directories(m_Path / "runtime");
        setenv("XDG_CONFIG_HOME", (m_Path / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_Path / "runtime").c_str(), 1);
        std::filesystem::create_directory_symlink(data, m_Path / "Data");
        std::filesystem::current_path(m_Path);
    }
    ~CWorkingFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;

private:
    std::filesystem::path m_Path;
};

struct CRewrite {
    std::string m_Path;
    CObject* m_Object;
    std::shared_ptr<CObject> m_Owned;
    std::string m_Difference;
};

int Run(const std::filesystem::path& root, bool check)
{
    const std::filesystem::path data = root / "data";
    if (!std::filesystem::is_directory(data / "Resources")) {
        std::fprintf(stderr, "rewrite_object_files: %s holds no content (data/Resources)\n", root.c_str());
        return 2;
    }
    // The game on the headless back ends, without a window or sound, on the test clock, so that the intro video and
    // the loading screen take no real time.
    setenv("TATTERLY_PLATFORM", "headless", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const CWorkingFolder folder(data);
    platform::UseTestClock(50000);
    RegisterAllClasses();
    BindServices();
    CProblemList problems;
    const CServiceBinding<CDataProblemReporter> reports(GetDataProblemReporterService(), problems);
    OpenTheGamesLibraries();

    std::vector<CRewrite> rewrites;
    std::vector<std::string> failures;
    int files = 0;
    ForEachObjectFileOfTheContent([&](const ObjectFileOfTheContent& file) {
        ++files;
        if (!file.m_Object) {
            failures.push_back(file.m_Path + ": it does not read as an object of its library");
            return;
        }
        const std::string old = ReadBytes(data / file.m_Path);
        const std::string written = WrittenForm(*file.m_Object);
        if (written == old)
            return;
        const std::unique_ptr<CObject> again = file.m_ReadAgain(written);
        if (!again) {
            failures.push_back(file.m_Path + ": its new form does not read");
            return;
        }
        const std::string valueChange = FirstDifferingLine(PropertyTexts(*file.m_Object), PropertyTexts(*again));
        if (!valueChange.empty()) {
            failures.push_back(file.m_Path + ": its new form reads as other values, at " + valueChange);
            return;
        }
        const std::string unsteady = FirstDifferingLine(written, WrittenForm(*again));
        if (!unsteady.empty()) {
            failures.push_back(file.m_Path + ": its new form, read and written, changes again at " + unsteady);
            return;
        }
        rewrites.push_back({file.m_Path, file.m_Object, file.m_Owned, FirstDifferingLine(old, written)});
    });
    for (const std::string& problem : problems.m_Problems)
        failures.push_back("a problem in the data: " + problem);
    if (!failures.empty()) {
        for (const std::string& failure : failures)
            std::fprintf(stderr, "rewrite_object_files: %s\n", failure.c_str());
        std::fprintf(stderr, "rewrite_object_files: nothing written\n");
        return 1;
    }

    if (check) {
        for (const CRewrite& rewrite : rewrites)
            std::printf("not in the writer's form: %s (%s)\n", rewrite.m_Path.c_str(), rewrite.m_Difference.c_str());
        std::printf("%zu of %d object files not in the writer's form\n", rewrites.size(), files);
        return rewrites.empty() ? 0 : 1;
    }
    int failed = 0;
    for (const CRewrite& rewrite : rewrites) {
        // The writer itself, as the editors' saves call it: the file's path from the data folder, "Data" here.
        if (!rewrite.m_Object->SaveToFile(rewrite.m_Path.c_str(), 0)) {
            std::fprintf(stderr, "rewrite_object_files: could not write %s\n", rewrite.m_Path.c_str());
            ++failed;
        }
    }
    std::printf("rewrote %zu of %d object files in the writer's form\n", rewrites.size() - failed, files);
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool check = false;
    std::filesystem::path root = std::filesystem::current_path();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--check] [source root]\n", argv[0]);
            return 2;
        } else {
            root = argv[i];
        }
    }
    const int result = Run(std::filesystem::absolute(root), check);
    // The started game's libraries and services are left to the end of the process: their order of teardown is the
    // shell's, which this program does not run.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
