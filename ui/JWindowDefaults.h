#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"

#include <cstdint>

class CFont;
class CFrame;
class CJWindow;
class CObjectFileArray;
class CSkinTheme;

// Calls from the window tree into parts of the toolkit that live beside it (themes, scroll bars, message boxes),
// which install them at start. A hook left null leaves its step out: no theme applies itself, no scroll bar is made.
struct CJWindowHooks {
    // The classic theme, which a window takes when neither its parent nor the game gives one.
    CSkinTheme* (*m_GetClassicTheme)() = nullptr;
    // A theme gives a new window its font, colours, margin and spacings.
    void (*m_ApplyTheme)(CSkinTheme& theme, CJWindow& window, CJWindow* parent) = nullptr;
    // The theme's background texture for a window, or null for the default textures.
    CFrame* (*m_GetThemeBackgroundTexture)(CSkinTheme& theme, CJWindow& window) = nullptr;
    // A new scroll bar that scrolls the target (not yet added to it).
    CJWindow* (*m_CreateScrollBar)(CJWindow& target, bool vertical) = nullptr;
    // Sets a bar's range to 0 .. maximum and its value; the bar changes only what differs.
    void (*m_SetScrollBarRange)(CJWindow& bar, int32_t maximum, int32_t value) = nullptr;
    // The root screen window, or null; windows without a parent keep their saved place on its area.
    CJWindow* (*m_GetScreenWindow)() = nullptr;
    // A modal message box without buttons, 500 pixels wide, not yet added.
    CJWindow* (*m_CreateMessageBox)(CJWindow* parent, const CJString& title, const CJString& text) = nullptr;
    // Whether the game's level editor window exists; buttons take keys only while it does.
    bool (*m_IsLevelEditorOpen)() = nullptr;
};

// The toolkit's process-wide state. The game shell sets the font and the frame list once, at the windows' set-up;
// the game sets the default theme.
class CJWindowDefaults {
public:
    CJWindowHooks m_Hooks;
    CFont* m_DefaultFont = nullptr;
    CObjectFileArray* m_FrameList = nullptr;
    // Where windows keep their placement; the game names it at start.
    CJString m_EditorSettingsFile = ".\\Tatterly Editor.ini";

    // The game's theme, else the classic theme.
    CSkinTheme* GetDefaultTheme();
    void SetDefaultTheme(CSkinTheme* theme) { m_DefaultTheme = theme; }

    // Focus frames show while the keyboard moves the focus; every new mouse press hides them.
    bool m_ShowFocusFrames = false;
    // Set whenever a window is hidden or destroyed; the root clears it after it has drawn.
    bool m_WindowsChanged = false;

    // The bevel width in pixels that new windows take: 2 units of the first window's font, then whatever a
    // window's SetBevelWidth set last. -1 until the first window.
    int32_t m_BevelWidth = -1;

    // Looked up in the frame list when the first window is built. A missing inactive texture or title tile falls
    // back to the active one; a missing active one is null.
    CFrame* m_WindowTexture = nullptr;
    CFrame* m_WindowTitleTile = nullptr;
    CFrame* m_InactiveWindowTexture = nullptr;
    CFrame* m_InactiveWindowTitleTile = nullptr;
    // Translucent bevel colours: white with alpha 24 and 48, black with alpha 128 and 160.
    CColor m_BevelLight;
    CColor m_BevelLighter;
    CColor m_BevelShadow;
    CColor m_BevelDarkShadow;
    bool m_TexturesPrepared = false;

    // Runs once, at the first window's construction.
    void PrepareTextures();

private:
    CSkinTheme* m_DefaultTheme = nullptr;
};

CJWindowDefaults& GetJWindowDefaults();
