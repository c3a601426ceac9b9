#pragma once

// The player's hands on a running day's shop floor, as a person plays it: she wins the station game in front when
// one is open, washes the returns bin down when it fills, calls the shopkeeper to each customer who waits for
// service (the one nearest to paying first), and carries each customer who wants another station to a free one of
// its type. She reads the floor's sprites as a person reads the screen and answers only with the mouse.
#include "game/framework/sprites/DraggedSprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/state/GameState.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/workers/PlayerCharacter.h"

#include "GameScenario.h"
#include "MicroGamePlay.h"
#include "ReturnsBinSteps.h"
#include "ShopFloorSteps.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class CShopFloorPlayer {
public:
    explicit CShopFloorPlayer(CLevelOptions* level) : m_Level(level) {}

    const CLevelOptions* GetLevel() const { return m_Level; }

    // One look at the floor and at most one answer; whether she answered.
    bool Act()
    {
        if (++m_Look % kReportEvery == 0)
            Report();
        if (CMicroGame* const game = GetActiveMicroGame()) {
            if (game->IsFinished())
                return false;
            const CGameMove move = QueueWinningMove(*game);
            m_Wait = move.m_Passes;
            return true;
        }
        if (m_Carried)
            return CarryToStation();
        if (WashTheBin(3, 4))
            return true;
        if (CallTheShopkeeper())
            return true;
        if (PickUpACustomer())
            return true;
        return WashTheBin(1, 2);
    }

    // The passes to let the last answer play out before the next look.
    int TakeWait()
    {
        const int wait = m_Wait;
        m_Wait = 0;
        return wait;
    }

    // What the floor shows, on standard error: the station game in front and each customer's state.
    void Report() const
    {
        const CMicroGame* const game = GetActiveMicroGame();
        std::string report = "after " + std::to_string(m_Look) + " looks the floor shows " +
                             (game ? std::string("a station game ") + typeid(*game).name() : std::string("no game"));
        if (const CReturnsGame* const returns = FindReturnsGame(); returns && returns->GetBoard())
            report += ", " + std::to_string(CountBinTiles(*returns->GetBoard())) + " returns in the bin";
        report += ", revenue " + std::to_string(CGameState::Get().m_Revenue);
        for (const CCustomer* const customer : Customers()) {
            const CStation* const station = customer->GetStation();
            const CStationType* const at = station ? station->GetStationType() : nullptr;
            const CStationType* const wants = GetStationTypeArray()->GetAt(customer->m_WantsToGoToStation);
            report += "\n  " + std::string(customer->GetOwner()->GetScriptingName().GetText()) + " in state " +
                      std::to_string(customer->m_CustomerState) + " at " + (at ? at->m_Name.GetText() : "no station") +
                      ", wanting " + (wants ? wants->m_Name.GetText() : "nothing") + ", hearts " +
                      std::to_string(customer->m_Hearts) + (customer->m_MoverPlugIn ? ", moving" : "");
        }
        std::fprintf(stderr, "%s\n", report.c_str());
        // What the display showed last, for a play that stalls.
        SaveScreenshot("last-report");
    }

private:
    static constexpr int32_t kReportEvery = 60;

    void Note(const char* what, const CCustomer& customer) const
    {
        std::fprintf(stderr, "look %d: the player %s %s\n", static_cast<int>(m_Look), what,
                     customer.GetOwner()->GetScriptingName().GetText());
    }

    std::vector<CCustomer*> Customers() const
    {
        std::vector<CCustomer*> customers;
        const CPlayfieldLayer* const layer = m_Level->GetPlayfield()->FindLayer("Customers");
        for (int32_t i = 0; layer && i < layer->GetSprites().GetCount(); ++i) {
            CSprite* const sprite = layer->GetSprites().At(i);
            auto* const customer = dynamic_cast<CCustomer*>(sprite->GetAI());
            if (customer && !customer->IsTakenOffFloor() && !(sprite->GetFlags() & SpriteDeleted))
                customers.push_back(customer);
        }
        // The least patient first.
        std::stable_sort(customers.begin(), customers.end(),
                         [](const CCustomer* a, const CCustomer* b) { return a->m_Hearts < b->m_Hearts; });
        return customers;
    }

    static bool IsQueuedForTheShopkeeper(const CStation* station)
    {
        const CPlayerCharacter* const shopkeeper = FindPlayerCharacter();
        return shopkeeper &&
               std::find(shopkeeper->GetQueue().begin(), shopkeeper->GetQueue().end(), station) !=
                   shopkeeper->GetQueue().end();
    }

    // A press on a customer who waits at her station for service calls the shopkeeper there; a station with an
    // assistant serves its customers by itself. The shopkeeper takes her calls in turn, so the player keeps no more
    // than two waiting and calls first to the customer nearest to paying: the register, where she pays, then the
    // customer furthest along the stations, the least patient of them first. A shop that serves everyone a little
    // sees them all leave half dressed and unpaid.
    bool CallTheShopkeeper()
    {
        const CPlayerCharacter* const shopkeeper = FindPlayerCharacter();
        if (shopkeeper && shopkeeper->GetQueue().size() >= 2)
            return false;
        CCustomer* chosen = nullptr;
        for (CCustomer* const customer : Customers()) {
            CStation* const station = customer->GetStation();
            if (customer->m_CustomerState != CCustomer::kWantService || !station || customer->m_MoverPlugIn ||
                station->HasAssistant() || IsQueuedForTheShopkeeper(station))
                continue;
            // Once called to a station, she is given a moment for the shopkeeper to take the call before she is
            // pressed on again there.
            const int32_t calledAt = m_CalledAt[{customer, station}];
            if (calledAt > 0 && m_Look - calledAt < 12)
                continue;
            // Customers() runs from the least patient, so a tie keeps her.
            if (!chosen || Progress(*customer) > Progress(*chosen))
                chosen = customer;
        }
        if (!chosen)
            return false;
        m_CalledAt[{chosen, chosen->GetStation()}] = m_Look;
        Note("calls the shopkeeper to", *chosen);
        QueueFloorClick(chosen->GetOwner()->GetPosition());
        m_Wait = 2;
        return true;
    }

    // How far along the shop's road the customer stands: the place of her station in the order the stations are
    // visited (the register last), as her costume shows it.
    static int32_t Progress(const CCustomer& customer)
    {
        const CStation* const station = customer.GetStation();
        const CPropertyArray<int32_t>& order = GetStationOptions()->m_StationOrder;
        for (int32_t i = 0; station && i < order.GetCount(); ++i)
            if (order[i] == station->m_StationType)
                return i;
        return -1;
    }

    // A press on a seated customer who wants a station that stands free picks her up.
    bool PickUpACustomer()
    {
        for (CCustomer* const customer : Customers()) {
            if (customer->m_CustomerState != CCustomer::kWantToGoToStation || customer->m_MoverPlugIn ||
                customer->GetSecondsInState() <= 0.0f || !customer->GetStation())
                continue;
            const CStationType* const wanted = GetStationTypeArray()->GetAt(customer->m_WantsToGoToStation);
            // The register takes its customers by itself.
            if (!wanted || wanted->IsCashRegister())
                continue;
            CStation* const free = CStation::FindFreeOfType(customer->m_WantsToGoToStation, customer);
            if (!free || free == customer->GetStation())
                continue;
            Note("picks up", *customer);
            QueueFloorPress(customer->GetOwner()->GetPosition());
            m_Carried = customer;
            m_CarriedTo = free;
            m_CarryLooks = 0;
            m_Wait = 2;
            return true;
        }
        return false;
    }

    // Carries the customer in hand to the station chosen for her and lets go there.
    bool CarryToStation()
    {
        CSprite* const held = GetDraggedSprite();
        if (held && held == m_Carried->GetOwner()) {
            Note("carries to its station", *m_Carried);
            QueueCarryAndRelease(held->GetPosition(), m_CarriedTo->GetOwner()->GetPosition());
            m_Carried = nullptr;
            m_Wait = 3;
            return true;
        }
        // The press may not have been played yet; after a few looks the customer is left where she is.
        if (++m_CarryLooks > 6)
            m_Carried = nullptr;
        m_Wait = 1;
        return false;
    }

    // Washes away the largest group of resting returns (or fires a power-up) once the bin is at least `part` of
    // `whole` full, or when the shop waits for room in it.
    bool WashTheBin(int32_t part, int32_t whole)
    {
        CReturnsGame* const returns = FindReturnsGame();
        CGridGameBoard* const bin = returns ? returns->GetBoard() : nullptr;
        if (!bin)
            return false;
        const int32_t cells = bin->GetWidth() * bin->GetHeight();
        const int32_t tiles = CountBinTiles(*bin);
        if (!returns->IsWaitingForBin() && tiles * whole < cells * part)
            return false;
        CCell target = FindBinGroup(*bin, 3, cells, true);
        for (int32_t row = 0; target.row < 0 && row < bin->GetHeight(); ++row)
            for (int32_t column = 0; target.row < 0 && column < bin->GetWidth(); ++column)
                if (FindPowerUpTile(bin->GetTile(column, row)->m_TileStyle))
                    target = {column, row};
        const CTile* const tile = target.row >= 0 ? bin->GetTile(target.column, target.row) : nullptr;
        if (!tile || tile->m_Offset[0] != 0.0f || tile->m_Offset[1] != 0.0f)
            return false;
        std::fprintf(stderr, "look %d: the player washes the bin at %d,%d holding %d returns\n",
                     static_cast<int>(m_Look), static_cast<int>(target.column), static_cast<int>(target.row),
                     static_cast<int>(tiles));
        QueueClickOnBinCell(*bin, target);
        m_Wait = 2;
        return true;
    }

    CLevelOptions* m_Level;
    int m_Wait = 0;
    int32_t m_Look = 0;
    CCustomer* m_Carried = nullptr;
    CStation* m_CarriedTo = nullptr;
    int m_CarryLooks = 0;
    std::map<std::pair<const CCustomer*, const CStation*>, int32_t> m_CalledAt;
};
