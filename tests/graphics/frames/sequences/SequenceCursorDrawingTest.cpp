/*
 * Checks how a sequence serves as the mouse cursor. The bounds of a chosen frame are first asked
 * of the drawing interface directly, then the shared mouse state draws the same cursor onto a
 * canvas whose pixels are read back. The mouse state outlives the test, so it is put back at the
 * end.
 */
#include "graphics/frames/sequences/SequenceCursorDrawing.h"

#include "core/input/CursorDrawing.h"
#include "core/input/MouseState.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A frame of one opaque colour, its hot spot at its upper-left corner's (-left, -top).
CFrame* MakeCursorFrame(int32_t width, int32_t height, int32_t left, int32_t top, uint8_t red)
{
    auto* const frame = new CFrame;
    EXPECT_TRUE(frame->Create(width, height, 32));
    CColor color;
    color.SetRGBA(red, 0, 0, 255);
    frame->Fill(color);
    frame->SetCornerOffset(left, top);
    return frame;
}

} // namespace

TEST(SequenceCursorDrawing, TheMouseDrawsTheCursorsChosenFrameWithItsHotSpotAtThePointer)
{
    CSequence cursor;
    cursor.ResetToDefaults();
    cursor.AddFrame(MakeCursorFrame(3, 2, -1, 0, 100));
    cursor.AddFrame(MakeCursorFrame(2, 2, 0, 0, 200));
    CMouseState& mouse = GetMouseState();
    const bool enabled = mouse.EnableCursorImage();
    mouse.SetCursorImage(&cursor, 0, true, false);
    mouse.SetPosition(4, 5);

    CCursorDrawing drawing;
    drawing.m_Sequence = &cursor;
    drawing.m_FrameIndex = 1;
    drawing.m_X = 4;
    drawing.m_Y = 5;
    CRect bounds;
    // Frame 1 has its corner at the hot spot, so at (4, 5) it starts at x = 4 and ends at y = 5 +
    // 2 = 7.
    ASSERT_TRUE(GetSequenceCursorDrawing().GetFrameBounds(drawing, bounds));
    EXPECT_EQ(bounds.m_Left, 4);
    EXPECT_EQ(bounds.m_Bottom, 7);
    EXPECT_EQ(GetSequenceCursorDrawing().GetFrameCount(cursor), 2);

    CFrame canvas;
    ASSERT_TRUE(canvas.Create(10, 10, 32));
    canvas.Clear();
    mouse.DrawCursor(canvas);
    // The last frame (the set cursor starts there): 2 x 2 at the pointer.
    EXPECT_EQ(canvas.GetPixel(4, 5) >> 16 & 0xFF, 200u);
    EXPECT_EQ(canvas.GetPixel(5, 6) >> 16 & 0xFF, 200u);
    // Frame 0 starts one pixel left of the pointer and would have covered (3, 5), so a clear pixel
    // here tells the two frames apart.
    EXPECT_EQ(canvas.GetPixel(3, 5) >> 24, 0u);
    // The mouse holds the address of the local cursor, so it has to let go before the cursor is
    // destroyed.
    mouse.SetCursorImage(nullptr, 0, false, false);
    mouse.SetCursorImageEnabled(enabled);
}
