#pragma once

#include <cstdint>

class CFrameInterface;
class CJString;
class CPlayfield;
class CSequence;

// The game windows the update rules and the function keys ask about, in the order CloseAllGameWindows closes them.
enum class EGameWindow : int32_t { MainMenu, EndOfLevel, WorldMap, Store, PauseMenu };

// Where the game object calls into parts of the game that plug in later (level flow, the input road, the loading
// screen, debug words, level options, customer arrival, profiles, the music player, the editor and the screens).
// Every hook may be null; a null hook does nothing and a null query answers the neutral value given beside it.
struct CGameHooks {
    // Level editor: opens it in a mode (0 level editing, 1 live editing); whether it is open in level editing.
    void (*openLevelEditor)(int32_t mode) = nullptr;
    bool (*isLevelEditorEditingLevels)() = nullptr;   // false
    // The level editor closed while editing levels: choose the starting game state again and begin the level.
    void (*restartLevelAfterEditor)() = nullptr;
    void (*setCurrentLevelIndex)(int32_t index) = nullptr;

    // Input road: the listener that queues mouse events for the game, and the drain into mouse messages.
    void (*enableInputListener)(bool enable) = nullptr;
    void (*drainInputQueue)() = nullptr;

    // Debug words: registered by the constructor; the cheat words only when the option gate allows them.
    void (*registerDebugWords)(bool withCheatWords) = nullptr;

    // Loading screen: made with the loading total before the libraries open, removed after the windows are set up.
    void (*beginLoadingScreen)(int32_t total) = nullptr;
    void (*endLoadingScreen)() = nullptr;

    // Level: customer arrivals, the level options' timers and goals, the running micro-game's playfield, the
    // level's background picture, whether a level is in progress, and the level debug lines.
    void (*updateCustomerArrivals)(float dt) = nullptr;
    void (*updateLevelOptions)(float dt, bool paused) = nullptr;
    CPlayfield* (*getMicroGamePlayfield)() = nullptr;   // null
    CSequence* (*getLevelBackground)() = nullptr;       // null
    bool (*isLevelInProgress)() = nullptr;              // false: no level options, or the level is not running
    void (*drawLevelDebugLines)(CFrameInterface& frame) = nullptr;

    // The current player's play-time counters: all play, and play inside a running level.
    void (*addTotalPlayTime)(float dt) = nullptr;
    void (*addLevelPlayTime)(float dt) = nullptr;

    // Music player.
    void (*playPeriodSong)(const char* periodName) = nullptr;
    void (*updateMusic)(float dt) = nullptr;
    void (*restartMusicFadeIn)() = nullptr;

    // Screens: whether one is open anywhere in the window tree, closing it, and the windows the game adds.
    bool (*isWindowOpen)(EGameWindow window) = nullptr;   // false
    void (*closeWindow)(EGameWindow window) = nullptr;
    void (*openPauseMenu)() = nullptr;
    void (*openMainMenu)() = nullptr;
    void (*placeWorldMapButtons)() = nullptr;

    // The quit confirmation: a modal box with the title, the text and two buttons; the box calls
    // CGame::OnQuitBoxAnswer with whether the player chose to quit.
    void (*showQuitConfirmation)(const CJString& title, const CJString& text, const CJString& keepPlaying,
                                 const CJString& quit) = nullptr;
};

// The one set of hooks, empty until the later parts fill it in.
CGameHooks& GetGameHooks();
