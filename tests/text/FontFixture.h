#pragma once

#include "text/fonts/TrueTypeFileList.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The game's default face, as the sample data ships it.
inline std::string DefaultFacePath()
{
    return SourcePath("data/Resources/Fonts/!default.ttf");
}

// A data root of the test's own holding the default face at "Resources/Fonts/!default.ttf", with frames kept at 32
// bits as the game keeps them. The TrueType list is filled once per process; every fixture's root has the same
// layout, so its entries hold in each.
class FontFixture : public testing::Test {
protected:
    FontFixture()
    {
        const std::filesystem::path fonts = m_Folder.Path() / "Resources/Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(DefaultFacePath(), fonts / "!default.ttf");
        EnumerateTrueTypeFiles();
    }

    TempFolder m_Folder;

private:
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
};
