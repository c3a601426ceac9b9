/*
 * Checks how a tile style sheet is read from text and how a style turns its appearance into the
 * frame a tile shows. The fixture writes two images into a temporary data root and opens the
 * global sequence list on them. Tests then either read a style through ReadStyle or build one by
 * hand. The sequence list and the style array are both global, so the destructor empties them for
 * whatever runs next.
 */
#include "game/shop/tiles/TileStyleSheet.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/shop/tiles/Tile.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Two one-image sequences and a tile style file in a data root of the test's own.
class TileStyleSheetTest : public testing::Test {
protected:
    TileStyleSheetTest()
    {
        // The sequence name is the file name without the dash and the extension: "-Shirt.TGA" is
        // found as "Shirt".
        m_Folder.Write("Resources/-Plain.TGA", ReadImageFixture("raw32_top_down.tga"));
        m_Folder.Write("Resources/-Shirt.TGA", ReadImageFixture("raw24_bottom_up.tga"));
        GetSequenceList().Open(nullptr, "Resources", 0);
    }
    ~TileStyleSheetTest() override
    {
        // The destructor body runs before the members are destroyed, so this Open still happens
        // under the test's own data root.
        GetTileStyleSheetArray()->ClearEntries();
        GetTileStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetSequenceList().ClearEntries();
    }

    // Each element of lines must end in its own line break, because the closing brace is appended
    // directly. The result refers to an entry of the global array, so it must not be used after
    // ClearEntries.
    CTileStyleSheet& ReadStyle(const std::string& lines)
    {
        m_Folder.Write("Resources/Shirts.TileStyleSheet.txt", "CTileStyleSheet\r\n{\r\n" + lines + "}\r\n");
        GetTileStyleSheetArray()->Open(nullptr, "Resources", 0);
        return *GetTileStyleSheetArray()->GetAt(GetTileStyleSheetArray()->Find("Shirts", -1));
    }
    static int32_t Sequence(const char* name) { return GetSequenceList().Find(name, -1); }

    // Declared before m_DataRoot, which is initialised from its path, and therefore destroyed
    // after it.
    TempFolder m_Folder;

private:
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
};

} // namespace

TEST_F(TileStyleSheetTest, ReadsItsAppearanceAlsoUnderItsOlderName)
{
    // Both keys must fill the same field, m_Appearance.
    for (const char* name : {"Appearance", "Frame Index"}) {
        const CTileStyleSheet& style =
            ReadStyle(std::string(name) + "=Shirt\r\nRemoved By Color Powerup Sequence=Shirt\r\n");
        EXPECT_EQ(style.m_Appearance, Sequence("Shirt")) << name;
        EXPECT_EQ(style.m_RemovedByColorPowerupSequence, Sequence("Shirt"));
        // A sequence the file does not mention stays 0.
        EXPECT_EQ(style.m_WashingOverlaySequence, 0);
        // Empties the array so that the second pass finds the "Shirts" of the rewritten file, not
        // the entry of the first pass.
        GetTileStyleSheetArray()->ClearEntries();
    }
}

TEST_F(TileStyleSheetTest, ATileShowsTheFrameOfItsStylesAppearance)
{
    CTileStyleSheet& style = ReadStyle("Appearance=Shirt\r\n");
    CTile tile;
    style.UpdateTile(tile, 1.0f / 60.0f);
    const CFrame* const frame = style.GetFrame(tile);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetWidth(), kFixtureWidth);
    EXPECT_EQ(frame->GetHeight(), kFixtureHeight);
    // Compares pointers: the style hands out the sequence's own frame, not a copy.
    EXPECT_EQ(frame, GetSequenceList().GetAt(Sequence("Shirt"))->GetFrame(0));
    CTileStyleSheet unset;
    EXPECT_EQ(unset.GetFrame(tile), nullptr)
        << "a style without appearance shows nothing, not the first sequence";
}

TEST_F(TileStyleSheetTest, AnAppearanceTheSequenceListDoesNotHoldDrawsNothing)
{
    CTile tile;
    // Two negative indices, -1 being the fallback these tests pass to Find, and one far beyond the
    // two loaded sequences.
    for (const int32_t unresolved : {-1, -7, 1000}) {
        CTileStyleSheet style;
        style.m_Appearance = unresolved;
        EXPECT_EQ(style.GetFrame(tile), nullptr) << unresolved;
    }
}
