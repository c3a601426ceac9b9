// Quick clicks in the running game, one case per kind of target: the press and the release come in one pass of the
// message pump, as a touchpad's tap or an input tool's click does, and that pass runs no update of the game, as when
// the real window draws faster than the game steps. The click must still act, once, on whatever lies under it.
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/progression/help/HelpWindow.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/returns/ReturnsGame.h"

#include "FirstLevelSteps.h"
#include "MicroGamePlay.h"
#include "ReturnsBinSteps.h"
#include "StoreSteps.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The press and the release at the point, queued together, then the end of the pass: the test clock has not moved
// since the last update, so the pass runs none, and the click reaches the game's update in the pass after.
void QueueQuickClick(const CJWindow::CPoint& point)
{
    QueuePointerTo(point);
    QueueButton(platform::MessageKind::ButtonDown, point, platform::kButtonLeft, kLeftButton);
    QueueButton(platform::MessageKind::ButtonUp, point, 0, kLeftButton);
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::EndOfPass));
}

void QueueQuickClickAt(float x, float y)
{
    QueueQuickClick(CJWindow::CPoint{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))});
}

// A quick click on the control with that caption anywhere in the front window.
void QuickClickCaption(const char* caption)
{
    CJWindow* const control = FindByText(StepFront(), caption);
    if (!control)
        Finish(std::string("nothing in the front window reads \"") + caption + "\"\n");
    QueueQuickClick(CentreOf(*control));
}

// Plays the shop's updates until the outcome is reached, up to a minute of play; false when it never is. For what the
// click set going to play out (a walk to the register), never for the click itself.
bool PlayUntil(bool (*reached)())
{
    for (int i = 0; i < 3600 && !reached(); ++i)
        GetGame()->Update(1.0f / 60.0f);
    return reached();
}

// The patron who has been everywhere else waits at the floor's cash register to pay.
CCustomer* g_QuickClickPatron = nullptr;
void SeatPatronAtTheRegister()
{
    CStation* cashRegister = nullptr;
    for (uint32_t type = 1; type < GetStationTypeArray()->GetCount() && !cashRegister; ++type)
        if (GetStationTypeArray()->GetAt(static_cast<int32_t>(type))->IsCashRegister())
            cashRegister = CStation::FindByType(static_cast<int32_t>(type));
    if (!cashRegister)
        Finish("the day's floor has no cash register\n");
    auto* const sprite = new CSprite;
    auto* const patron = new CCustomer;
    patron->ResetToDefaults();
    sprite->AddAI(patron);
    sprite->SetPosition(cashRegister->GetOwner()->GetPosition().m_X, cashRegister->GetOwner()->GetPosition().m_Y);
    patron->m_CustomerStyleSheet = GetCustomerStyleSheetArray()->Find("Matilda", -1);
    patron->m_Hearts = 4.0f;
    patron->m_Revenue = 100.0f;
    patron->m_WantsToGoToStation = cashRegister->m_StationType;
    CLevelOptions::GetCurrent()->GetPlayfield()->AddSpriteToLayer(sprite, "Customers");
    if (!cashRegister->AcceptCustomer(patron, 0.0f) || !patron->IsWantingService())
        Finish("the cash register does not take the patron to pay\n");
    g_QuickClickPatron = patron;
}

CServing g_QuickClickServing;

CGridGameBoard& ReturnsBin()
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns || !returns->GetBoard())
        Finish("the day's floor has no returns bin\n");
    return *returns->GetBoard();
}

int32_t g_QuickClickTilesBefore = 0;

// The day of the station games with no customer coming in by herself.
std::vector<CScenario::CStep> IntoTheQuietDayWithGames()
{
    std::vector<CScenario::CStep> steps = IntoTheDay(kDayWithGames);
    steps.push_back([] { CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true; });
    return steps;
}

struct CQuickClickCase {
    const char* m_Name;
    std::vector<CScenario::CStep> (*m_Steps)();
};

std::vector<CScenario::CStep> MenusAndTheStory()
{
    return {
        // A layout button of the main menu.
        [] { QuickClickCaption("Play"); },
        [] {},
        [] {
            // The profile made at start-up has no name: Play asks for it, its name box holding the keyboard.
            StepExpect(FindInTree<CPlayerProfileDialog>(StepFront()) != nullptr,
                       "a quick click on Play did not open the player's dialog");
            QueueTypedText("Quin");
        },
        // A toolkit button of a dialog.
        [] { QuickClickCaption("Save"); },
        [] {},
        [] {},
        [] {
            StepExpect(dynamic_cast<CStoryWindow*>(StepFront()) != nullptr,
                       "a quick click on Save did not go on to the story");
            QuickClickCaption("Turn The Page");
        },
        [] {},
        [] {
            const auto* const story = dynamic_cast<CStoryWindow*>(StepFront());
            StepExpect(story && story->GetPage() == 1, "a quick click on Turn The Page did not turn it");
            // The intro's second page is its last: Done alone leads on.
            QuickClickCaption("Done");
        },
        [] {},
        [] {
            StepExpect(StepFront() == nullptr && CLevelOptions::GetCurrent(),
                       "a quick click on Done did not begin the day");
        },
    };
}

std::vector<CScenario::CStep> HelpPages()
{
    return {
        [] { QuickClickCaption("Options"); },
        [] {},
        // The options menu's buttons are drawn by its layout.
        [] { QuickClickCaption("Help"); },
        [] {},
        [] {
            const auto* const help = dynamic_cast<CHelpWindow*>(StepFront());
            StepExpect(help && help->GetPage() == 0, "a quick click on Help did not open the help at its first page");
            QuickClickCaption("Next Page");
        },
        [] {},
        [] {
            const auto* const help = dynamic_cast<CHelpWindow*>(StepFront());
            StepExpect(help && help->GetPage() == 1, "a quick click on Next Page did not turn the page, once");
            QuickClickCaption("Continue");
        },
        [] {},
        [] {
            StepExpect(dynamic_cast<COptionsMenuWindow*>(StepFront()) != nullptr,
                       "a quick click on Continue did not close the help");
        },
    };
}

std::vector<CScenario::CStep> APatronAtTheRegister()
{
    return Then(IntoTheQuietDayWithGames(), {
        [] { SeatPatronAtTheRegister(); },
        [] {
            const CFPoint at = g_QuickClickPatron->GetOwner()->GetPosition();
            QueueQuickClickAt(at.m_X, at.m_Y);
        },
        [] {},
        [] {
            // The shopkeeper walks over and takes her money.
            StepExpect(PlayUntil([] { return g_QuickClickPatron->HasCheckedOut(); }),
                       "a quick click on the patron at the register did not check her out");
        },
    });
}

std::vector<CScenario::CStep> ARackAndOK()
{
    return Then(IntoTheQuietDayWithGames(), {
        [] {
            g_QuickClickServing = SeatPatron("Fitting Room", "Princess");
            StartStationGame(g_QuickClickServing);
        },
        [] {},
        [] { QueueQuickClickAt(kRackPlaces[0][0], kRackPlaces[0][1]); },
        [] {},
        [] {
            const auto* const game = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
            StepExpect(game && game->m_OptionIndexPicked == 0 && OKEnabled(),
                       "a quick click on the upper rack's costume did not pick it");
            QueueQuickClickAt(kOKX, kOKY);
        },
        [] {},
        [] {
            const CMicroGame* const game = GetActiveMicroGame();
            StepExpect(!game || game->IsFinished(), "a quick click on OK did not end the fitting game");
        },
    });
}

std::vector<CScenario::CStep> AReturnsTile()
{
    return Then(IntoTheQuietDayWithGames(), {
        [] {
            StepExpect(PlayUntil([] { return IsBinSettled(ReturnsBin()); }), "the returns bin never settled");
        },
        [] {
            const CCell group = FindBinGroup(ReturnsBin(), 3, 1000);
            StepExpect(group.row >= 0, "the bin holds no group of three to wash");
            g_QuickClickTilesBefore = CountBinTiles(ReturnsBin());
            const CFPoint at = ReturnsBin().GetCellCentreOnScreen(group.column, group.row);
            QueueQuickClickAt(at.m_X, at.m_Y);
        },
        [] {},
        [] {
            StepExpect(CountBinTiles(ReturnsBin()) <= g_QuickClickTilesBefore - 3 &&
                           CLevelOptions::GetCurrent()->GetPlayStats().m_ReturnClicks == 1,
                       "a quick click on a group of three did not wash it away, once");
        },
    });
}

std::vector<CScenario::CStep> ADayOnTheMap()
{
    return {
        [] {
            GetGameScreensService().Get().Close(EGameWindow::MainMenu);
            OpenWorldMapScreen();
        },
        [] {},
        [] {
            CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the world map");
            StepExpect(map->GetLevelButton(0) != nullptr, "the map has no button for the first day");
            QueueQuickClick(CentreOf(*map->GetLevelButton(0)));
        },
        [] {},
        [] {
            StepExpect(!GetWorldMapWindow() && CLevelOptions::GetCurrent() &&
                           GetLevelFlowService().Get().GetCurrentLevelIndex() == 0,
                       "a quick click on the first day did not begin it");
        },
    };
}

std::vector<CScenario::CStep> AStoreOffer()
{
    return Then(IntoTheStore(), {
        [] {
            auto* const place = dynamic_cast<CShoppingUpgradeButton*>(FloorSprite("Sewing Table 2").GetAI());
            StepExpect(GetShoppingScreen() && place, "the store has no place on the second sewing table");
            QueueQuickClick(MiddleOfPlace(*place));
        },
        [] {},
        [] {
            const CShoppingScreen::SPlace selected = GetShoppingScreen()->GetSelectedPlace();
            StepExpect(selected.m_Instance == 1 && FindByText(StepFront(), "Buy"),
                       "a quick click on the second sewing table did not choose its offer");
            QuickClickCaption("Buy");
        },
        [] {},
        [] {
            StepExpect(CGameState::Get().m_SpendableMoney == 850.0f,
                       "a quick click on Buy did not buy the second table, once");
        },
    });
}

const CQuickClickCase kQuickClickCases[] = {
    {"MenusAndTheStory", &MenusAndTheStory},
    {"HelpPages", &HelpPages},
    {"APatronAtTheRegister", &APatronAtTheRegister},
    {"ARackAndOK", &ARackAndOK},
    {"AReturnsTile", &AReturnsTile},
    {"ADayOnTheMap", &ADayOnTheMap},
    {"AStoreOffer", &AStoreOffer},
};

void PrintTo(const CQuickClickCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

class QuickClickInTheGame : public GameScenarioTest, public testing::WithParamInterface<CQuickClickCase> {};

} // namespace

TEST_P(QuickClickInTheGame, APressAndItsReleaseInAPassWithoutAnUpdateClickOnce)
{
    std::vector<CScenario::CStep> steps = GetParam().m_Steps();
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(steps), testing::ExitedWithCode(0), "all held");
}

INSTANTIATE_TEST_SUITE_P(EachKindOfTarget, QuickClickInTheGame, testing::ValuesIn(kQuickClickCases),
                         [](const testing::TestParamInfo<CQuickClickCase>& info) { return info.param.m_Name; });
