/*
 * Shows one sequence as a picture that can be played, stepped through and marked. A single float
 * position drives it: Update moves it on by time, the step methods set it to a whole frame, and
 * drawing, pressing and measuring cut it down to a frame index. The sequence is borrowed, and
 * without one these methods return early. A press writes into the same coordinate list that Draw
 * reads, so the mark moves at the next draw.
 */
#include "graphics/frames/sequences/SequenceBrowserItem.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"

#include <cmath>

namespace {

// Nine pixels: white in the middle, opaque black around it, so the mark shows on any picture.
void DrawCross(CFrameInterface& destination, int32_t x, int32_t y)
{
    CColor black;
    black.SetRGBA(0, 0, 0, 255);
    CColor white;
    white.SetRGBA(255, 255, 255, 255);
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            destination.SetPixel(x + dx, y + dy, dx == 0 && dy == 0 ? white : black);
}

} // namespace

CSequenceBrowserItem::CSequenceBrowserItem(CVirtualTree* tree, int32_t data)
    : CImageBrowserItemBridge(tree, data), m_Sequence(GetSequenceList().GetAt(data))
{
}

CSequenceBrowserItem::CSequenceBrowserItem(CSequence* sequence)
    : CImageBrowserItemBridge(nullptr, 0), m_Sequence(sequence)
{
}

int32_t CSequenceBrowserItem::GetFrameIndex() const
{
    // The cast drops the fraction, so 2.75 still shows frame 2.
    return static_cast<int32_t>(m_Position);
}

void CSequenceBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (!m_Sequence)
        return;
    const int32_t index = GetFrameIndex();
    if (CFrame* const frame = m_Sequence->GetFrame(index))
        destination.BlitAt(*frame, point.m_X, point.m_Y, GetBlitTypeFromIndex(*m_Sequence));
    if (m_ShowHotSpot)
        DrawCross(destination, point.m_X, point.m_Y);
    if (m_ShowCoordinates) {
        const CSequenceOfCoordinates* const coordinates = GetCoordinates(*m_Sequence);
        // The list can be shorter than the sequence until OnPress grows it, so the index is
        // checked against the list's own count.
        if (coordinates && index >= 0 && index < coordinates->GetCount()) {
            const CRect::CPoint& mark = coordinates->GetAt(index);
            DrawCross(destination, point.m_X + mark.m_X, point.m_Y + mark.m_Y);
        }
    }
}

void CSequenceBrowserItem::Update(float seconds)
{
    if (!m_Playing || !m_Sequence || m_Sequence->GetCount() <= 0)
        return;
    const float count = static_cast<float>(m_Sequence->GetCount());
    const float advanced = m_Position + m_Sequence->GetFramesPerSecond() * seconds;
    // A rate from a damaged file must not leave the position outside the frames or spin a loop for long.
    if (!std::isfinite(advanced))
        return;
    m_Position = advanced;
    // Far or negative positions are folded by fmod, so the loop below runs at most once or twice.
    // With 4 frames, -1.5 becomes 2.5, while 5.5 is under 8 and is left to the loop, which makes
    // it 1.5. A position of -4 folds to exactly 4, which the loop turns into 0.
    if (m_Position >= count * 2.0f || m_Position < 0.0f)
        m_Position = std::fmod(m_Position, count) + (m_Position < 0.0f ? count : 0.0f);
    while (m_Position >= count)
        m_Position -= count;
}

bool CSequenceBrowserItem::OnPress(bool flag, const CRect::CPoint& point)
{
    if (!m_ShowCoordinates || m_Playing || flag || !m_Sequence)
        return false;
    CSequenceOfCoordinates* const coordinates = GetCoordinates(*m_Sequence);
    if (!coordinates)
        return false;
    const int32_t index = GetFrameIndex();
    // Growing comes before the index check, so a frame that has no coordinate yet can take one. A
    // longer list is not cut.
    if (coordinates->GetCount() < m_Sequence->GetCount())
        coordinates->SetCount(m_Sequence->GetCount());
    if (index < 0 || index >= coordinates->GetCount())
        return false;
    coordinates->SetAt(index, point);
    return true;
}

void CSequenceBrowserItem::GetBounds(CRect& bounds)
{
    if (!m_Sequence)
        return;
    m_Sequence->GetFrame(GetFrameIndex());
    m_Sequence->GetBounds(bounds);
}

void CSequenceBrowserItem::StepBack()
{
    if (!m_Sequence)
        return;
    // Steps count from the whole frame and lose the fraction: 2.75 goes back to 1.0, and with 4
    // frames 0.5 wraps to 3.0.
    int32_t index = GetFrameIndex() - 1;
    if (index < 0)
        index = m_Sequence->GetCount() - 1;
    m_Position = static_cast<float>(index);
}

void CSequenceBrowserItem::StepForward()
{
    if (!m_Sequence)
        return;
    int32_t index = GetFrameIndex() + 1;
    if (index >= m_Sequence->GetCount())
        index = 0;
    m_Position = static_cast<float>(index);
}

CImageBrowserItemBridge* CreateSequenceBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CSequenceBrowserItem(tree, data);
}
