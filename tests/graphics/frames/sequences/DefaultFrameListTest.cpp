/*
 * Checks the default frame list, a view over the shared sequence list that answers with the first
 * frame of a sequence. The fixture writes a folder of two pictures and a single picture, then
 * opens the sequence list on them. The test asks the frame list by name and by index and compares
 * the answers with the sequences themselves.
 */
#include "graphics/frames/sequences/DefaultFrameList.h"

#include "../ResourceFolderTest.h"

#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The sequence list of the game, opened on a data root of the test's own and emptied when the test ends.
class DefaultFrameListTest : public ResourceFolderTest {
protected:
    DefaultFrameListTest()
    {
        m_Folder.Write("Resources/-Bow/A.TGA", MakeSolidTga(1, 1, 0xFF0000FF));
        m_Folder.Write("Resources/-Bow/B.TGA", MakeSolidTga(1, 1, 0xFF00FF00));
        m_Folder.Write("Resources/-Ribbon.TGA", MakeSolidTga(2, 2, 0xFFFF0000));
        // The pictures have to be on disk before this call, since opening is what lists them.
        GetSequenceList().Open(nullptr, "Resources", 0);
    }
    ~DefaultFrameListTest() override { GetSequenceList().ClearEntries(); }
};

} // namespace

TEST_F(DefaultFrameListTest, AnswersTheFirstFrameOfEachSequenceByTheSequencesNames)
{
    CDefaultFrameList& frames = GetDefaultFrameList();
    CJString name;
    EXPECT_STREQ(frames.GetListName(name).GetText(), "Frames");
    ASSERT_EQ(frames.GetCount(), 2u);
    EXPECT_STREQ(frames.GetItemName(0), "Bow");
    // The index found here is used on the sequence list below as well, so both lists must number
    // their entries alike.
    const int32_t bow = frames.Find("Bow", -1);
    auto* const first = static_cast<CFrame*>(frames.GetItemObject(bow));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel(first->GetLeft(), first->GetTop()), 0xFF0000FFu);
    EXPECT_EQ(GetSequenceList().GetAt(bow)->GetCount(), 2);
    EXPECT_EQ(first, GetFirstFrameOfSequence(bow));
    EXPECT_EQ(static_cast<CFrame*>(frames.GetObjectAt(frames.Find("Ribbon", -1)))->GetWidth(), 2);
}
