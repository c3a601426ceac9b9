/*
 * Runs a customer's visit from arrival to check-out or an angry departure. Arrive hands the
 * customer to a waiting station, then PlaceAtStation, StartService and OnServiceFinished take it
 * from station to station until NextWantedStation answers 0 and CheckOut books the money. Update
 * meanwhile drains the hearts, and Leave ends the visit when they run out. The customer and its
 * station know each other, so the old station is released before m_Station changes to another or
 * is cleared. The free functions at the end search the "Customers" layer and deal with a customer
 * being dragged.
 */
#include "game/shop/customers/Customer.h"

#include "core/input/MouseState.h"
#include "core/lists/CodeTableList.h"
#include "core/math/MathTables.h"
#include "core/memory/OwnedPointer.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/motion/SpritePlugInMoveToPoint.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/floor/UpgradableSpriteAI.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/periods/Period.h"
#include "game/shop/stations/CashRegisterStationType.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const CCodeTableRow kCustomerStates[] = {
    {CCustomer::kIdle, "Idle", nullptr},
    {CCustomer::kWantToGoToStation, "Want To Go To Station", nullptr},
    {CCustomer::kWaitingInLineForStation, "Waiting In Line For Station", nullptr},
    {CCustomer::kWantService, "Want Service", nullptr},
    {CCustomer::kIsBeingServiced, "Is Being Serviced", nullptr},
    {0, nullptr, nullptr},
};

const CCodeTableRow kMoods[] = {
    {CCustomer::kNeutral, "Neutral", nullptr},
    {CCustomer::kHappy, "Happy", nullptr},
    {CCustomer::kSad, "Sad", nullptr},
    {0, nullptr, nullptr},
};

CListProperty* NewCodeChoice(const char* displayName, int32_t memberOffset, int32_t valueSize,
                             CCodeTableList& list, const char* defaultName)
{
    auto* const property = new CListProperty(displayName, memberOffset, valueSize, &list, kPropertyListed,
                                             defaultName, nullptr);
    // The members hold CCustomer codes rather than row numbers of the table, so the property is
    // told to store the item data of the chosen row.
    property->SetStoresItemData(true);
    return property;
}

CFloatProperty* NewFloat(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind)
{
    return new CFloatProperty(displayName, memberOffset, valueSize, kind, 0.0f, nullptr, 0.0f, 0.0f, 1.0f);
}

void RegisterCustomer(CClassInfo* classInfo)
{
    // Static because the properties made below are given pointers to these lists and outlive this
    // call.
    static CCodeTableList states(kCustomerStates);
    static CCodeTableList moods(kMoods);
    classInfo->AddProperty(new CListProperty("Customer Style Sheet", TATTERLY_MEMBER(CCustomer, m_CustomerStyleSheet),
                                             GetCustomerStyleSheetArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        NewCodeChoice("Customer State", TATTERLY_MEMBER(CCustomer, m_CustomerState), states, "Idle"));
    classInfo->AddProperty(
        new CBoolProperty("Highlighted", TATTERLY_MEMBER(CCustomer, m_Highlighted), kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CListProperty("Wants To Go To Station",
                                             TATTERLY_MEMBER(CCustomer, m_WantsToGoToStation), GetStationTypeArray(),
                                             kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(NewFloat("Hearts", TATTERLY_MEMBER(CCustomer, m_Hearts), kPropertyListed));
    classInfo->AddProperty(new CListProperty("Character Wanted", TATTERLY_MEMBER(CCustomer, m_CharacterWanted),
                                             GetCharacterArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Outfit Wanted", TATTERLY_MEMBER(CCustomer, m_OutfitWanted),
                                                COutfit::SGetClassInfo(), kPropertyListed, COutfit::SGetClassInfo(),
                                                nullptr));
    classInfo->AddProperty(new CPObjectProperty("Outfit Wearing", TATTERLY_MEMBER(CCustomer, m_OutfitWearing),
                                                COutfit::SGetClassInfo(), kPropertyListed, COutfit::SGetClassInfo(),
                                                nullptr));
    classInfo->AddProperty(
        new CBoolProperty("Draw Body", TATTERLY_MEMBER(CCustomer, m_DrawBody), kPropertyListed, true, nullptr));
    classInfo->AddProperty(new CBoolProperty("Is Non Updating Dummy", TATTERLY_MEMBER(CCustomer, m_IsNonUpdatingDummy),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(NewCodeChoice("Mood", TATTERLY_MEMBER(CCustomer, m_Mood), moods, "Neutral"));
    classInfo->AddProperty(NewFloat("Revenue", TATTERLY_MEMBER(CCustomer, m_Revenue), kPropertyListed));
    classInfo->AddProperty(NewFloat("Recently Added Hearts Not Displayed Yet",
                                    TATTERLY_MEMBER(CCustomer, m_RecentlyAddedHeartsNotDisplayedYet),
                                    kPropertyHidden));
    classInfo->AddProperty(new CFPointProperty("Head Clip Top Left", TATTERLY_MEMBER(CCustomer, m_HeadClipTopLeft),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFPointProperty("Head Clip Bottom Right",
                                               TATTERLY_MEMBER(CCustomer, m_HeadClipBottomRight), kPropertyListed,
                                               0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFPointProperty("Body Clip Top Left", TATTERLY_MEMBER(CCustomer, m_BodyClipTopLeft),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFPointProperty("Body Clip Bottom Right",
                                               TATTERLY_MEMBER(CCustomer, m_BodyClipBottomRight), kPropertyListed,
                                               0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Mover Plug In", TATTERLY_MEMBER(CCustomer, m_MoverPlugIn),
                                                CSpritePlugInMoveToPoint::SGetClassInfo(), kPropertyListed, nullptr,
                                                nullptr));
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundEven(float value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

// Visits the customers of layer "Customers" of the current playfield in order until `visit` answers true.
template <class Visit>
CCustomer* VisitCustomers(Visit&& visit)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // A missing playfield or layer answers null, which callers can't tell from a search without a
    // match.
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayer("Customers") : nullptr;
    if (!layer)
        return nullptr;
    const CSpriteList& sprites = layer->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i) {
        CSprite* const sprite = sprites.At(i);
        // Sprites on the layer with another AI, or with none, are passed over.
        auto* const customer = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
        if (customer && visit(*customer))
            return customer;
    }
    return nullptr;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CCustomer, CSpriteAI, 1.0f, &RegisterCustomer)

CCustomer::~CCustomer()
{
    // The station is told while this customer is still whole, so that it doesn't go on holding a
    // customer that no longer exists.
    if (m_Station)
        m_Station->Release(this);
    DestroyMembers();
}

void CCustomer::OnAttach(CSprite* sprite)
{
    CSpriteAI::OnAttach(sprite);
    if (sprite)
        sprite->SetSequence(0);
}

// An index outside the library falls back to the first style sheet: with 5 sheets, both -1 and 7
// give sheet 0. An empty library gives null, so callers test for it.
CCustomerStyleSheet* CCustomer::GetStyleSheet() const
{
    CCustomerStyleSheetArray& sheets = *GetCustomerStyleSheetArray();
    if (sheets.GetCount() == 0)
        return nullptr;
    const bool inRange = m_CustomerStyleSheet >= 0 && m_CustomerStyleSheet < static_cast<int32_t>(sheets.GetCount());
    return sheets.GetAt(inRange ? m_CustomerStyleSheet : 0);
}

// Both clocks restart even when the state stays the same, so calling this again with the current
// state begins a new wait.
void CCustomer::SetState(int32_t state)
{
    m_SecondsInState = 0.0f;
    m_CustomerState = state;
    RestartWaitingTooLong();
}

void CCustomer::RestartWaitingTooLong()
{
    m_WaitingTooLongCountdown = GetCustomerOptions()->m_WaitingTooLongDelay;
}

void CCustomer::Arrive(CStation& waitingStation)
{
    BroadcastOnFloor("CustomerArrived");
    if (IsRushed())
        BroadcastOnFloor("RushedCustomerArrived");
    if (const CCustomerStyleSheet* const sheet = GetStyleSheet())
        PlayFloorAudio(sheet->m_ArrivedAudio);
    if (const CPeriod* const period = GetCurrentPeriod())
        PlayFloorAudio(period->m_PhoneRingAudio);
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent())
        m_Hearts = level->GetRandomInitialHearts();
    SetState(kWantToGoToStation);
    // The waiting station's own type is made the wish first, because PlaceAtStation refuses a
    // station whose type is not the wanted one.
    m_WantsToGoToStation = waitingStation.m_StationType;
    waitingStation.AcceptCustomer(this, GetCustomerOptions()->m_SlideToWaitingChair);
    // Being placed at a station leaves the state at kWantService and the wish at 0. Both are set
    // anew here, so that the customer asks for its first real station while it sits in the waiting
    // one.
    SetState(kWantToGoToStation);
    m_WantsToGoToStation = NextWantedStation(waitingStation.m_StationType);
}

// Finds the first type after `current` in the station order that the customer has a reason to
// visit; 0 means nothing follows. With the order 4, 7, 2, 9 and current 4, type 7 is passed over
// if the outfit wants nothing from it, 2 is answered if something is wanted there, and otherwise 9
// is.
int32_t CCustomer::NextWantedStation(int32_t current) const
{
    const CPropertyArray<int32_t>& order = GetStationOptions()->m_StationOrder;
    const int32_t count = order.GetCount();
    if (count == 0)
        return 0;
    // A type that is not in the order, or the last one (the register), has nothing after it.
    int32_t from = -1;
    for (int32_t i = 0; i < count && from < 0; ++i)
        if (order[i] == current)
            from = i;
    if (from < 0 || from == count - 1)
        return 0;
    for (int32_t i = from + 1; i < count; ++i) {
        const int32_t type = order[i];
        // The last entry is answered without the tests below, so a customer with nothing left to
        // fetch still goes to the register.
        if (i == count - 1)
            return type;
        // An extra station needs no wanted item, but like the others it must be found by
        // FindByType, or the customer would wait for a station that isn't there.
        const bool extra = std::find(m_ExtraStations.begin(), m_ExtraStations.end(), type) != m_ExtraStations.end();
        if (CStation::FindByType(type) && ((m_OutfitWanted && m_OutfitWanted->HasItemForStationType(type)) || extra))
            return type;
    }
    return 0;
}

bool CCustomer::PlaceAtStation(CStation& station, float slideSeconds)
{
    // Both tests come before any change, so a refused customer keeps its old station, place, state
    // and wish.
    if (station.IsTaken(nullptr) || station.m_StationType != m_WantsToGoToStation)
        return false;
    if (m_Station)
        m_Station->Release(this);
    float x = 0.0f;
    float y = 0.0f;
    station.GetCustomerSpot(x, y);
    if (slideSeconds > 0.0f)
        SlideTo(x, y, slideSeconds);
    else if (CSprite* const sprite = GetOwner())
        sprite->SetPosition(x, y);
    station.QueueForAssistant();
    SetState(kWantService);
    // Assigned only after the old station was released above, so that the release still reaches
    // the old one.
    m_Station = &station;
    // The wish is fulfilled. While it is 0 and the state is kWantService, Update no longer reports
    // the customer to a wanted station type.
    m_WantsToGoToStation = 0;
    BroadcastOnFloor("Customer Dropped On Station");
    return true;
}

void CCustomer::ForgetStation(const CStation* station)
{
    // Only the station currently held is forgotten, so a late call from an earlier one can't
    // detach the customer from its new place.
    if (m_Station == station)
        m_Station = nullptr;
}

void CCustomer::SlideTo(float x, float y, float seconds)
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CFPoint position = sprite->GetPosition();
    // A sprite at exactly (-999, -999) has no usable starting place, so it starts 250 to the left
    // of the target: a slide to (300, 200) begins at (50, 200).
    if (position.m_X == -999.0f && position.m_Y == -999.0f)
        sprite->SetPosition(x - 250.0f, y);
    // A slide still under way is replaced by the new one, which sets off from wherever the sprite
    // is now.
    ReplaceOwned(m_MoverPlugIn, new CSpritePlugInMoveToPoint);
    m_MoverPlugIn->ResetToDefaults();
    m_MoverPlugIn->m_Destination = {x, y};
    m_MoverPlugIn->m_TravelTime = seconds;
    m_MoverPlugIn->m_EaseInOut = GetCustomerOptions()->m_SlideEaseInOut;
    m_MoverPlugIn->SetSprite(sprite);
}

void CCustomer::StartService()
{
    // This state stops the heart drain: UpdateHearts returns at once while it lasts. The two
    // clocks restart just as in SetState.
    m_CustomerState = kIsBeingServiced;
    m_WaitingTooLongCountdown = GetCustomerOptions()->m_WaitingTooLongDelay;
    m_SecondsInState = 0.0f;
    if (const CStationType* const type = m_Station ? m_Station->GetStationType() : nullptr)
        AddHearts(type->m_HeartsToAddWhenWorkStarted, false);
}

void CCustomer::OnServiceFinished()
{
    const CStationType* const type = m_Station ? m_Station->GetStationType() : nullptr;
    // Added before the next station is chosen, because CheckOut may follow below and pays out
    // m_Revenue as it stands then.
    if (type)
        m_Revenue += type->m_Revenue;
    BroadcastOnFloor("Customer Helped");
    m_WantsToGoToStation = NextWantedStation(m_Station ? m_Station->m_StationType : 0);
    if (m_WantsToGoToStation != 0)
        SetState(kWantToGoToStation);
    else
        CheckOut();
}

// The items leave the wish list as they go onto the worn outfit. NextWantedStation reads the wish
// list, so once they are moved it has no item left to send the customer back for.
void CCustomer::PutOnStationItems(int32_t stationType)
{
    if (m_OutfitWanted && m_OutfitWearing)
        m_OutfitWanted->MoveItemsForStationType(stationType, *m_OutfitWearing);
}

// Drops the wishes without putting anything on; for NextWantedStation the effect is the same as if
// they had been fulfilled.
void CCustomer::RemoveWantedItemsForStationType(int32_t stationType)
{
    if (m_OutfitWanted)
        m_OutfitWanted->RemoveItemsForStationType(stationType);
}

void CCustomer::SetCharacterWanted(int32_t character)
{
    // The index is stored even when it lies outside the character library; the wish list is then
    // left as it was.
    m_CharacterWanted = character;
    CObjectArrayTemplate<CCharacter>& characters = *GetCharacterArray();
    if (m_OutfitWanted && character >= 0 && character < static_cast<int32_t>(characters.GetCount()))
        characters.GetAt(character)->BuildWishList(*m_OutfitWanted, m_CustomerStyleSheet);
}

// Builds the character's list straight into the worn outfit, and leaves m_CharacterWanted and the
// wish list alone.
void CCustomer::WearCharacter(int32_t character)
{
    CObjectArrayTemplate<CCharacter>& characters = *GetCharacterArray();
    if (!m_OutfitWearing || character < 0 || character >= static_cast<int32_t>(characters.GetCount()))
        return;
    characters.GetAt(character)->BuildWishList(*m_OutfitWearing, m_CustomerStyleSheet);
    m_OutfitWearing->Sort();
}

void CCustomer::AddHearts(float amount, bool showBalloon)
{
    const CCustomerOptions& options = *GetCustomerOptions();
    if (showBalloon && m_Station && m_Station->GetOwner()) {
        // Exact comparison works because 1, 0.5 and 0.25 have exact float values. Any other
        // amount, penalties included, changes the hearts without a balloon.
        const int32_t sequence = amount == 1.0f    ? options.m_ReceivedFullHeartSequence
                                 : amount == 0.5f  ? options.m_ReceivedHalfHeartSequence
                                 : amount == 0.25f ? options.m_ReceivedQuarterHeartSequence
                                                   : 0;
        if (sequence > 0) {
            float x = 0.0f;
            float y = 0.0f;
            m_Station->GetCustomerSpot(x, y);
            SpawnEffectSprite(sequence, std::nearbyint(x), std::nearbyint(y), "Effects");
        }
    }
    const auto most = static_cast<float>(options.m_MaxNumberOfCustomerHearts);
    // Limits the change so that the hearts end between 0.01 and the maximum. With 4.5 hearts of at
    // most 5, adding 1 gives 0.5; with 0.3 hearts, taking 1 gives -0.29 and leaves 0.01. A penalty
    // therefore can't empty the hearts by itself: only the drain in UpdateHearts brings them to 0.
    const float delta = std::min(std::max(amount, 0.01f - m_Hearts), most - m_Hearts);
    m_Hearts += delta;
    // The same change is noted as not yet shown, so the displayed hearts stand still at first and
    // move as Update steps this value back to 0.
    m_RecentlyAddedHeartsNotDisplayedYet += delta;
}

float CCustomer::GetDisplayedHearts() const
{
    const auto most = static_cast<float>(GetCustomerOptions()->m_MaxNumberOfCustomerHearts);
    // With 4 hearts of which 1 is not shown yet, this gives 3. The clamp is needed because the
    // drain goes on during the animation: 0.4 hearts with 1 pending would show -0.6.
    return std::clamp(m_Hearts - m_RecentlyAddedHeartsNotDisplayedYet, 0.0f, most);
}

// The factor on the heart drain: above 1 hearts go faster, below 1 slower. With 10 general seconds
// per heart, a running pacifier of 20 gives 0.5, a patience of 2 halves that to 0.25, and a rushed
// multiplier of 1.5 makes it 0.375.
float CCustomer::GetHeartRateMultiplier() const
{
    const CCustomerOptions& options = *GetCustomerOptions();
    float multiplier = 1.0f;
    const CStationType* const own = m_Station ? m_Station->GetStationType() : nullptr;
    const CStationType* const checked = own ? FindStationType(own->m_StationTypeToCheckForGroupPacifier) : nullptr;
    // The station's own pacifier goes before the one of the type it names for checking, and at
    // most one of them counts.
    const CStationType* const pacified =
        own && own->m_GroupPacifierRunning ? own : (checked && checked->m_GroupPacifierRunning ? checked : nullptr);
    // UpdateHearts divides by the same m_SecondsPerHeart, so it cancels out and the pacifier's
    // seconds per heart take its place. The test keeps a value of 0 from dividing.
    if (pacified && pacified->m_GroupPacifierSecondsPerHeart > 0.0f)
        multiplier = options.m_SecondsPerHeart / pacified->m_GroupPacifierSecondsPerHeart;
    if (m_Station) {
        const float patience = m_Station->GetPatienceMultiplier();
        if (patience > 0.0f)
            multiplier *= 1.0f / patience;
    }
    if (IsRushed())
        multiplier *= options.m_RushedMultiplier;
    return multiplier;
}

bool CCustomer::IsDragged() const
{
    // Without the owner test, a customer without a sprite would count as dragged whenever nothing
    // is dragged, as null equals null.
    return GetOwner() && GetDraggedSprite() == GetOwner();
}

void CCustomer::UpdateWaitingTooLong(float dt)
{
    // A countdown at 0 has already run out, so the sounds below come at most once for each
    // restart.
    if (m_WaitingTooLongCountdown <= 0.0f)
        return;
    m_WaitingTooLongCountdown -= dt;
    if (m_WaitingTooLongCountdown > 0.0f)
        return;
    m_WaitingTooLongCountdown = 0.0f;
    // Looked at only in the frame the countdown ends. A customer that is dragged or being served
    // at that moment makes no sound, and the chance does not return until the countdown is
    // restarted.
    if ((m_CustomerState == kWantToGoToStation || m_CustomerState == kWantService) && !IsDragged()) {
        if (const CCustomerStyleSheet* const sheet = GetStyleSheet()) {
            PlayFloorAudio(sheet->m_MadFlashingStartedAudio);
            if (GetCustomerOptions()->m_GruntForWaitingTooLong)
                PlayFloorAudio(sheet->m_NegativeGruntAudio);
        }
    }
}

void CCustomer::UpdateHearts(float dt)
{
    if (m_CustomerState == kIsBeingServiced)
        return;
    const CCustomerOptions& options = *GetCustomerOptions();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const float old = m_Hearts;
    const bool gentle = (player && player->IsKidsMode()) || (level && level->m_IsTutorialLevel);
    // In kids mode and tutorial levels the drain stops once the hearts are at 3 or below. The test
    // uses the value before this step, so 3.02 with a step of 0.05 ends at 2.97 and then stays
    // there.
    const bool draining = !(level && level->m_CustomerHeartRateDisabled) && (!gentle || old > 3.0f);
    if (draining && options.m_SecondsPerHeart != 0.0f)
        m_Hearts = std::max(0.0f, m_Hearts - dt / options.m_SecondsPerHeart * GetHeartRateMultiplier());
    CSprite* const sprite = GetOwner();
    // Leave hides the sprite, so the visibility test lets an empty customer leave once and not
    // again in each later frame.
    if (m_Hearts <= 0.0f && sprite && sprite->HasFlags(SpriteVisible)) {
        Leave();
        return;
    }
    // Comparing the values before and after the step catches the moment of crossing: with a limit
    // of 2, going from 2.01 to 1.99 sounds once, and later frames below 2 stay silent.
    if (old > options.m_GetMadWhenHeartsReaches && m_Hearts <= options.m_GetMadWhenHeartsReaches) {
        if (const CCustomerStyleSheet* const sheet = GetStyleSheet()) {
            PlayFloorAudio(sheet->m_GettingMadAudio);
            if (options.m_GruntForHeartsTooLow)
                PlayFloorAudio(sheet->m_NegativeGruntAudio);
        }
    }
}

void CCustomer::Update(const CSpriteAIUpdateRecord& record)
{
    const float dt = record.m_Dt;
    // The slide runs before the early return below, because a checked-out customer still has to
    // slide off the screen.
    if (m_MoverPlugIn) {
        CPlugInUpdateInfo info;
        info.m_Dt = dt;
        m_MoverPlugIn->Update(info);
        if (info.m_Done)
            ReplaceOwned(m_MoverPlugIn);
    }
    if (m_CheckedOut || m_IsNonUpdatingDummy) {
        ForwardUpdate(record);
        return;
    }
    // Newly gained hearts wait until the slide is over before they start to count up.
    if (!m_MoverPlugIn)
        m_RecentlyAddedHeartsNotDisplayedYet = StepTowards(m_RecentlyAddedHeartsNotDisplayedYet, 0.0f,
                                                           dt * GetCustomerOptions()->m_AnimateHeartsPerSecond);
    m_SecondsInState += dt;
    UpdateWaitingTooLong(dt);
    UpdateHearts(dt);

    // Worked out afresh each frame. The mouse highlights a customer while nothing is dragged, or
    // while the dragged upgradable can be used on customers, and never during a micro game.
    m_Highlighted = false;
    const CUpgradableSpriteAI* const carried = GetDraggedUpgradableAI();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const bool microGame = level && level->GetActiveMicroGame();
    if ((!GetDraggedSprite() || (carried && carried->CanUseOnCustomers())) && !microGame && GetOwner()) {
        int32_t x = 0;
        int32_t y = 0;
        GetMouseState().GetPosition(x, y);
        m_Highlighted = GetOwner()->HitTestPoint(static_cast<float>(x), static_cast<float>(y), 30);
    }

    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    // A wish of 0 means none, so index 0 is not reported. If UpdateHearts has just made the
    // customer leave, the wish is 0 and the station null, and both notices below are skipped.
    if (m_CustomerState == kWantToGoToStation && m_WantsToGoToStation > 0 &&
        m_WantsToGoToStation < static_cast<int32_t>(types.GetCount()))
        types.GetAt(m_WantsToGoToStation)->OnCustomerWants(this);
    if (m_Station)
        if (CStationType* const type = m_Station->GetStationType())
            type->OnCustomerAt(this);
    UpdateRegisterBonusItem();
    ForwardUpdate(record);
}

void CCustomer::UpdateRegisterBonusItem()
{
    const CCashRegisterStationType* const till = GetCashRegisterStationType();
    // Waits for the slide to end, so the item changes only once the customer stands at its place.
    if (!till || !m_Station || m_MoverPlugIn || !m_OutfitWanted || !m_OutfitWearing)
        return;
    const int32_t type = m_Station->m_StationType;
    if (type != GetCashRegisterStationTypeIndex() && type != GetCashRegisterLineStationTypeIndex())
        return;
    // The flag makes each crossing of the limit move the item once. With a limit of 4, arriving
    // with 4.2 hearts puts the item on; draining to 3.9 in the line moves it back to the wish
    // list, and regaining 4 gives it again.
    if (!m_BonusItemGiven && m_Hearts >= till->m_MinHeartForBonusItem) {
        m_OutfitWanted->MoveItemsOfType(till->m_BonusItemType, *m_OutfitWearing);
        m_BonusItemGiven = true;
    } else if (m_BonusItemGiven && m_Hearts < till->m_MinHeartForBonusItem) {
        m_OutfitWearing->MoveItemsOfType(till->m_BonusItemType, *m_OutfitWanted);
        m_BonusItemGiven = false;
    }
}

void CCustomer::CheckOut()
{
    m_Mood = kHappy;
    CRules& rules = GetRules();
    const float fraction = rules.GetMoveinBonusByHearts(m_Hearts);
    // The bonus is rounded to whole money before it is added, so the total and the balloon's bonus
    // line agree: 60 at 0.25 gives 15 and pays 75.
    const int32_t bonus = RoundEven(fraction * m_Revenue);
    const float paid = m_Revenue + static_cast<float>(bonus);
    CGameState& state = CGameState::Get();
    // The bonus is reported on its own here, and once more as part of the paid sum given to
    // AddRevenue below.
    state.AddBonus(static_cast<float>(bonus));
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (level)
        level->AddToRevenueCountUp(paid);
    state.AddRevenue(paid);
    state.AddCustomerHearts(m_Hearts);

    const CCustomerOptions& options = *GetCustomerOptions();
    CSprite* const sprite = GetOwner();
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (sprite && playfield && options.m_ScoreBalloonFoo > 0) {
        auto substitutions = std::make_unique<CTextSubstitutionList>();
        // Tokens are replaced literally, so they carry the "%s[...]" form the balloon's layout texts are written in.
        // The hearts and the money paid read with digit groups; the percentage and the bonus without.
        const auto add = [&substitutions](const char* token, int32_t value, bool grouped) {
            CJString text;
            if (grouped)
                text.SetIntGrouped(value);
            else
                text.SetInt(value);
            substitutions->AddString(token, text, 0);
        };
        // Hearts are rounded up, so a customer with 3.2 hearts reads as 4 in the balloon.
        add("%s[Hearts]", static_cast<int32_t>(std::ceil(m_Hearts)), true);
        add("%s[BaseRevenue]", RoundEven(m_Revenue), true);
        add("%s[BonusPercent]", RoundEven(fraction * 100.0f), false);
        add("%s[BonusRevenue]", bonus, false);
        // The total is what the takings gain, the tip rounded on its own: rounding price and tip together would read
        // a dollar apart whenever the tip ends in a half ($75 with 10% pays $83, where 82.5 rounds to 82).
        add("%s[TotalRevenue]", RoundEven(paid), true);
        const CFPoint at{sprite->GetPosition().m_X + options.m_ScoreBalloonPosition[0],
                         sprite->GetPosition().m_Y + options.m_ScoreBalloonPosition[1]};
        // The substitutions are given away here and must not be used after this call.
        ShowScoreBalloon(*playfield, "Effects", at, std::move(substitutions), options.m_ScoreBalloonFoo,
                         options.m_ScoreBalloonDuration);
    }
    // Only a customer that pays records its outfit; Leave clears the worn outfit instead.
    if (m_OutfitWearing)
        m_OutfitWearing->RecordDiscoveries();

    // The wait belongs to the level, not to the customer, so several check-outs in quick
    // succession make one sound. It restarts even when the style sheet had nothing to play.
    if (level && !(level->m_SecondsUntilCheckoutAudioCanPlay > 0.0f)) {
        const CCustomerStyleSheet* const sheet = GetStyleSheet();
        // A style sheet with no sound for this background stays quiet rather than playing another's.
        if (sheet && level->m_Background >= 0 && level->m_Background < sheet->m_CheckedOutAudioForBackgroundList.GetCount())
            PlayFloorAudio(sheet->m_CheckedOutAudioForBackgroundList[level->m_Background]);
        level->m_SecondsUntilCheckoutAudioCanPlay = options.m_CheckoutAudioRepeatDelay;
    }
    SendToSprite(sprite, "CheckedOut");
    if (m_Station)
        m_Station->Release(this);
    m_Station = nullptr;
    // From here on Update runs only the slide and the successor: no hearts drain, and no station
    // type hears of this customer.
    m_CheckedOut = true;
    if (sprite)
        SlideTo(sprite->GetPosition().m_X - 400.0f, sprite->GetPosition().m_Y - 100.0f, options.m_SlideOffScreen);
    BroadcastOnFloor("Customer Checked Out");
}

void CCustomer::Leave()
{
    m_Mood = kSad;
    if (m_OutfitWearing)
        m_OutfitWearing->Clear();
    if (m_Station)
        m_Station->Release(this);
    m_Station = nullptr;
    if (const CCustomerStyleSheet* const sheet = GetStyleSheet())
        PlayFloorAudio(sheet->m_LeavingAudio);
    CSprite* const sprite = GetOwner();
    // Hiding the sprite also tells UpdateHearts that the departure is done; without it the
    // customer would be counted as lost again in the next frame.
    if (sprite)
        sprite->SetVisible(false);
    // A customer that leaves while carried is let go.
    if (IsDragged())
        ClearDraggedSprite();
    // With the wish gone, FindCustomerWantingStationType no longer finds this customer for a real
    // station type, although its state is left as it was.
    m_WantsToGoToStation = 0;
    SendToSprite(sprite, "LeavingNow");
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        ++level->m_NumCustomersLost;
}

CCustomer* GetDraggedCustomer()
{
    // Null when nothing is dragged and also when the dragged sprite has another AI, since
    // dynamic_cast answers null for both.
    return dynamic_cast<CCustomer*>(GetDraggedSpriteAI());
}

CCustomer* TakeDraggedCustomer()
{
    CCustomer* const customer = GetDraggedCustomer();
    // Only a dragged customer is let go; any other dragged sprite stays with the mouse.
    if (customer)
        ReleaseDraggedSprite(customer->GetOwner());
    return customer;
}

int32_t FindStationTypeNamed(const char* name)
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    for (int32_t i = 0; i < static_cast<int32_t>(types.GetCount()); ++i)
        if (types.GetAt(i)->m_Name.CompareNoCase(name) == 0)
            return i;
    // An unknown name answers 0, the value that stands for no station type in the customers'
    // wishes.
    return 0;
}

int32_t CountWaitingCustomers()
{
    // Looked up on the first call and kept for the rest of the run, so the station types have to
    // be loaded by then, or 0 would be kept.
    static const int32_t waiting = FindStationTypeNamed("Waiting");
    int32_t count = 0;
    VisitCustomers([&](CCustomer& customer) {
        const CStation* const station = customer.GetStation();
        if (customer.m_CustomerState == CCustomer::kIdle || !station || station->m_StationType == waiting)
            ++count;
        // Answering false keeps the visit going, so every customer on the layer is looked at; the
        // result of the visit is not needed.
        return false;
    });
    return count;
}

CCustomer* FindCustomerWantingStationType(int32_t stationType)
{
    // When several customers want the type, the first in the layer's order is answered.
    return VisitCustomers([&](CCustomer& customer) {
        return customer.m_CustomerState == CCustomer::kWantToGoToStation &&
               customer.m_WantsToGoToStation == stationType;
    });
}

bool NoMoreCustomersToServe()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // The count is raised to at least 0 before the cast, because -1 as an unsigned number would be
    // 4294967295 and look as if all customers had come.
    if (!level || static_cast<uint32_t>(std::max(level->m_CustomersSpawned, 0)) < level->m_Customers)
        return false;
    const int32_t till = GetCashRegisterStationTypeIndex();
    const int32_t line = GetCashRegisterLineStationTypeIndex();
    // The visit stops at the first customer that still needs serving. Those without a station, at
    // the register or in its line, and those whose next wish is the register do not count, so the
    // answer can be true while customers are still paying.
    return !VisitCustomers([&](CCustomer& customer) {
        const CStation* const station = customer.GetStation();
        if (!station || station->m_StationType == till || station->m_StationType == line)
            return false;
        return !(customer.m_CustomerState == CCustomer::kWantToGoToStation && customer.m_WantsToGoToStation == till);
    });
}

void DropCustomerAtPoint(CCustomer& customer, int32_t x, int32_t y)
{
    CStation* const station = CStation::FindNearest(static_cast<float>(x), static_cast<float>(y));
    if (!station)
        return;
    // A slide time of 0 asks for the customer to be placed at once, as the player has already
    // carried it there. Only an accepted drop counts as the start of play.
    if (station->AcceptCustomer(&customer, 0.0f)) {
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            level->m_PlayerInteractionStarted = true;
        return;
    }
    // Dropped back where it stands, the customer stays without a word; elsewhere the player learns why not.
    if (station != customer.GetStation())
        GetIllegalMoveDisplay().Show(station->IsTaken(&customer) ? "StationTaken" : "WrongStationForCustomer");
}
