/*
 * Shows a text layout at a sprite for a set time, fades it out and then marks the sprite deleted.
 * ShowScoreBalloon builds the sprite and its AI, hands both over to the playfield and has the
 * message placed clear of others at once; Update repeats that placement while the balloon lives.
 * DrawDeferred and GetCover both go through DrawLayout, one into the real target and one into a
 * measuring frame, so the measured cover follows what is drawn. One clock, m_TimeSinceCreate,
 * drives the deletion, the opacity and the layout's own time.
 */
#include "game/framework/display/ScoreBalloonAI.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/display/FloatingMessagePlacement.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>

namespace {

// The point of a balloon's layout that lands on its sprite.
constexpr int32_t kAnchor = 200;

void RegisterScoreBalloonAI(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Foo", TATTERLY_MEMBER(CScoreBalloonAI, m_Foo),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty(
        "Text Substitution List", TATTERLY_MEMBER(CScoreBalloonAI, m_TextSubstitutionList),
        CTextSubstitutionList::SGetClassInfo(), kPropertyListed, CTextSubstitutionList::SGetClassInfo(), nullptr));
    classInfo->AddProperty(new CFloatProperty("Time Since Create", "seconds",
                                              TATTERLY_MEMBER(CScoreBalloonAI, m_TimeSinceCreate), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Duration", TATTERLY_MEMBER(CScoreBalloonAI, m_Duration),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScoreBalloonAI, CSpriteAI, 1.0f, &RegisterScoreBalloonAI)

CScoreBalloonAI::CScoreBalloonAI(std::unique_ptr<CTextSubstitutionList> substitutions, int32_t layout,
                                 float duration)
    : CScoreBalloonAI()
{
    // The member is a raw pointer, so the unique_ptr has to let go here; otherwise the list would
    // be destroyed when the constructor returns.
    m_TextSubstitutionList = substitutions.release();
    m_Foo = layout;
    m_Duration = duration;
    m_TimeSinceCreate = 0.0f;
}

void CScoreBalloonAI::Update(const CSpriteAIUpdateRecord& record)
{
    // The clock runs even when the record carries no sprite; only the deletion and the placement
    // need one.
    m_TimeSinceCreate += record.m_Dt;
    if (!record.m_Sprite)
        return;
    // A balloon that has run out is not placed again. With a duration of 0 the first update that
    // has a sprite already deletes it.
    if (m_TimeSinceCreate >= m_Duration)
        record.m_Sprite->MarkDeleted();
    else
        KeepFloatingMessageClear(*record.m_Sprite, *this);
}

float CScoreBalloonAI::GetOpacity() const
{
    // The seconds left serve directly as the opacity. With a duration of 3, an age of 1.5 leaves
    // 1.5, clamped to 1, and an age of 2.6 leaves 0.4. A balloon made for only 0.5 seconds starts
    // at half opacity.
    return std::clamp(m_Duration - m_TimeSinceCreate, 0.0f, 1.0f);
}

void CScoreBalloonAI::DrawDeferred(const CSpriteAIDrawRecord& record)
{
    if (record.m_Target && record.m_Sprite)
        DrawLayout(*record.m_Sprite, *record.m_Target);
}

void CScoreBalloonAI::DrawLayout(const CSprite& sprite, CFrameInterface& target) const
{
    // An empty list is ruled out before the lookup, since m_Foo is 0 by default and would then
    // name an entry that does not exist.
    if (GetFrameOverlayOptionsList().GetCount() == 0)
        return;
    CFrameOverlayOptions* const layout = GetFrameOverlayOptionsList().GetAt(m_Foo);
    if (!layout)
        return;
    const CFPoint position = sprite.GetPosition();
    // The proxies are chained: the layout draws into the offset frame, which passes on to the
    // fading frame, which passes on to the target. Each holds on to the one before it, so they are
    // declared in this order.
    COpacityProxyFrame faded(&target, GetOpacity());
    // The position is cut to whole pixels before the subtraction: a sprite at (350.7, 120.2) gives
    // the offset (-150, 80).
    COffsetProxyFrame placed(&faded, kAnchor - TruncateToInt(position.m_X), kAnchor - TruncateToInt(position.m_Y));
    CFrameOverlayDrawParams params;
    params.m_pTarget = &placed;
    params.m_pSubstitutions = m_TextSubstitutionList;
    params.m_Time = m_TimeSinceCreate;
    layout->Draw(params);
}

CRect CScoreBalloonAI::GetCover(const CSprite& sprite) const
{
    // Nothing reaches the screen here. The sprite's position goes into the drawing, so the bounds
    // move with the sprite.
    CGetBoundsProxyFrame measure;
    DrawLayout(sprite, measure);
    return measure.GetBounds();
}

void ShowScoreBalloon(CPlayfield& playfield, const char* layerName, const CFPoint& at,
                      std::unique_ptr<CTextSubstitutionList> substitutions, int32_t layout, float duration)
{
    auto balloon = std::make_unique<CSprite>();
    balloon->SetPosition(at.m_X, at.m_Y);
    auto ai = std::make_unique<CScoreBalloonAI>(std::move(substitutions), layout, duration);
    // Both references are taken before the unique_ptrs are moved from. Moving a unique_ptr leaves
    // the object where it is on the heap, so they can still be used after the hand-over.
    const CScoreBalloonAI& shown = *ai;
    balloon->AdoptAI(std::move(ai));
    CSprite& placed = *balloon;
    playfield.AdoptSpriteAtFront(std::move(balloon), layerName);
    // Placed once now, so that the balloon need not wait for its first Update to stand clear.
    KeepFloatingMessageClear(placed, shown);
}
