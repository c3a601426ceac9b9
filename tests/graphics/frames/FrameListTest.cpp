/*
 * Checks how a frame list finds images in a folder, names them, and reads each one when it is
 * first asked for. The fixture points the data root at a temporary folder and sets the depth to 32
 * bits; the tests write files there, open a list and look at names, the load filter chain and the
 * frames. The last two tests need no folder: one draws a browser item, the other checks the cache
 * file extensions against the global compression and depth settings.
 */
#include "graphics/frames/FrameList.h"

#include "core/DataPath.h"
#include "core/JString.h"
#include "graphics/frames/Color.h"
#include "graphics/frames/FrameFilter.h"
#include "graphics/frames/FrameSettings.h"
#include "graphics/frames/StandAloneFrame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// An uncompressed 32-bit TGA of one colour (blue, green, red, alpha in the word's bytes from the lowest).
std::string MakeTga(int width, int height, uint32_t bgra)
{
    // Same header rule as any small TGA here: only the low bytes of the sides are stored, so a
    // side may be at most 255, and the pixels follow directly after 18 bytes.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 32;
    for (int i = 0; i < width * height; ++i)
        for (int b = 0; b < 4; ++b)
            bytes += static_cast<char>((bgra >> (8 * b)) & 0xFF);
    return bytes;
}

// Joins the names in index order, with a comma before each but the first, so a comparison with the
// result checks order as well as content. An empty list gives an empty string.
std::string Names(CVirtualArray& list)
{
    std::string names;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        names += std::string(i ? "," : "") + list.GetItemName(static_cast<int32_t>(i));
    return names;
}

// A data root of the test's own, with frames kept at 32 bits as the game keeps them.
class FrameListTest : public testing::Test {
protected:
    // Keeps the global depth before the body changes it, for the destructor to put back.
    FrameListTest() : m_Depth(GetDefaultBitDepth())
    {
        SetDataRoot(m_Folder.Path().string().c_str());
        SetDefaultBitDepth(32);
    }
    ~FrameListTest() override
    {
        SetDefaultBitDepth(m_Depth);
        SetDataRoot(".");
    }

    void Write(const std::string& name, const std::string& bytes) { m_Folder.Write(name, bytes); }

    TempFolder m_Folder;
    int32_t m_Depth;
};

} // namespace

TEST_F(FrameListTest, ListsImagesByNameAndReadsEachThroughTheDefaultChainOnFirstUse)
{
    // The four files cover the naming rules: the extension goes, a leading dash goes, a subfolder
    // stays as a prefix, and a file that is no image is left out.
    Write("Resources/UI/Button.TGA", MakeTga(2, 2, 0xFF2040FF));
    Write("Resources/UI/-Cape.TGA", MakeTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Sub/Hat.TGA", MakeTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Notes.txt", "not an image");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    EXPECT_EQ(Names(list), "Button,Cape,Sub/Hat");
    struct Case {
        const char* name;
        const char* path;
    } const cases[] = {{"Button", "Resources/UI/Button.txt"}, {"Sub/Hat", "Resources/UI/Sub/Hat.txt"}};
    for (const Case& c : cases) {
        CJString path;
        EXPECT_STREQ(list.GetFilePath(path, list.Find(c.name, -1)).GetText(), c.path);
    }

    // Opening only lists names. The chain is still unset here and is filled in by the first GetAt
    // below.
    EXPECT_FALSE(list.IsLoadFilterSet());
    CFrame* const button = list.GetAt(list.Find("Button", -1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsKindOf(CStandAloneFrame::SGetClassInfo()));
    EXPECT_EQ(button->GetWidth(), 2);
    EXPECT_TRUE(list.IsLoadFilterSet());
    EXPECT_TRUE(list.GetLoadFilter().Has(kFilterRemoveDeadAlpha));
    // The test never wrote this text file; reading the image left it beside the picture.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Resources/UI/Button.txt"));
}

TEST_F(FrameListTest, KeepsTheChainItIsGiven)
{
    Write("Resources/UI/Button.TGA", MakeTga(2, 2, 0xFF2040FF));
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    CFrameFilter given;
    given.Add(12);
    // The chain must be set before the first GetAt, which would otherwise install the default one.
    // The missing kFilterRemoveDeadAlpha below shows that the default was not added on top.
    list.SetLoadFilter(given);
    list.Open(nullptr, "Resources/UI", 0);
    ASSERT_NE(list.GetAt(0), nullptr);
    EXPECT_TRUE(list.GetLoadFilter().Has(kFilterChangeBitDepth));
    EXPECT_FALSE(list.GetLoadFilter().Has(kFilterRemoveDeadAlpha));
}

TEST_F(FrameListTest, ListsTheFrameCacheWhenTheFolderHoldsNoImage)
{
    // Resources/UI does not exist in this test, so the name can only come from the cache. An empty
    // file is enough, as no frame is read.
    Write("Cache/Resources/UI/Knob.FRAME", "");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    EXPECT_EQ(Names(list), "Knob");
}

TEST_F(FrameListTest, TwoImagesOfOneNameListOnceAndBuildingThemIsFatal)
{
    Write("Resources/UI/Button.TGA", MakeTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Button.PNG", "not read");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    EXPECT_EQ(Names(list), "Button");
    // The clash is tolerated while listing and ends the program only when the frame is built.
    // EXPECT_EXIT runs the call in a child process, so the exit with code 255 does not end the
    // test run.
    EXPECT_EXIT(list.GetAt(0), testing::ExitedWithCode(255), "more than one image file");
}

TEST(FrameBrowserItem, DrawsAFrameWithTheTransparentMaskAndTellsItsBounds)
{
    CFrame frame;
    frame.Create(2, 2, 32);
    CColor colour;
    colour.SetRGBA(10, 20, 30, 255);
    frame.Fill(colour);
    // With its corner at (-1, -1) the 2 x 2 frame drawn at (2, 2) covers pixels 1 to 2 on both
    // axes. So (1, 1) takes the frame's first pixel and (3, 3) stays clear.
    frame.SetCornerOffset(-1, -1);
    CFrameBrowserItem item(&frame);
    CFrame target;
    target.Create(4, 4, 32);
    target.Clear();
    item.Draw(target, CRect::CPoint{2, 2});
    EXPECT_EQ(target.GetPixel(1, 1), frame.GetPixel(-1, -1));
    EXPECT_EQ(target.GetPixel(3, 3), 0u);
    CRect bounds;
    // The bounds are relative to the hot spot, and the bottom edge is exclusive: -1 + 2 = 1.
    item.GetBounds(bounds);
    EXPECT_EQ(bounds.m_Left, -1);
    EXPECT_EQ(bounds.m_Bottom, 1);
}

TEST(FrameList, NamesCacheFilesByCompressionAndBitDepth)
{
    struct Case {
        bool compressed;
        int32_t depth;
        const char* extension;
    } const cases[] = {
        {true, 16, "FRAME"}, {false, 8, "frm"}, {false, 16, "frm16"}, {false, 24, "frm24"}, {false, 32, "frm32"},
    };
    // Both settings are global. The loop uses EXPECT and not ASSERT, so a failing case still
    // reaches the lines that restore them.
    const bool compressed = GetFrameCompression();
    const int32_t depth = GetDefaultBitDepth();
    for (const Case& c : cases) {
        SetFrameCompression(c.compressed);
        SetDefaultBitDepth(c.depth);
        EXPECT_STREQ(GetFrameCacheExtension(), c.extension) << c.compressed << " " << c.depth;
    }
    SetFrameCompression(compressed);
    SetDefaultBitDepth(depth);
}
