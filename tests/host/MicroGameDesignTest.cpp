// The station games as a level designer and a listening player meet them in the running game: the level keeps the
// game it runs in a hidden property, each game plays its sounds as the player works, and the level editor shows
// the alterations game's guides and a preview of the measuring path the designer edits.
#include "core/input/TypedKey.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "editor/level/LevelEditor.h"

#include "GameScenario.h"
#include "MicroGamePlay.h"

#include <filesystem>
#include <fstream>

namespace {

const CPObjectProperty* FindLevelProperty(const char* name)
{
    const CClassInfo* const info = CLevelOptions::SGetClassInfo();
    for (int32_t i = 0; i < info->GetPropertyCount(); ++i)
        if (std::strcmp(info->GetProperty(i)->GetName(), name) == 0)
            return dynamic_cast<const CPObjectProperty*>(info->GetProperty(i));
    return nullptr;
}

// Waits up to `passes` drawn frames for the game to be heard; fails saying what was not.
CStep AwaitSound(const char* what, int passes = 40)
{
    auto left = std::make_shared<int>(passes);
    return [left, what] {
        if (HeardSomething()) {
            std::fprintf(stderr, "heard %s\n", what);
            return true;
        }
        if (--*left <= 0)
            FailGame(std::string("no sound of ") + what);
        return false;
    };
}

// The player has muted the music, so that the games' sounds are heard alone.
void MuteMusic(const std::filesystem::path& folder)
{
    std::ofstream(folder / "Tatterly.CFG") << "[Options]\nMusic Mute=1\n";
}

// The pixels along the first edge of the moved path, from (690, 148) to (790, 152).
std::vector<uint32_t> PresentedEdge()
{
    std::vector<uint32_t> pixels;
    for (int y = 148; y <= 152; ++y)
        for (int x = 690; x <= 790; ++x)
            pixels.push_back(PresentedPixel(x, y));
    return pixels;
}

int CountChanged(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after)
{
    int changed = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

} // namespace

TEST_F(StartGameWithContent, KeepsTheRunningGameInTheLevelsHiddenActiveMicroGameProperty)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            const CPObjectProperty* const property = FindLevelProperty("Active Micro Game");
                            if (!property || property->IsListed() ||
                                property->GetRequiredClass() != CMicroGame::SGetClassInfo())
                                FailGame("the level has no hidden \"Active Micro Game\" of the micro-game class");
                            if (property->GetObject(CLevelOptions::GetCurrent()))
                                FailGame("a level begins with a game running");
                            s = SeatPatron("Hair Chair", "Witch");
                            CMicroGame& game = StartStationGame(s);
                            if (property->GetObject(CLevelOptions::GetCurrent()) != &game)
                                FailGame("the running game is not the level's \"Active Micro Game\"");
                            Say("the running game is the level's hidden Active Micro Game");
                            game.Close();
                        }),
                        GameEnds(),
                        Once([] {
                            if (FindLevelProperty("Active Micro Game")->GetObject(CLevelOptions::GetCurrent()))
                                FailGame("the closed game stays in the level");
                            Say("a closed game leaves the property empty");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the running game is the level's hidden Active Micro Game\n(.|\n)*a closed game leaves the property "
                "empty\n(.|\n)*the play is over");
}

// The tape lifted at the first point, its OK, and the scissors' snip are heard; nothing is heard while the player
// does nothing.
TEST_F(StartGameWithContent, PlaysTheGamesSoundsAsThePlayerMeasuresAndCuts)
{
    MuteMusic(m_Folder.Path());
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static CAlterationsMicroGameCanvas* s_Canvas = nullptr;
                    RunSteps({
                        Once(BeginSecondDayWithoutArrivals),
                        Once([] {
                            s = SeatPatron("Measuring Mirror", "Pirate");
                            StartStationGame(s);
                        }),
                        Settle(20),
                        Once(ListenToTheGame),
                        Settle(20),
                        Once([] {
                            if (HeardSomething())
                                FailGame("the game is heard while the player does nothing");
                            // The first point of the path, at (376, 320).
                            QueueGameClick(376.0f, 320.0f);
                        }),
                        AwaitSound("the tape lifted"),
                        Once([] { GetActiveMicroGame()->Close(); }),
                        GameEnds(),
                        Once([] {
                            s = SeatPatron("Sewing Table", "Knight");
                            StartStationGame(s);
                            s_Canvas = dynamic_cast<CAlterationsMicroGameCanvas*>(GameSprite("Window").GetAI());
                        }),
                        Settle(20),
                        Once([] {
                            HeardSomething();
                            QueueGameClick(s_Canvas->GetCutPosition(), 400.0f);
                        }),
                        AwaitSound("the scissors"),
                    });
                }),
                testing::ExitedWithCode(0),
                "heard the tape lifted\n(.|\n)*heard the scissors\n(.|\n)*the play is over");
}

// The guides of the seam (here the line of the first cut, x = 280 from y = 330 to 470) show only while the level
// editor is open over the game.
TEST_F(StartGameWithContent, DrawsTheAlterationsGuidesWhileTheLevelEditorIsOpen)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    constexpr uint32_t kGuide = 0xFF6464;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Sewing Table", "Knight");
                            StartStationGame(s);
                        }),
                        Settle(4),
                        Once([] {
                            if (PresentsColourNear(280, 440, kGuide, 0) || PresentsColourNear(280, 340, kGuide, 0))
                                FailGame("the guides show in play");
                            // F7: the level editor over the running game.
                            QueueTyped(TypedF7);
                        }),
                        Settle(4),
                        Once([] {
                            if (!CLevelEditor::IsOpen() || !GetActiveMicroGame())
                                FailGame("the editor did not open over the running game");
                            if (!PresentsColourNear(280, 440, kGuide, 0) || !PresentsColourNear(280, 340, kGuide, 0))
                                FailGame("the editor does not show the line of the first cut");
                            Say("the editor shows the seam's guides");
                        }),
                    });
                }),
                testing::ExitedWithCode(0), "the editor shows the seam's guides\n(.|\n)*the play is over");
}

// A path the designer opens in the object editor is drawn on the measuring canvas as it will look to the player:
// its empty tape along the edges.
TEST_F(StartGameWithContent, PreviewsTheMeasuringPathTheDesignerEdits)
{
    EXPECT_EXIT(Play([] {
                    static CServing s;
                    static std::unique_ptr<CMeasurementsPath> s_Path;
                    // The game's own path moved up and right: its first edge runs from (676, 150) to (804, 150).
                    static std::vector<uint32_t> s_Before;
                    RunSteps({
                        BeginLevel(),
                        Once([] {
                            s = SeatPatron("Measuring Mirror", "Pirate");
                            StartStationGame(s);
                            const auto* const canvas =
                                dynamic_cast<const CMeasurementsMicroGameCanvas*>(GameSprite("Canvas").GetAI());
                            if (!canvas || canvas->m_Paths.GetCount() == 0)
                                FailGame("the measuring canvas has no path");
                            s_Path.reset(static_cast<CMeasurementsPath*>(canvas->m_Paths[0]->Clone()));
                            for (int32_t i = 0; i < s_Path->GetCount(); ++i)
                                s_Path->m_Points[i] =
                                    CFPoint{s_Path->GetAt(i).m_X + 300.0f, s_Path->GetAt(i).m_Y - 170.0f};
                            // F7: the level editor over the running game.
                            QueueTyped(TypedF7);
                        }),
                        Settle(4),
                        Once([] {
                            s_Before = PresentedEdge();
                            CLevelEditor::EditObject(s_Path.get(), nullptr);
                        }),
                        Settle(4),
                        Once([] {
                            if (CountChanged(s_Before, PresentedEdge()) < 40)
                                FailGame("the edited path is not drawn along its edge");
                            Say("the canvas previews the edited path");
                            CLevelEditor::EditObject(nullptr, nullptr);
                        }),
                        Settle(4),
                        Once([] {
                            if (CountChanged(s_Before, PresentedEdge()) != 0)
                                FailGame("the preview stays after the object editor closes");
                            Say("the preview goes with the object editor");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "the canvas previews the edited path\n(.|\n)*the preview goes with the object editor\n(.|\n)*the "
                "play is over");
}
