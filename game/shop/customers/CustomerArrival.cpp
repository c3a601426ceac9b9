/*
 * Decides once per step whether the running level sends another customer, then builds that
 * customer and seats it. UpdateCustomerArrivals holds the gates and calls SpawnCustomer, which
 * picks a style, joins sprite and AI, gives the wish, adds extra stations and then lets the
 * customer arrive. The level's m_CustomersSpawned ties the steps together: it indexes the scripted
 * lists, numbers the names, divides the station mean and ends arrivals when it reaches
 * m_Customers. It goes up only after the steps that read it for the current customer.
 */
#include "game/shop/customers/CustomerArrival.h"

#include "core/math/Random.h"
#include "core/strings/JString.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/hud/HudOptions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

int32_t GetWaitingStationType()
{
    // Kept from the first call on, a failed lookup's 0 included, so the station-type library has
    // to be filled before the first arrival step.
    static const int32_t waiting = FindStationTypeNamed("Waiting");
    return waiting;
}

bool IsCustomerLayerEmpty()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayer("Customers") : nullptr;
    return !layer || layer->GetSprites().GetCount() == 0;
}

bool CustomersRemainToBeSent(const CLevelOptions& level)
{
    // A negative count reads as nobody left. With 12 customers in the level, counts 0 to 11 return
    // true and 12 returns false.
    return level.m_CustomersSpawned >= 0 && static_cast<uint32_t>(level.m_CustomersSpawned) < level.m_Customers;
}

// The debug mode's perfect play: the first customer on the floor pays at once with full hearts and its whole wish.
void ServePerfectly(CLevelRun& run)
{
    // The customer may stay first in the layer for several steps; comparing with the last one
    // served keeps it from being paid again in each of them.
    CCustomer* const customer = FindFirstCustomerOnFloor();
    if (!customer || customer == run.GetLastPerfectlyServed())
        return;
    customer->m_Revenue = 200.0f;
    customer->AddHearts(5.0f, false);
    customer->CheckOut();
    if (customer->m_OutfitWearing && customer->m_OutfitWanted) {
        customer->m_OutfitWearing->Clear();
        for (int32_t i = 0; i < customer->m_OutfitWanted->GetCount(); ++i)
            customer->m_OutfitWearing->Append(customer->m_OutfitWanted->GetAt(i));
        customer->m_OutfitWearing->RecordDiscoveries();
    }
    run.SetLastPerfectlyServed(customer);
}

} // namespace

CCustomer* FindFirstCustomerOnFloor()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayer("Customers") : nullptr;
    if (!layer || layer->GetSprites().GetCount() == 0)
        return nullptr;
    CSprite* const first = layer->GetSprites().At(0);
    // The cast of a null AI is null too, so a sprite without an AI needs no test of its own.
    return first ? dynamic_cast<CCustomer*>(first->GetAI()) : nullptr;
}

void UpdateCustomerArrivals()
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!level || !GetCurrentPlayfield())
        return;
    const CDebugWordsService& debug = GetDebugWordsService().Get();
    if (debug.IsPerfectPlayPending())
        ServePerfectly(level->GetRun());

    // With nobody left to send, this step judges the end of the player's part, before the floor's sprites update: a
    // customer whose script takes it off the floor in this step is noticed gone in the next.
    if (!CustomersRemainToBeSent(*level) || debug.IsForcedLevelCompletionPending()) {
        level->CheckEndOfPlayerPart();
        return;
    }
    const bool chairFree = CStation::FindFreeOfType(GetWaitingStationType(), nullptr) != nullptr;
    // Held at 0 while no chair is free, so the delay tested below counts from the moment a chair
    // opened.
    if (!chairFree)
        level->m_SecondsSinceWaitingStationOpened = 0.0f;
    if (level->m_CustomerSpawningDisabled || level->m_SecondsPlayed < GetCustomerOptions()->m_FirstCustomerDelay ||
        !chairFree)
        return;
    // An empty floor skips these three pacing gates, so the next customer comes at once when a
    // chair is free. The countdown has to stop at exactly 0, since any other value, even a
    // negative one, holds arrivals back.
    if (!IsCustomerLayerEmpty()) {
        if (CountWaitingCustomers() >= level->GetMaxCustomersInLine() ||
            level->m_SecondsSinceWaitingStationOpened < level->m_WaitingStationOpenCustomerDelay ||
            level->m_SecondsUntilNextCustomerSpawns != 0.0f)
            return;
    }
    SpawnCustomer(CJString(""), false);
}

CCustomer* SpawnCustomer(const CJString& scriptingName, bool forceRushed)
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    CPlayfield* const playfield = GetCurrentPlayfield();
    // The chair is sought before a style is taken, so a call that fails for want of a chair uses
    // up none of the level's styles.
    CStation* const chair = CStation::FindFreeOfType(GetWaitingStationType(), nullptr);
    if (!level || !playfield || !chair)
        return nullptr;

    const int32_t n = level->m_CustomersSpawned;
    // A scripted 0 leaves the choice to the dealt styles. With the script 3, 0, 5 the first
    // customer gets 3, the second a dealt style, the third 5, and later ones are dealt.
    int32_t style = n >= 0 && n < level->m_ForcedOrderedCustomerStylesScript.GetCount()
                        ? level->m_ForcedOrderedCustomerStylesScript[n]
                        : 0;
    if (style == 0)
        style = level->TakeNextCustomerStyle();
    // Raising the count to m_Customers makes CustomersRemainToBeSent false, so the next step goes
    // to CheckEndOfPlayerPart. The cap at INT32_MAX keeps the signed count from turning negative.
    if (style < 0) {
        // Nobody is left to deal: arrivals end here, and the level ends once the floor empties.
        level->m_CustomersSpawned = static_cast<int32_t>(std::min<uint32_t>(level->m_Customers, INT32_MAX));
        return nullptr;
    }

    auto* const sprite = new CSprite;
    // Each customer gets its own clone, so the script in the options stays a template for the next
    // one.
    if (const CSpritePlugIn* const script = GetCustomerOptions()->m_CustomerScript)
        sprite->AddPlugIn(static_cast<CSpritePlugIn*>(script->Clone()));
    auto* const customer = new CCustomer;
    customer->ResetToDefaults();
    customer->m_CustomerStyleSheet = style;
    const bool rushed = (n >= 0 && n < level->m_RushedCustomers.GetCount() && level->m_RushedCustomers[n]) ||
                        forceRushed;
    customer->SetRushed(rushed);
    CJString name(scriptingName);
    if (name.IsEmpty())
        name.Format("Customer%d", n + 1);
    sprite->SetScriptingName(name);
    sprite->AddAI(customer);
    sprite->SetPosition(-999.0f, -999.0f);
    playfield->AddSpriteToLayer(sprite, "Customers");

    const CCustomerStyleSheet* const sheet = customer->GetStyleSheet();
    // The wish comes first because ChooseExtraStations counts the stations of m_OutfitWanted, and
    // both precede Arrive, which makes the customer want its first station.
    customer->SetCharacterWanted(level->PickCharacter(sheet && sheet->m_IsFemale));
    ChooseExtraStations(*customer);
    customer->Arrive(*chair);

    ++level->m_CustomersSpawned;
    if (!CustomersRemainToBeSent(*level))
        ShowShopClosedEffect();
    level->m_SecondsUntilNextCustomerSpawns = GetTimingRandom().RangeF(level->m_MinSecondsBetweenCustomerSpawns,
                                                                     level->m_MaxSecondsBetweenCustomerSpawns);
    return customer;
}

void ShowShopClosedEffect()
{
    const CHudOptions& hud = GetHudOptions();
    PlayFloorAudio(hud.m_JustClosedAudio);
    if (hud.m_JustClosedSequence > 0)
        SpawnEffectSprite(hud.m_JustClosedSequence, static_cast<float>(hud.m_JustClosedSequencePosition[0]),
                          static_cast<float>(hud.m_JustClosedSequencePosition[1]), "Effects");
}

void ChooseExtraStations(CCustomer& customer)
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    std::vector<int32_t>& extra = customer.GetExtraStations();
    extra.clear();
    if (!level)
        return;
    // With 3 customers sent, 5 stations counted so far and 2 needed now, the mean is 7 / 4 = 1.75.
    // For an aim of 2.2 one extra gives 2.0 and a second 2.25, which stops the loop; the level's
    // total then becomes 9.
    uint32_t needed = customer.m_OutfitWanted ? static_cast<uint32_t>(customer.m_OutfitWanted->CountStationsToVisit()) : 0;
    float total = static_cast<float>(level->m_TotalCostumeStationsToVisit + needed);
    const auto k = static_cast<float>(level->m_CustomersSpawned + 1);
    float mean = total / k;
    if (level->m_AverageStationsPerCustomer > mean) {
        // Only types that have a station in the shop and allow forced visits qualify. Each is
        // taken off the list when chosen, so no extra repeats, and the aim may stay unmet when the
        // list runs out.
        std::vector<int32_t> candidates;
        CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
        for (int32_t i = 0; i < static_cast<int32_t>(types.GetCount()); ++i)
            if (CStation::FindByType(i) && types.GetAt(i)->m_CanForceCustomerVisit)
                candidates.push_back(i);
        const auto count = static_cast<uint32_t>(candidates.size());
        for (uint32_t i = 0; i < count; ++i)
            std::swap(candidates[i], candidates[GetLogicRandom().Next(count)]);
        while (!candidates.empty() && level->m_AverageStationsPerCustomer > mean) {
            extra.push_back(candidates.back());
            candidates.pop_back();
            ++needed;
            total += 1.0f;
            mean = total / k;
        }
    }
    level->m_TotalCostumeStationsToVisit += needed;
}
