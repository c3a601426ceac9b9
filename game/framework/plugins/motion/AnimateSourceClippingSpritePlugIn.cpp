/*
 * Draws part of an image over its sprite through a moving clip rectangle. Update only advances the
 * time; OnDrawEnd turns it into a fraction, interpolates the corners, cuts the rectangle to the
 * frame and renders what is left. Start rewinds the time, which puts the rectangle back at its A
 * corners.
 */
#include "game/framework/plugins/motion/AnimateSourceClippingSpritePlugIn.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/sprites/SequenceById.h"

#include <algorithm>

namespace {

void RegisterAnimateSourceClipping(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Sequence",
                                             TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_Sequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    // TATTERLY_MEMBER supplies two values, the member's offset and its size, which fill the last
    // two fields.
    struct Corner {
        const char* name;
        int32_t offset;
        int32_t size;
    } const corners[] = {
        {"Top Left A", TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_TopLeftA)},
        {"Top Left B", TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_TopLeftB)},
        {"Bottom Right A", TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_BottomRightA)},
        {"Bottom Right B", TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_BottomRightB)},
    };
    for (const Corner& corner : corners)
        classInfo->AddProperty(
            new CFPointProperty(corner.name, corner.offset, corner.size, kPropertyListed, 0.0f, 0.0f, nullptr));
    // The trailing blank is part of the property's name and must stay, as files spell it that way.
    classInfo->AddProperty(new CFloatProperty("Duration ", "seconds",
                                              TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_Duration),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Seconds Passed",
                                              TATTERLY_MEMBER(CAnimateSourceClippingSpritePlugIn, m_SecondsPassed),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAnimateSourceClippingSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterAnimateSourceClipping)

void CAnimateSourceClippingSpritePlugIn::Start(const CPlugInStartContext&)
{
    m_SecondsPassed = 0.0f;
}

void CAnimateSourceClippingSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    m_SecondsPassed += info.m_Dt;
    if (m_Duration <= m_SecondsPassed) {
        // Held at the duration, so the fraction in OnDrawEnd stops at 1 and the rectangle rests on
        // its B corners.
        m_SecondsPassed = m_Duration;
        info.m_Done = true;
    }
}

void CAnimateSourceClippingSpritePlugIn::OnDrawEnd(const CPlugInDrawInfo& info)
{
    CSequence* const sequence = FindSequenceById(m_Sequence);
    CFrame* const frame = sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    if (!frame || !info.m_ProxyFrame)
        return;
    // A duration of 0 would divide 0 by 0, so it goes straight to the B corners. Otherwise, 0.5
    // seconds into 2 gives 0.25, and a left edge going from 0 to 100 stands at 25.
    const float t = m_Duration == 0.0f ? 1.0f : m_SecondsPassed / m_Duration;
    CFRect clip;
    clip.m_Left = Lerp(m_TopLeftA.m_X, m_TopLeftB.m_X, t);
    clip.m_Top = Lerp(m_TopLeftA.m_Y, m_TopLeftB.m_Y, t);
    clip.m_Right = Lerp(m_BottomRightA.m_X, m_BottomRightB.m_X, t);
    clip.m_Bottom = Lerp(m_BottomRightA.m_Y, m_BottomRightB.m_Y, t);
    CRect bounds;
    frame->GetRect(bounds);
    // Cuts the rectangle to the frame's own bounds, so corners set beyond the image ask for no
    // pixels outside it.
    clip.m_Left = std::max(clip.m_Left, static_cast<float>(bounds.m_Left));
    clip.m_Top = std::max(clip.m_Top, static_cast<float>(bounds.m_Top));
    clip.m_Right = std::min(clip.m_Right, static_cast<float>(bounds.m_Right));
    clip.m_Bottom = std::min(clip.m_Bottom, static_cast<float>(bounds.m_Bottom));
    // Draws nothing when the rectangle is empty, crossed over or wholly outside the image. Written
    // as a negated test, it also catches NaN edges.
    if (!(clip.m_Left < clip.m_Right && clip.m_Top < clip.m_Bottom))
        return;
    CColor white;
    white.Set(255, 255, 255, 255);
    // Placed at 0, 0 because the proxy frame already stands at the sprite's position.
    CBlitXParams blit(frame, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
    blit.m_SubRect = clip;
    info.m_ProxyFrame->Render(blit);
}
