#include "game/progression/profiles/ProfileValueBounds.h"

#include "game/shop/customers/Customer.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Collects the lines of what was changed, each saying whose value it was.
class CRangeLog {
public:
    explicit CRangeLog(std::vector<CJString>& lines) : m_Lines(lines) {}

    void SetOwner(const CJString& owner) { m_Owner = owner; }

    void Changed(const char* what, const CJString& was, const CJString& now)
    {
        CJString line;
        line.Format("%s: \"%s\" was %s, read as %s", m_Owner.GetText(), what, was.GetText(), now.GetText());
        m_Lines.push_back(line);
    }

    void Unsigned(const char* what, uint32_t& value, uint32_t now)
    {
        if (value == now)
            return;
        Changed(what, Text(value), Text(now));
        value = now;
    }

    // Finite, from 0 to `most`: NaN and what lies below 0 become 0, what lies above `most` becomes it.
    void Amount(const char* what, float& value, float most)
    {
        const float now = std::isnan(value) || value < 0.0f ? 0.0f : std::min(value, most);
        if (value == now)
            return;
        CJString was;
        was.Format("%.9g", static_cast<double>(value));
        CJString shown;
        shown.Format("%.9g", static_cast<double>(now));
        Changed(what, was, shown);
        value = now;
    }

private:
    static CJString Text(uint32_t value)
    {
        CJString text;
        text.Format("%u", value);
        return text;
    }

    std::vector<CJString>& m_Lines;
    CJString m_Owner;
};

// A second record of one upgrade and place is one the store never makes (it finds the first and buys nothing); each
// would count the upgrade's price into the net worth again. (A record's place is read within the station instances
// there are.)
void BoundPurchases(CGameState& state, CRangeLog& log)
{
    for (int32_t i = 0; i < state.m_UpgradesPurchased.GetCount();) {
        const CPurchasedUpgradeInfo* const record = state.m_UpgradesPurchased[i];
        if (record && state.FindPurchaseRecord(record->m_Upgrade, record->m_StationInstance) < i) {
            log.Changed("Upgrades Purchased List", CJString("a second record of one purchase"),
                        CJString("one: the second is left out"));
            state.DeletePurchaseRecord(i);
        } else {
            ++i;
        }
    }
}

void BoundGameState(CGameState& state, CRangeLog& log)
{
    log.Amount("Spendable Money", state.m_SpendableMoney, kMostProfileMoney);
    log.Amount("Revenue", state.m_Revenue, kMostProfileMoney);
    BoundPurchases(state, log);
}

// The day the map chooses: one the player may play, the nearest below the stored one when that is not. A day she
// may play is one after a day won, so none lies beyond the records the profile has; the profile alone decides, so
// the statistics read the same whenever they are read, before the level set is loaded or after.
void BoundSelectedLevel(CPlayerStats& player, CRangeLog& log)
{
    auto level = static_cast<int32_t>(
        std::min<uint32_t>(player.m_SelectedLevel, static_cast<uint32_t>(player.GetLevelStatsCount())));
    while (level > 0 && !player.MayPlayLevel(level))
        --level;
    log.Unsigned("Selected Level", player.m_SelectedLevel, static_cast<uint32_t>(level));
}

// The last story chapter the player can have been told: the game opens the intro's chapter (before the first day,
// and in the map's browser), a day's chapter at its end, won or lost, and the story's last with the ending told to a
// player who perfected the standard days. A day that ended was played (a win or a loss counts it too, for a day the
// level editor began from a chosen state). Chapter 0 is the one told first; those after it are the ones the browser
// offers. Without a level set nothing says which day tells which chapter, and the story's length alone bounds the
// count. (The level set read here names sequences and sounds: the game reads the players' file once it has opened
// those libraries, as its loading screen shows.)
uint32_t LastChapterOpened(const CPlayerStats& player)
{
    const auto chapters = static_cast<uint32_t>(GetStoryChapterArray()->GetCount());
    const uint32_t last = chapters > 0 ? chapters - 1 : 0;
    const CLevelSetService& levels = GetLevelSetService().Get();
    if (levels.GetLevelCount() == 0 || player.m_HasSeenAlternateEnding)
        return last;
    const CStoryOptions* const options = FindStoryOptions();
    int32_t opened = options ? options->m_IntroStoryChapter : 0;
    for (int32_t level = 0; level < levels.GetLevelCount(); ++level)
        if (const CPlayerStatsForLevel* const record = player.FindLevelStats(level);
            record && (record->HasBeenPlayed() || record->HasBeenCompleted() || record->m_TimesFailed > 0))
            opened = std::max(opened, levels.GetEndOfLevelStoryChapter(level));
    return std::min(static_cast<uint32_t>(std::max(opened, 0)), last);
}

void BoundPlayer(CPlayerStats& player, CRangeLog& log)
{
    CJString owner;
    owner.Format("the player \"%s\"", player.m_Name.GetEightBitForm().GetText());
    log.SetOwner(owner);
    log.Unsigned("Story Chapters Unlocked", player.m_StoryChaptersUnlocked,
                 std::min(player.m_StoryChaptersUnlocked, LastChapterOpened(player)));
    BoundSelectedLevel(player, log);
    // The profile dialog offers the two difficulties; any other reads as the standard one, as it is named.
    if (player.m_Difficulty != CPlayerStats::kKidsDifficulty && player.m_Difficulty != CPlayerStats::kStandardDifficulty)
        log.Unsigned("Difficulty", player.m_Difficulty, CPlayerStats::kStandardDifficulty);
    log.Amount("Seconds Playing", player.m_SecondsPlaying, kMostProfileSeconds);
    log.Amount("Seconds Program Running", player.m_SecondsProgramRunning, kMostProfileSeconds);
    struct SMood {
        const char* name;
        uint32_t& mood;
    } const moods[] = {{"Mannequin 1 Mood", player.m_Mannequin1Mood}, {"Mannequin 2 Mood", player.m_Mannequin2Mood},
                       {"Mannequin 3 Mood", player.m_Mannequin3Mood}, {"Mannequin 4 Mood", player.m_Mannequin4Mood}};
    constexpr auto kSaddest = static_cast<uint32_t>(CCustomer::kSad);
    constexpr auto kNeutral = static_cast<uint32_t>(CCustomer::kNeutral);
    for (const SMood& m : moods)
        log.Unsigned(m.name, m.mood, m.mood <= kSaddest ? m.mood : kNeutral);
    for (int32_t level = 0; level < player.GetLevelStatsCount(); ++level) {
        const CPlayerStatsForLevel* const record = player.FindLevelStats(level);
        if (CGameState* const state = record ? record->GetStartGameState() : nullptr) {
            CJString where;
            where.Format("%s, day %d", owner.GetText(), level + 1);
            log.SetOwner(where);
            BoundGameState(*state, log);
        }
    }
}

} // namespace

std::vector<CJString> BringProfilesWithinRange(CStats& stats)
{
    std::vector<CJString> lines;
    CRangeLog log(lines);
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
        if (CPlayerStats* const player = stats.GetPlayer(i))
            BoundPlayer(*player, log);
    return lines;
}
