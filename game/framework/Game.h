#pragma once

#include "shell/GameBase.h"

#include <cstdint>
#include <memory>

class CFrame;
class CFrameInterface;
class CSplashScreen;
class CSpriteList;

// The game's one application object: the order of one update step and one draw pass of the shop, the quit
// confirmation, the function keys, the option gate of the editor and the debug words, the start-up sequence, and a
// sprite list of its own drawn over every window. The parts of the game above the framework (the shop, the screens,
// the editor) are reached through the services in game/framework/services/.
class CGame : public CGameBase {
public:
    // The splash screen is the start-up record: Init shows the start-up pictures on it.
    explicit CGame(CSplashScreen* splash = nullptr);
    ~CGame() override;

    bool HandleMessage(CMessage& message) override;
    void Init(CSplashScreen* splash);
    void Update(float dt) override;
    bool Draw() override;
    void Quit() override;
    bool SetActive(bool active) override;
    bool OnCommand(int code) override;
    // One answer for every name: content packed in archives (a shipped game) switches the editor, the browsers and
    // the cheat words off.
    bool IsOptionEnabled(const char* name) override;

    // While the count is above 0 the level's playfields and the illegal-move message are not drawn.
    void PushHidePlayfield() { ++m_HidePlayfieldCount; }
    void PopHidePlayfield() { --m_HidePlayfieldCount; }
    int32_t GetHidePlayfieldCount() const { return m_HidePlayfieldCount; }

    void DrawPlayfield(CFrameInterface& frame);
    void DrawDraggedSprite(CFrameInterface& frame);
    void DrawCursor(CFrameInterface& frame);

    // The flow from one level to the next, at the current level index of the level set.
    // Copies the stored game state the level starts from into the live one: a tutorial's forced state, the level
    // editor's chosen state (when asked for and chosen), else the player's own, else "Initial".
    void ChooseStartingGameState(bool useEditorChoice);
    // The level on a fresh clone of it and of its playfield, from the live game state.
    void BeginLevel();
    // After a finished level: the first two levels and tutorial levels begin at once; later levels open the store.
    void ContinueAfterLevel();
    void StartLastLevel();
    void StartFirstLevel();
    // The store over the floor of the level to come.
    void OpenStore();

    // The pause menu, only when no window is open.
    void OpenInGameMenu();
    // Draws one pass into a screenshot frame and saves it (or the given frame) under the next free name of the
    // pattern; a name with ".JPG" saves JPEG. Answers whether the file was written.
    bool TakeScreenshot(const char* pattern, CFrameInterface* frame);
    // The quit confirmation's answer: keep playing, or quit.
    void OnQuitBoxAnswer(bool quit);

    bool IsInitialised() const { return m_Initialised; }
    bool IsQuitBoxOpen() const { return m_QuitBoxOpen; }
    // Sprites updated every step and drawn last, over the windows.
    CSpriteList& GetOwnSprites() { return *m_OwnSprites; }

    // The frame a screenshot pass draws into; null outside such a pass.
    CFrame* GetScreenshotFrame() const { return m_ScreenshotFrame; }
    bool IsDrawThroughCache() const { return m_DrawThroughCache; }
    void SetDrawThroughCache(bool on) { m_DrawThroughCache = on; }
    bool IsDrawingDraggedSprite() const { return m_DrawingDraggedSprite; }

private:
    int32_t m_HidePlayfieldCount = 0;
    CFrame* m_ScreenshotFrame = nullptr;
    bool m_DrawThroughCache = false;
    bool m_DrawingDraggedSprite = false;
    bool m_Initialised = false;
    bool m_QuitBoxOpen = false;
    std::unique_ptr<CSpriteList> m_OwnSprites;
};

// The game object, or null outside its life.
CGame* GetGame();

// The game object's switches, read where the game object is not at hand; all false outside its life.
// Whether the frame being drawn is a screenshot (the draw goes into the screenshot frame, and nothing is presented).
bool IsTakingScreenshot();
// The debug switch that draws the playfield's turned and scaled sprites from prepared copies; off as each game
// object starts.
bool IsDrawThroughCache();
void SetDrawThroughCache(bool on);
// Set while the dragged sprite draws at the cursor: the sprite's AIs draw it as carried.
bool IsDrawingDraggedSprite();
