/*
 * Checks that the default frame list answers, for each sequence of the shared sequence list, that
 * sequence's name and first frame. The fixture writes one sequence as a folder of two images and
 * one as a single image, then opens the sequence list on them; the frame list itself is never
 * opened.
 */
#include "graphics/frames/DefaultFrameList.h"

#include "core/DataPath.h"
#include "core/JString.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/FrameSettings.h"
#include "graphics/frames/Sequence.h"
#include "graphics/frames/SequenceList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// An uncompressed 32-bit TGA of one colour (blue, green, red, alpha in the word's bytes from the lowest).
std::string MakeTga(int width, int height, uint32_t bgra)
{
    // The header stays zero but for the image type (2, uncompressed true colour), the size and the
    // depth. Only the low byte of width and height is written, so neither side may pass 255.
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

// The sequence list of the game, opened on a data root of the test's own and emptied when the test ends.
class DefaultFrameListTest : public testing::Test {
protected:
    // The depth is read here, before the body replaces it with 32, so the destructor can restore
    // it.
    DefaultFrameListTest() : m_Depth(GetDefaultBitDepth())
    {
        SetDataRoot(m_Folder.Path().string().c_str());
        SetDefaultBitDepth(32);
        m_Folder.Write("Resources/-Bow/A.TGA", MakeTga(1, 1, 0xFF0000FF));
        m_Folder.Write("Resources/-Bow/B.TGA", MakeTga(1, 1, 0xFF00FF00));
        m_Folder.Write("Resources/-Ribbon.TGA", MakeTga(2, 2, 0xFFFF0000));
        GetSequenceList().Open(nullptr, "Resources", 0);
    }
    ~DefaultFrameListTest() override
    {
        // Members are destroyed after this body, so the entries go while the folder still exists.
        GetSequenceList().ClearEntries();
        SetDefaultBitDepth(m_Depth);
        SetDataRoot(".");
    }

    TempFolder m_Folder;
    int32_t m_Depth;
};

} // namespace

TEST_F(DefaultFrameListTest, AnswersTheFirstFrameOfEachSequenceByTheSequencesNames)
{
    CDefaultFrameList& frames = GetDefaultFrameList();
    CJString name;
    EXPECT_STREQ(frames.GetListName(name).GetText(), "Frames");
    ASSERT_EQ(frames.GetCount(), 2u);
    EXPECT_STREQ(frames.GetItemName(0), "Bow");
    // The index found here also serves the sequence list below, so both lists must number alike.
    const int32_t bow = frames.Find("Bow", -1);
    auto* const first = static_cast<CFrame*>(frames.GetItemObject(bow));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel(first->GetLeft(), first->GetTop()), 0xFF0000FFu);
    EXPECT_EQ(GetSequenceList().GetAt(bow)->GetCount(), 2);
    EXPECT_EQ(first, GetFirstFrameOfSequence(bow));
    EXPECT_EQ(static_cast<CFrame*>(frames.GetObjectAt(frames.Find("Ribbon", -1)))->GetWidth(), 2);
}
