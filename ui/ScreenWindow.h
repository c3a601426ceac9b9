#pragma once

#include "core/input/MouseEventQueue.h"
#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFont;
class CJFrameWindow;
class CFrameInterface;
class COffsetClippedProxyFrame;

// The root of the window tree. It covers the screen frame, hands the input of the mouse and the keyboard to the tree
// once per update (the mouse's moves, presses, releases and double clicks in the order they came, each at its own
// point, then the wheel, repeats of held buttons and typed keys), turns the keys that no window takes into plug-in
// messages and clipboard commands, sets the mouse cursor from the window under the pointer, and draws the one tool
// tip of the system over everything.
class CScreenWindow : public CJWindow {
public:
    static constexpr int32_t kButtonCount = 5;

    // The first screen window built is the process's; a font given becomes the toolkit's default font.
    CScreenWindow(CFrameInterface* frame, CFont* defaultFont);
    ~CScreenWindow() override;

    // The process's screen window, or null.
    static CScreenWindow* Get();

    // Input of this update, then the tree's own update; nothing at all while the root is not active.
    bool Update(float dt) override;
    // Draws the tree into its proxy of the frame (the frame it covers when null), then the tool tip.
    void Draw(CFrameInterface* frame) override;
    // The tree's keys and hot keys, then the game's plug-ins, then the clipboard keys.
    bool OnKey(int32_t key) override;
    // A hover that no window took hides the tool tip.
    bool OnHover(const CPoint& point) override;
    bool IsScreenWindow() const override;

    // Covers the frame and draws into it from now on.
    void SizeToFrame(CFrameInterface* frame);
    // The same, only when the frame or its size is new: a screenshot's frame, then the screen's again.
    void TakeFrame(CFrameInterface* frame);
    CFrameInterface* GetScreenFrame() const { return m_ScreenFrame; }

    // The tip of the owner, in its font and colours, at the screen point, or at the mouse for x = -1 (below the
    // cursor), moved where it covers no other control of the owner's window and stays on the screen
    // (PlaceToolTipClear). The run from `underlineStart` (-1: none) of `underlineLength` characters is underlined.
    // The same text again changes nothing; an empty text hides the tip.
    void SetToolTip(int32_t kind, CJWindow* owner, const CJString& text, int32_t x, int32_t y,
                    int32_t underlineStart, int32_t underlineLength);
    void ClearToolTip();
    const CJString& GetToolTipText() const { return m_ToolTipText; }
    // The box the text takes, without the frame drawn around it.
    CRect GetToolTipRect() const { return CRect{m_ToolTipLeft, m_ToolTipTop, m_ToolTipRight, m_ToolTipBottom}; }
    // What the tip covers on the screen: its box and the frame drawn around it.
    CRect GetToolTipBounds() const;

    // Repeats the held button's press on the window (at now + delay, then every interval; 0 takes the desktop's key
    // repeat settings) while the pointer stays over it, until the button goes up or is pressed again.
    void StartMouseRepeat(CJWindow* window, int32_t delayMs, int32_t intervalMs);
    bool HasCurrentButtonRepeated() const;

    // The pointer's move to where it is now, to the tree; and the tree's cursor for where the tree last saw it.
    void TrackMouseMove();
    void UpdateCursorFromPointer();

    // While not active the root does nothing in its update; while input is off it only updates the tree.
    void SetRootActive(bool active) { m_RootActive = active; }
    void SetInputEnabled(bool enabled) { m_InputEnabled = enabled; }
    // Millisecond ticks of the last input the root handed on.
    uint32_t GetLastInputTime() const { return m_LastInputTime; }

private:
    // One mouse button's repeat: the window that asked, when its next press is due and how often it comes.
    struct CButtonRecord {
        CJWindowPointer m_RepeatWindow;
        uint32_t m_NextRepeat = 0;
        uint32_t m_Interval = 0;
        bool m_Repeated = false;
    };

    // The mouse events kept since the last update, in order.
    void DispatchMouseEvents();
    // What the events did not tell (double clicks and buttons that changed while input was off), and the repeats
    // of held buttons.
    void DispatchHeldButtons();
    void MovePointerTo(const CPoint& pointer);
    void PressButton(int32_t button, const CPoint& point);
    void ReleaseButton(int32_t button, const CPoint& point);
    void DoubleClickButton(int32_t button, const CPoint& point);
    // The wheel's notches at the pointer, to the window under it.
    void TurnWheel(int32_t notches);
    // After a press, a release or a double click: when its handling made a window (a press that opened another
    // window), the tip of the control pressed goes, and stays away until the pointer moves.
    void HoldBackToolTipIfAWindowOpened(uint32_t windowsMadeBefore);
    void DispatchKeys();
    // The clipboard command a key stands for when nothing else took it; false for any other key.
    bool RunClipboardKey(int32_t key);
    void DrawToolTip(CFrameInterface& frame);
    // Moves the tip just set clear of the controls of the owner's window (PlaceToolTipClear).
    void PlaceToolTip(const CJWindow* owner);
    CPoint GetPointer() const;

    std::unique_ptr<COffsetClippedProxyFrame> m_Proxy;
    CFrameInterface* m_ScreenFrame = nullptr;
    bool m_RootActive = true;
    uint32_t m_LastInputTime = 0;
    bool m_PreviousCursorImageEnabled = false;
    bool m_InputEnabled = true;

    CFont* m_ToolTipFont = nullptr;
    CColor m_ToolTipBoxColor;
    CColor m_ToolTipBorderColor;
    CJString m_ToolTipText;
    CJString m_ToolTipWrapped;
    int32_t m_ToolTipLeft = 0;
    int32_t m_ToolTipTop = 0;
    int32_t m_ToolTipRight = 0;
    int32_t m_ToolTipBottom = 0;
    bool m_ToolTipUnderlined = false;
    int32_t m_ToolTipUnderlineRow = 0;
    int32_t m_ToolTipUnderlineStart = 0;
    int32_t m_ToolTipUnderlineEnd = 0;
    // No tip shows until the pointer moves.
    bool m_ToolTipHeldBack = false;

    // The mouse's events since the last update, the moves between two changes of the buttons merged into the last;
    // dropped while the root or its input is off.
    CMouseEventQueue m_MouseEvents{true};
    // Where the tree last saw the pointer.
    CPoint m_LastPointer;
    CButtonRecord m_Buttons[kButtonCount];
    uint32_t m_CurrentButton = 0;
    // The buttons the tree has seen pressed and not yet released, with the second presses of double clicks.
    uint32_t m_PreviousButtons = 0;
};

// The title bar of a frame window on the screen.
CRect TitleBarOf(const CJFrameWindow& window);

// Where a tip stands: `wanted` is the rectangle it would cover where it was asked for (its box and frame), `control`
// the owner's rectangle, `window` that of the owner's window (the nearest frame window holding it, or the root's
// child that does), `controls` what shows of the other controls of that window (and its title bar) and
// `otherControls` those of the other windows shown. Tried in turn, each moved within `screen`: where it was asked
// for; below, above, right of and left of the control; below and above it at its left and right ends, right and left
// of it level with its bottom; below, above, right of and left of the window (each of these clear of the control
// itself too). The first that covers no control at all is the answer; else the place on the screen nearest to where
// it was asked for that keeps clear of every control and of the control itself (FindNearestClearPlace); else the
// first of those tried that covers none of its window's; else the one that covers the least of those. The words a
// window draws of its own count as its controls do (CJWindow::AddReadableRects).
CRect PlaceToolTipClear(const CRect& wanted, const CRect& control, const CRect& window, const CRect& screen,
                        const std::vector<CRect>& controls, const std::vector<CRect>& otherControls);
