/*
 * Moves a worker sprite between its home spot and the stations queued for it, or has it thin out
 * the returns bin when its upgrade is a laundry one. Each update drops stations that no longer
 * stand, runs one of two state machines over the same state number and timer, and then picks the
 * sequence and mirroring from the resulting state. In the serving machine the front of the queue
 * is the station in hand: it stays there through walking, waiting and working. Both the machine
 * and the look depend on the upgrade installed in the slot of the worker's station type.
 */
#include "game/shop/workers/Assistant.h"

#include "core/lists/CodeTableList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/workers/AssistantUpgrade.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingOptions.h"

#include <algorithm>
#include <cmath>

namespace {

const CCodeTableRow kAssistantStates[] = {
    {CAssistant::kIdle, "Idle", nullptr},
    {CAssistant::kMovingToStation, "Moving To Station", nullptr},
    {CAssistant::kWaitingForReturnBin, "Waiting For Return Bin", nullptr},
    {CAssistant::kWorkingAtStation, "Working At Station", nullptr},
    {CAssistant::kMovingBack, "Moving Back", nullptr},
    {0, nullptr, nullptr},
};

void RegisterAssistant(CClassInfo* classInfo)
{
    static CCodeTableList states(kAssistantStates);
    classInfo->AddProperty(new CListProperty("Worker Style Sheet 2", TATTERLY_MEMBER(CAssistant, m_WorkerStyleSheet2),
                                             GetWorkerStyleSheetArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Station Type", TATTERLY_MEMBER(CAssistant, m_StationType),
                                             GetStationTypeArray(), kPropertyListed, nullptr, nullptr));
    auto* const state = new CListProperty("Assistant State", TATTERLY_MEMBER(CAssistant, m_AssistantState), &states,
                                          kPropertyListed, "Idle", nullptr);
    state->SetStoresItemData(true);
    classInfo->AddProperty(state);
    classInfo->AddProperty(new CFloatProperty("Time Spent In State", "seconds",
                                              TATTERLY_MEMBER(CAssistant, m_TimeSpentInState), kPropertyListed, 1.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAssistant, CWorker, 1.0f, &RegisterAssistant)

CAssistant* CAssistant::FindForStationType(int32_t stationType)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const crew = playfield ? playfield->FindLayer("Crew") : nullptr;
    if (!crew)
        return nullptr;
    const CSpriteList& sprites = crew->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i) {
        // A sprite flagged deleted can still be in the layer's list. It is passed over so that no
        // station gets queued on an assistant who is about to leave.
        CSprite* const sprite = sprites.At(i);
        if (!sprite || !sprite->HasFlags(SpriteVisible) || sprite->HasFlags(SpriteDeleted))
            continue;
        auto* const assistant = static_cast<CAssistant*>(sprite->FindAIOfClass(CAssistant::SGetClassInfo()));
        if (assistant && assistant->m_StationType == stationType)
            return assistant;
    }
    return nullptr;
}

// An unknown station type gives slot 0, the same answer as a type without a slot.
// RefreshAppearance treats 0 as "not tied to a hire" and then neither changes the sequence nor
// removes the sprite.
int32_t CAssistant::GetUpgradeSlot() const
{
    const CStationType* const type = FindStationType(m_StationType);
    return type ? type->m_AssistantUpgradeSlot : 0;
}

void CAssistant::QueueStation(CStation* station)
{
    if (station && std::find(m_Queue.begin(), m_Queue.end(), station) == m_Queue.end())
        m_Queue.push_back(station);
}

bool CAssistant::IsLaundryAssistant() const
{
    // The cast also covers an empty slot: with no upgrade it yields null, the answer is false, and
    // Update runs the serving machine.
    return dynamic_cast<const CLaundryAssistantUpgrade*>(GetUpgrade()) != nullptr;
}

bool CAssistant::IsFirstAssistant() const
{
    const CGameState& state = CGameState::Get();
    // The first hire is recognised by comparing the upgrade in this worker's slot with the first
    // entry of the hired list. That entry is read only after HasAssistant(0) has confirmed it.
    return state.HasAssistant(0) && state.GetSlotUpgrade(GetUpgradeSlot(), 0) == state.GetAssistantUpgrade(0);
}

CWorkerStyleSheet* CAssistant::GetStyleSheet() const
{
    const bool hired = dynamic_cast<const CAssistantUpgrade*>(GetUpgrade()) != nullptr;
    const bool anyHired = CGameState::Get().HasAssistant(0);
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    // A hired worker keeps the first look if it was the first hire, one that is not hired keeps it
    // while nobody is. Otherwise the level decides: with a required level of 10, index 9 still
    // gives the first look and index 10 the second. The test for level >= 0 must precede the cast,
    // because -1 as uint32_t is 4294967295 and would pass.
    const bool secondLook = !(hired ? IsFirstAssistant() : !anyHired) && level >= 0 &&
                            static_cast<uint32_t>(level) >= GetShoppingOptions().m_SecondAssistantRequiredLevel;
    CObjectArrayTemplate<CWorkerStyleSheet>& sheets = *GetWorkerStyleSheetArray();
    const int32_t index = secondLook ? m_WorkerStyleSheet2 : m_WorkerStyleSheet;
    if (sheets.GetCount() == 0)
        return nullptr;
    // An index outside the library falls back to entry 0, which exists because an empty library
    // has already returned null.
    return sheets.GetAt(index >= 0 && index < static_cast<int32_t>(sheets.GetCount()) ? index : 0);
}

// The timer restarts with each change, so UpdateWorking and UpdateLaundryWorking can compare it
// directly with a duration. Assigning the state without this would let time from the previous
// state count towards the work.
void CAssistant::SetState(int32_t state)
{
    m_AssistantState = state;
    m_TimeSpentInState = 0.0f;
}

float CAssistant::GetWalkingSpeed() const
{
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    // Without a style sheet the worker still walks, at 450 pixels per second: an update of 0.02
    // seconds moves it 9 pixels.
    return sheet ? sheet->m_WalkingSpeed : 450.0f;
}

bool CAssistant::WalkTowards(const CFPoint& target, float step)
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return false;
    // The position is taken before the move because the direction comes from the distance really
    // covered, not from the target.
    const CFPoint before = sprite->GetPosition();
    const bool arrived = sprite->MoveTowards(target, step);
    m_Direction = DirectionOfMove(before, sprite->GetPosition());
    return arrived;
}

void CAssistant::Update(const CSpriteAIUpdateRecord& record)
{
    CSprite* const sprite = record.m_Sprite;
    // The pair 9999, 9999 means that no home is known yet. The first update with a sprite records
    // its position, which has to happen before any walking, or the assistant would later return to
    // some point along the way.
    if (sprite && m_Home.m_X == 9999.0f && m_Home.m_Y == 9999.0f)
        m_Home = sprite->GetPosition();
    // A station that left the floor cannot be served; its pointer would outlive it.
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(),
                                 [](const CStation* station) { return !CStation::IsStanding(station); }),
                  m_Queue.end());
    // The upgrade is looked up again at each update, so the choice of machine follows what is
    // installed now.
    if (IsLaundryAssistant())
        UpdateLaundry(record.m_Dt);
    else
        UpdateServing(record.m_Dt);
    // Runs after the state step so that the sprite shows the state this update ended in.
    RefreshAppearance();
    ForwardUpdate(record);
}

void CAssistant::RefreshAppearance()
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CFPoint scale = sprite->GetScale();
    if (GetUpgradeSlot() == 0) {
        // Without a slot only a leftover mirroring is undone; the sequence stays as it was set.
        if (scale.m_X != 1.0f)
            sprite->SetScale(CFPoint{1.0f, scale.m_Y});
        return;
    }
    if (!dynamic_cast<const CAssistantUpgrade*>(GetUpgrade())) {
        // An assistant that was not hired leaves the floor at its first update.
        sprite->MarkDeleted();
        return;
    }
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    if (!sheet)
        return;
    int32_t sequence = sheet->m_IdleSequence;
    float scaleX = 1.0f;
    switch (m_AssistantState) {
    case kMovingToStation:
    case kMovingBack:
        sequence = sheet->m_WalkLeftSequence;
        // One walking sequence serves both directions: it is used as it is for walking left and
        // mirrored for walking right. A mostly vertical walk, with a horizontal part of 0.5 or
        // less, stays unmirrored.
        scaleX = m_Direction.m_X > 0.5f ? -1.0f : 1.0f;
        break;
    case kWaitingForReturnBin:
        sequence = sheet->m_WaitingForBinSequence;
        break;
    case kWorkingAtStation:
        sequence = sheet->m_WorkingSequence;
        break;
    default:
        break;
    }
    if (sprite->GetSequenceId() != sequence)
        sprite->SetSequence(sequence);
    if (scale.m_X != scaleX)
        sprite->SetScale(CFPoint{scaleX, scale.m_Y});
}

void CAssistant::UpdateServing(float dt)
{
    if (CSprite* const sprite = GetOwner()) {
        float step = dt;
        // Only the animation runs at the changed rate: with a speed multiplier of 2 and an
        // exponent of 2 the frames advance four times as fast. The state timer below still counts
        // plain dt. The check for an empty queue protects the call to front().
        if (m_AssistantState == kWorkingAtStation && !m_Queue.empty())
            if (const CStationUpgrade* const upgrade = m_Queue.front()->GetStationUpgrade())
                step = dt * std::pow(upgrade->m_SpeedMultiplier, GetRules().m_WorkingAnimationSeedExaggerationExponent);
        sprite->AdvanceFrame(step);
    }
    m_TimeSpentInState += dt;
    switch (m_AssistantState) {
    case kIdle:
        UpdateIdle();
        break;
    case kMovingToStation:
        UpdateMovingToStation(dt);
        break;
    case kWaitingForReturnBin:
        UpdateWaitingForBin();
        break;
    case kWorkingAtStation:
        UpdateWorking();
        break;
    case kMovingBack:
        UpdateMovingBack(dt);
        break;
    default:
        break;
    }
}

void CAssistant::UpdateIdle()
{
    if (!m_Queue.empty())
        SetState(kMovingToStation);
}

void CAssistant::UpdateMovingToStation(float dt)
{
    // Update may have dropped the last station during the walk, so the queue is checked again
    // before front() is used.
    if (m_Queue.empty()) {
        SetState(kMovingBack);
        return;
    }
    CStation* const station = m_Queue.front();
    const CWorkerStyleSheet* const sheet = GetStyleSheet();
    const CFPoint feet = sheet ? CFPoint{sheet->m_FeetOffset[0], sheet->m_FeetOffset[1]} : CFPoint{0.0f, 60.0f};
    float x = 0.0f;
    float y = 0.0f;
    station->GetWorkerSpot(x, y);
    // The worker spot is where the feet belong, so the feet offset is subtracted to get the
    // sprite's position. With a spot of (300, 400) and the default offset (0, 60) the sprite walks
    // to (300, 340).
    if (!WalkTowards(CFPoint{x - feet.m_X, y - feet.m_Y}, GetWalkingSpeed() * dt))
        return;
    CCustomer* const customer = station->GetCustomer();
    // The customer may be gone by the time the assistant arrives. The station is then dropped, and
    // the idle step takes up the next one in the queue.
    if (!customer) {
        m_Queue.erase(m_Queue.begin());
        SetState(kIdle);
        return;
    }
    customer->StartService();
    if (station->GetMicroGamePlayed())
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            ++level->GetPlayStats().m_MicroGamesAssisted;
    SetState(station->IsBlockedByFullReturnBin() ? kWaitingForReturnBin : kWorkingAtStation);
}

void CAssistant::UpdateWaitingForBin()
{
    CReturnsGame* const returns = FindReturnsGame();
    const bool full = IsReturnsBinFull();
    // The bin's state is reported at each update, including the last one with false, so the
    // returns game is told that the wait is over before the work starts.
    if (returns)
        returns->SetWaitingForBin(full);
    if (!full)
        SetState(kWorkingAtStation);
}

void CAssistant::UpdateWorking()
{
    if (m_Queue.empty())
        return;
    CStation* const station = m_Queue.front();
    // The station's extra time for assistants is added to its service time: 3 seconds plus 1 ends
    // the work once the timer reaches 4.
    if (station->GetServiceTime() + station->GetAssistantExtraTime() <= m_TimeSpentInState)
        SetState(kMovingBack);
    CCustomer* const customer = station->GetCustomer();
    // If the customer is gone when the time is up, the station stays in front. UpdateMovingBack
    // then turns to it again and UpdateMovingToStation drops it.
    if (m_AssistantState != kMovingBack || !customer)
        return;
    // The assistant never opens the micro-game, so the customer gets the hearts meant for a
    // skipped one.
    if (const CMicroGame* const game = station->GetMicroGamePlayed())
        if (const float hearts = game->GetHeartsWhenSkipped(); hearts != 0.0f)
            customer->AddHearts(hearts, false);
    customer->PutOnStationItems(station->m_StationType);
    customer->OnServiceFinished();
    m_Queue.erase(m_Queue.begin());
}

void CAssistant::UpdateMovingBack(float dt)
{
    // New work interrupts the way home; the assistant turns around from wherever it is.
    if (!m_Queue.empty()) {
        SetState(kMovingToStation);
        return;
    }
    if (WalkTowards(m_Home, GetWalkingSpeed() * dt))
        SetState(kIdle);
}

void CAssistant::UpdateLaundry(float dt)
{
    if (CSprite* const sprite = GetOwner())
        sprite->AdvanceFrame(dt);
    m_TimeSpentInState += dt;
    // The laundry machine uses three of the five states. Here "Moving Back" means leaving the
    // floor, not returning to the home spot.
    switch (m_AssistantState) {
    case kIdle:
        UpdateLaundryIdle();
        break;
    case kWorkingAtStation:
        UpdateLaundryWorking();
        break;
    case kMovingBack:
        UpdateLaundryLeaving(dt);
        break;
    default:
        break;
    }
}

void CAssistant::UpdateLaundryIdle()
{
    CReturnsGame* const returns = FindReturnsGame();
    CGridGameBoard* const board = returns ? returns->GetBoard() : nullptr;
    if (!board)
        return;
    if (NoMoreCustomersToServe()) {
        SetState(kMovingBack);
        return;
    }
    const auto* const upgrade = dynamic_cast<const CLaundryAssistantUpgrade*>(GetUpgrade());
    // The order of the tests matters because RemoveRandomGroup changes the board. With a fraction
    // of 0.5 a bin at 0.5 is left alone and one at 0.6 loses a group. If no group could be
    // removed, the worker stays idle and tries again at the next update.
    if (upgrade && board->GetFullness() > upgrade->m_FractionOfBinLeftFilled && board->RemoveRandomGroup())
        SetState(kWorkingAtStation);
}

void CAssistant::UpdateLaundryWorking()
{
    const auto* const upgrade = dynamic_cast<const CLaundryAssistantUpgrade*>(GetUpgrade());
    // The tiles are already gone when this state begins; it only spaces out the clearings. A
    // missing upgrade ends the pause at once.
    if (!upgrade || m_TimeSpentInState > upgrade->m_SecondsToClearAGroup)
        SetState(kIdle);
}

void CAssistant::UpdateLaundryLeaving(float dt)
{
    // Off to the left; the idle step sends it on while nothing is left to serve.
    if (CSprite* const sprite = GetOwner()) {
        const CFPoint position = sprite->GetPosition();
        sprite->SetPosition(position.m_X - GetWalkingSpeed() * dt, position.m_Y);
    }
    SetState(kIdle);
}
