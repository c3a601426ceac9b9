// Tutorials in the running game: the second day's tutorial pops up over the shop floor in its layout when the day
// begins, is kept in the player's history, and closes when the player picks a customer up, as it asks.
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/stations/Station.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "FirstLevelSteps.h"

#include <cmath>

namespace {

// Where the pop-up's layout draws its box, and what the display showed there while it was up.
constexpr int kBoxX = 270, kBoxY = 700;
uint32_t g_BoxShown = 0;
CCustomer* g_Customer = nullptr;

CTutorialPopUpSpriteAI* FindPopUp()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CPlayfieldLayer* const effects = playfield ? playfield->FindLayer("Effects") : nullptr;
    if (!effects)
        return nullptr;
    for (int32_t i = 0; i < effects->GetSprites().GetCount(); ++i) {
        CSprite* const sprite = effects->GetSprites().At(i);
        if (auto* const popUp = sprite ? dynamic_cast<CTutorialPopUpSpriteAI*>(sprite->GetAI()) : nullptr;
            popUp && !sprite->HasFlags(SpriteDeleted))
            return popUp;
    }
    return nullptr;
}

// A customer seated in a waiting chair who has chosen the station to go to.
CCustomer* FindSeatedCustomer()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CPlayfieldLayer* const customers = playfield ? playfield->FindLayer("Customers") : nullptr;
    for (int32_t i = 0; customers && i < customers->GetSprites().GetCount(); ++i) {
        CSprite* const sprite = customers->GetSprites().At(i);
        auto* const customer = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
        if (customer && customer->m_CustomerState == CCustomer::kWantToGoToStation && !customer->m_MoverPlugIn &&
            customer->GetStation() && customer->GetSecondsInState() > 0.0f &&
            CStation::FindFreeOfType(customer->m_WantsToGoToStation, nullptr))
            return customer;
    }
    return nullptr;
}

CJWindow::CPoint PointAt(const CFPoint& point)
{
    return {static_cast<int32_t>(std::lround(point.m_X)), static_cast<int32_t>(std::lround(point.m_Y))};
}

using TutorialInTheGame = GameScenarioTest;

} // namespace

TEST_F(TutorialInTheGame, TheSecondDaysTutorialPopsUpAndClosesWhenACustomerIsPickedUp)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    const std::vector<CScenario::CStep> firstDay = WinTheDay();
    steps.insert(steps.end(), firstDay.begin(), firstDay.end());
    const std::vector<CScenario::CStep> toTheSecondDay = {
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] { StepPress("Skip The Story"); },
        StepRelease,
        [] {},
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(GetWorldMapWindow() != nullptr, "the won day did not lead to the map");
            g_StepClick = CentreOf(*GetWorldMapWindow()->GetLevelButton(1));
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] {},
        [] {
            const CTutorialPopUpSpriteAI* const popUp = FindPopUp();
            StepExpect(popUp && popUp->m_Tutorial == GetTutorialArray()->Find("Busy Saturday", -1),
                       "the second day began without its tutorial");
            const CTutorialHistory* const history =
                CTutorialHistory::ForPlayer(CStats::Get().GetCurrentPlayer());
            StepExpect(history->HasBeenDisplayed(popUp->m_Tutorial), "the tutorial was not kept in the history");
            SaveScreenshot("tutorial-on-the-second-day");
            g_BoxShown = ShownPixel(kBoxX, kBoxY);
        },
        [] {
            for (int i = 0; i < 3000 && !(g_Customer = FindSeatedCustomer()); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(g_Customer != nullptr, "no customer sat down to choose a station");
            StepExpect(FindPopUp() != nullptr, "the tutorial closed before the player did what it asks");
            g_StepClick = PointAt(g_Customer->GetOwner()->GetPosition());
            QueuePress(g_StepClick);
        },
        [] {
            StepExpect(FindPopUp() == nullptr, "picking a customer up, as the tutorial asks, did not close it");
            const CStation* const wanted = CStation::FindFreeOfType(g_Customer->m_WantsToGoToStation, nullptr);
            StepExpect(wanted != nullptr, "the customer's station is taken");
            g_StepClick = PointAt(wanted->GetOwner()->GetPosition());
            QueuePointerTo(g_StepClick);
            QueueRelease(g_StepClick);
        },
        [] {},
        [] {
            StepExpect(GetDraggedSprite() != g_Customer->GetOwner(), "the customer stayed in the hand");
        },
        [] {
            StepExpect(ShownPixel(kBoxX, kBoxY) != g_BoxShown, "the closed tutorial still shows");
            Finish("");
        },
    };
    steps.insert(steps.end(), toTheSecondDay.begin(), toTheSecondDay.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
