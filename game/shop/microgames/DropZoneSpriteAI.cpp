/*
 * Stacks sprites down a rectangle that starts at the position of the zone's own sprite. Sprites
 * are first collected with Add; ArrangeItems then goes over them twice, once to fit their widths
 * and sum their heights, and once to place them using that sum. So the sprites have to be added
 * before the arranging, and the zone's own sprite has to exist at that time. The zone keeps plain
 * pointers and does not delete the sprites.
 */
#include "game/shop/microgames/DropZoneSpriteAI.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/IntProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/microgames/DraggableSpritePlugIn.h"

#include <cmath>

namespace {

void RegisterDropZoneSpriteAI(CClassInfo* classInfo)
{
    using Zone = CDropZoneSpriteAI;
    classInfo->AddProperty(new CFPointProperty("Size", TATTERLY_MEMBER(Zone, m_Size), kPropertyListed, 50.0f, 50.0f,
                                               nullptr));
    classInfo->AddProperty(NewSequenceChoice("Item Background", TATTERLY_MEMBER(Zone, m_ItemBackground)));
    classInfo->AddProperty(new CIntProperty("Background Margin Pixels",
                                            TATTERLY_MEMBER(Zone, m_BackgroundMarginPixels), kPropertyListed, 10,
                                            nullptr, 0, 0));
}

CDraggableSpritePlugIn* DragOf(CSprite& sprite)
{
    return static_cast<CDraggableSpritePlugIn*>(sprite.FindPlugInOfClass(CDraggableSpritePlugIn::SGetClassInfo()));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CDropZoneSpriteAI, CSpriteAI, 1.0f, &RegisterDropZoneSpriteAI)

void CDropZoneSpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
}

void CDropZoneSpriteAI::ArrangeItems(CRandom& random)
{
    CSequence* const background = m_ItemBackground > 0 ? GetSequenceList().GetAt(m_ItemBackground) : nullptr;
    CFrame* const backgroundFrame = background ? background->GetFrame(0) : nullptr;
    int32_t heights = 0;
    for (CSprite* const sprite : m_Placed) {
        CRect bounds;
        sprite->GetBounds(bounds);
        // Scales by the ratio of widths: a piece 80 wide at scale 1 in a zone 50 wide gets scale
        // 0.625. The bounds are read again because the steps below need the new size.
        if (bounds.GetWidth() > 0 && static_cast<float>(bounds.GetWidth()) > m_Size.m_X) {
            sprite->SetUniformScale(sprite->GetScale().m_X * m_Size.m_X / static_cast<float>(bounds.GetWidth()));
            sprite->GetBounds(bounds);
        }
        CDraggableSpritePlugIn* const drag = DragOf(*sprite);
        if (drag && drag->m_BackgroundWanted && backgroundFrame) {
            CRect plate{backgroundFrame->GetLeft(), backgroundFrame->GetTop(),
                        backgroundFrame->GetLeft() + backgroundFrame->GetWidth(),
                        backgroundFrame->GetTop() + backgroundFrame->GetHeight()};
            // The margin comes off each side, so a plate 100 wide with a margin of 10 leaves 80
            // for the piece, and a piece 100 wide is scaled by 0.8. A plate with no width left
            // after the margin does not scale the piece.
            plate.Inflate(-m_BackgroundMarginPixels, -m_BackgroundMarginPixels);
            if (plate.GetWidth() > 0 && plate.GetWidth() < bounds.GetWidth()) {
                sprite->SetUniformScale(sprite->GetScale().m_X * static_cast<float>(plate.GetWidth()) /
                                        static_cast<float>(bounds.GetWidth()));
                sprite->GetBounds(bounds);
            }
            drag->m_BackgroundSequence = m_ItemBackground;
            const int32_t plateCentreX = (backgroundFrame->GetLeft() * 2 + backgroundFrame->GetWidth()) / 2;
            const int32_t plateCentreY = (backgroundFrame->GetTop() * 2 + backgroundFrame->GetHeight()) / 2;
            // Puts the plate's centre on the piece's centre: with bounds from 10 to 50 and a plate
            // centred at 0, the offset is 30.
            drag->m_BackgroundOffset[0] = (bounds.m_Left + bounds.m_Right) / 2 - plateCentreX;
            drag->m_BackgroundOffset[1] = (bounds.m_Top + bounds.m_Bottom) / 2 - plateCentreY;
        }
        heights += bounds.GetHeight();
    }
    const CSprite* const own = GetOwner();
    // The layout starts from the zone's position, so without a sprite of its own the pieces are
    // scaled but not moved.
    if (!own)
        return;
    int32_t spare = static_cast<int32_t>(m_Size.m_Y) - heights;
    const int32_t count = static_cast<int32_t>(m_Placed.size());
    // Pieces too tall together share the excess among the joints between them. Three pieces of 40
    // in a height of 100 are 20 over, so each joint overlaps by 10: they start at 0, 30 and 60 and
    // end at 100. A single piece has no joint and hangs over the bottom.
    const int32_t overlap = spare < 0 && count > 1 ? -spare / (count - 1) : 0;
    int32_t y = static_cast<int32_t>(own->GetPosition().m_Y);
    for (CSprite* const sprite : m_Placed) {
        CRect bounds;
        sprite->GetBounds(bounds);
        if (spare > 0) {
            // Each gap is taken out of the spare height, so the gaps together cannot push the
            // stack past the bottom.
            const int32_t gap = static_cast<int32_t>(random.Next(static_cast<uint32_t>(spare)));
            y += gap;
            spare -= gap;
        }
        float left = own->GetPosition().m_X;
        const int32_t room = RoundFloatToInt(m_Size.m_X - static_cast<float>(bounds.GetWidth()));
        // Without this test a negative room would turn into a huge unsigned range.
        if (room > 0)
            left += static_cast<float>(random.Next(static_cast<uint32_t>(room)));
        // Bounds are relative to the sprite's position: its top left corner lands on (left, y).
        sprite->SetPosition(left - static_cast<float>(bounds.m_Left), static_cast<float>(y - bounds.m_Top));
        y += bounds.GetHeight() - overlap;
    }
}

void CDropZoneSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    if (record.m_Proxy) {
        CColor white;
        white.Set(255, 255, 255, 255);
        const int32_t right = RoundFloatToInt(m_Size.m_X);
        const int32_t bottom = RoundFloatToInt(m_Size.m_Y);
        record.m_Proxy->DrawLine(0, 0, right, 0, white);
        record.m_Proxy->DrawLine(right, 0, right, bottom, white);
        record.m_Proxy->DrawLine(right, bottom, 0, bottom, white);
        record.m_Proxy->DrawLine(0, bottom, 0, 0, white);
    }
    CSpriteAI::Draw(record);
}
