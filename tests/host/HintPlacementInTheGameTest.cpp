// Where the hints stand, in the running game: each tutorial pop-up is drawn where it hides nothing the player must
// reach where it shows (a station, a customer's place, a worker, the washing machine on the shop floor; a costume, a
// rack or a button in a station game), the day's tip stands clear of every floor's stations and queue, the store's
// tip stands in the store's panel clear of its places and buttons, and the day's tip waits until no tutorial stands,
// so that two hints are never drawn over each other; the tutorials' arrows stand clear of the day's figures.
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/workers/Worker.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialDisplayOptions.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include "GameScenario.h"
#include "HintSteps.h"
#include "MicroGamePlay.h"
#include "ReturnsBinSteps.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tutorials the floor shows; those of the station games are named where their games are played.
const char* const kFloorTutorials[] = {"First Fitting Pick Up", "First Fitting Drop", "First Fitting Serve",
                                       "First Fitting Register", "First Fitting Done", "Busy Saturday", "Bin Full",
                                       "Washing Machine", "Too Few To Wash"};

// The days whose floors those tutorials show on: the first day's, Busy Saturday's and the fullest, the Grand Ball's.
const char* const kFloorDays[] = {"First Fitting", "Busy Saturday", "Grand Ball"};

// A day with a tip on each floor of the campaign, from the bare shop to the sewing room's.
const char* const kDaysOfEveryFloor[] = {"Opening Day",     "Market Day",   "Rainy Wednesday",
                                         "Dress Rehearsal", "Carnival Eve", "Masked Parade"};

// Where the sprite draws, on the screen.
CRect DrawnRect(CSprite& sprite)
{
    CRect drawn;
    sprite.GetBounds(drawn);
    drawn.Offset(RoundFloatToInt(sprite.GetPosition().m_X), RoundFloatToInt(sprite.GetPosition().m_Y));
    return drawn;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && a.m_Left < b.m_Right && b.m_Left < a.m_Right && a.m_Top < b.m_Bottom &&
           b.m_Top < a.m_Bottom;
}

std::string Describe(const CRect& rect)
{
    return std::to_string(rect.m_Left) + "," + std::to_string(rect.m_Top) + " to " + std::to_string(rect.m_Right) +
           "," + std::to_string(rect.m_Bottom);
}

// What the layout covers on the screen drawn with the text in the key's place.
CRect LayoutRect(int32_t layout, const char* key, const CJString& text)
{
    CTextSubstitutionList substitutions;
    substitutions.AddString(key, text, 0);
    CGetBoundsProxyFrame recorder;
    CMenuScreen::GetLayoutAt(layout).DrawAt(recorder, &substitutions, false, nullptr);
    return recorder.GetBounds();
}

// What the tutorial's pop-up covers on the screen: its layout drawn with its text (the arrows point elsewhere).
CRect PopUpRect(const char* name)
{
    const CTutorial* const tutorial = GetTutorialArray()->GetAt(EntryNamed(*GetTutorialArray(), name));
    if (!tutorial || tutorial->m_PopUpLayout <= 0)
        FailGame(std::string("the tutorial ") + name + " names no layout of its own");
    return LayoutRect(tutorial->m_PopUpLayout, "%s[Message]", tutorial->m_Text.GetTranslated());
}

// What the pop-up standing on the current floor covers: its tutorial's own layout, else the display options'.
CRect ShownPopUpRect()
{
    const CTutorialPopUpSpriteAI* popUp = nullptr;
    GetCurrentPlayfield()->FindSpriteIf([&popUp](const CSprite& sprite) {
        if (!sprite.HasFlags(SpriteDeleted))
            popUp = dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI());
        return popUp != nullptr;
    });
    const CTutorial* const tutorial = popUp ? popUp->GetTutorial() : nullptr;
    if (!tutorial)
        FailGame("no tutorial stands on the floor");
    const int32_t layout =
        tutorial->m_PopUpLayout > 0 ? tutorial->m_PopUpLayout : CTutorialDisplayOptions::Get().m_FrameOverlayOptions;
    return LayoutRect(layout, "%s[Message]", tutorial->m_Text.GetTranslated());
}

// The sprites of the floor a player presses, drags or must see to: stations, the washing machine, pacifiers,
// workers and customers.
bool IsReachable(const CSprite& sprite)
{
    const CSpriteAI* const ai = sprite.GetAI();
    return dynamic_cast<const CStation*>(ai) || dynamic_cast<const CReturnsGame*>(ai) ||
           dynamic_cast<const CPacifier*>(ai) || dynamic_cast<const CGroupPacifier*>(ai) ||
           dynamic_cast<const CWorker*>(ai) || dynamic_cast<const CCustomer*>(ai);
}

// Each sprite of the floor the player reaches (stations, the waiting chairs and the register's line among them).
void ForEachReachableOnTheFloor(const std::function<void(CSprite&)>& visit)
{
    CLevelOptions::GetCurrent()->GetPlayfield()->FindSpriteIf([&visit](CSprite& sprite) {
        if (IsReachable(sprite) && !sprite.HasFlags(SpriteDeleted))
            visit(sprite);
        return false;
    });
}

void ExpectFloorClearOf(const std::string& hint, const CRect& box)
{
    ForEachReachableOnTheFloor([&](CSprite& sprite) {
        if (Overlap(box, DrawnRect(sprite)))
            FailGame(hint + " (" + Describe(box) + ") covers " + sprite.GetScriptingName().GetText() + " (" +
                     Describe(DrawnRect(sprite)) + ")");
    });
}

void ExpectFloorClearOfTheFloorsTutorials()
{
    for (const char* const tutorial : kFloorTutorials)
        ExpectFloorClearOf(std::string("the tutorial ") + tutorial, PopUpRect(tutorial));
}

// The running station game's sprites the player presses or hovers over stay clear of its tutorial.
void ExpectGameClearOf(const char* tutorial, const std::vector<const char*>& reachable)
{
    for (const char* const name : reachable)
        if (Overlap(PopUpRect(tutorial), DrawnRect(GameSprite(name))))
            FailGame(std::string("the tutorial ") + tutorial + " (" + Describe(PopUpRect(tutorial)) + ") covers " +
                     name + " (" + Describe(DrawnRect(GameSprite(name))) + ")");
}

// The square the tutorial's arrow turns in, on the current floor: the arrow picture's frame centred on the point,
// which the arrow never leaves whatever its angle. Empty when the tutorial points at nothing on this floor.
CRect ArrowSquare(const char* name)
{
    const CTutorial* const tutorial = GetTutorialArray()->GetAt(EntryNamed(*GetTutorialArray(), name));
    if (!tutorial || !CTutorial::HasArrow(tutorial->m_ArrowPoint, tutorial->m_ArrowSpriteName))
        return CRect();
    const CSprite* const target =
        GetCurrentPlayfield()->FindSpriteByName(tutorial->m_ArrowSpriteName.GetEightBitForm().GetText());
    CSequence* const sequence = GetSequenceList().GetAt(CTutorialDisplayOptions::Get().m_ArrowSequence);
    CFrame* const arrow = sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    if (!target || !arrow)
        return CRect();
    const int32_t x = RoundFloatToInt(target->GetPosition().m_X + tutorial->m_ArrowPoint[0]);
    const int32_t y = RoundFloatToInt(target->GetPosition().m_Y + tutorial->m_ArrowPoint[1]);
    const int32_t half = std::max(arrow->GetWidth(), arrow->GetHeight()) / 2;
    return CRect::FromCorner(x - half, y - half, 2 * half, 2 * half);
}

// The arrows point at the floor without standing on the takings, the goal's bar or the day.
void ExpectTheFloorsArrowsClearOfTheHud()
{
    for (const char* const tutorial : kFloorTutorials) {
        const CRect square = ArrowSquare(tutorial);
        for (int32_t y = square.m_Top; y < square.m_Bottom; y += 2)
            for (int32_t x = square.m_Left; x < square.m_Right; x += 2)
                if (FloorHud().Covers(x, y))
                    FailGame(std::string("the arrow of the tutorial ") + tutorial + " (" + Describe(square) +
                             ") stands on the day's figures at " + std::to_string(x) + "," + std::to_string(y));
    }
}

bool TutorialStands()
{
    return IsTutorialPopUpShowing(*CLevelOptions::GetCurrent()->GetPlayfield());
}

// Picks up the first customer waiting on the floor and carries her toward the middle, as a player answers the
// day's first tutorial.
void PickUpTheFirstWaitingCustomer()
{
    const CPlayfieldLayer* const customers = CLevelOptions::GetCurrent()->GetPlayfield()->FindLayer("Customers");
    if (!customers || customers->GetSprites().GetCount() == 0)
        FailGame("no customer waits on the floor");
    const CFPoint at = customers->GetSprites().At(0)->GetPosition();
    QueueGameDrag(at.m_X, at.m_Y - 40.0f, 370.0f, 300.0f);
}

// Washes a group of three or more out of the washing machine's bin, as a player answers the machine's hint.
void WashAGroup()
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns || !returns->GetBoard())
        FailGame("the floor has no washing machine with a bin");
    const CCell group = FindBinGroup(*returns->GetBoard(), 3, 1000);
    if (group.row < 0)
        FailGame("the bin holds no group of three to wash");
    QueueClickOnBinCell(*returns->GetBoard(), group);
}

// Waits until the day's tip shows, answering a tutorial that stands first as a player does.
CStep UntilTheDaysTipShows()
{
    auto passes = std::make_shared<int>(0);
    return [passes] {
        if (TutorialStands() && ++*passes % 40 == 0) {
            if (HintsStandingOn(CLevelOptions::GetCurrent()->GetPlayfield()) ==
                std::vector<std::string>{"Washing Machine"}) {
                // A wash takes the machine's hint away once it has stood long enough to be read.
                if (CLevelOptions::GetCurrent()->m_SecondsPlayed > 8.5f)
                    WashAGroup();
            } else
                PickUpTheFirstWaitingCustomer();
        }
        return FloorHud().IsLevelTipShown();
    };
}

// The tip standing in the store keeps to the store's panel, off the floor, and clear of the store's place buttons
// and its own buttons.
void ExpectStoreClearOf(const CRect& tip)
{
    const CRect panel = LayoutRect(GetRules().m_ShoppingOverlay, "%s[Spendable]", CJString("0"));
    if (tip.m_Left < panel.m_Left || tip.m_Top < panel.m_Top || tip.m_Right > panel.m_Right ||
        tip.m_Bottom > panel.m_Bottom)
        FailGame("the store's tip (" + Describe(tip) + ") reaches out of the store's panel (" + Describe(panel) +
                 ") over the floor");
    int32_t places = 0;
    GetCurrentPlayfield()->FindSpriteIf([&tip, &places](const CSprite& sprite) {
        auto* const place = dynamic_cast<CShoppingUpgradeButton*>(sprite.GetAI());
        if (!place)
            return false;
        ++places;
        CRect drawn = place->GetSpriteBounds();
        drawn.Offset(RoundFloatToInt(sprite.GetPosition().m_X), RoundFloatToInt(sprite.GetPosition().m_Y));
        if (Overlap(tip, drawn))
            FailGame("the store's tip (" + Describe(tip) + ") covers the place " +
                     sprite.GetScriptingName().GetText() + " (" + Describe(drawn) + ")");
        return false;
    });
    if (places == 0)
        FailGame("the store put no place on the floor");
    for (CJWindow* child = GetShoppingScreen()->GetFrontChild(); child; child = child->GetNextSibling())
        if (Overlap(tip, child->GetScreenRect()))
            FailGame("the store's tip (" + Describe(tip) + ") covers its button \"" +
                     child->GetText().GetText() + "\" (" + Describe(child->GetScreenRect()) + ")");
}

// The middle of the fitting room's picture in the store.
CFPoint FittingRoomMiddle()
{
    auto* const room =
        dynamic_cast<CShoppingUpgradeButton*>(GetCurrentPlayfield()->FindSpriteByName("Fitting Room")->GetAI());
    if (!room)
        FailGame("the store put no button on the fitting room");
    const CRect drawn = room->GetSpriteBounds();
    const CFPoint at = room->GetOwner()->GetPosition();
    return CFPoint{at.m_X + static_cast<float>(drawn.m_Left + drawn.m_Right) / 2.0f,
                   at.m_Y + static_cast<float>(drawn.m_Top + drawn.m_Bottom) / 2.0f};
}

} // namespace

TEST_F(StartGameWithContent, StandsTheFloorsHintsWhereTheyHideNothingThePlayerMustReach)
{
    EXPECT_EXIT(Play([] {
                    std::vector<CStep> steps;
                    for (const char* const day : kFloorDays) {
                        steps.push_back(BeginLevelNamed(day));
                        steps.push_back(Settle(3));
                        steps.push_back(Once(ExpectFloorClearOfTheFloorsTutorials));
                        steps.push_back(Once(ExpectTheFloorsArrowsClearOfTheHud));
                    }
                    steps.push_back(Once([] {
                        Say("the floor's tutorials stand clear of everything the player reaches on the floor");
                    }));
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "clear of everything the player reaches on the floor\n(.|\n)*the play is over");
}

// The fitting room's hint comes after a first wrong costume and stands for the rest of that game: while it stands,
// the racks' costumes are still there to click, it is the only hint on the screen (the day's tip waits
// under the game), and it covers nothing of the game the player presses or watches. The hair game's hint likewise.
TEST_F(StartGameWithContent, LeavesTheRacksClickableWhileTheFittingRoomsHintStands)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static size_t s_Lower = 0;
                    RunSteps({
                        // The day's tutorial goes as a player answers it, and the day's tip shows then.
                        BeginLevel(),
                        [] { return TutorialStands(); },
                        [] {
                            // A customer walking in is not picked up yet: try again until one is.
                            static int s_Passes = 0;
                            if (s_Passes++ % 40 == 39)
                                PickUpTheFirstWaitingCustomer();
                            return !TutorialStands();
                        },
                        [] { return FloorHud().IsLevelTipShown(); },
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            s = SeatPatron("Fitting Room", "Princess");
                            auto& game = static_cast<CTorsoMicroGame&>(StartStationGame(s));
                            if (!QueueCostumePick(game, s.m_Customer->m_CharacterWanted, false))
                                FailGame("no unwanted costume hangs on the racks");
                        }),
                        Settle(3),
                        Once([] { QueueGameClick(kOKX, kOKY); }),
                        Settle(3),
                        Once([] {
                            if (!ShowsTutorial())
                                FailGame("a first wrong costume did not show the fitting room's hint");
                            if (FloorHud().IsLevelTipShown() || TutorialStands())
                                FailGame("another hint shows beside the fitting room's");
                            ExpectGameClearOf("Wrong Costume", {"OK", "TopRack", "BottomRack", "Option1", "Option2",
                                                                "Option3", "Option4", "Not1", "Not2", "Not3", "Not4",
                                                                "Customer"});
                            SaveScreenshot("the-fitting-rooms-hint");
                            // A costume not picked yet, the lowest one hanging (the day's customers may leave the
                            // lower rack empty), pressed at its hem: the part a hint at the foot of the screen would
                            // hide first.
                            const auto& game = static_cast<const CTorsoMicroGame&>(*GetActiveMicroGame());
                            const size_t hanging = std::min(game.GetOptions().size(), std::size(kRackPlaces));
                            s_Lower = hanging;
                            for (size_t k = hanging; k-- > 0 && s_Lower == hanging;)
                                if (k != game.m_OptionIndexPicked)
                                    s_Lower = k;
                            if (s_Lower == hanging)
                                FailGame("no costume hangs on the racks besides the one picked");
                            const std::string option = "Option" + std::to_string(s_Lower + 1);
                            const CRect costume = DrawnRect(GameSprite(option.c_str()));
                            const float x = kRackPlaces[s_Lower][0];
                            const float y = static_cast<float>(costume.m_Bottom - 12);
                            QueueMouseAt(platform::MessageKind::MouseMove, x, y, 0);
                            QueueGameClick(x, y);
                        }),
                        Settle(3),
                        Once([] {
                            const auto& game = static_cast<const CTorsoMicroGame&>(*GetActiveMicroGame());
                            if (game.m_OptionIndexPicked != s_Lower)
                                FailGame("a press on the costume's hem did not pick it");
                            if (!ShowsTutorial())
                                FailGame("the fitting room's hint went when a costume was picked");
                            Say("with the fitting room's hint shown, a costume on the racks is picked with a click");
                            GetActiveMicroGame()->Close();
                        }),
                        GameEnds(),
                        Once([] {
                            s = SeatPatron("Hair Chair", "Witch");
                            StartStationGame(s);
                        }),
                        Settle(2),
                        Once([] {
                            ExpectGameClearOf("Wrong Hair", {"OK", "Next", "Previous", "Customer"});
                            Say("the hair game's hint stands clear of its buttons and the customer");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "with the fitting room's hint shown, a costume on the racks is picked with a click\n(.|\n)*the hair "
                "game's hint stands clear of its buttons and the customer\n(.|\n)*the play is over");
}

// Busy Saturday begins with its tutorial and has a tip of its own: the tip waits while the tutorial stands, longer
// than the seconds a tip shows, then shows once the tutorial has gone, for its seconds.
TEST_F(StartGameWithContent, ShowsTheDaysTipOnlyOnceNoTutorialStandsAndThenForItsSeconds)
{
    EXPECT_EXIT(Play([] {
                    static int s_Passes = 0;
                    RunSteps({
                        BeginLevelNamed("Busy Saturday"),
                        [] { return TutorialStands(); },
                        [] {
                            if (FloorHud().IsLevelTipShown())
                                FailGame("the day's tip shows over the day's tutorial");
                            // Each pass plays 50 ms: past the tip's own seconds.
                            return ++s_Passes > static_cast<int>(GetTipsOptions().m_SecondsToShowTips * 20.0f) + 20;
                        },
                        Once([] {
                            Say("the day's tip waits while the tutorial stands");
                            // The tutorial goes once a customer is picked up.
                            PickUpTheFirstWaitingCustomer();
                            s_Passes = 0;
                        }),
                        [] { return !TutorialStands() && FloorHud().IsLevelTipShown(); },
                        Once([] {
                            SaveScreenshot("tip-after-the-tutorial");
                            Say("once the tutorial has gone the tip shows");
                        }),
                        [] {
                            ++s_Passes;
                            return !FloorHud().IsLevelTipShown();
                        },
                        Once([] {
                            const float shown = static_cast<float>(s_Passes) / 20.0f;
                            if (shown + 0.5f < GetTipsOptions().m_SecondsToShowTips)
                                FailGame(DescribeValue("the tip showed only seconds:", shown));
                            Say("the tip shows for its seconds, then goes");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the day's tip waits while the tutorial stands\n(.|\n)*once the tutorial has gone the tip "
                "shows\n(.|\n)*the tip shows for its seconds, then goes\n(.|\n)*the play is over");
}

// On every floor, the day's tip shows where it covers no station, none of the queue's waiting chairs and register
// line, and nobody standing at them.
TEST_F(StartGameWithContent, ShowsTheDaysTipClearOfTheStationsAndTheQueueOnEveryFloor)
{
    EXPECT_EXIT(Play([] {
                    std::vector<CStep> steps;
                    for (const char* const day : kDaysOfEveryFloor) {
                        steps.push_back(BeginLevelNamed(day));
                        steps.push_back(UntilTheDaysTipShows());
                        steps.push_back(Once([day] {
                            const CTipsOptions& tips = GetTipsOptions();
                            ExpectFloorClearOf(std::string(day) + "'s tip",
                                               LayoutRect(tips.m_FrameOverlay, "%s[Tip]",
                                                          tips.GetTip(GetCurrentLevelIndex())));
                        }));
                    }
                    steps.push_back(
                        Once([] { Say("the day's tip stands clear of every floor's stations and queue"); }));
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "the day's tip stands clear of every floor's stations and queue\n(.|\n)*the play is over");
}

// The store's tip, on the day the store first opens, stands in the store's own panel and is drawn over it (the
// panel covers the floor's layers), clear of every place on the floor and of the store's buttons; it waits while the
// panel shows the offer of a place under the pointer; while it stands a press on a station chooses that station's
// offer, and the tip goes.
TEST_F(StartGameWithContent, StandsTheStoresTipInItsPanelClearOfEveryPlaceAndButton)
{
    EXPECT_EXIT(Play([] {
                    RunSteps({
                        Once([] {
                            // As the town map's Play opens the store before a day after the first two.
                            GetGameScreensService().Get().Close(EGameWindow::MainMenu);
                            GetLevelFlowService().Get().SetCurrentLevelIndex(LevelIndexNamed("Market Day"));
                            GetGame()->ChooseStartingGameState(false);
                            GetGame()->OpenStore();
                        }),
                        [] { return GetShoppingScreen() && IsTutorialPopUpShowing(*GetCurrentPlayfield()); },
                        Settle(2),
                        Once([] {
                            const CRect tip = ShownPopUpRect();
                            ExpectStoreClearOf(tip);
                            // The tip's gold outline shows undimmed: the store's panel is not drawn over it.
                            if (!PresentsColourNear(tip.m_Left + 1, (tip.m_Top + tip.m_Bottom) / 2, 0xE8B848))
                                FailGame("the store's tip is not drawn over the store's panel");
                            SaveScreenshot("the-stores-tip");
                            Say("the store's tip stands in its panel, clear of its places and buttons");
                            // The pointer comes onto the fitting room: the panel shows its offer, and the tip, which
                            // would stand over the offer's text, waits.
                            const CFPoint room = FittingRoomMiddle();
                            QueueMouseAt(platform::MessageKind::MouseMove, room.m_X, room.m_Y, 0);
                        }),
                        Settle(3),
                        Once([] {
                            const CRect tip = ShownPopUpRect();
                            if (GetShoppingScreen()->GetHoveredPlace().m_Slot == 0)
                                FailGame("the pointer on the fitting room hovers no place");
                            if (!IsTutorialPopUpShowing(*GetCurrentPlayfield()) ||
                                PresentsColourNear(tip.m_Left + 1, (tip.m_Top + tip.m_Bottom) / 2, 0xE8B848))
                                FailGame("the store's tip stands over the hovered offer in the panel");
                            Say("the tip waits while the panel shows the hovered offer");
                            const CFPoint room = FittingRoomMiddle();
                            QueueGameClick(room.m_X, room.m_Y);
                        }),
                        Settle(3),
                        Once([] {
                            if (GetShoppingScreen()->GetSelectedPlace().m_Slot == 0)
                                FailGame("a press on the fitting room beside the store's tip chose no offer");
                            if (IsTutorialPopUpShowing(*GetCurrentPlayfield()))
                                FailGame("the store's tip stays once an offer is chosen");
                            Say("a press on a station chooses its offer and the tip goes");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the store's tip stands in its panel, clear of its places and buttons\n(.|\n)*the tip waits while the "
                "panel shows the hovered offer\n(.|\n)*a press on a station chooses its offer and the tip "
                "goes\n(.|\n)*the play is over");
}

namespace {

// The station games, each with the hint a player meets the first time she plays it, and what of the game the
// player presses or watches (none listed for the games whose hints stand in the shared pop-up's place).
struct SStationGame {
    const char* m_StationType;
    const char* m_Character;
    const char* m_Tutorial;
    std::vector<const char*> m_Reachable;
};
const SStationGame kStationGames[] = {
    {"Fitting Room",
     "Princess",
     "Fitting Game",
     {"OK", "TopRack", "BottomRack", "Option1", "Option2", "Option3", "Option4", "Not1", "Not2", "Not3", "Not4",
      "Customer"}},
    {"Hair Chair", "Witch", "Hair Game", {"OK", "Next", "Previous", "Customer"}},
    {"Measuring Mirror", "Pirate", "Measuring Game", {"OK", "Customer"}},
    {"Make-Up Table", "Knight", "Make-Up Game", {}},
    {"Sewing Table", "Princess", "Alterations Game", {}},
};

// The hints standing in the running game's playfield, by their tutorials' names.
std::vector<std::string> GameHintsShown()
{
    const CMicroGame* const game = GetActiveMicroGame();
    return HintsStandingOn(game ? game->GetPlayfield() : nullptr);
}

void ExpectTheHintAlone(const char* tutorial, const std::string& when)
{
    const std::vector<std::string> shown = GameHintsShown();
    if (shown.size() != 1 || shown[0] != tutorial)
        FailGame(when + " showed " + std::to_string(shown.size()) + " hints" +
                 (shown.empty() ? std::string() : ", the first " + shown[0]) + ", not the hint " + tutorial +
                 " alone");
}

CServing g_Serving;

// The game at the station of the type begun for a new patron who wants the character.
void StartTheGameAt(const SStationGame& game)
{
    g_Serving = SeatPatron(game.m_StationType, game.m_Character);
    StartStationGame(g_Serving);
}

} // namespace

// The first time a player plays each station's game, its own hint says how the game is played, stands clear of what
// the player presses and watches, and is kept in her history: the next game at that station shows none. At the
// fitting room a first wrong costume takes the game's hint away for the wrong-choice hint: one hint at a time.
TEST_F(StartGameWithContent, ShowsEachStationGamesHintTheFirstTimeItIsPlayedAndNeverAgain)
{
    EXPECT_EXIT(Play([] {
                    std::vector<CStep> steps = {BeginLevelNamed("Masked Parade"), Once([] {
                                                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                                                })};
                    for (const SStationGame& game : kStationGames) {
                        steps.push_back(Once([&game] {
                            if (HasSeenHint(game.m_Tutorial))
                                FailGame(std::string("the player saw the hint ") + game.m_Tutorial + " before");
                            StartTheGameAt(game);
                        }));
                        steps.push_back(Settle(2));
                        steps.push_back(Once([&game] {
                            ExpectTheHintAlone(game.m_Tutorial,
                                               std::string("the first game at the ") + game.m_StationType);
                            if (!HasSeenHint(game.m_Tutorial))
                                FailGame(std::string("the hint ") + game.m_Tutorial + " is not kept in the history");
                            if (!game.m_Reachable.empty())
                                ExpectGameClearOf(game.m_Tutorial, game.m_Reachable);
                            SaveScreenshot(game.m_Tutorial);
                        }));
                        if (&game == &kStationGames[0]) {
                            steps.push_back(Once([] {
                                const auto& torso = static_cast<const CTorsoMicroGame&>(*GetActiveMicroGame());
                                if (!QueueCostumePick(torso, g_Serving.m_Customer->m_CharacterWanted, false))
                                    FailGame("no unwanted costume hangs on the racks");
                            }));
                            steps.push_back(Settle(3));
                            steps.push_back(Once([] { QueueGameClick(kOKX, kOKY); }));
                            steps.push_back(Settle(3));
                            steps.push_back(Once([] {
                                ExpectTheHintAlone("Wrong Costume", "a first wrong costume");
                                Say("a first wrong costume gives the fitting room's hint's place to its own");
                            }));
                        }
                        steps.push_back(Once([] { GetActiveMicroGame()->Close(); }));
                        steps.push_back(GameEnds());
                        steps.push_back(Once([&game] { StartTheGameAt(game); }));
                        steps.push_back(Settle(2));
                        steps.push_back(Once([&game] {
                            if (!GameHintsShown().empty())
                                FailGame(std::string("the second game at the ") + game.m_StationType +
                                         " showed a hint again");
                            GetActiveMicroGame()->Close();
                        }));
                        steps.push_back(GameEnds());
                    }
                    steps.push_back(Once(
                        [] { Say("each station game's hint shows the first time it is played and never again"); }));
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "a first wrong costume gives the fitting room's hint's place to its own\n(.|\n)*each station "
                "game's hint shows the first time it is played and never again\n(.|\n)*the play is over");
}
