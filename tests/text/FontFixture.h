#pragma once

#include "core/files/DataPath.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "text/fonts/TrueTypeFileList.h"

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
    FontFixture() : m_Depth(GetDefaultBitDepth())
    {
        const std::filesystem::path fonts = m_Folder.Path() / "Resources/Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(DefaultFacePath(), fonts / "!default.ttf");
        SetDataRoot(m_Folder.Path().string().c_str());
        SetDefaultBitDepth(32);
        EnumerateTrueTypeFiles();
    }
    ~FontFixture() override
    {
        SetDefaultBitDepth(m_Depth);
        SetDataRoot(".");
    }

    TempFolder m_Folder;

private:
    int32_t m_Depth;
};
