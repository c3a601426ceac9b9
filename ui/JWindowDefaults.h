#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CFont;
class CFrame;
class CJWindow;
class CObjectFileArray;
class CSkinTheme;

// The toolkit's process-wide state. The game shell sets the font and the frame list once, at the windows' set-up;
// the game sets the default theme.
class CJWindowDefaults {
public:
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
    // Where the pointer rested when the wheel last scrolled a window; while it rests there, further turns go on
    // scrolling rather than changing a value control that the scrolling brought under it.
    bool m_WheelScrolled = false;
    CRect::CPoint m_WheelScrollPoint;
    // The control the player chose (pressed, or moved the keyboard's focus to), while the focus stays in it: the one
    // value control the wheel may change. A focus that merely arrived (a window opening, a dialog closing) is not a
    // choice.
    const CJWindow* m_ChosenControl = nullptr;
    // Counts the windows made, so that the root can tell whether a press opened one.
    uint32_t m_WindowsMade = 0;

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
