#include "game/progression/debug/DebugWordsForGame.h"

#include "object/commands/CheatWordRegistry.h"
#include "ui/ScreenWindow.h"
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/game/ChannelName.h"
#include "game/framework/game/ConfirmSound.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/TileStyleSheet.h"

namespace {

// The requests the words raise belong to the run of the level being played; the level code consumes them and the
// level's end drops them. Where no level has begun there is nothing to end, and the request goes nowhere.
CLevelRun* FindCurrentRun()
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->FindRun() : nullptr;
}

void ToggleFrameRateDisplay()
{
    if (CGameBase* const game = GetGameBase())
        game->SetDisplayFps(!game->IsDisplayFps());
    PlayConfirmSound();
}

void DiscoverEveryItem()
{
    if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
        player->DiscoverAllItems();
        CStats::Get().SetDirty();
    }
    PlayConfirmSound();
}

void DrawThroughCacheOn()
{
    SetDrawThroughCache(true);
    PlayConfirmSound();
}

void DrawThroughCacheOff()
{
    SetDrawThroughCache(false);
    PlayConfirmSound();
}

template <int Dollars>
void AddRevenue()
{
    CGameState::Get().AddRevenue(static_cast<float>(Dollars));
    PlayConfirmSound();
}

void AddSpendableMoney()
{
    CGameState::Get().m_SpendableMoney += 1000.0f;
    PlayConfirmSound();
}

void OpenTheStore()
{
    if (!GetShoppingScreen())
        if (CGame* const game = GetGame())
            game->OpenStore();
    PlayConfirmSound();
}

void FinishTheLevel()
{
    if (CLevelRun* const run = FindCurrentRun())
        run->RequestFinish();
    PlayConfirmSound();
}

void PlayPerfectly()
{
    if (CLevelRun* const run = FindCurrentRun())
        run->RequestPerfectPlay();
    PlayConfirmSound();
}

void FailTheLevel()
{
    if (CLevelRun* const run = FindCurrentRun())
        run->RequestFailure();
    PlayConfirmSound();
}

// Washes the returns bin clean and ends the level, so that its reward check pays both rewards. Without a returns
// station nothing happens, not even the sound.
void EmptyTheReturnsBin()
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns)
        return;
    returns->EmptyBin();
    if (CLevelRun* const run = FindCurrentRun())
        run->RequestFinish();
    PlayConfirmSound();
    PlayConfirmSound();
}

// Drops a power-up into the returns bin: the style named (looked up once, on the word's first use; a name the tile
// styles lack is their missing-entry report), or, for no name, the next of the level's deck.
void DropPowerUp(const char* styleName, int32_t& style)
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns)
        return;
    if (styleName && style < 0)
        style = GetTileStyleSheetArray()->FindOrReportMissing(styleName, -1);
    returns->SpawnPowerUp(styleName ? style : -1);
    PlayConfirmSound();
}

template <const char* StyleName>
void DropNamedPowerUp()
{
    static int32_t s_Style = -1;
    DropPowerUp(StyleName, s_Style);
}

void DropAnyPowerUp()
{
    int32_t fromTheDeck = -1;
    DropPowerUp(nullptr, fromTheDeck);
}

constexpr char kSuperCoin[] = "PowerUp Coin_Super";
constexpr char kCoin[] = "PowerUp Coin";
constexpr char kSort[] = "PowerUp Sort";
constexpr char kLargeBomb[] = "PowerUp Large Bomb";
constexpr char kSmallBomb[] = "PowerUp Small Bomb";
constexpr char kClear3[] = "PowerUp Clear 3";
constexpr char kClear1[] = "PowerUp Clear 1";
constexpr char kClear2[] = "PowerUp Clear 2";

// The customer on top of the floor pays 100 with full hearts at once.
void CheckOutFirstCustomer()
{
    if (CCustomer* const customer = FindFirstCustomerOnFloor()) {
        customer->m_Revenue = 100.0f;
        customer->AddHearts(5.0f, false);
        customer->CheckOut();
    }
}

// The customer on top of the floor walks out.
void SendFirstCustomerAway()
{
    if (CCustomer* const customer = FindFirstCustomerOnFloor())
        customer->Leave();
}

void ToggleAdviceList();

// A new profile of this channel named "Cheater" for which every day is done, when the main menu or the world map is
// up; the mannequins dress as the new profile keeps them, and the map opens again to show it. Once such a profile exists the word does nothing.
void UnlockEverything()
{
    CJWindow* const front = CScreenWindow::Get()->GetFrontChild();
    const bool mapOpen = GetWorldMapWindow() != nullptr;
    if (!mapOpen && (!front || front != GetMainMenuWindow()))
        return;
    CStats& stats = CStats::Get();
    const CJString& channel = GetChannelName();
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
        if (const CPlayerStats* const player = stats.GetPlayer(i))
            if (player->m_Channel.Compare(channel) == 0 && player->m_Name.Compare("Cheater") == 0)
                return;
    CPlayerStats* const cheater = stats.CreatePlayer();
    cheater->m_Name = "Cheater";
    cheater->m_FirstStoryPageWasShown = true;
    for (int32_t level = 0; level < GetLevelSet().GetCount(); ++level)
        cheater->RecordTutorialLevelCompleted(level);
    stats.SetDirty();
    ResetMannequins();
    if (CWorldMapWindow* const map = GetWorldMapWindow()) {
        map->Close();
        OpenWorldMapScreen();
    }
    PlayConfirmSound();
}

struct SWord {
    const char* m_Word;
    void (*m_Command)();
};

// Registered in this order: the words of every build, the cheats where the build allows them, then the rest.
constexpr SWord kFirstWords[] = {
    {"plarnik", &ToggleFrameRateDisplay}, {"flomverantiks", &DiscoverEveryItem}, {"torniqua", &PlayConfirmSound},
    {"wembilant", &PlayConfirmSound},     {"pirdusko", &DrawThroughCacheOn},    {"blunotras", &DrawThroughCacheOff},
};
constexpr SWord kCheatWords[] = {
    {"hadro8Wix", &AddRevenue<1>},          {"gemlo3Tav", &AddRevenue<5>},     {"sirkt47Zub", &AddRevenue<10>},
    {"nobri68Pel", &AddRevenue<25>},        {"tuxel739Kam", &AddRevenue<100>}, {"pimraVont", &AddSpendableMoney},
    {"velkoMuth", &OpenTheStore},           {"cramoDeltusWipan", &FinishTheLevel},
    {"yoltrabinesk", &PlayPerfectly},       {"lorvaGrintZep", &EmptyTheReturnsBin},
    {"sankoTimbers", &DropAnyPowerUp},      {"mirvecat", &DropNamedPowerUp<kSuperCoin>},
    {"haznotrewk", &DropNamedPowerUp<kCoin>}, {"quelbimy", &DropNamedPowerUp<kSort>},
    {"bovimarsh", &DropNamedPowerUp<kLargeBomb>}, {"tewnilka", &DropNamedPowerUp<kSmallBomb>},
    {"gulfami", &DropNamedPowerUp<kClear3>}, {"snivhoke", &DropNamedPowerUp<kClear1>},
    {"kwamtesupi", &DropNamedPowerUp<kClear2>},
    {"flirnabzomety", &CheckOutFirstCustomer},
};
constexpr SWord kLastWords[] = {
    {"wiskoPardNumen", &FailTheLevel},
    {"tramzHoper", &SendFirstCustomerAway},
    {"pronkSilvat", &ToggleAdviceList},
    {"vixtorpanemulq", &UnlockEverything},
};

class CDebugWordsForGame final : public CDebugWordsService {
public:
    void Register(bool withCheatWords) override
    {
        CCheatWordRegistry& registry = GetCheatWordRegistry();
        if (!m_Registered) {
            m_Registered = true;
            for (const SWord& word : kFirstWords)
                registry.RegisterFunction(word.m_Word, word.m_Command);
            if (withCheatWords)
                for (const SWord& word : kCheatWords)
                    registry.RegisterFunction(word.m_Word, word.m_Command);
            for (const SWord& word : kLastWords)
                registry.RegisterFunction(word.m_Word, word.m_Command);
        }
        registry.SetEnabled(true);
    }

    bool IsForcedLevelCompletionPending() const override
    {
        const CLevelRun* const run = FindCurrentRun();
        return run && run->IsFinishRequested();
    }
    bool IsForcedFailurePending() const override
    {
        const CLevelRun* const run = FindCurrentRun();
        return run && run->IsFailRequested();
    }
    bool IsPerfectPlayPending() const override
    {
        const CLevelRun* const run = FindCurrentRun();
        return run && run->IsPerfectPlayRequested();
    }

    void ClearLevelRequests() override
    {
        if (CLevelRun* const run = FindCurrentRun())
            run->ClearDebugRequests();
    }

    bool IsAdviceListShown() const { return m_ShowAdviceList; }
    void ToggleAdviceList() { m_ShowAdviceList = !m_ShowAdviceList; }

private:
    // The registry keeps its words for the life of the process: a second game object must not add them twice.
    bool m_Registered = false;
    // The debug mode's own switch, kept from level to level.
    bool m_ShowAdviceList = false;
};

CDebugWordsForGame& GetWords()
{
    static CDebugWordsForGame words;
    return words;
}

void ToggleAdviceList()
{
    GetWords().ToggleAdviceList();
    PlayConfirmSound();
}

} // namespace

bool IsAdviceListShown()
{
    return GetWords().IsAdviceListShown();
}

CDebugWordsService& GetDebugWordsForGame()
{
    return GetWords();
}
