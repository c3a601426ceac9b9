#include "core/files/FileLastSeen.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc)
{
    std::ofstream(path, std::ios::binary | mode) << bytes;
}

// Another file in its place, as a tool that writes a new file and renames it over the old one leaves it.
void ReplaceFile(const std::filesystem::path& path, const std::string& bytes)
{
    const std::filesystem::path next = path.string() + ".new";
    WriteFile(next, bytes);
    std::filesystem::rename(next, path);
}

} // namespace

TEST(FileLastSeen, TellsAChangeOfTheFileOrItsBytesFromAFileWrittenAgainAsItWas)
{
    struct Case {
        const char* what;
        bool existed;
        std::function<void(const std::filesystem::path&)> change;
        bool changed;
    } const cases[] = {
        {"nothing done", true, [](const std::filesystem::path&) {}, false},
        {"replaced by other bytes", true, [](const std::filesystem::path& p) { ReplaceFile(p, "Bob"); }, true},
        {"replaced by the same bytes", true, [](const std::filesystem::path& p) { ReplaceFile(p, "Ann"); }, false},
        {"appended to", true, [](const std::filesystem::path& p) { WriteFile(p, "Bob", std::ios::app); }, true},
        {"written over in place", true, [](const std::filesystem::path& p) { WriteFile(p, "Bob"); }, true},
        {"taken away", true, [](const std::filesystem::path& p) { std::filesystem::remove(p); }, false},
        {"made where there was none", false, [](const std::filesystem::path& p) { WriteFile(p, "Bob"); }, true},
        {"none still", false, [](const std::filesystem::path&) {}, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path path = folder.Path() / "Stats.dat";
        if (c.existed)
            WriteFile(path, "Ann");
        CFileLastSeen seen;
        EXPECT_FALSE(seen.HasChanged(path.string())) << c.what << ": nothing taken";
        seen.Take(path.string());
        c.change(path);
        EXPECT_EQ(seen.HasChanged(path.string()), c.changed) << c.what;
        // What is taken after the change is the file as it is now.
        seen.Take(path.string());
        EXPECT_FALSE(seen.HasChanged(path.string())) << c.what << " taken again";
    }
}

// Through a link, the file it leads to is the one watched; the link replaced by a link elsewhere is another file.
TEST(FileLastSeen, WatchesTheFileALinkLeadsTo)
{
    TempFolder folder;
    WriteFile(folder.Path() / "Profiles.dat", "Ann");
    WriteFile(folder.Path() / "Other.dat", "Bob");
    const std::filesystem::path link = folder.Path() / "Stats.dat";
    std::filesystem::create_symlink(folder.Path() / "Profiles.dat", link);
    CFileLastSeen seen;
    seen.Take(link.string());
    WriteFile(folder.Path() / "Profiles.dat", "Cy", std::ios::app);
    EXPECT_TRUE(seen.HasChanged(link.string()));
    seen.Take(link.string());
    std::filesystem::remove(link);
    std::filesystem::create_symlink(folder.Path() / "Other.dat", link);
    EXPECT_TRUE(seen.HasChanged(link.string()));
}
