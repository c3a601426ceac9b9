/*
 * Runs a station of the shop floor as the AI of its sprite: it holds one customer at most, takes
 * clicks and drops, and tells how long service takes. Static searches walk the current playfield
 * to find stations by type, place or instance. The link to the customer has two sides, so
 * AcceptCustomer, Release and the destructor must deal with both. Figures come from the station
 * type, changed by an upgrade if one is installed; both are looked up at each call and may be
 * missing, so the getters have fallbacks.
 */
#include "game/shop/stations/Station.h"

#include "core/messages/Message.h"
#include "core/services/DataProblemReports.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/floor/FloorDrawing.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/stations/StationOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/workers/Assistant.h"
#include "game/shop/workers/PlayerCharacter.h"

#include <cmath>

namespace {

void RegisterStation(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Station Type", TATTERLY_MEMBER(CStation, m_StationType),
                                             GetStationTypeArray(), kPropertyListed, nullptr, nullptr));
    auto* const instance = new CUintProperty("Station Instance", TATTERLY_MEMBER(CStation, m_StationInstance),
                                             kPropertyListed, 0, nullptr, 0, 3);
    instance->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(instance);
    // The stored value is 0-based, as IsUnlocked compares it directly with the 0-based level
    // index; the default 0 opens the station from the first level.
    auto* const level = new CUintProperty("Required Level", TATTERLY_MEMBER(CStation, m_RequiredLevel),
                                          kPropertyListed, 0, nullptr, 0, 0);
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
    classInfo->AddProperty(new CFloatProperty("Skip Customer Countdown",
                                              TATTERLY_MEMBER(CStation, m_SkipCustomerCountdown), kPropertyHidden,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

// Calls `visit` with each visible station of the current playfield, layers and sprites in order, until it answers
// true; answers the station it stopped at.
template <class Visit>
CStation* VisitStations(Visit&& visit)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return nullptr;
    CStation* found = nullptr;
    playfield->FindSpriteIf([&](CSprite& sprite) {
        // False here means "go on", so hidden stations are passed over by all searches built on
        // this function.
        if (!sprite.HasFlags(SpriteVisible))
            return false;
        auto* const station = static_cast<CStation*>(sprite.FindAIOfClass(CStation::SGetClassInfo()));
        if (station && visit(*station)) {
            // FindSpriteIf looks for sprites, so the station is carried out through the captured
            // variable.
            found = station;
            return true;
        }
        return false;
    });
    return found;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStation, CUpgradableSpriteAI, 1.0f, &RegisterStation)

CStation::~CStation()
{
    // A customer still placed here must not keep a station that is gone.
    if (m_Customer)
        m_Customer->ForgetStation(this);
    DestroyMembers();
}

// Callers must allow for null, which an index outside the library gives.
CStationType* CStation::GetStationType() const
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    if (m_StationType < 0 || m_StationType >= static_cast<int32_t>(types.GetCount()))
        return nullptr;
    return types.GetAt(m_StationType);
}

// Null both when no upgrade is installed and when the installed one is not a CStationUpgrade.
CStationUpgrade* CStation::GetStationUpgrade() const
{
    return dynamic_cast<CStationUpgrade*>(GetUpgrade());
}

int32_t CStation::GetUpgradeSlot() const
{
    const CStationType* const type = GetStationType();
    return type ? type->m_UpgradeSlot : 0;
}

bool CStation::IsUnlocked() const
{
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    // The sign is tested before the cast, since -1 as an unsigned number would be 4294967295 and
    // unlock every station. With a required level of 3, index 2 is still locked and index 3 is
    // open.
    return level >= 0 && static_cast<uint32_t>(level) >= m_RequiredLevel;
}

// A station held by the given customer counts as free for it; with null only empty stations match.
// The first match in layer and sprite order wins, not the nearest, and finding it reserves
// nothing.
CStation* CStation::FindFreeOfType(int32_t stationType, const CCustomer* customer)
{
    return VisitStations([&](CStation& station) {
        return station.m_StationType == stationType && (!station.m_Customer || station.m_Customer == customer);
    });
}

CStation* CStation::FindByType(int32_t stationType)
{
    return VisitStations([&](CStation& station) { return station.m_StationType == stationType; });
}

CStation* CStation::FindLowestInstanceOfType(int32_t stationType)
{
    CStation* lowest = nullptr;
    // An upper bound for the search: an instance number of 999 or more would not be found. The
    // strict comparison keeps the first station visited when two share a number.
    uint32_t lowestInstance = 999;
    VisitStations([&](CStation& station) {
        if (station.m_StationType == stationType && station.m_StationInstance < lowestInstance) {
            lowest = &station;
            lowestInstance = station.m_StationInstance;
        }
        // Answering false each time makes the visit cover the whole floor; the result is in the
        // captured variable.
        return false;
    });
    return lowest;
}

// Only compares addresses and never reads through the pointer, so it can be asked about a station
// that may already be gone. Hidden stations count as standing here, unlike in the searches through
// VisitStations.
bool CStation::IsStanding(const CStation* station)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    return station && playfield && playfield->FindSpriteIf([station](CSprite& sprite) {
        return sprite.FindAIOfClass(CStation::SGetClassInfo()) == station;
    });
}

CStation* CStation::FindNearest(float x, float y)
{
    CStation* nearest = nullptr;
    // The square of a distance of about 999,999, beyond which no station is found.
    float best = 9.99998e11f;
    VisitStations([&](CStation& station) {
        const CFPoint position = station.GetOwner()->GetPosition();
        const float dx = position.m_X - x;
        const float dy = position.m_Y - y;
        // Squared distances order the stations just as real ones would, without a root. Seen from
        // (0, 0), a station at (30, 40) gives 2500 and one at (0, 60) gives 3600, so the first is
        // nearer.
        const float distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = &station;
        }
        return false;
    });
    return nearest;
}

// Without a type the spot is the sprite's own position; without a sprite the offset counts from
// (0, 0).
void CStation::GetCustomerSpot(float& x, float& y) const
{
    const CFPoint position = GetOwner() ? GetOwner()->GetPosition() : CFPoint{};
    const CStationType* const type = GetStationType();
    x = position.m_X + (type ? type->m_CustomerStandOffset[0] : 0.0f);
    y = position.m_Y + (type ? type->m_CustomerStandOffset[1] : 0.0f);
}

void CStation::GetWorkerSpot(float& x, float& y) const
{
    const CFPoint position = GetOwner() ? GetOwner()->GetPosition() : CFPoint{};
    const CStationType* const type = GetStationType();
    // The fixed offsets serve only a station without a type: standing at (200, 100), it puts its
    // worker at (165, 195).
    x = position.m_X + (type ? type->m_WorkerStandOffset[0] : -35.0f);
    y = position.m_Y + (type ? type->m_WorkerStandOffset[1] : 95.0f);
}

// The customer is placed first, because PlaceAtStation may refuse; the station then keeps its old
// state and no hearts are given. Each successful call adds the upgrade's hearts, so a customer
// moved from station to station can gain them at each.
bool CStation::AcceptCustomer(CCustomer* customer, float slideSeconds)
{
    if (!customer || !customer->PlaceAtStation(*this, slideSeconds))
        return false;
    m_Customer = customer;
    if (const CStationUpgrade* const upgrade = GetStationUpgrade())
        customer->AddHearts(upgrade->m_HeartsToAddToCustomer, true);
    return true;
}

void CStation::Release(CCustomer* customer)
{
    // A call for a customer who is not the one here is ignored, so it cannot free a station that
    // now belongs to someone else.
    if (!customer || m_Customer != customer)
        return;
    // Cleared before the customer is told, so a call back into Release would end at the test
    // above.
    m_Customer = nullptr;
    // Both sides let go, so neither keeps a link to the other that could outlive it.
    customer->ForgetStation(this);
}

// The customer's own place does not count as taken for it; with null the answer is simply whether
// anyone is here.
bool CStation::IsTaken(const CCustomer* customer) const
{
    if (customer && m_Customer == customer)
        return false;
    return m_Customer != nullptr;
}

// The type's time, or 2 seconds without a type, divided by the upgrade's speed: 2 seconds at a
// multiplier of 1.25 become 1.6. The test is written as "not greater than 0" so that it turns away
// NaN as well as zero and negative speeds.
float CStation::GetServiceTime() const
{
    const CStationType* const type = GetStationType();
    const float time = type ? type->m_TimeToServiceCustomer : 2.0f;
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    // A speed of 0 from a damaged file would make the work endless; such an upgrade speeds nothing up.
    if (!upgrade || !(upgrade->m_SpeedMultiplier > 0.0f))
        return time;
    return time / upgrade->m_SpeedMultiplier;
}

float CStation::GetPatienceMultiplier() const
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    return upgrade ? upgrade->m_PatienceMultiplier : 1.0f;
}

uint32_t CStation::GetExtraAcceptableItems() const
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    return upgrade ? upgrade->m_NumMicrogameExtraAcceptableItems : 0;
}

// Null as long as the current level index is below the game's minimum level, so callers need not
// test the level themselves. The sign is checked before the cast for the same reason as in
// IsUnlocked.
CMicroGame* CStation::GetMicroGamePlayed() const
{
    const CStationType* const type = GetStationType();
    CMicroGame* const game = type ? type->m_MicroGame : nullptr;
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    if (!game || level < 0 || static_cast<uint32_t>(level) < game->m_MinimumLevel)
        return nullptr;
    return game;
}

bool CStation::IsBlockedByFullReturnBin() const
{
    if (!IsReturnsBinFull())
        return false;
    const CStationType* const type = GetStationType();
    const CMicroGame* const game = GetMicroGamePlayed();
    // Either the type says so or the game played here needs returns. Since GetMicroGamePlayed
    // answers null below the minimum level, a game not yet in play does not block the station.
    return (type && type->m_BlockedByFullReturnBin) || (game && game->IsFedByReturns());
}

// Spreads skips evenly instead of drawing lots. With a skip share of 0.25 and a countdown of 0,
// the first call skips and leaves 0.75; the next three leave 0.5, 0.25 and 0 without skipping, and
// the fifth skips again. A share of 1 skips each time. Every call that gets past the early returns
// moves the countdown, so ask once per micro-game, not just to look.
bool CStation::TrySkipMicroGame()
{
    // Leaves before the countdown is touched, so a blocked station does not lose its turn.
    if (IsBlockedByFullReturnBin())
        return false;
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    if (!upgrade || !(upgrade->m_MicroGameSkip > 0.0f))
        return false;
    // The small margin absorbs rounding errors from the repeated subtraction, which might
    // otherwise leave a tiny rest above 0 and delay the skip by one turn.
    const bool skip = m_SkipCustomerCountdown <= 0.001f;
    if (skip)
        m_SkipCustomerCountdown += 1.0f;
    m_SkipCustomerCountdown -= upgrade->m_MicroGameSkip;
    return skip;
}

void CStation::RefreshAppearance()
{
    const CStationType* const type = GetStationType();
    CSprite* const sprite = GetOwner();
    // A type without an upgrade slot is not something to buy, so its sprite stays as it was
    // placed.
    if (!type || type->m_UpgradeSlot == 0 || !sprite)
        return;
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    if (upgrade && IsUnlocked()) {
        // An appearance of 0 or less keeps the present sequence, and one already showing is not
        // set again, as this runs at each update.
        if (const int32_t appearance = upgrade->GetAppearanceForInstance(m_StationInstance); appearance > 0 &&
                                                                                           appearance != sprite->GetSequenceId())
            sprite->SetSequence(appearance);
    } else {
        // Stations not bought, or not yet unlocked, leave the running floor at their first update.
        sprite->MarkDeleted();
    }
}

void CStation::Update(const CSpriteAIUpdateRecord& record)
{
    RefreshAppearance();
    const CStationType* const type = GetStationType();
    CSprite* const sprite = record.m_Sprite;
    CPlayfield* const playfield = GetCurrentPlayfield();
    // Only stations where the player can be queued without a customer are checked for a worker
    // spot on the path grid.
    if (type && type->m_AllowQueueWithNoCustomer && sprite && playfield) {
        float x = 0.0f;
        float y = 0.0f;
        GetWorkerSpot(x, y);
        const CMapGridTile* const tile = playfield->GetMapGrid().GetTileAtPixel(RoundFloatToInt(x), RoundFloatToInt(y));
        if (!tile || !tile->m_Passable) {
            // A station whose worker spot is off the walkable floor shows black, so the designer sees it, and the
            // makers' report says why.
            CColor black;
            black.Set(0, 0, 0, 255);
            sprite->SetColor(black);
            // The test repeats at each update, so the flag keeps the report to one for each
            // station object.
            if (!m_MisplacedReported) {
                m_MisplacedReported = true;
                CJString text;
                text.Format("the station \"%s\" shows black: the spot where its worker stands (%d, %d) is off the "
                            "walkable floor of the path grid, so the shopkeeper cannot reach it",
                            sprite->GetScriptingName().GetText(), RoundFloatToInt(x), RoundFloatToInt(y));
                ReportDataProblem(text);
            }
        }
    }
    ForwardUpdate(record);
}

void CStation::PreDraw(const CSpriteAIDrawRecord& record)
{
    // While a customer is dragged, all stations of the type it wants light up, taken ones
    // included.
    const CCustomer* const dragged = GetDraggedCustomer();
    if ((dragged && dragged->m_WantsToGoToStation == m_StationType) || m_HighlightRequested) {
        const CStationOptions* const options = GetStationOptions();
        DrawSequenceAt(*record.m_Proxy, options->m_StationHighlightSequence,
                       static_cast<float>(options->m_StationHighlightOffset[0]),
                       static_cast<float>(options->m_StationHighlightOffset[1]));
    }
    // A request lasts for one draw only; whoever wants the highlight to stay must ask again before
    // the next.
    m_HighlightRequested = false;
    CUpgradableSpriteAI::PreDraw(record);
}

void CStation::Draw(const CSpriteAIDrawRecord& record)
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    // The open door is left out only while the customer here is being serviced; without an upgrade
    // there is no door to draw.
    if (upgrade && !(m_Customer && m_Customer->m_CustomerState == CCustomer::kIsBeingServiced))
        DrawSequenceAt(*record.m_Proxy, upgrade->m_DoorOpenSequence, 0.0f, 0.0f);
    DrawEditorSpots(*record.m_Proxy);
    CUpgradableSpriteAI::Draw(record);
}

void CStation::DrawEditorSpots(CFrameInterface& frame) const
{
    const CStationType* const type = GetStationType();
    const CLevelEditorService& editor = GetLevelEditorService().Get();
    if (!type)
        return;
    if (editor.IsShowingStationStandOffsets()) {
        DrawEditorSpot(frame, type->m_CustomerStandOffset[0], type->m_CustomerStandOffset[1], 0, 0, 255);
        DrawEditorSpot(frame, type->m_WorkerStandOffset[0], type->m_WorkerStandOffset[1], 0, 255, 0);
    }
    // The offset belongs to the type, so only instance 0 shows it and the mark is not repeated at
    // its other instances.
    if (editor.IsShowingGroupPacifierOffsets() && m_StationInstance == 0)
        DrawEditorSpot(frame, type->m_GroupPacifierOffset[0], type->m_GroupPacifierOffset[1], 255, 0, 0);
}

// Adds the sprite's position itself, whereas Draw passes offsets of 0 to the proxy of its draw
// record.
void CStation::DrawDoorClosed(CFrameInterface& frame)
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    if (upgrade && GetOwner())
        DrawSequenceAt(frame, upgrade->m_DoorClosedSequence, GetOwner()->GetPosition().m_X,
                       GetOwner()->GetPosition().m_Y);
}

// Answers whether the click was used up. Dropping a customer comes first and works on press and
// release alike, so both dragging and click-then-click can end here.
bool CStation::HandleClick(bool isRelease)
{
    if (CCustomer* const customer = TakeDraggedCustomer()) {
        // The result is not looked at: the click counts as used even if the customer is refused.
        AcceptCustomer(customer, 0.0f);
        return true;
    }
    // Queuing happens on the press alone; otherwise one click would queue the station twice.
    if (isRelease)
        return false;
    CPlayerCharacter* const player = FindPlayerCharacter();
    // Where an assistant serves this type, the player is not sent.
    if (!player || HasAssistant())
        return false;
    const CStationType* const type = GetStationType();
    // A customer who is here must want service, whatever the type allows; the type's permission
    // counts only when the station is empty.
    if ((m_Customer && m_Customer->IsWantingService()) || (!m_Customer && type && type->m_AllowQueueWithNoCustomer)) {
        player->QueueStation(this);
        return true;
    }
    return false;
}

bool CStation::HasAssistant() const
{
    // Assistants belong to a station type, so one of them covers all stations of that type.
    return CAssistant::FindForStationType(m_StationType) != nullptr;
}

// Does nothing when no assistant serves this type.
void CStation::QueueForAssistant()
{
    if (CAssistant* const assistant = CAssistant::FindForStationType(m_StationType))
        assistant->QueueStation(this);
}

float CStation::GetAssistantExtraTime() const
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    // A speed of 0 from a damaged file would make the work endless, as in GetServiceTime.
    if (!upgrade || !(upgrade->m_SpeedMultiplier > 0.0f))
        return upgrade ? upgrade->m_SecondsToSimulateMicroGameForAssistant : 0.0f;
    // For example, 6 seconds at a speed of 1.5 become 4. With a speed of 0 the 6 seconds stay
    // undivided, and without an upgrade there is no extra time.
    return upgrade->m_SecondsToSimulateMicroGameForAssistant / upgrade->m_SpeedMultiplier;
}

void CStation::OnMessage(CMessage& message)
{
    // The base class goes first and may handle the message itself, which is why IsHandled is
    // tested only afterwards.
    CUpgradableSpriteAI::OnMessage(message);
    const bool press = message.GetType() == CMouseDownMessage::GetTypeId();
    const bool release = message.GetType() == CMouseUpMessage::GetTypeId();
    if ((!press && !release) || message.IsHandled() || !GetOwner())
        return;
    // The test above leaves only the two mouse messages, so "not a press" means a release and the
    // cast fits.
    const int32_t x = press ? static_cast<CMouseDownMessage&>(message).m_X : static_cast<CMouseUpMessage&>(message).m_X;
    const int32_t y = press ? static_cast<CMouseDownMessage&>(message).m_Y : static_cast<CMouseUpMessage&>(message).m_Y;
    // Takes over HandleClick's answer, so a click that had no use here stays unhandled.
    if (GetOwner()->HitTestCollisionParts(static_cast<float>(x), static_cast<float>(y)))
        message.SetHandled(HandleClick(release));
}
