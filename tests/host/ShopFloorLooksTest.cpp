// What the running shop floor shows the player and the designer: the backdrop over the whole play area, the hand
// over a customer the player can take, the closing sign and bell as the day's last customer comes in, the ghost trail
// of a fast shopkeeper, and, while the level editor asks for them, the marks where customers and workers stand.
#include "core/input/TypedKey.h"
#include "core/input/MouseState.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "ui/CursorTable.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/shop/backgrounds/Scenery.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/stations/StationOptions.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "game/shop/workers/PlayerCharacterUpgrade.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/menus/MenuScreen.h"
#include "editor/level/LevelEditor.h"
#include "editor/options/LevelEditorOptions.h"

#include "GameScenario.h"
#include "MicroGamePlay.h"
#include "ShownPicture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

namespace {

CCustomer* SeatedFirstCustomer()
{
    CSprite* const sprite = GetCurrentPlayfield() ? GetCurrentPlayfield()->FindSpriteByName("Customer1") : nullptr;
    auto* const customer = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
    if (!customer || customer->m_MoverPlugIn || customer->GetSecondsInState() <= 0.0f)
        return nullptr;
    return customer;
}

CStation& StationOfType(const char* type)
{
    CStation* const station = CStation::FindByType(EntryNamed(*GetStationTypeArray(), type));
    if (!station)
        FailGame(std::string("the floor has no ") + type);
    return *station;
}

// A press and release on the station, which sends the shopkeeper there.
void QueueClickOn(const CStation& station)
{
    const CFPoint at = station.GetOwner()->GetPosition();
    QueueGameClick(at.m_X, at.m_Y);
}

// The shop's closing sign among the floor's effects; null when none shows.
CSprite* ClosingSign()
{
    const int32_t sign = GetSequenceList().Find("Shop Closed Sign", -1);
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayfield* const floor = level ? level->GetPlayfield() : nullptr;
    const CPlayfieldLayer* const effects = floor ? floor->FindLayer("Effects") : nullptr;
    for (int32_t i = 0; sign > 0 && effects && i < effects->GetSprites().GetCount(); ++i)
        if (effects->GetSprites().At(i)->GetSequenceId() == sign)
            return effects->GetSprites().At(i);
    return nullptr;
}

bool IsBlue(uint32_t c)
{
    return (c & 0xFF) > 160 && ((c >> 8) & 0xFF) < 90 && ((c >> 16) & 0xFF) < 90;
}

bool IsGreen(uint32_t c)
{
    return ((c >> 8) & 0xFF) > 160 && (c & 0xFF) < 90 && ((c >> 16) & 0xFF) < 90;
}

bool IsRed(uint32_t c)
{
    return ((c >> 16) & 0xFF) > 160 && (c & 0xFF) < 90 && ((c >> 8) & 0xFF) < 90;
}

// The full heart's red, as the pictures' store keeps it.
bool IsHeartRed(uint32_t c)
{
    return ((c >> 16) & 0xFF) > 190 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 90;
}

// Whether a pixel on the circle of radius 10 round the point (at its right and left ends) has the colour.
bool CircleShows(float x, float y, bool (*colour)(uint32_t))
{
    for (const int side : {-10, 10})
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (colour(PresentedPixel(static_cast<int>(std::lround(x)) + side + dx,
                                          static_cast<int>(std::lround(y)) + dy)))
                    return true;
    return false;
}

} // namespace

// The backdrop lies on the play area from its top-left corner: the cornice along the top and the floor down to the
// bottom right corner show, where nothing else is drawn.
TEST_F(StartGameWithContent, FillsThePlayAreaWithTheShopBackdrop)
{
    EXPECT_EXIT(Play([] {
                    RunSteps({
                        BeginLevel(),
                        Settle(4),
                        Once([] {
                            if (PresentedPixel(700, 5) != 0x5E3A22)
                                FailGame("the cornice does not run along the top of the play area");
                            for (const auto& [x, y] : {std::pair{1019, 300}, {1019, 760}, {512, 762}, {1019, 120}})
                                if (PresentedPixel(x, y) == 0)
                                    FailGame("the backdrop leaves the play area black at " + std::to_string(x) + "," +
                                             std::to_string(y));
                            Say("the backdrop fills the play area");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "the backdrop fills the play area\n(.|\n)*the play is over");
}

// The day's tip shows in the tips layout's box over the floor for its first seconds, and the floor shows there again
// once they are over. Market Day begins with no tutorial, so its tip shows at once.
TEST_F(StartGameWithContent, ShowsTheDaysTipForItsFirstSecondsOnly)
{
    EXPECT_EXIT(Play([] {
                    static std::vector<uint32_t> s_WithTip;
                    static CRect s_Box;
                    RunSteps({
                        BeginLevelNamed("Market Day"),
                        Once([] { CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true; }),
                        Settle(4),
                        Once([] {
                            const CTipsOptions& tips = GetTipsOptions();
                            if (tips.GetTip(GetLevelFlowService().Get().GetCurrentLevelIndex()).IsEmpty())
                                FailGame("the day has no tip");
                            CRect::CPoint offset{0, 0};
                            const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(
                                CMenuScreen::GetLayoutAt(tips.m_FrameOverlay).FindOverlay("Tip", nullptr, &offset));
                            if (!text)
                                FailGame("the tips layout has no text \"Tip\"");
                            s_Box = CRect::FromCorner(text->m_HotSpot.m_X + offset.m_X,
                                                      text->m_HotSpot.m_Y + offset.m_Y,
                                                      static_cast<int32_t>(text->m_Width), 24);
                            for (int32_t y = s_Box.m_Top; y < s_Box.m_Bottom; ++y)
                                for (int32_t x = s_Box.m_Left; x < s_Box.m_Right; ++x)
                                    s_WithTip.push_back(PresentedPixel(x, y));
                        }),
                        [] {
                            return CLevelOptions::GetCurrent()->m_SecondsPlayed >
                                   GetTipsOptions().m_SecondsToShowTips + 0.5f;
                        },
                        Settle(2),
                        Once([] {
                            int32_t changed = 0;
                            size_t i = 0;
                            for (int32_t y = s_Box.m_Top; y < s_Box.m_Bottom; ++y)
                                for (int32_t x = s_Box.m_Left; x < s_Box.m_Right; ++x)
                                    changed += PresentedPixel(x, y) != s_WithTip[i++];
                            // The first line of the tip's text covers a good part of its box's top row of letters.
                            if (changed < s_Box.GetWidth() * 2)
                                FailGame("the tip's box looks the same with and without the tip: " +
                                         std::to_string(changed) + " pixels changed");
                            Say("the tip shows over the floor for its first seconds");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "the tip shows over the floor for its first seconds\n(.|\n)*the play is over");
}

// On a floor without decorations (which set the cursor of their own), the hand shows over a waiting customer and the
// arrow comes back as the pointer leaves it.
TEST_F(StartGameWithContent, ShowsTheHandOverACustomerAndTheArrowOnceThePointerLeavesIt)
{
    EXPECT_EXIT(Play([] {
                    static CCustomer* s_Customer = nullptr;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            CSprite* decoration = nullptr;
                            while ((decoration = GetCurrentPlayfield()->FindSpriteIf([](const CSprite& sprite) {
                                        return dynamic_cast<const CScenery*>(sprite.GetAI()) &&
                                               !(sprite.GetFlags() & SpriteDeleted);
                                    })))
                                decoration->MarkDeleted();
                        }),
                        [] { return (s_Customer = SeatedFirstCustomer()) != nullptr; },
                        Once([] {
                            const CFPoint at = s_Customer->GetOwner()->GetPosition();
                            QueueMouseAt(platform::MessageKind::MouseMove, at.m_X, at.m_Y, 0);
                        }),
                        Settle(3),
                        Once([] {
                            const int32_t hand = GetSequenceList().Find("Can Use Cursor", -1);
                            if (hand < 0 || GetMouseState().GetCursorImage() != GetSequenceList().GetAt(hand))
                                FailGame("the pointer over the customer does not show the hand");
                            Say("the hand shows over the customer");
                            QueueMouseAt(platform::MessageKind::MouseMove, 600.0f, 740.0f, 0);
                        }),
                        Settle(3),
                        Once([] {
                            if (GetMouseState().GetCursorImage() != GetCursorFrame(0))
                                FailGame("the hand stays after the pointer leaves the customer");
                            Say("the arrow comes back off the customer");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the hand shows over the customer\n(.|\n)*the arrow comes back off the customer\n(.|\n)*the play is "
                "over");
}

// A day of one more customer, who comes in as a chair frees while the player serves at a station (as the last one
// mostly does in play): the closing sign swings in where the station's game, open over the floor, leaves it in view,
// its pictures drawn on the screen, and the bell rings.
TEST_F(StartGameWithContent, ShowsTheClosingSignAndRingsTheBellAsTheDaysLastCustomerArrives)
{
    std::ofstream(m_Folder.Path() / "Tatterly.CFG") << "[Options]\nMusic Mute=1\n";
    EXPECT_EXIT(Play([] {
                    static bool s_Heard = false;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            CLevelOptions& level = *CLevelOptions::GetCurrent();
                            level.m_Customers = static_cast<uint32_t>(level.m_CustomersSpawned) + 1;
                            // The last one comes as soon as a chair lets her in, rather than after the day's gap
                            // between customers: a dozen seconds of play with the station's game drawn over the floor.
                            level.m_SecondsUntilNextCustomerSpawns = 0.0f;
                            StartStationGame(SeatPatron("Fitting Room", "Princess"));
                            ListenToTheGame();
                        }),
                        [] {
                            s_Heard = HeardSomething() || s_Heard;
                            const CLevelOptions& level = *CLevelOptions::GetCurrent();
                            return level.m_CustomersSpawned >= 0 &&
                                   static_cast<uint32_t>(level.m_CustomersSpawned) == level.m_Customers;
                        },
                        // Past the sign's first frames, in which it swings in small.
                        [] {
                            s_Heard = HeardSomething() || s_Heard;
                            const CSprite* const sign = ClosingSign();
                            if (!sign)
                                FailGame("no closing sign shows as the last customer arrives");
                            return sign->GetFramePosition() >= 6.0f;
                        },
                        Once([] {
                            if (!GetActiveMicroGame())
                                FailGame("the station's game closed before the sign was looked at");
                            CSprite& sign = *ClosingSign();
                            CFrame* const picture = sign.GetCurrentFrame();
                            const int x = static_cast<int>(sign.GetPosition().m_X);
                            const int y = static_cast<int>(sign.GetPosition().m_Y);
                            const double shown = picture ? ShownShareOf(*picture, x, y) : 0.0;
                            SaveScreenshot("closing-sign");
                            if (shown < 0.9)
                                FailGame("the closing sign's pictures are hidden: " +
                                         std::to_string(static_cast<int>(100 * shown)) + "% of them shown");
                            Say("the closing sign shows as the last customer arrives");
                        }),
                        [] { return (s_Heard = HeardSomething() || s_Heard) || true; },
                        Settle(6),
                        Once([] {
                            if (!(HeardSomething() || s_Heard))
                                FailGame("the bell is not heard");
                            Say("the bell rings");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the closing sign shows as the last customer arrives\n(.|\n)*the bell rings\n(.|\n)*the play is over");
}

// Walking at the upgrade's double speed the shopkeeper leaves up to three ghosts, spaced by the ghost offset, each
// fainter by the multiplier; at plain speed none.
TEST_F(StartGameWithContent, LeavesAFadingGhostTrailBehindAFastShopkeeper)
{
    EXPECT_EXIT(Play([] {
                    static CPlayerCharacterUpgrade s_Boots;
                    static bool s_SawTrail = false;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            QueueClickOn(StationOfType("Make-Up Table"));
                        }),
                        [] {
                            const CPlayerCharacter& player = *FindPlayerCharacter();
                            if (player.m_PlayerCharacterState == CPlayerCharacter::kMovingToStation &&
                                !player.GetGhostTrail().empty())
                                FailGame("a shopkeeper at plain speed leaves a trail");
                            return player.m_PlayerCharacterState == CPlayerCharacter::kMovingToStation;
                        },
                        [] { return FindPlayerCharacter()->m_PlayerCharacterState == CPlayerCharacter::kIdle; },
                        Once([] {
                            Say("at plain speed the shopkeeper leaves no trail");
                            s_Boots.m_MovementSpeedMultiplier = 2.0f;
                            FindPlayerCharacter()->SetUpgrade(&s_Boots);
                            QueueClickOn(StationOfType("Fitting Room"));
                        }),
                        [] {
                            return FindPlayerCharacter()->m_PlayerCharacterState ==
                                   CPlayerCharacter::kMovingToStation;
                        },
                        [] {
                            const CPlayerCharacter& player = *FindPlayerCharacter();
                            const std::vector<CPlayerCharacter::CGhost> trail = player.GetGhostTrail();
                            if (trail.size() > 3)
                                FailGame("more ghosts than the upgrade's steps");
                            if (trail.size() == 3) {
                                const uint32_t alphas[] = {128, 115, 104};
                                CFPoint at = player.GetOwner()->GetPosition();
                                for (size_t i = 0; i < 3; ++i) {
                                    const float dx = trail[i].m_Position.m_X - at.m_X;
                                    const float dy = trail[i].m_Position.m_Y - at.m_Y;
                                    const bool stepBehind = std::fabs(std::fabs(dx) + std::fabs(dy) - 10.0f) < 0.01f;
                                    if (trail[i].m_Alpha != alphas[i] || !stepBehind)
                                        FailGame("a ghost is not a step behind the one before, or not fainter by 0.9");
                                    at = trail[i].m_Position;
                                }
                                s_SawTrail = true;
                            }
                            if (player.m_PlayerCharacterState != CPlayerCharacter::kMovingToStation && !s_SawTrail)
                                FailGame("the fast shopkeeper arrived without a trail of three ghosts");
                            return s_SawTrail;
                        },
                        Once([] { Say("at double speed three fading ghosts follow the shopkeeper"); }),
                    });
                }),
                testing::ExitedWithCode(0),
                "at plain speed the shopkeeper leaves no trail\n(.|\n)*at double speed three fading ghosts follow the "
                "shopkeeper\n(.|\n)*the play is over");
}

namespace {

// The ink of the number on a queue tag: which pixels of the box round the tag's middle, inside its cream disc, are
// drawn far darker than the cream (a pale number on the cream shows none).
std::vector<bool> TagInk(const CFPoint& middle)
{
    std::vector<bool> ink;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const uint32_t c = PresentedPixel(static_cast<int>(std::lround(middle.m_X)) + dx,
                                              static_cast<int>(std::lround(middle.m_Y)) + dy);
            ink.push_back(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 420);
        }
    return ink;
}

} // namespace

// Each station queued for the shopkeeper wears a tag with its place in her queue: while she walks to the first of the
// fitting room, the hair chair and the make-up table, the three tags show their numbers in dark ink on the tag's
// cream, each number its own.
TEST_F(StartGameWithContent, NumbersTheTagOfEachStationQueuedForTheShopkeeper)
{
    EXPECT_EXIT(Play([] {
                    static const char* const kQueued[] = {"Fitting Room", "Hair Chair", "Make-Up Table"};
                    RunSteps({
                        BeginLevelNamed("Dress Rehearsal"),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            QueueClickOn(StationOfType(kQueued[0]));
                        }),
                        Settle(2),
                        Once([] { QueueClickOn(StationOfType(kQueued[1])); }),
                        Settle(2),
                        Once([] { QueueClickOn(StationOfType(kQueued[2])); }),
                        Settle(2),
                        Once([] {
                            const CPlayerCharacter& player = *FindPlayerCharacter();
                            if (player.m_PlayerCharacterState != CPlayerCharacter::kMovingToStation ||
                                player.GetQueue().size() != 3)
                                FailGame("the shopkeeper is not walking to the first of three queued stations");
                            const CStationOptions& options = *GetStationOptions();
                            std::vector<std::vector<bool>> inks;
                            for (const char* type : kQueued) {
                                const CFPoint at = StationOfType(type).GetOwner()->GetPosition();
                                const std::vector<bool> ink = TagInk(
                                    {at.m_X + options.m_QueueOffset[0], at.m_Y + options.m_QueueOffset[1]});
                                if (std::count(ink.begin(), ink.end(), true) < 8)
                                    FailGame(std::string("the queue tag of the ") + type + " shows no number");
                                for (const std::vector<bool>& other : inks)
                                    if (other == ink)
                                        FailGame(std::string("the queue tag of the ") + type +
                                                 " shows the number of another");
                                inks.push_back(ink);
                            }
                            SaveScreenshot("queue tags");
                            Say("each queued station's tag shows its number");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "each queued station's tag shows its number\n(.|\n)*the play is over");
}

namespace {

// What the sprite draws on the floor (its picture, and a customer's hearts), as a box on the screen.
CRect DrawnBox(CSprite& sprite)
{
    CGetBoundsProxyFrame bounds;
    sprite.Draw(bounds);
    return bounds.GetBounds();
}

// A customer who has paid for nothing yet stands at the register, waiting for the shopkeeper to take her money.
CCustomer* CustomerAtTheRegister()
{
    CStation& till = StationOfType("Cash Register");
    auto* const sprite = new CSprite;
    auto* const customer = new CCustomer;
    customer->ResetToDefaults();
    sprite->AddAI(customer);
    customer->m_CustomerStyleSheet = EntryNamed(*GetCustomerStyleSheetArray(), "Matilda");
    customer->SetCharacterWanted(EntryNamed(*GetCharacterArray(), "Princess"));
    customer->m_WantsToGoToStation = till.m_StationType;
    customer->m_Hearts = 5.0f;
    CLevelOptions::GetCurrent()->GetPlayfield()->AddSpriteToLayer(sprite, "Customers");
    if (!till.AcceptCustomer(customer, 0.0f))
        FailGame("the register refuses the customer");
    return customer;
}

} // namespace

// The shopkeeper walks to the customer waiting at the register from each station along the wall: wherever her feet
// stand behind the customer's (further up the floor), she is drawn nowhere over the customer; she walks round her.
TEST_F(StartGameWithContent, WalksTheShopkeeperRoundTheCustomerWaitingAtTheRegister)
{
    EXPECT_EXIT(Play([] {
                    static CCustomer* s_Paying = nullptr;
                    std::vector<CStep> steps = {
                        BeginLevelNamed("Dress Rehearsal"),
                        Once([] { CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true; }),
                    };
                    for (const char* from : {"Fitting Room", "Hair Chair", "Make-Up Table"}) {
                        // The shopkeeper is sent to the empty station, and stands where she works at it.
                        steps.push_back(Once([from] { QueueClickOn(StationOfType(from)); }));
                        steps.push_back(Settle(2));
                        steps.push_back([] {
                            const CPlayerCharacter& player = *FindPlayerCharacter();
                            return player.m_PlayerCharacterState == CPlayerCharacter::kIdle && player.GetQueue().empty();
                        });
                        steps.push_back(Once([] { s_Paying = CustomerAtTheRegister(); }));
                        steps.push_back(Settle(2));
                        steps.push_back(Once([] { QueueClickOn(StationOfType("Cash Register")); }));
                        steps.push_back([from] {
                            CPlayerCharacter& player = *FindPlayerCharacter();
                            if (player.m_PlayerCharacterState >= CPlayerCharacter::kAtStationWaitingToStartWork)
                                return true;
                            const CRect walker = DrawnBox(*player.GetOwner());
                            const CRect paying = DrawnBox(*s_Paying->GetOwner());
                            CRect common;
                            if (walker.m_Bottom < paying.m_Bottom && common.Intersect(walker, paying)) {
                                SaveScreenshot((std::string("from the ") + from).c_str());
                                FailGame(std::string("walking from the ") + from +
                                         ", the shopkeeper is drawn over the customer at the register from behind her");
                            }
                            return false;
                        });
                        steps.push_back([] { return s_Paying->HasCheckedOut(); });
                        steps.push_back(Once([from] { Say((std::string("from the ") + from + ", round her").c_str()); }));
                    }
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "from the Fitting Room, round her\n(.|\n)*from the Hair Chair, round her\n(.|\n)*from the Make-Up Table, "
                "round her\n(.|\n)*the play is over");
}

// With the editor's options on, each station shows a blue circle where its customer stands and a green one where
// its worker stands, the first station of a type a red one at its group pacifier's place, and the shopkeeper a
// green one at its feet; in play, and in the editor with the options off, none.
TEST_F(StartGameWithContent, MarksWhereCustomersAndWorkersStandWhileTheLevelEditorAsks)
{
    EXPECT_EXIT(Play([] {
                    static CStation* s_Table = nullptr;
                    static const auto showsMarks = [] {
                        const CStationType& type = *s_Table->GetStationType();
                        float x = 0.0f;
                        float y = 0.0f;
                        s_Table->GetCustomerSpot(x, y);
                        const bool customer = CircleShows(x, y, IsBlue);
                        s_Table->GetWorkerSpot(x, y);
                        const bool worker = CircleShows(x, y, IsGreen);
                        const CFPoint at = s_Table->GetOwner()->GetPosition();
                        const bool pacifier = CircleShows(at.m_X + type.m_GroupPacifierOffset[0],
                                                          at.m_Y + type.m_GroupPacifierOffset[1], IsRed);
                        return std::to_string(customer) + std::to_string(worker) + std::to_string(pacifier);
                    };
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            s_Table = &StationOfType("Make-Up Table");
                            // The shopkeeper stands clear of the day's tutorial, which covers the middle of the floor.
                            FindPlayerCharacter()->GetOwner()->SetPosition(900.0f, 300.0f);
                        }),
                        Settle(3),
                        Once([] {
                            if (showsMarks() != "000")
                                FailGame("the stand marks show in play: " + showsMarks());
                            // F7: the level editor over the running game.
                            QueueTyped(TypedF7);
                        }),
                        Settle(3),
                        Once([] {
                            if (showsMarks() != "000")
                                FailGame("the stand marks show with the options off: " + showsMarks());
                            CLevelEditorOptions::Get().m_ShowStationStandOffsets = true;
                            CLevelEditorOptions::Get().m_ShowStationTypeGroupPacifierOffsets = true;
                        }),
                        Settle(3),
                        Once([] {
                            if (showsMarks() != "111")
                                FailGame("the editor's options do not mark the table's spots: " + showsMarks());
                            const CPlayerCharacter& player = *FindPlayerCharacter();
                            const CFPoint at = player.GetOwner()->GetPosition();
                            const CWorkerStyleSheet* const sheet = player.GetStyleSheet();
                            if (!sheet || !CircleShows(at.m_X + sheet->m_FeetOffset[0], at.m_Y + sheet->m_FeetOffset[1],
                                                       IsGreen))
                                FailGame("the shopkeeper's feet are not marked");
                            Say("the editor marks the stand spots");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "the editor marks the stand spots\n(.|\n)*the play is over");
}

// Two customers waiting on the chairs keep clear of each other: the hearts and the wish bubble over the one on the
// lower chair stand over nothing the one on the upper chair draws (her figure, her hearts, her bubble), and the upper
// one's over nothing of the lower one's; every heart of each shows its red.
TEST_F(StartGameWithContent, StandsTheWaitingCustomersHeartsAndBubblesClearOfEachOther)
{
    EXPECT_EXIT(Play([] {
                    static CCustomer* s_Upper = nullptr;
                    static CCustomer* s_Lower = nullptr;
                    RunSteps({
                        BeginLevelNamed("Dress Rehearsal"),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            s_Upper = SpawnCustomer(CJString("Upper"), false);
                            s_Lower = SpawnCustomer(CJString("Lower"), false);
                            if (!s_Upper || !s_Lower)
                                FailGame("the waiting chairs do not take two customers");
                        }),
                        [] {
                            for (const CCustomer* customer : {s_Upper, s_Lower})
                                if (customer->m_MoverPlugIn || customer->GetSecondsInState() <= 0.0f)
                                    return false;
                            return true;
                        },
                        // The longest rows of hearts a customer can have.
                        Once([] {
                            for (CCustomer* customer : {s_Upper, s_Lower})
                                customer->AddHearts(10.0f, false);
                        }),
                        [] {
                            for (const CCustomer* customer : {s_Upper, s_Lower})
                                if (customer->GetDisplayedHearts() <
                                    static_cast<float>(GetCustomerOptions()->m_MaxNumberOfCustomerHearts) - 0.5f)
                                    return false;
                            return true;
                        },
                        Settle(3),
                        Once([] {
                            if (!(s_Upper->GetOwner()->GetPosition().m_Y < s_Lower->GetOwner()->GetPosition().m_Y))
                                FailGame("the first customer does not sit on the upper chair");
                            const CCustomerOptions& options = *GetCustomerOptions();
                            for (const auto& [customer, other, name] :
                                 {std::tuple{s_Lower, s_Upper, "lower"}, std::tuple{s_Upper, s_Lower, "upper"}}) {
                                const CFPoint at = customer->GetOwner()->GetPosition();
                                for (int i = 0; static_cast<float>(i + 1) <= customer->GetDisplayedHearts(); ++i) {
                                    const float x = at.m_X + options.m_FirstHeartOffset[0] +
                                                    static_cast<float>(i) * options.m_OffsetBetweenHearts[0];
                                    const float y = at.m_Y + options.m_FirstHeartOffset[1] +
                                                    static_cast<float>(i) * options.m_OffsetBetweenHearts[1];
                                    bool shown = false;
                                    for (int dy = -3; dy <= 3; dy += 3)
                                        for (int dx = -3; dx <= 3; dx += 3) {
                                            if (other->GetOwner()->HitTestPoint(x + static_cast<float>(dx),
                                                                                y + static_cast<float>(dy), 0))
                                                FailGame(std::string("heart ") + std::to_string(i + 1) + " of the " +
                                                         name + " customer stands over the other");
                                            shown = shown || IsHeartRed(PresentedPixel(static_cast<int>(x) + dx,
                                                                                       static_cast<int>(y) + dy));
                                        }
                                    if (!shown)
                                        FailGame(std::string("heart ") + std::to_string(i + 1) + " of the " + name +
                                                 " customer does not show");
                                }
                                // The bubble, round the wish offset.
                                const float bx = at.m_X + options.m_WantToGoToOffset[0];
                                const float by = at.m_Y + options.m_WantToGoToOffset[1];
                                for (int dy = -14; dy <= 14; dy += 4)
                                    for (int dx = -14; dx <= 14; dx += 4)
                                        if (other->GetOwner()->HitTestPoint(bx + static_cast<float>(dx),
                                                                            by + static_cast<float>(dy), 0))
                                            FailGame(std::string("the wish bubble of the ") + name +
                                                     " customer stands over the other");
                            }
                            SaveScreenshot("two customers waiting");
                            Say("the waiting customers' hearts and bubbles stand clear of each other");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the waiting customers' hearts and bubbles stand clear of each other\n(.|\n)*the play is over");
}

// A waiting customer's wish bubble stands clear of her row of hearts, the longest row too: every heart shows its red,
// while she first asks for a station and once she has waited too long and the bubble grows its warning ring.
TEST_F(StartGameWithContent, ShowsEveryHeartOfAWaitingCustomerBesideHerWishBubble)
{
    EXPECT_EXIT(Play([] {
                    static CCustomer* s_Customer = nullptr;
                    const auto heartsShow = [](const char* when) {
                        return Once([when] {
                            if (s_Customer->m_CustomerState != CCustomer::kWantToGoToStation)
                                FailGame(std::string("the customer asks for no station ") + when);
                            const CFPoint at = s_Customer->GetOwner()->GetPosition();
                            const CCustomerOptions& options = *GetCustomerOptions();
                            const float y = at.m_Y + options.m_FirstHeartOffset[1];
                            int shown = 0;
                            // Each heart more than half shown: a part-shown heart keeps its left side, so its red is
                            // looked for just left of its middle.
                            for (int i = 0; static_cast<float>(i) + 0.5f < s_Customer->GetDisplayedHearts(); ++i) {
                                const float x = at.m_X + options.m_FirstHeartOffset[0] +
                                                static_cast<float>(i) * options.m_OffsetBetweenHearts[0];
                                bool red = false;
                                for (int dy = -1; dy <= 1; ++dy)
                                    for (int dx = -1; dx <= 1; ++dx)
                                        red = red || IsHeartRed(PresentedPixel(static_cast<int>(x) - 2 + dx,
                                                                               static_cast<int>(y) + dy));
                                if (!red)
                                    FailGame("heart " + std::to_string(i + 1) + " lies under the wish bubble " + when);
                                ++shown;
                            }
                            if (shown < 4)
                                FailGame("the customer shows too few hearts to tell");
                            Say((std::string("every heart shows beside the bubble ") + when).c_str());
                        });
                    };
                    RunSteps({
                        BeginLevelNamed("Dress Rehearsal"),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            if (!(s_Customer = SpawnCustomer(CJString("Wisher"), false)))
                                FailGame("no customer came in");
                        }),
                        [] { return !s_Customer->m_MoverPlugIn && s_Customer->GetSecondsInState() > 0.0f; },
                        // The longest row the customer can have: the cookie plate's and the helpers' hearts add up.
                        Once([] { s_Customer->AddHearts(10.0f, false); }),
                        [] {
                            return s_Customer->GetDisplayedHearts() >
                                   static_cast<float>(GetCustomerOptions()->m_MaxNumberOfCustomerHearts) - 0.5f;
                        },
                        heartsShow("at first"),
                        [] {
                            return s_Customer->GetSecondsInState() >
                                   GetCustomerOptions()->m_WaitingTooLongDelay + 0.5f;
                        },
                        heartsShow("once she has waited too long"),
                    });
                }),
                testing::ExitedWithCode(0),
                "every heart shows beside the bubble at first\n(.|\n)*every heart shows beside the bubble once she "
                "has waited too long\n(.|\n)*the play is over");
}

// Every customer's face reads at a glance on the floor: whatever the customer's style, the bald mannequins' too, the
// middles of the eyes are drawn dark on the lighter skin between them.
TEST_F(StartGameWithContent, DrawsTheEyesOfEveryCustomerStyleDarkOnHerSkin)
{
    EXPECT_EXIT(Play([] {
                    static CCustomer* s_Customer = nullptr;
                    RunSteps({
                        BeginLevelNamed("Dress Rehearsal"),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            if (!(s_Customer = SpawnCustomer(CJString("Model"), false)))
                                FailGame("no waiting chair takes a customer");
                        }),
                        [] { return !s_Customer->m_MoverPlugIn && s_Customer->GetSecondsInState() > 0.0f; },
                        [] {
                            // Each style in turn: put on, drawn for a few passes, then looked at.
                            static int32_t s_Style = 0;
                            static int s_Passes = 0;
                            CCustomerStyleSheetArray& styles = *GetCustomerStyleSheetArray();
                            const auto count = static_cast<int32_t>(styles.GetCount());
                            if (s_Passes == 0) {
                                // Entry 0 is the library's "no style".
                                if (++s_Style >= count)
                                    return true;
                                s_Customer->m_CustomerStyleSheet = s_Style;
                                s_Passes = 4;
                                return false;
                            }
                            if (--s_Passes > 0)
                                return false;
                            const CFPoint at = s_Customer->GetOwner()->GetPosition();
                            const auto brightest = [](uint32_t c) {
                                return std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF});
                            };
                            const uint32_t skin = PresentedPixel(static_cast<int>(at.m_X), static_cast<int>(at.m_Y) - 49);
                            for (const int side : {-7, 7}) {
                                const uint32_t eye =
                                    PresentedPixel(static_cast<int>(at.m_X) + side, static_cast<int>(at.m_Y) - 54);
                                if (brightest(eye) > 100 || brightest(skin) < brightest(eye) + 80)
                                    FailGame(std::string("the eyes of ") + styles.GetItemName(s_Style) +
                                             " hardly show on her face");
                            }
                            return false;
                        },
                        Once([] { Say("every customer's eyes show dark on her face"); }),
                    });
                }),
                testing::ExitedWithCode(0), "every customer's eyes show dark on her face\n(.|\n)*the play is over");
}
