// The level flow of the running game: the game state a level starts from, and the clear report of a level set that
// cannot be played. Each case starts the game through StartGame on the headless back ends and acts from a probe.
#include "game/framework/Game.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include "GameInAFork.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace {

// The level editor as far as the level flow asks it: its game-state choice.
class CChoosingEditor final : public CNoLevelEditor {
public:
    int32_t GetGameStateChoice() const override { return m_Choice; }
    int32_t m_Choice = 0;
};

CGameState* StateWithMoney(float money)
{
    auto* const state = new CGameState;
    state->ResetToDefaults();
    state->m_SpendableMoney = money;
    return state;
}

// Every way to the starting state, each from the first level with the player's own record holding a start state of
// $45 (a new player has none): the money of the live state tells which state was chosen.
void ChooseEachStartingState()
{
    CLevelOptions& first = *GetLevelSet().GetLevel(0);
    CPlayerStatsForLevel* record = nullptr;
    const int32_t rehearsal = GetGameStateArray()->Find("Rehearsal", -1);
    static CChoosingEditor s_Editor;
    GetLevelEditorService().Bind(s_Editor);
    const struct Case {
        const char* what;
        bool ownRecord;
        bool tutorial;
        float forced;
        bool useEditorChoice;
        int32_t editorChoice;
        float money;
    } cases[] = {
        {"a new player starts from \"Initial\"", false, false, -1.0f, false, 0, 0.0f},
        {"a player starts from the record's state", true, false, -1.0f, false, 0, 45.0f},
        {"a level's forced state comes first", true, false, 77.0f, false, 0, 77.0f},
        {"a tutorial level without a forced state starts from \"Initial\"", true, true, -1.0f, false, 0, 0.0f},
        {"the editor's choice counts on the restart after the editor", true, false, -1.0f, true, rehearsal, 120.0f},
        {"an editor's choice of 0 leaves the record's state", true, false, -1.0f, true, 0, 45.0f},
        {"the editor's choice is not asked outside its restart", true, false, -1.0f, false, rehearsal, 45.0f},
    };
    for (const Case& c : cases) {
        GetLevelFlowService().Get().SetCurrentLevelIndex(0);
        record = CStats::Get().GetCurrentLevelStats();
        if (!record || rehearsal <= 0) {
            std::fprintf(stderr, "no record of the first level, or no \"Rehearsal\" state\n");
            std::exit(3);
        }
        record->AdoptStartGameState(c.ownRecord ? StateWithMoney(45.0f) : nullptr);
        first.m_IsTutorialLevel = c.tutorial;
        delete first.m_ForcedGameState;
        first.m_ForcedGameState = c.forced >= 0.0f ? StateWithMoney(c.forced) : nullptr;
        s_Editor.m_Choice = c.editorChoice;
        CGameState::Get().m_SpendableMoney = 999.0f;
        GetLevelFlowService().Get().ChooseStartingGameState(c.useEditorChoice, ELevelRun::PlayedDay);
        GetLevelFlowService().Get().BeginLevel(ELevelRun::PlayedDay);
        const float money = CGameState::Get().m_SpendableMoney;
        std::fprintf(stderr, "%s: $%g%s\n", c.what, money, money == c.money ? "" : " (wrong)");
        if (!record->HasBeenPlayed())
            std::fprintf(stderr, "%s: the record is not marked played (wrong)\n", c.what);
    }
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
}

// A day played without a start state of its own (the level editor's arrows lead to one never begun) starts from the
// nearest earlier day's and keeps it as its own; from "Initial" when no earlier day has one; the main menu's floor
// only reads the day's record. The fourth day, each time with the second day's record holding $45 or nothing.
void ChooseTheStartOfADayWithoutOne()
{
    const struct Case {
        const char* what;
        bool earlier;
        ELevelRun run;
        float money;
        float kept;
    } cases[] = {
        {"a day without a start state starts from the nearest earlier day's", true, ELevelRun::PlayedDay, 45.0f, 45.0f},
        {"a day without a start state nor one before it starts from \"Initial\"", false, ELevelRun::PlayedDay, 0.0f,
         0.0f},
        {"the menu's floor leaves a day without a start state as it was", true, ELevelRun::MenuFloor, 0.0f, -1.0f},
    };
    CPlayerStats& player = *CStats::Get().GetCurrentPlayer();
    for (const Case& c : cases) {
        for (int32_t day = 0; day < 4; ++day)
            player.GetLevelStats(day)->AdoptStartGameState(day == 1 && c.earlier ? StateWithMoney(45.0f) : nullptr);
        GetLevelFlowService().Get().SetCurrentLevelIndex(3);
        CGameState::Get().m_SpendableMoney = 999.0f;
        GetLevelFlowService().Get().ChooseStartingGameState(false, c.run);
        const float money = CGameState::Get().m_SpendableMoney;
        const CGameState* const kept = player.GetLevelStats(3)->GetStartGameState();
        const float keptMoney = kept ? kept->m_SpendableMoney : -1.0f;
        std::fprintf(stderr, "%s: $%g, keeps $%g%s\n", c.what, money, keptMoney,
                     money == c.money && keptMoney == c.kept ? "" : " (wrong)");
    }
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
}

// Runs the action once, in the first pass of the game's pump after start-up.
void QueueActionAfterStartUp(void (*action)())
{
    static void (*s_Action)() = nullptr;
    s_Action = action;
    platform::QueueHeadlessProbe([] {
        static CPlayingPump s_Pump([] {
            if (void (*const act)() = std::exchange(s_Action, nullptr))
                act();
        });
        GetSystemEventPumpService().Bind(s_Pump);
    });
}

} // namespace

TEST_F(StartGameWithContent, ChoosesTheGameStateALevelStartsFrom)
{
    std::ofstream(m_Folder / "Data/Resources/Rehearsal.GameState.txt", std::ios::binary)
        << "CGameState\r\n{\r\n\tSpendable Money=120\r\n}\r\n";
    EXPECT_EXIT(Play([] { QueueActionAfterStartUp(&ChooseEachStartingState); }), testing::ExitedWithCode(0),
                "^(.|\n)*\"Initial\": \\$0\n(.|\n)*record's state: \\$45\n(.|\n)*comes first: \\$77\n(.|\n)*"
                "tutorial(.|\n)*\"Initial\": \\$0\n(.|\n)*after the editor: \\$120\n(.|\n)*leaves the record's state: "
                "\\$45\n(.|\n)*outside its restart: \\$45\n");
}

TEST_F(StartGameWithContent, ChoosesTheStartOfADayWithoutOneFromTheNearestEarlierDay)
{
    EXPECT_EXIT(Play([] { QueueActionAfterStartUp(&ChooseTheStartOfADayWithoutOne); }), testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("nearest earlier day's: $45, keeps $45\n"),
                               testing::HasSubstr("\"Initial\": $0, keeps $0\n"),
                               testing::HasSubstr("as it was: $0, keeps $-1\n"),
                               testing::Not(testing::HasSubstr("(wrong)"))));
}

// A level set the game cannot play is the clear bad-data report, never a crash: a level index past the set, and a
// level whose shop floor cannot be read.
TEST_F(StartGameWithContent, ReportsALevelPastTheSetOrWithoutItsPlayfieldAsBadData)
{
    std::ofstream(m_Folder / "Data/Resources/Playfields/Broken.Playfield.txt", std::ios::binary)
        << "CNoSuchPlayfield\r\n{\r\n}\r\n";
    EXPECT_EXIT(Play([] {
                    QueueActionAfterStartUp([] {
                        GetLevelFlowService().Get().SetCurrentLevelIndex(GetLevelSet().GetCount());
                        GetGame()->ContinueAfterLevel();
                    });
                }),
                testing::ExitedWithCode(255), "Fatal Error(.|\n)*has no level [0-9]+ \\(it holds [0-9]+ levels\\)");
    EXPECT_EXIT(Play([] {
                    QueueActionAfterStartUp([] {
                        GetLevelSet().GetLevel(0)->m_LocationPlayfield = GetPlayfieldLibrary()->Find("Broken", -1);
                        GetGame()->StartFirstLevel();
                    });
                }),
                testing::ExitedWithCode(255),
                "(Fatal|FATAL)(.|\n)*(Broken|Level 1 of the level set \"Levels\" names no playfield)");
}
