// A level played end to end: StartGame on the headless back ends, the first level of the game's level set begun as
// the story's first page begins it, the player's mouse on the shop floor's decorations, the revenue counted up past
// the level's goals, the music stopped as the player's part ends, the level's end recorded in "Stats.dat", and the
// level begun again in silence playing its period's songs.
#include "core/memory/CompressedBlock.h"
#include "game/framework/Game.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/Scenery.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelTimer.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/FileList.h"
#include "game/progression/music/MusicPlayer.h"

#include "CampaignDays.h"
#include "GameInAFork.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The first day of trade, after the tutorial.
constexpr const char* kFirstDay = "Opening Day";

void QueueClick(int x, int y)
{
    QueueMouse(platform::MessageKind::MouseMove, x, y, 0);
    QueueMouse(platform::MessageKind::ButtonDown, x, y, platform::kButtonLeft);
    QueueMouse(platform::MessageKind::ButtonUp, x, y, 0);
}

CSprite& FindDecoration(const char* name)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CSprite* const sprite = playfield ? playfield->FindSpriteByName(name) : nullptr;
    if (!sprite)
        FailPlay("a decoration of the shop floor is missing");
    return *sprite;
}

bool IsPoking(const char* name)
{
    const auto* const scenery = dynamic_cast<const CScenery*>(FindDecoration(name).GetAI());
    return scenery && scenery->IsPoking();
}

// Whether the "Effects" layer shows an effect of the sequence.
bool ShowsEffect(const char* sequence)
{
    const int32_t wanted = GetSequenceList().Find(sequence, -1);
    const CPlayfieldLayer* const effects = GetCurrentPlayfield()->FindLayer("Effects");
    for (int32_t i = 0; wanted > 0 && effects && i < effects->GetSprites().GetCount(); ++i)
        if (effects->GetSprites().At(i)->GetSequenceId() == wanted)
            return true;
    return false;
}

// The play, one pass at a time: begin the first day of trade, poke the dress form, take a customer's payment of the
// day's expert goal (the customers are the shop floor's to send; the play stands in for them), watch the goals fire as the display counts
// up, let the last customer go, begin the level again once it has ended (as a replay does), and close the window.
void PlayFirstLevel()
{
    enum EStage { kBegin, kPoke, kPay, kCountUp, kLastCustomerGone, kReplay, kEnded };
    static EStage s_Stage = kBegin;
    static int s_Passes = 0;
    if (++s_Passes > 2000)
        FailPlay("the level never ended");
    CLevelOptions* const level = GetCurrentLevelHolder().GetLevel();
    switch (s_Stage) {
    case kBegin:
        // The pump also runs while the level loads its pictures: the stage moves on first.
        s_Stage = kPoke;
        // Straight from start-up, as the map's first day would: the menu goes and the day begins.
        GetGameScreensService().Get().Close(EGameWindow::MainMenu);
        StartLevelNamed(kFirstDay);
        if (!CLevelOptions::GetCurrent() || CLevelOptions::GetCurrent() != GetCurrentLevelHolder().GetLevel() ||
            std::strcmp(CLevelOptions::GetCurrent()->m_DisplayName.GetText(), kFirstDay) != 0)
            FailPlay("the first day is not held");
        if (!GetCurrentLevelTimer())
            FailPlay("the level starts without its timer on the HUD");
        // The play stands in for the customers, so the shop floor sends none of its own.
        CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
        QueueClick(230, 450);
        break;
    case kPoke:
        if (!IsPoking("Dress Form"))
            break;
        if (IsPoking("Hat Stand") || IsPoking("Fabric Bolts"))
            FailPlay("a press on the dress form reached another decoration");
        std::fprintf(stderr, "the dress form answers the press\n");
        s_Stage = kPay;
        break;
    case kPay:
        // The customer pays once the main menu's intro has given way to its theme, so that no song is queued to
        // follow when the level's end stops the music.
        if (GetMusicPlayer().GetQueuedSong() != 0)
            break;
        CGameState::Get().AddRevenue(level->m_ExpertGoal);
        level->AddToRevenueCountUp(level->m_ExpertGoal);
        s_Stage = kCountUp;
        break;
    case kCountUp: {
        // The pump also runs inside the update, while a goal's sound or picture loads: a goal's effect follows
        // the display's reaching it within a pass, and never comes before.
        static int s_RequiredReachedAt = 0;
        static int s_ExpertReachedAt = 0;
        const float shown = CGameState::Get().m_Revenue - level->GetRevenueToCountUp();
        const CPlayerStatsForLevel* const record = CStats::Get().GetCurrentLevelStats();
        if (!record || !record->IsExpertGoalAchieved())
            FailPlay("the expert goal is not recorded as soon as the revenue reaches it");
        const struct {
            const char* ribbon;
            float goal;
            int& reachedAt;
        } goals[] = {{"Goal Ribbon", level->m_RequiredRevenue, s_RequiredReachedAt},
                     {"Expert Goal Ribbon", level->m_ExpertGoal, s_ExpertReachedAt}};
        for (const auto& goal : goals) {
            if (ShowsEffect(goal.ribbon) && shown < goal.goal)
                FailPlay("a goal's effect shows before the display reaches the goal");
            if (shown >= goal.goal && goal.reachedAt == 0)
                goal.reachedAt = s_Passes;
            if (goal.reachedAt > 0 && ShowsEffect(goal.ribbon))
                goal.reachedAt = -1;
            if (goal.reachedAt > 0 && s_Passes > goal.reachedAt + 2)
                FailPlay("the display passed a goal without its effect");
        }
        if (ShowsEffect("Master Goal Ribbon"))
            FailPlay("the master goal fires below it");
        if (level->GetRevenueToCountUp() > 0.0f || s_ExpertReachedAt != -1)
            break;
        std::fprintf(stderr, "the goals fire as the display reaches them\n");
        level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
        s_Stage = kLastCustomerGone;
        break;
    }
    case kLastCustomerGone: {
        static bool s_MusicStopped = false;
        if (!level->IsPlayerInteractionComplete())
            break;
        if (!s_MusicStopped) {
            if (GetMusicPlayer().IsSongPlaying())
                FailPlay("the music plays on after the player's part of the level");
            s_MusicStopped = true;
            std::fprintf(stderr, "the music stops with the player's part\n");
        }
        if (level->m_SecondsUntilEndOfLevelScreenShows != 0.0f)
            break;
        if (GetCurrentLevelTimer())
            FailPlay("the level's HUD stays after its end");
        std::fprintf(stderr, "the level ended\n");
        s_Stage = kReplay;
        break;
    }
    case kReplay: {
        // A level begun while no song plays starts its period's intro once, with the period's main loop queued to
        // loop after it; the period is not kept, so the next level begun in silence starts its intro again. The
        // end-of-level screen's song is stopped first, as nothing plays here once it has ended.
        GetMusicPlayer().StopMusic();
        GetGame()->ContinueAfterLevel();
        const CMusicPlayer& music = GetMusicPlayer();
        const int32_t mainLoop = GetMusicFileList().Find("Opening Week.ogg", -1);
        if (!music.IsSongPlaying() || mainLoop <= 0 || music.GetQueuedSong() != mainLoop || music.IsIntermission() ||
            music.GetCurrentPeriod() != -1)
            FailPlay("the level begun in silence does not play its period's songs");
        std::fprintf(stderr, "the period's songs play as the level begins\n");
        s_Stage = kEnded;
        platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
        break;
    }
    case kEnded:
        break;
    }
}

// The text of a statistics file: its compressed block expanded.
std::string ReadStatistics(const std::filesystem::path& path)
{
    const std::string file = ReadWholeFile(path.string());
    if (file.size() < kCompressedBlockHeaderSize || file[0] != 1)
        return file;
    uint32_t streamSize = 0;
    uint32_t rawSize = 0;
    std::memcpy(&streamSize, file.data() + 1, 4);
    std::memcpy(&rawSize, file.data() + 5, 4);
    uint32_t size = 0;
    const auto text = UncompressBlock(reinterpret_cast<const uint8_t*>(file.data()) + kCompressedBlockHeaderSize,
                                      streamSize, rawSize, size);
    return text ? std::string(reinterpret_cast<const char*>(text.get()), size) : std::string();
}

// The text of the first object block named `key` ("Key=Class" then braces) from `from` on.
std::string BlockAfter(const std::string& text, const std::string& key, size_t from = 0)
{
    const size_t start = text.find(key, from);
    if (start == std::string::npos)
        return std::string();
    int depth = 0;
    for (size_t i = text.find('{', start); i < text.size(); ++i) {
        depth += text[i] == '{' ? 1 : (text[i] == '}' ? -1 : 0);
        if (depth == 0)
            return text.substr(start, i + 1 - start);
    }
    return std::string();
}

// The figure of the day of that name in the level set's text ("Expert Goal", ...), and the day's index there.
float DayFigure(const std::string& levels, const std::string& day, const std::string& figure, int32_t& index)
{
    index = -1;
    size_t at = 0;
    for (int32_t i = 0; (at = levels.find("Level=CLevelOptions", at)) != std::string::npos; ++i) {
        const std::string block = BlockAfter(levels, "Level=CLevelOptions", at);
        at += block.size();
        const size_t name = block.find("Display Name=" + day);
        const size_t end = name + 13 + day.size();
        if (name == std::string::npos || (block[end] != '\r' && block[end] != '\n'))
            continue;
        index = i;
        const size_t value = block.find(figure + "=");
        return value == std::string::npos ? 0.0f : std::stof(block.substr(value + figure.size() + 1));
    }
    return 0.0f;
}

} // namespace

TEST_F(StartGameWithContent, PlaysTheFirstLevelAnswersTheMouseCountsItsGoalsAndRecordsItsEndInTheStatistics)
{
    EXPECT_EXIT(Play([] {
                    platform::QueueHeadlessProbe([] {
                        static CPlayingPump s_Pump(PlayFirstLevel);
                        GetSystemEventPumpService().Bind(s_Pump);
                    });
                }),
                testing::ExitedWithCode(0),
                "the dress form answers the press\n(.|\n)*the goals fire as the display reaches them\n(.|\n)*the "
                "music stops with the player's part\n(.|\n)*the level ended\n(.|\n)*the period's songs play as the "
                "level begins");

    // The day was completed with its expert goal but not its master goal; the next starts from the money banked, the
    // rules' share of the revenue.
    int32_t day = -1;
    const std::string levels = ReadWholeFile(m_Folder / "Data/Resources/Levels.Object.txt");
    const float expert = DayFigure(levels, kFirstDay, "Expert Goal", day);
    ASSERT_GE(day, 0) << levels;
    const std::string rules = ReadWholeFile(m_Folder / "Data/Resources/Rules.Object.txt");
    const size_t profitAt = rules.find("Spendable Profit=");
    const float profit = profitAt == std::string::npos ? 0.1f : std::stof(rules.substr(profitAt + 17));
    const std::string stats = ReadStatistics(m_Folder / "Stats.dat");
    const std::string record = "Stats For Level=CPlayerStatsForLevel";
    size_t from = 0;
    for (int32_t i = 0; i < day && from != std::string::npos; ++i)
        if ((from = stats.find(record, from)) != std::string::npos)
            from += BlockAfter(stats, record, from).size();
    ASSERT_NE(from, std::string::npos) << stats;
    const std::string first = BlockAfter(stats, record, from);
    EXPECT_NE(first.find("Has Been Completed=1"), std::string::npos) << stats;
    EXPECT_NE(first.find("Times Completed=1"), std::string::npos) << stats;
    EXPECT_NE(first.find("Expert Goal Achieved=1"), std::string::npos) << stats;
    EXPECT_EQ(first.find("Master Goal Achieved=1"), std::string::npos) << stats;
    EXPECT_NE(first.find("Times Failed=0"), std::string::npos) << stats;
    const std::string second =
        BlockAfter(stats, record, stats.find(first, from) + first.size());
    EXPECT_NE(second.find("GameState Before Level Started=CGameState"), std::string::npos) << stats;
    const std::string money = "Spendable Money=" + std::to_string(static_cast<int>(std::lround(profit * expert)));
    const size_t moneyAt = second.find(money);
    EXPECT_TRUE(moneyAt != std::string::npos && !std::isdigit(static_cast<unsigned char>(second[moneyAt + money.size()])))
        << money << "\n" << stats;
}
