/*
 * Puts the level timer on the playfield and keeps a global pointer to the timer constructed last.
 * The spot comes from the "Timer" marker of the gameplay layout, and the sprite carries a
 * CLevelTimer as its AI. Without a playfield, a usable layout or the marker, nothing is made and
 * the result is null.
 */
#include "game/progression/levels/LevelTimer.h"

#include "object/classes/ClassInfo.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/progression/rules/Rules.h"

namespace {

CLevelTimer* g_CurrentLevelTimer = nullptr;

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelTimer, CSpriteAI, 1.0f, nullptr)

CLevelTimer::CLevelTimer()
{
    ConstructMembers();
    g_CurrentLevelTimer = this;
}

CLevelTimer::~CLevelTimer()
{
    // A newer timer may already have taken the pointer; the test keeps an older one's destructor
    // from clearing it.
    if (g_CurrentLevelTimer == this)
        g_CurrentLevelTimer = nullptr;
    DestroyMembers();
}

CLevelTimer* GetCurrentLevelTimer()
{
    return g_CurrentLevelTimer;
}

CSprite* CreateLevelTimerSprite()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return nullptr;
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    const int32_t layoutIndex = GetRules().m_GameplayOverlay1;
    // Index 0 counts as no layout. Ruling out values below 1 first keeps a negative index away
    // from the unsigned comparison.
    if (layoutIndex <= 0 || static_cast<uint32_t>(layoutIndex) >= layouts.GetCount())
        return nullptr;
    CFrameOverlayOptions* const layout = layouts.GetAt(layoutIndex);
    auto* const marker = layout ? dynamic_cast<CFrameOverlayPositionMarker*>(layout->FindPositionMarker("Timer"))
                                : nullptr;
    if (!marker)
        return nullptr;
    // The checks come before the allocations, so no early return leaves a new object without an
    // owner.
    auto* const ai = new CLevelTimer;
    ai->ResetToDefaults();
    auto* const sprite = new CSprite;
    sprite->ResetToDefaults();
    // The sprite is placed at the marker's centre: position 100 and size 60 give 130.
    sprite->SetPosition(static_cast<float>(marker->m_Position.m_X + marker->m_Size.m_X / 2),
                        static_cast<float>(marker->m_Position.m_Y + marker->m_Size.m_Y / 2));
    sprite->AddAI(ai);
    playfield->AddSpriteToLayer(sprite, "UI");
    return sprite;
}
