/*
 * Runs the worker the player directs, who takes stations from a queue, walks to the front one and
 * works there. Each update drops stations that left the floor, advances the animation, runs the
 * step of the current state, ends a bin wait that no longer applies and refreshes the look.
 * Arriving starts the work at once: a timed service, preceded by a micro-game where the station
 * has one that is not skipped. The front of the queue is the station in hand, and the queue can be
 * emptied from outside, so the steps check it before use. Positions recorded while walking decide
 * how many ghost images are drawn.
 */
#include "game/shop/workers/PlayerCharacter.h"

#include "core/lists/CodeTableList.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/floor/FloorDrawing.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/workers/PlayerCharacterUpgrade.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>

namespace {

const CCodeTableRow kPlayerCharacterStates[] = {
    {CPlayerCharacter::kIdle, "Idle", nullptr},
    {CPlayerCharacter::kMovingToStation, "Moving To Station", nullptr},
    {CPlayerCharacter::kAtStationWaitingToStartWork, "At Station Waiting To Start Work", nullptr},
    {CPlayerCharacter::kWorkingMicroGameAtStation, "Working Micro Game At Station", nullptr},
    {CPlayerCharacter::kWorkingAtStation, "Working At Station", nullptr},
    {CPlayerCharacter::kWaitingForMoreCustomers, "Waiting For More Customers", nullptr},
    {0, nullptr, nullptr},
};

void RegisterPlayerCharacter(CClassInfo* classInfo)
{
    static CCodeTableList states(kPlayerCharacterStates);
    auto* const state = new CListProperty("Player Character State",
                                          TATTERLY_MEMBER(CPlayerCharacter, m_PlayerCharacterState), &states,
                                          kPropertyListed, "Idle", nullptr);
    state->SetStoresItemData(true);
    classInfo->AddProperty(state);
    classInfo->AddProperty(new CFloatProperty("Time Spent In State", "seconds",
                                              TATTERLY_MEMBER(CPlayerCharacter, m_TimeSpentInState), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPlayerCharacter, CWorker, 1.0f, &RegisterPlayerCharacter)

CPlayerCharacter* FindPlayerCharacter()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const crew = playfield ? playfield->FindLayer("Crew") : nullptr;
    if (!crew)
        return nullptr;
    const CSpriteList& sprites = crew->GetSprites();
    // Only the AI returned by GetAI() is tested, and hidden or deleted sprites are not filtered
    // out, unlike in the search for assistants.
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        if (auto* const player = sprites.At(i) ? dynamic_cast<CPlayerCharacter*>(sprites.At(i)->GetAI()) : nullptr)
            return player;
    return nullptr;
}

int32_t CPlayerCharacter::GetUpgradeSlot() const
{
    // The slot is looked up by name once, at the first call, and kept for the rest of the run. A
    // missing name gives -1, which the line below turns into slot 0.
    static const int32_t slot = GetUpgradeSlotArray()->Find("Player Character", -1);
    return std::max(slot, 0);
}

// Null when the slot is empty or holds another kind of upgrade; both multipliers below then fall
// back to 1, which changes nothing.
CPlayerCharacterUpgrade* CPlayerCharacter::GetPlayerCharacterUpgrade() const
{
    return dynamic_cast<CPlayerCharacterUpgrade*>(GetUpgrade());
}

float CPlayerCharacter::GetMovementMultiplier() const
{
    const CPlayerCharacterUpgrade* const upgrade = GetPlayerCharacterUpgrade();
    return upgrade ? upgrade->m_MovementSpeedMultiplier : 1.0f;
}

float CPlayerCharacter::GetWorkMultiplier() const
{
    const CPlayerCharacterUpgrade* const upgrade = GetPlayerCharacterUpgrade();
    return upgrade ? upgrade->m_WorkSpeedMultiplier : 1.0f;
}

// Path points and worker spots are places for the feet. Add this offset to a sprite position to
// get the feet, and subtract it from a floor point to get the sprite position.
CFPoint CPlayerCharacter::GetFeetOffset() const
{
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    return sheet ? CFPoint{sheet->m_FeetOffset[0], sheet->m_FeetOffset[1]} : CFPoint{0.0f, 60.0f};
}

// StartWorkAtStation and UpdateWorking reset the timer first and then assign some states directly,
// so a new state there needs no second reset.
void CPlayerCharacter::SetStateAndRestartTime(int32_t state)
{
    m_TimeSpentInState = 0.0f;
    m_PlayerCharacterState = state;
}

void CPlayerCharacter::QueueStation(CStation* station)
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    // The flag refuses each station, even when the queue is empty, and tells the player why
    // nothing happens. Without a current level, queuing is allowed and only the statistics are
    // left out.
    if (level && level->m_PCQueuingDisabled) {
        GetIllegalMoveDisplay().Show("PCQueuingDisabled");
        return;
    }
    // A station is queued at most once, and the one being worked at counts as queued. That is why
    // erasing the front is enough to be done with a station.
    if (!station || std::find(m_Queue.begin(), m_Queue.end(), station) != m_Queue.end())
        return;
    m_Queue.push_back(station);
    if (level) {
        // The depth includes the station in hand: working at one with two more waiting counts as
        // 3.
        int32_t& deepest = level->GetPlayStats().m_MaxQueueDepth;
        deepest = std::max(deepest, static_cast<int32_t>(m_Queue.size()));
    }
}

void CPlayerCharacter::CancelQueue()
{
    switch (m_PlayerCharacterState) {
    // The walk ends where the character stands; the planned path goes too, since it leads to a
    // station no longer queued.
    case kMovingToStation:
        m_Queue.clear();
        m_Path.clear();
        SetStateAndRestartTime(kIdle);
        break;
    case kWorkingMicroGameAtStation:
    case kWorkingAtStation:
        // Work under way is finished, so the front station stays and only those behind it go. The
        // size test is needed because resize(1) on an empty queue would add a null station.
        if (m_Queue.size() > 1)
            m_Queue.resize(1);
        break;
    default:
        // The state is left alone here: the steps for waiting find the queue empty at the next
        // update and go idle by themselves.
        m_Queue.clear();
        break;
    }
}

void CPlayerCharacter::DropStationsOffTheFloor()
{
    // Has to be read before the erase, after which the front may be a different station.
    const bool firstGone = !m_Queue.empty() && !CStation::IsStanding(m_Queue.front());
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(),
                                 [](const CStation* station) { return !CStation::IsStanding(station); }),
                  m_Queue.end());
    // The state and path belong to the front station, so losing it sends the character back to
    // idle, while losing a later one disturbs nothing. The idle step of this same update can
    // already plan the way to the next station.
    if (firstGone && m_PlayerCharacterState != kIdle) {
        m_Path.clear();
        SetStateAndRestartTime(kIdle);
    }
}

void CPlayerCharacter::Update(const CSpriteAIUpdateRecord& record)
{
    CSprite* const sprite = record.m_Sprite;
    const float dt = record.m_Dt;
    DropStationsOffTheFloor();
    if (sprite) {
        float step = dt;
        // Only the animation is sped up: with a speed multiplier of 4 and an exponent of 0.5 the
        // frames advance twice as fast. The state timer below counts plain dt.
        if (m_PlayerCharacterState == kWorkingAtStation && !m_Queue.empty())
            if (const CStationUpgrade* const upgrade = m_Queue.front()->GetStationUpgrade())
                step = dt * std::pow(upgrade->m_SpeedMultiplier, GetRules().m_WorkingAnimationSeedExaggerationExponent);
        sprite->AdvanceFrame(step);
    }
    m_TimeSpentInState += dt;
    switch (m_PlayerCharacterState) {
    case kIdle:
        UpdateIdle();
        break;
    case kMovingToStation:
        UpdateWalking(dt);
        break;
    case kAtStationWaitingToStartWork:
        StartWorkAtStation();
        break;
    case kWorkingMicroGameAtStation:
        UpdateMicroGame();
        break;
    case kWorkingAtStation:
        UpdateWorking();
        break;
    case kWaitingForMoreCustomers:
        UpdateWaitingForCustomers();
        break;
    default:
        break;
    }
    // Only work waiting to start waits for the bin; any other state (a cancelled queue, a station gone) ends it.
    if (m_PlayerCharacterState != kAtStationWaitingToStartWork)
        SetWaitingForBin(false);
    // Comes after the state step because it reads the new state and the direction the walk has
    // just recorded.
    RefreshAppearance();
    ForwardUpdate(record);
}

// The returns game is told only when this character's own answer changes. Update passes false in
// nearly all states, and without the remembered flag that would keep overwriting a wait reported
// by an assistant.
void CPlayerCharacter::SetWaitingForBin(bool waiting)
{
    if (waiting == m_WaitingForBin)
        return;
    m_WaitingForBin = waiting;
    if (CReturnsGame* const returns = FindReturnsGame())
        returns->SetWaitingForBin(waiting);
}

void CPlayerCharacter::RefreshAppearance()
{
    CSprite* const sprite = GetOwner();
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    if (!sprite || !sheet)
        return;
    int32_t sequence = sheet->m_IdleSequence;
    float scaleX = 1.0f;
    if (m_PlayerCharacterState == kMovingToStation) {
        // The vertical part is tested first, so a direction of (0.7, 0.7) shows the walk down.
        // Positive y points down the screen. The sideways sequence is used as it is for left and
        // mirrored for right.
        if (m_Direction.m_Y > 0.5f) {
            sequence = sheet->m_WalkDownSequence;
        } else if (m_Direction.m_Y < -0.5f) {
            sequence = sheet->m_WalkUpSequence;
        } else {
            sequence = sheet->m_WalkLeftSequence;
            scaleX = m_Direction.m_X > 0.5f ? -1.0f : 1.0f;
        }
    } else if (m_PlayerCharacterState == kWorkingMicroGameAtStation || m_PlayerCharacterState == kWorkingAtStation) {
        sequence = sheet->m_WorkingSequence;
    }
    if (sprite->GetSequenceId() != sequence)
        sprite->SetSequence(sequence);
    const CFPoint scale = sprite->GetScale();
    if (scale.m_X != scaleX)
        sprite->SetScale(CFPoint{scaleX, scale.m_Y});
}

void CPlayerCharacter::UpdateIdle()
{
    if (!m_Queue.empty())
        PlanPathToStation();
}

void CPlayerCharacter::PlanPathToStation()
{
    CSprite* const sprite = GetOwner();
    CPlayfield* const playfield = GetCurrentPlayfield();
    m_Path.clear();
    if (sprite && playfield && !m_Queue.empty()) {
        const CFPoint feet = GetFeetOffset();
        const CFPoint from{sprite->GetPosition().m_X + feet.m_X, sprite->GetPosition().m_Y + feet.m_Y};
        float toX = 0.0f;
        float toY = 0.0f;
        m_Queue.front()->GetWorkerSpot(toX, toY);
        std::vector<CFPoint> path;
        // The first point of the path is where the feet already are, and the last is replaced by
        // the exact worker spot, which UpdateWalking heads for once m_Path is empty. A path of
        // five points thus leaves three to visit. With no path, or one of two points or fewer, the
        // character walks straight to the spot.
        if (playfield->GetMapGrid().FindPathPixels(from.m_X, from.m_Y, toX, toY, path) && path.size() > 2)
            m_Path.assign(path.begin() + 1, path.end() - 1);
    }
    // A trail from an earlier walk must not add ghosts to this one.
    m_GhostHistory.clear();
    SetStateAndRestartTime(kMovingToStation);
}

void CPlayerCharacter::UpdateWalking(float dt)
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CFPoint before = sprite->GetPosition();
    // A trail is recorded only with an upgrade that makes the character faster than normal; its
    // first entry is the position before the first step.
    const bool leavesTrail = GetMovementMultiplier() > 1.0f;
    if (leavesTrail && m_GhostHistory.empty())
        m_GhostHistory.push_back(before);
    if (!m_Queue.empty()) {
        const CWorkerStyleSheet* const sheet = GetStyleSheet();
        // At 450 pixels per second, a multiplier of 1.5 and a dt of 0.02 the step is 13.5 pixels.
        const float step = (sheet ? sheet->m_WalkingSpeed : 450.0f) * dt * GetMovementMultiplier();
        const CFPoint feet = GetFeetOffset();
        if (!m_Path.empty()) {
            const CFPoint target{m_Path.front().m_X - feet.m_X, m_Path.front().m_Y - feet.m_Y};
            // Reaching a point ends the movement of this update; the next point is aimed for at
            // the following one.
            if (sprite->MoveTowards(target, step)) {
                m_Path.erase(m_Path.begin());
                // Each turn of the path starts the trail afresh.
                if (leavesTrail)
                    m_GhostHistory.assign(1, before);
            }
        } else {
            float x = 0.0f;
            float y = 0.0f;
            m_Queue.front()->GetWorkerSpot(x, y);
            // On arrival the work is tried in the same update. That call can change the state and
            // erase the front station, so the code after it uses neither.
            if (sprite->MoveTowards(CFPoint{x - feet.m_X, y - feet.m_Y}, step)) {
                SetStateAndRestartTime(kAtStationWaitingToStartWork);
                StartWorkAtStation();
            }
        }
    }
    const CFPoint after = sprite->GetPosition();
    const CPlayerCharacterUpgrade* const upgrade = GetPlayerCharacterUpgrade();
    if (leavesTrail && upgrade && m_GhostHistory.size() < upgrade->m_GhostedLocationHistorySize)
        m_GhostHistory.insert(m_GhostHistory.begin(), after);
    // Taken from the movement really made, as it selects the walking sequence and the side the
    // ghosts fall on.
    m_Direction = DirectionOfMove(before, after);
}

// Called on arrival and then at each update for as long as the state is "At Station Waiting To
// Start Work". Each early return that leaves the state alone is therefore a retry, and whatever
// must happen once per service has to come after those returns.
void CPlayerCharacter::StartWorkAtStation()
{
    // Work does not start while a sprite is being dragged; the character stays in the waiting
    // state and tries again.
    if (GetDraggedSprite())
        return;
    // The queue was cancelled while the work waited to start.
    if (m_Queue.empty()) {
        SetStateAndRestartTime(kIdle);
        return;
    }
    CStation* const station = m_Queue.front();
    CCustomer* const customer = station->GetCustomer();
    // Reset at each attempt, so that time spent waiting does not count towards the service.
    m_TimeSpentInState = 0.0f;
    if (!customer) {
        m_Queue.erase(m_Queue.begin());
        m_PlayerCharacterState = kIdle;
        return;
    }
    // The work needs what the full returns bin holds (the fitting room's racks are hung from it). Opening the
    // station's game now would cover the bin with empty racks and leave the player nothing to do; instead the
    // shopkeeper waits at the station, the bin shakes, and the work starts once the player has washed some of it
    // away.
    const bool blocked = station->IsBlockedByFullReturnBin();
    SetWaitingForBin(blocked);
    if (blocked)
        return;
    // Reached once per service, after the bin test, so a blocked station does not start the
    // service over and over.
    customer->StartService();
    BroadcastOnFloor("Work Started At Station");
    CMicroGame* const game = station->GetMicroGamePlayed();
    CLevelOptions* const options = CLevelOptions::GetCurrent();
    // Without a micro-game the service is only a matter of time, and UpdateWorking dresses the
    // customer at its end.
    if (!game || !options) {
        m_PlayerCharacterState = kWorkingAtStation;
        return;
    }
    const CStationUpgrade* const upgrade = station->GetStationUpgrade();
    // A skipped game still leaves the timed service to run. The hearts and the station's items are
    // given here, because no game will give them and UpdateWorking does not dress customers at a
    // station that has a micro-game.
    if (station->TrySkipMicroGame()) {
        ++options->GetPlayStats().m_MicroGamesSkipped;
        if (upgrade)
            PlayFloorAudio(upgrade->m_MicroGameSkippedAudio);
        if (CSprite* const customerSprite = customer->GetOwner()) {
            SendToSprite(customerSprite, "GameSkipped");
            const CCustomerOptions& customerOptions = *GetCustomerOptions();
            if (upgrade && upgrade->m_MicroGameSkippedIcon > 0)
                SpawnEffectSprite(upgrade->m_MicroGameSkippedIcon,
                                  std::nearbyint(customerSprite->GetPosition().m_X + customerOptions.m_WantToGoToOffset[0]),
                                  std::nearbyint(customerSprite->GetPosition().m_Y + customerOptions.m_WantToGoToOffset[1]),
                                  "Effects");
        }
        customer->AddHearts(game->GetHeartsWhenSkipped(), false);
        customer->PutOnStationItems(station->m_StationType);
        m_PlayerCharacterState = kWorkingAtStation;
        return;
    }
    ++options->GetPlayStats().m_MicroGamesPlayed;
    m_PlayerCharacterState = kWorkingMicroGameAtStation;
    // A clone is played, so the station's own game keeps its settings for the next customer. The
    // clone is registered with the level before it starts, and UpdateMicroGame watches that entry.
    auto* const running = static_cast<CMicroGame*>(game->Clone());
    options->SetActiveMicroGame(running);
    running->Start(*station, *customer, station->GetExtraAcceptableItems(),
                   upgrade ? upgrade->m_ChoicesCrossedOff : 0);
}

void CPlayerCharacter::UpdateMicroGame()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // The end of the game is noticed by the level no longer having an active one. The timed
    // service then follows, counted from zero.
    if (!level || !level->GetActiveMicroGame())
        SetStateAndRestartTime(kWorkingAtStation);
}

void CPlayerCharacter::UpdateWorking()
{
    if (m_Queue.empty()) {
        SetStateAndRestartTime(kIdle);
        return;
    }
    CStation* const station = m_Queue.front();
    // The multiplier scales the time worked, so a service of 6 seconds with a multiplier of 1.5
    // ends after 4.
    if (station->GetServiceTime() > GetWorkMultiplier() * m_TimeSpentInState)
        return;
    // Idle is the default outcome, with the timer restarted; a cash register replaces the state
    // further down.
    SetStateAndRestartTime(kIdle);
    const CStationType* const type = station->GetStationType();
    if (CCustomer* const customer = station->GetCustomer()) {
        // Plain work (no micro-game dressed the customer) puts on what the customer wanted from this station.
        if (!station->GetMicroGamePlayed())
            customer->PutOnStationItems(station->m_StationType);
        customer->OnServiceFinished();
    }
    // A cash register stays at the front of the queue, so the next customer in line can be served
    // without walking there again. Other stations are finished with.
    if (type && type->IsCashRegister())
        m_PlayerCharacterState = kWaitingForMoreCustomers;
    else
        m_Queue.erase(m_Queue.begin());
}

void CPlayerCharacter::UpdateWaitingForCustomers()
{
    if (m_Queue.empty()) {
        SetStateAndRestartTime(kIdle);
        return;
    }
    CStation* const station = m_Queue.front();
    if (CCustomer* const customer = station->GetCustomer()) {
        // The next customer goes straight to the timed service, without StartWorkAtStation and
        // thus without its bin test or a micro-game.
        SetStateAndRestartTime(kWorkingAtStation);
        customer->StartService();
    } else if (!FindCustomerWantingStationType(station->m_StationType)) {
        // Waiting goes on while some customer still wants this type of station. After that the
        // station remains queued; the idle step plans a way to it once more, and
        // StartWorkAtStation drops it if there is still no customer.
        m_PlayerCharacterState = kIdle;
    }
}

// Builds the trail anew at each call. The recorded positions decide only how many ghosts there
// are; the ghosts themselves are set at equal offsets from the sprite's present position, each
// fainter or stronger than the last by the alpha multiplier.
std::vector<CPlayerCharacter::CGhost> CPlayerCharacter::GetGhostTrail() const
{
    std::vector<CGhost> ghosts;
    const CPlayerCharacterUpgrade* const upgrade = GetPlayerCharacterUpgrade();
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    const CSprite* const sprite = GetOwner();
    // At least two positions are needed because the first serves only as the reference for
    // measuring distance.
    if (m_PlayerCharacterState != kMovingToStation || !upgrade || !sheet || !sprite ||
        upgrade->m_MovementSpeedMultiplier <= 1.0f || m_GhostHistory.size() < 2)
        return ghosts;
    const auto offsetX = static_cast<float>(upgrade->m_GhostedImageOffset[0]);
    const auto offsetY = static_cast<float>(upgrade->m_GhostedImageOffset[1]);
    // The walking direction picks the side of the walker the ghosts fall on and the sequence that must exist.
    CGhost look;
    CFPoint step;
    int32_t gate = 0;
    if (m_Direction.m_Y < -0.5f) {
        look.m_InFront = true;
        step = CFPoint{0.0f, offsetY};
        gate = sheet->m_WalkUpSequence;
    } else if (m_Direction.m_Y > 0.5f) {
        step = CFPoint{0.0f, -offsetY};
        gate = sheet->m_WalkDownSequence;
    } else if (m_Direction.m_X > 0.5f) {
        step = CFPoint{-offsetX, 0.0f};
        look.m_Mirrored = true;
        gate = sheet->m_WalkLeftSequence;
    } else if (m_Direction.m_X < -0.5f) {
        look.m_InFront = true;
        step = CFPoint{offsetX, 0.0f};
        gate = sheet->m_WalkLeftSequence;
    }
    // Stays 0 when the character has no clear direction or the style sheet has no sequence for it;
    // then there is no trail.
    if (gate == 0)
        return ghosts;
    const float stepLength = std::sqrt(step.m_X * step.m_X + step.m_Y * step.m_Y);
    CFPoint compared = m_GhostHistory.front();
    look.m_Position = sprite->GetPosition();
    look.m_Alpha = std::min<uint32_t>(upgrade->m_GhostedImageAlpha, 255);
    for (size_t i = 1; i < m_GhostHistory.size() && ghosts.size() < upgrade->m_GhostedImageSteps; ++i) {
        const CFPoint& older = m_GhostHistory[i];
        const float dx = older.m_X - compared.m_X;
        const float dy = older.m_Y - compared.m_Y;
        // A recorded position counts once it is a full step from the last one counted. With a step
        // of 20 and positions 0, 8, 16, 24 and 40 pixels back, only 24 yields a ghost, as 40 is
        // just 16 further on.
        if (std::sqrt(dx * dx + dy * dy) < stepLength)
            continue;
        look.m_Position = CFPoint{look.m_Position.m_X + step.m_X, look.m_Position.m_Y + step.m_Y};
        ghosts.push_back(look);
        // An alpha of 200 with a multiplier of 0.5 gives 200, 100, 50. A negative multiplier is
        // raised to 0 before the conversion to unsigned, and the cap of 255 keeps the value within
        // the byte used for drawing.
        look.m_Alpha = std::min<uint32_t>(
            static_cast<uint32_t>(std::nearbyint(static_cast<float>(look.m_Alpha) *
                                                 std::max(upgrade->m_GhostedImageAlphaMultiplier, 0.0f))),
            255);
        compared = older;
    }
    return ghosts;
}

// Called from PreDraw with false and from Draw with true. The ghosts of one trail share the same
// side, so only one of the two calls draws them. They use the sprite's current frame, not the
// frames shown at the earlier positions.
void CPlayerCharacter::DrawGhostTrail(CFrameInterface& frame, bool inFront) const
{
    CSprite* const sprite = GetOwner();
    CFrame* const image = sprite ? sprite->GetCurrentFrame() : nullptr;
    if (!image)
        return;
    for (const CGhost& ghost : GetGhostTrail()) {
        if (ghost.m_InFront != inFront)
            continue;
        CColor tint;
        tint.Set(255, 255, 255, static_cast<uint8_t>(ghost.m_Alpha));
        CBlitXParams blit(image, ghost.m_Position.m_X, ghost.m_Position.m_Y, 0.0f, ghost.m_Mirrored ? -1.0f : 1.0f,
                          1.0f, tint, 0, 0.0f, 0.0f, true);
        frame.Render(blit);
    }
}

void CPlayerCharacter::PreDraw(const CSpriteAIDrawRecord& record)
{
    if (record.m_Target)
        DrawGhostTrail(*record.m_Target, false);
    CWorker::PreDraw(record);
}

void CPlayerCharacter::Draw(const CSpriteAIDrawRecord& record)
{
    // In the level editor a spot marks the feet, the point that is matched to a station's worker
    // spot.
    if (record.m_Proxy && GetLevelEditorService().Get().IsShowingStationStandOffsets()) {
        const CFPoint feet = GetFeetOffset();
        DrawEditorSpot(*record.m_Proxy, feet.m_X, feet.m_Y, 0, 255, 0);
    }
    if (record.m_Target)
        DrawGhostTrail(*record.m_Target, true);
    CWorker::Draw(record);
}

void CPlayerCharacter::DrawDeferred(const CSpriteAIDrawRecord& record)
{
    const CStationOptions* const options = GetStationOptions();
    CFontList& fonts = GetFontList();
    // Index 0 and indices outside the list both mean no font; the markers are then drawn without
    // numbers.
    CFont* const font = options->m_QueueFont > 0 && options->m_QueueFont < static_cast<int32_t>(fonts.GetCount())
                            ? fonts.GetAt(options->m_QueueFont)
                            : nullptr;
    const bool working =
        m_PlayerCharacterState == kWorkingMicroGameAtStation || m_PlayerCharacterState == kWorkingAtStation;
    int32_t number = 1;
    // Numbers only what is still to come. With three stations queued, a walking character shows 1,
    // 2 and 3; once it works at the first, that one has no marker and the others show 1 and 2.
    for (size_t i = working ? 1 : 0; i < m_Queue.size(); ++i) {
        const CStation* const station = m_Queue[i];
        // The marker goes with the customer's sprite if there is one, otherwise with the
        // station's. An entry with neither is skipped without using up a number.
        const CSprite* const at = station->GetCustomer() && station->GetCustomer()->GetOwner()
                                      ? station->GetCustomer()->GetOwner()
                                      : station->GetOwner();
        if (!at)
            continue;
        const float x = at->GetPosition().m_X + options->m_QueueOffset[0];
        const float y = at->GetPosition().m_Y + options->m_QueueOffset[1];
        DrawSequenceAt(*record.m_Target, options->m_QueueSequence, x, y);
        if (font)
            font->DrawNumber(*record.m_Target, static_cast<int32_t>(std::nearbyint(x)),
                             static_cast<int32_t>(std::nearbyint(y)) - font->GetLineHeight() / 2, number,
                             JustifyCenter);
        ++number;
    }
    CWorker::DrawDeferred(record);
}
