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

// The star picture, looked up by name once; null for content without it.
CSequence* FindStar()
{
    static int32_t s_Index = -2;
    if (s_Index == -2)
        s_Index = GetSequenceList().Find("WorldMap_Star", -1);
    return s_Index >= 0 ? FindOverlaySequence(s_Index) : nullptr;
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
    level.Format("Stars of level %u", m_LevelIndex + 1);
    DescribeAs(out, remove, level);
}

void CFrameOverlayStarOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position[0] += dx;
    m_Position[1] += dy;
}

void CFrameOverlayStarOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CSequence* const star = FindStar();
    CFrame* const picture = star ? star->GetFrameAtTime(1.0f) : nullptr;
    if (!picture || !params.m_pTarget)
        return;
    const bool all = IsLevelEditorOpenForOverlays();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const CPlayerStatsForLevel* const record =
        player ? player->FindLevelStats(static_cast<int32_t>(m_LevelIndex)) : nullptr;
    const int32_t x = m_Position[0];
    const int32_t y = m_Position[1];
    CBlitType& blitType = GetBlitTypeFromIndex(*star);
    if (all || (record && record->HasBeenCompleted()))
        params.m_pTarget->BlitAt(*picture, x, y, blitType);
    if (all || (record && record->IsExpertGoalAchieved()))
        params.m_pTarget->BlitAt(*picture, x + m_ExpertOffset[0], y + m_ExpertOffset[1], blitType);
    if (all || (record && record->IsMasterGoalAchieved()))
        params.m_pTarget->BlitAt(*picture, x + m_MasterOffset[0], y + m_MasterOffset[1], blitType);
}
