/*
 * Draws one frame of an image sequence, cut to a rectangle in the frame's own coordinates. Draw
 * works out the visible part afresh on each call from the two clip corners, so other code can move
 * a corner between draws and the visible edge follows.
 */
#include "game/shop/microgames/ClippedSpriteAI.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/FPointProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/ContentChoice.h"

#include <algorithm>

namespace {

void RegisterClippedSpriteAI(CClassInfo* classInfo)
{
    using Clipped = CClippedSpriteAI;
    classInfo->AddProperty(NewSequenceChoice("Image Sequence", TATTERLY_MEMBER(Clipped, m_ImageSequence)));
    classInfo->AddProperty(new CFPointProperty("Clip Top Left", TATTERLY_MEMBER(Clipped, m_ClipTopLeft),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    // The defaults leave a frame whole when it lies between (0, 0) and (999, 999); a part at
    // negative coordinates stays hidden until the top left corner is moved.
    classInfo->AddProperty(new CFPointProperty("Clip Bottom Right", TATTERLY_MEMBER(Clipped, m_ClipBottomRight),
                                               kPropertyListed, 999.0f, 999.0f, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CClippedSpriteAI, CSpriteAI, 1.0f, &RegisterClippedSpriteAI)

void CClippedSpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
}

void CClippedSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    CSequence* const sequence = m_ImageSequence > 0 ? GetSequenceList().GetAt(m_ImageSequence) : nullptr;
    CFrame* const frame = sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    if (frame && record.m_Proxy) {
        const CFRect bounds{static_cast<float>(frame->GetLeft()), static_cast<float>(frame->GetTop()),
                            static_cast<float>(frame->GetLeft() + frame->GetWidth()),
                            static_cast<float>(frame->GetTop() + frame->GetHeight())};
        // The clip is narrowed to the frame, since the corners may lie far outside it: a frame
        // from 0 to 800 with a clip from 200 to 999 draws 200 to 800.
        const CFRect clip{std::max(bounds.m_Left, m_ClipTopLeft.m_X), std::max(bounds.m_Top, m_ClipTopLeft.m_Y),
                          std::min(bounds.m_Right, m_ClipBottomRight.m_X),
                          std::min(bounds.m_Bottom, m_ClipBottomRight.m_Y)};
        // Corners that meet or cross, such as left 300 and right 300, leave nothing to draw.
        if (clip.m_Left < clip.m_Right && clip.m_Top < clip.m_Bottom) {
            CColor white;
            white.Set(255, 255, 255, 255);
            // The cut part keeps its place: the sub-rectangle is drawn where it lies in the whole frame.
            CBlitXParams blit(frame, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
            blit.m_SubRect = clip;
            record.m_Proxy->Render(blit);
        }
    }
    CSpriteAI::Draw(record);
}
