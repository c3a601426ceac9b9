/*
 * Draws the source once, moved by an offset and tinted by a colour. GetOutputRect moves and rounds
 * the input rectangle, ApplyToNewFrame sizes its new frame from that, and Apply then draws at the
 * unrounded offset, so both must treat the offset alike.
 */
#include "graphics/frames/effects/FrameEffectBlit.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

namespace {

void RegisterFrameEffectBlitProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CFPointProperty("Offset", TATTERLY_MEMBER(CFrameEffectBlit, m_Offset), kPropertyListed, 0.0f, 0.0f, nullptr));
    auto* const color = new CColorProperty("Blit Color", TATTERLY_MEMBER(CFrameEffectBlit, m_BlitColor),
                                           kPropertyListed, 255, 255, 255, 255);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectBlit, CFrameEffect, 1.0f, &RegisterFrameEffectBlitProperties)

CFrameEffectBlit::CFrameEffectBlit()
{
    ConstructMembers();
    m_BlitColor.SetRGBA(255, 255, 255, 255);
}

CRect& CFrameEffectBlit::GetOutputRect(CRect& out, const CRect& in)
{
    const CRect source = in;
    // Rounding outward keeps partly covered pixels: an offset of 1.5 takes edges 10 and 20 to 11.5
    // and 21.5, giving 11 and 22.
    out.m_Left = FloorToInt(static_cast<float>(source.m_Left) + m_Offset[0]);
    out.m_Top = FloorToInt(static_cast<float>(source.m_Top) + m_Offset[1]);
    out.m_Right = CeilToInt(static_cast<float>(source.m_Right) + m_Offset[0]);
    out.m_Bottom = CeilToInt(static_cast<float>(source.m_Bottom) + m_Offset[1]);
    return out;
}

void CFrameEffectBlit::Apply(CFrame& source, CFrameInterface& destination)
{
    DrawEffectPiece(destination, source, m_Offset[0], m_Offset[1], m_BlitColor);
}
