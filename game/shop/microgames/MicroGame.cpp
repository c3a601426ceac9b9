/*
 * Gives the micro-games their common life cycle and their guarded way to the shop floor. Start
 * stores the station and the customer as plain pointers, clones the UI playfield and then hands
 * over to OnStart, so the sprite finders have something to search only from that point on. Later
 * access to the two goes through GetStation and GetCustomer, which check the floor again on each
 * call and give null once the answer has changed. Finish marks the result and broadcasts it, while
 * closing and restarting are separate flags that the level's side reads.
 */
#include "game/shop/microgames/MicroGame.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationUpgrade.h"

namespace {

void RegisterMicroGame(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("UI Playfield", TATTERLY_MEMBER(CMicroGame, m_UIPlayfield),
                                             GetPlayfieldLibrary(), kPropertyListed, nullptr, nullptr));
    auto* const level = new CUintProperty("Minimum Level", TATTERLY_MEMBER(CMicroGame, m_MinimumLevel),
                                          kPropertyListed, 0, nullptr, 0, 0);
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
}

// Whether the level's shop floor still holds the station (compared by address only: a station that has gone is
// never looked into). The floor is the level's own playfield: while the game hears a click or updates, its own
// playfield stands in as the current one.
bool FloorHoldsStation(const CStation* station)
{
    // Without a current level the answer is false, so a game then counts as no longer serving, and
    // as finished.
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayfield* const floor = level ? level->GetOwnPlayfield() : nullptr;
    if (!floor || !station)
        return false;
    return floor->FindSpriteIf([station](const CSprite& sprite) {
               // The whole successor chain is walked, because the station need not be the head AI
               // of its sprite.
               for (const CSpriteAI* ai = sprite.GetAI(); ai; ai = ai->GetSuccessor())
                   if (ai == station)
                       return true;
               return false;
           }) != nullptr;
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CMicroGame, CObject, 1.0f, &RegisterMicroGame)

CMicroGame::CMicroGame()
{
    ConstructMembers();
}

CMicroGame::~CMicroGame()
{
    DestroyMembers();
}

void CMicroGame::Start(CStation& station, CCustomer& customer, uint32_t extraAcceptableItems,
                       uint32_t choicesCrossedOff)
{
    m_Station = &station;
    m_Customer = &customer;
    // An index without a library entry leaves m_Playfield empty; FindSprite then returns null for
    // any name, and the finders built on it do the same.
    if (const CPlayfield* const prototype = GetPlayfieldLibrary()->GetAt(m_UIPlayfield))
        m_Playfield.reset(static_cast<CPlayfield*>(prototype->Clone()));
    // Both counts, like the playfield and the two pointers above, must be in place before OnStart:
    // a game may build its choices there, as the torso game does.
    m_ExtraAcceptableChoices = extraAcceptableItems;
    m_CrossedOffChoices = choicesCrossedOff;
    // Its start is announced on the playfield current at the time, the shop floor, where tutorials listen for it.
    OnStart();
}

void CMicroGame::Update(float) {}

bool CMicroGame::OnMessage(CMessage&)
{
    return false;
}

bool CMicroGame::IsServing() const
{
    // The floor test has to come first. m_Station may point to a station that is gone, and only a
    // true answer allows the call to GetCustomer on it.
    return FloorHoldsStation(m_Station) && m_Customer && m_Station->GetCustomer() == m_Customer;
}

bool CMicroGame::IsFinished() const
{
    // A game that has lost its customer reads as finished at once, even before an update has
    // closed it.
    return m_Closed || m_Finished || !IsServing();
}

CCustomer* CMicroGame::GetCustomer() const
{
    return IsServing() ? m_Customer : nullptr;
}

CStation* CMicroGame::GetStation() const
{
    // Only the floor is asked here, so the station can still be had after its customer has left,
    // when GetCustomer already gives null.
    return FloorHoldsStation(m_Station) ? m_Station : nullptr;
}

CSprite* CMicroGame::FindSprite(const char* name) const
{
    return m_Playfield ? m_Playfield->FindSpriteByName(name) : nullptr;
}

void CMicroGame::DressLikeCustomer(CCustomer& shown) const
{
    const CCustomer* const real = GetCustomer();
    if (!real)
        return;
    shown.m_CustomerStyleSheet = real->m_CustomerStyleSheet;
    // With an outfit missing on either side only the style sheet is taken over, and the figure
    // keeps what it wears.
    if (shown.m_OutfitWearing && real->m_OutfitWearing)
        shown.m_OutfitWearing->SetItems(real->m_OutfitWearing->m_Items);
}

CCustomer* CMicroGame::FindShownCustomer() const
{
    CCustomer* const shown = FindAI<CCustomer>("Customer");
    if (shown)
        DressLikeCustomer(*shown);
    return shown;
}

void CMicroGame::FindOKButton(bool enabled)
{
    m_OKButton = FindAI<CButtonSpriteAI>("OK");
    // Passing true does not switch the button on; it stays as the playfield has it.
    if (!enabled)
        SetOKButtonEnabled(false);
}

void CMicroGame::SetOKButtonEnabled(bool enabled) const
{
    if (m_OKButton)
        m_OKButton->SetEnabled(enabled);
}

void CMicroGame::AddOKAudioProperty(CClassInfo* classInfo)
{
    classInfo->AddProperty(CAudioList::NewAudioChoice("OK Audio", TATTERLY_MEMBER(CMicroGame, m_OKAudio)));
}

void CMicroGame::Finish(const char* result)
{
    // The flag goes up before the broadcast, so whatever answers the result already sees a
    // finished game. The game is not closed by this: IsClosed stays false until Close is called.
    m_Finished = true;
    SetOKButtonEnabled(false);
    BroadcastOnCurrentPlayfield(result);
}

int32_t CMicroGame::GetStationType() const
{
    const CStation* const station = GetStation();
    return station ? station->m_StationType : 0;
}

const CStationUpgrade* CMicroGame::GetStationUpgrade() const
{
    const CStation* const station = GetStation();
    return station ? station->GetStationUpgrade() : nullptr;
}

uint32_t CMicroGame::GetPreFinishedSteps() const
{
    const CStationUpgrade* const upgrade = GetStationUpgrade();
    return upgrade ? upgrade->m_PreFinishedMicroGameSteps : 0;
}

void CMicroGame::PlayGrunt(bool allowed, bool positive) const
{
    const CCustomer* const customer = GetCustomer();
    // No customer or no style sheet means silence, so callers need not check that the game is
    // still serving.
    const CCustomerStyleSheet* const sheet = customer ? customer->GetStyleSheet() : nullptr;
    if (allowed && sheet)
        PlayGameAudio(positive ? sheet->m_PositiveGruntAudio : sheet->m_NegativeGruntAudio);
}

CSpriteAI* SpriteHeadAI(CSprite& sprite)
{
    return sprite.GetAI();
}

CMicroGame* GetActiveMicroGame()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->GetActiveMicroGame() : nullptr;
}

void BroadcastOnCurrentPlayfield(const char* type)
{
    // The receiver is looked up at the moment of the call, so the same message reaches the shop
    // floor or the game's playfield depending on which is current.
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        CMessage message(type);
        playfield->BroadcastMessage(message);
    }
}

void PlayGameAudio(int32_t audio)
{
    if (audio > 0)
        GetAudioList()->Play(audio);
}
