// Where the hints stand, in the running game: each tutorial pop-up is drawn where it hides nothing the player must
// reach where it shows (a station, a customer's place, a worker, the washing machine on the shop floor; a costume, a
// rack or a button in a station game), and the day's tip waits until no tutorial stands, so that two hints are never
// drawn over each other.
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/workers/Worker.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include "MicroGamePlay.h"

#include <string>
#include <vector>

namespace {

// The tutorials the floor shows, and those the station games show.
const char* const kFloorTutorials[] = {"First Fitting Pick Up", "First Fitting Drop", "First Fitting Serve",
                                       "First Fitting Register", "First Fitting Done", "Busy Saturday", "Bin Full"};
const char* const kStationGameTutorials[] = {"Wrong Costume", "Wrong Hair"};

// The days whose floors those tutorials show on: the first day's, Busy Saturday's and the fullest, the Grand Ball's.
const char* const kFloorDays[] = {"First Fitting", "Busy Saturday", "Grand Ball"};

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

// What the tutorial's pop-up covers on the screen: its layout drawn with its text (the arrows point elsewhere).
CRect PopUpRect(const char* name)
{
    const CTutorial* const tutorial = GetTutorialArray()->GetAt(EntryNamed(*GetTutorialArray(), name));
    if (!tutorial || tutorial->m_PopUpLayout <= 0)
        FailGame(std::string("the tutorial ") + name + " names no layout of its own");
    CTextSubstitutionList substitutions;
    substitutions.AddString("%s[Message]", tutorial->m_Text.GetTranslated(), 0);
    CGetBoundsProxyFrame recorder;
    CMenuScreen::GetLayoutAt(tutorial->m_PopUpLayout).DrawAt(recorder, &substitutions, false, nullptr);
    return recorder.GetBounds();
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

void ExpectFloorClearOfTheFloorsTutorials()
{
    CPlayfield& floor = *CLevelOptions::GetCurrent()->GetPlayfield();
    for (int32_t layer = 0; layer < floor.GetLayerCount(); ++layer) {
        const CSpriteList& sprites = floor.GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i) {
            CSprite& sprite = *sprites.At(i);
            if (!IsReachable(sprite) || sprite.HasFlags(SpriteDeleted))
                continue;
            for (const char* const tutorial : kFloorTutorials)
                if (Overlap(PopUpRect(tutorial), DrawnRect(sprite)))
                    FailGame(std::string("the tutorial ") + tutorial + " (" + Describe(PopUpRect(tutorial)) +
                             ") covers " + sprite.GetScriptingName().GetText() + " (" +
                             Describe(DrawnRect(sprite)) + ")");
        }
    }
}

// The running station game's sprites the player presses or hovers over stay clear of its tutorial.
void ExpectGameClearOf(const char* tutorial, const std::vector<const char*>& reachable)
{
    for (const char* const name : reachable)
        if (Overlap(PopUpRect(tutorial), DrawnRect(GameSprite(name))))
            FailGame(std::string("the tutorial ") + tutorial + " (" + Describe(PopUpRect(tutorial)) + ") covers " +
                     name + " (" + Describe(DrawnRect(GameSprite(name))) + ")");
}

CHUD& Hud()
{
    CPlayfield& floor = *CLevelOptions::GetCurrent()->GetPlayfield();
    for (int32_t layer = 0; layer < floor.GetLayerCount(); ++layer)
        if (auto* const hud = dynamic_cast<CHUD*>(floor.GetLayer(layer)))
            return *hud;
    FailGame("the day's floor has no HUD");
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

} // namespace

TEST_F(StartGameWithContent, StandsTheFloorsHintsWhereTheyHideNothingThePlayerMustReach)
{
    EXPECT_EXIT(Play([] {
                    std::vector<CStep> steps;
                    for (const char* const day : kFloorDays) {
                        steps.push_back(BeginLevelNamed(day));
                        steps.push_back(Settle(3));
                        steps.push_back(Once(ExpectFloorClearOfTheFloorsTutorials));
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
                        [] { return Hud().IsLevelTipShown(); },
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
                            if (Hud().IsLevelTipShown() || TutorialStands())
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
                            if (Hud().IsLevelTipShown())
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
                        [] { return !TutorialStands() && Hud().IsLevelTipShown(); },
                        Once([] {
                            SaveScreenshot("tip-after-the-tutorial");
                            Say("once the tutorial has gone the tip shows");
                        }),
                        [] {
                            ++s_Passes;
                            return !Hud().IsLevelTipShown();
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
