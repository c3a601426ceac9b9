/*
 * Builds the content folder the overlay tests run on and wraps the global font, sequence and
 * layout lists that read from it. The constructor only writes files; a test adds its own layouts
 * and then calls OpenLibraries, after which the lookups by name can work. The lists are shared by
 * the whole process, so the destructor empties them for the next test. The pixel helpers compare
 * canvases without depending on that content.
 */
#include "OverlayContent.h"

#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptionsList.h"

#include <gtest/gtest.h>

namespace {

// An uncompressed 32-bit TGA stored top row first, every pixel the colour (0xAARRGGBB).
std::string SolidTga(int width, int height, uint32_t argb)
{
    // Starts from an 18-byte header of zeros and sets only the fields that matter. Width and
    // height fill just their low byte, so each must stay below 256.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 32;
    bytes[17] = 0x28;
    // Writes the lowest byte first, giving blue, green, red, alpha: kBlue, 0xFF0000FF, becomes FF
    // 00 00 FF.
    for (int i = 0; i < width * height; ++i)
        for (int b = 0; b < 4; ++b)
            bytes += static_cast<char>((argb >> (8 * b)) & 0xFF);
    return bytes;
}

} // namespace

OverlayContent::OverlayContent()
{
    m_Folder.Write("Resources/-Blue.TGA", SolidTga(4, 4, kBlue));
    m_Folder.Write("Resources/-Green.TGA", SolidTga(4, 4, kGreen));
    m_Folder.Write("Resources/-Red.TGA", SolidTga(4, 4, kRed));
    // Entry 0 of the font list stands for no font, as in the game's content.
    m_Folder.Write("Resources/Fonts/!None.FONT.TXT", "CFont\r\n{\r\n\tFont Family=!default.ttf\r\n}\r\n");
    m_Folder.Write("Resources/Fonts/Test Font.FONT.TXT", "CFont\r\n{\r\n\tFont Family=!default.ttf\r\n\tPoint Size=12\r\n}\r\n");
    m_Folder.Write("Resources/Fonts/Small Font.FONT.TXT", "CFont\r\n{\r\n\tFont Family=!default.ttf\r\n\tPoint Size=8\r\n}\r\n");
    // Letters whose red channel tells which they are: A is 10, B 20 and so on.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        m_Folder.Write(std::string("Resources/-Letter ") + letter + ".TGA",
                       SolidTga(4, 4, 0xFF000000u | static_cast<uint32_t>((letter - 'A' + 1) * 10) << 16));
}

OverlayContent::~OverlayContent()
{
    // Layouts go first, since they refer to entries of the other two lists.
    GetFrameOverlayOptionsList().ClearEntries();
    GetSequenceList().ClearEntries();
    GetFontList().ClearEntries();
}

void OverlayContent::WriteLayout(const std::string& name, const std::string& text)
{
    m_Folder.Write("Resources/" + name + ".FOO", text);
}

void OverlayContent::OpenLibraries()
{
    // Fonts and sequences are opened before the layouts that name them.
    GetFontList().Open("Fonts", "Resources|Fonts", 0);
    GetSequenceList().Open(nullptr, "Resources", 0);
    GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
}

int32_t OverlayContent::SequenceIndex(const char* name)
{
    return GetSequenceList().Find(name, -1);
}

CFont& OverlayContent::FindFont(const char* name)
{
    CFont* const font = GetFontList().GetAt(GetFontList().Find(name, -1));
    EXPECT_NE(font, nullptr);
    return *font;
}

bool OverlayContent::AnyInk(const CFrame& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Only the alpha byte is looked at, so an opaque black pixel counts as ink.
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            if ((canvas.GetPixel(x, y) >> 24) != 0)
                return true;
    return false;
}

int32_t OverlayContent::CountDifferences(const CFrame& a, const CFrame& b)
{
    int32_t differences = 0;
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        for (int32_t x = 0; x < a.GetWidth(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                ++differences;
    return differences;
}
