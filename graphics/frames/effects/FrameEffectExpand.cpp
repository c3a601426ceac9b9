/*
 * Grows a shape by drawing the whole source again at each whole-pixel offset within an ellipse.
 * GetOutputRect widens the input by both radii, and Apply walks the ellipse's bounding box, cut
 * down to offsets that can touch the destination. Each stamp goes through DrawEffectPiece with the
 * same colour.
 */
#include "graphics/frames/effects/FrameEffectExpand.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <algorithm>
#include <cstdint>

namespace {

void RegisterFrameEffectExpandProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFPointProperty("Radius", TATTERLY_MEMBER(CFrameEffectExpand, m_Radius),
                                               kPropertyListed, 2.25f, 2.25f, nullptr));
    auto* const color = new CColorProperty("Blit Color", TATTERLY_MEMBER(CFrameEffectExpand, m_BlitColor),
                                           kPropertyListed, 255, 255, 255, 255);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectExpand, CFrameEffect, 1.0f, &RegisterFrameEffectExpandProperties)

CFrameEffectExpand::CFrameEffectExpand()
{
    ConstructMembers();
    m_BlitColor.SetRGBA(255, 255, 255, 255);
}

CRect& CFrameEffectExpand::GetOutputRect(CRect& out, const CRect& in)
{
    const CRect source = in;
    out.m_Left = FloorToInt(static_cast<float>(source.m_Left) - m_Radius[0]);
    out.m_Top = FloorToInt(static_cast<float>(source.m_Top) - m_Radius[1]);
    out.m_Right = CeilToInt(static_cast<float>(source.m_Right) + m_Radius[0]);
    out.m_Bottom = CeilToInt(static_cast<float>(source.m_Bottom) + m_Radius[1]);
    return out;
}

void CFrameEffectExpand::Apply(CFrame& source, CFrameInterface& destination)
{
    const float radiusX = m_Radius[0];
    const float radiusY = m_Radius[1];
    // Negated comparisons refuse NaN as well, and radiusY cannot be zero in the division below.
    if (!(radiusX > 0.0f) || !(radiusY > 0.0f))
        return;
    const float r2 = radiusX * radiusX;
    // Rows are scaled by k so the ellipse becomes a circle of radius x.
    const float k = radiusX / radiusY;
    // Stamps that cannot reach the destination draw nothing, so a radius from a file far larger than any frame
    // costs no more than one that just covers it.
    CRect from;
    CRect to;
    source.GetRect(from);
    destination.GetRect(to);
    // A stamp at x covers the source's columns moved by x, so only offsets that bring them up to
    // the destination's columns matter. With source columns 0 to 10, destination -3 to 13 and
    // radius 1000, x runs only from -13 to 13. The differences are taken in 64 bits so that
    // far-apart edges cannot overflow.
    const int64_t firstX = std::max<int64_t>(FloorToInt(-radiusX), int64_t{to.m_Left} - from.m_Right);
    const int64_t lastX = std::min<int64_t>(CeilToInt(radiusX), int64_t{to.m_Right} - from.m_Left);
    const int64_t firstY = std::max<int64_t>(FloorToInt(-radiusY), int64_t{to.m_Top} - from.m_Bottom);
    const int64_t lastY = std::min<int64_t>(CeilToInt(radiusY), int64_t{to.m_Bottom} - from.m_Top);
    for (int64_t y = firstY; y <= lastY; ++y) {
        for (int64_t x = firstX; x <= lastX; ++x) {
            const float row = static_cast<float>(y) * k;
            const float column = static_cast<float>(x);
            // With both radii 2.25 the limit is 5.0625: offset (1, 2) gives 5 and is drawn, (2, 2)
            // gives 8 and is not, 21 stamps in all.
            if (r2 >= row * row + column * column)
                DrawEffectPiece(destination, source, column, static_cast<float>(y), m_BlitColor);
        }
    }
}
