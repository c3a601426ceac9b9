#pragma once

#include "core/files/DataPath.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A font that measures a capital height of 10 (a toolkit unit of 2) and draws every character as nothing, without
// opening a face.
class CTenPixelFont : public CFont {
public:
    CTenPixelFont() { m_CapitalHeight = 10; }
    CFontGlyph& GetGlyph(uint32_t code) override { return GetRecord(code); }
};

// As above, with characters 6 pixels wide: only what the window code itself draws shows.
class CSixPixelFont : public CTenPixelFont {
public:
    CFontGlyph& GetGlyph(uint32_t code) override
    {
        CFontGlyph& glyph = GetRecord(code);
        glyph.m_Advance = code >= 32 ? 6 : 0;
        return glyph;
    }
};

// Pictures in the skin tests are grids of letters, one opaque colour per letter; '.' is a fully transparent pixel.
inline uint32_t LetterColor(char letter)
{
    if (letter < 'A' || letter > 'Z')
        return 0;
    const uint32_t n = static_cast<uint32_t>(letter - 'A') + 1;
    // Channels far apart for every letter, so a blend never lands on another letter's colour.
    return 0xFF000000u | ((n * 9u) << 16) | ((255u - n * 9u) << 8) | ((n * 37u) & 0xFFu);
}

// The picture as a 32-bit TGA stored top row first.
inline std::string MakeLetterTga(const std::vector<std::string>& rows)
{
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 32;
    bytes[17] = 0x28;
    for (const std::string& row : rows)
        for (const char letter : row)
            for (int b = 0; b < 4; ++b)
                bytes += static_cast<char>((LetterColor(letter) >> (8 * b)) & 0xFF);
    return bytes;
}

// The frame's pixels as letters: '.' where nothing was drawn (alpha 0), '?' for a colour no letter has. Rows are
// joined by '\n'.
inline std::string LetterPicture(const CFrame& frame)
{
    std::string picture;
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        if (y)
            picture += '\n';
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            const uint32_t pixel = frame.GetPixel(frame.GetLeft() + x, frame.GetTop() + y);
            char letter = (pixel >> 24) == 0 ? '.' : '?';
            for (char c = 'A'; c <= 'Z' && letter == '?'; ++c)
                if (LetterColor(c) == pixel)
                    letter = c;
            picture += letter;
        }
    }
    return picture;
}

inline std::string JoinRows(const std::vector<std::string>& rows)
{
    std::string joined;
    for (const std::string& row : rows)
        joined += (joined.empty() ? "" : "\n") + row;
    return joined;
}

// A 32-bit frame of that size with nothing drawn in it.
inline void MakeCanvas(CFrame& frame, int32_t width, int32_t height)
{
    ASSERT_TRUE(frame.Create(width, height, 32));
    frame.Clear();
}

// A data root of the test's own whose "Resources" images become the sequences, and so the default frame list's
// entries; frames stay at 32 bits. Everything goes back when the test ends.
class SkinResourceTest : public testing::Test {
protected:
    ~SkinResourceTest() override { GetSequenceList().ClearEntries(); }

    // A one-image sequence of that name; call OpenImages once all are written.
    void WriteImage(const std::string& name, const std::vector<std::string>& rows)
    {
        m_Folder.Write("Resources/-" + name + ".TGA", MakeLetterTga(rows));
    }
    void OpenImages() { GetSequenceList().Open(nullptr, "Resources", 0); }
    int32_t ImageIndex(const char* name) { return GetSequenceList().Find(name, -1); }

    TempFolder m_Folder;

private:
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
};
