// The station micro-games played end to end: StartGame on the headless back ends, the first level begun, a patron
// seated at a station of the shop floor and served there, the station's game started on its own playfield over the
// floor, and the player's queued mouse playing it to a good and to a poor end, with the hearts each gives.
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/periods/Period.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialWording.h"

#include "MicroGamePlay.h"

namespace {

// The text of the tip the running game shows; empty when none shows.
std::string ShownTip()
{
    const CSprite* const hint = GetActiveMicroGame()->GetPlayfield()->FindSpriteIf([](const CSprite& sprite) {
        return !sprite.HasFlags(SpriteDeleted) && dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI());
    });
    const auto* const popUp = hint ? dynamic_cast<const CTutorialPopUpSpriteAI*>(hint->GetAI()) : nullptr;
    const CTutorial* const tutorial = popUp ? popUp->GetTutorial() : nullptr;
    return tutorial ? GetTutorialMessage(*tutorial).GetText() : std::string();
}

} // namespace

// The tape measure: presses on later points do nothing, the first press needs only to land near the first point,
// hovering reaches the rest, and OK (lit only once the path is measured) wins without hearts. Presses in the shop's
// left strip stay with the floor.
TEST_F(StartGameWithContent, MeasuresThePatronWithTheTapeAndConfirmsWithOK)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static CMeasurementsMicroGameCanvas* s_Canvas = nullptr;
                    // The path of the first two levels, relative to the canvas at (440, 420).
                    static const float points[][2] = {{376, 320}, {504, 320}, {492, 410}, {388, 410}, {376, 500}};
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Measuring Mirror", "Pirate");
                            StartStationGame(s);
                            s_Canvas = dynamic_cast<CMeasurementsMicroGameCanvas*>(GameSprite("Canvas").GetAI());
                            if (!s_Canvas)
                                FailGame("the canvas has no canvas AI");
                            QueueGameClick(233.0f, 300.0f);
                            QueueGameClick(points[2][0], points[2][1]);
                            QueueGameClick(kOKX, kOKY);
                        }),
                        Settle(3),
                        Once([] {
                            if (CLevelOptions::GetCurrent()->GetPlayStats().m_MicroGameClicks != 2)
                                FailGame("a press in the left strip counted as a micro-game click");
                            if (s_Canvas->GetReachedCount() != 0 || OKEnabled() || !GetActiveMicroGame() ||
                                GetActiveMicroGame()->IsFinished())
                                FailGame("a later point or a dark OK moved the game");
                            Say("a press on a later point does nothing");
                            // 30 pixels from the first point: within twice the slop.
                            QueueGameClick(points[0][0] + 30.0f, points[0][1]);
                            for (int i = 1; i < 5; ++i)
                                QueueMouseAt(platform::MessageKind::MouseMove, points[i][0] + 4.0f, points[i][1], 0);
                        }),
                        [] { return s_Canvas->IsComplete() && OKEnabled(); },
                        Once([] {
                            Say("hovering measures the path and lights OK");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts)
                                FailGame(DescribeValue("the measuring changed the hearts to", Hearts(s)));
                            Say("OK wins and gives no hearts");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a press on a later point does nothing\n(.|\n)*hovering measures the path and lights OK\n(.|\n)*OK wins "
                "and gives no hearts\n(.|\n)*the play is over");
}

// The face pieces: a piece dropped far from the patron stays and keeps OK dark; dropped on her, every piece is
// applied to the figure, OK lights, and OK dresses the patron in them.
TEST_F(StartGameWithContent, DragsTheFacePiecesOntoThePatronAndConfirmsWithOK)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Make-Up Table", "Pirate");
                            StartStationGame(s);
                            if (!QueueDragOfNextPiece(0.0f, 45.0f))
                                FailGame("no face piece lies on the shelves");
                        }),
                        Settle(4),
                        Once([] {
                            if (OKEnabled())
                                FailGame("OK lit with a piece 45 pixels from the patron");
                            Say("a piece dropped far from the patron stays");
                            QueueDragOfNextPiece(10.0f, 12.0f);
                        }),
                        Settle(4),
                        [] { return OKEnabled(); },
                        Once([] {
                            const auto* const shown = dynamic_cast<const CCustomer*>(GameSprite("Customer").GetAI());
                            const int32_t vanity = s.m_Station->m_StationType;
                            if (!shown || !shown->m_OutfitWearing->HasItemForStationType(vanity))
                                FailGame("the dropped piece is not on the figure");
                            Say("the piece dropped on the patron lights OK");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        GameEnds(),
                        Once([] {
                            CArrayPOD<int32_t> worn;
                            s.m_Customer->m_OutfitWearing->CollectItemsForStationType(s.m_Station->m_StationType, worn);
                            if (worn.GetCount() != 1)
                                FailGame("OK did not dress the patron in her face piece");
                            if (Hearts(s) != kStartingHearts)
                                FailGame(DescribeValue("the face game changed the hearts to", Hearts(s)));
                            Say("OK dresses the patron and gives no hearts");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a piece dropped far from the patron stays\n(.|\n)*the piece dropped on the patron lights OK\n(.|\n)*OK "
                "dresses the patron and gives no hearts\n(.|\n)*the play is over");
}

// The face game as a player first meets it: a hint says what to do; the knight's moustache dropped on his chest,
// where the piece's origin would meet the figure's, stays loose, and dropped on his mouth, where it is worn, snaps on,
// closes the hint, lights OK and shows under his open-faced helm.
TEST_F(StartGameWithContent, SnapsAFacePieceWhereItIsWornAndSaysWhatToDo)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Make-Up Table", "Knight", "Horace");
                            // From the hair chair he comes in his helm.
                            s.m_Customer->PutOnStationItems(EntryNamed(*GetStationTypeArray(), "Hair Chair"));
                            StartStationGame(s);
                        }),
                        Settle(3),
                        Once([] {
                            const std::string text = ShownTip();
                            if (text.find("Drag each piece") == std::string::npos ||
                                text.find("his face") == std::string::npos)
                                FailGame("the game does not say what to do: \"" + text + "\"");
                            Say("a hint says what to do");
                            CSprite* const piece = NextFacePiece();
                            if (!piece || NextFacePiece() != piece)
                                FailGame("no face piece lies on the shelves");
                            // The moustache itself dropped on the figure's origin, the middle of his chest.
                            QueueDragOfNextPiece(0.0f, 0.0f, true);
                        }),
                        Settle(4),
                        Once([] {
                            if (OKEnabled() || !NextFacePiece() || !ShowsTutorial())
                                FailGame("the moustache dropped on the chest was taken");
                            Say("dropped on the chest it stays loose");
                            // Dropped a little off the spot where it is worn, on his mouth.
                            QueueDragOfNextPiece(8.0f, -6.0f);
                        }),
                        Settle(4),
                        [] { return OKEnabled(); },
                        Settle(2),
                        Once([] {
                            const CSprite& figure = GameSprite("Customer");
                            const auto* const shown = dynamic_cast<const CCustomer*>(figure.GetAI());
                            if (!shown || !shown->m_OutfitWearing->HasItemForStationType(s.m_Station->m_StationType))
                                FailGame("the moustache is not on the figure");
                            if (ShowsTutorial())
                                FailGame("the hint stays once a piece is on");
                            // The moustache's brown shows on his face, between his eyes and his chin, under the helm.
                            const float scale = figure.GetScale().m_Y;
                            const int x = static_cast<int>(figure.GetPosition().m_X);
                            const int top = static_cast<int>(figure.GetPosition().m_Y - 50.0f * scale);
                            const int bottom = static_cast<int>(figure.GetPosition().m_Y - 36.0f * scale);
                            const auto brown = [](uint32_t colour) {
                                const int r = static_cast<int>(colour >> 16 & 0xFFu);
                                const int g = static_cast<int>(colour >> 8 & 0xFFu);
                                const int b = static_cast<int>(colour & 0xFFu);
                                return std::abs(r - 0x70) <= 12 && std::abs(g - 0x48) <= 12 && std::abs(b - 0x28) <= 12;
                            };
                            bool shows = false;
                            for (int y = top; y <= bottom && !shows; ++y)
                                for (int dx = -16; dx <= 16 && !shows; dx += 16)
                                    shows = brown(PresentedPixel(x + dx, y));
                            if (!shows)
                                FailGame("the moustache does not show on his face under the helm");
                            Say("dropped on the mouth it snaps on and shows under the helm");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        GameEnds(),
                    });
                }),
                testing::ExitedWithCode(0),
                "a hint says what to do\n(.|\n)*dropped on the chest it stays loose\n(.|\n)*dropped on the mouth it "
                "snaps on and shows under the helm\n(.|\n)*the play is over");
}

namespace {

// Presses "Next" until the hair shown is (or, with `wanted` false, is not) the one the patron wants.
CStep BrowseHairTo(const CServing& s, bool wanted)
{
    auto pending = std::make_shared<int>(0);
    return [&s, wanted, pending] {
        // A press is played in the pass after the one that queues it.
        if (*pending > 0) {
            --*pending;
            return false;
        }
        const auto* const game = dynamic_cast<const CHairMicroGame*>(GetActiveMicroGame());
        if (!game)
            FailGame("no hair game runs");
        const int32_t target = s.m_Customer->m_OutfitWanted->GetItemForStationType(s.m_Station->m_StationType);
        const int32_t current = game->GetCurrentChoice();
        if (current >= 0 && (game->GetChoices()[static_cast<size_t>(current)].m_Item == target) == wanted)
            return true;
        QueueGameClick(790.0f, 700.0f);
        *pending = 2;
        return false;
    };
}

CStep PressOK()
{
    return Once([] { QueueGameClick(kOKX, kOKY); });
}

} // namespace

// The hair: OK is dark until a piece is shown; the first wrong choice a player ever confirms shows the tutorial and
// costs nothing, and she may choose again and win a heart; in a later game, with the tutorial seen, a wrong choice
// loses a heart.
TEST_F(StartGameWithContent, BrowsesTheHairWinsAHeartForTheWantedPieceAndLosesOneForAnother)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Hair Chair", "Witch");
                            StartStationGame(s);
                            const auto* const game = dynamic_cast<const CHairMicroGame*>(GetActiveMicroGame());
                            if (!game || game->GetChoices().size() < 2 || OKEnabled())
                                FailGame("the hair game does not offer a choice of pieces behind a dark OK");
                        }),
                        BrowseHairTo(s, false),
                        Settle(2),
                        PressOK(),
                        Settle(3),
                        Once([] {
                            if (!ShowsTutorial() || Hearts(s) != kStartingHearts || GetActiveMicroGame()->IsFinished())
                                FailGame("a first wrong choice did not show the tutorial and leave the game open");
                            Say("the first wrong choice shows the tutorial and costs nothing");
                        }),
                        BrowseHairTo(s, true),
                        Settle(2),
                        PressOK(),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts + 1.0f)
                                FailGame(DescribeValue("the wanted hair left the hearts at", Hearts(s)));
                            Say("the wanted hair wins a heart");
                            s.m_Customer->m_Hearts = kStartingHearts;
                            StartStationGame(s);
                        }),
                        BrowseHairTo(s, false),
                        Settle(2),
                        PressOK(),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts - 1.0f)
                                FailGame(DescribeValue("the wrong hair left the hearts at", Hearts(s)));
                            if (CLevelOptions::GetCurrent()->GetPlayStats().m_MicroGameSadChoice != 1)
                                FailGame("the sad choice is not counted");
                            Say("with the tutorial seen, the wrong hair loses a heart");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the first wrong choice shows the tutorial and costs nothing\n(.|\n)*the wanted hair wins a heart\n(.|\n)*"
                "with the tutorial seen, the wrong hair loses a heart\n(.|\n)*the play is over");
}

// The hair game shows the customer as she came in, her own hair on her head until a piece is chosen: every customer
// a period sends into the shop has hair of her own, or the figure stands bald with nothing to compare the choices
// with.
TEST_F(StartGameWithContent, ShowsEveryArrivingCustomersOwnHairInTheHairGame)
{
    EXPECT_EXIT(Play([] {
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            std::string bald;
                            CObjectArrayTemplate<CPeriod>& periods = *GetPeriodArray();
                            CCustomerStyleSheetArray& styles = *GetCustomerStyleSheetArray();
                            for (int32_t p = 1; p < static_cast<int32_t>(periods.GetCount()); ++p) {
                                const CPropertyArray<int32_t>& arrivals = periods.GetAt(p)->m_CustomerStyles;
                                for (int32_t i = 0; i < arrivals.GetCount(); ++i) {
                                    const char* const style = styles.GetItemName(arrivals[i]);
                                    const CServing s = SeatPatron("Hair Chair", "Witch", style);
                                    StartStationGame(s);
                                    const auto* const shown = dynamic_cast<const CCustomer*>(GameSprite("Customer").GetAI());
                                    const CCustomerStyleSheet* const sheet = shown ? shown->GetStyleSheet() : nullptr;
                                    const CFrame* const hair = sheet ? GetFirstFrameOfSequence(sheet->m_Hair) : nullptr;
                                    if (!hair || hair->GetWidth() <= 0)
                                        bald += std::string(periods.GetItemName(p)) + " sends in " + style + "; ";
                                    CLevelOptions::GetCurrent()->SetActiveMicroGame(nullptr);
                                }
                            }
                            if (!bald.empty())
                                FailGame("the hair game shows a customer without hair: " + bald);
                            Say("every arriving customer shows her own hair");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "every arriving customer shows her own hair\n(.|\n)*the play is over");
}

// The seam: a press beyond the slop does nothing; presses at the end of the cut each cut a scissor length, the
// last one shorter; the cut seam lights OK, and OK closes the game at once, without hearts.
TEST_F(StartGameWithContent, CutsTheSeamPressByPressAndClosesOnOK)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static CAlterationsMicroGameCanvas* s_Canvas = nullptr;
                    static int s_Cuts = 0;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Sewing Table", "Knight");
                            StartStationGame(s);
                            s_Canvas = dynamic_cast<CAlterationsMicroGameCanvas*>(GameSprite("Window").GetAI());
                            if (!s_Canvas)
                                FailGame("the alterations window has no canvas");
                        }),
                        Settle(2),
                        Once([] { QueueGameClick(s_Canvas->GetCutPosition() + 10.0f, 400.0f); }),
                        Settle(12),
                        Once([] {
                            if (s_Canvas->GetCutPosition() != 280.0f || OKEnabled())
                                FailGame("a press 10 pixels past the cut cut the seam");
                            Say("a press beyond the slop does nothing");
                        }),
                        [] {
                            static int s_Pending = 0;
                            if (s_Canvas->IsSeamCut() && !s_Canvas->IsCutting())
                                return true;
                            if (s_Pending > 0) {
                                --s_Pending;
                                return false;
                            }
                            if (!s_Canvas->IsCutting()) {
                                ++s_Cuts;
                                QueueGameClick(s_Canvas->GetCutPosition(), 400.0f);
                                s_Pending = 2;
                            }
                            return false;
                        },
                        [] { return OKEnabled(); },
                        Once([] {
                            if (s_Cuts != 13)
                                FailGame("the seam took " + std::to_string(s_Cuts) + " presses, not 13");
                            if (GameSprite("SEEM").GetFlags() & 1u)
                                FailGame("the cut seam still shows");
                            Say("thirteen presses cut the seam and light OK");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        Settle(2),
                        Once([] {
                            if (GetActiveMicroGame())
                                FailGame("OK did not close the alterations game at once");
                            if (Hearts(s) != kStartingHearts)
                                FailGame(DescribeValue("the alterations changed the hearts to", Hearts(s)));
                            Say("OK closes the game and gives no hearts");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a press beyond the slop does nothing\n(.|\n)*thirteen presses cut the seam and light OK\n(.|\n)*OK "
                "closes the game and gives no hearts\n(.|\n)*the play is over");
}

namespace {

// The seam's line and the alterations board's points that show the cut: the fabric parts along the seam behind the
// scissors, so the felt under it shows there, while ahead of the cut the cloth is whole.
constexpr float kSeamY = 400.0f;

bool IsFelt(uint32_t colour)
{
    const int r = static_cast<int>(colour >> 16 & 0xFFu);
    const int g = static_cast<int>(colour >> 8 & 0xFFu);
    const int b = static_cast<int>(colour & 0xFFu);
    return g > r + 20 && g > b;
}

bool IsCloth(uint32_t colour)
{
    const int r = static_cast<int>(colour >> 16 & 0xFFu);
    const int b = static_cast<int>(colour & 0xFFu);
    return b > r + 60;
}

CAlterationsMicroGameCanvas& AlterationsBoard()
{
    auto* const board = dynamic_cast<CAlterationsMicroGameCanvas*>(GameSprite("Window").GetAI());
    if (!board)
        FailGame("the alterations window has no canvas");
    return *board;
}

// Moves the mouse from `from` along the seam, `step` at a time, ending at `to`, with the left button held unless
// told otherwise.
void QueueMovesAlong(float from, float to, float step, float y, uint32_t buttons = platform::kButtonLeft)
{
    for (float x = from; x < to; x += step)
        QueueMouseAt(platform::MessageKind::MouseMove, x, y, buttons);
    QueueMouseAt(platform::MessageKind::MouseMove, to, y, buttons);
}

} // namespace

// The seam cut as the picture invites: a tip says what to do; a drag begun far ahead of the cut cuts nothing; pressed
// at the cut's end and moved along the seam with the button held, the scissors cut as far as they go and the
// fabric parts behind them, felt showing through, while the tip goes; once the button is up, hovering cuts nothing;
// held again, the drag cuts to the seam's end, which lights OK, and OK ends the game without hearts.
TEST_F(StartGameWithContent, CutsTheSeamByDraggingTheScissorsAlongItAndShowsTheCut)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Sewing Table", "Knight");
                            StartStationGame(s);
                        }),
                        Settle(3),
                        Once([] {
                            const std::string tip = ShownTip();
                            if (tip.find("cut along the dashed line") == std::string::npos)
                                FailGame("the game does not say what to do: \"" + tip + "\"");
                            Say("a tip says what to do");
                            // Pressed 200 pixels ahead of the cut, and dragged on along the seam.
                            const float cut = AlterationsBoard().GetCutPosition();
                            QueueMouseAt(platform::MessageKind::MouseMove, cut + 200.0f, kSeamY, 0);
                            QueueMouseAt(platform::MessageKind::ButtonDown, cut + 200.0f, kSeamY, platform::kButtonLeft);
                            QueueMovesAlong(cut + 230.0f, cut + 400.0f, 30.0f, kSeamY);
                            QueueMouseAt(platform::MessageKind::ButtonUp, cut + 400.0f, kSeamY, 0);
                        }),
                        Settle(6),
                        Once([] {
                            if (AlterationsBoard().GetCutPosition() != 280.0f || ShownTip().empty())
                                FailGame(DescribeValue("a drag far ahead of the cut cut the seam to",
                                                       AlterationsBoard().GetCutPosition()));
                            Say("a drag far ahead of the cut does nothing");
                            // Pressed 10 pixels past the cut's end, too far on for a click to cut, then moved along
                            // the seam a little below it in steps of 30 pixels to 600, the button held.
                            QueueMouseAt(platform::MessageKind::MouseMove, 290.0f, kSeamY, 0);
                            QueueMouseAt(platform::MessageKind::ButtonDown, 290.0f, kSeamY, platform::kButtonLeft);
                            QueueMovesAlong(300.0f, 600.0f, 30.0f, kSeamY + 20.0f);
                        }),
                        Settle(6),
                        Once([] {
                            const CAlterationsMicroGameCanvas& board = AlterationsBoard();
                            if (board.GetCutPosition() != 600.0f || board.IsCutting())
                                FailGame(DescribeValue("the drag cut the seam to", board.GetCutPosition()));
                            if (!ShownTip().empty())
                                FailGame("the tip stays once the scissors cut");
                            // Behind the scissors the cloth is parted along the seam; ahead of them it is whole.
                            const int seam = static_cast<int>(kSeamY);
                            if (!IsFelt(PresentedPixel(450, seam)) || !IsCloth(PresentedPixel(450, seam - 20)) ||
                                !IsCloth(PresentedPixel(450, seam + 20)))
                                FailGame("the cut does not show the fabric parted along the seam");
                            if (IsFelt(PresentedPixel(750, seam)) || !IsCloth(PresentedPixel(750, seam - 20)))
                                FailGame("the fabric ahead of the scissors shows cut");
                            Say("held along the seam the scissors cut as far as they go and part the fabric");
                            QueueMouseAt(platform::MessageKind::ButtonUp, 600.0f, kSeamY, 0);
                            // Hovering on along the seam with the button up.
                            QueueMovesAlong(620.0f, 640.0f, 20.0f, kSeamY, 0);
                        }),
                        Settle(4),
                        Once([] {
                            if (AlterationsBoard().GetCutPosition() != 600.0f || OKEnabled())
                                FailGame(DescribeValue("hovering with the button up cut the seam to",
                                                       AlterationsBoard().GetCutPosition()));
                            Say("with the button up the scissors cut nothing");
                            QueueMouseAt(platform::MessageKind::ButtonDown, 600.0f, kSeamY, platform::kButtonLeft);
                            QueueMovesAlong(640.0f, 960.0f, 40.0f, kSeamY);
                            QueueMouseAt(platform::MessageKind::ButtonUp, 960.0f, kSeamY, 0);
                        }),
                        // The press at the cut's end snipped as a click does; its stretch runs out first.
                        [] { return AlterationsBoard().IsSeamCut() && !AlterationsBoard().IsCutting(); },
                        Settle(2),
                        Once([] {
                            if (!OKEnabled() || (GameSprite("SEEM").GetFlags() & 1u))
                                FailGame("the seam is not cut through at its end");
                            Say("dragged to its end the seam is cut and OK lights");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        Settle(2),
                        Once([] {
                            if (GetActiveMicroGame() || Hearts(s) != kStartingHearts)
                                FailGame("OK did not end the cut seam's game as a click's does");
                            Say("OK ends the game without hearts");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a tip says what to do\n(.|\n)*a drag far ahead of the cut does nothing\n(.|\n)*held along the seam "
                "the scissors cut as far as they go and part the fabric\n(.|\n)*with the button up the scissors cut "
                "nothing\n(.|\n)*dragged to its end the seam is cut and OK lights\n(.|\n)*OK ends the game without "
                "hearts\n(.|\n)*the play is over");
}

// The ways a player's hand drags the scissors along the seam (from 280 to 920) and how far each cuts. Each drag
// sets out 10 pixels past the cut's end, too far on for its press to start a click's cut, with the button held
// throughout. A quick hand moves the pointer in long steps: a move that sets out within the blades' reach cuts as
// far as they reach, and one that ends past the seam's end cuts it through; scissors stopped within the slop of the
// end cut it through too, while scissors stopped short of that leave the rest.
TEST_F(StartGameWithContent, CutsTheWholeSeamWhereverADragAlongItEnds)
{
    struct CDrag {
        const char* m_What;
        std::vector<float> m_Moves;
        float m_CutTo;
    };
    // Moves along the seam from `from` to `to` in steps a hand makes within one update.
    const auto along = [](float from, float to) {
        std::vector<float> moves;
        for (float x = from; x < to; x += 40.0f)
            moves.push_back(x);
        moves.push_back(to);
        return moves;
    };
    static const std::vector<CDrag> s_Drags = {
        {"a drag in one long move cuts a scissor length", {600.0f}, 330.0f},
        {"a drag stopped ten pixels short of the end leaves them", along(380.0f, 910.0f), 910.0f},
        {"a drag whose last move jumps past the end cuts it through", {1000.0f}, 920.0f},
    };
    static const std::vector<CDrag> s_SecondSeam = {
        {"a drag stopped three pixels short of the end cuts it through", along(300.0f, 917.0f), 920.0f},
    };
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    std::vector<CStep> steps{BeginLevel()};
                    const auto seam = [&steps](const char* character, const std::vector<CDrag>& drags) {
                        steps.push_back(Once([character] {
                            s = SeatPatron("Sewing Table", character);
                            StartStationGame(s);
                        }));
                        steps.push_back(Settle(3));
                        for (const CDrag& drag : drags) {
                            steps.push_back(Once([&drag] {
                                const float from = AlterationsBoard().GetCutPosition() + 10.0f;
                                QueueMouseAt(platform::MessageKind::MouseMove, from, kSeamY, 0);
                                QueueMouseAt(platform::MessageKind::ButtonDown, from, kSeamY, platform::kButtonLeft);
                                for (const float x : drag.m_Moves)
                                    QueueMouseAt(platform::MessageKind::MouseMove, x, kSeamY, platform::kButtonLeft);
                                QueueMouseAt(platform::MessageKind::ButtonUp, drag.m_Moves.back(), kSeamY, 0);
                            }));
                            steps.push_back(Settle(4));
                            steps.push_back(Once([&drag] {
                                const CAlterationsMicroGameCanvas& board = AlterationsBoard();
                                if (board.GetCutPosition() != drag.m_CutTo)
                                    FailGame(DescribeValue((std::string(drag.m_What) + ": the seam is cut to").c_str(),
                                                           board.GetCutPosition()));
                                if (board.IsSeamCut() != OKEnabled())
                                    FailGame(std::string(drag.m_What) + ": OK does not show whether the seam is cut");
                                Say(drag.m_What);
                            }));
                        }
                        steps.push_back(Once([] { QueueGameClick(kOKX, kOKY); }));
                        steps.push_back(Settle(2));
                        steps.push_back(Once([] {
                            if (GetActiveMicroGame())
                                FailGame("OK did not end the game of the cut seam");
                        }));
                    };
                    seam("Knight", s_Drags);
                    seam("Knight", s_SecondSeam);
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "one long move cuts a scissor length\n(.|\n)*ten pixels short of the end leaves them\n(.|\n)*last "
                "move jumps past the end cuts it through\n(.|\n)*three pixels short of the end cuts it "
                "through\n(.|\n)*the play is over");
}

namespace {

// Hovers over and clicks the first costume that is (or, with `wanted` false, is not) the patron's character.
CStep PickCostume(const CServing& s, bool wanted)
{
    return Once([&s, wanted] {
        const auto* const game = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
        if (!game || game->GetOptions().size() < 2)
            FailGame("the racks do not offer a choice of costumes");
        if (!QueueCostumePick(*game, s.m_Customer->m_CharacterWanted, wanted))
            FailGame("no costume of that kind hangs on the racks");
    });
}

} // namespace

// The racks: hovering shows a costume and clicking dresses the patron; the wanted costume wins a heart; another,
// once the wrong-choice tutorial has been seen, loses one, and she then wants that costume's character.
TEST_F(StartGameWithContent, PicksACostumeFromTheRacksWinsAHeartForTheWantedOneAndLosesOneForAnother)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static int32_t s_Wanted = 0;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Fitting Room", "Princess");
                            s_Wanted = s.m_Customer->m_CharacterWanted;
                            StartStationGame(s);
                        }),
                        PickCostume(s, true),
                        Settle(3),
                        Once([] {
                            if (!OKEnabled() || GameSprite("TopRack").GetSequenceId() == GameSprite("BottomRack").GetSequenceId())
                                FailGame("a hovered, clicked costume did not open its rack and light OK");
                            Say("a clicked costume opens its rack and lights OK");
                        }),
                        PressOK(),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts + 1.0f)
                                FailGame(DescribeValue("the wanted costume left the hearts at", Hearts(s)));
                            Say("the wanted costume wins a heart");
                            StartStationGame(s);
                        }),
                        PickCostume(s, false),
                        Settle(3),
                        PressOK(),
                        Settle(3),
                        Once([] {
                            if (!ShowsTutorial() || Hearts(s) != kStartingHearts + 1.0f)
                                FailGame("a first wrong costume did not show the tutorial and leave the hearts");
                            Say("the first wrong costume shows the tutorial");
                        }),
                        PressOK(),
                        Settle(3),
                        Once([] {
                            // The tutorial stands for the rest of this game: a wrong OK only repeats its sound.
                            if (GetActiveMicroGame()->IsFinished() || Hearts(s) != kStartingHearts + 1.0f)
                                FailGame("a wrong OK gave a verdict while its tutorial stands");
                        }),
                        PickCostume(s, true),
                        Settle(3),
                        PressOK(),
                        GameEnds(),
                        Once([] {
                            s.m_Customer->m_Hearts = kStartingHearts;
                            StartStationGame(s);
                        }),
                        PickCostume(s, false),
                        Settle(3),
                        PressOK(),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts - 1.0f)
                                FailGame(DescribeValue("the wrong costume left the hearts at", Hearts(s)));
                            if (s.m_Customer->m_CharacterWanted == s_Wanted)
                                FailGame("the patron still wants her first character after taking another costume");
                            Say("the wrong costume loses a heart and the patron wants its character");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a clicked costume opens its rack and lights OK\n(.|\n)*the wanted costume wins a heart\n(.|\n)*the first "
                "wrong costume shows the tutorial\n(.|\n)*the wrong costume loses a heart and the patron wants its "
                "character\n(.|\n)*the play is over");
}

namespace {

// Where a player presses to pick the costume of each hanging place: on the costume's inner side, toward the other
// place of its rack, and for the bottom rack up by its hangers, toward the top rack.
constexpr float kInnerPresses[][2] = {{720, 233}, {740, 233}, {720, 423}, {740, 423}};

void AddToCharacterList(const char* name)
{
    CLevelOptions& level = *CLevelOptions::GetCurrent();
    const auto* const list =
        static_cast<const CPropertyArrayProperty*>(level.GetClassInfo()->FindProperty("Character List"));
    const int32_t count = level.m_Characters.GetCount();
    list->SetCount(&level, count + 1, -1, true);
    level.m_Characters[count] = EntryNamed(*GetCharacterArray(), name);
}

CTorsoMicroGame& RunningTorsoGame()
{
    auto* const game = dynamic_cast<CTorsoMicroGame*>(GetActiveMicroGame());
    if (!game)
        FailGame("no fitting game runs");
    return *game;
}

// The rack sequence the place's hover opens.
int32_t OpenRackOf(const CTorsoMicroGame& game, size_t place)
{
    const int32_t open[] = {game.m_TopRackOpen1Sequence, game.m_TopRackOpen2Sequence, game.m_BottomRackOpen3Sequence,
                            game.m_BottomRackOpen4Sequence};
    return open[place];
}

} // namespace

// Each rack's costumes answer a press on themselves: every hanging place, pressed on its inner side where the
// costumes' areas once overlapped, picks its own costume and opens its own rack. With only two costumes for the
// customer, the bottom rack shows empty and a press on its hangers picks nothing.
TEST_F(StartGameWithContent, PicksEachHangingPlacesOwnCostumeAndShowsARackWithoutCostumesEmpty)
{
    // Two more characters for women, so that all four places hang a costume.
    m_Folder.Write("Data/Resources/Swordmaiden.Character.txt",
                   "CCharacter\r\n{\r\n\tIs Female=1\r\n\tItems List=Array\r\n\t{\r\n\t\tItem Count=2\r\n"
                   "\t\tItem=Knight Armour\r\n\t\tItem=Knight Helm\r\n\t}\r\n}\r\n");
    m_Folder.Write("Data/Resources/Buccaneer.Character.txt",
                   "CCharacter\r\n{\r\n\tIs Female=1\r\n\tItems List=Array\r\n\t{\r\n\t\tItem Count=2\r\n"
                   "\t\tItem=Pirate Coat\r\n\t\tItem=Tricorn Hat\r\n\t}\r\n}\r\n");
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    std::vector<CStep> steps{
                        BeginLevel(),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            s = SeatPatron("Fitting Room", "Princess");
                            StartStationGame(s);
                        }),
                        Settle(2),
                        Once([] {
                            const CTorsoMicroGame& game = RunningTorsoGame();
                            if (game.GetOptions().size() != 2 ||
                                GameSprite("BottomRack").GetSequenceId() != game.m_BottomRackEmptySequence ||
                                GameSprite("TopRack").GetSequenceId() != game.m_TopRackClosedSequence)
                                FailGame("with two costumes the bottom rack does not show empty");
                            for (const float x : {720.0f, 740.0f}) {
                                QueueMouseAt(platform::MessageKind::MouseMove, x, 423.0f, 0);
                                QueueGameClick(x, 423.0f);
                            }
                        }),
                        Settle(3),
                        Once([] {
                            const CTorsoMicroGame& game = RunningTorsoGame();
                            if (game.m_OptionIndexPicked != CTorsoMicroGame::kNoOption || OKEnabled() ||
                                GameSprite("TopRack").GetSequenceId() != game.m_TopRackClosedSequence)
                                FailGame("a press on the empty bottom rack picked a costume of the top rack");
                            Say("with two costumes the bottom rack shows empty and its hangers pick nothing");
                            GetActiveMicroGame()->Close();
                        }),
                        GameEnds(),
                        Once([] {
                            AddToCharacterList("Swordmaiden");
                            AddToCharacterList("Buccaneer");
                            StartStationGame(s);
                        }),
                        Settle(2),
                        Once([] {
                            const CTorsoMicroGame& game = RunningTorsoGame();
                            if (game.GetOptions().size() != 4 ||
                                GameSprite("BottomRack").GetSequenceId() != game.m_BottomRackClosedSequence)
                                FailGame("four costumes do not hang on both racks");
                        }),
                    };
                    for (size_t place = 0; place < std::size(kInnerPresses); ++place) {
                        steps.push_back(Once([place] {
                            const float x = kInnerPresses[place][0];
                            const float y = kInnerPresses[place][1];
                            QueueMouseAt(platform::MessageKind::MouseMove, x, y, 0);
                            QueueGameClick(x, y);
                        }));
                        steps.push_back(Settle(3));
                        steps.push_back(Once([place] {
                            const CTorsoMicroGame& game = RunningTorsoGame();
                            const CSprite& rack = GameSprite(place < 2 ? "TopRack" : "BottomRack");
                            if (game.m_OptionIndexPicked != place || !OKEnabled() ||
                                rack.GetSequenceId() != OpenRackOf(game, place))
                                FailGame("a press on place " + std::to_string(place + 1) + " picked place " +
                                         std::to_string(game.m_OptionIndexPicked + 1));
                        }));
                    }
                    steps.push_back(Once([] { Say("each place's costume answers a press on it, on both racks"); }));
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "the bottom rack shows empty and its hangers pick nothing\n(.|\n)*each place's costume answers a press "
                "on it, on both racks\n(.|\n)*the play is over");
}

// A game whose patron leaves, or whose station is taken off the floor, ends at once: the level lets it go and the
// player's presses return to the floor.
TEST_F(StartGameWithContent, EndsAGameWhosePatronLeavesOrWhoseStationGoes)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Hair Chair", "Pirate");
                            StartStationGame(s);
                            s.m_Customer->Leave();
                            QueueGameClick(790.0f, 700.0f);
                        }),
                        GameEnds(),
                        Once([] {
                            if (Hearts(s) != kStartingHearts)
                                FailGame("the game touched a patron who had left");
                            Say("a patron who leaves ends her game");
                            s = SeatPatron("Measuring Mirror", "Knight");
                            StartStationGame(s);
                            s.m_Station->GetOwner()->MarkDeleted();
                        }),
                        GameEnds(),
                        Once([] { Say("a station taken off the floor ends its game"); }),
                    });
                }),
                testing::ExitedWithCode(0),
                "a patron who leaves ends her game\n(.|\n)*a station taken off the floor ends its game\n(.|\n)*the play "
                "is over");
}

// The station's upgrade helps: it runs the first edges of the tape and the first stretch of the seam by itself,
// carries the face pieces over, makes one more hair acceptable, and crosses two wrong costumes out.
TEST_F(StartGameWithContent, LetsTheStationUpgradeHelpWithEachGame)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    // As bought in the store: the upgrade library keeps it, the station only points at it.
                    static CStationUpgrade s_Boost;
                    static const auto seatWithBoost = [](const char* type, const char* character, uint32_t steps,
                                                         uint32_t extra = 1) {
                        s = SeatPatron(type, character);
                        s_Boost.m_PreFinishedMicroGameSteps = steps;
                        s_Boost.m_NumMicrogameExtraAcceptableItems = extra;
                        s_Boost.m_ChoicesCrossedOff = 2;
                        s.m_Station->SetUpgrade(&s_Boost);
                        StartStationGame(s);
                    };
                    RunSteps({
                        BeginLevel(),
                        Once([] { seatWithBoost("Measuring Mirror", "Pirate", 4); }),
                        // Four steps on the five points of the second level's path: the tape completes with no input.
                        [] { return OKEnabled(); },
                        Once([] {
                            Say("the upgrade measures the whole path");
                            GetActiveMicroGame()->Close();
                        }),
                        GameEnds(),
                        Once([] { seatWithBoost("Sewing Table", "Knight", 2); }),
                        Settle(30),
                        Once([] {
                            const auto* const canvas =
                                dynamic_cast<const CAlterationsMicroGameCanvas*>(GameSprite("Window").GetAI());
                            // Two steps of half a scissor length each.
                            if (!canvas || canvas->GetCutPosition() != 330.0f)
                                FailGame(DescribeValue("the upgrade cut the seam to",
                                                       canvas ? canvas->GetCutPosition() : -1.0f));
                            Say("the upgrade cuts the first stretch of the seam");
                            GetActiveMicroGame()->Close();
                        }),
                        GameEnds(),
                        Once([] { seatWithBoost("Make-Up Table", "Witch", 2); }),
                        [] { return OKEnabled(); },
                        Once([] {
                            Say("the upgrade carries the face pieces to the patron");
                            QueueGameClick(kOKX, kOKY);
                        }),
                        GameEnds(),
                        Once([] { seatWithBoost("Hair Chair", "Knight", 0); }),
                        Once([] {
                            const auto* const game = dynamic_cast<const CHairMicroGame*>(GetActiveMicroGame());
                            int acceptable = 0;
                            for (const CHairMicroGame::CChoice& choice : game->GetChoices())
                                acceptable += choice.m_Acceptable ? 1 : 0;
                            if (acceptable != 1)
                                FailGame("the upgrade made " + std::to_string(acceptable) + " other hairs acceptable");
                            Say("the upgrade makes one other hair acceptable");
                            GetActiveMicroGame()->Close();
                        }),
                        GameEnds(),
                        Once([] { seatWithBoost("Fitting Room", "Pirate", 0, 0); }),
                        Settle(2),
                        Once([] {
                            const auto* const game = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
                            int marks = 0;
                            int wrong = 0;
                            for (size_t k = 0; k < game->GetOptions().size(); ++k) {
                                const std::string mark = "Not" + std::to_string(k + 1);
                                marks += (GameSprite(mark.c_str()).GetFlags() & 1u) ? 1 : 0;
                                const CTorsoMicroGame::COption& option = game->GetOptions()[k];
                                wrong += option.m_Acceptable || option.m_Character == s.m_Customer->m_CharacterWanted ? 0 : 1;
                            }
                            for (const int32_t crossed : game->GetCrossedOff()) {
                                const CTorsoMicroGame::COption& option = game->GetOptions()[static_cast<size_t>(crossed)];
                                if (option.m_Acceptable || option.m_Character == s.m_Customer->m_CharacterWanted)
                                    FailGame("a costume that pleases is crossed out");
                            }
                            if (wrong < 2 || marks != 2)
                                FailGame("the upgrade crossed out " + std::to_string(marks) + " of " +
                                         std::to_string(wrong) + " wrong costumes, not 2");
                            Say("the upgrade crosses out two wrong costumes");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the upgrade measures the whole path\n(.|\n)*the upgrade cuts the first stretch of the seam\n(.|\n)*the "
                "upgrade carries the face pieces to the patron\n(.|\n)*the upgrade makes one other hair acceptable\n"
                "(.|\n)*the upgrade crosses out two wrong costumes\n(.|\n)*the play is over");
}

namespace {

// The first customer of the day as the shop sends her: seated in a waiting chair, wanting a station of the floor.
CServing s_FloorService;
float s_HeartsBeforeGame = 0.0f;

CCustomer* FirstCustomer()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    CSprite* const sprite = level ? level->GetOwnPlayfield()->FindSpriteByName("Customer1") : nullptr;
    return sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
}

// The player winning whichever game the station plays, one input at a time.
CStep WinTheGame()
{
    auto pending = std::make_shared<int>(0);
    return [pending] {
        if (*pending > 0) {
            --*pending;
            return false;
        }
        CMicroGame* const game = GetActiveMicroGame();
        if (!game)
            FailGame("the game ended before it was won");
        const CGameMove move = QueueWinningMove(*game);
        *pending = move.m_Passes;
        return move.m_Confirmed;
    };
}

} // namespace

// The real road: the day's first customer is carried from her waiting chair to the station she wants, a press on
// her there calls the shopkeeper, whose start of work opens the station's game over the floor; won, the game gives
// her its hearts and closes, and the shopkeeper finishes the work.
TEST_F(StartGameWithContent, OpensTheStationsGameWhenTheShopkeeperServesACustomerThere)
{
    EXPECT_EXIT(Play([] {
                    static CServing& s = s_FloorService;
                    static auto pending = std::make_shared<int>(0);
                    RunSteps({
                        BeginLevel(),
                        [] {
                            s.m_Customer = FirstCustomer();
                            if (!s.m_Customer || s.m_Customer->m_MoverPlugIn || s.m_Customer->GetSecondsInState() <= 0.0f ||
                                s.m_Customer->m_CustomerState != CCustomer::kWantToGoToStation)
                                return false;
                            s.m_Station = CStation::FindByType(s.m_Customer->m_WantsToGoToStation);
                            const CStationType* const type = s.m_Station ? s.m_Station->GetStationType() : nullptr;
                            if (!type || !type->m_MicroGame)
                                FailGame("the first customer wants a station without a game");
                            std::fprintf(stderr, "Customer1 wants the %s\n", type->m_Name.GetText());
                            const CFPoint at = s.m_Customer->GetOwner()->GetPosition();
                            QueueMouseAt(platform::MessageKind::MouseMove, at.m_X, at.m_Y, 0);
                            QueueMouseAt(platform::MessageKind::ButtonDown, at.m_X, at.m_Y, platform::kButtonLeft);
                            *pending = 3;
                            return true;
                        },
                        [] {
                            if (*pending > 0 && --*pending > 0)
                                return false;
                            if (GetDraggedSprite() != s.m_Customer->GetOwner())
                                FailGame("the press does not pick the customer up");
                            const CFPoint to = s.m_Station->GetOwner()->GetPosition();
                            QueueMouseAt(platform::MessageKind::MouseMove, to.m_X, to.m_Y, platform::kButtonLeft);
                            QueueMouseAt(platform::MessageKind::ButtonUp, to.m_X, to.m_Y, 0);
                            *pending = 3;
                            return true;
                        },
                        [] {
                            if (*pending > 0 && --*pending > 0)
                                return false;
                            if (s.m_Customer->GetStation() != s.m_Station)
                                FailGame("the drop does not place the customer at her station");
                            const CFPoint at = s.m_Customer->GetOwner()->GetPosition();
                            QueueGameClick(at.m_X, at.m_Y);
                            return true;
                        },
                        // The shopkeeper walks over and starts the work, which opens the game.
                        [] {
                            CMicroGame* const game = GetActiveMicroGame();
                            if (!game)
                                return false;
                            if (game->GetClassInfo() != s.m_Station->GetStationType()->m_MicroGame->GetClassInfo() ||
                                game->GetCustomer() != s.m_Customer ||
                                CLevelOptions::GetCurrent()->GetPlayStats().m_MicroGamesPlayed != 1)
                                FailGame("the shopkeeper's start of work opens another game");
                            s_HeartsBeforeGame = s.m_Customer->m_Hearts;
                            Say("the shopkeeper's start of work opens the station's game");
                            return true;
                        },
                        WinTheGame(),
                        GameEnds(),
                        Once([] {
                            const bool givesHearts = !dynamic_cast<const CFaceMicroGame*>(
                                s.m_Station->GetStationType()->m_MicroGame);
                            const float expected = std::min(s_HeartsBeforeGame + (givesHearts ? 1.0f : 0.0f), 6.0f);
                            if (std::fabs(s.m_Customer->m_Hearts - expected) > 0.001f)
                                FailGame(DescribeValue("the won game left the hearts at", s.m_Customer->m_Hearts));
                            Say("the won game gives its hearts and closes");
                        }),
                        [] {
                            return s.m_Customer->m_CustomerState != CCustomer::kIsBeingServiced &&
                                   s.m_Customer->m_CustomerState != CCustomer::kWantService;
                        },
                        Once([] {
                            if (s.m_Customer->m_OutfitWanted->HasItemForStationType(s.m_Station->m_StationType))
                                FailGame("the customer is not dressed for the station after her game");
                            Say("the shopkeeper finishes the work after the game");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "Customer1 wants the(.|\n)*the shopkeeper's start of work opens the station's game\n(.|\n)*the won game "
                "gives its hearts and closes\n(.|\n)*the shopkeeper finishes the work after the game\n(.|\n)*the play is "
                "over");
}

// The fitting room's hint after a wrong costume speaks of the customer in the game: "He" and "his face" for a man,
// "She" and "her face" for a woman.
TEST_F(StartGameWithContent, SpeaksOfTheCustomerInTheFittingRoomsHintAsHeOrShe)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static const auto Message = [] {
                        const CMicroGame* const game = GetActiveMicroGame();
                        const CSprite* const popUp = game ? game->GetPlayfield()->FindSpriteIf([](const CSprite& sprite) {
                            return dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI()) != nullptr;
                        })
                                                          : nullptr;
                        if (!popUp)
                            FailGame("the wrong costume shows no hint");
                        const auto& ai = static_cast<const CTutorialPopUpSpriteAI&>(*popUp->GetAI());
                        return std::string(GetTutorialMessage(*ai.GetTutorial()).GetText());
                    };
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Fitting Room", "Knight", "Horace");
                            StartStationGame(s);
                        }),
                        PickCostume(s, false),
                        Settle(3),
                        PressOK(),
                        Settle(3),
                        Once([] {
                            const std::string said = Message();
                            if (said.find("He frowns") == std::string::npos || said.find("his face") == std::string::npos)
                                FailGame("the hint tells of a man as: " + said);
                            Say("the hint speaks of him");
                            s.m_Customer->m_CustomerStyleSheet = EntryNamed(*GetCustomerStyleSheetArray(), "Matilda");
                        }),
                        Once([] {
                            const std::string said = Message();
                            if (said.find("She frowns") == std::string::npos || said.find("her face") == std::string::npos)
                                FailGame("the hint tells of a woman as: " + said);
                            Say("the hint speaks of her");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "the hint speaks of him\n(.|\n)*the hint speaks of her\n(.|\n)*the play is over");
}
