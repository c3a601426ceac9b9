#pragma once

#include "core/lists/VirtualArray.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// An uncompressed 32-bit TGA, stored bottom row first, every pixel the colour (blue, green, red, alpha in the word's
// bytes from the lowest).
inline std::string MakeSolidTga(int width, int height, uint32_t bgra)
{
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 32;
    bytes[17] = 8;
    for (int i = 0; i < width * height; ++i)
        for (int b = 0; b < 4; ++b)
            bytes += static_cast<char>((bgra >> (8 * b)) & 0xFF);
    return bytes;
}

// The list's entry names, joined by commas.
inline std::string ListNames(CVirtualArray& list)
{
    std::string names;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        names += std::string(i ? "," : "") + list.GetItemName(static_cast<int32_t>(i));
    return names;
}

// A data root of the test's own, with frames kept at 32 bits as the game keeps them; both go back when the test
// ends.
class ResourceFolderTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) { m_Folder.Write(name, bytes); }

    TempFolder m_Folder;

private:
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
};
