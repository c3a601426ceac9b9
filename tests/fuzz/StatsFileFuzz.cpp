#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"
#include "MissingContentScan.h"
#include "ObjectTextRoundTrip.h"

#include "core/files/DataPath.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/ProfileValueBounds.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/state/SlotState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The content every profile's defaults name, the mannequins' customers, and the placeholder item that an entry
// without a name reads as, as a data folder of the scratch folder that is the data root while it lives; the one
// before is put back.
class StatsContentScope {
public:
    StatsContentScope() : m_PreviousRoot(GetDataRoot())
    {
        static const std::filesystem::path root = [] {
            const std::filesystem::path folder = GetFuzzScratchFolder() / "StatsContent";
            std::filesystem::create_directories(folder / "Resources");
            for (const char* customer : {"!None", "Male_Mannequin", "Female_Mannequin"})
                std::ofstream(folder / "Resources" / (std::string(customer) + ".Customer.txt"))
                    << "CCustomerStyleSheet\r\n{\r\n}\r\n";
            std::ofstream(folder / "Resources" / "!None.Item.txt") << "CItem\r\n{\r\n}\r\n";
            return folder;
        }();
        SetDataRoot(root.string().c_str());
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetItemArray()->Open(nullptr, "Resources", 0);
    }
    ~StatsContentScope()
    {
        GetItemArray()->Clear();
        GetCustomerStyleSheetArray()->Clear();
        SetDataRoot(m_PreviousRoot.c_str());
    }
    StatsContentScope(const StatsContentScope&) = delete;
    StatsContentScope& operator=(const StatsContentScope&) = delete;

private:
    const std::string m_PreviousRoot;
};

bool IsAmountWithin(float value, float most)
{
    return value >= 0.0f && value <= most;
}

bool AreEntriesOf(const CPropertyArray<int32_t>& entries, uint32_t listSize)
{
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries[i] < 0 || static_cast<uint32_t>(entries[i]) >= listSize)
            return false;
    return true;
}

// Each place holds one purchase of an upgrade at most, at a place a station has.
bool ArePurchasesSound(const CGameState& state)
{
    for (int32_t i = 0; i < state.m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = state.m_UpgradesPurchased[i];
        if (!record)
            continue;
        if (record->m_StationInstance >= CSlotState::kInstanceLimit)
            return false;
        for (int32_t j = 0; j < i; ++j) {
            const CPurchasedUpgradeInfo* const earlier = state.m_UpgradesPurchased[j];
            if (earlier && earlier->m_Upgrade == record->m_Upgrade &&
                earlier->m_StationInstance == record->m_StationInstance)
                return false;
        }
    }
    return true;
}

// Every value the game takes from the file is one it can use: what any screen may show or count up to.
bool IsWithinRange(const CPlayerStats& player)
{
    const auto chapters = static_cast<uint32_t>(GetStoryChapterArray()->GetCount());
    if (player.m_StoryChaptersUnlocked > (chapters > 0 ? chapters - 1 : 0))
        return false;
    if (player.m_Difficulty != CPlayerStats::kKidsDifficulty && player.m_Difficulty != CPlayerStats::kStandardDifficulty)
        return false;
    if (player.m_SelectedLevel > static_cast<uint32_t>(player.GetLevelStatsCount()) ||
        !player.MayPlayLevel(static_cast<int32_t>(player.m_SelectedLevel)))
        return false;
    if (!IsAmountWithin(player.m_SecondsPlaying, kMostProfileSeconds) ||
        !IsAmountWithin(player.m_SecondsProgramRunning, kMostProfileSeconds))
        return false;
    for (const uint32_t mood : {player.m_Mannequin1Mood, player.m_Mannequin2Mood, player.m_Mannequin3Mood,
                                player.m_Mannequin4Mood})
        if (mood > static_cast<uint32_t>(CCustomer::kSad))
            return false;
    const uint32_t items = GetItemArray()->GetCount();
    if (!AreEntriesOf(player.m_DiscoveredItems, items))
        return false;
    for (int32_t number = 1; number <= 4; ++number)
        if (!AreEntriesOf(*player.GetMannequinItems(number), items))
            return false;
    for (int32_t level = 0; level < player.GetLevelStatsCount(); ++level) {
        const CPlayerStatsForLevel* const record = player.FindLevelStats(level);
        const CGameState* const state = record ? record->GetStartGameState() : nullptr;
        if (state && (!IsAmountWithin(state->m_SpendableMoney, kMostProfileMoney) ||
                      !IsAmountWithin(state->m_Revenue, kMostProfileMoney) || !ArePurchasesSound(*state)))
            return false;
    }
    return true;
}

} // namespace

int FuzzStatsFile(const uint8_t* data, size_t size)
{
    if (size > kStatsFileLargestInput)
        return 0;
    const StatsContentScope content;
    // Profiles whose defaults name other content are passed by, as in the object text target.
    if (MayReachMissingContent(data, size))
        return 0;
    const std::string path = WriteFuzzScratchFile(CStats::kFileName, data, size);
    const std::string damaged = path + CStats::kDamagedSuffix;
    std::filesystem::remove(damaged);
    CStats stats(path.c_str());
    if (!stats.Read()) {
        // A file that is not statistics is kept for the player beside them, never overwritten by the next save.
        if (std::filesystem::exists(path) || !std::filesystem::exists(damaged))
            std::abort();
        return 0;
    }
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
        if (const CPlayerStats* const player = stats.GetPlayer(i); player && !IsWithinRange(*player))
            std::abort();
    // Statistics that read save as a text that reads back as itself.
    RequireTextReadsBack(stats);
    return 0;
}
