#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// A working folder of the test's own holding a copy of the sample content as "Data", the way the game's folder holds
// it, so a game made there reads and writes nothing in the source tree. While it lives the test clock runs from 50 s
// and the headless message queue starts empty; at its end the working folder, the data root, the settings file name
// and the real clock are put back. A game made there must be deleted before the folder ends.
class SampleContentFolder : public TempFolder {
public:
    SampleContentFolder();
    ~SampleContentFolder();
    SampleContentFolder(const SampleContentFolder&) = delete;
    SampleContentFolder& operator=(const SampleContentFolder&) = delete;

private:
    std::filesystem::path m_OldFolder;
    std::string m_OldRoot;
};
