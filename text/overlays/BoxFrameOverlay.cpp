/*
 * Paints a rectangle as nested one-pixel outlines and then fills what they leave free. Draw keeps
 * a working rectangle that starts at the full box and shrinks with each outline, so the fill gets
 * the remainder and does not run under the border. The box lies wholly within its position and
 * size: a wider outline grows inward and takes room from the fill.
 */
#include "text/overlays/BoxFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/overlays/FrameOverlayDrawParams.h"

namespace {

void RegisterBox(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Positon", TATTERLY_MEMBER(CBoxFrameOverlay, m_Position),
                                              kPropertyListed, 100, 100, nullptr));
    classInfo->AddProperty(new CPointProperty("Size", TATTERLY_MEMBER(CBoxFrameOverlay, m_Size), kPropertyListed,
                                              100, 100, nullptr));
    // Both colours keep their alpha: a clear one draws nothing.
    auto* const fill = new CColorProperty("Fill Color", TATTERLY_MEMBER(CBoxFrameOverlay, m_FillColor),
                                          kPropertyListed, 0, 0, 0, 255);
    fill->SetHasAlpha(1);
    classInfo->AddProperty(fill);
    auto* const outline = new CColorProperty("Outline Color", TATTERLY_MEMBER(CBoxFrameOverlay, m_OutlineColor),
                                             kPropertyListed, 255, 255, 255, 255);
    outline->SetHasAlpha(1);
    classInfo->AddProperty(outline);
    // A width of 0 gives no outline, and the fill then covers the whole box.
    classInfo->AddProperty(new CIntProperty("Outline Width", "pixels", TATTERLY_MEMBER(CBoxFrameOverlay, m_OutlineWidth),
                                            kPropertyListed, 1, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CBoxFrameOverlay, CFrameOverlay, 1.0f, &RegisterBox)

CBoxFrameOverlay::CBoxFrameOverlay()
{
    ConstructMembers();
}

CBoxFrameOverlay::~CBoxFrameOverlay()
{
    DestroyMembers();
}

void CBoxFrameOverlay::GetDescription(CJString& out, const char* remove)
{
    // There is no content text to tell boxes apart, so the description is the class's display name
    // followed by a blank.
    DescribeAs(out, remove, CJString());
}

void CBoxFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    // Only the corner moves; the size stays, so the whole box shifts.
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CBoxFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (!params.m_pTarget)
        return;
    CFrameInterface& target = *params.m_pTarget;
    CRect rect = CRect::FromCorner(m_Position.m_X, m_Position.m_Y, m_Size.m_X, m_Size.m_Y);
    // One outline per pixel of width, each inside the last, until nothing is left inside.
    for (int32_t i = 0; i < m_OutlineWidth; ++i) {
        // Stops a width larger than the box can hold. A 4 by 10 box with width 5 gets outlines of
        // 4 by 10 and 2 by 8, then stops at 0 by 6.
        if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0)
            break;
        if (m_OutlineColor.m_Alpha != 0)
            target.DrawRectOutline(rect, m_OutlineColor);
        // Shrinks even when the outline is clear, so a clear outline still keeps its margin around
        // the fill. One pixel goes from each side: a 100 by 100 box with width 3 leaves 94 by 94
        // to fill.
        rect = CRect{rect.m_Left + 1, rect.m_Top + 1, rect.m_Right - 1, rect.m_Bottom - 1};
    }
    // The size is tested again because the loop may have used up the rectangle.
    if (m_FillColor.m_Alpha != 0 && rect.GetWidth() > 0 && rect.GetHeight() > 0)
        target.FillRect(rect, m_FillColor);
}
