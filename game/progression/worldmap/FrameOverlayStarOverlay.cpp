/*
 * Draws one level's stars: first a glow on all three places while the world map hovers that level,
 * then the stars that the current player's record has earned. The three places are one position
 * and two offsets from it, so the overlay moves as a whole. The pictures are sequences found by
 * name, with the index kept after the first search. The map window also draws these overlays into
 * a measuring frame to learn what area they cover, so whatever is drawn here counts there too.
 */
#include "game/progression/worldmap/FrameOverlayStarOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PointProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/worldmap/WorldMapWindow.h"

namespace {

void RegisterStarOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CUintProperty("Level Index", TATTERLY_MEMBER(CFrameOverlayStarOverlay, m_LevelIndex), kPropertyListed, 0, nullptr, 0, 0));
    // The name as files have always spelt it.
    classInfo->AddProperty(new CPointProperty("Positon", TATTERLY_MEMBER(CFrameOverlayStarOverlay, m_Position), kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(
        new CPointProperty("Expert Offset", TATTERLY_MEMBER(CFrameOverlayStarOverlay, m_ExpertOffset), kPropertyListed, 30, 0, nullptr));
    classInfo->AddProperty(
        new CPointProperty("Master Offset", TATTERLY_MEMBER(CFrameOverlayStarOverlay, m_MasterOffset), kPropertyListed, 60, 0, nullptr));
}

// A star picture, its index looked up by name once; null for content without it.
CSequence* FindStarSequence(const char* name, int32_t& index)
{
    // -2 marks an index not looked up yet. The search result replaces it, so a missing sequence
    // leaves -1 behind and is not searched for again on every frame.
    if (index == -2)
        index = GetSequenceList().Find(name, -1);
    return index >= 0 ? FindOverlaySequence(index) : nullptr;
}

CSequence* FindStar()
{
    // Each picture needs an index of its own, since the cache does not remember which name it was
    // filled for.
    static int32_t s_Index = -2;
    return FindStarSequence("WorldMap_Star", s_Index);
}

CSequence* FindStarHighlight()
{
    static int32_t s_Index = -2;
    return FindStarSequence("WorldMap_Star_Highlight", s_Index);
}

// The map's hovered level, glowing behind its three places.
void DrawHighlight(const CFrameOverlayStarOverlay& stars, CFrameInterface& target)
{
    // Null while no world map window exists; the overlay then draws without the glow.
    const CWorldMapWindow* const map = GetWorldMapWindow();
    CSequence* const glow = FindStarHighlight();
    CFrame* const picture = glow ? glow->GetFrameAtTime(1.0f) : nullptr;
    // The map holds -1 after the pointer leaves a button, which matches no ordinary level index,
    // so nothing glows then.
    if (!map || !picture || map->GetHoveredLevel() != static_cast<int32_t>(stars.m_LevelIndex))
        return;
    CBlitType& blitType = GetBlitTypeFromIndex(*glow);
    const int32_t x = stars.m_Position[0];
    const int32_t y = stars.m_Position[1];
    target.BlitAt(*picture, x, y, blitType);
    target.BlitAt(*picture, x + stars.m_ExpertOffset[0], y + stars.m_ExpertOffset[1], blitType);
    target.BlitAt(*picture, x + stars.m_MasterOffset[0], y + stars.m_MasterOffset[1], blitType);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayStarOverlay, CFrameOverlay, 1.0f, &RegisterStarOverlay)

CFrameOverlayStarOverlay::CFrameOverlayStarOverlay()
{
    ConstructMembers();
}

CFrameOverlayStarOverlay::~CFrameOverlayStarOverlay()
{
    DestroyMembers();
}

void CFrameOverlayStarOverlay::GetDescription(CJString& out, const char* remove)
{
    CJString level;
    // The index is 0-based, so index 0 reads "Stars of level 1".
    level.Format("Stars of level %u", m_LevelIndex + 1);
    DescribeAs(out, remove, level);
}

void CFrameOverlayStarOverlay::Offset(int32_t dx, int32_t dy)
{
    // Only the base position moves, because the other two places are relative to it. With the
    // default offsets and x at 100 the stars stand at 100, 130 and 160; a dx of 10 makes that 110,
    // 140 and 170.
    m_Position[0] += dx;
    m_Position[1] += dy;
}

void CFrameOverlayStarOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // The glow goes first so that the stars are drawn over it. It also comes before the check for
    // the star picture, so it does not depend on that picture.
    if (params.m_pTarget)
        DrawHighlight(*this, *params.m_pTarget);
    CSequence* const star = FindStar();
    CFrame* const picture = star ? star->GetFrameAtTime(1.0f) : nullptr;
    if (!picture || !params.m_pTarget)
        return;
    // With the level editor open all three stars show, whatever the record says. Otherwise a
    // missing player or a missing record for the level means no star at all.
    const bool all = IsLevelEditorOpenForOverlays();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const CPlayerStatsForLevel* const record =
        player ? player->FindLevelStats(static_cast<int32_t>(m_LevelIndex)) : nullptr;
    const int32_t x = m_Position[0];
    const int32_t y = m_Position[1];
    CBlitType& blitType = GetBlitTypeFromIndex(*star);
    if (all || (record && record->HasBeenCompleted()))
        params.m_pTarget->BlitAt(*picture, x, y, blitType);
    // Each goal is tested by itself and keeps its fixed place: a master star without an expert
    // star leaves the middle place empty.
    if (all || (record && record->IsExpertGoalAchieved()))
        params.m_pTarget->BlitAt(*picture, x + m_ExpertOffset[0], y + m_ExpertOffset[1], blitType);
    if (all || (record && record->IsMasterGoalAchieved()))
        params.m_pTarget->BlitAt(*picture, x + m_MasterOffset[0], y + m_MasterOffset[1], blitType);
}
