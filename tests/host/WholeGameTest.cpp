// The whole game played by a scripted player, as a person plays it, through StartGame on the headless back ends with
// queued input and the test clock: from the main menu a new profile named in its dialog, the intro story, the first
// days of the campaign, each won on the shop floor, the end-of-day screens, the chapters and the store between days;
// then the game quit through its own menus, started again in a new process over the same working folder, where the
// profile continues on the world map to the last day, its chapter and the credits. Every day must reach its required
// goal, no run may end in a fatal report or a sanitizer's report, and "Stats.dat", read by the game's own profile
// reader in a third start, must hold every day's record.
#include "core/services/SystemEvents.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"

#include "GameInAFork.h"
#include "GameScenario.h"
#include "ScriptWitness.h"
#include "ScriptedPlayer.h"
#include "SkippingPump.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// How one start of the game ended: its exit status and all it wrote to standard error.
struct CRunOutcome {
    int m_ExitCode = -1;
    std::string m_Log;
};

// Runs the body in a forked child whose standard error goes to the log file; the child must end the process itself.
CRunOutcome RunInChild(const std::function<void()>& body, const std::filesystem::path& log)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(log.c_str(), "w", stderr))
            std::_Exit(98);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        std::fprintf(stderr, "the game starts\n");
        body();
        std::_Exit(99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    CRunOutcome outcome;
    outcome.m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.m_Log = ReadWholeFile(log.string());
    return outcome;
}

// What a run must never print (letter case aside): a sanitizer's report, or a fatal report's box, whose caption is
// printed before its text. A fatal report also ends the process with -1, which the exit code shows.
std::string FindReports(const std::string& log)
{
    std::string lower = log;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string found;
    for (const char* mark : {"sanitizer", "runtime error:", "fatal", "programming bug", "unbound service",
                             "invalid class type", "bad zip file", "illegal file name"})
        if (lower.find(mark) != std::string::npos)
            found += std::string("the log holds \"") + mark + "\"; ";
    return found;
}

class WholeGame : public StartGameWithContent {
protected:
    // The player starts the game as players do, on its intro video.
    WholeGame() { KeepTheIntroVideo(); }

    // The game started in a child over the working folder, with the scripted player at its controls; the game
    // quits through its own menus, which ends the child.
    CRunOutcome PlayInChild(const char* name, int32_t levelsToPlay, const char* logName)
    {
        return RunInChild(
            [this, name, levelsToPlay] {
                Play([name, levelsToPlay] {
                    platform::QueueHeadlessProbe([name, levelsToPlay] {
                        static CScriptedPlayer s_Player(name, levelsToPlay);
                        static CScriptWitness s_Witness;
                        static CSkippingPump s_Pump([] {
                            s_Player.Pass();
                            s_Witness.Look();
                        });
                        GetSystemEventPumpService().Bind(s_Pump);
                    });
                });
            },
            TestOutputFolder() / logName);
    }
};

// What the campaign's days, screens and floors are written with, by the part of the game they belong to: each must
// run as the player goes through the campaign, on the day the log names.
struct SReached {
    const char* m_What;
    std::vector<const char*> m_Classes;
};
const SReached kReached[] = {
    {"the level-control switches", {"CControlCustomerDraggingSpritePlugIn", "CControlPacifierPickupSpritePlugIn",
                                    "CControlPCQueuingSpritePlugIn", "CControlReturnBinFullSpritePlugIn"}},
    {"the washing machine's switches",
     {"CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn", "CSpawnReturnGameItemSpritePlugIn",
      "CControlCoinTimeOutSpritePlugIn", "CControlReturnGameBinFillingSpritePlugIn"}},
    {"the text expressions", {"CExpressionDisplayableText", "CExpressionAppendText", "CExpressionPartOfText",
                              "CExpressionCountTextCharacters", "CExpressionAsciiValue"}},
    {"the game expressions", {"CLevelExpression", "CClassOnCursorExpression", "CHasUpgradeExpression"}},
    {"the expressions", {"CExpressionIfGreaterThan", "CExpressionIfNotEqualTo", "CExpressionSubtract",
                         "CExpressionGetInteger"}},
    {"the frame selectors", {"CLoopFrameSelector", "CPingPongFrameSelector"}},
    {"the printers and display AIs", {"CPrintPlugInPrintFont", "CPrintPlugInDrawDots", "COverlaySpriteAI",
                                      "CPrintPowerUpTextAI", "CSpriteFrameOverlay"}},
    {"the hide and reveal plug-ins",
     {"CHideSpritePlugIn", "CRevealSpritePlugIn", "CHideAndRevealAfterDelaySpritePlugIn"}},
    {"the actions and triggers", {"CActionBroadcastMessage", "CSpritePlugInTriggerActionEveryXSeconds"}},
    {"the references and variables", {"CScriptReferenceToTarget", "CSetForeignVariable",
                                      "CSpritePlugInLocalVariableOverTime"}},
    {"the waits, branches and states", {"CSpritePlugInWaitForExpression", "CSpritePlugInIf",
                                        "CSpritePlugInStateMachine"}},
    {"the motion, animation, sound and effect plug-ins",
     {"CSpritePlugInOpacityOverTime", "CSpritePlugInAdvanceAnimation", "CSpritePlugInDisplayValue",
      "CSpritePlugInPlayAudio", "CSpritePlugInSpawnAnimation", "CSpritePlugInSpawnFloatingText",
      "CBroadcastMessageSpritePlugIn"}},
    {"the path grid's detours", {"CMapGrid"}},
    {"the timelines and the bitmap font", {"CFrameOverlayTimeline", "CFontBitmap"}},
};

// The parts of the game the two runs never reached, each with the classes missing.
std::string FindUnreached(const std::string& log)
{
    std::string missing;
    for (const SReached& part : kReached) {
        std::string classes;
        for (const char* name : part.m_Classes)
            if (log.find(std::string("the campaign runs ") + name + " first on ") == std::string::npos)
                classes += std::string(" ") + name;
        if (!classes.empty())
            missing += std::string(part.m_What) + ":" + classes + "\n";
    }
    return missing;
}

std::string Excerpt(const std::string& log)
{
    return log.size() > 6000 ? "..." + log.substr(log.size() - 6000) : log;
}

} // namespace

TEST_F(WholeGame, APlayerGoesFromANewProfileThroughEveryDayToTheCreditsAcrossARestart)
{
    // The first start: a new profile, the intro story and the first half of the campaign's days, then the game is
    // quit from the main menu.
    const CRunOutcome first = PlayInChild("Bramble", CScriptedPlayer::kHalfTheDays, "first.log");
    EXPECT_EQ(first.m_ExitCode, 0) << Excerpt(first.m_Log);
    EXPECT_EQ(FindReports(first.m_Log), "") << Excerpt(first.m_Log);
    EXPECT_NE(first.m_Log.find("the player names the new profile"), std::string::npos) << Excerpt(first.m_Log);
    EXPECT_NE(first.m_Log.find("the player quits through the main menu"), std::string::npos) << Excerpt(first.m_Log);
    ASSERT_FALSE(HasFailure());

    // The second start, a new process over the same folder: the profile continues from the map to the credits.
    const CRunOutcome second = PlayInChild("Bramble", 1000, "second.log");
    EXPECT_EQ(second.m_ExitCode, 0) << Excerpt(second.m_Log);
    EXPECT_EQ(FindReports(second.m_Log), "") << Excerpt(second.m_Log);
    EXPECT_EQ(second.m_Log.find("the player names the new profile"), std::string::npos)
        << "the second start asked for a new profile\n" << Excerpt(second.m_Log);
    EXPECT_NE(second.m_Log.find("the credits roll after the last chapter"), std::string::npos) << Excerpt(second.m_Log);
    // On the way the player passes through every script the campaign is written with, the floors' path grids and
    // the result's title.
    EXPECT_EQ(FindUnreached(first.m_Log + second.m_Log), "");
    ASSERT_FALSE(HasFailure());

    // A third start reads the profile back from "Stats.dat" and finds every standard day completed.
    const CRunOutcome third = RunInChild(
        [this] {
            Play([] {
                platform::QueueHeadlessProbe([] {
                    static CPlayingPump s_Pump([] {
                        if (!GetGameBase() || GetGameBase()->GetDrawCount() == 0)
                            return;
                        const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
                        if (!player || player->m_Name.Compare("Bramble") != 0)
                            FailGame("the profile was not read back");
                        std::string missing;
                        const int32_t standard = CountStandardLevels();
                        for (int32_t i = 0; i < standard; ++i) {
                            const CPlayerStatsForLevel* const record = player->FindLevelStats(i);
                            if (!record || !record->HasBeenCompleted() || record->m_TimesCompleted < 1)
                                missing += " " + std::string(GetLevelSet().GetLevelName(i).GetText());
                        }
                        if (!missing.empty())
                            FailGame("Stats.dat holds no completed record of:" + missing);
                        std::fprintf(stderr, "Stats.dat holds the record of all %d days\n", static_cast<int>(standard));
                        std::fflush(stderr);
                        std::_Exit(0);
                    });
                    GetSystemEventPumpService().Bind(s_Pump);
                });
            });
        },
        TestOutputFolder() / "third.log");
    EXPECT_EQ(third.m_ExitCode, 0) << third.m_Log;
    EXPECT_EQ(FindReports(third.m_Log), "") << third.m_Log;
    EXPECT_NE(third.m_Log.find("Stats.dat holds the record of all"), std::string::npos) << third.m_Log;
}
