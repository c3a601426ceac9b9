#pragma once

// A player who plays the running game from its main menu as a person would, looking at the screen once per pass of
// the main loop and answering with the mouse and the keyboard: names a new profile, reads the story, chooses the
// next day on the world map, shops in the store, and on the shop floor carries the waiting customers to the
// stations they want, calls the shopkeeper to them, wins each station game that opens and washes the returns bin
// down when it fills. It reads what the game shows (its windows, sprites and numbers); it changes nothing but
// through input.
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "ui/controls/JButton.h"

#include "FirstLevelSteps.h"
#include "MicroGamePlay.h"
#include "ShopFloorPlayer.h"
#include "StoreSteps.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

// The standard levels of the level set: those up to the one marked "Is Last Standard Level" (all of them when
// none is marked).
inline int32_t CountStandardLevels()
{
    const CLevelSet& levels = GetLevelSet();
    for (int32_t i = 0; i < levels.GetCount(); ++i)
        if (levels.GetLevel(i)->m_IsLastStandardLevel)
            return i + 1;
    return levels.GetCount();
}

// The first standard level the current profile has not completed; the count of them once all are.
inline int32_t NextLevelToPlay()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const int32_t standard = CountStandardLevels();
    for (int32_t i = 0; i < standard; ++i) {
        const CPlayerStatsForLevel* const record = player ? player->FindLevelStats(i) : nullptr;
        if (!record || !record->HasBeenCompleted())
            return i;
    }
    return standard;
}

class CScriptedPlayer {
public:
    // `levelsToPlay` days are played in this run (kHalfTheDays: half the standard levels, at least one) before the
    // player quits through the menus; with every standard level done it watches the credits and quits. `name` names
    // the new profile when the game asks for one.
    static constexpr int32_t kHalfTheDays = -1;
    CScriptedPlayer(const char* name, int32_t levelsToPlay) : m_Name(name), m_LevelsToPlay(levelsToPlay) {}

    // One look at the screen and at most one answer.
    void Pass()
    {
        if (++m_PassesOnScreen > kPatience)
            FailGame("the player found nothing to do for " + std::to_string(kPatience) + " passes on " + m_Screen);
        if (m_Wait > 0) {
            --m_Wait;
            return;
        }
        if (m_Release) {
            QueueRelease(*m_Release);
            m_Release.reset();
            m_Wait = 2;
            return;
        }
        CJWindow* const front = StepFront();
        if (auto* const dialog = dynamic_cast<CPlayerProfileDialog*>(front))
            return NameTheProfile(*dialog);
        if (dynamic_cast<CMainMenuWindow*>(front))
            return AtTheMainMenu();
        if (dynamic_cast<CStoryWindow*>(front))
            return Press("the story", StepChild("Turn The Page") ? "Turn The Page" : "Done");
        if (auto* const result = dynamic_cast<CEndOfLevelWindow*>(front))
            return AtTheEndOfTheDay(*result);
        if (auto* const map = dynamic_cast<CWorldMapWindow*>(front))
            return OnTheMap(*map);
        if (auto* const store = dynamic_cast<CShoppingScreen*>(front))
            return InTheStore(*store);
        if (dynamic_cast<CCreditsWindow*>(front)) {
            if (!m_SawCredits)
                Say("the credits roll after the last chapter");
            m_SawCredits = true;
            return Press("the credits", "Close");
        }
        // Another window (a loading screen) is waited out; one that stays is reported by the patience.
        if (front) {
            m_Other = std::string("the window ") + typeid(*front).name();
            Looking(m_Other.c_str());
            return;
        }
        // A day runs from its floor's showing until the last customer has gone.
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (!level || level->IsPlayerInteractionComplete() || !level->GetPlayfield()) {
            Looking("the shop floor between days");
            return;
        }
        if (m_Floor.GetLevel() != level) {
            m_Floor = CShopFloorPlayer(level);
            std::fprintf(stderr, "day %d begins after %.0f s: %s, %d customers, goal %g\n", m_LevelIndex + 1,
                         SecondsSinceStart(),
                         level->m_DisplayName.GetText(), static_cast<int>(level->m_Customers),
                         static_cast<double>(level->m_RequiredRevenue));
        }
        Looking("the shop floor");
        if (m_Floor.Act())
            m_PassesOnScreen = 0;
        m_Wait = m_Floor.TakeWait();
    }

private:
    static constexpr int kPatience = 6000;

    // Wall time since the player sat down, for the log.
    double SecondsSinceStart() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }

    int32_t LevelsToPlay() const
    {
        return m_LevelsToPlay == kHalfTheDays ? std::max(1, CountStandardLevels() / 2) : m_LevelsToPlay;
    }

    // Notes the screen looked at; the patience runs out only on one screen that does not change.
    void Looking(const char* screen)
    {
        if (m_Screen != screen) {
            std::fprintf(stderr, "the player looks at %s\n", screen);
            m_Screen = screen;
            m_PassesOnScreen = 0;
        }
    }

    // Presses the captioned button of the front window; the release comes in the next look.
    void Press(const char* screen, const char* caption)
    {
        Looking(screen);
        StepPress(caption);
        m_Release = g_StepClick;
        m_PassesOnScreen = 0;
    }

    void PressAt(const CJWindow::CPoint& point)
    {
        QueuePress(point);
        m_Release = point;
        m_PassesOnScreen = 0;
    }

    void NameTheProfile(CPlayerProfileDialog& dialog)
    {
        Looking("the new player's dialog");
        switch (m_NameStep++) {
        case 0:
            PressAt(CentreOf(*dialog.GetNameEdit()));
            return;
        case 1:
            QueueTypedText(m_Name);
            m_Wait = 2;
            return;
        default:
            Say("the player names the new profile");
            Press("the new player's dialog", "Save");
            return;
        }
    }

    void AtTheMainMenu()
    {
        if (m_LevelsPlayed < LevelsToPlay() && !m_SawCredits && NextLevelToPlay() < CountStandardLevels()) {
            Say("the player presses Play on the main menu");
            return Press("the main menu", "Play");
        }
        // The store opens before each day from the third on; the last run reaches one of them at least.
        if (m_SawCredits && CountStandardLevels() > 2 && !m_Bought)
            FailGame(m_InStore ? "the player found nothing to buy in the store" : "the store never opened between days");
        std::fprintf(stderr, "the player quits through the main menu after %d days\n", static_cast<int>(m_LevelsPlayed));
        std::fflush(stderr);
        Press("the main menu", "Quit");
    }

    void AtTheEndOfTheDay(CEndOfLevelWindow& result)
    {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (level && m_Floor.GetLevel() == level) {
            const float revenue = CGameState::Get().m_Revenue;
            char line[256];
            std::snprintf(line, sizeof line, "day %d (%s) took %.0f of its required %.0f%s (at %.0f s)",
                          m_LevelIndex + 1,
                          level->m_DisplayName.GetText(), static_cast<double>(revenue),
                          static_cast<double>(level->m_RequiredRevenue),
                          revenue >= level->m_RequiredRevenue ? "" : ": SHORT", SecondsSinceStart());
            Say(line);
            ++m_LevelsPlayed;
            m_Floor = CShopFloorPlayer(nullptr);
            // A day short of its goal cannot lead on: the play ends with what it found.
            if (revenue < level->m_RequiredRevenue)
                FailGame(line);
        }
        // The result counts up first; a person reads it before going on.
        Looking("the end of the day");
        if (!result.IsVisible() || m_PassesOnScreen < 40)
            return;
        Press("the end of the day", "Continue");
    }

    void OnTheMap(CWorldMapWindow& map)
    {
        Looking("the world map");
        const int32_t next = NextLevelToPlay();
        if (m_LevelsPlayed >= LevelsToPlay() || next >= CountStandardLevels())
            return Press("the world map", "Main Menu");
        CJButton* const button = map.GetLevelButton(next);
        if (!button)
            FailGame("the world map has no button for day " + std::to_string(next + 1));
        m_LevelIndex = next;
        std::fprintf(stderr, "the player chooses day %d on the world map\n", static_cast<int>(next + 1));
        PressAt(CentreOf(*button));
    }

    // Buys one upgrade per visit, the cheapest helper the purse pays for or else the cheapest upgrade, then opens the
    // shop.
    void InTheStore(CShoppingScreen& store)
    {
        Looking("the store");
        m_InStore = true;
        switch (m_StoreStep) {
        case kChoose: {
            m_MoneyBefore = CGameState::Get().m_SpendableMoney;
            const CShoppingScreen::SPlace* chosen = nullptr;
            float chosenCost = 0.0f;
            bool chosenHelps = false;
            for (const CShoppingScreen::SPlace& place : store.GetPlaces()) {
                const int32_t offer = CShoppingScreen::GetOfferedUpgrade(place);
                const CUpgrade* const upgrade = offer > 0 ? GetUpgradeArray()->GetAt(offer) : nullptr;
                if (!upgrade || !CShoppingScreen::FindPlaceButton(place))
                    continue;
                const float cost = CShoppingScreen::GetOfferCost(*upgrade, place);
                // A helper serves a station by himself, so that the shopkeeper can serve the others.
                const bool helps = upgrade->IsAssistant();
                if (cost <= m_MoneyBefore &&
                    (!chosen || (helps && !chosenHelps) || (helps == chosenHelps && cost < chosenCost))) {
                    chosen = &place;
                    chosenCost = cost;
                    chosenHelps = helps;
                }
            }
            m_StoreStep = chosen ? kBuy : kLeave;
            if (chosen)
                PressAt(MiddleOfPlace(*CShoppingScreen::FindPlaceButton(*chosen)));
            return;
        }
        case kBuy:
            m_StoreStep = kCheck;
            if (StepChild("Buy"))
                return Press("the store", "Buy");
            return;
        case kCheck:
            m_StoreStep = kLeave;
            if (CGameState::Get().m_SpendableMoney < m_MoneyBefore) {
                m_Bought = true;
                std::fprintf(stderr, "the player buys an upgrade in the store for %g\n",
                             static_cast<double>(m_MoneyBefore - CGameState::Get().m_SpendableMoney));
            }
            return;
        case kLeave:
            m_StoreStep = kChoose;
            return Press("the store", "Open The Shop");
        }
    }

    const char* m_Name;
    int32_t m_LevelsToPlay;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    int32_t m_LevelsPlayed = 0;
    int32_t m_LevelIndex = 0;
    int m_Wait = 0;
    std::optional<CJWindow::CPoint> m_Release;
    int m_NameStep = 0;
    std::string m_Screen;
    std::string m_Other;
    int m_PassesOnScreen = 0;
    bool m_SawCredits = false;
    CShopFloorPlayer m_Floor{nullptr};
    enum EStoreStep { kChoose, kBuy, kCheck, kLeave } m_StoreStep = kChoose;
    float m_MoneyBefore = 0.0f;
    bool m_Bought = false;
    bool m_InStore = false;
};
